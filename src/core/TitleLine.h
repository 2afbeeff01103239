// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Turns one raw title line into its grid form: white space tidied and the
// style tags <b>, <i>, <u> balanced, with open sections carried from one line
// to the next. Each reader owns one of these for the file it reads, so a
// section left open at the end of one file never reaches the next file or a
// settings line.
class TitleLineForm
{
public:
    QString form(const QString &raw);
    void reset() { m_bold = m_italic = m_underline = false; }

    bool bold() const { return m_bold; }
    bool italic() const { return m_italic; }
    bool underline() const { return m_underline; }

private:
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
};

// The text the display shows for a grid line: trimmed, then every "<b>",
// "</b>", "<i>", "</i>", "<u>" and "</u>" removed (exact case; "<I>" stays).
// This is the text whose width and length are measured.
QString titleDisplayText(const QString &gridLine);
