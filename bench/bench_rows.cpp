// SPDX-License-Identifier: GPL-3.0-or-later
// Repainting the display as a step does: four lines 1918 px wide, outline 4,
// rotation 0.5 degrees, a new title on every step. Prints the median and the
// worst of 200 steps, for the painting alone and for the painting plus the
// screen update. Needs a display: run under xvfb-run at 1920x1080.
#include "Kelvo_winMain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
struct Figures
{
    double median = 0.0;
    double worst = 0.0;
};

Figures fFigures(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    Figures f;
    const size_t n = times.size();
    f.median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2.0;
    f.worst = times.back();
    return f;
}

// A title of four lines of about the width of the screen, different for every step.
void fTitle(winMain &w, int iStep)
{
    const QString n = QString::number(iStep);
    w.objRow1.text = "<i>Step " + n + ": the quick brown fox jumps over the lazy dog, and the "
                     "lazy dog sleeps on</i>";
    w.objRow2.text = "Line two of title " + n + " with <b>bold words</b> in the middle of a "
                     "long sentence here";
    w.objRow3.text = "<Comment " + n + "> Third line, plain text, long enough to fill most of "
                     "the frame width";
    w.objRow4.text = "Fourth line " + n + " ends the title: <u>underlined</u> words and "
                     "accents éàüß ñ çà";
}

// bScreen: the time includes putting the lines on the screen (the labels'
// paint and the flush to the display server). bEmpty: every other step
// empties the display, as stepping by hand does between two titles.
// Returns the figures of the title steps; *pEmpty gets those of the empty ones.
Figures fRun(QApplication &app, winMain &w, bool bScreen, bool bEmpty, int iSteps,
             Figures *pEmpty = nullptr)
{
    std::vector<double> times, empties;
    times.reserve(iSteps);
    QElapsedTimer clock;
    for (int i = 0; i < iSteps; ++i) {
        if (bEmpty && i % 2)
            for (objRows *R : {&w.objRow1, &w.objRow2, &w.objRow3, &w.objRow4})
                R->text.clear();
        else
            fTitle(w, i);
        app.processEvents();
        clock.start();
        w.fRowsTextForm();
        if (bScreen)
            app.processEvents();
        (bEmpty && i % 2 ? empties : times).push_back(clock.nsecsElapsed() / 1e6);
    }
    if (pEmpty && !empties.empty())
        *pEmpty = fFigures(empties);
    return fFigures(times);
}
} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir sandbox;
    QDir(sandbox.path()).mkpath("home");
    qputenv("HOME", (sandbox.path() + "/home").toLocal8Bit());
    QDir::setCurrent(sandbox.path());

    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    winMain w;
    w.show();
    app.processEvents();

    w.fRowsDimH(1918);
    w.fRowsOutlThik(4);
    w.fRowsRota(0.5);
    w.fRowsDimV(33);
    app.processEvents();

    // Each run after a warm-up of its own (glyph caches, the display server).
    fRun(app, w, false, false, 40);
    const Figures paint = fRun(app, w, false, false, 200);
    fRun(app, w, true, false, 40);
    const Figures screen = fRun(app, w, true, false, 200);
    Figures empty;
    fRun(app, w, true, true, 40);
    const Figures steps = fRun(app, w, true, true, 400, &empty);

    std::printf("display repaint, 4 lines %d px wide, outline %d, rotation %.1f deg, 200 steps\n",
                w.texRow1->width(), w.objRow1.outl, w.objRow1.rota);
    std::printf("  new title each step, painting:          median %.3f ms  worst %.3f ms\n",
                paint.median, paint.worst);
    std::printf("  new title each step, painting + screen: median %.3f ms  worst %.3f ms\n",
                screen.median, screen.worst);
    std::printf("  stepping (title, empty, title ...), 200 title steps with screen:\n");
    std::printf("    title steps:                          median %.3f ms  worst %.3f ms\n",
                steps.median, steps.worst);
    std::printf("    empty steps:                          median %.3f ms  worst %.3f ms\n",
                empty.median, empty.worst);
    std::printf("  budget:                                 median 2 ms      worst 8 ms\n");
    return 0;
}
