#include "LangFile.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>

namespace {

constexpr int kKeyColumns = 19;   // columns 1-19 hold the key
constexpr int kTextColumn = 20;   // 0-based start of the text (column 21)
constexpr int kTextLength = 99;   // columns 21-119

// The file's text as a text-mode read gives it: without carriage returns,
// so CR LF and LF files read alike, and without the byte-order mark that a
// translator's editor may have put before the header.
QByteArray textOf(const QByteArray &bytes)
{
    QByteArray text = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    text.replace('\r', QByteArray());
    return text;
}

} // namespace

QString LangTable::lookup(const QString &sKey) const
{
    const int iPos = codes.indexOf(sKey);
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
    if (sCut.size() <= 2)
        return QString();
    return sCut.mid(1, sCut.size() - 2);
}

void langSplitEntry(const QString &sLine, QString *pKey, QString *pText)
{
    *pKey = sLine.left(kKeyColumns).trimmed();
    *pText = sLine.mid(kTextColumn, kTextLength).trimmed();
}

LangTable parseLangFile(const QByteArray &bytes)
{
    LangTable table;
    const QByteArray content = textOf(bytes);
    qsizetype iFrom = 0;
    bool bHeader = true;
    while (iFrom < content.size()) {
        qsizetype iEnd = content.indexOf('\n', iFrom);
        if (iEnd < 0)
            iEnd = content.size();
        const QString sLine = QString::fromUtf8(content.constData() + iFrom, iEnd - iFrom).trimmed();
        iFrom = iEnd + 1;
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

bool readLangFile(QIODevice &device, LangTable *pTable, QString *pError)
{
    const bool bOpened = !device.isOpen();
    if (bOpened && !device.open(QIODevice::ReadOnly | QIODevice::Text)) {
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
    const bool bFailed = pFile ? pFile->error() != QFileDevice::NoError
                               : (bytes.isEmpty() && !device.atEnd());
    const QString sError = device.errorString();
    if (bOpened)
        device.close();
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
