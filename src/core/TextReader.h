// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TitleReader.h"

#include <QString>
#include <QStringList>

// One title of a text file: one file line, its lines split at backslashes.
struct TextTitle
{
    static constexpr int kMaxLines = 4;

    int fileLine = 0;    // file line number, from 1; also the title number
    int gridRow = 0;     // grid row it goes to (the same number)
    QStringList grid;    // grid form of each title line, 1 to 4 entries
    QStringList display; // display text of each line as read (trimmed, tags
                         // removed): what the display width is measured on

    int lineCount() const { return int(grid.size()); }
    // Text of grid column 3 .. 6: the grid form of title line column - 2, or "".
    QString cell(int column) const;
};

// Of a text file: one title per file line.
struct TextReadResult : TitleReadResult
{
};

// Reads a text title file: one title per line, a backslash between the lines
// of a title, at most four lines kept. Each read forms its lines with a tag
// state of its own, so a section left open in one file never reaches the
// next. Titles, problems and progress go to the handlers in file order.
class TextReader : public TitleReader<TextTitle, TextReadResult>
{
protected:
    void parse(TitleReadLines &lines, TextReadResult &result) override;

private:
    void recordLines(const TextTitle &title);
};
