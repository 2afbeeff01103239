// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QStringView>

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

// The most characters a box of iWidt x iHeig in this font can show: as many
// to a line as the narrowest of a few narrow characters allows, and two
// more, on as many lines as fit and two more. A longer text can be cut to it
// before it is laid out, for nothing past it can be seen.
inline qsizetype fFontRoom(const QFont &font, int iWidt, int iHeig)
{
    const QFontMetrics metrics(font);
    int iNarrow = qMax(iWidt, 1);
    for (const QChar c : QStringView(u" .,:;'!|il1"))
        iNarrow = qMin(iNarrow, metrics.horizontalAdvance(c));
    const qsizetype iLine = qsizetype(qMax(iWidt, 1)) / qMax(iNarrow, 1) + 2;
    return iLine * (iHeig / qMax(metrics.lineSpacing(), 1) + 2);
}
