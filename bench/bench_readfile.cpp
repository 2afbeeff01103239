// SPDX-License-Identifier: GPL-3.0-or-later
// Reads one title file with the core reader as the program does before the
// grid: decoding, checks, line forming, and the widest-lines table with the
// program's width measure on its fonts. Prints the titles, the problems and
// the resident size. A whole process, so the reader benches time it the way
// they time the peers.
//   bench_readfile FILE   (a .srt file is read as SubRip, any other as text)
#include "bench_reader.h"

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_readfile FILE\n");
        return 2;
    }
    benchreader::fPlatform();
    QGuiApplication app(argc, argv);
    const QString path = QString::fromLocal8Bit(argv[1]);
    const benchreader::ProgramFonts fonts;
    benchreader::ProgramMeasure measure(fonts);
    const long rss0 = benchreader::fStatusKb("VmRSS");
    const benchreader::ReadCount count = benchreader::fRead(path, measure.gridWidth(),
                                                            measure.rowsWidth());
    if (!count.opened) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::printf("%d titles, %d problems; resident %ld kB before the read, %ld kB after, "
                "peak %ld kB\n",
                count.titles, count.problems, rss0, benchreader::fStatusKb("VmRSS"),
                benchreader::fStatusKb("VmHWM"));
    return 0;
}
