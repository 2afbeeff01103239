// SPDX-License-Identifier: GPL-3.0-or-later
// How the grid looks: the dark and white schemes as the cells are painted,
// the grid font with its row height and column widths, the font picker of
// the settings window, and what of both a new run takes from the general
// settings.
#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_pickSkin.h"
#include "kelvo_uisett.h"
#include "kelvo_uishow.h"

#include <QFontDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLinearGradient>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidgetItem>

using namespace kelvotest;

namespace {
// Twelve titles of two lines; title 3 carries a comment, title 5 italics.
QByteArray fSubRip()
{
    QByteArray all;
    for (int k = 1; k <= 12; ++k) {
        QByteArray one = QString("title %1, the first line").arg(k).toUtf8();
        if (k == 3)
            one = "a line <music> with a comment";
        if (k == 5)
            one = "<i>a line in italics, the widest of all the first lines</i>";
        all += QString("%1\r\n00:00:%2,000 --> 00:00:%2,900\r\n").arg(k).arg(k, 2, 10, QChar('0'))
                   .toUtf8()
            + one + "\r\nand its second line " + QByteArray::number(k) + "\r\n\r\n";
    }
    return all;
}

int fDist(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

// The ink of a painted cell: its pixel that differs most from the background.
QColor fInk(const QImage &img, const QRect &r, QColor back)
{
    QColor ink = back;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (fDist(c, back) > fDist(ink, back))
                ink = c;
        }
    return ink;
}
} // namespace

class tst_gridlook : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fontWithoutFile();
    void schemes_data();
    void schemes();
    void reloadKeepsScheme();
    void fontSize_data();
    void fontSize();
    void sameFont();
    void picker();
    void survivesRestart();
    void markLettersWhole();

private:
    QRect fCell(int r, int c) const
    {
        return w->griText->visualRect(w->griText->model()->index(r, c));
    }
    void fFont(int iSize);
    void fOpen();

    winMain *w = nullptr;
    QTemporaryDir dir;
    QString srt;
};

void tst_gridlook::initTestCase()
{
    QVERIFY(dir.isValid());
    srt = fWrite(dir, "look.srt", fSubRip());
    QVERIFY(!srt.isEmpty());
    w = new winMain;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
    QVERIFY(w->gGridColoDark);
    QVERIFY(w->diaSett->radGridDark->isChecked());
}

// The fixture in the grid, for the tests that need one loaded.
void tst_gridlook::fOpen()
{
    if (!w->gGridShow)
        fLoad(w, srt);
    QVERIFY(w->gGridShow);
}

void tst_gridlook::fFont(int iSize)
{
    QFont font = w->gGridFont;
    font.setPointSize(iSize);
    w->fGridFontGet(font);
}

// Before any file: the font and its row height are kept, and the next load
// lays the grid out with them.
void tst_gridlook::fontWithoutFile()
{
    QVERIFY(!w->gWork);
    fFont(12);
    QCOMPARE(w->gGridFont.pointSize(), 12);
    QCOMPARE(w->gGridRowsHeig, 20);
    QCOMPARE(w->griText->rowCount(), 0);

    fLoad(w, srt);
    QVERIFY(w->gGridShow);
    QCOMPARE(w->griText->rowCount(), 14);
    for (int r = 0; r < 14; ++r)
        QCOMPARE(w->griText->rowHeight(r), 20);
    QCOMPARE(w->griText->item(5, 3)->font().pointSize(), 12);
    QCOMPARE(w->griText->columnWidth(1),
             QFontMetrics(w->gGridFont).horizontalAdvance("99:99:99,999") + 9);
    fFont(9);
    QCOMPARE(w->gGridRowsHeig, 18);
}

