// SPDX-License-Identifier: GPL-3.0-or-later
// CPU used by a playing show in the real program, beside its floor: a fresh
// winMain plays a dense SubRip file (a title every 0.6 s, each shown for
// 0.5 s, one or two lines) with its timer, the wall clock ticking and the
// grid window showing, with whatever else the program shows by default;
// bench_playfloor, a minimal Qt program that changes a label every 0.6 s and
// ticks a 1 s clock, is the floor. Each run is a fresh process; the floor's
// runs and the program's are interleaved, so a machine that gets busier
// moves both. Then, once each: the display of the step budget (1918 px,
// outline 4, rotation 0.5 degrees) and the program with the file loaded and
// nothing playing (the wall clock alone).
// Prints each process's CPU time (user + system, getrusage) over the wall
// time of the measured span as a percentage of one core, the medians and
// spreads of the interleaved runs, and the program's median against the
// floor's (budget 1.5 times). Beside each run of the program, the display
// server's CPU time over the same span when it can be found (Xvfb, from
// /proc): the pixels the program sends cost there too; and what the screen
// was sent per title: the window's repaints (each one flush to the display
// server) and the widget paints in them, the grid's cell area among them.
// Usage: bench_play [seconds [rounds]] (30 s, 3 rounds); bench_play SECONDS
// default|step|idle runs one of them. Instructions per played title:
// valgrind --tool=callgrind --toggle-collect='*fPlay*' bench_play 20 default
// (and the same on bench_playfloor 20), total over the titles printed.
// Needs X (run under xvfb-run -s "-screen 0 1920x1080x24").
#include "bench_show.h"
#include "bench_titles.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_winMain.h"

#include "TimeCode.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPaintEvent>
#include <QMainWindow>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace {
// Titles 600 ms apart from 1 s on, each shown for 500 ms: one or two lines
// of 1 to 8 words, some in italics.
QString fWriteTitles(const QString &dir, int titles)
{
    const QString path = dir + "/dense.srt";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    quint32 seed = 4711;
    QByteArray all;
    for (int i = 1; i <= titles; ++i) {
        const int in = 1000 + (i - 1) * 600;
        const QString text = benchtitles::fTitle(i, false, seed).join("\n");
        all += QString("%1\n%2 --> %3\n%4\n\n")
                   .arg(i)
                   .arg(TimeCode::format(in), TimeCode::format(in + 500), text)
                   .toUtf8();
    }
    file.write(all);
    return path;
}

// User and system CPU seconds of this process; *pSys the system part.
double fCpuSeconds(double *pSys)
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    *pSys = u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + *pSys;
}

