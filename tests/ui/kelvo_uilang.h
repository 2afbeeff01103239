// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A language file for the tests: the entries given first, then every entry
// of the built-in English file, so that no key the program looks up is
// missing (the first entry of a key is the one used).

#include <QByteArray>
#include <QFile>

namespace kelvotest {

inline QByteArray fLangWhole(const QByteArray &sHeadAndEntries)
{
    QFile english(":/Help/Kelvo_Lang_En.txt");
    if (!english.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = english.readAll();
    QByteArray out = sHeadAndEntries;
    if (!out.endsWith('\n'))
        out += '\n';
    return out + all.mid(all.indexOf('\n') + 1); // without its header
}

} // namespace kelvotest
