// SPDX-License-Identifier: GPL-3.0-or-later
#include "LangCheck.h"

#include "LangFile.h"
#include "TextLines.h"

#include <QByteArray>
#include <QFile>
#include <QSet>

// Picks the language file in force beside the English one and finds the first fault in a file's
// bytes. langFileCheck() judges the header itself, passes each later line to langLineWhy() and
// collects the keys of sound lines; missing keys are looked for only once every line has passed.
// langFaultText() then words the result by line or, when the line is 0, by file alone.
QString langFileOtherInForce()
{
    return QFile::exists(langFileOther()) ? langFileOther() : langFileFrench();
}

namespace {

// What is wrong with one line after the header, trimmed as the reader trims
// it; empty when it is an entry in the format.
QString langLineWhy(QStringView sRaw)
{
    // Tested on the raw line, since trimming would remove a tab at either end.
    if (sRaw.contains(u'\t'))
        return QStringLiteral("a tab; the columns are lined up with blanks");
    // Decoding puts this character in place of bytes that are not valid UTF-8.
    if (sRaw.contains(QChar::ReplacementCharacter))
        return QStringLiteral("not UTF-8 text");
    const QStringView sLine = sRaw.trimmed();
    if (sLine.isEmpty())
        return QString();
    // Trimming removes the padding after a short key, so a blank that remains lies between two
    // words: "butOkOk Yes" fails here, "butOkOk" alone passes.
    if (sLine.left(19).trimmed().contains(u' '))
        return QStringLiteral("the text begins before column 21");
    // Index 19 is column 20; the size test keeps at(19) within a shorter line.
    if (sLine.size() > 19 && sLine.at(19) != u' ')
        return QStringLiteral("column 20 is not blank (a key of more than 19 characters, "
                              "or the text begins before column 21)");
    // 19 key columns, one blank and 99 of text make 119; langSplitEntry() would cut off the rest.
    if (sLine.size() > 119)
        return QStringLiteral("the text goes beyond column 119 (99 characters at most)");
    return QString();
}

} // namespace

LangFault langFileCheck(const QByteArray &bytes, const QStringList &sKeys)
{
    LangFault fault;
    const QByteArrayView body = bytes.startsWith("\xEF\xBB\xBF") ? QByteArrayView(bytes).sliced(3)
                                                                 : QByteArrayView(bytes);
    const QString sContent = QString::fromUtf8(body);
    TextLines lines(sContent);
    QStringView sRaw;
    int iLine = 0;
    QSet<QString> seen;
    while (lines.next(&sRaw)) {
        // Blank lines count too, so that the number agrees with an editor's.
        ++iLine;
        if (iLine == 1) {
            const QStringView sHead = sRaw.trimmed();
            if (sHead.contains(QChar::ReplacementCharacter))
                fault.sWhy = QStringLiteral("not UTF-8 text");
            else if (sHead.size() < 3 || sHead.size() > 19 || !sHead.startsWith(u'[')
                     || !sHead.endsWith(u']'))
                fault.sWhy = QStringLiteral("not the language's name in square brackets, "
                                            "17 characters at most, as in [English]");
            if (!fault.sWhy.isEmpty()) {
                fault.line = 1;
                return fault;
            }
            continue;
        }
        const QString sWhy = langLineWhy(sRaw);
        if (!sWhy.isEmpty()) {
            fault.line = iLine;
            fault.sWhy = sWhy;
            return fault;
        }
        QString sKey, sText;
        const QString sLine = sRaw.trimmed().toString();
        if (!sLine.isEmpty()) {
            langSplitEntry(sLine, &sKey, &sText);
            seen.insert(sKey);
        }
    }
    if (iLine == 0) {
        fault.line = 1;
        fault.sWhy = QStringLiteral("the file is empty");
        return fault;
    }
    // Follows the order of sKeys, so the first absent key in that list is the one named.
    for (const QString &sKey : sKeys) {
        if (!seen.contains(sKey)) {
            fault.sKey = sKey;
            fault.sWhy = QStringLiteral("no line for the key ") + sKey;
            return fault;
        }
    }
    return fault;
}

QString langFaultText(const LangFault &fault, const QString &sFileName)
{
    if (fault.line > 0)
        return sFileName + ", line " + QString::number(fault.line) + ": " + fault.sWhy;
    return sFileName + ": " + fault.sWhy;
}
