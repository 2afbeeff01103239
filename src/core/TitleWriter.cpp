/*
 * Builds the whole output in memory: add() chooses which of a title's lines are written and in
 * which layout, and line() appends each to the content as UTF-8 with its line feed. Block numbers
 * come from a counter that runs for the life of the writer, so each output needs a writer of its
 * own.
 */
#include "TitleWriter.h"

namespace {
const char kLineEnd = '\n';
} // namespace

TitleWriter::TitleWriter(bool bSubRip, int linesPerTitle, bool bSecondText)
    : m_subRip(bSubRip), m_linesPerTitle(linesPerTitle), m_secondText(bSecondText)
{
}

void TitleWriter::line(const QString &sLine)
{
    m_content += sLine.toUtf8();
    m_content += kLineEnd;
}

void TitleWriter::add(const WriteTitle &title)
{
    QString sLin1 = title.lines[0];
    QString sLin2 = title.lines[1];
    // A one-line title kept on the second line for the display is saved as
    // an ordinary one-line title.
    if (m_secondText && sLin1.isEmpty()) {
        sLin1 = sLin2;
        sLin2.clear();
    }
    const QString &sLin3 = title.lines[2];
    const QString &sLin4 = title.lines[3];

    if (!m_subRip) {
        QString sOut = sLin1;
        if (m_linesPerTitle > 1 && !sLin2.isEmpty())
            sOut += QLatin1Char('\\') + sLin2;
        if (m_linesPerTitle > 2 && !sLin3.isEmpty())
            sOut += QLatin1Char('\\') + sLin3;
        if (m_linesPerTitle > 3 && !sLin4.isEmpty())
            sOut += QLatin1Char('\\') + sLin4;
        // A title without any text still writes an empty line, which keeps one line per title.
        line(sOut);
        return;
    }

    line(QString::number(++m_number));
    line(title.timeIn + QStringLiteral(" --> ") + title.timeOut);
    if (!sLin1.isEmpty())
        line(sLin1);
    if (!sLin2.isEmpty())
        line(sLin2);
    if (m_linesPerTitle > 2 && !sLin3.isEmpty())
        line(sLin3);
    if (m_linesPerTitle > 3 && !sLin4.isEmpty())
        line(sLin4);
    line(QString());
}
