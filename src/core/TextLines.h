// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

// The lines of a decoded text file, as every reader of the program's files
// takes them. A line ends at a line feed, at a carriage return and line
// feed, or at a lone carriage return (files saved by old Mac editors and
// some subtitle tools). A run of carriage returns just before a line feed
// ends one line with it, as in files converted to CR LF twice. A last line
// without an end counts too; an empty text has no line. No line holds a
// carriage return or a line feed.
class TextLines
{
public:
    explicit TextLines(QStringView text) : m_text(text) {}

    // The next line into *pLine; false at the end of the text.
    bool next(QStringView *pLine);

    // How many lines next() hands out for the text.
    static int count(QStringView text);

private:
    qsizetype after(char16_t c, qsizetype iFrom) const; // its place from iFrom, else the size

    QStringView m_text;
    qsizetype m_pos = 0;
    qsizetype m_feed = -1;   // the next line feed at or after m_pos once found
    qsizetype m_return = -1; // the next carriage return likewise
    qsizetype m_loneUntil = 0; // carriage returns before this one are lone line ends
};
