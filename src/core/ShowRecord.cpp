// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShowRecord.h"

#include "SidePath.h"
#include "TimeCode.h"
#include "TitleWriter.h"

namespace {
bool blank(const QStringList &lines)
{
    for (const QString &s : lines)
        if (!s.isEmpty())
            return false;
    return true;
}
} // namespace

void ShowRecord::take(int iRow, const QStringList &lines, qint64 iMsecs)
{
    // A negative row and a row of blank lines both become -1, so m_row alone tells whether the
    // display holds a title.
    if (iRow < 0 || blank(lines))
        iRow = -1;
    // Two empty states match whatever their lines; the same row with edited lines goes on and
    // starts a new title.
    if (iRow == m_row && (iRow < 0 || lines == m_lines))
        return;
    // end() must run while m_row still describes the old title, since onAir() reads it; begin()
    // then sees the new one.
    end(iMsecs);
    m_row = iRow;
    m_lines = iRow < 0 ? QStringList() : lines;
    begin(iMsecs);
}

void ShowRecord::setShown(bool bShown, qint64 iMsecs)
{
    if (bShown == m_shown)
        return;
    // Hiding closes the open title and begin() does nothing; showing again reopens the row still
    // held in m_row and m_lines.
    end(iMsecs);
    m_shown = bShown;
    begin(iMsecs);
}

// Whether the display is seen stays as it is: that is the display's, not
// the record's.
void ShowRecord::clear()
{
    m_origin = -1;
    // Otherwise take() would see the row still on display as no change and leave it unrecorded.
    m_row = -1;
    m_lines.clear();
    m_titles.clear();
}

void ShowRecord::begin(qint64 iMsecs)
{
    if (!onAir())
        return;
    if (m_origin < 0)
        m_origin = iMsecs;
    m_titles.append({iMsecs - m_origin, -1, m_lines});
}

void ShowRecord::end(qint64 iMsecs)
{
    if (!onAir() || m_titles.isEmpty())
        return;
    Title &t = m_titles.last();
    t.off = iMsecs - m_origin;
    // Gone within the millisecond it came: nobody read it, and a title
    // must end after it starts.
    if (t.off <= t.on)
        m_titles.removeLast();
}

QByteArray ShowRecord::subRip(qint64 iMsecs, int linesPerTitle) const
{
    TitleWriter writer(true, linesPerTitle, false);
    for (const Title &t : m_titles) {
        qint64 iOff = t.off;
        // An open title lasts at least 1 ms: on at 2000 and saved at that same moment, it ends at
        // 2001.
        if (iOff < 0)
            iOff = qMax(iMsecs - m_origin, t.on + 1);
        WriteTitle w;
        w.timeIn = TimeCode::format(t.on);
        w.timeOut = TimeCode::format(iOff);
        for (int k = 0; k < WriteTitle::kMaxLines && k < t.lines.size(); ++k)
            w.lines[k] = t.lines.at(k);
        writer.add(w);
    }
    return writer.content();
}

QString showRecordPath(const QString &sTitleFile)
{
    return titleSidePath(sTitleFile, QStringLiteral(".performed.srt"));
}
