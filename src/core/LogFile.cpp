// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogFile.h"

#include "SidePath.h"

#include <QFileInfo>

// Builds the text of a title file's log as values and leaves reading and writing the file to the
// caller. The caller gets a block's lines from logLines and its heading from logHeading, then
// passes both with the old log's bytes to logAppend, which encodes them through logContent. No
// state is kept between calls.
QString logFilePath(const QString &sTitleFile)
{
    return titleSidePath(sTitleFile, QStringLiteral(".log"));
}

QStringList logLines(const QString &sProblems, const QList<LogRow> &rows,
                     const QList<LogEdit> &edits, bool bSubRip)
{
    QStringList lines;
    if (!sProblems.isEmpty()) {
        // "|3|7" splits into "", "3" and "7" and gives two lines. Skipping empty parts would move
        // "3" to position 0, where the loop below would miss it.
        const QStringList parts = sProblems.split(QLatin1Char('|'), Qt::KeepEmptyParts);
        // the first part is the empty text before the leading bar
        for (qsizetype i = 1; i < parts.size(); ++i)
            lines.append(QStringLiteral("[Error] Row ") + parts.at(i));
    }
    // the trailing empty row holds no title
    for (qsizetype r = 0; r + 1 < rows.size(); ++r) {
        const LogRow &row = rows.at(r);
        if (row.mark == kMarkFlag) {
            lines.append(QStringLiteral("[Flag] Row ") + row.number + QStringLiteral(" Col 1 : Text [")
                         + row.firstLine + QStringLiteral("...]"));
        } else if (row.mark == kMarkEdit) {
            for (const LogEdit &e : edits) {
                if (e.row != r)
                    continue;
                // Grid column 3 is written as Col 1 for a text file and as Col 3 for SubRip.
                const int iCol = bSubRip ? e.column : e.column - 2;
                // The two texts are joined with + and not passed to arg(), so a "%1" inside a
                // title stays as typed.
                lines.append(QStringLiteral("[Edit] Row %1 Col %2 : [").arg(e.line).arg(iCol)
                             + e.oldText + QStringLiteral("]? [") + e.newText + QStringLiteral("]"));
            }
        }
    }
    return lines;
}

QByteArray logContent(const QStringList &lines)
{
    QByteArray content;
    for (const QString &sLine : lines) {
        content += sLine.toUtf8();
        content += '\n';
    }
    return content;
}

QString logHeading(const QDateTime &when, const QString &sTitleFile)
{
    return QStringLiteral("[Log] ") + when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        + QLatin1Char(' ') + QFileInfo(sTitleFile).fileName();
}

QByteArray logAppend(const QByteArray &old, const QString &sHeading, const QStringList &lines)
{
    QByteArray content = old;
    if (!content.isEmpty()) {
        // An old log "a" becomes "a", an empty line, then the heading; an empty log starts
        // directly with the heading.
        if (!content.endsWith('\n'))
            content += '\n';
        content += '\n';
    }
    return content + logContent(QStringList{sHeading} + lines);
}
