// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextLines.h"

bool TextLines::next(QStringView *pLine)
{
    const qsizetype iSize = m_text.size();
    if (m_pos >= iSize)
        return false;
    const char16_t *pText = m_text.utf16();
    qsizetype iEnd = m_pos;
    while (iEnd < iSize && pText[iEnd] != u'\n' && pText[iEnd] != u'\r')
        ++iEnd;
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

int TextLines::count(QStringView text)
{
    TextLines lines(text);
    QStringView line;
    int iCount = 0;
    while (lines.next(&line))
        ++iCount;
    return iCount;
}
