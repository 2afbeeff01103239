// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// One title as the grid holds it: its times (SubRip files) and its four
// lines in their grid forms, tags included; "" where a line is empty.
struct WriteTitle
{
    static constexpr int kMaxLines = 4;

    QString timeIn;
    QString timeOut;
    QString lines[kMaxLines];
};

// Writes titles back in the form the readers take, in UTF-8 whatever the
// file was read in, one line feed at the end of each line.
//
// Text file: one line per title, its lines joined by backslashes; empty
// lines are left out, and so are lines beyond linesPerTitle.
// SubRip file: one block per title, numbered 1, 2, 3 ... in the order
// added whatever numbers the file had; the times as they stand; its
// non-empty lines (line 2 whenever it has text, lines 3 and 4 only within
// linesPerTitle); an empty line.
// In both, with secondText on, a title whose first line is empty has its
// second line written as its first. Each line is written so that reading
// forms it back into the grid's line (see readBack).
class TitleWriter
{
public:
    TitleWriter(bool bSubRip, int linesPerTitle, bool bSecondText);

    void add(const WriteTitle &title);
    const QByteArray &content() const { return m_content; }

    // The text to write for a grid line so that reading forms it back into
    // the same line: the runs of blanks and angles that forming shortens
    // are lengthened. A line as forming leaves it always reads back whole.
    static QString readBack(const QString &sLine);

private:
    void line(const QString &sLine);

    bool m_subRip;
    int m_linesPerTitle;
    bool m_secondText;
    int m_number = 0;
    QByteArray m_content;
};
