// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

// The nine widest title lines of the loaded file, widest first, and the
// widest grid text of each line column. They size the display frame and the
// grid's columns. Widths are measured by the caller, in pixels.
class WidestLines
{
public:
    static constexpr int kEntries = 9;
    static constexpr int kFirstColumn = 3; // grid columns of title lines 1 to 4
    static constexpr int kLastColumn = 6;
    using Table = std::array<int, kEntries>;

    // Empties the table and the column widths; done before every read.
    void reset();

    // Records one title line. grid: width of its grid form (tags included) in
    // the grid font; leng: width of its display text in the display font;
    // chars: length of the display text; row: its grid row; line: the number
    // reported with it (file line or title number); column: 3 to 6;
    // screenWidth: the usable screen width. A negative grid resets instead.
    // Returns the problem text when the line is too wide for the screen
    // (without the leading bar), else an empty string.
    QString record(int grid, int leng, int chars, int row, int line, int column, int screenWidth);

    // The sort key of a line: its display width / 1.1, truncated.
    static int scaledWidth(int leng);
    static QString tooWideText(int line);

    // Entry i = 0 .. 8; empty entries are all 0.
    const Table &lengs() const { return m_leng; }
    const Table &grids() const { return m_grid; }
    const Table &chars() const { return m_char; }
    const Table &rows() const { return m_rows; }
    const Table &columns() const { return m_colo; }
    const Table &lines() const { return m_line; }

    // Widest grid text of line column 3 .. 6; 0 for any other column.
    int columnWidest(int column) const;

    // Re-measuring after a font change overwrites the key in place; the
    // order is left as it was.
    void setLeng(int entry, int value);

private:
    Table m_leng{};
    Table m_grid{};
    Table m_char{};
    Table m_rows{};
    Table m_colo{};
    Table m_line{};
    std::array<int, kLastColumn - kFirstColumn + 1> m_column{};
};
