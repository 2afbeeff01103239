// SPDX-License-Identifier: GPL-3.0-or-later
// The file info window: its rows for text and SubRip files, the widest lines
// and the problems with their colours, a click that makes a title current,
// the command that opens and closes it, the places that close it, and the
// file's own texts shown as they are.
#include "Kelvo_diaButt.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSkin.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_winMain.h"
#include "kelvo_uishow.h"
#include "kelvo_uitest.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>

namespace {
const QDateTime kModi(QDate(2021, 3, 4), QTime(5, 6, 7)); // shown "2021-03-04, 05:06"

// What an item holds, as the operator reads it.
QString fText(const QTableWidget *table, int r, int c)
{
    const QTableWidgetItem *item = table->item(r, c);
    return item ? item->text() : QString();
}
// The label looks as a label that shows its text as plain text would: no
// markup in it was read. The twin lies beside it, so it gets the same styles.
bool fShownLiterally(QLabel *label)
{
    QLabel twin(label->parentWidget());
    twin.setTextFormat(Qt::PlainText);
    twin.setText(label->text());
    twin.setStyleSheet(label->styleSheet());
    twin.setAlignment(label->alignment());
    twin.setGeometry(label->geometry());
    return label->grab().toImage() == twin.grab().toImage();
}
} // namespace

class tst_fileinfo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void nothingWithoutFile();
    void rows_data();
    void rows();
    void widestLines();
    void problems_data();
    void problems();
    void clickGoesToTitle_data();
    void clickGoesToTitle();
    void toggles();
    void notWhileTimerRuns();
    void closes_data();
    void closes();
    void resizes_data();
    void resizes();
    void fileTextsShownAsTheyAre();

private:
    // A copy of a fixture (or the bytes given) in the test's folder, with a
    // known modification time.
    QString fCopy(const QString &name, const QByteArray &bytes = {});
    // Opens the file; the problems message, if any, is answered.
    void fOpen(const QString &path);
    void fInfoOpen(); // Ctrl+I, as the operator gives it
    void fCtrlI(QWidget *to);
    int fRowOf(const QString &sStart) const; // the info row whose value starts so, or -1
    winMain *w = nullptr;
    QTemporaryDir dir;
};

QString tst_fileinfo::fCopy(const QString &name, const QByteArray &bytes)
{
    QByteArray data = bytes;
    if (data.isEmpty()) {
        QFile in(QString(KELVO_TEST_DATA) + "/" + name);
        if (!in.open(QIODevice::ReadOnly))
            return {};
        data = in.readAll();
    }
    const QString path = kelvotest::fWrite(dir, name, data);
    QFile out(path);
    if (!out.open(QIODevice::ReadWrite)
        || !out.setFileTime(kModi, QFileDevice::FileModificationTime))
        return {};
    return path;
}

void tst_fileinfo::fOpen(const QString &path)
{
    QPointer<QTimer> poll = kelvotest::fAnswerModal("OK");
    kelvotest::fLoad(w, path);
    delete poll;
    QVERIFY(w->gGridShow);
}

void tst_fileinfo::fCtrlI(QWidget *to) { QTest::keyClick(to, Qt::Key_I, Qt::ControlModifier); }

void tst_fileinfo::fInfoOpen()
{
    fCtrlI(w->winFram);
    QVERIFY(w->gInfoDial);
    QVERIFY(w->diaInfo && w->griInfo);
    QVERIFY(w->diaInfo->isVisible());
}

int tst_fileinfo::fRowOf(const QString &sStart) const
{
    for (int r = 0; r < w->griInfo->rowCount(); ++r)
        if (!sStart.isEmpty() && fText(w->griInfo, r, 1).startsWith(sStart))
            return r;
    return -1;
}

void tst_fileinfo::initTestCase()
{
    QVERIFY(dir.isValid());
    w = new winMain;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
    w->fWindLogoHide();
}

void tst_fileinfo::nothingWithoutFile()
{
    QVERIFY(!w->gGridShow);
    fCtrlI(w->winFram);
    QVERIFY(!w->gInfoDial);
    QVERIFY(!w->diaInfo);
}

