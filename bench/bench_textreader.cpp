// SPDX-License-Identifier: GPL-3.0-or-later
// The core text reader on generated title files of growing size, as a whole
// process (start-up measured apart) and in one process with stand-in widths,
// with the program's width measure and with every line laid out, with the
// cost per title so anything worse than linear shows. argv[1]: runs per
// figure (5).
#include "bench_reader.h"

#include "TextReader.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray fMakeFile(int titles)
{
    QByteArray bytes;
    bytes.reserve(titles * 64);
    for (int k = 1; k <= titles; ++k) {
        bytes += "Title number " + QByteArray::number(k) + ", with caf\xC3\xA9";
        if (k % 3 == 0)
            bytes += "\\<i>a second line in italics";
        if (k % 7 == 0)
            bytes += "\\<b>and\\a fourth</b>";
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    using benchreader::Times;
    benchreader::fPlatform();
    QGuiApplication app(argc, argv);
    const int n = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const int sizes[] = {2000, 10000, 100000};
    QString paths[3];
    for (int k = 0; k < 3; ++k) {
        paths[k] = dir.filePath(QString("t%1.txt").arg(sizes[k]));
        QFile file(paths[k]);
        if (!file.open(QIODevice::WriteOnly) || file.write(fMakeFile(sizes[k])) < 0)
            return 1;
    }
    const QString tiny = dir.filePath("tiny.txt");
    {
        QFile file(tiny);
        if (!file.open(QIODevice::WriteOnly) || file.write(fMakeFile(1)) < 0)
            return 1;
    }
    const QString core = QCoreApplication::applicationDirPath() + "/bench_readfile";

    std::printf("text reader as a whole process, start to exit; median [min - max] of %d runs\n", n);
    const Times start = benchreader::fProcess(n, core, {tiny});
    std::printf("  start-up on one title: %s\n", qPrintable(start.text()));
    for (int k = 0; k < 3; ++k) {
        const Times t = benchreader::fProcess(n, core, {paths[k]});
        std::printf("  %6d titles: %s, %.2f us per title\n", sizes[k], qPrintable(t.text()),
                    t.median() * 1000 / sizes[k]);
    }

    benchreader::fByMeasure<TextReader, TextTitle>("text reader", n, paths, sizes);
    return 0;
}
