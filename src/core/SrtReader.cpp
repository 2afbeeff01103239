// SPDX-License-Identifier: GPL-3.0-or-later
#include "SrtReader.h"

#include "TimeCode.h"
#include "TitleLine.h"

#include <limits>

namespace {

const QString kArrow = QStringLiteral(" --> ");

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool digitsAt(const QString &sText, std::initializer_list<int> places)
{
    for (int i : places) {
        if (!isDigit(sText[i]))
            return false;
    }
    return true;
}

// Printable unless a control character or not assigned; a lone surrogate
// half is no character at all.
bool isPrintable(char32_t c)
{
    if (c >= 0x20 && c < 0x7F) // most of every line: no table to look up
        return true;
    if (QChar::isSurrogate(c))
        return false;
    const QChar::Category cat = QChar::category(c);
    return cat != QChar::Other_Control && cat != QChar::Other_NotAssigned;
}

// The line read as a decimal number: 0 unless every character is a digit
// and the number fits an int. A NUL byte or any other character after the
// digits makes the line no number at all.
int wholeNumber(const QString &sText)
{
    qint64 iValue = 0;
    for (const QChar c : sText) {
        if (!isDigit(c))
            return 0;
        iValue = iValue * 10 + (c.unicode() - u'0');
        if (iValue > std::numeric_limits<int>::max())
            return 0;
    }
    return int(iValue);
}

} // namespace

// One read of one file: the working values of the line-by-line checks.
class SrtRun
{
public:
    SrtRun(const SrtReader &reader, SrtReadResult &result) : m_reader(reader), m_result(result) {}

    void run(TitleReadLines &lines);

private:
    // Tail: an empty line where a title number was expected, after at
    // least one title; only empty lines to the end make it the file's end.
    enum Stru { Numb = 1, Hour = 2, Text1 = 3, Text4 = 6, Blan = 7, Tail = 8 };

    void problem(qint64 iLine, const QString &sWhat) { problemAt(iLine, m_rows, sWhat); }
    void problemAt(qint64 iLine, int iRows, const QString &sWhat);
    void stopped(int iLine) { stoppedAt(iLine, m_rows); }
    void stoppedAt(int iLine, int iRows);
    void commit();
    void cutShort(int iStru);
    void recordLines(const SrtTitle &title);

    int veriNumb(const QString &sText);
    bool veriHour(const QString &sText);
    void veriText(const QString &sText);
    bool veriBlan(const QString &sText);
    void takeTimes(const QString &sText);

    const SrtReader &m_reader;
    SrtReadResult &m_result;
    TitleLineForm m_form; // tags carried within this file only
    SrtTitle m_pend;      // the title being read; numberText "" when none
    QString m_lastOut;    // time out of the last title handed over
    int m_rows = 0;       // file line number
    int m_line = 0;       // title number so far
    // Time out (HHMMSSmmm) of the last title that passed the time checks.
    // It lives for one file: carried over to the next file it would report
    // a file whose first title is not numbered 1 as starting too early.
    int m_prev = 0;
    int m_maxLines = 0;   // most text lines of any title so far
};

void SrtRun::problemAt(qint64 iLine, int iRows, const QString &sWhat)
{
    if (m_reader.m_onProblem)
        m_reader.m_onProblem(QStringLiteral("%1 (file line %2) - ").arg(iLine).arg(iRows) + sWhat);
}

void SrtRun::stoppedAt(int iLine, int iRows)
{
    problemAt(iLine, iRows, QStringLiteral("STOPPED BEFORE END OF FILE"));
    m_result.complete = false;
}

void SrtRun::commit()
{
    ++m_result.titles;
    m_pend.gridRow = m_result.titles;
    m_lastOut = m_pend.timeOut;
    if (m_reader.m_onTitle)
        m_reader.m_onTitle(m_pend);
    recordLines(m_pend);
    m_pend = SrtTitle();
}

void SrtRun::recordLines(const SrtTitle &title)
{
    if (!m_reader.recording())
        return;
    for (int t = 0; t < SrtTitle::kMaxLines; ++t) {
        const QString &grid = title.lines[t];
        if (m_reader.recordLine(grid, titleDisplayText(grid), title.gridRow, title.number, t + 3))
            m_result.warned = true;
    }
}

