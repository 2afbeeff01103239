// SPDX-License-Identifier: GPL-3.0-or-later
// The display frame and its four lines: geometry rules, and what the
// audience sees in the painted lines (colours, outline, alignment, styles,
// comments, rotation, hiding).
#include "Kelvo_diaButt.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_font.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_rowSkin.h"
#include "Kelvo_winMain.h"
#include "kelvo_uisett.h"
#include "kelvo_uishow.h"
#include "kelvo_uitest.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QSpinBox>
#include <QToolButton>

#include <cmath>
#include <memory>

namespace {
// Bounding box of the pixels that differ from the background.
QRect fInk(const QImage &img, QRgb back)
{
    // The start values lie outside the image on the far side, so the first ink pixel replaces all
    // four. If there is no ink, x1 stays -1.
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xffffff) != (back & 0xffffff)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // A picture without ink gives a null QRect, which isEmpty() reports; tests of blank lines rely
    // on this. With ink, both corners are inclusive: ink in columns 5 to 9 gives left() 5, right()
    // 9 and width() 5.
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// Any callable that takes a QColor and returns a bool will do; the tests pass fIsRed and fIsBlue.
// The result is a number of pixels, so it grows with both the font size and the length of the
// text.
template <class Pred> int fCount(const QImage &img, Pred pred)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += pred(QColor(img.pixel(x, y))) ? 1 : 0;
    return n;
}

// Mean y of the ink in the columns [x0, x1).
double fInkMeanY(const QImage &img, QRgb back, int x0, int x1)
{
    // Each ink pixel weighs the same whatever its shade, so the faint pixels of a smoothed edge
    // count as much as a letter's inside.
    double sum = 0;
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = x0; x < x1; ++x)
            if ((img.pixel(x, y) & 0xffffff) != (back & 0xffffff)) {
                sum += y;
                ++n;
            }
    // -1 stands for columns without ink. It can't be mistaken for a mean, because rows start at 0.
    return n ? sum / n : -1;
}

// The match is exact, so a smoothed edge pixel, which is a mix of red and its surroundings, is not
// counted. What remains is the solid inside of the letters.
bool fIsRed(const QColor &c) { return c.red() == 255 && c.green() == 0 && c.blue() == 0; }
// Blue is matched with some slack because an outline can be only a pixel or two wide, and few of
// its pixels may be pure. Mixes with much red or much black still fail.
bool fIsBlue(const QColor &c) { return c.blue() >= 200 && c.red() <= 40 && c.green() <= 40; }
} // namespace

class tst_rows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void startState();
    void baseCopiesLineZero_data();
    void baseCopiesLineZero();
    void stacking_data();
    void stacking();
    void lineCountFollowsFile();
    void showingAgainRestores();
    void advancedTabFollows();
    void centring_data();
    void centring();
    void centreKeptWhenPushedBack();
    void setters();
    void heightFromFont_data();
    void heightFromFont();
    void widthFromWidestLine_data();
    void widthFromWidestLine();
    void frameInitFitsWidestLine();
    void moves_data();
    void moves();
    void keysGoToBackground();
    void safeText_data();
    void safeText();
    void textColourAndOutline();
    void outlineBandWidth();
    void alignment_data();
    void alignment();
    void verticalPlacement_data();
    void verticalPlacement();
    void stylesChangeInk_data();
    void stylesChangeInk();
    void commentsLeaveNoInk_data();
    void commentsLeaveNoInk();
    void fontPointSizeIsPixels();
    void rotationAboutMiddle_data();
    void rotationAboutMiddle();
    void everyChangeRepaints_data();
    void everyChangeRepaints();
    void hideAndShow();
    void clearEmptiesLines();
    void sampleLines_data();
    void sampleLines();
    void secondLineOptionsFollowGrid();

private:
    QImage fLine(int k) const
    {
        return w->fRowsLabe(k)->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // One line on its own: 1918 x iH, the text in a 40 px font, red on black.
    void fOneLine(const QString &sText, int iH = 60);
    // A program of its own for a test that opens title files: a file once
    // opened stays, and would change what the tests after it see.
    std::unique_ptr<winMain> fProgram();
    // Opens a file of titles of iLines lines in v.
    void fOpen(winMain *v, const QString &sName, int iLines);

    winMain *w = nullptr;
    QString sFami;
    QTemporaryDir dir;
};

// Runs once, before the first test. The wait matters because later tests ask isVisible() and grab
// the background. The font family is read from the window so that the tests draw and measure with
// the same one.
void tst_rows::initTestCase()
{
    w = new winMain;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
    sFami = w->gSystFontFami;
}

// Every test starts from the default settings, loaded as the operator
// loads them, with the display shown.
void tst_rows::init()
{
    if (QTest::currentTestFunction() == QByteArray("startState"))
        return;
    QVERIFY(kelvotest::fSettLoad(w->diaSett->butSettLoaB));
    QCOMPARE(w->gConf, 0);
    w->fRowsShow(1);
    QCOMPARE(w->fraRows->geometry(), QRect(1, 1, 1918, 120));
}

std::unique_ptr<winMain> tst_rows::fProgram()
{
    auto v = std::make_unique<winMain>();
    v->show();
    if (!QTest::qWaitForWindowExposed(v->winFram))
        return {};
    v->fWindLogoHide();
    return v;
}

void tst_rows::fOpen(winMain *v, const QString &sName, int iLines)
{
    QStringList lines;
    for (int k = 1; k <= iLines; ++k)
        lines << QString("Line %1").arg(k);
    kelvotest::fLoad(v, kelvotest::fWrite(dir, sName, (lines.join('\\') + "\n").toUtf8()));
    QCOMPARE(v->gGridCols, iLines);
}

void tst_rows::fOneLine(const QString &sText, int iH)
{
    QVERIFY(kelvotest::fShedFont(w, 0, QFont(sFami, 40)));
    QVERIFY(kelvotest::fShedColo(w, 0, QColor("#ff0000")));
    QVERIFY(kelvotest::fShedOutlColo(w, 0, QColor("#0000ff")));
    // A font chosen without a title file measures an empty table: the
    // frame is given the screen's width again.
    w->diaSett->spiRowsDimH->setValue(1918);
    w->diaSett->spiRowsDimV->setValue(30);
    kelvotest::fShedHeig(w, 1, iH);
    // The text as a step to a title leaves it: painting it is what is seen.
    w->fRowsClear();
    w->objRow1.text = sText;
    w->fRowsAdapt();
    QCOMPARE(w->texRow1->size(), QSize(1918, iH));
}

