// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// How a title file's bytes are turned into text.
enum class TitleEncoding {
    Ansi,    // the Windows code page 1252 (pure ASCII files too)
    Utf8,    // valid UTF-8 without a byte-order mark
    Utf8Bom, // UTF-8 after a byte-order mark
    Utf16Le,
    Utf16Be,
    Utf32Le,
    Utf32Be,
};

// The name the file info window shows: "ANSI", "UTF-8", "UTF-8 BOM",
// "UTF-16 LE" and so on.
QString titleEncodingName(TitleEncoding encoding);
// UTF-8, with or without a byte-order mark.
inline bool titleEncodingIsUtf8(TitleEncoding encoding)
{
    return encoding == TitleEncoding::Utf8 || encoding == TitleEncoding::Utf8Bom;
}

// The looks at a title file taken before its lines are read: which encoding
// it is in, its text, and how many lines it has (the progress bar's range).
// Both title readers take their text from decode(), so they always agree.
namespace TitleFile {

struct Text
{
    TitleEncoding encoding = TitleEncoding::Ansi;
    QString text; // without the byte-order mark
};

// A byte-order mark decides (UTF-8, UTF-16 or UTF-32, either byte order).
// Otherwise a file that is valid UTF-8 and holds at least one multi-byte
// character is UTF-8; its last character may be cut short by the end of the
// file and reads as a replacement character. Anything else, pure ASCII too,
// is ANSI.
TitleEncoding encoding(const QByteArray &bytes);
TitleEncoding encoding(const QString &path); // a file that cannot be opened is ANSI

// The decision above and the text it gives. Bytes that do not decode become
// replacement characters, and so do UTF-16 surrogate halves without their
// partner and UTF-32 units that are no character; the five bytes code page
// 1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control
// characters of the same value.
Text decode(const QByteArray &bytes);

// Code page 1252: Latin-1 with printable letters in place of 0x80 .. 0x9F.
QString fromAnsi(QByteArrayView bytes);

// Lines of the decoded text, as TextLines hands them out; empty gives 0.
int lineCount(const QByteArray &bytes);
int lineCount(const QString &path); // a file that cannot be opened gives 0

} // namespace TitleFile
