#include "TitleFile.h"

#include <QFile>

namespace {

constexpr qint64 kChunk = 64 * 1024;
constexpr char kCr = '\r';

// Scans byte by byte; the state carries over from one chunk to the next.
class Utf8Scan
{
public:
    // Returns true as soon as a sign of UTF-8 is seen.
    bool feed(const char *data, qint64 size)
    {
        for (qint64 i = 0; i < size; ++i) {
            const auto byte = static_cast<unsigned char>(data[i]);
            if (byte == static_cast<unsigned char>(kCr))
                continue;
            ++m_count;
            if ((m_count == 1 && byte == 0xEF) || byte == 0xC3 || byte == 0x9C
                || (byte == 0xBB && m_prev == 0xEF) || (byte == 0x99 && m_prev == 0x80))
                return true;
            m_prev = byte;
        }
        return false;
    }

private:
    qint64 m_count = 0;
    unsigned char m_prev = 0;
};

class LineScan
{
public:
    void feed(const char *data, qint64 size)
    {
        for (qint64 i = 0; i < size; ++i) {
            if (data[i] == '\n') {
                ++m_lines;
                m_open = false;
            } else if (data[i] != kCr) {
                m_open = true;
            }
        }
    }
    int lines() const { return m_lines + (m_open ? 1 : 0); }

private:
    int m_lines = 0;
    bool m_open = false; // text after the last line feed
};

} // namespace

namespace TitleFile {

bool isUtf8(const QByteArray &bytes)
{
    Utf8Scan scan;
    return scan.feed(bytes.constData(), bytes.size());
}

bool isUtf8(QIODevice &device)
{
    Utf8Scan scan;
    QByteArray chunk;
    while (!(chunk = device.read(kChunk)).isEmpty()) {
        if (scan.feed(chunk.constData(), chunk.size()))
            return true;
    }
    return false;
}

bool isUtf8(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return isUtf8(file);
}

int lineCount(const QByteArray &bytes)
{
    LineScan scan;
    scan.feed(bytes.constData(), bytes.size());
    return scan.lines();
}

int lineCount(QIODevice &device)
{
    LineScan scan;
    QByteArray chunk;
    while (!(chunk = device.read(kChunk)).isEmpty())
        scan.feed(chunk.constData(), chunk.size());
    return scan.lines();
}

int lineCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return lineCount(file);
}

} // namespace TitleFile
