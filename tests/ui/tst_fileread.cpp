// SPDX-License-Identifier: GPL-3.0-or-later
// Reading title files into the grid, the same way for text and SubRip files:
// the same titles give the same grid, widths and problems; the progress bar
// goes; one message reports the problems, or the file that cannot be read;
// every message box sits on the background; a long grid gives way at once to
// the next file.
#include "Kelvo_diaGrid.h"
#include "Kelvo_winMain.h"
#include "kelvo_uishow.h"
#include "kelvo_uitest.h"

#include "TimeCode.h"
#include "WidestLines.h"

#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QTableWidgetItem>

namespace {
// Titles of one to four lines; the second is too wide for the screen.
const QList<QStringList> kTitles = {
    {"<i>Where were you</i>", "last night?"},
    {QString(90, 'W') + " AVAVA"},
    {"Café, fine office", "l’été"},
    {"<b>One", "two", "three", "four</b>"},
    {"Done."},
};

QByteArray fText(const QList<QStringList> &titles)
{
    QByteArray bytes;
    for (const QStringList &lines : titles)
        bytes += lines.join('\\').toUtf8() + '\n';
    return bytes;
}

QByteArray fSubRip(const QList<QStringList> &titles)
{
    QByteArray bytes;
    int i = 0;
    for (const QStringList &lines : titles) {
        ++i;
        const qint64 in = qint64(i) * 1000;
        bytes += QByteArray::number(i) + "\n"
            + (TimeCode::format(in) + " --> " + TimeCode::format(in + 500)).toUtf8() + "\n"
            + lines.join('\n').toUtf8() + "\n\n";
    }
    return bytes;
}

// What a read leaves behind that does not depend on the kind of file.
struct Read
{
    QStringList cells;    // columns 3 .. 6 of every row
    QStringList heads;    // row numbers
    QString problems;
    QString message;      // the one message box, "" if none
    bool onBackground = false;
    QList<int> widest;    // the widest-lines table and the widest grid text per column
    int lines = 0;
};
} // namespace

class tst_fileread : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sameForBothKinds();
    void missingFile_data();
    void missingFile();
    void questionsOnBackground();
    void longThenShort_data();
    void longThenShort();

private:
    Read fRead(const QString &path);

    winMain *w = nullptr;
    QTemporaryDir dir;
};

void tst_fileread::initTestCase()
{
    w = new winMain;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
    w->fWindLogoHide();
}

Read tst_fileread::fRead(const QString &path)
{
    Read r;
    QPointer<QTimer> poll = kelvotest::fAnswerModal("OK", nullptr, [&](QWidget *box) {
        r.message = box->findChildren<QLabel *>().last()->text();
        r.onBackground = box->parentWidget() == w->winWind;
    });
    kelvotest::fLoad(w, path);
    delete poll;
    for (int row = 0; row < w->griText->rowCount(); ++row) {
        for (int c = 3; c <= 6; ++c)
            r.cells << w->griText->item(row, c)->text();
        r.heads << w->griText->verticalHeaderItem(row)->text();
    }
    r.problems = w->gFileErro;
    for (int i = 0; i < WidestLines::kEntries; ++i)
        r.widest << w->gFileMaxiLeng[i] << w->gFileMaxiGrid[i] << w->gFileMaxiChar[i]
                 << w->gFileMaxiRows[i] << w->gFileMaxiColo[i] << w->gFileMaxiLine[i];
    for (int c = 0; c < 4; ++c)
        r.widest << w->gFileMaxiColu[c];
    r.lines = w->gGridCols;
    return r;
}

