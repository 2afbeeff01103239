// SPDX-License-Identifier: GPL-3.0-or-later
// Stepping onto a title with a very long line, in the real program: a fresh
// winMain, a text file whose title 2 is one line of N characters between two
// short titles, the display 1918 px wide. Each kind of line gets its own
// fresh file (no picture of it kept from before), and every step onto it is
// timed from the key to the event loop being idle, the grid's repaint and
// the painting ahead included. The first step onto the long title is the
// one the operator waits for; the later ones are listed beside it.
// "tagheavy" is the line that once froze the show: style tags by the
// thousand ("<b>" repeated) before a few words.
// Usage: bench_longline [characters [letters|words|tagged|tagheavy]]. Needs X (xvfb-run -s "-screen 0 1920x1080x24").
#include "bench_show.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_winMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>

#include <cstdio>

namespace {
double fStepDown(winMain &w)
{
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : w.winWind;
    QElapsedTimer clock;
    clock.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(focus, &release);
    // the step's own repaints, then the painting ahead it posts
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
    fServerSync();
    return clock.nsecsElapsed() / 1e6;
}

QString fLine(const QString &sKind, int iChars)
{
    QString s;
    s.reserve(iChars + 16);
    if (sKind == "letters") {
        while (s.size() < iChars)
            s += QLatin1String("abcdefghijklmnopqrstuvwxyz");
    } else if (sKind == "words") {
        while (s.size() < iChars)
            s += QLatin1String("lorem ipsum dolor sit amet ");
    } else if (sKind == "tagheavy") {
        const QLatin1String sText("two turtle doves");
        while (s.size() + 3 + sText.size() <= iChars)
            s += QLatin1String("<b>");
        s += sText;
        return s;
    } else { // tagged
        while (s.size() < iChars)
            s += QLatin1String("<i>lorem</i> <b>ipsum</b> <u>dolor</u> <x>note</x> ");
    }
    s.truncate(iChars);
    return s;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication app(argc, argv);
    const int iChars = argc > 1 ? std::atoi(argv[1]) : 1000000;
    std::printf("Steps onto a title with one line of %d characters (ms, key to idle)\n", iChars);
    QStringList kinds{"letters", "words", "tagged", "tagheavy"};
    if (argc > 2)
        kinds = QStringList{QString::fromLocal8Bit(argv[2])};
    for (const QString &sKind : kinds) {
        QTemporaryDir sandbox;
        fSandboxHome(sandbox);
        const QString path = sandbox.path() + "/long.txt";
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(("Short title one\n" + fLine(sKind, iChars) + "\nShort title three\n").toUtf8());
        file.close();

        winMain w;
        fShowStart(w);
        // The too-wide line is reported in a message box: answered at once.
        QTimer answer;
        answer.setInterval(0);
        QObject::connect(&answer, &QTimer::timeout, [&]() {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal != w.diaConf)
                if (auto *b = modal->findChild<QPushButton *>()) {
                    answer.stop();
                    b->click();
                }
        });
        answer.start();
        QElapsedTimer open;
        open.start();
        fOpenConfirmed(w, path);
        QCoreApplication::processEvents();
        const double dOpen = open.nsecsElapsed() / 1e6;
        // From row 0: title 1, the empty title (which paints title 2 ahead),
        // title 2, the empty title, title 3; then back to title 1 and on to
        // title 2 again (its pictures kept by now). Every step is listed.
        double dStep[7];
        for (int i = 0; i < 5; ++i)
            dStep[i] = fStepDown(w);
        const int iLong = int(w.objRow1.text.size());
        w.griText->setCurrentCell(1, 3);
        QCoreApplication::processEvents();
        for (int i = 5; i < 7; ++i)
            dStep[i] = fStepDown(w);
        // more of the same, for a profiler
        for (int i = 0; qEnvironmentVariableIsSet("KELVO_BENCH_MORE") && i < 400; ++i)
            fStepDown(w), w.griText->setCurrentCell(i % 2 ? 1 : 3, 3);
        double dWorst = 0;
        for (double d : dStep)
            dWorst = qMax(dWorst, d);
        std::printf("  %-8s open %8.1f  steps", qPrintable(sKind), dOpen);
        for (double d : dStep)
            std::printf(" %7.2f", d);
        std::printf("  worst %7.2f\n", dWorst);
        Q_UNUSED(iLong);
    }
    return 0;
}