void tst_rows::startState()
{
    QCOMPARE(w->fraRows->geometry(), QRect(1, 1, 1918, 120));
    QCOMPARE(w->fraRows->parentWidget(), w->winWind);
    QVERIFY(w->fraRows->isVisible());
    QCOMPARE(w->gRowsHcen, 960);
    QCOMPARE(w->gRowsVcen, 61);
    // The mark is 16 x 16 and sits with its middle on the centre of the frame: 960 - 8 = 952 and
    // 61 - 8 = 53.
    QCOMPARE(w->butRowsCent->pos(), QPoint(952, 53));
    QVERIFY(!w->butRowsCent->isVisible());
    QCOMPARE(w->butRowsCent->size(), QSize(16, 16));
    const QList<QLabel *> lines = {w->texRow1, w->texRow2, w->texRow3, w->texRow4};
    for (int k = 1; k <= 4; ++k) {
        const objRows &R = w->fRowsObj(k);
        QCOMPARE(R.y, 30 * (k - 1));
        QCOMPARE(R.heig, 30);
        QVERIFY(R.show);
        QVERIFY(R.text.isEmpty());
        QCOMPARE(lines[k - 1]->geometry(), QRect(0, 30 * (k - 1), 1918, 30));
        QCOMPARE(lines[k - 1]->parentWidget(), w->fraRows);
        QCOMPARE(lines[k - 1]->styleSheet(), QString("border:none;"));
    }
    QCOMPARE(w->objRow0.font.pointSize(), 22);
    QCOMPARE(fFontWeigGet(w->objRow0.font), 50);
    QCOMPARE(w->objRow0.colO.name(), QString("#ffff00"));
    QCOMPARE(w->butTestRows->text(), QString("x-y-w-h"));
    QCOMPARE(w->butTestRows->parentWidget(), w->fraRows);
    QVERIFY(!w->butTestRows->isVisible());
    QVERIFY(!w->fraTestRows->isVisible());
    // The control bar stays above the display.
    const QObjectList order = w->winWind->children();
    // Among sibling widgets, children() runs from the bottom of the stack to the top, so a smaller
    // index means further back. The test frame lies lowest, then the display, then the control
    // bar.
    QVERIFY(order.indexOf(w->fraRows) < order.indexOf(w->fraMenu));
    QVERIFY(order.indexOf(w->fraTestRows) < order.indexOf(w->fraRows));
    // These are the right and bottom limits that the moves run into. A frame 1000 wide can go no
    // further than x = 1919 - 1000 = 919, and one 120 high no further than y = 1079 - 120 = 959.
    QCOMPARE(w->fraRows->iPr, 1919);
    QCOMPARE(w->fraRows->iPb, 1079);
    QCOMPARE(w->fraRows->iPm, 540);
}

void tst_rows::baseCopiesLineZero_data()
{
    QTest::addColumn<int>("iR");
    QTest::addColumn<int>("iSpac");
    QTest::newRow("line 1 keeps spacing") << 1 << 7;
    QTest::newRow("line 3 keeps spacing") << 3 << 7;
    QTest::newRow("line 4 has no gap") << 4 << 0;
}

// fRowsBase fills line iR from record 0 and takes the top as its second argument. The height and
// the saved height are given different values, 44 and 45, so that mixing up the two would show.
void tst_rows::baseCopiesLineZero()
{
    QFETCH(int, iR);
    QFETCH(int, iSpac);
    // fRowsBase copies a record: the record is what is given.
    objRows &Z = w->objRow0;
    Z.text = "t";
    Z.heig = 44;
    Z.savH = 45;
    Z.spac = Z.savS = 7;
    Z.hori = 1;
    Z.vert = -1;
    Z.outl = 3;
    Z.rota = 1.5;
    Z.colF = QColor("#123456");
    // Position is the one thing that must not be copied: the line's x is expected to be 0 and its
    // y the 77 passed in, not the 99 set here.
    Z.x = 99;
    w->fRowsBase(iR, 77);
    const objRows &R = w->fRowsObj(iR);
    QCOMPARE(R.text, QString("t"));
    QCOMPARE(R.heig, 44);
    QCOMPARE(R.savH, 45);
    QCOMPARE(R.spac, iSpac);
    QCOMPARE(R.savS, iSpac);
    QCOMPARE(R.hori, 1);
    QCOMPARE(R.vert, -1);
    QCOMPARE(R.outl, 3);
    QCOMPARE(R.rota, 1.5);
    QCOMPARE(R.colF, QColor("#123456"));
    QCOMPARE(R.x, 0);
    QCOMPARE(R.y, 77);
}

// yExp lists the tops held in the records, including those of hidden lines. Where a hidden line
// shows 30, 60 or 90, that is its start value from init(), left alone by the layout.
void tst_rows::stacking_data()
{
    QTest::addColumn<QList<int>>("heig"); // lines 1 .. 4
    QTest::addColumn<QList<int>>("spac"); // lines 1 .. 3
    QTest::addColumn<QList<int>>("show");
    QTest::addColumn<QList<int>>("yExp");
    QTest::addColumn<int>("frameH");
    QTest::newRow("four lines, no gaps") << QList<int>{30, 30, 30, 30} << QList<int>{0, 0, 0}
                                         << QList<int>{1, 1, 1, 1} << QList<int>{0, 30, 60, 90}
                                         << 120;
    // Each top is the previous top plus the previous height and gap: 0 + 40 + 5 = 45, 45 + 20 + 10
    // = 75 and 75 + 30 + 0 = 105. The frame ends at 105 + 50 = 155.
    QTest::newRow("gaps and heights") << QList<int>{40, 20, 30, 50} << QList<int>{5, 10, 0}
                                      << QList<int>{1, 1, 1, 1} << QList<int>{0, 45, 75, 105}
                                      << 155;
    // Negative spacing makes the lines overlap: each top is 30 - 20 = 10 below the last, and the
    // frame ends at 30 + 30 = 60.
    QTest::newRow("overlap -20") << QList<int>{30, 30, 30, 30} << QList<int>{-20, -20, -20}
                                 << QList<int>{1, 1, 1, 1} << QList<int>{0, 10, 20, 30} << 60;
    QTest::newRow("two lines: frame ends at line 2")
        << QList<int>{30, 30, 0, 0} << QList<int>{0, 0, 0} << QList<int>{1, 1, 0, 0}
        << QList<int>{0, 30, 60, 90} << 60;
    QTest::newRow("line 1 hidden: line 2 takes its top")
        << QList<int>{0, 30, 30, 30} << QList<int>{0, 0, 0} << QList<int>{0, 1, 1, 1}
        << QList<int>{0, 0, 30, 60} << 90;
    QTest::newRow("only line 1") << QList<int>{33, 0, 0, 0} << QList<int>{0, 0, 0}
                                 << QList<int>{1, 0, 0, 0} << QList<int>{0, 30, 60, 90} << 33;
}

void tst_rows::stacking()
{
    QFETCH(QList<int>, heig);
    QFETCH(QList<int>, spac);
    QFETCH(QList<int>, show);
    QFETCH(QList<int>, yExp);
    QFETCH(int, frameH);
    // From the bottom up: a line hidden keeps the top it has.
    for (int k = 4; k >= 1; --k)
        kelvotest::fShedShow(w, k, show[k - 1] != 0);
    for (int k = 1; k <= 4; ++k) {
        if (!show[k - 1])
            continue; // a hidden line has neither height nor gap
        kelvotest::fShedHeig(w, k, heig[k - 1]);
        if (k < 4)
            kelvotest::fShedSpac(w, k, spac[k - 1]);
    }
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(w->fRowsObj(k).y, yExp[k - 1]);
        QCOMPARE(w->fRowsObj(k).heig, heig[k - 1]);
        if (show[k - 1])
            QCOMPARE(w->fRowsLabe(k)->geometry(), QRect(0, yExp[k - 1], 1918, heig[k - 1]));
    }
    QCOMPARE(w->fraRows->iH, frameH);
    QCOMPARE(w->fraRows->height(), frameH);
}