// The display server of $DISPLAY: the Xvfb process whose command line names it.
int fServerPid()
{
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return -1;
    for (const QString &entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool ok = false;
        const int pid = entry.toInt(&ok);
        if (!ok)
            continue;
        QFile cmd("/proc/" + entry + "/cmdline");
        if (!cmd.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> args = cmd.readAll().split('\0');
        if (!args.isEmpty() && args.first().endsWith("Xvfb") && args.contains(display))
            return pid;
    }
    return -1;
}

// User + system CPU seconds of a process, from /proc/PID/stat.
double fProcCpuSeconds(int pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (pid < 0 || !stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray all = stat.readAll();
    const QList<QByteArray> f = all.mid(all.lastIndexOf(')') + 2).split(' ');
    if (f.size() < 13)
        return -1;
    // fields 14 and 15 of the line: utime, stime; here from field 3 on
    return (f.at(11).toDouble() + f.at(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

// Counts repaints of the window and paints of widgets while bCount holds:
// one comparison per event, next to nothing against what it counts.
class PlayApp : public QApplication
{
public:
    using QApplication::QApplication;
    bool bCount = false;
    QWidget *pCells = nullptr; // the grid's cell area
    int nFlush = 0, nPaint = 0, nCells = 0;
    double dCellArea = 0; // pixels of the cell area painted

    bool notify(QObject *receiver, QEvent *e) override
    {
        if (bCount) {
            if (e->type() == QEvent::Paint) {
                ++nPaint;
                if (receiver == pCells) {
                    ++nCells;
                    for (const QRect &r : static_cast<QPaintEvent *>(e)->region())
                        dCellArea += double(r.width()) * r.height();
                }
            } else if (e->type() == QEvent::UpdateRequest && receiver->isWidgetType()
                       && static_cast<QWidget *>(receiver)->isWindow()) {
                ++nFlush;
            }
        }
        return QApplication::notify(receiver, e);
    }
};

// The measured span. Not inlined, so a profiler can be limited to it.
__attribute__((noinline)) void fPlay(int iMs) { fIdle(iMs); }

// One fresh process: its output shown, its "NAME: cpu S wall S titles N"
// line read. Returns the % of a core, or -1.
double fChild(const QByteArray &cmd, const char *name)
{
    std::fflush(stdout);
    FILE *out = popen(cmd.constData(), "r");
    if (!out)
        return -1;
    double dPerc = -1;
    char line[512];
    const QByteArray tag = QByteArray(name) + ": cpu ";
    while (std::fgets(line, sizeof line, out)) {
        const QByteArray l(line);
        double dCpu = 0, dWall = 0;
        int iTitles = 0;
        if (l.startsWith(tag)
            && std::sscanf(line + tag.size(), "%lf wall %lf titles %d", &dCpu, &dWall, &iTitles)
                == 3) {
            if (dWall > 0)
                dPerc = 100.0 * dCpu / dWall;
            continue;
        }
        std::fputs(line, stdout);
    }
    return pclose(out) == 0 ? dPerc : -1;
}

void fSpread(const char *what, std::vector<double> v)
{
    if (v.empty())
        return;
    std::sort(v.begin(), v.end());
    const double med = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    std::printf("  %-30s median %.3f %% of one core (%.3f .. %.3f, n %d)\n", what, med, v.front(),
                v.back(), int(v.size()));
}

double fMedian(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The floor and the program in turn, iRounds times, then the step look and idle.
int fRounds(const char *argv0, int iSecs, int iRounds)
{
    QByteArray dir(argv0);
    dir = dir.contains('/') ? dir.left(dir.lastIndexOf('/') + 1) : QByteArray("./");
    const QByteArray secs = QByteArray::number(iSecs);
    std::vector<double> floor, prog, ratio;
    for (int r = 0; r < iRounds; ++r) {
        std::printf("round %d of %d\n", r + 1, iRounds);
        const double f = fChild(dir + "bench_playfloor " + secs, "floor");
        std::printf("  floor (bench_playfloor): %.3f %% of one core\n", f);
        const double p = fChild(QByteArray(argv0) + " " + secs + " default", "program");
        if (f <= 0 || p <= 0)
            return 1;
        floor.push_back(f);
        prog.push_back(p);
        ratio.push_back(p / f);
    }
    const double step = fChild(QByteArray(argv0) + " " + secs + " step", "program");
    const double idle = fChild(QByteArray(argv0) + " " + secs + " idle", "program");
    std::printf("playing, %d s a run, %d rounds interleaved:\n", iSecs, iRounds);
    fSpread("floor (minimal Qt program)", floor);
    fSpread("program, default display", prog);
    std::sort(ratio.begin(), ratio.end());
    std::printf("  program / floor: %.2f x (medians; per round %.2f .. %.2f), budget 1.50 x\n",
                fMedian(prog) / fMedian(floor), ratio.front(), ratio.back());
    std::printf("  program, step-budget display: %.3f %%; loaded, not playing: %.3f %%\n", step,
                idle);
    return step > 0 && idle > 0 ? 0 : 1;
}
} // namespace

int main(int argc, char **argv)
{
    const int iSecs = argc > 1 ? qMax(1, atoi(argv[1])) : 30;
    const QByteArray sKind = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    if (sKind.isEmpty() || (sKind.at(0) >= '0' && sKind.at(0) <= '9'))
        return fRounds(argv[0], iSecs, qMax(1, atoi(sKind.isEmpty() ? "3" : sKind.constData())));
    const bool bStep = sKind == "step";
    const bool bIdle = sKind == "idle";

    QTemporaryDir sandbox;
    fSandboxHome(sandbox);
    PlayApp app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    winMain w;
    fShowStart(w);

    // Enough titles that the file does not end during the run.
    const int iTitles = iSecs * 1000 / 600 + 20;
    fOpenConfirmed(w, fWriteTitles(sandbox.path(), iTitles));
    if (bStep)
        fStepLook(w);
    fIdle(500);
    std::printf("%s: a SubRip file, a title every 0.6 s (%d titles), %d s, display %d px, "
                "outline %d, rotation %.1f, grid window %s\n",
                bIdle ? "loaded, not playing" : "playing", iTitles, iSecs, w.texRow1->width(),
                w.objRow1.outl, w.objRow1.rota, w.diaGrid->isVisible() ? "showing" : "NOT showing");

    const int iServer = fServerPid();
    if (!bIdle)
        w.fAutoStar(); // Space: the timer starts on title 1
    double dSys0 = 0, dSys1 = 0;
    const double dCpu0 = fCpuSeconds(&dSys0);
    const double dServ0 = fProcCpuSeconds(iServer);
    app.pCells = w.griText->viewport();
    app.bCount = true;
    QElapsedTimer wall;
    wall.start();
    fPlay(iSecs * 1000);
    app.bCount = false;
    const double dWall = wall.nsecsElapsed() / 1e9;
    const double dCpu = fCpuSeconds(&dSys1) - dCpu0;
    const double dServ = fProcCpuSeconds(iServer) - dServ0;

    if (!bIdle) {
        std::printf("  titles played: %d (row in play %d, timer %s)\n", w.gRows - 1, w.gRows,
                    w.gPlay ? "running" : "STOPPED");
        const double dTitles = qMax(1, w.gRows - 1);
        std::printf("  per title: %.1f repaints of the window (flushes), %.1f widget paints, "
                    "%.1f of them the grid's cells, over %.1f rows' worth of its %.1f\n",
                    app.nFlush / dTitles, app.nPaint / dTitles, app.nCells / dTitles,
                    app.dCellArea / dTitles / (double(app.pCells->width()) * w.gGridRowsHeig),
                    double(app.pCells->height()) / w.gGridRowsHeig);
    } else {
        std::printf("  per second: %.1f repaints of the window (flushes), %.1f widget paints\n",
                    app.nFlush / dWall, app.nPaint / dWall);
    }
    std::printf("  program: %.3f s CPU (%.3f s of it in the system) in %.2f s: %.2f %% of one "
                "core%s\n",
                dCpu, dSys1 - dSys0, dWall, 100.0 * dCpu / dWall,
                bIdle ? "" : " (budget 0.5 %)");
    if (dServ >= 0)
        std::printf("  display server (Xvfb, pid %d): %.2f s CPU: %.2f %% of one core\n",
                    iServer, dServ, 100.0 * dServ / dWall);
    std::printf("program: cpu %.4f wall %.4f titles %d\n", dCpu, dWall, qMax(0, w.gRows - 1));
    return 0;
}