int SrtRun::veriNumb(const QString &sText)
{
    if (sText.isEmpty()) {
        problem(m_line, QStringLiteral("Title number · unexpected empty line"));
        stopped(m_line);
        return -1;
    }
    if (!isDigit(sText[0])) {
        // Wide enough for the number after the largest one a line can hold.
        problem(m_line, QStringLiteral("Title number · expected: %1").arg(qint64(m_line) + 1));
        stopped(m_line);
        return -1;
    }
    const int iRead = wholeNumber(sText);
    // Wide enough for the number after the largest one a line can hold.
    const qint64 iWant = m_line == 0 ? iRead : qint64(m_line) + 1;
    if (iWant == iRead)
        return iRead;
    problem(iWant, QStringLiteral("Title number · read: %1, expected: %2").arg(iRead).arg(iWant));
    m_result.warned = true;
    return iRead;
}

bool SrtRun::veriHour(const QString &sText)
{
    if (m_line == 1)
        m_prev = 0;
    if (sText.isEmpty()) {
        problem(m_line, QStringLiteral("Timecode · unexpected empty line"));
        stopped(m_line);
        return false;
    }
    if (sText.size() != SrtReader::kTimeLeng) {
        problem(m_line, QStringLiteral("Timecode · wrong length (should be 29 char.)"));
        stopped(m_line);
        return false;
    }

    const char *sFail = nullptr;
    if (!digitsAt(sText, {0, 1, 17, 18}))
        sFail = "Timecode · wrong hours format";
    else if (sText[2] != u':' || sText[19] != u':')
        sFail = "Timecode · wrong separator, expected ':'";
    else if (!digitsAt(sText, {3, 4, 20, 21}))
        sFail = "Timecode · wrong minutes format";
    else if (sText[5] != u':' || sText[22] != u':')
        sFail = "Timecode · wrong separator, expected ':'";
    else if (!digitsAt(sText, {6, 7, 23, 24}))
        sFail = "Timecode · wrong seconds format";
    else if (sText[8] != u',' || sText[25] != u',')
        sFail = "Timecode · wrong separator, expected ','";
    else if (!digitsAt(sText, {9, 10, 11, 26, 27, 28}))
        sFail = "Timecode · wrong milliseconds format";
    else if (QStringView(sText).mid(12, 5) != kArrow)
        sFail = "Timecode · wrong 'time in' - 'time out' separator, expected ' --> '";
    else {
        const int iIn = TimeCode::orderKey(sText, 0);
        const int iOut = TimeCode::orderKey(sText, 17);
        if (iIn >= iOut)
            sFail = "Timecode · time in >= time out";
        else if (iIn < m_prev)
            sFail = "Timecode · time in < previous time out";
        else
            m_prev = iOut;
    }
    if (sFail) {
        problem(m_line, QString::fromUtf8(sFail));
        m_result.warned = true;
    }
    return true;
}

void SrtRun::veriText(const QString &sText)
{
    int iChar = 0; // characters, not UTF-16 units: an emoji is one
    int iBad = 0;
    for (auto it = sText.cbegin(), end = sText.cend(); it != end; ++it) {
        char32_t c = it->unicode();
        if (it->isHighSurrogate() && it + 1 != end && (it + 1)->isLowSurrogate()) {
            c = QChar::surrogateToUcs4(*it, *(it + 1));
            ++it;
        }
        ++iChar;
        if (iBad == 0 && !isPrintable(c))
            iBad = iChar;
    }
    if (iChar > SrtReader::kTextMaxi) {
        problem(m_line, QStringLiteral("Text line · line length > 99 char."));
        m_result.warned = true;
    } else if (iBad > 0) {
        problem(m_line, QStringLiteral("Text line · non-printable character (at %1)").arg(iBad));
        m_result.warned = true;
    }
}

bool SrtRun::veriBlan(const QString &sText)
{
    if (sText.isEmpty())
        return true;
    problem(m_line, QStringLiteral("Line break not found, empty line expected"));
    stopped(m_line);
    return false;
}

