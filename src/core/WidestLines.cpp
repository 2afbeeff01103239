// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidestLines.h"

// Keeps parallel arrays in which one index describes one line, ordered by scaled width. A call to
// record with a valid column also raises that column's widest grid text, even when the line does
// not enter the list.
void WidestLines::reset()
{
    m_leng.fill(0);
    m_grid.fill(0);
    m_char.fill(0);
    m_rows.fill(0);
    m_colo.fill(0);
    m_line.fill(0);
    m_column.fill(0);
}

int WidestLines::scaledWidth(int leng)
{
    return static_cast<int>(leng / 1.1);
}

QString WidestLines::tooWideText(int line)
{
    return QStringLiteral("%1 - Line is too wide").arg(line);
}

QString WidestLines::record(int grid, int leng, int chars, int row, int line, int column,
                            int screenWidth)
{
    if (grid < 0) {
        reset();
        return QString();
    }
    // Only the line columns are kept; anything else would fall outside.
    if (column < kFirstColumn || column > kLastColumn)
        return QString();

    // The scaled value is both checked against the screen and stored: a leng of 100 gives 90.9,
    // cut to 90.
    const int width = scaledWidth(leng);
    QString problem;
    if (width > screenWidth)
        problem = tooWideText(line);

    int &widest = m_column[column - kFirstColumn];
    if (grid > widest)
        widest = grid;

    // With 90 and 70 listed, 80 goes in at entry 1 and 70 moves to entry 2. Empty entries hold 0,
    // so a line of width 0 is never listed.
    for (int q = 0; q < kEntries; ++q) {
        // A line as wide as one already listed is not listed again.
        if (m_leng[q] == width)
            break;
        if (m_leng[q] < width) {
            // Runs from the end so that each entry is copied before it is overwritten; the last
            // one drops out.
            for (int k = kEntries - 1; k > q; --k) {
                m_grid[k] = m_grid[k - 1];
                m_leng[k] = m_leng[k - 1];
                m_char[k] = m_char[k - 1];
                m_rows[k] = m_rows[k - 1];
                m_colo[k] = m_colo[k - 1];
                m_line[k] = m_line[k - 1];
            }
            m_grid[q] = grid;
            m_leng[q] = width;
            m_char[q] = chars;
            m_rows[q] = row;
            m_colo[q] = column;
            m_line[q] = line;
            break;
        }
    }
    return problem;
}

int WidestLines::columnWidest(int column) const
{
    if (column < kFirstColumn || column > kLastColumn)
        return 0;
    return m_column[column - kFirstColumn];
}

void WidestLines::setLeng(int entry, int value)
{
    if (entry >= 0 && entry < kEntries)
        m_leng[entry] = value;
}