void tst_rows::lineCountFollowsFile()
{
    std::unique_ptr<winMain> v = fProgram();
    QVERIFY(v);
    fOpen(v.get(), "four.txt", 4);
    kelvotest::fShedSpac(v.get(), 1, 4);
    kelvotest::fShedSpac(v.get(), 2, 6);
    kelvotest::fShedSpac(v.get(), 3, 8);
    const int H = v->objRow1.heig; // as the file's read gave the lines
    QVERIFY(H > 0);
    fOpen(v.get(), "two.txt", 2);
    QCOMPARE(v->objRow1.heig, H);
    QVERIFY(v->objRow1.show && v->objRow2.show);
    QVERIFY(!v->objRow3.show && !v->objRow4.show);
    QCOMPARE(v->objRowsNumb.valu, 2);
    QVERIFY(v->texRow2->isVisible());
    QVERIFY(!v->texRow3->isVisible() && !v->texRow4->isVisible());
    // Hidden lines: no height and no gap, their spacing and top kept.
    QCOMPARE(v->objRow3.heig, 0);
    QCOMPARE(v->objRow3.spac, 0);
    QCOMPARE(v->objRow3.savS, 8);
    QCOMPARE(v->objRow3.savH, H);
    QCOMPARE(v->objRow4.heig, 0);
    QCOMPARE(v->objRow3.y, (H + 4) + (H + 6));
    QCOMPARE(v->objRow2.y, H + 4);
    QCOMPARE(v->fraRows->iH, H + 4 + H);

    fOpen(v.get(), "one.txt", 1);
    QCOMPARE(v->objRowsNumb.valu, 1);
    QCOMPARE(v->fraRows->iH, H);
}

void tst_rows::showingAgainRestores()
{
    kelvotest::fShedSpac(w, 3, 9);
    // Line 0 taller than the lines: only a settings file holds that.
    w->fConfConf("Row0Heig", "36");
    kelvotest::fShedShow(w, 4, false);
    kelvotest::fShedShow(w, 3, false);
    kelvotest::fShedShow(w, 3, true);
    kelvotest::fShedShow(w, 4, true);
    QVERIFY(w->objRow3.show && w->objRow4.show);
    QCOMPARE(w->objRowsNumb.valu, 4);
    QCOMPARE(w->objRow3.heig, 36); // at least line 0's height
    QCOMPARE(w->objRow3.spac, 9);  // its spacing back
    QCOMPARE(w->objRow4.y, w->objRow3.y + 36 + 9);

    // Setting the height while a line is hidden gives the hidden line that
    // height too, so the line below keeps a gap of it.
    kelvotest::fShedShow(w, 2, false);
    w->diaSett->spiRowsDimV->setValue(40);
    QCOMPARE(w->objRow2.heig, 40);
    QCOMPARE(w->objRow2.y, 36); // a hidden line keeps its top
    QCOMPARE(w->objRow3.y, 36 + 40);
}

void tst_rows::advancedTabFollows()
{
    // The Advanced page's own choices, boxes and covers.
    std::unique_ptr<winMain> v = fProgram();
    QVERIFY(v);
    diaSettSkin *sett = v->diaSett;
    QVERIFY(sett);
    QWidget *tab = sett->tabShed;
    QList<QRadioButton *> choice;
    for (int k = 1; k <= 4; ++k) {
        QVERIFY(sett->radShedSho[k]);
        choice << sett->radShedSho[k];
    }
    QSpinBox *hei3 = sett->spiShedHei[3], *spa2 = sett->spiShedSpa[2];
    QSpinBox *spa0 = sett->spiShedSpa[0], *out4 = sett->spiShedOut[4];
    QFrame *cover3 = sett->fraShedHid[3];
    QVERIFY(hei3 && spa2 && spa0 && out4 && cover3);
    fOpen(v.get(), "three.txt", 3);
    kelvotest::fSettKeys(v.get());
    sett->tabSett->setCurrentWidget(tab);
    QCOMPARE(choice[2]->isChecked(), true);
    QCOMPARE(choice[3]->isChecked(), false);

    kelvotest::fShedSpac(v.get(), 2, 5);
    int changes = 0;
    for (QSpinBox *b : {hei3, spa2, spa0, out4})
        connect(b, &QSpinBox::valueChanged, [&changes]() { ++changes; });

    fOpen(v.get(), "two.txt", 2);
    kelvotest::fSettKeys(v.get()); // opening a file closed the window
    sett->tabSett->setCurrentWidget(tab);
    QVERIFY(choice[0]->isChecked() && choice[1]->isChecked());
    QVERIFY(!choice[2]->isChecked() && !choice[3]->isChecked());
    QCOMPARE(hei3->value(), 0);
    QCOMPARE(spa2->value(), 5);
    QVERIFY(cover3->isVisible());
    QCOMPARE(cover3->geometry(), QRect(429, 28, 73, 205));

    v->fRowsSpac(7);
    QCOMPARE(spa0->value(), 7);
    v->fRowsOutlThik(3);
    QCOMPARE(out4->value(), 3);
    QCOMPARE(changes, 0); // set with their signals blocked

    fOpen(v.get(), "four.txt", 4);
    QVERIFY(!cover3->isVisible());
    QCOMPARE(hei3->value(), v->objRow1.heig);
    QVERIFY(hei3->value() > 0);
}

void tst_rows::centring_data()
{
    QTest::addColumn<int>("conf");
    QTest::addColumn<int>("hcen");
    QTest::addColumn<int>("vcen");
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("centre");
    QTest::newRow("centred") << 0 << 960 << 540 << 1000 << QRect(460, 480, 1000, 120)
                             << QPoint(960, 540);
    QTest::newRow("off the left: x = 1, centre follows")
        << 0 << 300 << 540 << 1000 << QRect(1, 480, 1000, 120) << QPoint(501, 540);
    QTest::newRow("off the right") << 0 << 1700 << 540 << 1000 << QRect(919, 480, 1000, 120)
                                   << QPoint(1419, 540);
    QTest::newRow("off the top") << 0 << 960 << 20 << 1000 << QRect(460, 1, 1000, 120)
                                 << QPoint(960, 61);
    QTest::newRow("off the bottom") << 0 << 960 << 1070 << 1000 << QRect(460, 959, 1000, 120)
                                    << QPoint(960, 1019);
    QTest::newRow("general settings centre as the defaults do")
        << 1 << 300 << 20 << 1000 << QRect(1, 1, 1000, 120) << QPoint(501, 61);
    QTest::newRow("file settings keep the corner")
        << 2 << 960 << 540 << 600 << QRect(100, 200, 600, 120) << QPoint(400, 260);
}

