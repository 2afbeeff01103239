// SPDX-License-Identifier: GPL-3.0-or-later
// The title grid and its window: filling it as the readers do, its columns,
// rows, title line and markers, handing a row to the display, the window's
// size bounds, resizing, dragging and the link with the control bar, the
// clear command and the keys the table passes on.
#include "Kelvo_diaButt.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_pickSkin.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_winMain.h"
#include "kelvo_uisett.h"
#include "kelvo_uishow.h"
#include "kelvo_uitest.h"

#include "TimeCode.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QScopeGuard>
#include <QHeaderView>
#include <QLabel>
#include <QLinearGradient>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTableWidgetItem>

namespace {
// Records the key presses that reach a widget.
class KeySpy : public QObject
{
public:
    struct Key
    {
        int key;
        Qt::KeyboardModifiers mods;
        QString text;
    };
    QList<Key> keys;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(event);
            keys.append({k->key(), k->modifiers(), k->text()});
            return true; // the commands themselves are not under test here
        }
        return false;
    }
};

// One title: its time codes and up to four lines.
struct Title
{
    QString in, out;
    QStringList lines;
};
} // namespace

class tst_grid : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startState();
    void fillSubRip();
    void fillText();
    void fillEmpty();
    void columnCapped();
    void titleLine_data();
    void titleLine();
    void rowsToDisplay_data();
    void rowsToDisplay();
    void markers();
    void hiddenLineGray();
    void heightBounds_data();
    void heightBounds();
    void resizeWidthShares();
    void resizeVertical();
    void dragBounds();
    void linkWithBar();
    void barAboveWindow();
    void placement();
    void showRecentres();
    void clearCommand();
    void keysPassedOn_data();
    void keysPassedOn();
    void languageSwitch();
    void manyTitles();
    void paintsAsToolkit_data();
    void paintsAsToolkit();

private:
    void fFill(bool srt, const QList<Title> &titles);
    QList<Title> fTitles(int n, int lines) const;
    void fMouse(QWidget *target, QEvent::Type type, QPoint global);
    void fBarHome();

    winMain *w = nullptr;
    QTemporaryDir dir;
};

// Writes the titles as a title file, SubRip with their time codes or
// text, and opens it as the operator does; a problem the file has is
// answered.
void tst_grid::fFill(bool srt, const QList<Title> &titles)
{
    QByteArray bytes;
    for (int k = 1; k <= titles.size(); ++k) {
        const Title &t = titles.at(k - 1);
        if (srt)
            bytes += QByteArray::number(k) + "\n" + t.in.toUtf8() + " --> " + t.out.toUtf8() + "\n"
                + t.lines.join('\n').toUtf8() + "\n\n";
        else
            bytes += t.lines.join('\\').toUtf8() + "\n";
    }
    const QPointer<QTimer> ok = kelvotest::fAnswerModal("OK");
    kelvotest::fLoad(w, kelvotest::fWrite(dir, srt ? "film.srt" : "play.txt", bytes));
    delete ok.data();
    QCOMPARE(w->gRowsMaxi, titles.size() + 1);
    QVERIFY(w->gGridShow);
}

QList<Title> tst_grid::fTitles(int n, int lines) const
{
    QList<Title> list;
    for (int k = 1; k <= n; ++k) {
        Title t{TimeCode::format(k * 1000), TimeCode::format(k * 1000 + 500), {}};
        for (int l = 0; l < lines; ++l)
            t.lines << QString("title %1 line %2").arg(k).arg(l + 1);
        list << t;
    }
    return list;
}

