// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of a playing show: the least a Qt widgets program can do for
// the same ticking. A frameless full-screen dark window with a label that
// takes a new title every 0.6 s (shown for 0.5 s, then emptied, as the
// program's display is) and a clock label that ticks every second. No grid,
// no pictures of its own: what the toolkit costs for the same changes.
// Prints the process's CPU time over the measured span as a percentage of
// one core, in the form bench_play reads:
//   floor: cpu S wall S titles N
// Usage: bench_playfloor SECONDS. Needs X.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMainWindow>
#include <QStyleFactory>
#include <QTime>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {
double fCpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec
        + u.ru_stime.tv_usec / 1e6;
}

void fIdle(int iMs)
{
    QEventLoop loop;
    QTimer::singleShot(iMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// The measured span. Not inlined, so a profiler can be limited to it.
__attribute__((noinline)) void fPlay(int iMs) { fIdle(iMs); }
} // namespace

int main(int argc, char **argv)
{
    const int iSecs = argc > 1 ? qMax(1, atoi(argv[1])) : 30;
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    QMainWindow win;
    win.setWindowFlags(Qt::FramelessWindowHint);
    win.setStyleSheet("background-color:#000000;");
    auto *back = new QWidget(&win);
    win.setCentralWidget(back);
    auto *title = new QLabel(back);
    title->setStyleSheet("color:#ffffff;font-size:22px;");
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(1, 900, 1918, 60);
    auto *clock = new QLabel(back);
    clock->setStyleSheet("color:#ffffff;font-size:11px;");
    clock->setGeometry(900, 1040, 120, 20);
    win.showFullScreen();
    fIdle(1500); // mapped and painted, as the program's start is left out

    const char *const kLines[] = {"I never said that the house is on fire",
                                  "Where were you going now?", "Don't look back.",
                                  "Maybe tomorrow it will rain again", "and nobody knows why."};
    int iTitles = 0;
    QTimer show, hide, tick;
    show.setTimerType(Qt::PreciseTimer);
    hide.setSingleShot(true);
    QObject::connect(&show, &QTimer::timeout, [&]() {
        title->setText(QString::fromUtf8(kLines[iTitles % 5]));
        ++iTitles;
        hide.start(500);
    });
    QObject::connect(&hide, &QTimer::timeout, [&]() { title->clear(); });
    QObject::connect(&tick, &QTimer::timeout, [&]() {
        clock->setText(QTime::currentTime().toString("hh:mm:ss"));
    });
    show.start(600);
    tick.start(1000);

    const double dCpu0 = fCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    fPlay(iSecs * 1000);
    const double dWall = wall.nsecsElapsed() / 1e9;
    const double dCpu = fCpuSeconds() - dCpu0;
    std::printf("floor: cpu %.4f wall %.4f titles %d\n", dCpu, dWall, iTitles);
    return 0;
}
