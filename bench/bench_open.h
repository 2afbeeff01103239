// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Opening title files in the real program, choosing a file until its grid is
// shown, as the operator waits for it. The bench runs itself as a child
// process for every figure:
//   first  a fresh program's first open (the main figure)
//   after  an open right after a 100,000-title file of the same kind
//   warm   the best of three opens in one program, each after a short file
//          (a side figure: caches and the allocator are warm)
// Each figure is taken in several processes and printed as median and range;
// the first open of a 100,000-title file also gives the memory per title.
// Needs a display (run under xvfb-run -s "-screen 0 1920x1080x24").

#include "bench_show.h"
#include "Kelvo_winMain.h"
#include "Kelvo_diaGrid.h"

#include "bench_titles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <iterator>
#include <vector>

namespace benchopen {

// Writes a file of the kind ("srt" or "txt"); its path.
inline QString fWriteTitles(const QString &dir, const QString &kind, int titles, bool bAlike)
{
    const QString path = dir + QString("/titles_%1%2.%3").arg(titles).arg(bAlike ? "a" : "").arg(kind);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(benchtitles::fTitles(kind, titles, bAlike));
    return path;
}

// ---------------------------------------------------------------- child

inline double fOpen(winMain &w, const QString &path)
{
    QElapsedTimer clock;
    clock.start();
    fOpenConfirmed(w, path);
    QCoreApplication::processEvents(); // the grid painted
    return clock.nsecsElapsed() / 1e6;
}

inline long fResidentKb()
{
    long pages = 0, resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

inline long fHeapBytes()
{
    const struct mallinfo2 m = mallinfo2();
    return long(m.uordblks + m.hblkhd);
}

// A line of /proc/self/status in kB ("VmRSS", "VmHWM").
inline long fStatusKb(const char *key)
{
    long kb = 0;
    if (FILE *f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        const size_t n = std::strlen(key);
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, key, n) == 0 && line[n] == ':')
                kb = std::atol(line + n + 1);
        std::fclose(f);
    }
    return kb;
}

// Lets the program idle until the heap in use has stopped shrinking for a
// second (the old grid's cells are deleted while idle), at most 60 s.
inline void fIdleDropped()
{
    long last = fHeapBytes();
    for (int still = 0, k = 0; still < 5 && k < 300; ++k) {
        fIdle(200);
        const long now = fHeapBytes();
        still = now < last ? 0 : still + 1;
        last = now;
    }
}

// The same long file opened three times in one program, as an operator
// opening it again does; prints the resident size before, for each open
// "ms rss_kb" right after it and "rss_kb" once idle, then the peak, rows and
// problems.
inline int fAgain(winMain &w, const QString &path)
{
    std::printf("%ld ", fStatusKb("VmRSS"));
    for (int k = 0; k < 3; ++k) {
        const double ms = fOpen(w, path);
        const long rss = fStatusKb("VmRSS");
        fIdleDropped();
        std::printf("%.3f %ld %ld ", ms, rss, fStatusKb("VmRSS"));
    }
    std::printf("%ld %d %d\n", fStatusKb("VmHWM"), w.griText->rowCount() - 2, int(w.gFileErro.size()));
    return 0;
}

// argv: --child MODE FILE [OTHER]; prints "ms rss_kb heap_bytes rows problems"
// (MODE again: see fAgain).
inline int fChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    if (argc < 4)
        return 2;
    const QString mode = argv[2];
    const QString path = argv[3];
    const QString other = argc > 4 ? argv[4] : QString();
    winMain w;
    w.show();
    if (!QTest::qWaitForWindowExposed(w.winFram))
        return 1;
    w.fWindLogoHide();
    QCoreApplication::processEvents();

    if (mode == "again")
        return fAgain(w, path);
    double ms = 0;
    long rss = 0, heap = 0;
    if (mode == "first") {
        const long rss0 = fResidentKb(), heap0 = fHeapBytes();
        ms = fOpen(w, path);
        rss = fResidentKb() - rss0;
        heap = fHeapBytes() - heap0;
    } else if (mode == "after") {
        fOpen(w, other);
        ms = fOpen(w, path);
    } else { // warm
        fOpen(w, path);
        for (int k = 0; k < 3; ++k) {
            fOpen(w, other);
            const double one = fOpen(w, path);
            ms = k == 0 ? one : qMin(ms, one);
        }
    }
    std::printf("%.3f %ld %ld %d %d\n", ms, rss, heap, w.griText->rowCount() - 2,
                int(w.gFileErro.size()));
    return 0;
}

