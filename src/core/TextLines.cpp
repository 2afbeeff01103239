// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextLines.h"

#include <algorithm>

bool TextLines::next(QStringView *pLine)
{
    const qsizetype iSize = m_text.size();
    if (m_pos >= iSize)
        return false;
    const char16_t *pText = m_text.utf16();
    // The next line feed and the next carriage return, each found by the
    // toolkit's vector search and kept until passed: a file without
    // carriage returns is searched for them once.
    if (m_feed < m_pos)
        m_feed = after(u'\n', m_pos);
    if (m_return < m_pos)
        m_return = after(u'\r', m_pos);
    qsizetype iEnd = qMin(m_feed, m_return);
    *pLine = m_text.sliced(m_pos, iEnd - m_pos);
    if (iEnd < iSize && pText[iEnd] == u'\r' && iEnd >= m_loneUntil) {
        qsizetype iFeed = iEnd + 1;
        while (iFeed < iSize && pText[iFeed] == u'\r')
            ++iFeed;
        // CR LF, or CR CR LF: one end; otherwise each CR of the run is one,
        // and the run is not looked at again.
        if (iFeed < iSize && pText[iFeed] == u'\n')
            iEnd = iFeed;
        else
            m_loneUntil = iFeed;
    }
    m_pos = iEnd + 1;
    return true;
}

qsizetype TextLines::after(char16_t c, qsizetype iFrom) const
{
    const qsizetype i = m_text.indexOf(QChar(c), iFrom);
    return i < 0 ? m_text.size() : i;
}

int TextLines::count(QStringView text)
{
    // Without carriage returns every line but an unended last one ends at
    // a line feed: counting them is one plain pass.
    if (!text.contains(u'\r')) {
        const char16_t *p = text.utf16();
        const qsizetype iFeeds = std::count(p, p + text.size(), u'\n');
        return int(iFeeds + (!text.isEmpty() && text.back() != u'\n' ? 1 : 0));
    }
    TextLines lines(text);
    QStringView line;
    int iCount = 0;
    while (lines.next(&line))
        ++iCount;
    return iCount;
}
