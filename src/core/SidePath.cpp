// SPDX-License-Identifier: GPL-3.0-or-later
#include "SidePath.h"

QString titleSidePath(const QString &sTitleFile, const QString &sExtension)
{
    if (sTitleFile.isEmpty())
        return QString();
    // The extension is searched in the file name only, never in a folder's,
    // and a name that starts with its only dot (".titles") has none.
    const qsizetype iName = sTitleFile.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype iDot = sTitleFile.lastIndexOf(QLatin1Char('.'));
    const QString sStem = iDot > iName ? sTitleFile.left(iDot) : sTitleFile;
    const QString sPath = sStem + sExtension;
    if (sPath == sTitleFile)
        return sTitleFile + sExtension;
    return sPath;
}