void tst_rows::centring()
{
    QFETCH(int, conf);
    QFETCH(int, hcen);
    QFETCH(int, vcen);
    QFETCH(int, width);
    QFETCH(QRect, frame);
    QFETCH(QPoint, centre);
    // The rule of each settings choice, without a title file to choose
    // with, from a centre as a settings file or a drag leaves it.
    w->gConf = conf;
    // This corner is the one expected with conf 1 and 2. With conf 0 it must be overruled by the
    // centre, and no such row expects (100, 200).
    w->fraRows->iX = 100;
    w->fraRows->iY = 200;
    w->gRowsHcen = hcen;
    w->gRowsVcen = vcen;
    w->fRowsDimH(width);
    QCOMPARE(w->fraRows->geometry(), frame);
    QCOMPARE(QPoint(w->gRowsHcen, w->gRowsVcen), centre);
    QCOMPARE(w->butRowsCent->pos(), centre - QPoint(8, 8));
}

void tst_rows::centreKeptWhenPushedBack()
{
    // A frame held at the left edge that loses two lines keeps its vertical
    // centre: the top is placed from the centre, not the centre from the old top.
    w->gRowsHcen = 300; // as a drag leaves the centre
    w->gRowsVcen = 540;
    w->fRowsDimH(1000);
    QCOMPARE(w->fraRows->geometry(), QRect(1, 480, 1000, 120));
    kelvotest::fShedShow(w, 4, false);
    kelvotest::fShedShow(w, 3, false);
    QCOMPARE(w->fraRows->geometry(), QRect(1, 510, 1000, 60));
    QCOMPARE(QPoint(w->gRowsHcen, w->gRowsVcen), QPoint(501, 540));
}

void tst_rows::setters()
{
    kelvotest::fShedShow(w, 4, false);

    w->fRowsDimH(800);
    QCOMPARE(w->fraRows->iW, 800);
    for (int k = 0; k <= 4; ++k) // line 0 too: lines a file does not use are saved with it
        QCOMPARE(w->fRowsObj(k).widt, 800);
    QCOMPARE(w->texRow1->width(), 800);

    w->fRowsDimV(44);
    for (int k = 0; k <= 4; ++k) {
        QCOMPARE(w->fRowsObj(k).heig, 44); // hidden line 4 too
        QCOMPARE(w->fRowsObj(k).savH, 44);
    }
    QCOMPARE(w->objRowsHeig.valu, 44);

    kelvotest::fShedShow(w, 2, false);
    w->fRowsSpac(12);
    QCOMPARE(w->objRow0.spac, 12);
    QCOMPARE(w->objRow1.spac, 12);
    QCOMPARE(w->objRow1.savS, 12);
    QCOMPARE(w->objRow2.spac, 0); // hidden: no gap, the spacing kept for its showing
    QCOMPARE(w->objRow2.savS, 12);
    QCOMPARE(w->objRow3.spac, 12);
    QCOMPARE(w->objRow4.spac, 0);
    QCOMPARE(w->objRowsSpac.valu, 12);

    w->fRowsRota(-2.5);
    w->fRowsOutlThik(6);
    for (int k = 0; k <= 4; ++k) {
        QCOMPARE(w->fRowsObj(k).rota, -2.5);
        QCOMPARE(w->fRowsObj(k).outl, 6);
    }
    QCOMPARE(w->objRowsRota.dval, -2.5);
    QCOMPARE(w->objRowsOutl.valu, 6);
}

void tst_rows::heightFromFont_data()
{
    // shed 0 stands for all lines, and another value names the single line that gets the height.
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("shed");
    QTest::addColumn<int>("heig");
    QTest::newRow("22 points, all lines") << 22 << 0 << 33;
    QTest::newRow("capped at 100") << 80 << 0 << 100;
    QTest::newRow("one line only") << 30 << 3 << 46;
}

void tst_rows::heightFromFont()
{
    QFETCH(int, size);
    QFETCH(int, shed);
    QFETCH(int, heig);
    kelvotest::fShedShow(w, 4, false);
    QVERIFY(kelvotest::fShedFont(w, shed, QFont(sFami, size)));
    QCOMPARE(w->objRowsHeig.valu, heig);
    for (int k = 0; k <= 3; ++k) {
        const bool bGets = shed == 0 || shed == k;
        QCOMPARE(w->fRowsObj(k).heig, bGets ? heig : 30);
    }
    QCOMPARE(w->objRow4.heig, shed == 4 ? heig : 0); // hidden: not with all lines
}

void tst_rows::widthFromWidestLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("warn");
    QTest::addColumn<bool>("message");
    QTest::newRow("short line: at least 100") << "Hi" << false << false;
    QTest::newRow("tags are not measured") << "<i>A line of some length here</i>" << false << false;
    // The text here is only a marker. Widths depend on the font installed, so the test builds a
    // fitting text itself.
    QTest::newRow("odd widths are made even") << "?odd" << false << false;
    QTest::newRow("too wide: screen width and a message")
        << QString("W").repeated(120) << false << true;
    QTest::newRow("too wide, already reported: no message")
        << QString("W").repeated(120) << true << false;
}

void tst_rows::widthFromWidestLine()
{
    QFETCH(QString, text);
    QFETCH(bool, warn);
    QFETCH(bool, message);
    QFont measure = w->gRowsFont;
    measure.setPointSize(26); // the widest font of the lines measures
    const QFontMetrics metrics(measure);
    if (text == "?odd") {
        text = "Odd";
        // Adds letters until the scaled width is odd, so that the rounding is really used, and
        // until there are at least 12 characters.
        while (int(metrics.horizontalAdvance(text) / 1.1) % 2 == 0 || text.size() < 12)
            text += "i";
    }
    // The table and the widest-lines entries as a read leaves them, with a
    // width of the test's choosing and without the read's own report: the
    // rule that sizes the frame from them is seen alone.
    w->griText->setRowCount(3);
    w->griText->setColumnCount(7);
    // The blanks round the text are not part of the expected width, so this also checks that they
    // are left out of the measuring.
    w->fGridItemSetx("  " + text + " ", 1, 4);
    // These arrays name the grid cell to measure in each place. Entry 0 points to the text just
    // stored; the others point to cell (0, 0), which is empty.
    w->gFileMaxiRows[0] = 1;
    w->gFileMaxiColo[0] = 4;
    for (int i = 1; i < 9; ++i)
        w->gFileMaxiRows[i] = w->gFileMaxiColo[i] = 0;
    w->gWarn = warn;
    w->objRow2.font.setPointSize(26);

    QString clean = text;
    clean.remove("<i>").remove("</i>");
    // Works out the expected width by the same steps as the program: scaled, cut to a whole
    // number, made even, then held between 100 and 1918. An advance of 250 gives 227.27, so 227,
    // then 228.
    int iW = int(metrics.horizontalAdvance(clean) / 1.1);
    w->gFileMaxiLeng[0] = 0;
    if (iW % 2)
        iW += 1;
    iW = qMax(iW, 100);
    if (iW > 1918)
        iW = 1918;

    bool seen = false;
    // The answer has to be arranged before fRowsWidtCalc is called, because a modal box holds up
    // its caller until someone closes it.
    if (message)
        kelvotest::fAnswerModal(w->fL("butOkOk"), nullptr, [&](QWidget *box) {
            seen = box->findChild<QLabel *>() != nullptr;
        });
    w->fRowsWidtCalc();
    QCOMPARE(seen, message);
    QCOMPARE(w->fraRows->iW, iW);
    for (int k = 0; k <= 4; ++k)
        QCOMPARE(w->fRowsObj(k).widt, iW);
    QVERIFY(w->gFileMaxiLeng[0] > 0);
    QCOMPARE(w->gFileMaxiLeng[1], 0); // an empty cell measures nothing
    // init() does not touch the grid, so the rows are removed here; otherwise later tests would
    // find a table.
    w->griText->setRowCount(0);
}

