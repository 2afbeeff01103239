// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QByteArray;

// The language files beside the built-in English one: the working folder's
// own, and the French one the program holds, in force when the working
// folder has none.
inline QString langFileFrench() { return QStringLiteral(":/Help/Kelvo_Lang_Fr.txt"); }
QString langFileOtherInForce(); // "./Kelvo_Lang.txt" if it exists, else the French one

// The first place where a language file is not in the format: line 0 when
// it is. A key it lacks has no line: sKey names it, and sWhy says so.
struct LangFault
{
    int line = 0;    // 1 = the header
    QString sKey;    // a key of sKeys the file has no entry for
    QString sWhy;    // what is wrong, in English
    bool bad() const { return line > 0 || !sKey.isEmpty(); }
};

// Checks the whole content of a language file (as readLangFile reads it)
// against the keys the program looks up: the header, then each line in
// turn (UTF-8, no tab, the key in columns 1-19 as one word, column 20 blank,
// the text within columns 21-119), then every key of sKeys present.
LangFault langFileCheck(const QByteArray &bytes, const QStringList &sKeys);

// One line for the operator: "Kelvo_Lang.txt, line 12: ..." or
// "Kelvo_Lang.txt: no line for the key butOkOk".
QString langFaultText(const LangFault &fault, const QString &sFileName);