void tst_fileinfo::rows_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("values"); // rows 0 to 5, and 6 for a SubRip file
    QTest::newRow("text, Latin-1") << "txt_cafe_latin1.txt" << QStringList{"ANSI", "2", "3"};
    QTest::newRow("text, UTF-8") << "txt_cafe_utf8.txt" << QStringList{"UTF-8", "2", "3"};
    QTest::newRow("SubRip, Latin-1")
        << "srt_latin1.srt" << QStringList{"ANSI", "1", "2", "00:00:04"};
    QTest::newRow("SubRip, UTF-8 with mark")
        << "srt_utf8_bom.srt" << QStringList{"UTF-8 BOM", "1", "2", "00:00:04"};
    QTest::newRow("SubRip, UTF-16 LE")
        << "srt_utf16le_bom.srt" << QStringList{"UTF-16 LE", "2", "2", "00:00:04"};
    QTest::newRow("SubRip numbered from 10")
        << "srt_first_number_ten.srt" << QStringList{"ANSI", "1", "3", "00:00:06"};
}

void tst_fileinfo::rows()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, values);
    const QString path = fCopy(fixture);
    QVERIFY(!path.isEmpty());
    fOpen(path);
    fInfoOpen();
    const bool bSrtx = values.size() == 4;
    QTableWidget *t = w->griInfo;

    QStringList labels{"File name", "Path", "Last modified", "File encoding",
                       "Max. number of lines per title", "Number of titles"};
    QStringList shown{fixture, QFileInfo(path).absolutePath(), "2021-03-04, 05:06"};
    shown += values;
    if (bSrtx)
        labels << "Last timecode";
    labels << "Widest lines (in decreasing order)";
    for (int r = 0; r < labels.size(); ++r) {
        QCOMPARE(fText(t, r, 0), labels.at(r));
        if (r < shown.size()) {
            QCOMPARE(fText(t, r, 1), shown.at(r));
            // Facts are read, not clicked.
            QCOMPARE(t->item(r, 0)->flags(), Qt::NoItemFlags);
            QCOMPARE(t->item(r, 1)->flags(), Qt::NoItemFlags);
            QVERIFY(t->item(r, 1)->icon().isNull());
        }
    }
    // The widest line leads to its title; its label cell is not clicked either.
    const int iLine = labels.size() - 1;
    QCOMPARE(t->item(iLine, 0)->flags(), Qt::NoItemFlags);
    QCOMPARE(t->item(iLine, 1)->flags(), Qt::ItemIsEnabled);
    QVERIFY(!t->item(iLine, 1)->icon().isNull());
    QVERIFY(QRegularExpression("^\\d+ - [1-4]   \\(\\d+ pix\\)   \\(\\d+ c\\.\\)$")
                .match(fText(t, iLine, 1))
                .hasMatch());

    // Beside the grid window, taller by the extra row for a SubRip file.
    const QRect grid = w->diaGrid->frameGeometry();
    const int iH = qMax(164, (w->diaGrid->iH < 308 ? w->diaGrid->iH + 3 : 308) + (bSrtx ? 18 : 0));
    QCOMPARE(w->diaInfo->geometry(),
             QRect(grid.right() + 1 - 574 - 70, grid.y() - (bSrtx ? 25 : 9), 574, iH));
    QCOMPARE(t->geometry(), QRect(2, 32, 570, iH - 35));
    QCOMPARE(t->columnWidth(0), 210);
    QCOMPARE(t->columnWidth(1), 350);
    QCOMPARE(t->rowHeight(0), 18);
    QCOMPARE(t->rowHeight(6), 18);
    QCOMPARE(t->rowCount(), (bSrtx ? 16 : 15) + int(w->gFileErro.count('|')));
    QCOMPARE(w->diaInfo->labTitl->text(), QString("File info"));
    fCtrlI(w->winFram);
}

void tst_fileinfo::widestLines()
{
    // Title 2 holds the two widest lines: listed next to each other, they
    // show once.
    const QString path = fCopy("widest.txt", "Short\n"
                                             "A much longer line here\\The longest line of them all\n"
                                             "Mid length line\n");
    fOpen(path);
    fInfoOpen();
    QTableWidget *t = w->griInfo;
    QStringList starts;
    for (int r = 6; r < t->rowCount() && t->item(r, 1); ++r) {
        const QString sValu = fText(t, r, 1);
        QCOMPARE(t->item(r, 1)->flags(), Qt::ItemIsEnabled);
        QVERIFY(!t->item(r, 1)->icon().isNull());
        QCOMPARE(fText(t, r, 0), r == 6 ? QString("Widest lines (in decreasing order)") : "");
        starts << sValu.section("   ", 0, 0) + " " + sValu.section("   ", 2, 2);
        // The width is the scaled one the statistics keep.
        QVERIFY(sValu.section("   ", 1, 1).endsWith(" pix)"));
    }
    QCOMPARE(starts, (QStringList{"2 - 2 (28 c.)", "3 - 1 (15 c.)", "1 - 1 (5 c.)"}));
    QCOMPARE(fText(t, 6, 1).section("   ", 1, 1),
             QString("(%1 pix)").arg(w->gFileMaxiLeng[0]));
    fCtrlI(w->winFram);
}

