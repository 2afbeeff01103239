// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimeCode.h"

namespace {

// A field read the way the rest of the program reads numbers: surrounding
// blanks and a sign allowed, anything else gives 0, as does a field past the
// end of a short text.
int field(QStringView sCode, int iFrom, int iLeng)
{
    if (iFrom >= sCode.size())
        return 0;
    return sCode.mid(iFrom, iLeng).toInt();
}

int digitsAt(QStringView sText, int iFrom, int iCount)
{
    int iValue = 0;
    for (int i = 0; i < iCount; ++i)
        iValue = iValue * 10 + (sText[iFrom + i].unicode() - u'0');
    return iValue;
}

QString twoDigits(qint64 iValue)
{
    return QString::number(iValue).rightJustified(2, QLatin1Char('0'));
}

} // namespace

namespace TimeCode {

int toMsecs(QStringView code)
{
    int iHour = field(code, 0, 2);
    int iMinu = field(code, 3, 2);
    int iSeco = field(code, 6, 2);
    int iMsec = field(code, 9, 3);
    if (iHour == 99)
        iHour = iMinu = iSeco = iMsec = 0;
    if (iHour < 0 || iHour > 23 || iMinu < 0 || iMinu > 59 || iSeco < 0 || iSeco > 59
        || iMsec < 0 || iMsec > 999)
        return kInvalid;
    return ((iHour * 60 + iMinu) * 60 + iSeco) * 1000 + iMsec;
}

int orderKey(QStringView sText, int iFrom)
{
    return digitsAt(sText, iFrom, 2) * 10000000 + digitsAt(sText, iFrom + 3, 2) * 100000
        + digitsAt(sText, iFrom + 6, 2) * 1000 + digitsAt(sText, iFrom + 9, 3);
}

QString format(qint64 msecs)
{
    if (msecs < 0)
        return QString();
    const qint64 iHour = msecs / 3600000;
    const qint64 iMinu = msecs / 60000 % 60;
    const qint64 iSeco = msecs / 1000 % 60;
    return twoDigits(iHour) + u':' + twoDigits(iMinu) + u':' + twoDigits(iSeco) + u','
        + QString::number(msecs % 1000).rightJustified(3, QLatin1Char('0'));
}

QString clockText(int msecs)
{
    if (msecs < 0 || msecs >= kDay)
        return QString();
    return format(msecs).left(8);
}

} // namespace TimeCode