// The frame is built around the centre from the widest measured line: 900 - 600 / 2 = 600 for the
// left edge and 500 - 120 / 2 = 440 for the top.
void tst_rows::frameInitFitsWidestLine()
{
    // Widest lines of exact widths, as no file gives them, and the centre
    // as a drag leaves it.
    w->gRowsHcen = 900;
    w->gRowsVcen = 500;
    w->gFileMaxiLeng[0] = 600;
    w->fRowsFramInit();
    QCOMPARE(w->fraRows->geometry(), QRect(600, 440, 600, 120));
    // A width from an empty or a too wide table stays within the screen.
    w->gFileMaxiLeng[0] = 0;
    w->fRowsFramInit();
    QCOMPARE(w->fraRows->geometry(), QRect(850, 440, 100, 120));
    w->gFileMaxiLeng[0] = 5000;
    w->fRowsFramInit();
    QCOMPARE(w->fraRows->geometry(), QRect(1, 440, 1918, 120));
    w->gFileMaxiLeng[0] = 600;
    // The full-width frame was held at x = 1, and its centre moved with it. The centre has to be
    // set back to 900 before the 600 wide frame can return to x = 600.
    w->gRowsHcen = 900;
    w->fRowsFramInit();
    // Settings of a file or general settings keep the frame.
    w->gConf = 2;
    w->gFileMaxiLeng[0] = 300;
    w->fRowsFramInit();
    QCOMPARE(w->fraRows->geometry(), QRect(600, 440, 600, 120));
}

// Capital letters stand for the moves by one pixel, small ones for the fast moves by five. A fast
// move that would pass a limit stops on it: from 3, 3 - 5 = -2 becomes 1, and from 917, 922
// becomes 919.
void tst_rows::moves_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    // frame 1000 x 120 on a 1920 x 1080 screen: x 1 .. 919, y 1 .. 959
    QTest::newRow("left") << "L" << QPoint(10, 10) << QPoint(9, 10);
    QTest::newRow("left at x = 1: nothing") << "L" << QPoint(1, 10) << QPoint(1, 10);
    QTest::newRow("fast left from 3 stops at 1") << "l" << QPoint(3, 10) << QPoint(1, 10);
    QTest::newRow("fast left") << "l" << QPoint(30, 10) << QPoint(25, 10);
    QTest::newRow("right up to 919") << "R" << QPoint(918, 10) << QPoint(919, 10);
    QTest::newRow("right at 919: nothing") << "R" << QPoint(919, 10) << QPoint(919, 10);
    QTest::newRow("fast right stops at 919") << "r" << QPoint(917, 10) << QPoint(919, 10);
    QTest::newRow("up") << "U" << QPoint(10, 10) << QPoint(10, 9);
    QTest::newRow("up at y = 1: nothing") << "U" << QPoint(10, 1) << QPoint(10, 1);
    QTest::newRow("fast up stops at 1") << "u" << QPoint(10, 4) << QPoint(10, 1);
    QTest::newRow("down") << "D" << QPoint(10, 10) << QPoint(10, 11);
    QTest::newRow("down at the bottom: nothing") << "D" << QPoint(10, 959) << QPoint(10, 959);
    QTest::newRow("fast down from 3 above the bottom") << "d" << QPoint(10, 956)
                                                       << QPoint(10, 959);
}

void tst_rows::moves()
{
    QFETCH(QString, op);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    // The width comes first, because fRowsDimH places the frame around its centre and would
    // overwrite the corner. fRowsFram then applies the corner set here.
    w->fRowsDimH(1000);
    w->fraRows->iX = from.x();
    w->fraRows->iY = from.y();
    w->fRowsFram();
    const QHash<QString, void (winMain::*)()> ops = {
        {"L", &winMain::fRowsLocL},     {"l", &winMain::fRowsLocLFast},
        {"R", &winMain::fRowsLocR},     {"r", &winMain::fRowsLocRFast},
        {"U", &winMain::fRowsLocU},     {"u", &winMain::fRowsLocUFast},
        {"D", &winMain::fRowsLocD},     {"d", &winMain::fRowsLocDFast}};
    (w->*ops.value(op))();
    QCOMPARE(QPoint(w->fraRows->iX, w->fraRows->iY), to);
    QCOMPARE(w->fraRows->pos(), to);
    // The centre follows, so a later resize keeps the frame where it was moved.
    QCOMPARE(QPoint(w->gRowsHcen, w->gRowsVcen), to + QPoint(500, 60));
    // The height is already 30, so the size does not change, but the frame is placed anew from its
    // centre. If the move had not updated the centre, the frame would jump back.
    w->fRowsDimV(30);
    QCOMPARE(w->fraRows->pos(), to);
}

namespace {
// The values are copied out because the event itself is gone once it has been delivered.
struct KeySeen
{
    int key;
    Qt::KeyboardModifiers mods;
    QString text;
    bool repeat;
    int count;
};

struct KeySpy : QObject
{
    QList<KeySeen> seen;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const auto *k = static_cast<QKeyEvent *>(e);
            seen.append({k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), k->count()});
        }
        // Returning false lets the event go on to the background, so the spy only watches.
        return false;
    }
};
} // namespace

void tst_rows::keysGoToBackground()
{
    KeySpy spy;
    w->winWind->installEventFilter(&spy);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Home, Qt::ShiftModifier, "x", true, 3);
    QCoreApplication::sendEvent(w->fraRows, &key);
    w->winWind->removeEventFilter(&spy);
    QCOMPARE(spy.seen.size(), 1);
    QCOMPARE(spy.seen[0].key, int(Qt::Key_Home));
    QCOMPARE(spy.seen[0].mods, Qt::ShiftModifier);
    QVERIFY(spy.seen[0].text.isEmpty());
    QVERIFY(spy.seen[0].repeat); // a held key stays held: the commands drop its repeats
    QCOMPARE(spy.seen[0].count, 1);

    // And the keyboard commands answer them: X hides the display.
    QVERIFY(w->fraRows->isVisible());
    QTest::keyClick(w->fraRows, Qt::Key_X);
    QVERIFY(!w->fraRows->isVisible());
    QTest::keyClick(w->fraRows->parentWidget(), Qt::Key_X);
    QVERIFY(w->fraRows->isVisible());
}

