#pragma once

#include <QFont>

// Weights are written and read on the 0 .. 99 scale of the settings files
// (50 normal, 75 bold); the toolkit keeps that conversion as "legacy".
inline void fFontWeigSet(QFont &font, int weight)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    font.setLegacyWeight(weight);
    QT_WARNING_POP
}

inline int fFontWeigGet(const QFont &font)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return font.legacyWeight();
    QT_WARNING_POP
}
