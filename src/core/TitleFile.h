#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// The two looks at a title file taken before it is decoded: which encoding
// to read it with, and how many lines it has (the range of the progress bar).
// Both see the file as a text-mode read does: every carriage return byte is
// dropped, and a line ends at a line feed.
namespace TitleFile {

// True when the bytes show UTF-8: a first byte 0xEF, any 0xC3 or 0x9C, 0xBB
// after 0xEF, or 0x99 after 0x80. Otherwise the file is read as Latin-1.
bool isUtf8(const QByteArray &bytes);
bool isUtf8(QIODevice &device);     // reads from the current position to the end
bool isUtf8(const QString &path);   // a file that cannot be opened is Latin-1

// Lines ended by a line feed, plus a last line without one; empty gives 0.
int lineCount(const QByteArray &bytes);
int lineCount(QIODevice &device);   // reads from the current position to the end
int lineCount(const QString &path); // a file that cannot be opened gives 0

} // namespace TitleFile
