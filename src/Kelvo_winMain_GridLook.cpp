// SPDX-License-Identifier: GPL-3.0-or-later
// How the grid looks: the dark or white scheme of its cells, and its font,
// which sets the row height and, through the widths of the texts, the
// column widths.
#include "Kelvo_winMain.h"

#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_fileRead.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_pickSkin.h"

#include <QHeaderView>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidgetItem>

namespace {
const int kFontMini = 8;  // grid font, points
const int kFontMaxi = 16;
} // namespace

// ---------------------------------------------------------------- scheme

// The scheme applied is the one the radio buttons show, however often the
// same one is clicked.
void winMain::fGridColoTogg()
{
    gGridColoDark = !(diaSett && diaSett->radGridDark && diaSett->radGridDark->isChecked());
    fGridColo();
}

void winMain::fGridColo()
{
    if (gGridColoDark) {
        gGridColoDark = false;
        gGridBack = "#ffffff";
        gGridColo = "#000000";
    } else {
        gGridColoDark = true;
        gGridBack = "#222222";
        gGridColo = "#ffffff";
    }
    gGridSele = "#0055aa";
    if (diaSett && diaSett->radGridDark && diaSett->radGridWhit) {
        const QSignalBlocker b1(diaSett->radGridDark), b2(diaSett->radGridWhit);
        (gGridColoDark ? diaSett->radGridDark : diaSett->radGridWhit)->setChecked(true);
    }
    gGriCStyl = "background:" + gGridBack + ";color:" + gGridColo
        + ";selection-background-color:" + gGridSele + ";selection-color:" + gGridColo
        + ";border:none;";
    if (griText) {
        griText->setStyleSheet(gGriCStyl);
        // The hidden column header in the grid's background, by a rule of its
        // own: building the application's sheet again for it restyles every
        // widget of the program, a tenth of a second on every click.
        griText->horizontalHeader()->setStyleSheet(
            "QHeaderView::section:horizontal {background-color:" + gGridBack + ";color:"
            + gGridBack + ";border:none;}");
    }
    if (gGridShow) {
        // The cells take their colours from their columns: one change per
        // column, not one per cell.
        fGridInitRows();
        fGridFocus();
    }
}

// ---------------------------------------------------------------- font

void winMain::fGridFontDial()
{
    if (gGridDial) {
        gGridDial = false;
        if (diaFontGrid)
            diaFontGrid->close();
        return;
    }
    gGridDial = true;
    diaFontGrid = new diaFontSkin(winWind, fraMenu, fL("diaGridFont"), gGridFont);
    diaFontGrid->setAttribute(Qt::WA_DeleteOnClose);
    connect(diaFontGrid, &pickSkin::sClosed, this, &winMain::fGridFontClos);
    connect(diaFontGrid, &diaFontSkin::sFontGet, this, &winMain::fGridFontGet);
}

void winMain::fGridFontClos() { gGridDial = false; }

void winMain::fGridFontGet(QFont font)
{
    if (!(font == gGridFont)) {
        gGridFont = font;
        fGridFontSize();
    }
    gGridDial = false;
}

// The size within the grid's bounds and the row height it takes; all that
// a font read from settings needs, as the next load lays the grid out.
void winMain::fGridFontHeig()
{
    const int iSize = gGridFont.pointSize();
    if (iSize <= kFontMini - 1)
        gGridFont.setPointSize(kFontMini);
    else if (iSize > kFontMaxi)
        gGridFont.setPointSize(kFontMaxi);
    const int iPoin = gGridFont.pointSize();
    gGridRowsHeig = iPoin <= 9 ? 18 : iPoin == 10 ? 19 : 20;
}

void winMain::fGridFontSize()
{
    fGridFontHeig();
    if (!gWork || !griText)
        return;
    fGridInitFont();

    // Only the grid's widths depend on its font: the widest lines keep what
    // the display measured (their display widths, lengths and line numbers),
    // and each line column takes the widest of its texts in the new font.
    fileWidth width(gGridFont);
    const int iRows = griText->rowCount();
    for (int c = 3; c <= 6; ++c) {
        int iWidest = 0;
        for (int r = 0; r < iRows; ++r)
            if (const QTableWidgetItem *item = griText->item(r, c))
                iWidest = qMax(iWidest, width.width(item->text()));
        gFileMaxiColu[c - 3] = iWidest;
    }
    for (int i = 0; i < 9; ++i) {
        const QTableWidgetItem *item = gFileMaxiColo[i] >= 3
            ? griText->item(gFileMaxiRows[i], gFileMaxiColo[i]) : nullptr;
        if (item)
            gFileMaxiGrid[i] = width.width(item->text());
    }
    fGridInitCols();
    fGridInitRows();
}
