// SPDX-License-Identifier: GPL-3.0-or-later
// The play clock driven as the program drives it, by a real 100 ms timer on
// the event loop: its drift from real time at 100 % over 60 s (budget: at
// most 2 ms), beside a clock summed from QElapsedTimer::restart() in whole
// milliseconds, and its rate at +5 %. An argument gives other seconds.
#include "PlayClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;

    PlayClock normal;
    PlayClock fast;
    for (int i = 0; i < 5; ++i)
        fast.faster();
    QElapsedTimer restartWatch; // the whole-millisecond way, for comparison
    qint64 restartSum = 0;
    int ticks = 0;
    qint64 worstLate = 0;
    qint64 lastTick = 0;

    QElapsedTimer wall;
    QTimer timer;
    timer.setInterval(PlayClock::kPuls);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        normal.tick();
        fast.tick();
        restartSum += restartWatch.restart();
        ++ticks;
        const qint64 now = wall.nsecsElapsed();
        worstLate = std::max(worstLate, now - lastTick - PlayClock::kPuls * 1000000LL);
        lastTick = now;
        if (now >= qint64(seconds) * 1000000000LL) {
            timer.stop();
            const double real = now / 1e6;
            const double drift = normal.position() - real;
            const double restartDrift = restartSum - real;
            const double rate = fast.position() / real;
            std::printf("play clock, %d s of real time, %d ticks (%.3f ms apart on average, worst %.3f ms late)\n",
                        seconds, ticks, real / ticks, worstLate / 1e6);
            std::printf("  100 %%: clock %d ms, real %.3f ms, drift %+.3f ms (budget 2 ms over 60 s) -> %s\n",
                        normal.position(), real, drift, std::abs(drift) <= 2.0 ? "ok" : "OVER");
            std::printf("  summed restart() in whole ms: drift %+.3f ms\n", restartDrift);
            std::printf("  +5 %%: clock %d ms, rate %.5f of real time (target 1.05000 at 10 ticks a second);"
                        " less its %d ms of offset: %.5f\n",
                        fast.position(), rate, 5 * ticks, (fast.position() - 5.0 * ticks) / real);
            app.quit();
        }
    });

    normal.setPosition(0);
    fast.setPosition(0);
    wall.start();
    normal.start();
    fast.start();
    restartWatch.start();
    timer.start();
    return app.exec();
}
