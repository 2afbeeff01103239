// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: --help and --version print and end the program without
// a display; a mistyped option or a second file starts nothing; a title file
// given on it opens at the end of the splash as the Open command would, with
// the settings choice, and one that is no file gets the picker's message.
#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSkin.h"
#include "Kelvo_messSkin.h"
#include "Kelvo_winMain.h"
#include "kelvo_uishow.h"
#include "kelvo_uitest.h"

#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QTableWidget>

class tst_cmdline : public QObject
{
    Q_OBJECT
private slots:
    void prints_data();
    void prints();
    void refused_data();
    void refused();
    void opensFile_data();
    void opensFile();

private:
    struct Run
    {
        int code = -1;
        QString out, err;
        bool ended = false;
    };
    // The real program, with the environment changes given.
    static Run fRun(const QStringList &args, const QStringList &unset)
    {
        QProcess proc;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString &name : unset)
            env.remove(name);
        proc.setProcessEnvironment(env);
        proc.start(KELVO_PROGRAM, args);
        Run r;
        r.ended = proc.waitForFinished(30000);
        if (!r.ended) {
            proc.kill();
            proc.waitForFinished();
        }
        r.code = proc.exitCode();
        r.out = QString::fromUtf8(proc.readAllStandardOutput());
        r.err = QString::fromUtf8(proc.readAllStandardError());
        return r;
    }
};

void tst_cmdline::prints_data()
{
    QTest::addColumn<QString>("arg");
    QTest::addColumn<QStringList>("has");
    const QStringList help = {"Usage: ", "[options] [FILE]", "-h, --help", "-v, --version",
                              "Title file to open", "Ctrl+O"};
    QTest::newRow("--help") << "--help" << help;
    QTest::newRow("-h") << "-h" << help;
    QTest::newRow("--version") << "--version" << QStringList{"kelvo " KELVO_VERSION "\n"};
    QTest::newRow("-v") << "-v" << QStringList{"kelvo " KELVO_VERSION "\n"};
}

void tst_cmdline::prints()
{
    QFETCH(QString, arg);
    QFETCH(QStringList, has);
    // No display at all: a window would fail to start, so none is made.
    const Run r = fRun({arg}, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
    QVERIFY(r.ended);
    QCOMPARE(r.code, 0);
    QCOMPARE(r.err, QString());
    for (const QString &s : has)
        QVERIFY2(r.out.contains(s), qPrintable(r.out));
    if (arg.contains('v'))
        QCOMPARE(r.out, has.first());
}

void tst_cmdline::refused_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("said");
    QTest::newRow("unknown option") << QStringList{"--fullscreen"} << "Unknown option 'fullscreen'";
    QTest::newRow("two files") << QStringList{"a.srt", "b.srt"} << "one title file at most";
}

void tst_cmdline::refused()
{
    QFETCH(QStringList, args);
    QFETCH(QString, said);
    // With the display there: it must end by itself, before any show.
    const Run r = fRun(args, {});
    QVERIFY(r.ended);
    QVERIFY(r.code != 0);
    QVERIFY2(r.err.contains(said), qPrintable(r.err));
    QCOMPARE(r.out, QString());
}

void tst_cmdline::opensFile_data()
{
    QTest::addColumn<QString>("arg");  // as typed, relative to the working folder
    QTest::addColumn<bool>("opens");
    QTest::newRow("SubRip file") << "show.srt" << true;
    QTest::newRow("text file, by its full path") << QDir::current().filePath("show.txt") << true;
    QTest::newRow("missing") << "gone.srt" << false;
    QTest::newRow("a folder") << "folder" << false;
}

void tst_cmdline::opensFile()
{
    QFETCH(QString, arg);
    QFETCH(bool, opens);
    QDir work = QDir::current();
    work.mkpath("folder");
    QFile::remove(work.filePath("show.srt"));
    QFile::copy(KELVO_TEST_DATA "/e2e_timer.srt", work.filePath("show.srt"));
    QFile text(work.filePath("show.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("First title\nSecond title\nThird title\n");
    text.close();
    const QString full = QDir::cleanPath(work.absoluteFilePath(arg));

    auto *w = new winMain;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
    w->fFileArgs(arg);
    // Nothing while the logo is up.
    QVERIFY(w->gLogo);
    QTest::qWait(200);
    QVERIFY(!QApplication::activeModalWidget());

    bool chose = false, told = false;
    QString message;
    QPointer<QTimer> conf = kelvotest::fAnswerModal("Confirm", nullptr, [&](QWidget *box) {
        chose = qobject_cast<diaConfSkin *>(box) != nullptr;
    });
    QPointer<QTimer> mess = kelvotest::fAnswerModal("OK", nullptr, [&](QWidget *box) {
        if (auto *m = qobject_cast<messSkin *>(box)) {
            told = m->parentWidget() == w->winWind;
            message = m->labMess->text();
        }
    });
    QTRY_VERIFY_WITH_TIMEOUT(!w->gLogo, 5000);
    if (opens) {
        QTRY_VERIFY_WITH_TIMEOUT(w->gWork, 5000);
        QVERIFY(chose); // the settings choice came first, as after the picker
        QCOMPARE(w->gFile, full);
        QCOMPARE(w->griText->rowCount(), 3 + 2);
        QCOMPARE(w->gSrtx, arg.endsWith(".srt"));
        QVERIFY(!told);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!message.isEmpty(), 5000);
        QVERIFY(told);
        QCOMPARE(message, "File not found:\n" + full);
        QVERIFY(!chose);
        QVERIFY(!w->gWork);
        QVERIFY(w->g1rst); // the operator's own first choice is still to come
    }
    // Only once.
    QTest::qWait(1200);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(w->gFileArgs, QString());
    delete conf;
    delete mess;
    delete w;
}

KELVO_UI_TEST_MAIN(tst_cmdline)
#include "tst_cmdline.moc"
