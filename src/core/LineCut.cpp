// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineCut.h"

#include <QList>
#include <QStringView>

#include <array>

namespace {
// 0, 1, 2 for a <b>, <i>, <u> tag at i, 3 + that for its end; -1 for none.
int fCutTag(QStringView s, qsizetype i, qsizetype *pLen)
{
    const bool bEnd = i + 1 < s.size() && s.at(i + 1) == u'/';
    const qsizetype k = i + (bEnd ? 2 : 1);
    if (k + 1 >= s.size() || s.at(k + 1) != u'>')
        return -1;
    const int kind = QStringView(u"biu").indexOf(s.at(k));
    if (kind < 0)
        return -1;
    *pLen = k + 2 - i;
    return bEnd ? kind + 3 : kind;
}

// The styles written so far, outermost first, against the styles the line
// asks for: each kind's count of sections opened and not yet closed.
class cutStyle
{
public:
    void take(int tag)
    {
        if (tag < 3)
            ++m_depth[tag];
        else if (m_depth[tag - 3] > 0)
            --m_depth[tag - 3];
        m_dirty = true;
    }

    // Brings the written styles to those asked for, before a shown character.
    void write(QString &out)
    {
        if (!m_dirty)
            return;
        m_dirty = false;
        qsizetype keep = 0; // sections written that may stay open
        while (keep < m_open.size() && m_depth[m_open.at(keep)] > 0)
            ++keep;
        for (qsizetype k = m_open.size() - 1; k >= keep; --k)
            fEnd(out, m_open.at(k));
        QList<int> open = m_open.mid(0, keep);
        // Sections closed only to reach an inner one open again, in order.
        for (qsizetype k = keep + 1; k < m_open.size(); ++k)
            if (m_depth[m_open.at(k)] > 0)
                open << m_open.at(k);
        for (int kind = 0; kind < 3; ++kind)
            if (m_depth[kind] > 0 && !open.contains(kind))
                open << kind;
        for (qsizetype k = keep; k < open.size(); ++k)
            fBeg(out, open.at(k));
        m_open = open;
    }

    void close(QString &out)
    {
        for (qsizetype k = m_open.size() - 1; k >= 0; --k)
            fEnd(out, m_open.at(k));
        m_open.clear();
    }

private:
    static void fBeg(QString &out, int kind)
    {
        out += u'<';
        out += QChar(u"biu"[kind]);
        out += u'>';
    }
    static void fEnd(QString &out, int kind)
    {
        out += QLatin1String("</");
        out += QChar(u"biu"[kind]);
        out += u'>';
    }

    std::array<qsizetype, 3> m_depth{};
    QList<int> m_open;
    bool m_dirty = false; // a tag came since the last write
};
} // namespace

QString titleLineCut(const QString &sLine, qsizetype iShown)
{
    if (sLine.size() <= iShown)
        return sLine;
    const QStringView s(sLine);
    cutStyle style;
    QString out;
    out.reserve(qMin<qsizetype>(s.size(), iShown * 2 + 16));
    qsizetype iCount = 0;
    qsizetype i = 0;
    while (i < s.size() && iCount < iShown) {
        if (s.at(i) == u'<') {
            qsizetype iLen = 0;
            const int tag = fCutTag(s, i, &iLen);
            if (tag >= 0) {
                style.take(tag);
                i += iLen;
                continue;
            }
            // A comment shows nothing; one never closed hides the rest.
            const qsizetype close = s.indexOf(u'>', i);
            if (close < 0)
                break;
            i = close + 1;
            continue;
        }
        style.write(out);
        out += s.at(i);
        ++iCount;
        ++i;
    }
    style.close(out);
    return out;
}
