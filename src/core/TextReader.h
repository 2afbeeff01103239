// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TitleFile.h"

#include <QString>
#include <QStringList>

#include <functional>

class QByteArray;
class WidestLines;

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

struct TextReadResult
{
    bool opened = false;  // false: nothing was read, see openError
    QString openError;    // the system's reason when the file cannot be opened
    TitleEncoding encoding = TitleEncoding::Ansi; // as decided for the file
    int totalLines = 0;   // lines counted before reading them (progress range)
    int titles = 0;       // titles handed over, one per file line
    int linesPerTitle = 1; // most lines of any title, 1 to 4; 1 for an empty file

    bool utf8() const { return titleEncodingIsUtf8(encoding); }
};

// Reads a text title file: one title per line, a backslash between the lines
// of a title, at most four lines kept. Each read forms its lines with a tag
// state of its own, so a section left open in one file never reaches the
// next. Titles, problems and progress go to the handlers in file order.
class TextReader
{
public:
    // Once the file is open and before its first line: whether it is UTF-8
    // (with or without a byte-order mark) and the number of lines, so the
    // caller can set up for the read. The result holds the encoding itself.
    using StartHandler = std::function<void(bool utf8, int totalLines)>;
    using TitleHandler = std::function<void(const TextTitle &)>;
    using ProblemHandler = std::function<void(const QString &problem)>; // no leading bar
    using ProgressHandler = std::function<void(int done, int total)>;
    using Measure = std::function<int(const QString &text)>;

    void setStartHandler(StartHandler handler) { m_onStart = std::move(handler); }
    void setTitleHandler(TitleHandler handler) { m_onTitle = std::move(handler); }
    void setProblemHandler(ProblemHandler handler) { m_onProblem = std::move(handler); }
    void setProgressHandler(ProgressHandler handler) { m_onProgress = std::move(handler); }

    // When set, every title line is recorded in the table once its title has
    // been handed over: gridWidth measures the grid form, displayWidth the
    // display text; a line wider than screenWidth becomes a problem. The
    // table is emptied at the start of each read.
    void setWidestLines(WidestLines *table, Measure gridWidth, Measure displayWidth,
                        int screenWidth);

    TextReadResult readFile(const QString &path);
    TextReadResult readData(const QByteArray &data);

private:
    void recordLines(const TextTitle &title);

    StartHandler m_onStart;
    TitleHandler m_onTitle;
    ProblemHandler m_onProblem;
    ProgressHandler m_onProgress;
    WidestLines *m_widest = nullptr;
    Measure m_gridWidth;
    Measure m_displayWidth;
    int m_screenWidth = 0;
};