void tst_fileinfo::problems_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("problems");
    QTest::newRow("none") << "srt_latin1.srt" << QByteArray() << QStringList();
    QTest::newRow("three SubRip problems, in order")
        << "srt_problems_in_three_titles.srt" << QByteArray()
        << QStringList{"2 (file line 6) - Timecode · wrong hours format",
                       "4 (file line 14) - Timecode · time in < previous time out",
                       "5 (file line 18) - Timecode · time in >= time out"};
    QTest::newRow("a text line too wide")
        << "too_wide.txt" << QByteArray("One\n" + QByteArray(200, 'W') + "\nThree\n")
        << QStringList{"2 - Line is too wide"};
}

void tst_fileinfo::problems()
{
    QFETCH(QString, fixture);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, problems);
    fOpen(fCopy(fixture, bytes));
    fInfoOpen();
    QTableWidget *t = w->griInfo;

    // The problems follow the widest lines, each on a row of its own.
    int iFirst = 0;
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 1) && !t->item(r, 1)->icon().isNull())
            iFirst = r + 1;
    iFirst -= int(problems.size());
    QStringList listed, labels;
    for (int r = iFirst; r < iFirst + problems.size(); ++r) {
        listed << fText(t, r, 1);
        labels << fText(t, r, 0);
        QCOMPARE(t->item(r, 0)->background().color(), QColor("#ff0000"));
        QCOMPARE(t->item(r, 1)->flags(), Qt::ItemIsEnabled);
    }
    QCOMPARE(listed, problems);
    if (!problems.isEmpty()) {
        QCOMPARE(labels.first(), QString("Problems found in title file"));
        QCOMPARE(t->item(iFirst, 0)->foreground().color(), QColor("#ffffff"));
        for (int i = 1; i < labels.size(); ++i)
            QCOMPARE(labels.at(i), QString());
    }
    // No other row is red, no heading without problems, and the starting
    // rows not filled stay empty at the bottom.
    for (int r = 0; r < t->rowCount(); ++r) {
        if (r >= iFirst && r < iFirst + problems.size())
            continue;
        QVERIFY(fText(t, r, 0) != "Problems found in title file");
        if (t->item(r, 0))
            QCOMPARE(t->item(r, 0)->background().style(), Qt::NoBrush);
    }
    const int iBase = w->gSrtx ? 16 : 15;
    QCOMPARE(t->rowCount(), iBase + int(problems.size()));
    QVERIFY(!t->item(t->rowCount() - 1, 1));
    fCtrlI(w->winFram);
}

void tst_fileinfo::clickGoesToTitle_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("clicked"); // the start of the value clicked, "" for the file name
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");         // the grid row then current, -1: unchanged
    QTest::addColumn<QString>("shown");   // the display's text then

    QByteArray text;
    for (int i = 1; i <= 14; ++i)
        text += i == 12 ? QByteArray(200, 'W') + "\n" : "Line " + QByteArray::number(i) + "\n";
    text.replace("Line 9\n", "Line nine is the widest of the others\n");
    QTest::newRow("widest line") << "twelve.txt" << text << "9 - 1" << 1 << 9
                                 << "Line nine is the widest of the others";
    QTest::newRow("text problem") << "twelve.txt" << text << "12 - Line is too wide" << 1
                                  << 12 << QString(200, 'W');
    QTest::newRow("SubRip problem")
        << "srt_problems_in_three_titles.srt" << QByteArray() << "4 (file line 14)" << 1 << 4
        << "Four";
    QTest::newRow("problem, label column")
        << "srt_problems_in_three_titles.srt" << QByteArray() << "4 (file line 14)" << 0 << -1
        << "";
    QTest::newRow("file name") << "twelve.txt" << text << "" << 1 << -1 << "";
    // The file numbers its titles from 10: no row 12 to go to.
    QTest::newRow("problem beyond the grid")
        << "srt_first_number_ten.srt" << QByteArray() << "12 (file line 9)" << 1 << -1 << "";
}

