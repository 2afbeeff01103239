// Step latency and opening time of text title files, measured on the real
// application object: a key press until the four display lines are
// repainted, and choosing a file until its grid is shown.
// Needs a display (run under xvfb-run -s "-screen 0 1920x1080x24").
#include "Kelvo_diaGrid.h"
#include "Kelvo_winMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMainWindow>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>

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

double fOpen(winMain &w, const QString &path)
{
    QElapsedTimer clock;
    clock.start();
    w.fFileDialRepo(path);
    QCoreApplication::processEvents();
    return clock.nsecsElapsed() / 1e6;
}
} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    winMain w;
    w.show();
    if (!QTest::qWaitForWindowExposed(static_cast<QWidget *>(w.winFram)))
        std::fprintf(stderr, "the window did not show\n");

    std::printf("opening text files until the grid is shown:\n");
    double per10k = 0;
    for (int titles : {2000, 10000, 100000}) {
        const QString path = fWriteTitles(home.path(), titles);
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

    // Steps on a 2,000-title file, display 1918 px wide, outline 4, rotation 0.5.
    fOpen(w, fWriteTitles(home.path(), 2000));
    w.fRowsDimH(1918);
    w.fRowsOutlThik(4);
    w.fRowsRota(0.5);
    QList<double> steps;
    for (int i = 0; i < 200; ++i) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString());
        QElapsedTimer clock;
        clock.start();
        QCoreApplication::sendEvent(w.winWind, &down);
        QCoreApplication::processEvents(); // the repaint of the lines
        steps.append(clock.nsecsElapsed() / 1e6);
    }
    std::sort(steps.begin(), steps.end());
    std::printf("step (key press to the four lines repainted), 200 steps, 1918 px, outline 4, "
                "rotation 0.5: median %.2f ms, worst %.2f ms (budget: median 2 ms, worst 8 ms)\n",
                steps.at(100), steps.last());
    return 0;
}
