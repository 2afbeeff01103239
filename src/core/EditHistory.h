// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LogFile.h"

#include <QList>
#include <QString>

// One confirmed edit of a grid cell.
struct EditEntry
{
    int row = 0;      // grid row edited
    int column = 0;   // grid column: 1, 2 times; 3 to 6 title lines
    int line = 0;     // title number, as the row's header shows it
    QString oldText;  // the cell before the edit
    QString newText;  // the cell after it
    QString mark;     // column 0 of the row before the edit: "", "I" or "E"
};

// The edits made to the loaded file, oldest first. It grows for as long as
// the show goes on: an edit is never refused or dropped for want of room,
// and undo walks back through all of it, latest first. Only a new file, or
// a reset of the working state, empties it.
class EditHistory
{
public:
    void record(const EditEntry &entry) { m_entries.append(entry); }
    // Takes the latest edit out into *pEntry; false when there is none.
    bool undo(EditEntry *pEntry);
    void clear() { m_entries.clear(); }

    int count() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    const QList<EditEntry> &entries() const { return m_entries; }

    // The entries as the log lists them, oldest first.
    QList<LogEdit> logEdits() const;

private:
    QList<EditEntry> m_entries;
};
