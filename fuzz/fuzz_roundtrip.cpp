// SPDX-License-Identifier: GPL-3.0-or-later
// Reads any bytes as a text and as a SubRip title file, saves the titles in
// the same format and reads the saved file again: the same titles come
// back, and saving them again gives the same file.
#include "fuzz_check.h"
#include "SrtReader.h"
#include "TextReader.h"
#include "TitleWriter.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <cstdlib>

namespace {

using fuzzcheck::check;

struct Read
{
    QList<WriteTitle> titles;
    int linesPerTitle = 1;
};

Read readText(const QByteArray &bytes)
{
    Read read;
    TextReader reader;
    reader.setTitleHandler([&](const TextTitle &t) {
        WriteTitle w;
        for (int i = 0; i < WriteTitle::kMaxLines; ++i)
            w.lines[i] = t.cell(3 + i);
        read.titles << w;
    });
    read.linesPerTitle = reader.readData(bytes).linesPerTitle;
    return read;
}

Read readSrt(const QByteArray &bytes)
{
    Read read;
    SrtReader reader;
    reader.setTitleHandler([&](const SrtTitle &t) {
        WriteTitle w;
        w.timeIn = t.timeIn;
        w.timeOut = t.timeOut;
        for (int i = 0; i < WriteTitle::kMaxLines; ++i)
            w.lines[i] = t.lines[i];
        read.titles << w;
    });
    read.linesPerTitle = reader.readData(bytes).linesPerTitle;
    return read;
}

QByteArray write(const Read &read, bool bSrt)
{
    TitleWriter writer(bSrt, read.linesPerTitle, false);
    for (const WriteTitle &t : read.titles)
        writer.add(t);
    return writer.content();
}

// A text file keeps a title's first line in its place and the other lines
// that are not empty in their order: the format has no empty line between
// two that are not.
QStringList textForm(const WriteTitle &t)
{
    QStringList lines{t.lines[0]};
    for (int i = 1; i < WriteTitle::kMaxLines; ++i) {
        if (!t.lines[i].isEmpty())
            lines << t.lines[i];
    }
    return lines;
}

// The time texts are saved as they stand, joined by the arrow. They read
// back when that line has the time code's length and its first arrow where
// the time code has it; otherwise only a title without times that nothing
// follows reads back (its line stops the read again). A line the reader
// stopped at, or cut at a second arrow, or one without an arrow whose time
// in ends in " -->", was no time code, and gives other times once saved.
bool timesReadBack(const QList<WriteTitle> &titles)
{
    const QString arrow = QStringLiteral(" --> ");
    for (qsizetype i = 0; i < titles.size(); ++i) {
        const WriteTitle &t = titles.at(i);
        const QString saved = t.timeIn + arrow + t.timeOut;
        const bool bNone = t.timeIn.isEmpty() && t.timeOut.isEmpty();
        if ((saved.size() != SrtReader::kTimeLeng || saved.indexOf(arrow) != 12)
            && !(bNone && i == titles.size() - 1))
            return false;
    }
    return true;
}

void checkText(const QByteArray &bytes)
{
    const Read first = readText(bytes);
    const QByteArray saved = write(first, false);
    const Read again = readText(saved);
    check(again.titles.size() == first.titles.size());
    for (qsizetype i = 0; i < first.titles.size(); ++i)
        check(textForm(again.titles.at(i)) == textForm(first.titles.at(i)));
    check(write(again, false) == saved);
}

void checkSrt(const QByteArray &bytes)
{
    const Read first = readSrt(bytes);
    if (!timesReadBack(first.titles))
        return;
    const QByteArray saved = write(first, true);
    const Read again = readSrt(saved);
    check(again.titles.size() == first.titles.size());
    for (qsizetype i = 0; i < first.titles.size(); ++i) {
        const WriteTitle &a = first.titles.at(i);
        const WriteTitle &b = again.titles.at(i);
        check(a.timeIn == b.timeIn && a.timeOut == b.timeOut);
        for (int k = 0; k < WriteTitle::kMaxLines; ++k)
            check(a.lines[k] == b.lines[k]);
    }
    check(write(again, true) == saved);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                     qsizetype(size));
    checkText(bytes);
    checkSrt(bytes);
    return 0;
}