void tst_rows::safeText_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("plain") << "Hello world" << "Hello world";
    QTest::newRow("style tags kept") << "<b>a</b> <i>b</i> <u>c</u>"
                                     << "<b>a</b> <i>b</i> <u>c</u>";
    QTest::newRow("comment dropped") << "<music> la la" << "la la";
    // Taking out the comment leaves blanks just inside the style tags. Blanks at either end of the
    // visible text go even when a kept tag stands outside them.
    QTest::newRow("blanks beside end comments go") << "<i> <a> la </i><b>" << "<i>la</i><b>";
    // Inside the text nothing is closed up: the blank before the comment and the one after it both
    // stay, which leaves two.
    QTest::newRow("inner blanks stay") << "la <b>la</b> <c> la" << "la <b>la</b>  la";
    QTest::newRow("whole line a comment") << "<cue 12: lights down>" << "";
    QTest::newRow("no closing bracket: rest dropped") << "Hello <world" << "Hello";
    QTest::newRow("markup is a comment too") << "A<br>B<img src=x.png>C<font color=red>D</font>"
                                             << "ABCD";
    QTest::newRow("upper-case tag is a comment") << "<I>x</I>" << "x";
    // The bracket is escaped because the result is still markup with style tags in it. Entities
    // already written in the text pass through unchanged, so &amp; is not escaped a second time.
    QTest::newRow("lone closing bracket shows") << "a > b" << "a &gt; b";
    QTest::newRow("only a lone bracket") << " > " << "&gt;";
    QTest::newRow("entities stay") << "Tom &amp; Jerry &lt;3" << "Tom &amp; Jerry &lt;3";
}

void tst_rows::safeText()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(fRowsTextSafe(in), out);
}

void tst_rows::textColourAndOutline()
{
    fOneLine("HIH");
    const QImage plain = fLine(1);
    QCOMPARE(plain.size(), QSize(1918, 60));
    QVERIFY(fCount(plain, fIsRed) > 300);  // the letters' insides are the text colour
    QCOMPARE(fCount(plain, fIsBlue), 0);   // no outline drawn with thickness 0
    const QRect inkPlain = fInk(plain, qRgb(0, 0, 0));

    w->fRowsOutlThik(4);
    const QImage outl = fLine(1);
    QVERIFY(fCount(outl, fIsRed) > 200);
    QVERIFY(fCount(outl, fIsBlue) > 200);  // outline colour round the letters
    const QRect inkOutl = fInk(outl, qRgb(0, 0, 0));
    QVERIFY2(inkOutl.left() < inkPlain.left() && inkOutl.right() > inkPlain.right(),
             "the outline lies outside the letters");
    QVERIFY(inkOutl.left() >= inkPlain.left() - 3);

    // Other colours: the background fills the rest of the line.
    QVERIFY(kelvotest::fShedBack(w, 1, QColor("#00ff00")));
    const QImage back = fLine(1);
    QCOMPARE(QColor(back.pixel(2, 2)), QColor("#00ff00"));
    QCOMPARE(QColor(back.pixel(1915, 57)), QColor("#00ff00"));
}

void tst_rows::outlineBandWidth()
{
    // Along the middle row of a vertical stem, the outline shows about
    // outl / 2 pixels left of the letter.
    for (int outl : {4, 10}) {
        fOneLine("I");
        w->fRowsOutlThik(outl);
        const QImage img = fLine(1);
        const QRect ink = fInk(img, qRgb(0, 0, 0));
        const int y = ink.center().y();
        int firstInk = -1, firstRed = -1;
        // Goes along the row from the left and stops at the letter. The first pixel that isn't
        // black starts the outline, and the first one more than half red starts the letter, so the
        // difference is the width of the band: about 2 for a thickness of 4 and 5 for 10.
        for (int x = 0; x < img.width() && firstRed < 0; ++x) {
            const QColor c(img.pixel(x, y));
            if (firstInk < 0 && c != Qt::black)
                firstInk = x;
            if (c.red() > 128)
                firstRed = x;
        }
        QVERIFY(firstInk >= 0 && firstRed > firstInk);
        const int band = firstRed - firstInk;
        QVERIFY2(std::abs(band - outl / 2) <= 1, qPrintable(QString("outline %1: band %2")
                                                                .arg(outl)
                                                                .arg(band)));
    }
}

void tst_rows::alignment_data()
{
    QTest::addColumn<int>("hori");
    QTest::newRow("left") << -1;
    QTest::newRow("centre") << 0;
    QTest::newRow("right") << 1;
}

void tst_rows::alignment()
{
    QFETCH(int, hori);
    fOneLine("Aligned text");
    kelvotest::fShedHori(w, 1, hori);
    const QRect ink = fInk(fLine(1), qRgb(0, 0, 0));
    const int left = ink.left(), right = 1917 - ink.right();
    if (hori < 0)
        QVERIFY2(left <= 4, qPrintable(QString::number(left)));
    else if (hori > 0)
        QVERIFY2(right <= 4, qPrintable(QString::number(right)));
    else
        QVERIFY2(std::abs(left - right) <= 3, qPrintable(QString("%1 %2").arg(left).arg(right)));
}

void tst_rows::verticalPlacement_data()
{
    QTest::addColumn<int>("vert");
    QTest::newRow("top") << 1;
    QTest::newRow("centre") << 0;
    QTest::newRow("bottom") << -1;
}

void tst_rows::verticalPlacement()
{
    QFETCH(int, vert);
    fOneLine("Hxg", 100); // the tallest a line may be
    kelvotest::fShedVert(w, 1, vert);
    const QRect ink = fInk(fLine(1), qRgb(0, 0, 0));
    const int top = ink.top(), bottom = 99 - ink.bottom();
    if (vert > 0)
        QVERIFY2(top < 15 && bottom > 40, qPrintable(QString("%1 %2").arg(top).arg(bottom)));
    else if (vert < 0)
        QVERIFY2(bottom < 15 && top > 40, qPrintable(QString("%1 %2").arg(top).arg(bottom)));
    else
        QVERIFY2(std::abs(top - bottom) <= 12, qPrintable(QString("%1 %2").arg(top).arg(bottom)));
}

void tst_rows::stylesChangeInk_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("flag"); // a style of the line's own font instead
    QTest::newRow("<b>") << "<b>Hello</b>" << "";
    QTest::newRow("<i>") << "<i>Hello</i>" << "";
    QTest::newRow("<u>") << "<u>Hello</u>" << "";
    QTest::newRow("bold font") << "Hello" << "bold";
    QTest::newRow("italic font") << "Hello" << "italic";
    QTest::newRow("underlined font") << "Hello" << "underline";
}

