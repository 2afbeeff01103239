// Reading SubRip files of 2,000, 10,000 and 100,000 titles with the core
// reader (checks, line forming and the widest-lines table included), and the
// largest one also with the two peers on this machine, in the same run.
#include "SrtReader.h"
#include "TimeCode.h"
#include "WidestLines.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const char *const kTexts[] = {
    "Where were you last night?", "<i>I told you, at the café.</i>", "Nobody saw you there.",
    "- Then nobody was looking.", "<b>Listen</b> to me, Anna.", "We leave at dawn, whatever happens.",
};

QByteArray makeFile(int titles)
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

// Best of several runs, in ms: the reader's own cost, not the cache's.
double timeReader(const QString &path, int runs, int *pTitles)
{
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        SrtReader reader;
        WidestLines widest;
        auto width = [](const QString &text) { return int(text.size()) * 11; };
        reader.setWidestLines(&widest, width, width, 1918);
        int titles = 0;
        reader.setTitleHandler([&titles](const SrtTitle &) { ++titles; });
        QElapsedTimer t;
        t.start();
        const SrtReadResult res = reader.readFile(path);
        times.push_back(t.nsecsElapsed() / 1e6);
        *pTitles = titles;
        if (!res.complete || res.warned)
            std::printf("  unexpected problems in %s\n", qPrintable(path));
    }
    return *std::min_element(times.begin(), times.end());
}

double timePeer(const QString &program, const QStringList &args, bool *pOk)
{
    QProcess proc;
    proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    proc.start(program, args);
    *pOk = proc.waitForFinished(120000) && proc.exitStatus() == QProcess::NormalExit
        && proc.exitCode() == 0;
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main()
{
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }

    const int sizes[] = {2000, 10000, 100000};
    double perTitle[3] = {};
    double ms[3] = {};
    QString largest;
    std::printf("SubRip reader (core: decode, checks, line forming, widest lines)\n");
    for (int k = 0; k < 3; ++k) {
        const QString path = dir.filePath(QStringLiteral("titles_%1.srt").arg(sizes[k]));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(makeFile(sizes[k])) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        file.close();
        int titles = 0;
        ms[k] = timeReader(path, k == 2 ? 3 : 7, &titles);
        perTitle[k] = ms[k] * 1000.0 / sizes[k];
        std::printf("  %6d titles (%d read): %8.2f ms, %6.3f us per title\n", sizes[k], titles, ms[k],
                    perTitle[k]);
        largest = path;
    }
    std::printf("  budget: 2,000 titles within 150 ms (whole open, grid included): core %.2f ms\n", ms[0]);
    std::printf("  budget: 100,000 titles under 5 s: %.0f ms -> %s\n", ms[2], ms[2] < 5000 ? "ok" : "OVER");
    const double growth = perTitle[2] / perTitle[1];
    std::printf("  budget: per title at 100,000 at most 1.5 x at 10,000: %.2f x -> %s\n", growth,
                growth <= 1.5 ? "ok" : "OVER");

    std::printf("Peers on the 100,000-title file (process start included)\n");
    bool ok = false;
    const double ffmpeg = timePeer(QStringLiteral("ffmpeg"),
                                   {"-v", "error", "-i", largest, "-map", "0:s", "-c:s", "copy", "-f", "null", "-"},
                                   &ok);
    if (ok)
        std::printf("  ffmpeg:      %8.2f ms, %.2f x the core reader's time\n", ffmpeg, ffmpeg / ms[2]);
    else
        std::printf("  ffmpeg: did not run\n");
    const double python = timePeer(
        QStringLiteral("/usr/bin/python3"),
        {"-c", "import srt,sys; list(srt.parse(open(sys.argv[1],encoding=\"utf-8\").read()))", largest}, &ok);
    if (ok)
        std::printf("  python3-srt: %8.2f ms, %.2f x the core reader's time\n", python, python / ms[2]);
    else
        std::printf("  python3-srt: did not run\n");
    return 0;
}