void tst_gridlook::schemes_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("click");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("text");
    QTest::newRow("dark to white") << "dark" << "white" << false << "#ffffff" << "#000000";
    QTest::newRow("white to dark") << "white" << "dark" << true << "#222222" << "#ffffff";
    // The scheme follows the buttons, not the number of clicks.
    QTest::newRow("white again") << "white" << "white" << false << "#ffffff" << "#000000";
    QTest::newRow("dark again") << "dark" << "dark" << true << "#222222" << "#ffffff";
}

// One click re-colours every cell at once: the cells' brushes, the table's
// sheet, and what is painted (background, text, the current row, a hidden
// line's grey, the column header); marks stay, the next-row marker goes.
void tst_gridlook::schemes()
{
    fOpen();
    QFETCH(QString, from);
    QFETCH(QString, click);
    QFETCH(bool, dark);
    QFETCH(QString, back);
    QFETCH(QString, text);
    QRadioButton *radio[] = {w->diaSett->radGridDark, w->diaSett->radGridWhit};
    radio[from == "white"]->click();
    QCOMPARE(w->gGridColoDark, from == "dark");

    diaGridC *t = w->griText;
    kelvotest::fShedShow(w, 2, false); // column 4 in grey
    t->setCurrentCell(2, 3);
    w->fGridNext(); // marker on row 3
    w->fGridMarkRows(4); // flagged, as "!" or a click in its mark does

    radio[click == "white"]->click();
    QCOMPARE(w->gGridColoDark, dark);
    QCOMPARE(radio[0]->isChecked(), dark);
    QCOMPARE(radio[1]->isChecked(), !dark);
    QCOMPARE(w->gGridBack, back);
    QCOMPARE(w->gGridColo, text);
    QCOMPARE(w->gGridSele, QString("#0055aa"));
    QCOMPARE(t->styleSheet(), "background:" + back + ";color:" + text
                                  + ";selection-background-color:#0055aa;selection-color:" + text
                                  + ";border:none;");
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < 7; ++c) {
            QCOMPARE(t->item(r, c)->background(), QBrush(QColor(back), Qt::SolidPattern));
            const bool gray = c >= 3 && !w->fRowsObj(c - 2).show; // columns 4 to 6
            QCOMPARE(t->item(r, c)->foreground().color(), QColor(gray ? "#444444" : text));
        }
    QCOMPARE(t->item(4, 0)->text(), QString("I"));
    QVERIFY(!t->item(4, 0)->icon().isNull());
    QCOMPARE(t->item(3, 3)->text(), QString("a line <music> with a comment"));

    QCoreApplication::processEvents();
    const QImage img = t->viewport()->grab().toImage();
    const QColor cBack(back), cText(text), cSele("#0055aa");
    for (int r : {1, 3, 4}) {
        const QRect cell = fCell(r, 3);
        QVERIFY(img.rect().contains(cell));
        // the far end of the line column is blank
        QCOMPARE(img.pixelColor(cell.right() - 1, cell.center().y()), cBack);
        QVERIFY2(fDist(fInk(img, fCell(r, 1), cBack), cText) < 60, qPrintable(QString::number(r)));
        QVERIFY(fDist(fInk(img, fCell(r, 3), cBack), cText) < 60);
        QVERIFY(fDist(fInk(img, fCell(r, 4), cBack), QColor("#444444")) < 40);
    }
    // The current row: the selection colour behind the scheme's text colour.
    const QRect cur = fCell(2, 3);
    // (the style paints the selection a shade off its colour)
    QVERIFY(fDist(img.pixelColor(cur.right() - 1, cur.center().y()), cSele) <= 3);
    QVERIFY(fDist(fInk(img, fCell(2, 1), cSele), cText) < 60);
    // Beyond the last column, and the column header above the cells.
    QCOMPARE(img.pixelColor(img.width() - 2, fCell(1, 3).center().y()), cBack);
    const QImage head = t->horizontalHeader()->grab().toImage();
    QCOMPARE(head.pixelColor(head.width() / 2, 0), cBack);

    // The next step's marker fades into the new background.
    w->fGridNext();
    const auto *g = static_cast<const QLinearGradient *>(t->item(3, 3)->background().gradient());
    QVERIFY(g);
    QCOMPARE(g->stops().at(0).second, cSele);
    QCOMPARE(g->stops().at(2).second, cBack);

    w->fGridMarkRows(4); // the flag taken off again
    kelvotest::fShedShow(w, 2, true);
}

