// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleWriter.h"

namespace {

const char kLineEnd = '\n';

bool takesBlankAfter(QChar c)
{
    return c == u'(' || c == u'[' || c == u'{';
}

bool takesBlankBefore(QChar c)
{
    return c == u')' || c == u']' || c == u'}';
}

} // namespace

// Reading halves every run of blanks, of "<" and of ">" (a run of n keeps
// n / 2, rounded up); then a run of blanks loses one more blank when an
// opening bracket stands before it and one more when a closing bracket
// follows it. Each run is written as the shortest run that reading turns
// back into the grid line's: 2n - 1 for n, the blanks the brackets take
// counted in n, so a single blank or angle between letters stays as it is.
QString TitleWriter::readBack(const QString &sLine)
{
    const qsizetype iSize = sLine.size();
    QString sOut;
    qsizetype iCopied = 0; // sLine up to here is in sOut
    for (qsizetype i = 0; i < iSize;) {
        const QChar c = sLine.at(i);
        if (c != u' ' && c != u'<' && c != u'>') {
            ++i;
            continue;
        }
        qsizetype iEnd = i + 1;
        while (iEnd < iSize && sLine.at(iEnd) == c)
            ++iEnd;
        qsizetype iRun = iEnd - i;
        if (c == u' ') {
            iRun += (i > 0 && takesBlankAfter(sLine.at(i - 1))) ? 1 : 0;
            iRun += (iEnd < iSize && takesBlankBefore(sLine.at(iEnd))) ? 1 : 0;
        }
        const qsizetype iWrite = 2 * iRun - 1;
        if (iWrite != iEnd - i) {
            if (sOut.isEmpty())
                sOut.reserve(iSize + iWrite);
            sOut.append(QStringView(sLine).mid(iCopied, iEnd - iCopied));
            sOut.append(QString(iWrite - (iEnd - i), c));
            iCopied = iEnd;
        }
        i = iEnd;
    }
    if (iCopied == 0)
        return sLine;
    sOut.append(QStringView(sLine).mid(iCopied));
    return sOut;
}

TitleWriter::TitleWriter(bool bSubRip, int linesPerTitle, bool bSecondText)
    : m_subRip(bSubRip), m_linesPerTitle(linesPerTitle), m_secondText(bSecondText)
{
}

void TitleWriter::line(const QString &sLine)
{
    // A first title that begins with a byte-order mark character keeps it
    // behind a mark of the file's own, which reading leaves out.
    if (m_content.isEmpty() && sLine.startsWith(QChar(QChar::ByteOrderMark)))
        m_content += "\xEF\xBB\xBF";
    m_content += sLine.toUtf8();
    m_content += kLineEnd;
}

void TitleWriter::add(const WriteTitle &title)
{
    QString sLin1 = readBack(title.lines[0]);
    QString sLin2 = readBack(title.lines[1]);
    // A one-line title kept on the second line for the display is saved as
    // an ordinary one-line title.
    if (m_secondText && sLin1.isEmpty()) {
        sLin1 = sLin2;
        sLin2.clear();
    }
    const QString sLin3 = readBack(title.lines[2]);
    const QString sLin4 = readBack(title.lines[3]);

    if (!m_subRip) {
        QString sOut = sLin1;
        if (m_linesPerTitle > 1 && !sLin2.isEmpty())
            sOut += QLatin1Char('\\') + sLin2;
        if (m_linesPerTitle > 2 && !sLin3.isEmpty())
            sOut += QLatin1Char('\\') + sLin3;
        if (m_linesPerTitle > 3 && !sLin4.isEmpty())
            sOut += QLatin1Char('\\') + sLin4;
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