void tst_rows::stylesChangeInk()
{
    QFETCH(QString, text);
    QFETCH(QString, flag);
    fOneLine("Hello");
    const QImage plain = fLine(1);
    const QRect inkPlain = fInk(plain, qRgb(0, 0, 0));
    const int redPlain = fCount(plain, fIsRed);

    w->objRow1.text = text; // as a step to such a title leaves it
    QFont font = w->objRow1.font;
    if (flag == "bold")
        fFontWeigSet(font, 75);
    else if (flag == "italic")
        font.setItalic(true);
    else if (flag == "underline")
        font.setUnderline(true);
    QVERIFY(kelvotest::fShedFont(w, 1, font));
    // A font chosen measures the lines again: back to the line as it was.
    w->diaSett->spiRowsDimH->setValue(1918);
    kelvotest::fShedHeig(w, 1, 60);
    const QImage styled = fLine(1);
    QVERIFY(styled != plain);
    const QRect ink = fInk(styled, qRgb(0, 0, 0));
    if (text.startsWith("<b>") || flag == "bold")
        QVERIFY2(fCount(styled, fIsRed) > redPlain * 6 / 5, "bold letters are thicker");
    if (text.startsWith("<u>") || flag == "underline")
        QVERIFY2(ink.bottom() > inkPlain.bottom(), "the underline lies below the letters");
    if (text.startsWith("<i>") || flag == "italic") {
        // Slanted: the tops of the letters move right of their feet.
        auto slant = [&](const QImage &img) {
            auto meanX = [&](int y) {
                double sum = 0;
                int n = 0;
                for (int x = 0; x < img.width(); ++x)
                    if (QColor(img.pixel(x, y)).red() > 128) {
                        sum += x;
                        ++n;
                    }
                return n ? sum / n : 0.0;
            };
            return meanX(inkPlain.top() + 3) - meanX(inkPlain.bottom() - 3);
        };
        const double lean = slant(styled) - slant(plain);
        QVERIFY2(lean > 2, qPrintable(QString::number(lean)));
    }
}

void tst_rows::commentsLeaveNoInk_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("same"); // what it must look like
    QTest::newRow("whole line a comment") << "<door slams>" << "";
    QTest::newRow("comment before text") << "<whisper>Hello" << "Hello";
    QTest::newRow("no closing bracket") << "Hello <rest of the line" << "Hello";
    QTest::newRow("markup is not followed") << "<font color=#00ff00>Hel<br>lo</font>" << "Hello";
    QTest::newRow("only style tags") << "<b></b><i> </i>" << "";
}

// The same helper draws both pictures, and they must agree in every pixel. This also catches a
// comment that leaves no ink but shifts the text, for example through a blank that was kept.
void tst_rows::commentsLeaveNoInk()
{
    QFETCH(QString, text);
    QFETCH(QString, same);
    fOneLine(same);
    const QImage expected = fLine(1);
    fOneLine(text);
    QCOMPARE(fLine(1), expected);
    // Two equal pictures could both contain the same stray ink, so for an empty result the blank
    // line is checked on its own.
    if (same.isEmpty())
        QVERIFY(fInk(fLine(1), qRgb(0, 0, 0)).isEmpty());
}

void tst_rows::fontPointSizeIsPixels()
{
    // A 22-point font is drawn at 22 pixels: the capitals are as tall as
    // those of a 22-pixel font.
    fOneLine("HHH");
    QVERIFY(kelvotest::fShedFont(w, 1, QFont(sFami, 22)));
    QFont px(sFami);
    px.setPixelSize(22);
    const int cap = QFontMetrics(px).capHeight();
    const int ink = fInk(fLine(1), qRgb(0, 0, 0)).height();
    QVERIFY2(std::abs(ink - cap) <= 1, qPrintable(QString("%1 %2").arg(ink).arg(cap)));
}

void tst_rows::rotationAboutMiddle_data()
{
    QTest::addColumn<double>("rota");
    QTest::newRow("clockwise 3") << 3.0;
    QTest::newRow("anticlockwise 3") << -3.0;
    // With a third of 400 pixels, 0.1 degrees lifts the end by about 0.7 pixels, and the slack is
    // then about 0.32, so ignoring such a small angle would fail.
    QTest::newRow("0.1 turns too") << 0.1;
}

void tst_rows::rotationAboutMiddle()
{
    QFETCH(double, rota);
    const QString text = QString("H").repeated(40);
    fOneLine(text, 100);
    const QImage flat = fLine(1);
    const QRect ink = fInk(flat, qRgb(0, 0, 0));
    const int third = ink.width() / 3;
    const double left0 = fInkMeanY(flat, qRgb(0, 0, 0), ink.left(), ink.left() + third);
    const double right0 = fInkMeanY(flat, qRgb(0, 0, 0), ink.right() - third, ink.right() + 1);
    const double all0 = fInkMeanY(flat, qRgb(0, 0, 0), 0, 1918);

    w->fRowsRota(rota);
    const QImage turned = fLine(1);
    QVERIFY(turned != flat);
    const double left = fInkMeanY(turned, qRgb(0, 0, 0), ink.left(), ink.left() + third);
    const double right = fInkMeanY(turned, qRgb(0, 0, 0), ink.right() - third, ink.right() + 1);
    const double all = fInkMeanY(turned, qRgb(0, 0, 0), 0, 1918);
    // Turned text is placed to the fraction of a pixel, unturned text on
    // whole pixels: the ends are measured from the middle of the ink.
    const double lift = (all - left) - (all0 - left0), drop = (right - all) - (right0 - all0);
    // Positive angles turn clockwise: the left end rises, the right end falls,
    // by the same amount; the middle stays.
    // The thirds' middles lie a third of the ink's width from the middle.
    const double expected = std::tan(rota * M_PI / 180) * third;
    QVERIFY2(std::abs(lift - expected) < 0.25 + std::abs(expected) * 0.1,
             qPrintable(QString("%1 %2").arg(lift).arg(expected)));
    QVERIFY2(std::abs(drop - expected) < 0.25 + std::abs(expected) * 0.1,
             qPrintable(QString("%1 %2").arg(drop).arg(expected)));
    QVERIFY2(std::abs(all - all0) < 0.6, qPrintable(QString("%1 %2").arg(all).arg(all0)));
}

// Each row changes one field of the record and nothing else. A new field that affects the picture
// belongs in this list and in the chain of cases in the test.
void tst_rows::everyChangeRepaints_data()
{
    QTest::addColumn<QString>("field");
    for (const char *f : {"text", "colF", "colB", "colO", "outl", "rota", "hori", "vert", "font",
                          "heig", "widt"})
        QTest::newRow(f) << QString(f);
}

void tst_rows::everyChangeRepaints()
{
    QFETCH(QString, field);
    fOneLine("Same text", 60);
    w->fRowsOutlThik(2);
    kelvotest::fShedHori(w, 1, -1);
    const QImage before = fLine(1);
    w->fRowsTextForm();
    QCOMPARE(fLine(1), before); // nothing changed: the same picture

    // Each field of the record changed alone, as no command does: the
    // painter must follow every one of them.
    objRows &R = w->objRow1;
    if (field == "text")
        R.text = "Other text";
    else if (field == "colF")
        R.colF = QColor("#00ff00");
    else if (field == "colB")
        R.colB = QColor("#202020");
    else if (field == "colO")
        R.colO = QColor("#ff00ff");
    else if (field == "outl")
        R.outl = 6;
    else if (field == "rota")
        R.rota = 1.0;
    else if (field == "hori")
        R.hori = 1;
    else if (field == "vert")
        R.vert = 1;
    else if (field == "font")
        R.font.setPointSize(30);
    else if (field == "heig")
        R.heig = 70;
    else if (field == "widt")
        R.widt = 1500;
    w->fRowsAdapt();
    QVERIFY(fLine(1) != before);
}

