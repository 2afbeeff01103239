// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TextLines.h"
#include "TitleFile.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <functional>

class QIODevice;
class WidestLines;

// What a read of a title file gives, whatever its kind.
struct TitleReadResult
{
    bool opened = false;  // false: nothing was read, see openError
    QString openError;    // the system's reason when the file cannot be opened or read
    TitleEncoding encoding = TitleEncoding::Ansi; // as decided for the file
    int totalLines = 0;   // lines counted before reading them (progress range)
    int titles = 0;       // titles handed over
    int linesPerTitle = 1; // most lines of any title, 1 to 4; 1 when none has any

    bool utf8() const { return titleEncodingIsUtf8(encoding); }
};

// The lines of one read in file order, trimmed, each reported to the
// progress handler as it is taken.
class TitleReadLines
{
public:
    using ProgressHandler = std::function<void(int done, int total)>;

    TitleReadLines(QStringView text, int total, const ProgressHandler &onProgress)
        : m_lines(text), m_total(total), m_onProgress(onProgress)
    {
    }

    bool next(QStringView *pLine)
    {
        if (!m_lines.next(pLine))
            return false;
        ++m_number;
        if (m_onProgress)
            m_onProgress(m_number, m_total);
        *pLine = pLine->trimmed();
        return true;
    }
    int number() const { return m_number; } // file line of the last one taken, from 1

private:
    TextLines m_lines;
    int m_number = 0;
    const int m_total;
    const ProgressHandler &m_onProgress;
};

// What the readers of both kinds of title file share: the file is taken
// whole (a read error part-way is the same as one that cannot be opened),
// decoded once, its lines counted for the progress bar, then handed to the
// reader's own parse line by line. Nothing reaches the handlers of a file
// that could not be read.
class TitleReaderBase
{
public:
    // Once the file is read and before its first line: whether it is UTF-8
    // (with or without a byte-order mark) and the number of lines, so the
    // caller can set up for the read. The result holds the encoding itself.
    using StartHandler = std::function<void(bool utf8, int totalLines)>;
    using ProblemHandler = std::function<void(const QString &problem)>; // no leading bar
    using ProgressHandler = TitleReadLines::ProgressHandler;
    using Measure = std::function<int(const QString &text)>;

    void setStartHandler(StartHandler handler) { m_onStart = std::move(handler); }
    void setProblemHandler(ProblemHandler handler) { m_onProblem = std::move(handler); }
    void setProgressHandler(ProgressHandler handler) { m_onProgress = std::move(handler); }

    // When set, the lines of every title are recorded in the table once the
    // title has been handed over: gridWidth measures the grid form,
    // displayWidth the display text; a line wider than screenWidth becomes a
    // problem. The table is emptied at the start of each read.
    void setWidestLines(WidestLines *table, Measure gridWidth, Measure displayWidth,
                        int screenWidth);

protected:
    // All of the file or of the device from its current position into
    // *pBytes; false, with the system's reason in the result, when it cannot
    // be opened or a read fails.
    static bool load(const QString &path, TitleReadResult &result, QByteArray *pBytes);
    static bool load(QIODevice &device, TitleReadResult &result, QByteArray *pBytes);
    // The decoded text; the result takes its encoding and line count, the
    // start handler is told and the widest-lines table emptied. The bytes
    // are let go once decoded: a long file is not held twice while read.
    QString begin(QByteArray &data, TitleReadResult &result) const;

    bool recording() const { return m_widest != nullptr; }
    // Records one title line in the widest-lines table; true when it is too
    // wide, the problem then handed over.
    bool recordLine(const QString &grid, const QString &display, int gridRow, int number,
                    int column) const;

    StartHandler m_onStart;
    ProblemHandler m_onProblem;
    ProgressHandler m_onProgress;

private:
    WidestLines *m_widest = nullptr;
    Measure m_gridWidth;
    Measure m_displayWidth;
    int m_screenWidth = 0;
};

// A reader of one kind of title file: it parses the lines, everything else
// is shared. Each read starts from nothing kept of the one before.
template <class Title, class Result>
class TitleReader : public TitleReaderBase
{
public:
    using TitleHandler = std::function<void(const Title &)>;

    virtual ~TitleReader() = default;

    void setTitleHandler(TitleHandler handler) { m_onTitle = std::move(handler); }

    Result readFile(const QString &path)
    {
        Result result;
        QByteArray bytes;
        if (load(path, result, &bytes))
            take(std::move(bytes), result);
        return result;
    }
    Result read(QIODevice &device) // from the current position to the end
    {
        Result result;
        QByteArray bytes;
        if (load(device, result, &bytes))
            take(std::move(bytes), result);
        return result;
    }
    Result readData(const QByteArray &data)
    {
        Result result;
        take(data, result);
        return result;
    }

protected:
    // Sets titles and linesPerTitle (0 when no title has a line) and what
    // the kind of file adds to the result.
    virtual void parse(TitleReadLines &lines, Result &result) = 0;

    TitleHandler m_onTitle;

private:
    void take(QByteArray data, Result &result)
    {
        const QString text = begin(data, result);
        TitleReadLines lines(text, result.totalLines, m_onProgress);
        parse(lines, result);
        // Used as a divisor and a count of display lines: never 0.
        result.linesPerTitle = qMax(1, result.linesPerTitle);
    }
};
