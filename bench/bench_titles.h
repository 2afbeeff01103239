// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The title files the benches read: a film's titles of one or two lines of
// 1 to 8 words from a small vocabulary, some in italics, every line its own
// mix of words; or, with bAlike, every line nearly as wide as every other
// (the worst case for anything that skips lines which cannot reach the
// widest-lines table).

#include "TimeCode.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <iterator>

namespace benchtitles {

const char *const kWords[] = {"I",     "you",   "we",    "never", "said",   "that",  "the",
                              "house", "is",    "on",    "fire",  "Where",  "were", "going",
                              "now?",  "Don't", "look",  "back.", "Maybe",  "tomorrow", "it",
                              "will",  "rain",  "again", "and",   "nobody", "knows", "why."};

inline QStringList fTitle(int i, bool bAlike, quint32 &seed)
{
    if (bAlike)
        return {QString("<i>Title %1, the first line</i>").arg(i),
                QString("Second line, %1, a little longer").arg(i)};
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % quint32(n));
    };
    auto line = [&]() {
        QString s;
        for (int w = 1 + next(8); w > 0; --w)
            s += QString(s.isEmpty() ? "" : " ") + kWords[next(int(std::size(kWords)))];
        return s;
    };
    QStringList lines{next(5) == 0 ? "<i>" + line() + "</i>" : line()};
    if (next(2) == 0)
        lines << line();
    return lines;
}

// The bytes of a file of the kind ("srt" or "txt"): pure ASCII, as most
// English films' titles are.
inline QByteArray fTitles(const QString &kind, int titles, bool bAlike)
{
    quint32 seed = 12345;
    // A title every 0.6 s; closer for more than 100,000, to stay within a day.
    const qint64 iStep = titles > 100000 ? 80 : 600;
    QByteArray all;
    all.reserve(qsizetype(titles) * 64);
    for (int i = 1; i <= titles; ++i) {
        const QStringList lines = fTitle(i, bAlike, seed);
        QString one;
        if (kind == "srt") {
            const qint64 in = qint64(i) * iStep;
            one = QString("%1\n%2 --> %3\n%4\n\n")
                      .arg(i)
                      .arg(TimeCode::format(in), TimeCode::format(in + iStep * 5 / 6), lines.join('\n'));
        } else {
            one = lines.join('\\') + '\n';
        }
        all += one.toUtf8();
    }
    return all;
}

} // namespace benchtitles
