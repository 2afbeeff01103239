// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextReader.h"

#include "TitleLine.h"

namespace {

// Splits at the first backslashes only: parts beyond the fourth are dropped,
// so a long run of them costs nothing.
QList<QStringView> titleParts(QStringView line)
{
    QList<QStringView> parts;
    qsizetype from = 0;
    // "a\b\c\d\e" gives a, b, c and d. An empty line still gives one empty part, so each title has
    // at least one entry.
    while (parts.size() < TextTitle::kMaxLines) {
        const qsizetype bar = line.indexOf(QLatin1Char('\\'), from);
        if (bar < 0) {
            parts.append(line.mid(from));
            break;
        }
        parts.append(line.mid(from, bar - from));
        from = bar + 1;
    }
    return parts;
}

} // namespace

QString TextTitle::cell(int column) const
{
    // Columns 3 to 6 map to entries 0 to 3; the time columns 1 and 2 turn negative and give "".
    const int t = column - 3;
    return t >= 0 && t < grid.size() ? grid.at(t) : QString();
}

void TextReader::parse(TitleReadLines &lines, TextReadResult &result)
{
    TitleLineForm form; // fresh tag state for every read
    int maxLines = 0;
    QStringView line;
    while (lines.next(&line)) {
        TextTitle title;
        title.fileLine = lines.number();
        title.gridRow = title.fileLine;
        for (const QStringView part : titleParts(line)) {
            const QString sPart = part.toString();
            // form() carries tag state from one part to the next, so parts must go through it in
            // file order, once each.
            title.grid.append(form.form(sPart));
            title.display.append(titleDisplayText(sPart));
        }
        // Empty parts count as well: "a\" is a title of two lines.
        maxLines = qMax(maxLines, title.lineCount());

        if (m_onTitle)
            m_onTitle(title);
        // Recorded after the handler has the title, so a width problem follows the title it
        // belongs to.
        recordLines(title);
    }
    result.titles = lines.number();
    result.linesPerTitle = maxLines;
}

void TextReader::recordLines(const TextTitle &title)
{
    if (!recording())
        return;
    for (int t = 0; t < title.lineCount(); ++t)
        recordLine(title.grid.at(t), title.display.at(t), title.gridRow, title.fileLine, t + 3);
}