void tst_grid::fMouse(QWidget *target, QEvent::Type type, QPoint global)
{
    const QPoint local = target->mapFromGlobal(global);
    QMouseEvent e(type, QPointF(local), QPointF(global), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}

// The bar back at the bottom, centred, and the window linked and placed above it.
void tst_grid::fBarHome()
{
    diaGridSkin *g = w->diaGrid;
    // Linked as a pair, as the link button leaves them (at start-up the bar
    // is not yet bound).
    if (g->bLink && !w->fraMenu->bLink)
        w->fGridLink();
    if (!g->bLink)
        w->fGridLink();
    w->fraMenu->iY = 1039;
    w->fraMenu->iX = (1920 - w->fraMenu->iW) / 2;
    w->fraMenu->move(w->fraMenu->iX, w->fraMenu->iY);
    g->fRePosi();
    g->fMenuMove();
}

void tst_grid::initTestCase()
{
    w = new winMain;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
    // Mouse positions below are given in screen coordinates; the background covers the screen.
    QCOMPARE(w->winWind->mapToGlobal(QPoint(0, 0)), QPoint(0, 0));
}

void tst_grid::startState()
{
    diaGridSkin *g = w->diaGrid;
    QVERIFY(g && w->griText);
    QVERIFY(!g->isVisible());
    QVERIFY(!w->gGridShow);
    QVERIFY(g->bLink);
    QVERIFY(!w->fraMenu->bLink); // bound to the window once a file is opened
    QCOMPARE(w->griText->columnCount(), 7);
    QCOMPARE(w->griText->rowCount(), 0);
    QCOMPARE(g->parentWidget(), w->winWind);
    QCOMPARE(w->griText->parentWidget(), g);
    QCOMPARE(w->griText->pos(), QPoint(2, 31));
    // Sized by the default settings read at start-up (Grid-W 1278, Grid-H 160).
    QCOMPARE(g->labTitl->text(), QString("Grid"));
    QCOMPARE(g->size(), QSize(1278, 160));
    QCOMPARE(g->minimumSize(), QSize(500, 160));
    QCOMPARE(g->maximumSize(), QSize(1918, 320));
    QCOMPARE(g->iPr, 1919);
    QCOMPARE(g->iPb, 1079);
    QCOMPARE(g->iPm, 540);
    // Above the bar, which sits at the bottom of the screen.
    QCOMPARE(g->pos(), QPoint((1920 - 1278) / 2, w->fraMenu->y() - 160));
    QCOMPARE(w->griText->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(w->griText->selectionMode(), QAbstractItemView::SingleSelection);

    // Stacking, bottom to top: title, top grip, table, left grip, ...
    const QObjectList kids = g->children();
    const auto at = [&](QObject *o) { return kids.indexOf(o); };
    QVERIFY(at(g->labTitl) < at(g->fraSizT));
    QVERIFY(at(g->fraSizT) < at(w->griText));
    QCOMPARE(at(w->griText) + 1, at(g->fraSizL));
    QVERIFY(at(g->fraSizB) < at(w->butTestGrid));

    // The eight buttons: two columns, tooltips from the language file.
    const QList<QPair<butToolC *, QPoint>> butts = {
        {w->butGridInfo, {1918 - 69, 36}}, {w->butGridSave, {1918 - 39, 36}},
        {w->butGridEdit, {1918 - 69, 66}}, {w->butGridUndo, {1918 - 39, 66}},
        {w->butGridGoto, {1918 - 69, 96}}, {w->butGridFind, {1918 - 39, 96}},
        {w->butGridClea, {1918 - 69, 126}}, {w->butGridLink, {1918 - 39, 126}}};
    for (const auto &b : butts) {
        QCOMPARE(b.first->parentWidget(), g);
        QCOMPARE(b.first->pos(), b.second);
        QCOMPARE(b.first->size(), QSize(28, 28));
        QVERIFY(!b.first->autoRepeat());
        QVERIFY(!b.first->icon().isNull());
    }
    QCOMPARE(w->butGridLink->text(), QString("(Un)bind menu bar and grid"));
    QCOMPARE(w->butGridClea->text(),
             QString("Clear display and reset file at beginning [Ctrl+C]"));
    QCOMPARE(w->griText->fL("butGridFindEnd"), QString("End of file reached."));
}

void tst_grid::fillSubRip()
{
    fFill(true, {{"00:00:01,000", "00:00:02,000", {"<i>one</i>", "two"}},
                 {"00:00:03,000", "00:00:04,000", {"three"}},
                 {"01:32:09,000", "01:32:10,480", {"four"}}});
    diaGridC *t = w->griText;
    QVERIFY(w->diaGrid->isVisible());
    QVERIFY(w->gGridShow);
    QCOMPARE(t->rowCount(), 5);
    QCOMPARE(t->columnCount(), 7);
    QCOMPARE(w->gRowsMaxi, 4);
    for (int c = 0; c < 7; ++c) {
        const QString edge = c == 1 || c == 2 ? "00:00:00,000" : "";
        QCOMPARE(t->item(0, c)->text(), edge);
        QCOMPARE(t->item(4, c)->text(), c == 1 || c == 2 ? QString("99:99:99,999") : QString());
    }
    QCOMPARE(t->item(1, 3)->text(), QString("<i>one</i>")); // tags stay visible
    QCOMPARE(t->item(2, 4)->text(), QString(""));
    QCOMPARE(t->item(3, 1)->text(), QString("01:32:09,000"));
    for (int r = 0; r < 5; ++r) {
        QCOMPARE(t->verticalHeaderItem(r)->text(), QString::number(r));
        QCOMPARE(t->rowHeight(r), 18);
        for (int c = 0; c < 7; ++c) {
            QTableWidgetItem *item = t->item(r, c);
            QVERIFY(item);
            QCOMPARE(item->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            QCOMPARE(item->font(), w->gGridFont);
            QCOMPARE(item->background().color(), QColor("#222222"));
            // Lines 3 and 4 are not in use: their columns are grayed.
            QCOMPARE(item->foreground().color(), QColor(c >= 5 ? "#444444" : "#ffffff"));
        }
    }
    QCOMPARE(t->horizontalHeader()->height(), 2);
    QCOMPARE(t->verticalHeader()->width(), 34);

    // Widths: mark, the two time codes, then each line column by its widest text.
    const QFontMetrics fm(w->gGridFont);
    const int cw = fm.horizontalAdvance("99:99:99,999") + 9;
    // The marks' column holds a mark's icon and letter (tst_gridlook): wider
    // than 20 in our font.
    QCOMPARE(t->columnWidth(0), t->fGridMarkWidt());
    QVERIFY(t->columnWidth(0) > 20);
    QCOMPARE(t->columnWidth(1), cw);
    QCOMPARE(t->columnWidth(2), cw);
    const int w3 = fm.horizontalAdvance("<i>one</i>") + 9;
    const int w4 = fm.horizontalAdvance("two") + 9;
    QCOMPARE(t->columnWidth(3), w3);
    QCOMPARE(t->columnWidth(4), w4);
    QCOMPARE(t->columnWidth(5), 0); // every text empty
    QCOMPARE(t->columnWidth(6), 0);
    QCOMPARE(t->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    QCOMPARE(t->horizontalHeader()->sectionResizeMode(1), QHeaderView::Fixed);

    // The window follows the file's width, but never below its minimum.
    diaGridSkin *g = w->diaGrid;
    QCOMPARE(g->iW, qMax(500, 145 + 2 * cw + w3 + w4));
    QCOMPARE(g->width(), g->iW);
    QCOMPARE(t->size(), QSize(g->iW - 81, g->iH - 33));
    QCOMPARE(g->nColo, 2);
    QCOMPARE(g->maximumHeight(), 5 * 18 + 34);
    QCOMPARE(w->butGridLink->x(), g->iW - 39);
    QCOMPARE(w->butGridClea->x(), g->iW - 69);
    QCOMPARE(g->labTitl->width(), g->iW);
    QCOMPARE(g->fraSizR->geometry(), QRect(g->iW - 5, 0, 5, g->iH));
    QCOMPARE(g->fraSizB->geometry(), QRect(0, g->iH - 5, g->iW, 5));
    QCOMPARE(g->dPou3, double(w3) / (g->iW - 81));
}

void tst_grid::fillText()
{
    fFill(false, fTitles(4, 2));
    diaGridC *t = w->griText;
    QCOMPARE(t->rowCount(), 6);
    for (int c = 0; c < 7; ++c) {
        QCOMPARE(t->item(0, c)->text(), QString());
        QCOMPARE(t->item(5, c)->text(), QString());
    }
    QCOMPARE(t->item(2, 1)->text(), QString());
    QCOMPARE(t->item(2, 4)->text(), QString("title 2 line 2"));
    QCOMPARE(t->columnWidth(1), 0);
    QCOMPARE(t->columnWidth(2), 0);
    QCOMPARE(t->columnWidth(0), t->fGridMarkWidt());
    QCOMPARE(t->verticalHeaderItem(5)->text(), QString("5"));
}

void tst_grid::fillEmpty()
{
    fFill(true, {});
    QCOMPARE(w->griText->rowCount(), 2);
    QCOMPARE(w->gRowsMaxi, 1);
    QVERIFY(w->diaGrid->labTitl->text().contains(QString::fromUtf8("  \u00b7  0 titles (")));
    QCOMPARE(w->griText->item(1, 2)->text(), QString("99:99:99,999"));
}

void tst_grid::columnCapped()
{
    // One line column in use and a line far wider than the screen.
    const QString wide = QString("w").repeated(800);
    fFill(false, {{"", "", {wide}}, {"", "", {"short"}}});
    // 145 px of the window are not line or time columns, 20 of them the
    // marks' column, which is as wide as a mark needs.
    const int cwMax = (1920 - 2 - (145 - 20 + w->griText->fGridMarkWidt())) / 1;
    QCOMPARE(w->griText->columnWidth(3), cwMax);
    QCOMPARE(w->diaGrid->iW, 1918);
    QCOMPARE(w->diaGrid->x(), 1); // centred on the screen

    // More line columns than display lines in use: the window still stays on the screen,
    // with its buttons on it.
    fFill(false, {{"", "", {wide, wide, wide, wide}}});
    for (int k = 4; k >= 2; --k)
        kelvotest::fShedShow(w, k, false);
    QCOMPARE(w->objRowsNumb.valu, 1);
    QCOMPARE(w->diaGrid->iW, 1918);
    QCOMPARE(w->butGridLink->x(), 1918 - 39);
}

void tst_grid::titleLine_data()
{
    QTest::addColumn<bool>("srt");
    QTest::addColumn<int>("titles");
    QTest::addColumn<int>("widest");
    QTest::addColumn<QString>("expected");
    QTest::newRow("subrip") << true << 812 << 233
                            << QString::fromUtf8(
                                   "film.srt  \u00b7  812 titles (widest: 233 \u00b7 last: 01:32:10)");
    QTest::newRow("text") << false << 3 << 2
                          << QString::fromUtf8("play.txt  \u00b7  3 titles (widest: 2)");
}

void tst_grid::titleLine()
{
    QFETCH(bool, srt);
    QFETCH(int, titles);
    QFETCH(int, widest);
    QFETCH(QString, expected);
    QList<Title> list = fTitles(titles, 1);
    list[widest - 1].lines[0] += " and more";
    list.last().out = "01:32:10,480";
    fFill(srt, list);
    QCOMPARE(w->diaGrid->labTitl->text(), expected);
}

void tst_grid::rowsToDisplay_data()
{
    QTest::addColumn<int>("cols");
    QTest::addColumn<bool>("seco");
    QTest::addColumn<bool>("ital");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("shown");
    const QStringList two{"first", "second"};
    QTest::newRow("plain") << 2 << false << false << two << two;
    QTest::newRow("one column: line 2 untouched") << 1 << false << false << QStringList{"a"}
                                                  << QStringList{"a", "untouched"};
    QTest::newRow("second line alone") << 2 << true << false << QStringList{"only"}
                                       << QStringList{"", "only"};
    QTest::newRow("second line kept") << 2 << true << false << two << two;
    QTest::newRow("italic added") << 2 << false << true << two
                                  << QStringList{"first", "<i>second</i>"};
    QTest::newRow("italic removed") << 2 << false << true
                                    << QStringList{"first", "<i>se</i>co<i>nd</i>"}
                                    << QStringList{"first", "second"};
    QTest::newRow("upper-case tag is text") << 2 << false << true
                                            << QStringList{"first", "<I>x</I>"}
                                            << QStringList{"first", "<i><I>x</I></i>"};
    QTest::newRow("both") << 2 << true << true << QStringList{"only"}
                          << QStringList{"", "<i>only</i>"};
    QTest::newRow("four") << 4 << false << false << QStringList{"1", "2", "3", "4"}
                          << QStringList{"1", "2", "3", "4"};
}

void tst_grid::rowsToDisplay()
{
    QFETCH(int, cols);
    QFETCH(bool, seco);
    QFETCH(bool, ital);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, shown);
    fFill(false, {{"", "", lines}, {"", "", QStringList(cols, "x")}});
    QCOMPARE(w->gGridCols, cols);
    w->diaSett->chkSecoText->setChecked(seco);
    w->diaSett->chkSecoItal->setChecked(ital);
    w->objRow2.text = "untouched"; // left on line 2 by the title before
    w->fGridRows(1);
    QCOMPARE(w->objRow1.text, shown.value(0));
    QCOMPARE(w->objRow2.text, shown.value(1));
    if (cols > 2) {
        QCOMPARE(w->objRow3.text, shown.value(2));
        QCOMPARE(w->objRow4.text, shown.value(3));
    }
    w->diaSett->chkSecoText->setChecked(false);
    w->diaSett->chkSecoItal->setChecked(false);
}

void tst_grid::markers()
{
    fFill(true, fTitles(3, 1));
    diaGridC *t = w->griText;
    // A change of the current cell hands the row to the display.
    t->setCurrentCell(2, 3);
    QCOMPARE(w->objRow1.text, QString("title 2 line 1"));

    w->fGridNext();
    QCOMPARE(w->gGridNext, 3);
    for (int c = 0; c < 7; ++c) {
        const QBrush b = t->item(3, c)->background();
        QCOMPARE(b.style(), Qt::LinearGradientPattern);
        const auto *g = static_cast<const QLinearGradient *>(b.gradient());
        QCOMPARE(g->start(), QPointF(0, 0));
        QCOMPARE(g->finalStop(), QPointF(0, 18));
        const QGradientStops stops = g->stops();
        QCOMPARE(stops.size(), 3);
        QCOMPARE(stops.at(0), QGradientStop(0.0, QColor("#0055aa")));
        QCOMPARE(stops.at(1), QGradientStop(0.5, QColor("#222222")));
        QCOMPARE(stops.at(2), QGradientStop(1.0, QColor("#222222")));
    }
    // Showing the row removes the marker again.
    t->setCurrentCell(3, 3);
    for (int c = 0; c < 7; ++c)
        QCOMPARE(t->item(3, c)->background(), QBrush(QColor("#222222"), Qt::SolidPattern));

    // On the trailing empty row there is no next row to mark (the file
    // opened again: no row marked).
    fFill(true, fTitles(3, 1));
    QCOMPARE(w->gGridNext, 0);
    t->setCurrentCell(4, 3);
    w->fGridNext();
    QCOMPARE(w->gGridNext, 0);

    // fGridInitRows repaints every cell: a marker goes with it.
    t->setCurrentCell(1, 3);
    w->fGridNext();
    QCOMPARE(t->item(2, 0)->background().style(), Qt::LinearGradientPattern);
    w->fGridInitRows();
    QCOMPARE(t->item(2, 0)->background().style(), Qt::SolidPattern);
}

void tst_grid::hiddenLineGray()
{
    fFill(false, fTitles(3, 4));
    kelvotest::fShedShow(w, 2, false);
    for (int r = 0; r < w->griText->rowCount(); ++r)
        for (int c = 0; c < 7; ++c)
            QCOMPARE(w->griText->item(r, c)->foreground().color(),
                     QColor(c == 4 ? "#444444" : "#ffffff"));
    kelvotest::fShedShow(w, 2, true);
}

void tst_grid::heightBounds_data()
{
    QTest::addColumn<int>("titles");
    QTest::addColumn<int>("maxH");
    QTest::newRow("3 titles: below the minimum") << 3 << 5 * 18 + 34;
    QTest::newRow("13 titles") << 13 << 15 * 18 + 34;
    QTest::newRow("14 titles: more than 15 rows") << 14 << 322;
}

void tst_grid::heightBounds()
{
    QFETCH(int, titles);
    QFETCH(int, maxH);
    fBarHome();
    fFill(false, fTitles(titles, 1));
    diaGridSkin *g = w->diaGrid;
    QCOMPARE(g->maximumHeight(), maxH);
    QCOMPARE(g->height(), qMax(160, qMin(maxH, g->iH)));
    // Growing from the top edge: refused past the maximum, and always for a small file.
    const int before = g->iH;
    g->fGridSizeVert(false, 10);
    QCOMPARE(g->iH, before + 10 <= maxH ? before + 10 : before);
    g->fGridSizeVert(false, -5000);
    QCOMPARE(g->iH >= 160, true);
    if (maxH < 160)
        QCOMPARE(g->iH, 160);
}

void tst_grid::resizeWidthShares()
{
    fBarHome();
    fFill(true, fTitles(20, 2));
    diaGridSkin *g = w->diaGrid;
    diaGridC *t = w->griText;
    const int c3 = t->columnWidth(3), c4 = t->columnWidth(4);
    const int c5 = t->columnWidth(5);
    QVERIFY(c3 > 0 && c4 > 0);
    QCOMPARE(g->nColo, 2);
    // Widen from the right edge by half the table's width.
    const int iw = g->iW - 81;
    const int right = g->x() + g->width();
    fMouse(g, QEvent::MouseButtonPress, QPoint(right - 2, g->y() + 50));
    QVERIFY(g->bSizR && !g->bSizL && !g->bSizT && !g->bSizB);
    fMouse(g, QEvent::MouseMove, QPoint(right - 2 + iw / 2, g->y() + 50));
    fMouse(g, QEvent::MouseButtonRelease, QPoint(right - 2 + iw / 2, g->y() + 50));
    const int iw2 = g->iW - 81;
    QCOMPARE(t->width(), iw2);
    QCOMPARE(t->columnWidth(3), int(iw2 * (double(c3) / iw)));
    QCOMPARE(t->columnWidth(4), int(iw2 * (double(c4) / iw)));
    QCOMPARE(t->columnWidth(5), c5); // not a display line in use
    QCOMPARE(w->butGridLink->x(), g->iW - 39);
    QCOMPARE(g->fraSizR->x(), g->iW - 5);

    // Narrower than 500 or wider than the screen less 2: refused, the last width stays.
    const int kept = g->iW;
    g->fGridSizeHori(false, g->x() + 499);
    QCOMPARE(g->iW, kept);
    g->fGridSizeHori(true, g->x() + g->width() - 1919);
    QCOMPARE(g->iW, kept);
    // From the left edge: the right edge stays.
    const int keepRight = g->x() + g->width();
    g->fGridSizeHori(true, g->x() + 20);
    QCOMPARE(g->x() + g->width(), keepRight);
    QCOMPARE(g->iW, kept - 20);
    QCOMPARE(g->iX, g->x());
}

void tst_grid::resizeVertical()
{
    fBarHome();
    fFill(true, fTitles(30, 1));
    diaGridSkin *g = w->diaGrid;
    menuSkin *bar = w->fraMenu;
    QVERIFY(bar->y() > 540);
    // Linked, bar below: dragging the bottom edge down grows the window upwards.
    QCOMPARE(g->y() + g->height(), bar->y());
    const int h0 = g->iH;
    const int press = g->y() + g->height() - 2;
    fMouse(g, QEvent::MouseButtonPress, QPoint(g->x() + 100, press));
    QVERIFY(g->bSizB);
    fMouse(g, QEvent::MouseMove, QPoint(g->x() + 100, press + 30));
    QCOMPARE(g->iH, h0 + 30);
    QCOMPARE(g->height(), h0 + 30);
    QCOMPARE(g->y() + g->height(), bar->y());
    QCOMPARE(w->griText->height(), h0 + 30 - 33);
    QCOMPARE(g->fraSizB->y(), h0 + 30 - 5);
    fMouse(g, QEvent::MouseButtonRelease, QPoint(g->x() + 100, press + 30));

    // Unlinked: dragging the top edge up grows it downwards, its top stays.
    w->fGridLink();
    QVERIFY(!g->bLink);
    const int top = g->y();
    fMouse(g, QEvent::MouseButtonPress, QPoint(g->x() + 100, top + 2));
    QVERIFY(g->bSizT);
    fMouse(g, QEvent::MouseMove, QPoint(g->x() + 100, top + 2 - 20));
    QCOMPARE(g->iH, h0 + 50);
    QCOMPARE(g->y(), top);
    fMouse(g, QEvent::MouseButtonRelease, QPoint(g->x() + 100, top - 18));
    fBarHome();
}

void tst_grid::dragBounds()
{
    fBarHome();
    fFill(true, fTitles(5, 1));
    diaGridSkin *g = w->diaGrid;
    QSignalSpy moved(g, &diaGridSkin::sMoved);
    auto drag = [&](QPoint by) {
        const QPoint start = g->mapToGlobal(QPoint(200, 15)); // on the title line
        fMouse(g, QEvent::MouseButtonPress, start);
        fMouse(g, QEvent::MouseMove, start + by);
        fMouse(g, QEvent::MouseButtonRelease, start + by);
    };
    w->fGridLink(); // unlinked
    drag(QPoint(-5000, -5000));
    QCOMPARE(g->pos(), QPoint(1, 1));
    QCOMPARE(moved.count(), 1);
    drag(QPoint(5000, 5000));
    QCOMPARE(g->pos(), QPoint(1919 - g->iW, 1079 - g->iH));

    // Linked: the bar sits above or below, so 40 px are kept free.
    w->fGridLink();
    drag(QPoint(0, -5000));
    QCOMPARE(g->y(), 41);
    QCOMPARE(w->fraMenu->y(), 41 - w->fraMenu->height()); // upper half: bar above
    drag(QPoint(0, 5000));
    QCOMPARE(g->y(), 1079 - g->iH - 40);
    QCOMPARE(w->fraMenu->y(), g->y() + g->height()); // lower half: bar below

    // A linked bar wider than the window: once the bar has left the screen, each
    // further step pushes the pair back by one pixel.
    w->fMenuAdapt(2);
    menuSkin *bar = w->fraMenu;
    QVERIFY(bar->iW > g->iW);
    drag(QPoint(-5000, 0));
    QCOMPARE(g->x(), 1);
    QVERIFY(bar->iX <= 0);
    drag(QPoint(-50, 0));
    QCOMPARE(g->x(), 2);
    drag(QPoint(5000, 0)); // whichever way the mouse goes
    QCOMPARE(g->x(), 3);
    w->fGridLink();
    g->move(1919 - g->iW, g->y());
    w->fGridLink();
    QVERIFY(bar->iX > 1919 - bar->iW);
    drag(QPoint(50, 0));
    QCOMPARE(g->x(), 1919 - g->iW - 1);
    w->fMenuAdapt(0);
    fBarHome();
}

void tst_grid::linkWithBar()
{
    fBarHome();
    fFill(true, fTitles(5, 1));
    diaGridSkin *g = w->diaGrid;
    menuSkin *bar = w->fraMenu;
    const QString none = ":/Imag/Kelvo_link_none.png";
    const QString done = ":/Imag/Kelvo_link_done.png";
    auto iconIs = [&](const QString &pic) {
        return w->butGridLink->icon().pixmap(16).toImage()
            == QIcon(QPixmap(pic)).pixmap(16).toImage();
    };
    QVERIFY(iconIs(none));
    QVERIFY(g->bLink);
    QVERIFY(bar->bLink);

    w->butGridLink->click(); // unlink
    QVERIFY(!g->bLink);
    QVERIFY(!bar->bLink);
    QVERIFY(iconIs(done));
    // The bar can be dragged on its own now, and the window no longer moves it.
    bar->iX = 100;
    bar->iY = 600;
    bar->move(100, 600);
    g->move(700, 200);
    QCOMPARE(bar->pos(), QPoint(100, 600));

    // Linking brings the bar to the middle of the window's outer side at once.
    w->butGridLink->click();
    QVERIFY(g->bLink);
    QVERIFY(bar->bLink);
    QVERIFY(iconIs(none));
    QCOMPARE(bar->x(), g->x() + (g->iW - bar->width()) / 2);
    QCOMPARE(bar->y(), g->y() - bar->height()); // window in the upper half: bar above
    // And it follows every move of the window.
    g->move(300, 700);
    QCOMPARE(bar->pos(), QPoint(300 + (g->iW - bar->width()) / 2, 700 + g->height()));

    // A bar layout for a loaded file takes the window's link flag.
    w->fGridLink();
    bar->bLink = true;
    w->fMenuAdapt(1);
    QVERIFY(!bar->bLink);
    w->fGridLink();
    w->fMenuAdapt(1);
    QVERIFY(bar->bLink);
    w->fMenuAdapt(0);
    fBarHome();
}

void tst_grid::barAboveWindow()
{
    fBarHome();
    fFill(true, fTitles(5, 1));
    diaGridSkin *g = w->diaGrid;
    menuSkin *bar = w->fraMenu;
    if (g->bLink)
        w->butGridLink->click(); // unlinked, the window can go anywhere
    // Grown over the bar: every one of its buttons is still there to click.
    g->setGeometry(1, bar->y() - 100, 1918, 300);
    QVERIFY(g->geometry().intersects(bar->geometry()));
    for (QWidget *b : {static_cast<QWidget *>(w->butExit), static_cast<QWidget *>(w->butFile)}) {
        const QPoint centre = b->mapTo(w->winWind, b->rect().center());
        QWidget *hit = w->winWind->childAt(centre);
        QVERIFY(hit == bar || bar->isAncestorOf(hit));
    }
    w->butGridLink->click();
    w->fMenuAdapt(0);
    fBarHome();
}

void tst_grid::placement()
{
    diaGridSkin *g = w->diaGrid;
    menuSkin *bar = w->fraMenu;
    // Bar in the lower half: the window goes above it.
    fBarHome();
    fFill(false, fTitles(3, 1));
    QCOMPARE(g->y() + g->height(), bar->y());
    // Window moved to the upper half and linked: the bar goes above it, and from
    // then on a placed window goes below the bar.
    w->fGridLink();
    g->move(500, 300);
    w->fGridLink();
    QCOMPARE(bar->y(), 300 - bar->height());
    g->fRePosi();
    QCOMPARE(g->y(), bar->y() + bar->height());
    QCOMPARE(g->x(), (1920 - g->iW) / 2);
    fFill(false, fTitles(3, 1));
    QCOMPARE(g->y(), bar->y() + bar->height());
    fBarHome();
}

void tst_grid::showRecentres()
{
    diaGridSkin *g = w->diaGrid;
    fBarHome();
    fFill(false, fTitles(3, 1));
    // With the file's own settings, a window left aside stays where it is.
    w->fGridLink();
    g->iX = 30;
    g->move(30, g->y());
    const QPoint barAt = w->fraMenu->pos();
    w->fGridLink();
    w->fraMenu->move(barAt);
    w->fraMenu->iX = barAt.x();
    w->fraMenu->iY = barAt.y();
    {
        const QPointer<QTimer> ok = kelvotest::fAnswerModal("OK"); // "Settings saved."
        w->diaSett->butSettSavF->click();
        delete ok.data();
    }
    const auto forget = qScopeGuard([this] { QFile::remove(dir.path() + "/play.cfg"); });
    QCOMPARE(w->gConf, 2);
    kelvotest::fLoad(w, dir.path() + "/play.txt", "radConfFile");
    QCOMPARE(w->gConf, 2);
    QCOMPARE(g->x(), 30);
    // With default or general settings it is centred again, and the bar is not dragged.
    kelvotest::fLoad(w, dir.path() + "/play.txt", "radConfDefa");
    QCOMPARE(w->gConf, 0);
    QCOMPARE(g->x(), (1920 - g->iW) / 2);
    QVERIFY(g->bLink);
    fBarHome();
}

void tst_grid::clearCommand()
{
    fFill(true, fTitles(5, 1));
    diaGridC *t = w->griText;
    t->setCurrentCell(3, 3);
    // Playing, without the timer's ticks: the read-out set below stays.
    w->gPlay = true;
    w->objAuto.start(); // a jump is asked for only while the clock runs
    w->fAutoJump();
    w->objAuto.pause();
    QVERIFY(w->objAuto.pendingJump() != 0);
    w->labTime->setText("00:01:02");

    kelvotest::fAnswerModal("No");
    w->butGridClea->click();
    QCOMPARE(t->currentRow(), 3);
    QVERIFY(w->gPlay);
    QCOMPARE(w->labTime->text(), QString("00:01:02"));

    // The settings window and a picker are open: the clear command closes them.
    QTest::keyClick(w->winWind, Qt::Key_S, Qt::ControlModifier); // the settings key
    w->fWindBackDial();
    QVERIFY(w->gSettShow && w->gWindDial);
    bool seen = false;
    QString text;
    kelvotest::fAnswerModal("Yes", nullptr, [&](QWidget *box) {
        seen = true;
        for (QLabel *l : box->findChildren<QLabel *>())
            text += l->text();
    });
    w->fClearGrid();
    QVERIFY(seen);
    QVERIFY(text.contains("Clear display and reset file at beginning?"));
    QCOMPARE(t->currentRow(), 0);
    QCOMPARE(t->currentColumn(), 1);
    QVERIFY(!w->gPlay);
    QVERIFY(!w->gInit);
    QCOMPARE(w->objAuto.pendingJump(), 0);
    QCOMPARE(w->labTime->text(), QString("00:00:00"));
    QCOMPARE(w->labJump->text(), QString(""));
    QCOMPARE(w->objRow1.text, QString(""));
    QVERIFY(!w->gSettShow);
    QVERIFY(!w->gWindDial);
    QTRY_VERIFY(!w->diaColoWind || !w->diaColoWind->isVisible());
    // The file is not unloaded.
    QCOMPARE(t->rowCount(), 7);
    QCOMPARE(t->item(3, 3)->text(), QString("title 3 line 1"));
}

void tst_grid::keysPassedOn_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::newRow("down") << int(Qt::Key_Down) << int(Qt::NoModifier);
    QTest::newRow("page down") << int(Qt::Key_PageDown) << int(Qt::NoModifier);
    QTest::newRow("home") << int(Qt::Key_Home) << int(Qt::NoModifier);
    QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier);
    QTest::newRow("ctrl+c") << int(Qt::Key_C) << int(Qt::ControlModifier);
    // The table's own keys with another set of modifiers.
    QTest::newRow("ctrl+shift+f") << int(Qt::Key_F) << int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("alt+g") << int(Qt::Key_G) << int(Qt::AltModifier);
    QTest::newRow("f without ctrl") << int(Qt::Key_F) << int(Qt::NoModifier);
    QTest::newRow("ctrl+exclamation") << int(Qt::Key_Exclam) << int(Qt::ControlModifier);
    QTest::newRow("shift+F3") << int(Qt::Key_F3) << int(Qt::ShiftModifier);
    QTest::newRow("keypad 2") << int(Qt::Key_2) << int(Qt::KeypadModifier);
    QTest::newRow("tab") << int(Qt::Key_Tab) << int(Qt::NoModifier);
    QTest::newRow("shift+tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
    QTest::newRow("alt+return") << int(Qt::Key_Return) << int(Qt::AltModifier);
}

void tst_grid::keysPassedOn()
{
    QFETCH(int, key);
    QFETCH(int, mods);
    fFill(false, fTitles(5, 1));
    diaGridC *t = w->griText;
    t->setCurrentCell(2, 3);
    KeySpy spy;
    w->winWind->installEventFilter(&spy);
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(mods), "x");
    QCoreApplication::sendEvent(t, &press);
    w->winWind->removeEventFilter(&spy);
    QCOMPARE(spy.keys.size(), 1);
    QCOMPARE(spy.keys.at(0).key, key);
    QCOMPARE(int(spy.keys.at(0).mods), mods);
    QCOMPARE(spy.keys.at(0).text, QString());
    // The table itself never moves its current cell from the keyboard.
    QCOMPARE(t->currentRow(), 2);
    QCOMPARE(t->currentColumn(), 3);
}

void tst_grid::languageSwitch()
{
    fFill(true, fTitles(3, 1));
    const QString before = w->diaGrid->labTitl->text();
    w->diaGrid->labTitl->setText("stale");
    w->griText->fWorkLang({}, {});
    w->butGridLink->setText("stale");
    QCOMPARE(w->griText->fL("butGridFindEnd"), QString("butGridFindEnd"));
    w->fLAll();
    QCOMPARE(w->diaGrid->labTitl->text(), before);
    QCOMPARE(w->griText->fL("butGridFindEnd"), QString("End of file reached."));
    QCOMPARE(w->butGridLink->text(), QString("(Un)bind menu bar and grid"));
}

void tst_grid::manyTitles()
{
    // A long file fills and formats as a reader fills it; the invariants hold at the ends.
    fFill(true, fTitles(20000, 2));
    diaGridC *t = w->griText;
    QCOMPARE(t->rowCount(), 20002);
    QCOMPARE(w->gRowsMaxi, 20001);
    QCOMPARE(t->verticalHeaderItem(20001)->text(), QString("20001"));
    QCOMPARE(t->item(20000, 3)->text(), QString("title 20000 line 1"));
    QCOMPARE(t->item(20001, 1)->text(), QString("99:99:99,999"));
    QCOMPARE(t->rowHeight(12345), 18);
    QCOMPARE(w->diaGrid->maximumHeight(), 322);
    t->setCurrentCell(19999, 3);
    QCOMPARE(w->objRow2.text, QString("title 19999 line 2"));
}

void tst_grid::paintsAsToolkit_data()
{
    QTest::addColumn<QString>("change");
    for (const char *c :
         {"as filled", "text changed", "column narrowed", "font", "colours", "colours, scrolled"})
        QTest::newRow(c) << QString(c);
}

// The cells are painted from kept layouts and pictures: what the view shows
// is pixel for pixel what the toolkit's own painting shows, in every state
// a cell has (selected, focused, marked, flagged, greyed, elided), and still
// after its text, its column's width, its font or the colours change, and
// with the marked row's band scrolled to another height in the view.
void tst_grid::paintsAsToolkit()
{
    QFETCH(QString, change);
    QList<Title> titles = fTitles(12, 2);
    titles[3].lines[0] = "a first line far too long to be shown whole in its column, so it ends "
                         "in an ellipsis";
    fFill(true, titles);
    diaGridC *t = w->griText;
    kelvotest::fShedShow(w, 2, false); // column 4 in grey
    t->setColumnWidth(3, 260);
    t->setCurrentCell(3, 3);
    w->fGridNext(); // marker on row 4
    w->fGridMarkRows(5); // flagged, as "!" or a click in its mark does
    t->setFocus();
    QCoreApplication::processEvents();
    auto *own = qobject_cast<diaGridCell *>(t->itemDelegate());
    QVERIFY(own);
    t->viewport()->grab(); // layouts and pictures from a first painting

    if (change == "text changed") {
        t->item(2, 3)->setText("another, longer text for the first line of title two");
        t->item(4, 4)->setText("changed");
    } else if (change == "column narrowed") {
        t->setColumnWidth(3, 90);
    } else if (change == "font") {
        QFont font = w->gGridFont;
        font.setPointSize(11);
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < 7; ++c)
                t->item(r, c)->setFont(font);
    } else if (change.startsWith("colours")) {
        w->diaSett->radGridWhit->click(); // the light scheme
        QVERIFY(!w->gGridColoDark);
        w->fGridNext();
    }
    QCoreApplication::processEvents();
    if (change.endsWith("scrolled")) {
        // The band's picture kept four rows down, then the band at the top;
        // no events between this and the comparison, so that the window's
        // state (active or not) the pictures are kept for stays the same.
        own->fCellDrop(); // room to keep them until then
        t->scrollToTop();
        QCOMPARE(t->rowViewportPosition(4), 4 * t->rowHeight(0));
        t->viewport()->grab();
        t->scrollToItem(t->item(4, 0), QAbstractItemView::PositionAtTop);
        QCOMPARE(t->rowViewportPosition(4), 0);
    }
    const QImage shown = t->viewport()->grab().toImage();
    QVERIFY(own->fCellCoun() > 0);
    QVERIFY(own->fPictCoun() > 0);

    QStyledItemDelegate stock;
    t->setItemDelegate(&stock);
    const QImage toolkit = t->viewport()->grab().toImage();
    t->setItemDelegate(own);
    QCOMPARE(shown, toolkit);
    // Beyond the last column the view shows the table's own background.
    QCOMPARE(QColor(shown.pixel(shown.width() - 2, 5)),
             QColor(change.startsWith("colours") ? w->gGridBack : QString("#222222")));

    w->diaSett->radGridDark->click();
    QVERIFY(w->gGridColoDark);
    kelvotest::fShedShow(w, 2, true);
}

KELVO_UI_TEST_MAIN(tst_grid)
#include "tst_grid.moc"
