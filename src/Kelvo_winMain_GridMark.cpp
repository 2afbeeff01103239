// SPDX-License-Identifier: GPL-3.0-or-later
// Flags: a mark on a title row (a cue, a line to correct after the show),
// set and taken off with "!", the keypad slash or a click in the mark
// column, and listed in the log at quit.
#include "Kelvo_winMain.h"

#include "Kelvo_diaGrid.h"

#include <QIcon>
#include <QTableWidgetItem>

void winMain::fGridMarkRows(int iRows)
{
    // The empty rows hold no title, and an edited row keeps its edit mark.
    if (!griText || iRows <= 0 || iRows >= gRowsMaxi || iRows >= griText->rowCount() - 1)
        return;
    QTableWidgetItem *item = griText->item(iRows, 0);
    if (!item || item->text() == kMarkEdit)
        return;
    if (item->icon().isNull()) {
        static const QIcon kFlag(kIconFlag);
        item->setIcon(kFlag);
        item->setText(kMarkFlag);
        return;
    }
    fGridItemSetx(QString(), iRows, 0); // a plain cell again
}