void tst_fileinfo::clickGoesToTitle()
{
    QFETCH(QString, fixture);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, clicked);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, shown);
    fOpen(fCopy(fixture, bytes));
    QVERIFY(kelvotest::fActivate(w->winFram));
    const int iBefore = w->griText->currentRow();
    const QString sBefore = kelvotest::fShown(w);
    fInfoOpen();
    QTableWidget *t = w->griInfo;
    const int r = clicked.isEmpty() ? 0 : fRowOf(clicked);
    QVERIFY2(r >= 0, qPrintable(clicked));
    const QRect cell = t->visualItemRect(t->item(r, column));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, cell.center());
    if (row < 0) {
        QCOMPARE(w->griText->currentRow(), iBefore);
        QCOMPARE(kelvotest::fShown(w), sBefore);
    } else {
        QCOMPARE(w->griText->currentRow(), row);
        QVERIFY(w->griText->selectionModel()->isRowSelected(row, {}));
        QTRY_VERIFY(kelvotest::fShown(w).contains(shown));
        // The row is in view, and the keys go to the grid again.
        QVERIFY(w->griText->viewport()->rect().contains(
            w->griText->visualRect(w->griText->model()->index(row, 3)).center()));
        QTRY_VERIFY(kelvotest::fHasKeys(w->griText));
    }
    QVERIFY(w->gInfoDial); // the window stays open for the next click
    fCtrlI(w->winFram);
}

void tst_fileinfo::toggles()
{
    fOpen(fCopy("txt_cafe_latin1.txt"));
    // Ctrl+I opens and closes it, from the background and from the window itself.
    fInfoOpen();
    // The window takes the keys (the program's window may not be the active one here).
    QCOMPARE(w->winFram->focusWidget(), static_cast<QWidget *>(w->diaInfo));
    QPointer<diaInfoSkin> first = w->diaInfo;
    fCtrlI(w->diaInfo);
    QVERIFY(!w->gInfoDial);
    QTRY_VERIFY(!first);
    // The grid window's button does the same.
    w->butGridInfo->click();
    QVERIFY(w->gInfoDial && w->diaInfo && w->diaInfo->isVisible());
    w->butGridInfo->click();
    QVERIFY(!w->gInfoDial);
    QTRY_VERIFY(!w->diaInfo);
    // Its close button and Escape clear the flag and give the grid the keys.
    for (int i = 0; i < 2; ++i) {
        fInfoOpen();
        if (i == 0)
            w->diaInfo->findChild<QToolButton *>("butClos")->click();
        else
            QTest::keyClick(w->diaInfo, Qt::Key_Escape);
        QVERIFY(!w->gInfoDial);
        QTRY_VERIFY(!w->diaInfo);
        QTRY_VERIFY(kelvotest::fHasKeys(w->griText));
    }
}

void tst_fileinfo::notWhileTimerRuns()
{
    fOpen(fCopy("srt_latin1.srt"));
    w->fAutoStar();
    QVERIFY(w->gPlay);
    fCtrlI(w->winFram);
    w->butGridInfo->click();
    QVERIFY(!w->gInfoDial);
    QVERIFY(!w->diaInfo);
    w->fAutoStar(); // paused: it opens
    QVERIFY(!w->gPlay);
    fInfoOpen();
    fCtrlI(w->winFram);
}

void tst_fileinfo::closes_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("a new file opened") << 0;
    QTest::newRow("settings loaded") << 1;
    QTest::newRow("the timer started") << 2;
    QTest::newRow("the settings window opened") << 3;
    QTest::newRow("the grid cleared") << 4;
}

void tst_fileinfo::closes()
{
    QFETCH(int, how);
    fOpen(fCopy(how == 2 ? "srt_latin1.srt" : "txt_cafe_latin1.txt"));
    fInfoOpen();
    QPointer<diaInfoSkin> open = w->diaInfo;
    switch (how) {
    case 0:
        fOpen(fCopy("txt_cafe_utf8.txt"));
        break;
    case 1:
        kelvotest::fAnswerModal("Confirm");
        w->fSettBaseDial();
        break;
    case 2:
        w->fAutoStar();
        QVERIFY(w->gPlay);
        break;
    case 3:
        QTest::keyClick(w->winWind, Qt::Key_S, Qt::ControlModifier); // the settings key
        QVERIFY(w->gSettShow);
        break;
    case 4:
        kelvotest::fAnswerModal("Yes");
        w->fClearGrid();
        break;
    }
    QVERIFY(!w->gInfoDial);
    QTRY_VERIFY(!open);
    QVERIFY(!w->diaInfo);
    if (w->gPlay)
        w->fAutoStar();
    if (w->gSettShow)
        w->fSettClos();
}

