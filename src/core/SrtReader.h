// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TitleReader.h"

#include <QString>

// One title of a SubRip file as it goes into the grid.
struct SrtTitle
{
    static constexpr int kMaxLines = 4;

    int gridRow = 0;    // grid row: 1 for the first title read, then + 1
    int number = 0;     // the title number as checked, used by problems
    QString numberText; // the number line as read (trimmed)
    QString timeIn;     // text of the time code line's first half, "" if none
    QString timeOut;    // text of its second half, "" if none
    QString lines[kMaxLines]; // grid forms of text lines 1 to 4, "" where missing

    // Text of grid column 1 (time in), 2 (time out) or 3 .. 6 (a line), else "".
    QString cell(int column) const;
};

// Of a SubRip file: titles = the last grid row; linesPerTitle counts text lines.
struct SrtReadResult : TitleReadResult
{
    bool complete = true;  // no stopping problem: the file was read to its end
    bool warned = false;   // a problem that lets reading go on was found
    QString lastTimeOut;   // time out of the title pending at the end, or ""
};

// Reads and checks a SubRip file line by line. Each finished title goes to
// the title handler when it is complete (when the line after its block is
// about to be read, or at the end), and its lines are then recorded in the
// widest-lines table, so a "Line is too wide" falls between that title's
// problems and the next title's. Problems go to the problem handler in the
// order found, without their leading bar, each beginning with the title
// number; a stopping problem is followed by "STOPPED BEFORE END OF FILE".
// Titles cut short by a stop are still handed over, and so is a last title
// cut short by the end of the file, with a problem for what it lacks. Empty
// lines after the last title end the file like its end does; an empty line
// where a title number belongs, with more to follow, stops the read. Each
// read has a tag state and a previous time out of its own. The widest-lines
// table, when set, gets the four line columns of every title, empty ones too.
class SrtReader : public TitleReader<SrtTitle, SrtReadResult>
{
public:
    static constexpr int kTextMaxi = 99; // longest text line without a problem
    static constexpr int kTimeLeng = 29; // characters of a time code line

protected:
    void parse(TitleReadLines &lines, SrtReadResult &result) override;

private:
    friend class SrtRun;
};
