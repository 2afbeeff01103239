// SPDX-License-Identifier: GPL-3.0-or-later
#include "LangFile.h"

#include "TextLines.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>

namespace {

// Reads a language file into a table of keys and texts and looks texts up in it. readLangFile()
// fetches all the bytes, and parseLangFile() takes the name from the first line and an entry from
// each later line that is not blank. codes and texts are parallel lists: an entry must be added to
// both, or lookups pair the wrong ones.
constexpr int kKeyColumns = 19;   // columns 1-19 hold the key
constexpr int kTextColumn = 20;   // 0-based start of the text (column 21)
constexpr int kTextLength = 99;   // columns 21-119

// The file's text without the byte-order mark that a translator's editor
// may have put before the header.
QString textOf(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes.startsWith("\xEF\xBB\xBF") ? QByteArrayView(bytes).sliced(3)
                                                               : QByteArrayView(bytes));
}

} // namespace

QString LangTable::lookup(const QString &sKey) const
{
    const int iPos = codes.indexOf(sKey);
    // An unknown key comes back as its own text. For a repeated key, indexOf() finds the first
    // entry.
    if (iPos < 0 || iPos >= texts.size())
        return sKey;
    return texts.at(iPos);
}

void LangTable::clear()
{
    name.clear();
    codes.clear();
    texts.clear();
}

QString langNameFromHeader(const QString &sHeader)
{
    const QString sCut = sHeader.trimmed().left(kKeyColumns).trimmed();
    // Two characters or fewer leave no name between the brackets. "[English]" has 9, so mid(1, 7)
    // gives "English".
    if (sCut.size() <= 2)
        return QString();
    return sCut.mid(1, sCut.size() - 2);
}

// Index 19, column 20, goes to neither part. A line that ends before column 21 gives an empty
// text, not an error.
void langSplitEntry(const QString &sLine, QString *pKey, QString *pText)
{
    *pKey = sLine.left(kKeyColumns).trimmed();
    *pText = sLine.mid(kTextColumn, kTextLength).trimmed();
}

LangTable parseLangFile(const QByteArray &bytes)
{
    LangTable table;
    const QString sContent = textOf(bytes);
    TextLines lines(sContent);
    QStringView sRaw;
    bool bHeader = true;
    while (lines.next(&sRaw)) {
        const QString sLine = sRaw.trimmed().toString();
        if (bHeader) {
            table.name = langNameFromHeader(sLine);
            bHeader = false;
            continue;
        }
        if (sLine.isEmpty())
            continue;
        QString sKey, sText;
        langSplitEntry(sLine, &sKey, &sText);
        table.codes.append(sKey);
        table.texts.append(sText);
    }
    return table;
}

bool langTextShown(const QString &sText)
{
    for (const QChar c : sText)
        if (c.category() == QChar::Other_Control || c == QChar::ReplacementCharacter)
            return false;
    return true;
}

QStringList langTextFall(LangTable *pTable, const LangTable &fallBack)
{
    QStringList fell;
    for (int i = 0; i < pTable->size(); ++i) {
        const QString &sKey = pTable->codes.at(i);
        // A text that cannot be shown stays as it is when fallBack lacks the key, as lookup()
        // would return the key itself.
        if (langTextShown(pTable->texts.at(i)) || !fallBack.contains(sKey))
            continue;
        const QString sText = fallBack.lookup(sKey);
        if (!langTextShown(sText))
            continue;
        pTable->texts[i] = sText;
        fell.append(sKey);
    }
    return fell;
}

bool readLangFile(QIODevice &device, LangTable *pTable, QString *pError)
{
    // A device the caller had already opened is left open; only one opened here is closed again.
    const bool bOpened = !device.isOpen();
    // Not in text mode: that drops every carriage return, and with them the
    // line ends of a file whose lines end in carriage returns alone.
    if (bOpened && !device.open(QIODevice::ReadOnly)) {
        if (pError)
            *pError = device.errorString();
        return false;
    }
    if (!device.isReadable()) {
        if (pError)
            *pError = device.errorString();
        if (bOpened)
            device.close();
        return false;
    }
    const QByteArray bytes = device.readAll();
    // A read error half-way must not pass for a short file.
    const auto *pFile = qobject_cast<QFileDevice *>(&device);
    // A file keeps its error state after the read. For other devices the sign of failure is that
    // nothing came although the end was not reached.
    const bool bFailed = pFile ? pFile->error() != QFileDevice::NoError
                               : (bytes.isEmpty() && !device.atEnd());
    // Saved before close(), which resets the device's error string.
    const QString sError = device.errorString();
    if (bOpened)
        device.close();
    // Returns before *pTable is assigned, so a failed read leaves the caller's table untouched.
    if (bFailed) {
        if (pError)
            *pError = sError;
        return false;
    }
    *pTable = parseLangFile(bytes);
    return true;
}

bool readLangFile(const QString &sPath, LangTable *pTable, QString *pError)
{
    QFile oLang(sPath);
    return readLangFile(oLang, pTable, pError);
}