// Settings read again bring their scheme with them, flag, colours and
// buttons together: the defaults are dark.
void tst_gridlook::reloadKeepsScheme()
{
    fOpen();
    w->diaSett->radGridWhit->click();
    QVERIFY(!w->gGridColoDark);
    // One question; the file is read again with the settings loaded.
    bool bAsked = false;
    fAnswerModal("Confirm", nullptr, [&bAsked](QWidget *) { bAsked = true; });
    w->fSettLoad("msgSettBaseMess", 0);
    QVERIFY(bAsked);
    QVERIFY(w->gGridShow);
    QVERIFY(w->gGridColoDark);
    QCOMPARE(w->gGridBack, QString("#222222"));
    QVERIFY(w->diaSett->radGridDark->isChecked());
    QCOMPARE(w->griText->item(1, 3)->background().color(), QColor("#222222"));
    w->diaSett->radGridWhit->click();
    QVERIFY(!w->gGridColoDark);
    QCOMPARE(w->gGridBack, QString("#ffffff"));
    w->diaSett->radGridDark->click();
    QCOMPARE(w->gGridBack, QString("#222222"));
}

void tst_gridlook::fontSize_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("height");
    QTest::newRow("6 points") << 6 << 8 << 18;
    QTest::newRow("8 points") << 8 << 8 << 18;
    QTest::newRow("10 points") << 10 << 10 << 19;
    QTest::newRow("11 points") << 11 << 11 << 20;
    QTest::newRow("14 points") << 14 << 14 << 20;
    QTest::newRow("20 points") << 20 << 16 << 20;
}

// A new grid font: its size within bounds, the row height it takes, every
// cell but the row marks in it, every text measured again and the columns
// as wide as their widest text; the widest lines of the display stay.
void tst_gridlook::fontSize()
{
    fOpen();
    QFETCH(int, chosen);
    QFETCH(int, size);
    QFETCH(int, height);
    diaGridC *t = w->griText;
    QCOMPARE(w->gGridFont.pointSize(), 9);
    const int iTime9 = t->columnWidth(1), iLine9 = t->columnWidth(3), iWind9 = w->diaGrid->width();
    const QFont mark = t->item(1, 0)->font();
    int leng[9], line[9], rows[9];
    std::copy(w->gFileMaxiLeng, w->gFileMaxiLeng + 9, leng);
    std::copy(w->gFileMaxiLine, w->gFileMaxiLine + 9, line);
    std::copy(w->gFileMaxiRows, w->gFileMaxiRows + 9, rows);

    fFont(chosen);
    QCOMPARE(w->gGridFont.pointSize(), size);
    QCOMPARE(w->gGridRowsHeig, height);
    for (int r = 0; r < t->rowCount(); ++r) {
        QCOMPARE(t->rowHeight(r), height);
        QCOMPARE(t->item(r, 0)->font(), mark);
        for (int c = 1; c < 7; ++c)
            QCOMPARE(t->item(r, c)->font(), w->gGridFont);
    }
    const QFontMetrics fm(w->gGridFont);
    QCOMPARE(t->columnWidth(1), fm.horizontalAdvance("99:99:99,999") + 9);
    for (int c = 3; c <= 4; ++c) {
        int widest = 0;
        for (int r = 0; r < t->rowCount(); ++r)
            widest = qMax(widest, fm.horizontalAdvance(t->item(r, c)->text()));
        QCOMPARE(w->gFileMaxiColu[c - 3], widest);
        QCOMPARE(t->columnWidth(c), widest + 9);
    }
    QCOMPARE(w->gFileMaxiGrid[0], fm.horizontalAdvance(t->item(rows[0], w->gFileMaxiColo[0])->text()));
    QCOMPARE(w->gFileMaxiRows[0], 5);
    // Taller rows as painted, wider columns and window for a larger font.
    QCOMPARE(fCell(2, 3).top() - fCell(1, 3).top(), height);
    QCOMPARE(t->columnWidth(1) > iTime9, size > 9);
    QCOMPARE(t->columnWidth(3) > iLine9, size > 9);
    QCOMPARE(w->diaGrid->width() > iWind9, size > 9);
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(w->gFileMaxiLeng[i], leng[i]);
        QCOMPARE(w->gFileMaxiLine[i], line[i]);
        QCOMPARE(w->gFileMaxiRows[i], rows[i]);
    }

    fFont(9);
    QCOMPARE(t->columnWidth(3), iLine9);
    QCOMPARE(w->gGridRowsHeig, 18);
}

