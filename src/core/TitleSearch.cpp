// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleSearch.h"

namespace TitleSearch {

Hit find(const QString &sText, int iFrom, int iRows, const QList<int> &lisColu, const Cell &cell)
{
    // An empty string is contained in any text, so it would match the first cell looked at;
    // calling an empty cell would throw.
    if (sText.isEmpty() || !cell)
        return {};
    const QString sWant = sText.toLower();
    for (int r = qMax(0, iFrom); r < iRows; ++r)
        for (int c : lisColu)
            if (cell(r, c).toLower().contains(sWant))
                return {r, c};
    return {};
}

// A match in the last row gives iRows, from which find() reports the end.
int nextFrom(const Hit &hit, int iFrom) { return hit.found() ? hit.row + 1 : iFrom; }

} // namespace TitleSearch
