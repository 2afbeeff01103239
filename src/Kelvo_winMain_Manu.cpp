// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_winMain.h"

#include "Kelvo_diaGrid.h"

#include <QLinearGradient>
#include <QTableWidgetItem>

namespace {
// Makes the row current and centres it; the title is on the screen already.
void fMoveTo(diaGridC *grid, int iRows)
{
    grid->setCurrentCell(iRows, 1);
    if (QTableWidgetItem *item = grid->item(iRows, 1))
        grid->scrollToItem(item, QAbstractItemView::PositionAtCenter);
}
} // namespace

// ---------------------------------------------------------------- manual stepping

void winMain::fManuInit()
{
    gManu = true;
    gShow = false;
    gShowButt = true;
    gRows = griText->currentRow();
    fMenuAdapt(1);
    griText->setFocus();
    griText->setCurrentCell(0, 1);
    fRowsTextNext(1); // the first step shows title 1
}

// Hands the current row's lines to the display again (and drops the marker).
void winMain::fManuShowAgain()
{
    const int iRows = gManu ? griText->currentRow() : gRows;
    fGridRowsShow(iRows);
    fGridRows(iRows);
}

void winMain::fButtNext()
{
    if (!gGridShow)
        return;
    // A title armed under blind cueing goes on air, whatever is on now.
    if (fPrvwArmeStep())
        return;
    int r = griText->currentRow();
    if (gManu && r == 0) {
        // The first step of a text file shows title 1 at once.
        gShow = true;
        gRows = 1;
        fGridRowsShow(1);
        griText->setCurrentCell(1, 1);
        gShowButt = false;
        r = 1;
    }
    if (gShow) {
        if (r < gRowsMaxi) {
            if (gShowButt) {
                gRows = r + 1;
                fGridRowsShow(r + 1);
                fMoveTo(griText, r + 1);
            } else {
                fManuShowAgain();
            }
            fGridFocus();
            if (gAuto)
                fAutoTimeInit();
        }
    } else {
        fRowsClear();
        fRowsTextShow();
        fGridNext();
        // The display stays empty until the next step: time to paint its title.
        if (r < gRowsMaxi)
            fRowsTextNext(r + 1);
    }
    gShow = !gShow;
    gShowButt = true;
}

void winMain::fButtPrev()
{
    if (!gGridShow)
        return;
    const int r = griText->currentRow();
    if (r == 0)
        return;
    if (!gShow) {
        fRowsClear();
        fRowsTextShow();
        gGridNext = r - 1;
        // A band at the bottom edge of the row above: the title a previous step shows.
        QLinearGradient band(0, 0, 0, gGridRowsHeig);
        band.setColorAt(0, QColor(gGridBack));
        band.setColorAt(0.5, QColor(gGridBack));
        band.setColorAt(1, QColor(gGridSele));
        for (int c = 0; c < griText->columnCount(); ++c)
            if (QTableWidgetItem *item = griText->item(r - 1, c))
                item->setBackground(QBrush(band));
        fRowsTextNext(r - 1);
    } else {
        if (gShowButt) {
            fManuShowAgain();
        } else {
            gRows = r - 1;
            fGridRowsShow(r - 1);
            fMoveTo(griText, r - 1);
        }
        fGridFocus();
        if (gAuto)
            fAutoTimeInit();
    }
    gShow = !gShow;
    gShowButt = false;
}
