#include "TextReader.h"

#include "TitleFile.h"
#include "TitleLine.h"
#include "WidestLines.h"

#include <QBuffer>
#include <QFile>

namespace {

// The line as a text-mode read gives it: line feed and every carriage
// return gone.
void dropLineEnds(QByteArray &bytes)
{
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    if (bytes.contains('\r'))
        bytes.replace('\r', QByteArray());
}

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
    if (file.isSequential()) {
        // A pipe cannot be read three times: take it whole.
        return readData(file.readAll());
    }
    return read(file);
}

TextReadResult TextReader::readData(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return read(buffer);
}

TextReadResult TextReader::read(QIODevice &device)
{
    TextReadResult result;
    result.opened = true;

    // Three passes, as the progress bar needs the count before decoding.
    result.utf8 = TitleFile::isUtf8(device);
    device.seek(0);
    result.totalLines = TitleFile::lineCount(device);
    device.seek(0);

    if (m_onStart)
        m_onStart(result.utf8, result.totalLines);
    if (m_widest)
        m_widest->reset();

    TitleLineForm form; // fresh tag state for every read
    int maxLines = 0;
    int fileLine = 0;
    bool first = true;

    // Lines are cut from the whole file: reading line by line from the device
    // asks the allocator for a large buffer per line, which costs far more
    // than the line once the heap is full of small blocks just freed (the
    // rows of the previous file).
    const QByteArray all = device.readAll();
    qsizetype next = 0;
    while (next < all.size()) {
        const qsizetype feed = all.indexOf('\n', next);
        const qsizetype end = feed < 0 ? all.size() : feed + 1;
        QByteArray bytes = all.mid(next, end - next);
        next = end;
        const bool ended = bytes.endsWith('\n');
        dropLineEnds(bytes);
        // Carriage returns after the last line feed: a text-mode read sees
        // nothing there, so there is no line.
        if (!ended && bytes.isEmpty())
            break;
        // With UTF-8 the byte-order mark is not part of the first line.
        if (first && result.utf8 && bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        first = false;

        ++fileLine;
        if (m_onProgress)
            m_onProgress(fileLine, result.totalLines);
        const QString line = (result.utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes))
                                 .trimmed();

        TextTitle title;
        title.fileLine = fileLine;
        title.gridRow = fileLine;
        for (const QStringView part : titleParts(line)) {
            const QString raw = part.toString();
            title.grid.append(form.form(raw));
            title.display.append(titleDisplayText(raw));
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
