// SPDX-License-Identifier: GPL-3.0-or-later
// A style change in the real program: the font of all lines chosen (as the
// font picker hands it over), until the display lines are repainted and with
// the X server. A fresh winMain, a 2,000-title text file of four-line titles,
// a title on display 1918 px wide with outline 4 and rotation 0.5 degrees,
// the grid window showing. Two fonts are taken in turn, so every change is a
// real one; every change from the first on is counted.
// Needs X (run under xvfb-run -s "-screen 0 1920x1080x24").
#include "bench_show.h"
#include "Kelvo_diaGrid.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>


#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    const int iChanges = argc > 1 ? qMax(2, atoi(argv[1])) : 100;
    QTemporaryDir sandbox;
    fSandboxHome(sandbox);
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    winMain w;
    fShowStart(w);

    fOpenConfirmed(w, fWriteTextTitles(sandbox.path(), 2000));
    fStepLook(w);
    w.fButtNext(); // title 1 on display
    fIdle(200);

    QFont fonts[2] = {w.gRowsFont, w.gRowsFont};
    fonts[1].setPointSize(w.gRowsFont.pointSize() + 2);
    std::vector<double> shown;
    for (int i = 0; i < iChanges; ++i) {
        QElapsedTimer clock;
        clock.start();
        w.fRowsFontGet(fonts[(i + 1) % 2]);
        // Whatever the change left to the event loop, then the server.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        fServerSync();
        shown.push_back(clock.nsecsElapsed() / 1e6);
        fIdle(30);
    }
    const double first = shown.front();
    std::sort(shown.begin(), shown.end());
    std::printf("style change (font of all lines), fresh program, 2,000 titles, display %d px, "
                "outline %d, rotation %.1f, grid window %s\n",
                w.texRow1->width(), w.objRow1.outl, w.objRow1.rota,
                w.diaGrid->isVisible() ? "showing" : "NOT showing");
    std::printf("    until the display is repainted on screen: median %.2f ms  worst %.2f ms  "
                "(first %.2f ms, n %d)\n",
                shown[shown.size() / 2], shown.back(), first, int(shown.size()));
    std::printf("    against the step budget: median 2 ms, worst 8 ms\n");
    return 0;
}
