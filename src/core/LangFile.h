// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QByteArray;
class QIODevice;

// One language file read into memory: the language's name from the header
// and the keys with their texts, in file order (a key may occur twice; the
// first occurrence is the one looked up).
struct LangTable
{
    QString name;       // the header's name without its brackets
    QStringList codes;  // keys in file order
    QStringList texts;  // texts at the same positions as their keys

    // Text of the first entry whose key equals sKey exactly; the key itself
    // when no entry has it. Never fails.
    QString lookup(const QString &sKey) const;
    bool contains(const QString &sKey) const { return codes.contains(sKey); }
    int size() const { return codes.size(); }
    void clear();
};

// The language name held by a header line: trimmed, cut to 19 characters,
// trimmed again, first and last character dropped.
QString langNameFromHeader(const QString &sHeader);

// Splits one entry line (already trimmed, not empty) into key and text:
// columns 1-19 the key, column 20 unread, columns 21-119 the text.
void langSplitEntry(const QString &sLine, QString *pKey, QString *pText);

// Parses the whole content of a language file (UTF-8; lines end at LF,
// CR LF or a lone CR). Never fails: any bytes give some table.
LangTable parseLangFile(const QByteArray &bytes);

// Reads a language file from an open or closed device, or from a path (a
// resource path such as ":/Help/Kelvo_Lang_En.txt" works too). On success
// *pTable is replaced and true is returned. When the file cannot be opened or
// read, *pTable is left as it was, *pError (if given) receives the file
// system's error description and false is returned. A device the caller
// opened in text mode has lost its carriage returns before they are read.
bool readLangFile(QIODevice &device, LangTable *pTable, QString *pError = nullptr);
bool readLangFile(const QString &sPath, LangTable *pTable, QString *pError = nullptr);

// A text the interface can show as it stands: free of the control
// characters and undecodable bytes (replacement characters) that a file
// not written as UTF-8 text brings. An empty text is shown as nothing.
bool langTextShown(const QString &sText);

// Every text of *pTable that cannot be shown takes the text of the same key
// in fallBack (the built-in English), when fallBack has a text for it that
// can. Returns the keys that fell back, in file order.
QStringList langTextFall(LangTable *pTable, const LangTable &fallBack);

// Paths of the two language files the program knows.
inline QString langFileBuiltIn() { return QStringLiteral(":/Help/Kelvo_Lang_En.txt"); }
inline QString langFileOther() { return QStringLiteral("./Kelvo_Lang.txt"); }
