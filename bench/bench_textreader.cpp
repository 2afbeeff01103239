// Prints how long the core text reader takes on generated title files of
// growing size, and the cost per title, so anything worse than linear shows.
#include "TextReader.h"
#include "WidestLines.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

QByteArray makeFile(int titles)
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

// Best of a few runs, in milliseconds.
double timeRead(const QString &path, int runs, int *titlesRead)
{
    double best = 1e300;
    for (int r = 0; r < runs; ++r) {
        TextReader reader;
        WidestLines widest;
        auto width = [](const QString &text) { return int(text.size()) * 9; };
        reader.setWidestLines(&widest, width, width, 1918);
        int handed = 0;
        reader.setTitleHandler([&](const TextTitle &) { ++handed; });
        reader.setProgressHandler([](int, int) {});
        QElapsedTimer timer;
        timer.start();
        const TextReadResult result = reader.readFile(path);
        best = std::min(best, timer.nsecsElapsed() / 1e6);
        *titlesRead = result.titles == handed ? handed : -1;
    }
    return best;
}

} // namespace

int main()
{
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    std::printf("%-10s %12s %16s\n", "titles", "read (ms)", "per title (us)");
    double perTitleAt10k = 0;
    for (int titles : {2000, 10000, 100000}) {
        const QString path = dir.filePath(QStringLiteral("t%1.txt").arg(titles));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(makeFile(titles)) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        file.close();
        int read = 0;
        const double ms = timeRead(path, titles >= 100000 ? 3 : 5, &read);
        if (read != titles) {
            std::fprintf(stderr, "read %d titles of %d\n", read, titles);
            return 1;
        }
        const double perTitle = ms * 1000.0 / titles;
        std::printf("%-10d %12.2f %16.3f\n", titles, ms, perTitle);
        if (titles == 10000)
            perTitleAt10k = perTitle;
        else if (titles == 100000)
            std::printf("per title at 100,000 / at 10,000: %.2f\n", perTitle / perTitleAt10k);
    }
    return 0;
}
