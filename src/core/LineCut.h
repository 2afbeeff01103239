#pragma once

#include <QString>

// A display line can only show so much of a title line; laying out the rest
// of a very long one costs seconds. Keeps the first iShown characters that
// are shown (the style tags <b>, <i>, <u> and their ends, and comments in
// "<...>", are not counted; comments are kept as they are), cuts there, and
// closes the style sections still open, innermost first, so the tags stay
// balanced. A line with no more than iShown shown characters comes back
// unchanged.
QString titleLineCut(const QString &sLine, qsizetype iShown);