// ---------------------------------------------------------------- parent

struct Runs
{
    std::vector<double> ms, rssKb, heap;
    bool ok = true;

    double median(const std::vector<double> &v) const
    {
        std::vector<double> s = v;
        std::sort(s.begin(), s.end());
        const size_t n = s.size();
        return n == 0 ? 0 : n % 2 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
    }
    double lo(const std::vector<double> &v) const { return *std::min_element(v.begin(), v.end()); }
    double hi(const std::vector<double> &v) const { return *std::max_element(v.begin(), v.end()); }
};

inline Runs fRuns(int n, const QString &mode, const QString &path, const QString &other,
                  int titles)
{
    Runs runs;
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    for (int i = 0; i < n && runs.ok; ++i) {
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        QStringList args{"--child", mode, path};
        if (!other.isEmpty())
            args << other;
        child.start(QCoreApplication::applicationFilePath(), args);
        if (!child.waitForFinished(600000) || child.exitCode() != 0) {
            std::printf("  child failed: %s\n", child.readAllStandardError().left(400).constData());
            runs.ok = false;
            break;
        }
        const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
        if (f.size() != 5 || f.at(3).toInt() != titles || f.at(4).toInt() != 0) {
            std::printf("  %s did not load as written (%s)\n", qPrintable(path),
                        f.join(' ').constData());
            runs.ok = false;
            break;
        }
        runs.ms.push_back(f.at(0).toDouble());
        runs.rssKb.push_back(f.at(1).toDouble());
        runs.heap.push_back(f.at(2).toDouble());
    }
    return runs;
}

inline QString fCell(const Runs &r, const std::vector<double> &v, const char *format = "%7.1f")
{
    if (v.empty())
        return "-";
    return QString::asprintf(format, r.median(v)) + " ["
        + QString::asprintf(format, r.lo(v)).trimmed() + " - "
        + QString::asprintf(format, r.hi(v)).trimmed() + "]";
}

// A million titles (a line each in a text file), opened three times in a
// fresh program: the time of each open, the resident size right after it
// and once the program has idled, per title, and the peak.
inline bool fMillion(int n, const QString &dir, const QString &kind)
{
    constexpr int kTitles = 1000000;
    const QString path = fWriteTitles(dir, kind, kTitles, false);
    std::printf("1,000,000 titles, opened three times in one fresh program; median [min - max] of %d "
                "processes\n", n);
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    std::vector<std::vector<double>> f(10); // ms, rss, idle rss of each open; peak
    for (int i = 0; i < n; ++i) {
        // Sizes are taken less the program's own before its first open.
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--child", "again", path});
        const bool ok = child.waitForFinished(600000) && child.exitCode() == 0;
        const QList<QByteArray> v = child.readAllStandardOutput().trimmed().split(' ');
        if (!ok || v.size() != 13 || v.at(11).toInt() != kTitles || v.at(12).toInt() != 0) {
            std::printf("  %s did not load as written (%s)\n", qPrintable(path), v.join(' ').constData());
            return false;
        }
        const double before = v.at(0).toDouble();
        for (int k = 0; k < 10; ++k) {
            const double x = v.at(k + 1).toDouble();
            f[k].push_back(k % 3 == 0 && k < 9 ? x : (x - before) * 1024.0 / kTitles);
        }
    }
    const Runs r;
    const char *const names[] = {"first open", "second open", "third open"};
    for (int k = 0; k < 3; ++k) {
        std::printf("  %-12s %s ms; resident per title right after it %s B, once idle %s B\n", names[k],
                    qPrintable(fCell(r, f[3 * k])), qPrintable(fCell(r, f[3 * k + 1], "%.0f")),
                    qPrintable(fCell(r, f[3 * k + 2], "%.0f")));
    }
    std::printf("  peak resident per title: %s B\n", qPrintable(fCell(r, f[9], "%.0f")));
    const double ms = r.median(f[0]), per = r.median(f[1]);
    std::printf("  budget: 1,000,000 titles in 2 s, 1 kB per title: %.0f ms, %.0f B -> %s\n", ms, per,
                ms <= 2000 && per <= 1024 ? "ok" : "MISSED");
    return true;
}