void tst_rows::hideAndShow()
{
    fOneLine("Visible title");
    // Taken while the display is visible, so that the same piece of the background is grabbed
    // before and after hiding.
    const QRect area = w->fraRows->geometry();
    auto inkOnScreen = [&]() {
        // Grabs the background with its children, since a label keeps its pixmap while hidden and
        // fLine() could not tell the difference.
        const QImage shot = w->winWind->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        return fCount(shot, fIsRed);
    };
    const QImage openIcon = QPixmap(":/Imag/Kelvo_roll_open.png").toImage();
    const QImage closIcon = QPixmap(":/Imag/Kelvo_roll_clos.png").toImage();
    auto icon = [&]() { return w->butRoll->icon().pixmap(openIcon.size()).toImage(); };
    QVERIFY(inkOnScreen() > 100);
    // The icon may come back in another pixel format than the file's, so it is converted before
    // the comparison.
    QCOMPARE(icon().convertToFormat(openIcon.format()), openIcon);

    w->butRoll->click(); // the control bar's button toggles the display
    QVERIFY(!w->fraRows->isVisible());
    QCOMPARE(inkOnScreen(), 0);
    QCOMPARE(icon().convertToFormat(closIcon.format()), closIcon);
    // Titles keep changing while hidden (as a step leaves the line).
    w->objRow1.text = "Changed while hidden";
    w->fRowsTextForm();
    QVERIFY(fLine(1) != QImage());

    // -1 switches to the other state, here from hidden to shown; 0 always hides and 1 always
    // shows.
    w->fRowsShow(-1);
    QVERIFY(w->fraRows->isVisible());
    QVERIFY(inkOnScreen() > 100);
    QCOMPARE(icon().convertToFormat(openIcon.format()), openIcon);

    w->fRowsShow(0);
    QVERIFY(!w->fraRows->isVisible());
    w->fRowsShow(1);
    QVERIFY(w->fraRows->isVisible());
}

void tst_rows::clearEmptiesLines()
{
    fOneLine("Title");
    w->objRow2.text = "Second"; // as a step to a two-line title leaves it
    w->fRowsTextForm();
    w->fRowsClear();
    for (int k = 1; k <= 4; ++k) {
        QVERIFY(w->fRowsObj(k).text.isEmpty());
        QVERIFY(fInk(fLine(k), qRgb(0, 0, 0)).isEmpty());
    }
}

void tst_rows::sampleLines_data()
{
    QTest::addColumn<bool>("sett");
    QTest::addColumn<bool>("seco");
    QTest::addColumn<bool>("ital");
    QTest::addColumn<QString>("line2");
    QTest::newRow("settings shown") << true << false << false << "Line 2 - Line 2";
    QTest::newRow("one-line titles on line 2") << true << true << false << "Line 2 / Line 1";
    QTest::newRow("second line italic") << true << false << true << "<i>Line 2 - Line 2</i>";
    QTest::newRow("both") << true << true << true << "<i>Line 2 / Line 1</i>";
    // Both options are on here to show that they have no effect on the lines when no sample is
    // shown.
    QTest::newRow("settings closed: empty") << false << true << true << "";
}

void tst_rows::sampleLines()
{
    QFETCH(bool, sett);
    QFETCH(bool, seco);
    QFETCH(bool, ital);
    QFETCH(QString, line2);
    diaSettSkin *S = w->diaSett;
    S->chkSecoText->setChecked(seco);
    S->chkSecoItal->setChecked(ital);
    w->fRowsShow(0);
    w->fRowsLocC(); // the centre marker shown
    QVERIFY(w->butRowsCent->isVisible());
    if (sett) {
        w->objRow1.text = "old"; // a title left on the line
        kelvotest::fSettKeys(w);     // the settings window opened
        QVERIFY(w->gSettShow);
    } else {
        kelvotest::fSettKeys(w);
        w->objRow1.text = "old";
        kelvotest::fSettKeys(w);     // ... and closed again
        QVERIFY(!w->gSettShow);
    }
    QCOMPARE(w->objRow1.text, sett ? QString("Line 1 - Line 1") : QString());
    QCOMPARE(w->objRow2.text, line2);
    QCOMPARE(w->objRow4.text, sett ? QString("Line 4 - Line 4") : QString());
    QVERIFY(w->fraRows->isVisible());
    QVERIFY(!w->butRowsCent->isVisible());
    if (w->gSettShow)
        kelvotest::fSettKeys(w);
    S->chkSecoText->setChecked(false);
    S->chkSecoItal->setChecked(false);
}

void tst_rows::secondLineOptionsFollowGrid()
{
    // No file: the options show on the sample lines at once.
    diaSettSkin *S = w->diaSett;
    kelvotest::fSettKeys(w);
    QVERIFY(w->gSettShow);
    S->chkSecoText->setChecked(true);
    QVERIFY(w->gSecoText);
    QCOMPARE(w->objRow2.text, QString("Line 2 / Line 1"));
    S->chkSecoItal->setChecked(true);
    QVERIFY(w->gSecoItal);
    QCOMPARE(w->objRow2.text, QString("<i>Line 2 / Line 1</i>"));
    S->chkSecoText->setChecked(false);
    S->chkSecoItal->setChecked(false);
    QVERIFY(!w->gSecoText && !w->gSecoItal);
    QCOMPARE(w->objRow2.text, QString("Line 2 - Line 2"));
    kelvotest::fSettKeys(w);
    QVERIFY(!w->gSettShow);

    // A file: the sample lines stay away, and the title on display follows
    // the option.
    std::unique_ptr<winMain> v = fProgram();
    QVERIFY(v);
    S = v->diaSett;
    kelvotest::fLoad(v.get(), kelvotest::fWrite(dir, "mixed.txt", "Only line\nTwo\\lines\n"));
    QCOMPARE(v->gGridCols, 2);
    v->fButtNext();
    QCOMPARE(v->objRow1.text, QString("Only line"));
    kelvotest::fSettKeys(v.get());
    QVERIFY(v->gSettShow);
    QCOMPARE(v->objRow1.text, QString("Only line"));
    S->chkSecoText->setChecked(true);
    QCOMPARE(v->objRow1.text, QString());
    QCOMPARE(v->objRow2.text, QString("Only line"));
    S->chkSecoItal->setChecked(true);
    QCOMPARE(v->objRow2.text, QString("<i>Only line</i>"));
    S->chkSecoText->setChecked(false);
    S->chkSecoItal->setChecked(false);
    QCOMPARE(v->objRow1.text, QString("Only line"));
    QCOMPARE(v->objRow2.text, QString());
}

// The class is declared in a .cpp file, so the code that moc generates for Q_OBJECT has to be
// included at the end, where the class is fully known.
KELVO_UI_TEST_MAIN(tst_rows)
#include "tst_rows.moc"
