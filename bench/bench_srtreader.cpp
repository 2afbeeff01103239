// SPDX-License-Identifier: GPL-3.0-or-later
// The SubRip core reader (decoding, checks, line forming, the widest-lines
// table) beside the two peers on this machine, all as whole processes on the
// same files, each start-up measured apart; then, in one process, the reader
// with stand-in widths, with the program's width measure and with every line
// laid out. argv[1]: runs per figure (5).
#include "bench_reader.h"

#include "SrtReader.h"
#include "TimeCode.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

const char *const kTexts[] = {
    "Where were you last night?", "<i>I told you, at the café.</i>", "Nobody saw you there.",
    "- Then nobody was looking.", "<b>Listen</b> to me, Anna.", "We leave at dawn, whatever happens.",
};

QByteArray fMakeFile(int titles)
{
    QByteArray bytes;
    bytes.reserve(titles * 80);
    for (int i = 1; i <= titles; ++i) {
        const qint64 in = qint64(i) * 800; // 100,000 titles stay within one day
        bytes += QByteArray::number(i) + '\n';
        bytes += (TimeCode::format(in) + " --> " + TimeCode::format(in + 700)).toLatin1() + '\n';
        bytes += kTexts[i % 6];
        bytes += '\n';
        if (i % 3)
            bytes += QByteArray(kTexts[(i + 1) % 6]) + '\n';
        bytes += '\n';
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
        paths[k] = dir.filePath(QString("titles_%1.srt").arg(sizes[k]));
        QFile file(paths[k]);
        if (!file.open(QIODevice::WriteOnly) || file.write(fMakeFile(sizes[k])) < 0)
            return 1;
    }
    const QString tiny = dir.filePath("tiny.srt");
    {
        QFile file(tiny);
        if (!file.open(QIODevice::WriteOnly) || file.write(fMakeFile(1)) < 0)
            return 1;
    }
    const QString core = QCoreApplication::applicationDirPath() + "/bench_readfile";

    std::printf("SubRip readers as whole processes, start to exit; median [min - max] of %d runs\n", n);
    const Times coreStart = benchreader::fProcess(n, core, {tiny});
    std::printf("  core reader (bench_readfile), start-up on one title: %s\n", qPrintable(coreStart.text()));
    Times coreRun[3];
    for (int k = 0; k < 3; ++k) {
        coreRun[k] = benchreader::fProcess(n, core, {paths[k]});
        std::printf("  core reader, %6d titles: %s, %.2f us per title\n", sizes[k],
                    qPrintable(coreRun[k].text()), coreRun[k].median() * 1000 / sizes[k]);
    }
    const QStringList ffArgs{"-v", "error", "-i", "FILE", "-map", "0:s", "-c:s", "copy", "-f", "null", "-"};
    auto ff = [&](const QString &path) {
        QStringList a = ffArgs;
        a[3] = path;
        return benchreader::fProcess(n, "ffmpeg", a);
    };
    const QString pyRead = "import srt,sys; list(srt.parse(open(sys.argv[1]).read()))";
    const Times ffStart = ff(tiny);
    const Times ffRun = ff(paths[2]);
    const Times pyStart = benchreader::fProcess(n, "/usr/bin/python3", {"-c", "import srt"});
    const Times pyRun = benchreader::fProcess(n, "/usr/bin/python3", {"-c", pyRead, paths[2]});
    std::printf("  ffmpeg, start-up on one title:     %s\n", qPrintable(ffStart.text()));
    std::printf("  ffmpeg, 100000 titles:             %s\n", qPrintable(ffRun.text()));
    std::printf("  python3-srt, import srt alone:     %s\n", qPrintable(pyStart.text()));
    std::printf("  python3-srt, 100000 titles:        %s\n", qPrintable(pyRun.text()));
    const double c = coreRun[2].median();
    const double cNet = c - coreStart.median();
    if (ffRun.ok) {
        std::printf("  budget: at least 2 x faster than ffmpeg: %.2f x -> %s (less start-ups: %.2f x)\n",
                    ffRun.median() / c, ffRun.median() / c >= 2 ? "ok" : "MISSED",
                    (ffRun.median() - ffStart.median()) / cNet);
    }
    if (pyRun.ok) {
        std::printf("  budget: at least 4 x faster than python3-srt: %.2f x -> %s (less start-ups: %.2f x)\n",
                    pyRun.median() / c, pyRun.median() / c >= 4 ? "ok" : "MISSED",
                    (pyRun.median() - pyStart.median()) / cNet);
    }

    benchreader::fByMeasure<SrtReader, SrtTitle>("SubRip core reader", n, paths, sizes);
    return 0;
}
