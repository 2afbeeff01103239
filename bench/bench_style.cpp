// A style change in the real program: the font of all lines chosen (as the
// font picker hands it over), until the display lines are repainted and with
// the X server. A fresh winMain, a 2,000-title text file of four-line titles,
// a title on display 1918 px wide with outline 4 and rotation 0.5 degrees,
// the grid window showing. Two fonts are taken in turn, so every change is a
// real one; every change from the first on is counted.
// Needs X (run under xvfb-run -s "-screen 0 1920x1080x24").
#include "bench_confirm.h"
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

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
QString fWriteTitles(const QString &dir, int titles)
{
    const QString path = dir + QString("/titles_%1.txt").arg(titles);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    QByteArray all;
    for (int i = 1; i <= titles; ++i)
        all += QString("<i>Title %1, first line of four</i>\\Second line, %1, a little longer\\"
                       "Third line with <b>bold</b> words\\Fourth and last line %1\n")
                   .arg(i)
                   .toUtf8();
    file.write(all);
    return path;
}

void fServerSync()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t *c = x11->connection();
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

void fIdle(int iMs)
{
    QEventLoop loop;
    QTimer::singleShot(iMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
} // namespace

int main(int argc, char **argv)
{
    const int iChanges = argc > 1 ? qMax(2, atoi(argv[1])) : 100;
    QTemporaryDir sandbox;
    QDir(sandbox.path()).mkpath("home");
    qputenv("HOME", (sandbox.path() + "/home").toLocal8Bit());
    QDir::setCurrent(sandbox.path());
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    winMain w;
    w.show();
    if (!QTest::qWaitForWindowExposed(static_cast<QWidget *>(w.winFram)))
        std::fprintf(stderr, "the window did not show\n");
    QElapsedTimer splash;
    splash.start();
    while (w.gLogo && splash.elapsed() < 10000)
        fIdle(20);

    fOpenConfirmed(w, fWriteTitles(sandbox.path(), 2000));
    w.fRowsDimH(1918);
    w.fRowsOutlThik(4);
    w.fRowsRota(0.5);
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
