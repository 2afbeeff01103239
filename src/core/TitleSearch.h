// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <functional>

// The operator's search through the grid's titles: a piece of text looked
// for in the cells of the columns that are shown, row by row from a start
// row down to the last row, never wrapping round to the top. Case is ignored
// (both texts lower-cased); the match is a plain substring, so tags and time
// codes are searched like any other text.
namespace TitleSearch {

// The text of one cell; "" where there is none.
using Cell = std::function<QString(int iRows, int iColu)>;

struct Hit
{
    int row = -1;    // -1: the end of the file was reached
    int column = -1;
    bool found() const { return row >= 0; }
};

// The first cell, from row iFrom to row iRows - 1 and within a row in the
// order of lisColu, whose text holds sText. An empty sText finds nothing.
Hit find(const QString &sText, int iFrom, int iRows, const QList<int> &lisColu, const Cell &cell);

// The row a repeated search starts at after a search from iFrom: below the
// match, so several matches in one row are reported once; at the end of the
// file it stays, so a further search reports the end again.
int nextFrom(const Hit &hit, int iFrom);

} // namespace TitleSearch
