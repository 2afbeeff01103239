// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The log kept beside the title file: for each time the file was in use (up
// to a quit, or until another file or the same one was read), a block of the
// problems found when it was read, the rows flagged and the edits made. Each
// block is added under a heading line; what earlier runs wrote stays.

// The letters of a grid row's column 0: flagged, edited.
inline const QString kMarkFlag = QStringLiteral("I");
inline const QString kMarkEdit = QStringLiteral("E");

// One grid row, as the log sees it.
struct LogRow
{
    QString mark;      // column 0: "" plain, "I" flagged, "E" edited
    QString number;    // the row's header: its title number
    QString firstLine; // column 3, tags included
};

// One entry of the edit history.
struct LogEdit
{
    int row = 0;       // grid row edited
    int line = 0;      // title number written in the log (the row)
    int column = 0;    // grid column: 1, 2 times; 3 to 6 title lines
    QString oldText;
    QString newText;
};

// The log's place: the title path with ".log" for its extension, never the
// title file itself.
QString logFilePath(const QString &sTitleFile);

// The log's lines, without line ends, in order: one "[Error]" line per
// problem of sProblems (each problem preceded by "|"), then for each row but
// the trailing empty one its "[Flag]" line or its "[Edit]" lines, oldest
// edit first. Edit columns count title lines from 1 in a text file, grid
// columns in a SubRip file. Empty when there is nothing to log.
QStringList logLines(const QString &sProblems, const QList<LogRow> &rows,
                     const QList<LogEdit> &edits, bool bSubRip);

// The file's content: UTF-8, a line feed after each line.
QByteArray logContent(const QStringList &lines);

// A block's heading: the date and time it was written and the title file's
// name, as in "[Log] 2027-01-04 21:12:05 film.srt".
QString logHeading(const QDateTime &when, const QString &sTitleFile);

// The log with one block added: the old log as it was (a line feed put at its
// end when it lacks one), an empty line between blocks, the heading, the
// block's lines.
QByteArray logAppend(const QByteArray &old, const QString &sHeading, const QStringList &lines);