// The font in force chosen again changes nothing, not even what the
// operator did to the columns since.
void tst_gridlook::sameFont()
{
    fOpen();
    w->griText->setColumnWidth(3, 77);
    w->fGridFontDial();
    QVERIFY(w->gGridDial && w->diaFontGrid);
    w->diaFontGrid->fFontGet(w->gGridFont);
    QCOMPARE(w->griText->columnWidth(3), 77);
    QVERIFY(!w->gGridDial);
    // The same through the picker, confirmed as it opens.
    w->diaSett->butGridFont->click();
    QPointer<diaFontSkin> pick = w->diaFontGrid;
    QVERIFY(pick);
    QMetaObject::invokeMethod(pick->diaFont, "accept");
    QTRY_VERIFY(pick.isNull());
    QVERIFY(!w->gGridDial);
    QCOMPARE(w->griText->columnWidth(3), 77);
    w->fGridInit();
}

// The settings window's font button opens the grid's picker on the grid
// font and closes it again; a font confirmed in it is applied. The display
// lines' picker is a picker of its own.
void tst_gridlook::picker()
{
    fOpen();
    QPushButton *button = w->diaSett->butGridFont;
    button->click();
    QVERIFY(w->gGridDial);
    QPointer<diaFontSkin> pick = w->diaFontGrid;
    QVERIFY(pick && pick->isVisible());
    QCOMPARE(pick->labTitl->text(), QString("Grid font"));
    QCOMPARE(pick->diaFont->currentFont().pointSize(), 9);
    button->click();
    QVERIFY(!w->gGridDial);
    QTRY_VERIFY(pick.isNull());

    // With the line font picker open, the grid's opens and closes beside it.
    w->fRowsFont(); // the Display page's font button
    QPointer<diaFontSkin> lines = w->diaFont;
    QVERIFY(lines);
    button->click();
    pick = w->diaFontGrid;
    QVERIFY(pick && pick != lines);
    QVERIFY(w->gGridDial && w->gFontDial);

    QFont font = w->gGridFont;
    font.setPointSize(11);
    pick->diaFont->setCurrentFont(font);
    QPushButton *confirm = nullptr;
    for (QPushButton *b : pick->findChildren<QPushButton *>())
        if (b->text() == "Confirm")
            confirm = b;
    QVERIFY(confirm);
    confirm->click();
    QVERIFY(!w->gGridDial);
    QTRY_VERIFY(pick.isNull());
    QCOMPARE(w->gGridFont.pointSize(), 11);
    QCOMPARE(w->griText->rowHeight(1), 20);
    QVERIFY(lines && lines->isVisible());
    QVERIFY(w->gFontDial);
    w->fRowsFontDial(); // closes it
    QTRY_VERIFY(lines.isNull());

    // Closed without a choice: nothing changes.
    button->click();
    pick = w->diaFontGrid;
    QVERIFY(pick);
    pick->fGridClos();
    QVERIFY(!w->gGridDial);
    QCOMPARE(w->gGridFont.pointSize(), 11);

    // Opening another file closes it with the other pickers.
    button->click();
    pick = w->diaFontGrid;
    QVERIFY(pick);
    w->fClearAll();
    QVERIFY(!w->gGridDial);
    QTRY_VERIFY(pick.isNull());
    fFont(9);
}

