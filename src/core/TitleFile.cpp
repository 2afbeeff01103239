// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleFile.h"

#include "TextLines.h"

#include <QFile>
#include <QtEndian>
#include <QStringDecoder>

namespace {

// Code page 1252 at 0x80 .. 0x9F; the five bytes it leaves undefined keep
// their Latin-1 value, a control character the checks report.
const char16_t kAnsiHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98
};

struct Mark
{
    const char *bytes;
    qsizetype size;
    TitleEncoding encoding;
    QStringConverter::Encoding converter;
};

// UTF-32 LE before UTF-16 LE: its mark begins with the other's.
const Mark kMarks[] = {
    {"\xFF\xFE\x00\x00", 4, TitleEncoding::Utf32Le, QStringConverter::Utf32LE},
    {"\x00\x00\xFE\xFF", 4, TitleEncoding::Utf32Be, QStringConverter::Utf32BE},
    {"\xEF\xBB\xBF", 3, TitleEncoding::Utf8Bom, QStringConverter::Utf8},
    {"\xFF\xFE", 2, TitleEncoding::Utf16Le, QStringConverter::Utf16LE},
    {"\xFE\xFF", 2, TitleEncoding::Utf16Be, QStringConverter::Utf16BE},
};

const Mark *markOf(const QByteArray &bytes)
{
    for (const Mark &mark : kMarks) {
        if (bytes.startsWith(QByteArrayView(mark.bytes, mark.size)))
            return &mark;
    }
    return nullptr;
}

// Bytes at the end that begin a UTF-8 character the file was cut before
// finishing: a lead byte followed by fewer continuation bytes than it
// announces. 0 when the last character is whole.
qsizetype cutTail(const QByteArray &bytes)
{
    const qsizetype iSize = bytes.size();
    for (qsizetype iBack = 1; iBack <= 3 && iBack <= iSize; ++iBack) {
        const auto byte = static_cast<unsigned char>(bytes[iSize - iBack]);
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: look further back
        if (byte < 0xC2 || byte > 0xF4)
            return 0; // no lead byte: the decoder judges it
        const int iWant = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        return iWant > iBack ? iBack : 0;
    }
    return 0;
}

// The text of a file without a byte-order mark, decided in one pass where
// it can be: UTF-8 with at least one multi-byte character gives Utf8; pure
// ASCII gives the same text as code page 1252 would, so it is kept as Ansi
// (a cut character at its end read as the code page reads those bytes).
// Only a file that stops being valid UTF-8 after a multi-byte character is
// decoded a second time, as code page 1252.
TitleEncoding decodeUtf8OrAnsi(const QByteArray &bytes, QString *pText)
{
    const qsizetype iTail = cutTail(bytes);
    const QByteArrayView whole(bytes.constData(), bytes.size() - iTail);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString sText = decoder.decode(whole);
    if (decoder.hasError()) {
        *pText = TitleFile::fromAnsi(bytes);
        return TitleEncoding::Ansi;
    }
    // Valid UTF-8 of only one-byte characters decodes to as many units.
    if (sText.size() == whole.size()) {
        if (iTail > 0)
            sText += TitleFile::fromAnsi(QByteArrayView(bytes).sliced(whole.size()));
        *pText = std::move(sText);
        return TitleEncoding::Ansi;
    }
    if (iTail > 0)
        sText.append(QChar(QChar::ReplacementCharacter));
    *pText = std::move(sText);
    return TitleEncoding::Utf8;
}

// UTF-32 after its mark, four bytes a character. A unit that is no
// character (above U+10FFFF, or a surrogate half) and a last unit cut
// short become replacement characters, as bad bytes do in the other
// encodings.
QString decodeUtf32(const QByteArray &bytes, qsizetype iFrom, bool bBig)
{
    const auto *pByte = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype iSize = bytes.size();
    QString sText;
    sText.reserve((iSize - iFrom) / 4 + 1);
    qsizetype i = iFrom;
    for (; i + 4 <= iSize; i += 4) {
        const char32_t u = bBig ? qFromBigEndian<quint32>(pByte + i) : qFromLittleEndian<quint32>(pByte + i);
        if (u > 0x10FFFF || QChar::isSurrogate(u))
            sText.append(QChar(QChar::ReplacementCharacter));
        else if (QChar::requiresSurrogates(u))
            sText.append(QChar(QChar::highSurrogate(u))).append(QChar(QChar::lowSurrogate(u)));
        else
            sText.append(QChar(char16_t(u)));
    }
    if (i < iSize)
        sText.append(QChar(QChar::ReplacementCharacter));
    return sText;
}

// The toolkit's UTF-16 decoder passes a surrogate half without its partner
// through; it is no character, and would be lost when the titles are saved
// in UTF-8.
void replaceLoneSurrogates(QString &sText)
{
    const qsizetype iSize = sText.size();
    QChar *pText = sText.data();
    for (qsizetype i = 0; i < iSize; ++i) {
        if (!pText[i].isSurrogate())
            continue;
        if (pText[i].isHighSurrogate() && i + 1 < iSize && pText[i + 1].isLowSurrogate())
            ++i;
        else
            pText[i] = QChar(QChar::ReplacementCharacter);
    }
}

} // namespace

QString titleEncodingName(TitleEncoding encoding)
{
    switch (encoding) {
    case TitleEncoding::Ansi:
        return QStringLiteral("ANSI");
    case TitleEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TitleEncoding::Utf8Bom:
        return QStringLiteral("UTF-8 BOM");
    case TitleEncoding::Utf16Le:
        return QStringLiteral("UTF-16 LE");
    case TitleEncoding::Utf16Be:
        return QStringLiteral("UTF-16 BE");
    case TitleEncoding::Utf32Le:
        return QStringLiteral("UTF-32 LE");
    case TitleEncoding::Utf32Be:
        return QStringLiteral("UTF-32 BE");
    }
    return QString();
}

namespace TitleFile {

QString fromAnsi(QByteArrayView bytes)
{
    QString sText = QString::fromLatin1(bytes);
    for (QChar &c : sText) {
        const char16_t u = c.unicode();
        if (u >= 0x80 && u <= 0x9F)
            c = QChar(kAnsiHigh[u - 0x80]);
    }
    return sText;
}

Text decode(const QByteArray &bytes)
{
    Text result;
    if (const Mark *mark = markOf(bytes)) {
        result.encoding = mark->encoding;
        if (mark->encoding == TitleEncoding::Utf32Le || mark->encoding == TitleEncoding::Utf32Be) {
            result.text = decodeUtf32(bytes, mark->size, mark->encoding == TitleEncoding::Utf32Be);
            return result;
        }
        // Stateless: a character cut off at the end still shows as a
        // replacement character. The decoder leaves out the mark.
        QStringDecoder decoder(mark->converter, QStringDecoder::Flag::Stateless);
        result.text = decoder.decode(bytes);
        if (mark->encoding != TitleEncoding::Utf8Bom)
            replaceLoneSurrogates(result.text);
        return result;
    }
    result.encoding = decodeUtf8OrAnsi(bytes, &result.text);
    return result;
}

TitleEncoding encoding(const QByteArray &bytes)
{
    return decode(bytes).encoding;
}

TitleEncoding encoding(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return TitleEncoding::Ansi;
    return encoding(file.readAll());
}

int lineCount(const QByteArray &bytes)
{
    return TextLines::count(decode(bytes).text);
}

int lineCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return lineCount(file.readAll());
}

} // namespace TitleFile
