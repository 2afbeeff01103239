// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// The show as performed: when each title went on the air and off again,
// in milliseconds from the first title put on the air, with the lines the
// display showed. The caller hands in every change of what the display
// holds and of whether it is seen, with the time of a monotonic clock; the
// record keeps only what the audience could read: a title hidden by the
// display toggle ends there, and shown again it starts anew.
class ShowRecord
{
public:
    struct Title
    {
        qint64 on = 0;     // ms from the first title on the air
        qint64 off = -1;   // -1: still on the air
        QStringList lines; // the display's four lines, "" where empty
    };

    // The display now holds grid row iRow with these lines (all empty, or
    // iRow < 0: nothing). The same row with the same lines is no change.
    void take(int iRow, const QStringList &lines, qint64 iMsecs);
    // The display is seen (true) or hidden (false) from now on.
    void setShown(bool bShown, qint64 iMsecs);
    void clear();

    bool isEmpty() const { return m_titles.isEmpty(); }
    const QList<Title> &titles() const { return m_titles; }

    // The record as a SubRip file, a title still on the air ending at
    // iMsecs; lines 3 and 4 only within linesPerTitle, as the program's own
    // writer has it. Empty when nothing was on the air.
    QByteArray subRip(qint64 iMsecs, int linesPerTitle) const;

private:
    bool onAir() const { return m_shown && m_row >= 0; }
    void begin(qint64 iMsecs);
    void end(qint64 iMsecs);

    qint64 m_origin = -1;  // clock time of the first title on the air
    int m_row = -1;        // row on the display, -1 when it is empty
    QStringList m_lines;   // its lines
    bool m_shown = true;   // the display is seen
    QList<Title> m_titles;
};

// Where the record of a title file's show is saved: beside it, its name
// with ".performed.srt" for its extension (show.txt and show.srt alike give
// show.performed.srt).
QString showRecordPath(const QString &sTitleFile);
