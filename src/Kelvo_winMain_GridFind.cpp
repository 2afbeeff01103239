// SPDX-License-Identifier: GPL-3.0-or-later
// Go to and find: a title by its number, or by a piece of its text with F3
// for the next match. Both dialogs are small green windows over the grid's
// right end; a row gone to or found goes on air as a clicked row does.
#include "Kelvo_winMain.h"

#include "Kelvo_diaGrid.h"

#include <QCoreApplication>
#include <QKeyEvent>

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

// A row gone to or found goes on air as a clicked one: shown even when it was
// current already, and in timer mode the timer goes on from it.
void winMain::fGridFindJump(int iRows, int iColu, bool bAgain)
{
    if (bAgain)
        fGridRows(iRows);
    fGridClic(iRows, iColu);
}
