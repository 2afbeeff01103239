// SPDX-License-Identifier: GPL-3.0-or-later
// The grid's look changed in the real program: the scheme switched between
// dark and white from the settings window's radio buttons, and the grid font
// changed (as the font picker hands it over), each until the grid window is
// repainted and with the X server. A fresh winMain, a 10,000-title text file
// of four-line titles (argument: another number of titles), the grid window
// showing. Every change is a real one: the schemes and two fonts alternate.
// Needs X (run under xvfb-run -s "-screen 0 1920x1080x24").
#include "bench_show.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSett.h"

#include <QApplication>
#include <QMainWindow>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
// Each change until its result is on screen, in ms.
std::vector<double> fTime(int iChanges, const std::function<void(int)> &change)
{
    std::vector<double> shown;
    for (int i = 0; i < iChanges; ++i) {
        QElapsedTimer clock;
        clock.start();
        change(i);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        fServerSync();
        shown.push_back(clock.nsecsElapsed() / 1e6);
        fIdle(30);
    }
    return shown;
}
} // namespace

int main(int argc, char **argv)
{
    const int iTitles = argc > 1 ? qMax(10, atoi(argv[1])) : 10000;
    const int iChanges = 40;
    QTemporaryDir sandbox;
    fSandboxHome(sandbox);
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    winMain w;
    fShowStart(w);
    fOpenConfirmed(w, fWriteTextTitles(sandbox.path(), iTitles));
    w.fButtNext();
    fIdle(200);

    QRadioButton *radios[2] = {w.diaSett->radGridWhit, w.diaSett->radGridDark};
    const std::vector<double> scheme = fTime(iChanges, [&](int i) { radios[i % 2]->click(); });
    // Beside it the same with the whole application's sheet built again, the
    // other way to give the column header the grid's background.
    const std::vector<double> whole = fTime(iChanges, [&](int i) {
        radios[i % 2]->click();
        w.fWindStyle();
    });

    QFont fonts[2] = {w.gGridFont, w.gGridFont};
    fonts[0].setPointSize(12);
    const std::vector<double> font = fTime(iChanges, [&](int i) { w.fGridFontGet(fonts[i % 2]); });

    std::printf("grid look, fresh program, %d titles of four lines, grid window %s\n",
                w.gRowsMaxi - 1, w.diaGrid->isVisible() ? "showing" : "NOT showing");
    fPrint("scheme dark <-> white until repainted on screen", fFigures(scheme));
    fPrint("  the same, the application's sheet built again", fFigures(whole));
    fPrint("grid font 9 <-> 12 points until repainted", fFigures(font));
    return 0;
}
