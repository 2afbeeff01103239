// SPDX-License-Identifier: GPL-3.0-or-later
// A long show in the real program, watched for growth: a fresh winMain plays
// a three-hour SubRip file (a title every 3 s, shown for 2.5 s, one or two
// lines) with its timer at the fastest speed, jumping forward and back as an
// operator does, to its end; then 20,000 manual steps through a 2,000-title
// text file, back and forth. Every 10 s of the show and every 1,000 steps it
// samples the process's resident memory and its open files. Growth is
// reported from the first minute of the show on (for the steps, from the
// first 2,000 on): what the program settles at first (fonts, pictures,
// caches) is not growth.
// Usage: bench_soak [minutes of play at most] (no bound by default).
// Needs X (run under xvfb-run -s "-screen 0 1920x1080x24"); takes about 25 min.
#include "bench_show.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_winMain.h"

#include "TimeCode.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
struct Sample
{
    double s;  // seconds since the show started
    long rssKb;
    int files;
};

long fRssKb()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

int fFiles() { return int(QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size()); }

QString fWriteShow(const QString &dir)
{
    const QString path = dir + "/three_hours.srt";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    const char *const words[] = {"Where", "were", "you", "going", "last", "night?", "Nobody",
                                 "knows", "why", "the", "house", "is", "on", "fire."};
    QByteArray all;
    const int titles = 3 * 3600 / 3;
    for (int i = 1; i <= titles; ++i) {
        const int in = i * 3000;
        QString text;
        for (int k = 0; k < 3 + i % 5; ++k)
            text += QString(words[(i + k) % 14]) + " ";
        if (i % 3 == 0)
            text = text.trimmed() + "\n<i>" + words[i % 14] + " again</i>";
        all += QString("%1\n%2 --> %3\n%4\n\n")
                   .arg(i)
                   .arg(TimeCode::format(in), TimeCode::format(in + 2500), text.trimmed())
                   .toUtf8();
    }
    file.write(all);
    return path;
}

void fReport(const char *what, const std::vector<Sample> &v, double dFrom)
{
    if (v.empty())
        return;
    const Sample *base = &v.front();
    for (const Sample &s : v)
        if (s.s <= dFrom)
            base = &s;
    long peak = 0;
    for (const Sample &s : v)
        peak = qMax(peak, s.rssKb);
    const Sample &last = v.back();
    std::printf("  %s: %zu samples over %.0f s\n", what, v.size(), last.s);
    std::printf("    start %ld kB, %d files; after the first minute %ld kB, %d files; "
                "end %ld kB, %d files; peak %ld kB\n",
                v.front().rssKb, v.front().files, base->rssKb, base->files, last.rssKb,
                last.files, peak);
    std::printf("    growth after the first minute: %+ld kB, %+d files\n",
                last.rssKb - base->rssKb, last.files - base->files);
    // The course of it, a sample a minute (or every tenth sample).
    std::printf("    kB:");
    const size_t iStep = v.size() > 20 ? 6 : 1;
    for (size_t i = 0; i < v.size(); i += iStep)
        std::printf(" %ld", v[i].rssKb);
    std::printf("\n");
}
} // namespace

int main(int argc, char **argv)
{
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication app(argc, argv);
    const double dMaxMinutes = argc > 1 ? std::atof(argv[1]) : 1e9;
    QTemporaryDir sandbox;
    fSandboxHome(sandbox);
    const QString show = fWriteShow(sandbox.path());
    const QString text = fWriteTextTitles(sandbox.path(), 2000);

    winMain w;
    fShowStart(w);
    fOpenConfirmed(w, show);
    QCoreApplication::processEvents();
    if (!w.gAuto) {
        std::printf("the show did not open in timer mode\n");
        return 1;
    }
    for (int i = 0; i < 2 * PlayClock::kAcceMaxi; ++i)
        w.fAutoAcce();
    w.fAutoStar();

    std::vector<Sample> play;
    QElapsedTimer clock;
    clock.start();
    qint64 lastSample = -100000;
    int iJump = 0;
    while (w.gPlay && clock.elapsed() < dMaxMinutes * 60000) {
        fIdle(250);
        // Now and then a few jumps forward and one back.
        if (++iJump % 8 == 0) {
            w.fAutoJump();
            w.fAutoJump();
            w.fAutoBack();
        }
        if (clock.elapsed() - lastSample >= 10000) {
            lastSample = clock.elapsed();
            play.push_back({clock.elapsed() / 1000.0, fRssKb(), fFiles()});
        }
    }
    const double dPlay = clock.elapsed() / 1000.0;
    std::printf("Three-hour show at the fastest speed with jumps: played %.0f s, ended by %s\n",
                dPlay, w.gPlay ? "the time bound" : "its end");
    if (w.gPlay)
        w.fAutoPaus();

    fOpenConfirmed(w, text);
    QCoreApplication::processEvents();
    std::vector<Sample> steps;
    QElapsedTimer stepClock;
    stepClock.start();
    const int iLast = w.griText->rowCount() - 1;
    bool bDown = true;
    for (int i = 0; i < 20000; ++i) {
        if (w.griText->currentRow() >= iLast - 1)
            bDown = false;
        else if (w.griText->currentRow() <= 0)
            bDown = true;
        bDown ? w.fButtNext() : w.fButtPrev();
        QCoreApplication::processEvents();
        if (i % 1000 == 0)
            steps.push_back({stepClock.elapsed() / 1000.0, fRssKb(), fFiles()});
    }
    steps.push_back({stepClock.elapsed() / 1000.0, fRssKb(), fFiles()});
    fReport("playing", play, 60);
    // The steps take about a minute: their growth is counted from the first
    // 2,000 steps on.
    std::printf("  (manual steps: growth counted from the sample after 2,000 steps)\n");
    fReport("20,000 manual steps", steps, steps.size() > 2 ? steps[2].s : 0);
    return 0;
}
