#include "SidePath.h"

QString titleSidePath(const QString &sTitleFile, const QString &sExtension)
{
    if (sTitleFile.isEmpty())
        return QString();
    const QString sPath = sTitleFile.left(sTitleFile.size() - 4) + sExtension;
    if (sPath == sTitleFile)
        return sTitleFile + sExtension;
    return sPath;
}
