// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TitleFile.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;
class WidestLines;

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

struct SrtReadResult
{
    bool opened = false;   // false: nothing was read, see openError
    QString openError;     // the system's reason when the file cannot be read
    TitleEncoding encoding = TitleEncoding::Ansi; // as decided for the file
    int totalLines = 0;    // lines counted before reading them (progress range)
    int titles = 0;        // titles handed over, = the last grid row
    int linesPerTitle = 1; // most text lines of any title, 1 to 4; 1 when none has any
    bool complete = true;  // no stopping problem: the file was read to its end
    bool warned = false;   // a problem that lets reading go on was found
    QString lastTimeOut;   // time out of the title pending at the end, or ""

    bool utf8() const { return titleEncodingIsUtf8(encoding); }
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
// read has a tag state and a previous time out of its own.
class SrtReader
{
public:
    using TitleHandler = std::function<void(const SrtTitle &)>;
    using ProblemHandler = std::function<void(const QString &problem)>; // no leading bar
    using ProgressHandler = std::function<void(int done, int total)>;
    using StartHandler = std::function<void(bool utf8, int totalLines)>;
    using Measure = std::function<int(const QString &text)>;

    void setTitleHandler(TitleHandler handler) { m_onTitle = std::move(handler); }
    void setProblemHandler(ProblemHandler handler) { m_onProblem = std::move(handler); }
    void setProgressHandler(ProgressHandler handler) { m_onProgress = std::move(handler); }
    // Called once the encoding is decided and the lines are counted, before
    // the first line is read: whether the file is UTF-8 (with or without a
    // byte-order mark) and its number of lines. The result holds the
    // encoding itself.
    void setStartHandler(StartHandler handler) { m_onStart = std::move(handler); }

    // When set, the four line columns of every title (empty ones too) are
    // recorded in the table right after the title handler: gridWidth measures
    // the grid form, displayWidth its display text; a line wider than
    // screenWidth becomes a problem. The table is emptied at each read.
    void setWidestLines(WidestLines *table, Measure gridWidth, Measure displayWidth,
                        int screenWidth);

    SrtReadResult readFile(const QString &path);
    SrtReadResult readData(const QByteArray &data);
    SrtReadResult read(QIODevice &device); // from the current position to the end

    static constexpr int kTextMaxi = 99; // longest text line without a problem
    static constexpr int kTimeLeng = 29; // characters of a time code line

private:
    friend class SrtRun;

    TitleHandler m_onTitle;
    ProblemHandler m_onProblem;
    ProgressHandler m_onProgress;
    StartHandler m_onStart;
    WidestLines *m_widest = nullptr;
    Measure m_gridWidth;
    Measure m_displayWidth;
    int m_screenWidth = 0;
};
