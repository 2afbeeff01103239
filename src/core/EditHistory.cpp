// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditHistory.h"

// Pops edits off the list's end and copies those still held into log records.
bool EditHistory::undo(EditEntry *pEntry)
{
    if (m_entries.isEmpty())
        return false;
    // Copied out before the removal destroys it; a null pEntry just discards the edit.
    if (pEntry)
        *pEntry = m_entries.last();
    m_entries.removeLast();
    return true;
}

QList<LogEdit> EditHistory::logEdits() const
{
    QList<LogEdit> edits;
    edits.reserve(m_entries.size());
    for (const EditEntry &e : m_entries)
        edits.append({e.row, e.line, e.column, e.oldText, e.newText});
    return edits;
}
