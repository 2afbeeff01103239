// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextReader.h"

#include "TextLines.h"
#include "TitleFile.h"
#include "TitleLine.h"
#include "WidestLines.h"

#include <QFile>

namespace {

// Splits at the first backslashes only: parts beyond the fourth are dropped,
// so a long run of them costs nothing.
QList<QStringView> titleParts(QStringView line)
{
    QList<QStringView> parts;
    qsizetype from = 0;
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
    const int t = column - 3;
    return t >= 0 && t < grid.size() ? grid.at(t) : QString();
}

void TextReader::setWidestLines(WidestLines *table, Measure gridWidth, Measure displayWidth,
                                int screenWidth)
{
    m_widest = table;
    m_gridWidth = std::move(gridWidth);
    m_displayWidth = std::move(displayWidth);
    m_screenWidth = screenWidth;
}

TextReadResult TextReader::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        TextReadResult result;
        result.openError = file.errorString();
        return result;
    }
    const QByteArray bytes = file.readAll();
    // A read error half-way must not pass for a short file.
    if (file.error() != QFileDevice::NoError) {
        TextReadResult result;
        result.openError = file.errorString();
        return result;
    }
    return readData(bytes);
}

// The file is taken whole: decoded once, its lines counted for the
// progress bar, then read.
TextReadResult TextReader::readData(const QByteArray &data)
{
    TextReadResult result;
    result.opened = true;
    const TitleFile::Text decoded = TitleFile::decode(data);
    result.encoding = decoded.encoding;
    result.totalLines = TextLines::count(decoded.text);

    if (m_onStart)
        m_onStart(result.utf8(), result.totalLines);
    if (m_widest)
        m_widest->reset();

    TitleLineForm form; // fresh tag state for every read
    int maxLines = 0;
    int fileLine = 0;

    TextLines lines(decoded.text);
    QStringView raw;
    while (lines.next(&raw)) {
        ++fileLine;
        if (m_onProgress)
            m_onProgress(fileLine, result.totalLines);
        const QStringView line = raw.trimmed();

        TextTitle title;
        title.fileLine = fileLine;
        title.gridRow = fileLine;
        for (const QStringView part : titleParts(line)) {
            const QString sPart = part.toString();
            title.grid.append(form.form(sPart));
            title.display.append(titleDisplayText(sPart));
        }
        maxLines = qMax(maxLines, title.lineCount());

        if (m_onTitle)
            m_onTitle(title);
        recordLines(title);
    }

    result.titles = fileLine;
    // Used as a divisor and a count of display lines: never 0.
    result.linesPerTitle = qMax(1, maxLines);
    return result;
}

void TextReader::recordLines(const TextTitle &title)
{
    if (!m_widest)
        return;
    for (int t = 0; t < title.lineCount(); ++t) {
        const QString &display = title.display.at(t);
        const int grid = m_gridWidth ? m_gridWidth(title.grid.at(t)) : 0;
        const int leng = m_displayWidth ? m_displayWidth(display) : 0;
        const QString problem = m_widest->record(qMax(0, grid), leng, int(display.size()),
                                                 title.gridRow, title.fileLine, t + 3,
                                                 m_screenWidth);
        if (!problem.isEmpty() && m_onProblem)
            m_onProblem(problem);
    }
}