// Time in and time out are the parts before and after the first arrow; a
// line without one keeps its fixed places, so the title still has times.
void SrtRun::takeTimes(const QString &sText)
{
    // Every arrow holds a '>': with only the one in its place there is no
    // other arrow to look for.
    constexpr int kOut = 17;
    if (QStringView(sText).mid(12, 5) == kArrow && sText.count(u'>') == 1) {
        m_pend.timeIn = sText.left(12);
        m_pend.timeOut = sText.mid(kOut);
        return;
    }
    const int iArro = sText.indexOf(kArrow);
    if (iArro < 0) {
        m_pend.timeIn = sText.left(12);
        m_pend.timeOut = sText.mid(17);
        // A fixed place may split a character of two units: a half is no
        // character, and could not be saved.
        if (m_pend.timeIn.back().isHighSurrogate())
            m_pend.timeIn.back() = QChar(QChar::ReplacementCharacter);
        if (m_pend.timeOut.front().isLowSurrogate())
            m_pend.timeOut.front() = QChar(QChar::ReplacementCharacter);
        return;
    }
    const int iFrom = iArro + kArrow.size();
    const int iNext = sText.indexOf(kArrow, iFrom);
    m_pend.timeIn = sText.left(iArro);
    m_pend.timeOut = iNext < 0 ? sText.mid(iFrom) : sText.mid(iFrom, iNext - iFrom);
}

// The file ended inside a block, before its time code or before its first
// text line: the title is kept, with a problem for what it lacks.
void SrtRun::cutShort(int iStru)
{
    if (iStru == Hour)
        problem(m_line, QStringLiteral("Timecode · unexpected empty line"));
    else if (iStru == Text1)
        problem(m_line, QStringLiteral("Text line · unexpected end of file"));
    else
        return;
    m_result.warned = true;
}

void SrtRun::run(TitleReadLines &lines)
{
    QStringView sTrim;
    int iStru = Numb;
    int iTail = 0; // file line of the empty line that began the tail
    bool bStop = false;
    while (lines.next(&sTrim)) {
        m_rows = lines.number();
        if (iStru == Numb && !m_pend.numberText.isEmpty())
            commit();

        const QString sLine = sTrim.toString();
        if (iStru == Tail) {
            if (sLine.isEmpty())
                continue;
            // More follows: the empty line stood where a number belongs.
            problemAt(m_line, iTail, QStringLiteral("Title number · unexpected empty line"));
            stoppedAt(m_line, iTail);
            bStop = true;
            break;
        }
        if (iStru == Numb && sLine.isEmpty() && m_result.titles > 0) {
            iStru = Tail;
            iTail = m_rows;
            continue;
        }
        if (iStru == Numb) {
            const int iNumb = veriNumb(sLine);
            if (iNumb < 0) {
                bStop = true;
                break;
            }
            m_line = iNumb;
            m_pend.number = iNumb;
            m_pend.numberText = sLine;
            iStru = Hour;
        } else if (iStru == Hour) {
            if (!veriHour(sLine)) {
                bStop = true;
                break;
            }
            takeTimes(sLine);
            iStru = Text1;
        } else if (iStru <= Text4) {
            const int n = iStru - Text1;
            if (sLine.isEmpty()) {
                m_pend.lines[n].clear();
                iStru = Numb;
            } else {
                m_pend.lines[n] = m_form.form(sLine);
                veriText(m_pend.lines[n]);
                m_maxLines = qMax(m_maxLines, n + 1);
                ++iStru;
            }
        } else {
            if (!veriBlan(sLine)) {
                bStop = true;
                break;
            }
            iStru = Numb;
        }
    }
    if (!bStop)
        cutShort(iStru);
    if (!m_pend.numberText.isEmpty()) {
        m_result.lastTimeOut = m_pend.timeOut;
        commit();
    } else if (!bStop) {
        m_result.lastTimeOut = m_lastOut; // the file ended in empty lines
    }
    m_result.linesPerTitle = m_maxLines;
}

QString SrtTitle::cell(int column) const
{
    if (column == 1)
        return timeIn;
    if (column == 2)
        return timeOut;
    const int t = column - 3;
    return t >= 0 && t < kMaxLines ? lines[t] : QString();
}

void SrtReader::parse(TitleReadLines &lines, SrtReadResult &result)
{
    SrtRun run(*this, result);
    run.run(lines);
}