// The grid font and the scheme go into the general settings and a new run
// comes up with them.
void tst_gridlook::survivesRestart()
{
    QFont font("DejaVu Serif", 12);
    w->fGridFontGet(font);
    w->diaSett->radGridWhit->click();
    fAnswerModal("OK");
    w->diaSett->butSettSavG->click();
    QCOMPARE(w->gConf, 1);
    QFile file(QDir::homePath() + "/.kelvo/kelvo.cfg");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QVERIFY(saved.contains("\r\nGridFontFami=DejaVu Serif "));
    QVERIFY(saved.contains("\r\nGridFontSize=12 "));
    QVERIFY(saved.contains("\r\nGridColoDark=false "));

    auto *v = new winMain;
    v->show();
    QVERIFY(QTest::qWaitForWindowExposed(v->winFram));
    QTRY_VERIFY_WITH_TIMEOUT(!v->gLogo, 10000);
    QCOMPARE(v->gConf, 1);
    QCOMPARE(v->gGridFont.family(), QString("DejaVu Serif"));
    QCOMPARE(v->gGridFont.pointSize(), 12);
    QCOMPARE(v->gGridRowsHeig, 20);
    QVERIFY(!v->gGridColoDark);
    QVERIFY(v->diaSett->radGridWhit->isChecked());
    QCOMPARE(v->gGridBack, QString("#ffffff"));

    fLoad(v, srt);
    QVERIFY(v->gGridShow);
    QCOMPARE(v->griText->rowHeight(3), 20);
    QCOMPARE(v->griText->item(3, 3)->font().family(), QString("DejaVu Serif"));
    QCOMPARE(v->griText->item(3, 3)->background().color(), QColor("#ffffff"));
    QCOMPARE(v->griText->columnWidth(1),
             QFontMetrics(v->gGridFont).horizontalAdvance("99:99:99,999") + 9);
    delete v;
    file.remove();
}

// The marks' column shows a mark's icon and its letter whole, as the
// style lays out the cell, in the font the column keeps.
void tst_gridlook::markLettersWhole()
{
    fOpen();
    w->fGridMarkRows(1);
    w->fGridEditMark(2, "E");
    diaGridC *grid = w->griText;
    for (int r : {1, 2}) {
        const QModelIndex at = grid->model()->index(r, 0);
        QStyleOptionViewItem opt;
        opt.initFrom(grid->viewport());
        opt.rect = grid->visualRect(at);
        opt.font = qvariant_cast<QFont>(at.data(Qt::FontRole));
        opt.fontMetrics = QFontMetrics(opt.font);
        opt.text = at.data(Qt::DisplayRole).toString();
        opt.icon = qvariant_cast<QIcon>(at.data(Qt::DecorationRole));
        opt.decorationSize = QSize(16, 16);
        opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        opt.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
        QVERIFY(!opt.icon.isNull());
        const QRect text = grid->style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, grid);
        QVERIFY2(opt.rect.contains(text) && text.width() >= opt.fontMetrics.horizontalAdvance(opt.text),
                 qPrintable(QString("row %1: \"%2\" needs %3, has %4 of a %5 px column")
                                .arg(r)
                                .arg(opt.text)
                                .arg(opt.fontMetrics.horizontalAdvance(opt.text))
                                .arg(text.width())
                                .arg(opt.rect.width())));
    }
    w->fGridMarkRows(1);
    w->fGridEditMark(2, QString());
}

KELVO_UI_TEST_MAIN(tst_gridlook)
#include "tst_gridlook.moc"
