// SPDX-License-Identifier: GPL-3.0-or-later
// Step latency in the real program: a fresh winMain, a 2,000-title text file
// of four-line titles, the display 1918 px wide with outline 4 and rotation
// 0.5 degrees, the grid window showing. The operator's key (Down) goes to the
// widget with the focus, as a real key does.
//
// End point of a step: the display's new pictures are with the display
// server. Watched at the application object: the first repaint of the
// window (its backing store painted and flushed to the X server) after
// which every display line whose picture the step changed has been painted,
// followed by a round trip to the X server, so that the server has taken
// the pixels. When the step leaves the lines to the event loop's update
// pass, that pass (the grid's repaint included) ends the step. Beside it:
// the whole step until the event loop is idle (the grid's repaint, the
// painting ahead of the next title and the operator's preview of it), and
// the GUI thread's CPU time for the whole step.
//
// Title steps and empty steps are reported apart, 200 of each, from the
// first step of the fresh program on (nothing left out as warm-up), with the
// operator's preview showing and, in alternate blocks of the same run,
// without it.
// Then, as before, the opening times of text files of 2,000, 10,000 and
// 100,000 titles (same program, after the steps).
// Usage: bench_step [steps of each kind] [noopen].
// Needs X (run under xvfb-run -s "-screen 0 1920x1080x24").
#include "bench_show.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_prvwSkin.h"
#include "Kelvo_winMain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>


#include <ctime>
#include <algorithm>
#include <functional>
#include <cstdio>
#include <vector>

namespace {
double fOpen(winMain &w, const QString &path)
{
    QElapsedTimer clock;
    clock.start();
    fOpenConfirmed(w, path);
    QCoreApplication::processEvents();
    return clock.nsecsElapsed() / 1e6;
}


double fThreadCpuMs()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Step
{
    double dShow = 0; // until the display lines are on screen
    double dAll = 0;  // until the event loop is idle
    double dCpu = 0;  // CPU time of the whole step
    bool bLate = false; // the lines were painted only in the event loop's pass
};

// One key press, timed. Not inlined, so a profiler can be limited to it.
__attribute__((noinline)) Step fStep(BenchApp &app, winMain &w, PaintSpy &spy)
{
    Step s;
    spy.fArm();
    app.fDone = [&]() { return spy.fPainted(); };
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : w.winWind;

    const double dCpu0 = fThreadCpuMs();
    QElapsedTimer clock;
    app.dShow = -1;
    app.pClock = &clock;
    clock.start();
    QTest::keyPress(focus, Qt::Key_Down);
    s.bLate = app.dShow < 0;
    QCoreApplication::processEvents();
    // Everything the step left to the event loop, until it is idle.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    fServerSync();
    s.dAll = clock.nsecsElapsed() / 1e6;
    s.dCpu = fThreadCpuMs() - dCpu0;
    // A step that changed no picture is on the screen when it returns.
    s.dShow = app.dShow >= 0 ? app.dShow : s.dAll;
    app.pClock = nullptr;
    app.fDone = nullptr;
    QTest::keyRelease(focus, Qt::Key_Down);
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    const int iSteps = argc > 1 ? qMax(2, atoi(argv[1])) : 200; // of each kind
    const bool bOpen = !(argc > 2 && QByteArray(argv[2]) == "noopen");
    QTemporaryDir sandbox;
    fSandboxHome(sandbox);
    BenchApp app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    winMain w;
    fShowStart(w);

    fOpen(w, fWriteTextTitles(sandbox.path(), 2000));
    fStepLook(w);
    fIdle(200);
    std::printf("step (key Down), fresh program, 2,000 titles of four lines, display %d px, "
                "outline %d, rotation %.1f, grid window %s, preview %s\n",
                w.texRow1->width(), w.objRow1.outl, w.objRow1.rota,
                w.diaGrid->isVisible() ? "showing" : "NOT showing",
                w.fraPrvw->isVisible() ? "showing" : "NOT showing");

    const QList<QWidget *> lines = {w.texRow1, w.texRow2, w.texRow3, w.texRow4};
    PaintSpy spy(lines);
    // The same steps with the operator's preview showing (as the program
    // starts) and without it, in alternating blocks, so that both meet the
    // same machine.
    struct Run
    {
        std::vector<double> titleShow, titleAll, titleCpu, emptyShow, emptyAll, emptyCpu;
        int iLate = 0; // steps whose lines were painted only in the event loop's pass
        int iSeen = 0; // blocks in which the preview was on the screen as asked
    } with, without;
    const int kBlock = 20; // steps; even, so each block has as many of each kind
    for (int i = 0; i < 4 * iSteps; ++i) {
        const bool bPrvw = (i / kBlock) % 2 == 0;
        Run &f = bPrvw ? with : without;
        if (i % kBlock == 0) {
            w.fPrvwShow(bPrvw ? 2 : 0);
            fIdle(50);
            f.iSeen += w.fraPrvw->isVisible() == bPrvw ? 1 : 0;
        }
        // This step shows a title (else it empties the display).
        const bool bTitle = w.gShow || (w.gManu && w.griText->currentRow() == 0);
        const Step s = fStep(app, w, spy);
        f.iLate += s.bLate ? 1 : 0;
        (bTitle ? f.titleShow : f.emptyShow).push_back(s.dShow);
        (bTitle ? f.titleAll : f.emptyAll).push_back(s.dAll);
        (bTitle ? f.titleCpu : f.emptyCpu).push_back(s.dCpu);
        fIdle(15); // an operator's fastest pace: about 60 steps a second
    }
    for (const Run *f : {&with, &without}) {
        const int iBlocks = 2 * iSteps / kBlock;
        std::printf("%s (%d of %d blocks as asked):\n",
                    f == &with ? "with the preview showing" : "without the preview", f->iSeen,
                    iBlocks);
        std::printf("  title steps:\n");
        fPrint("display lines on screen", fFigures(f->titleShow));
        fPrint("whole step, until the event loop is idle", fFigures(f->titleAll));
        fPrint("whole step, CPU time of the GUI thread", fFigures(f->titleCpu));
        std::printf("  empty steps:\n");
        fPrint("display lines on screen", fFigures(f->emptyShow));
        fPrint("whole step, until idle (next title ready)", fFigures(f->emptyAll));
        fPrint("whole step, CPU time of the GUI thread", fFigures(f->emptyCpu));
        std::printf("  budget for title steps: median 2 ms, worst 8 ms; steps whose lines waited "
                    "for the event loop's update pass: %d of %d\n",
                    f->iLate, 2 * iSteps);
    }
    w.fPrvwShow(2);

    if (!bOpen)
        return 0;
    std::printf("opening text files until the grid is shown (same program, after the steps):\n");
    double per10k = 0;
    for (int titles : {2000, 10000, 100000}) {
        const QString path = fWriteTextTitles(sandbox.path(), titles);
        const double ms = fOpen(w, path);
        const double perTitle = ms * 1000.0 / titles;
        if (titles == 10000)
            per10k = perTitle;
        std::printf("  %6d titles: %8.1f ms (%.2f us per title)%s\n", titles, ms, perTitle,
                    titles == 100000 && per10k > 0
                        ? qPrintable(QString(", %1 x the per-title cost at 10,000")
                                         .arg(perTitle / per10k, 0, 'f', 2))
                        : "");
    }
    return 0;
}
