// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A display line can only show so much of a title line; laying out the rest
// of a very long one costs seconds. Keeps the first iShown characters that
// are shown and cuts there. The style tags <b>, <i>, <u> and their ends are
// not counted, but they are not passed on as they stand either: a line may
// hold thousands of them around a few letters. The cut line carries only
// the changes of style that reach a shown character, each written once,
// properly nested and closed at the end, so it holds at most six tags per
// shown character whatever the line holds. Comments ("<...>", shown by the
// display as nothing) are left out, as is everything after a "<" that is
// never closed. A line of no more than iShown characters comes back
// unchanged.
QString titleLineCut(const QString &sLine, qsizetype iShown);
