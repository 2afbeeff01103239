// SPDX-License-Identifier: GPL-3.0-or-later
// Reads one title file with the core reader, as the program does before the
// grid (decoding, checks, line forming, the widest-lines table with stand-in
// widths), and prints the number of titles and of problems. A whole process,
// so the reader benches time it the way they time the peers.
//   bench_readfile FILE   (a .srt file is read as SubRip, any other as text)
#include "SrtReader.h"
#include "TextReader.h"
#include "WidestLines.h"

#include <QFileInfo>
#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_readfile FILE\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    WidestLines widest;
    auto width = [](const QString &text) { return int(text.size()) * 11; };
    int titles = 0, problems = 0;
    bool opened = false;
    if (QFileInfo(path).suffix().toLower() == "srt") {
        SrtReader reader;
        reader.setWidestLines(&widest, width, width, 1918);
        reader.setTitleHandler([&](const SrtTitle &) { ++titles; });
        reader.setProblemHandler([&](const QString &) { ++problems; });
        opened = reader.readFile(path).opened;
    } else {
        TextReader reader;
        reader.setWidestLines(&widest, width, width, 1918);
        reader.setTitleHandler([&](const TextTitle &) { ++titles; });
        reader.setProblemHandler([&](const QString &) { ++problems; });
        opened = reader.readFile(path).opened;
    }
    if (!opened) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::printf("%d titles, %d problems\n", titles, problems);
    return 0;
}