void tst_fileinfo::resizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("titles");
    QTest::addColumn<bool>("tall"); // the grid window made as tall as it goes
    QTest::addColumn<int>("opens");
    QTest::addColumn<int>("most");
    QTest::newRow("text, low grid") << "three.txt" << 3 << false << 164 << 308;
    QTest::newRow("text, tall grid") << "thirty.txt" << 30 << true << 308 << 308;
    // A SubRip file's window has room for its extra row at any height.
    QTest::newRow("SubRip, tall grid") << "thirty.srt" << 30 << true << 326 << 326;
}

// Pulled by the grips one pixel at a time: the window stops at its bounds,
// keeps its bottom edge when it grows upwards, and the table follows.
void tst_fileinfo::resizes()
{
    QFETCH(QString, name);
    QFETCH(int, titles);
    QFETCH(bool, tall);
    QFETCH(int, opens);
    QFETCH(int, most);
    QByteArray text;
    for (int i = 1; i <= titles; ++i) {
        if (name.endsWith(".srt"))
            text += QByteArray::number(i) + "\n00:00:" + QByteArray::number(10 + i)
                + ",000 --> 00:00:" + QByteArray::number(10 + i) + ",500\n";
        text += "Title\n\n";
    }
    if (!name.endsWith(".srt"))
        text.replace("\n\n", "\n");
    fOpen(fCopy(name, text));
    if (tall) {
        w->diaGrid->fGridSizeVert(false, w->diaGrid->maximumHeight() - w->diaGrid->iH);
        QVERIFY(w->diaGrid->iH >= 308);
    } else {
        QVERIFY(w->diaGrid->iH + 3 < 164);
    }
    fInfoOpen();
    diaInfoSkin *info = w->diaInfo;
    QCOMPARE(info->height(), opens);
    const int iBott = info->y() + info->height();
    for (int i = 0; i < 400; ++i)
        info->fGridSizeVert(false, 1);
    QCOMPARE(info->height(), most);
    QCOMPARE(info->y() + info->height(), iBott);
    for (int i = 0; i < 400; ++i)
        info->fGridSizeVert(true, 1);
    QCOMPARE(info->height(), 164);
    QCOMPARE(w->griInfo->height(), 164 - 33);
    QCOMPARE(info->fraSizB->geometry(), QRect(0, 164 - 5, 574, 5));
    fCtrlI(w->winFram);
}

void tst_fileinfo::fileTextsShownAsTheyAre()
{
    // A file name and a problem that look like markup are shown literally:
    // no bold, no picture, no entity read.
    const QString sName = "<b>bold <img src=x.png> &amp; more.txt";
    fOpen(fCopy(sName, "One\nTwo\nThree\n"));
    const QString sProb = "3 - <b>Three</b> <img src=\"x.png\"> &amp; &lt;i&gt;";
    // No reader puts markup into a problem: one is added as the readers add theirs.
    w->gFileErro += "|" + sProb;
    fInfoOpen();
    QTableWidget *t = w->griInfo;
    QCOMPARE(fText(t, 0, 1), sName);
    const int r = fRowOf("3 - <b>");
    QVERIFY(r > 0);
    QCOMPARE(fText(t, r, 1), sProb);
    // Tooltips are read as markup: theirs is escaped to give the text back.
    for (const auto &[iRows, sText] : {std::pair{0, sName}, std::pair{r, sProb}}) {
        QTextDocument doc;
        doc.setHtml(t->item(iRows, 1)->toolTip());
        QCOMPARE(doc.toPlainText(), sText);
    }
    for (QLabel *label : w->diaInfo->findChildren<QLabel *>())
        QVERIFY(fShownLiterally(label));
    // The grid window's title names the file too.
    QVERIFY(w->diaGrid->labTitl->text().startsWith(sName));
    QVERIFY(fShownLiterally(w->diaGrid->labTitl));

    // The click still goes to the title the problem names.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(r, 1)).center());
    QCOMPARE(w->griText->currentRow(), 3);
    fCtrlI(w->winFram);
}

KELVO_UI_TEST_MAIN(tst_fileinfo)
#include "tst_fileinfo.moc"
