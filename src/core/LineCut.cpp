#include "LineCut.h"

#include <QStringView>

namespace {
// 'b', 'i' or 'u' for a style tag at i, upper case for its end; 0 for none.
char16_t fCutTag(QStringView s, qsizetype i, qsizetype *pLen)
{
    const bool bEnd = i + 1 < s.size() && s.at(i + 1) == u'/';
    const qsizetype k = i + (bEnd ? 2 : 1);
    if (k + 1 >= s.size() || s.at(k + 1) != u'>')
        return 0;
    const char16_t c = s.at(k).unicode();
    if (c != u'b' && c != u'i' && c != u'u')
        return 0;
    *pLen = k + 2 - i;
    return bEnd ? char16_t(c - 32) : c;
}
} // namespace

QString titleLineCut(const QString &sLine, qsizetype iShown)
{
    if (sLine.size() <= iShown)
        return sLine;
    const QStringView s(sLine);
    QString sOpen; // the open sections, outermost first
    qsizetype iCount = 0;
    qsizetype i = 0;
    while (i < s.size()) {
        if (s.at(i) == u'<') {
            qsizetype iLen = 0;
            if (const char16_t tag = fCutTag(s, i, &iLen)) {
                if (tag >= u'a') {
                    sOpen += QChar(tag);
                } else {
                    const qsizetype at = sOpen.lastIndexOf(QChar(char16_t(tag + 32)));
                    if (at >= 0)
                        sOpen.remove(at, 1);
                }
                i += iLen;
                continue;
            }
            // A comment shows nothing; one never closed hides the rest.
            const qsizetype close = s.indexOf(u'>', i);
            if (close < 0)
                return sLine;
            i = close + 1;
            continue;
        }
        if (iCount == iShown)
            break;
        ++iCount;
        ++i;
    }
    if (i >= s.size())
        return sLine;
    QString out = sLine.left(i);
    for (qsizetype k = sOpen.size() - 1; k >= 0; --k)
        out += QLatin1String("</") + sOpen.at(k) + QLatin1Char('>');
    return out;
}