// The whole table of one kind of file ("srt" or "txt"); argv[1]: processes
// per figure; argv[2] "million": the million titles only.
inline int fParent(int argc, char **argv, const QString &kind, const char *name)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    QTemporaryDir dir;
    if (argc > 2 && qstrcmp(argv[2], "million") == 0) // that part alone
        return fMillion(n, dir.path(), kind) ? 0 : 1;
    const QString small = fWriteTitles(dir.path(), kind, 200, false);
    std::printf("opening %s until the grid is shown; median [min - max] of %d processes, ms\n",
                name, n);
    for (bool bAlike : {false, true}) {
        std::printf("%s:\n", bAlike ? "every line as wide as the next" : "film-like titles");
        std::printf("  %7s  %-28s %10s  %-28s %-28s\n", "titles", "fresh program, first open",
                    "us/title", "after a 100,000-title file", "warm, best of 3 (side)");
        const QString longest = fWriteTitles(dir.path(), kind, 100000, bAlike);
        double first2k = 0, after2k = 0, first100k = 0, per10k = 0, per100k = 0;
        double heapPer = 0, rssPer = 0;
        for (int titles : {2000, 10000, 100000}) {
            const QString path = titles == 100000 ? longest
                                                  : fWriteTitles(dir.path(), kind, titles, bAlike);
            const Runs first = fRuns(n, "first", path, {}, titles);
            const Runs after = titles < 100000 ? fRuns(n, "after", path, longest, titles) : Runs{};
            const Runs warm = fRuns(n, "warm", path, small, titles);
            if (!first.ok || !after.ok || !warm.ok)
                return 1;
            const double med = first.median(first.ms);
            std::printf("  %7d  %-28s %10.2f  %-28s %-28s\n", titles, qPrintable(fCell(first, first.ms)),
                        med * 1000 / titles, qPrintable(fCell(after, after.ms)),
                        qPrintable(fCell(warm, warm.ms)));
            if (titles == 2000) {
                first2k = med;
                after2k = after.median(after.ms);
            } else if (titles == 10000) {
                per10k = med * 1000 / titles;
            } else {
                first100k = med;
                per100k = med * 1000 / titles;
                std::vector<double> heap, rss;
                for (size_t i = 0; i < first.heap.size(); ++i) {
                    heap.push_back(first.heap[i] / titles);
                    rss.push_back(first.rssKb[i] * 1024 / titles);
                }
                heapPer = first.median(heap);
                rssPer = first.median(rss);
                std::printf("  memory while 100,000 titles are loaded, bytes per title: heap %s, "
                            "resident %s\n",
                            qPrintable(fCell(first, heap, "%.0f")),
                            qPrintable(fCell(first, rss, "%.0f")));
            }
        }
        const double growth = per100k / per10k;
        std::printf("  budget: 2,000 titles in 100 ms: fresh %.1f ms, after 100,000 %.1f ms -> %s\n",
                    first2k, after2k, first2k <= 100 && after2k <= 100 ? "ok" : "MISSED");
        std::printf("  budget: 100,000 titles in 3 s: %.0f ms -> %s\n", first100k,
                    first100k <= 3000 ? "ok" : "MISSED");
        std::printf("  budget: per title at 100,000 at most 1.5 x at 10,000: %.2f x -> %s\n", growth,
                    growth <= 1.5 ? "ok" : "MISSED");
        std::printf("  budget: 2 kB per loaded title: heap %.0f B, resident %.0f B -> %s\n", heapPer,
                    rssPer, qMax(heapPer, rssPer) <= 2048 ? "ok" : "MISSED");
    }
    return fMillion(n, dir.path(), kind) ? 0 : 1;
}

} // namespace benchopen
