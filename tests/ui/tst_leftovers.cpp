// SPDX-License-Identifier: GPL-3.0-or-later
// What a run cut short or an operator's clean-up leaves: the unfinished
// copies of a killed save are removed at the next start and when a title
// file is opened (ours only: an operator's "show.cfg.backup" stays), and a
// settings folder deleted during the run is made again by the next save.
#include "Kelvo_diaButt.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_messSkin.h"
#include "Kelvo_winMain.h"
#include "kelvo_uishow.h"
#include "kelvo_uitest.h"

#include "SaveWhole.h"
#include "SettingsFile.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

namespace {
// A copy as a save cut short leaves it: made by the program's own writer,
// named after the file it was to replace.
QString fLeftover(const QString &sPath)
{
    QFile copy;
    if (!openSaveCopy(copy, sPath, nullptr))
        return {};
    copy.write("half written");
    copy.close();
    return copy.fileName();
}

bool fPut(const QString &sPath, const QByteArray &bytes = "kept")
{
    QFile file(sPath);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList fFiles(const QString &sDir)
{
    return QDir(sDir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
} // namespace

class tst_leftovers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startRemovesOurCopies();
    void openRemovesCopiesBeside();
    void savedFolderMadeAgain();
    void cleanupTestCase();

private:
    winMain *w = nullptr;
    QString home;       // ~/.kelvo
    QString startCopy;  // left in it before the start
    QByteArray general; // kelvo.cfg as it was before the start
};

void tst_leftovers::initTestCase()
{
    home = QDir::homePath() + "/.kelvo";
    QVERIFY(QDir().mkpath(home));
    QFile defaults(settingsDefaultPath());
    QVERIFY(defaults.open(QIODevice::ReadOnly));
    general = defaults.readAll();
    QVERIFY(fPut(home + "/kelvo.cfg", general));
    startCopy = fLeftover(home + "/kelvo.cfg");
    QVERIFY(QFile::exists(startCopy));
    // What only looks like one, and what is not ours: the operator's own
    // copy, and one another program left.
    QVERIFY(fPut(home + "/kelvo.cfg.backup"));
    QVERIFY(fPut(home + "/kelvo.cfg.GTbgRF"));
    QVERIFY(fPut(home + "/.notes.txt.kelvo-GTbgRF"));
    w = new winMain;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
}

void tst_leftovers::startRemovesOurCopies()
{
    QVERIFY(!QFile::exists(startCopy));
    QCOMPARE(fFiles(home), (QStringList{".notes.txt.kelvo-GTbgRF", "kelvo.cfg", "kelvo.cfg.GTbgRF",
                                        "kelvo.cfg.backup"}));
    QFile cfg(home + "/kelvo.cfg");
    QVERIFY(cfg.open(QIODevice::ReadOnly));
    QCOMPARE(cfg.readAll(), general);
}

void tst_leftovers::openRemovesCopiesBeside()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString show = kelvotest::fWrite(dir, "show.txt", "One\nTwo\n");
    QVERIFY(!show.isEmpty());
    const QString cfgCopy = fLeftover(dir.filePath("show.cfg"));
    const QString logCopy = fLeftover(dir.filePath("show.log"));
    QVERIFY(QFile::exists(cfgCopy) && QFile::exists(logCopy));
    // The operator's own files beside it stay, and so do copies of other
    // files and of the title file itself.
    QVERIFY(fPut(dir.filePath("show.cfg.backup")));
    QVERIFY(fPut(dir.filePath("show.log.Before")));
    QVERIFY(fPut(dir.filePath(".show.txt.kelvo-AbCdEf")));
    QVERIFY(fPut(dir.filePath(".other.cfg.kelvo-AbCdEf")));

    kelvotest::fLoad(w, show);
    QVERIFY(w->gWork);
    QCOMPARE(w->gFile, show);
    QCOMPARE(fFiles(dir.path()), (QStringList{".other.cfg.kelvo-AbCdEf", ".show.txt.kelvo-AbCdEf",
                                              "show.cfg.backup", "show.log.Before", "show.txt"}));
}

void tst_leftovers::savedFolderMadeAgain()
{
    // The operator deletes ~/.kelvo during the show, then saves general
    // settings from the settings window: the folder and the file are there.
    QVERIFY(QDir(home).removeRecursively());
    w->diaSett->spiJumpBase->setValue(0.6);
    QString text;
    kelvotest::fAnswerModal("OK", nullptr, [&text](QWidget *box) {
        if (auto *mess = qobject_cast<messSkin *>(box))
            text = mess->labMess->text();
    });
    w->fSettSaveGene();
    QCOMPARE(text, QString("Settings saved."));
    QVERIFY(w->gSettGene);
    QFile cfg(home + "/kelvo.cfg");
    QVERIFY(cfg.open(QIODevice::ReadOnly));
    const QByteArray written = cfg.readAll();
    QCOMPARE(written, writeSettings(w->fConfValues(), w->gGridCols));
    QVERIFY(written.contains("\nJumpBase=0.6 "));
    QCOMPARE(fFiles(home), QStringList{"kelvo.cfg"});
}

void tst_leftovers::cleanupTestCase()
{
    delete w;
}

KELVO_UI_TEST_MAIN(tst_leftovers)
#include "tst_leftovers.moc"
