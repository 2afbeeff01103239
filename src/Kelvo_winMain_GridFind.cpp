// SPDX-License-Identifier: GPL-3.0-or-later
// Go to and find: a title by its number, or by a piece of its text with F3
// for the next match. Both dialogs are small green windows over the grid's
// right end; a row gone to or found goes on air as a clicked row does.
#include "Kelvo_winMain.h"

#include "Kelvo_diaGrid.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTableWidgetItem>

// ---------------------------------------------------------------- the grid's buttons

// The buttons wait while the timer plays; the table's own keys do not.
void winMain::fGridGoto()
{
    if (gAuto && gPlay)
        return;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_G, Qt::ControlModifier, QString());
    QCoreApplication::sendEvent(griText, &key);
}

void winMain::fGridFind()
{
    if (gAuto && gPlay)
        return;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier, QString());
    QCoreApplication::sendEvent(griText, &key);
}

// A row gone to or found goes on air as a clicked one: current with the whole
// row selected, in the middle of the view, shown even when it was current
// already, and in timer mode the timer goes on from it. Under blind cueing
// it is armed instead, for the next step.
void winMain::fGridFindJump(int iRows, int iColu)
{
    if (!griText || iRows < 0 || iRows >= griText->rowCount())
        return;
    QTableWidgetItem *item = griText->item(iRows, iColu);
    if (fPrvwArme(iRows, false)) {
        if (item)
            griText->scrollToItem(item, QAbstractItemView::PositionAtCenter);
        return;
    }
    const bool bAgain = griText->currentRow() == iRows && griText->currentColumn() == iColu;
    griText->setCurrentCell(iRows, iColu);
    if (item)
        griText->scrollToItem(item, QAbstractItemView::PositionAtCenter);
    if (bAgain)
        fGridRows(iRows);
    fGridClic(iRows, iColu);
}
