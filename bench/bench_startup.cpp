// SPDX-License-Identifier: GPL-3.0-or-later
// Start to the logo on screen: runs itself as a child process N times and
// reports the time from starting the process until the splash logo has
// been painted. Needs a display (run under xvfb-run).
#include "Kelvo_winMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {
class LogoWatch : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // Painted: let the flush to the screen happen, then report.
            QMetaObject::invokeMethod(qApp, [] {
                std::puts("logo");
                std::fflush(stdout);
                QCoreApplication::exit(0);
            }, Qt::QueuedConnection);
        }
        return false;
    }
};

int fChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    winMain main;
    LogoWatch watch;
    main.labLogo->installEventFilter(&watch);
    main.show();
    return app.exec();
}
} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return fChild(argc, argv);

    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    const int runs = 15;
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        child.start(QCoreApplication::applicationFilePath(), {"--child"});
        if (!child.waitForStarted(10000)) {
            std::fprintf(stderr, "cannot start the child\n");
            return 1;
        }
        bool seen = false;
        while (!seen && child.waitForReadyRead(10000))
            seen = child.readAllStandardOutput().contains("logo");
        const double ms = clock.nsecsElapsed() / 1e6;
        child.waitForFinished(10000);
        if (!seen) {
            std::fprintf(stderr, "the logo never showed: %s\n",
                         child.readAllStandardError().constData());
            return 1;
        }
        times.append(ms);
    }
    std::sort(times.begin(), times.end());
    std::printf("start to logo on screen over %d runs: median %.1f ms, worst %.1f ms "
                "(budget 300 ms)\n",
                runs, times.at(runs / 2), times.last());
    return 0;
}