void tst_fileread::sameForBothKinds()
{
    const Read text = fRead(kelvotest::fWrite(dir, "same.txt", fText(kTitles)));
    QVERIFY(w->gManu && !w->gAuto);
    const Read srt = fRead(kelvotest::fWrite(dir, "same.srt", fSubRip(kTitles)));
    QVERIFY(w->gAuto && !w->gManu);
    QCOMPARE(text.cells.mid(4 * 4, 4),
             QStringList({"<b>One</b>", "<b>two</b>", "<b>three</b>", "<b>four</b>"}));
    QCOMPARE(srt.cells, text.cells);
    QCOMPARE(text.heads, QStringList({"0", "1", "2", "3", "4", "5", "6"}));
    QCOMPARE(srt.heads, text.heads);
    QCOMPARE(text.problems, QString("|2 - Line is too wide"));
    QCOMPARE(srt.problems, text.problems);
    QCOMPARE(text.lines, 4);
    QCOMPARE(srt.lines, 4);
    QCOMPARE(srt.widest, text.widest);
    // One message after the grid is shown, on the background, for both.
    for (const Read &r : {text, srt}) {
        QCOMPARE(r.message, QString("Problem encountered, see 'File info'."));
        QVERIFY(r.onBackground);
    }
    QVERIFY(!w->gWarn);
    QVERIFY(w->gGridShow);
    QVERIFY(w->winWind->findChildren<QProgressBar *>().isEmpty());

    // Without a problem there is no message.
    QList<QStringList> fine = kTitles;
    fine.removeAt(1);
    for (const char *name : {"fine.txt", "fine.srt"}) {
        const QString path = kelvotest::fWrite(
            dir, name, QByteArray(name).endsWith("srt") ? fSubRip(fine) : fText(fine));
        const Read r = fRead(path);
        QCOMPARE(r.message, QString());
        QCOMPARE(r.problems, QString());
        QCOMPARE(w->griText->rowCount(), 6);
    }
}

void tst_fileread::missingFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("text") << "gone.txt";
    QTest::newRow("SubRip") << "gone.srt";
}

void tst_fileread::missingFile()
{
    QFETCH(QString, name);
    fRead(kelvotest::fWrite(dir, "kept.txt", "Kept\nand kept\n"));
    const QString gone = dir.path() + "/" + name;
    const Read r = fRead(gone);
    QVERIFY2(r.message.startsWith("Can't read file:\n" + gone + "\n"), qPrintable(r.message));
    QVERIFY(r.onBackground);
    QCOMPARE(r.cells.mid(4, 1), QStringList({"Kept"})); // the grid as it was
    QCOMPARE(w->griText->rowCount(), 4);
    QVERIFY(w->winWind->findChildren<QProgressBar *>().isEmpty());
}

// The questions asked while a file is loaded sit on the background too.
void tst_fileread::questionsOnBackground()
{
    fRead(kelvotest::fWrite(dir, "asked.txt", "One\n"));
    QVERIFY(w->gGridShow);
    for (int k = 0; k < 2; ++k) {
        bool asked = false, onBackground = false;
        kelvotest::fAnswerModal(w->fL("butNoNo"), nullptr, [&](QWidget *box) {
            asked = true;
            onBackground = box->parentWidget() == w->winWind;
        });
        if (k == 0)
            w->fFileDial(); // "close the current file?"
        else
            w->fClearGrid();
        QVERIFY(asked);
        QVERIFY(onBackground);
        QVERIFY(!w->gFileDial);
    }
}

// A long grid is emptied at once for the next file, whatever comes after.
void tst_fileread::longThenShort_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("text") << "txt";
    QTest::newRow("SubRip") << "srt";
}

void tst_fileread::longThenShort()
{
    QFETCH(QString, kind);
    QList<QStringList> many;
    for (int i = 1; i <= 12000; ++i)
        many << QStringList{QString("title %1").arg(i), QString("line two of %1").arg(i)};
    const QByteArray bytes = kind == "srt" ? fSubRip(many) : fText(many);
    // Two long files in a row, then a short one, each read as if alone.
    for (const QString name : {"long1.", "long2."}) {
        fRead(kelvotest::fWrite(dir, name + kind, bytes));
        QCOMPARE(w->griText->rowCount(), 12002);
        QCOMPARE(w->griText->item(12000, 4)->text(), QString("line two of 12000"));
        QCOMPARE(w->griText->verticalHeaderItem(12000)->text(), QString("12000"));
    }
    const QList<QStringList> few = kTitles.mid(2);
    const Read r =
        fRead(kelvotest::fWrite(dir, "short." + kind, kind == "srt" ? fSubRip(few) : fText(few)));
    QCOMPARE(w->griText->rowCount(), 5);
    QCOMPARE(r.heads, QStringList({"0", "1", "2", "3", "4"}));
    QCOMPARE(w->griText->item(1, 3)->text(), QString("Café, fine office"));
    QCOMPARE(w->griText->item(1, 3)->font(), w->gGridFont);
    QCOMPARE(w->griText->item(4, 3)->background().color(), QColor(w->gGridBack));
    QCOMPARE(w->griText->item(2, 6)->text(), QString("<b>four</b>"));
}

KELVO_UI_TEST_MAIN(tst_fileread)
#include "tst_fileread.moc"
