// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the benches of the real program share: a fresh winMain in a private
// home, shown with the splash waited out, a text title file of four-line
// titles, an open with the settings choice answered, the display of the step
// budget, idle time, a round trip to the X server, the application object
// that sees the end of a repaint, and median and worst of a run.
#include "Kelvo_diaSkin.h"
#include "Kelvo_winMain.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

// Counts the paints of each display line.
class PaintSpy : public QObject
{
public:
    QList<QWidget *> lines;
    QList<int> paints;
    explicit PaintSpy(const QList<QWidget *> &l) : lines(l), paints(l.size(), 0)
    {
        for (QWidget *line : lines)
            line->installEventFilter(this);
    }

    // A step begins: the lines' pictures remembered, their paints forgotten.
    void fArm()
    {
        keys.clear();
        for (QWidget *l : lines)
            keys.append(static_cast<QLabel *>(l)->pixmap().cacheKey());
        std::fill(paints.begin(), paints.end(), 0);
    }
    // Every shown line whose picture changed since fArm has been painted.
    bool fPainted() const
    {
        for (int k = 0; k < lines.size(); ++k)
            if (lines[k]->isVisible()
                && static_cast<QLabel *>(lines[k])->pixmap().cacheKey() != keys[k]
                && paints[k] == 0)
                return false;
        return true;
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints[int(lines.indexOf(static_cast<QWidget *>(o)))];
        return false;
    }

private:
    QList<qint64> keys;
};

// Lets the event loop run, and sleep when it has nothing to do, for iMs.
inline void fIdle(int iMs)
{
    QEventLoop loop;
    QTimer::singleShot(iMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Home and working folder in the sandbox, so no bench touches a real ~/.kelvo.
inline void fSandboxHome(const QTemporaryDir &sandbox)
{
    QDir(sandbox.path()).mkpath("home");
    qputenv("HOME", (sandbox.path() + "/home").toLocal8Bit());
    QDir::setCurrent(sandbox.path());
}

// The splash fades and goes on the clock's third tick; a show starts after it.
inline void fWaitSplash(const winMain &w)
{
    QElapsedTimer splash;
    splash.start();
    while (w.gLogo && splash.elapsed() < 10000)
        fIdle(20);
}

// The program on screen, the splash gone: where every show starts.
inline void fShowStart(winMain &w)
{
    w.show();
    if (!QTest::qWaitForWindowExposed(static_cast<QWidget *>(w.winFram)))
        std::fprintf(stderr, "the window did not show\n");
    fWaitSplash(w);
}

// The display of the step budget: full width, an outline and a turn, so that
// every stage of the painting is used.
inline void fStepLook(winMain &w)
{
    w.fRowsDimH(1918);
    w.fRowsOutlThik(4);
    w.fRowsRota(0.5);
}

// A text title file of four-line titles, every line nearly as wide as the others.
inline QString fWriteTextTitles(const QString &dir, int titles)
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

// Opening a title file brings up the settings choice; the benches answer it
// at once, as an operator's Return takes the choice preselected, so what is
// timed is the program's own work.
inline void fOpenConfirmed(winMain &w, const QString &path)
{
    QTimer confirm;
    confirm.setInterval(0);
    QObject::connect(&confirm, &QTimer::timeout, [&]() {
        if (w.diaConf && w.diaConf->isVisible() && w.butConfOkok) {
            confirm.stop();
            w.butConfOkok->click();
        }
    });
    confirm.start();
    w.fFileDialRepo(path);
}

// A round trip to the X server: every request sent before it has been
// carried out when it returns.
inline void fServerSync()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t *c = x11->connection();
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// The application object, watching the window's repaints: the first one
// after which fDone holds (what was timed is painted) is the end point,
// taken after a round trip to the X server.
class BenchApp : public QApplication
{
public:
    using QApplication::QApplication;
    std::function<bool()> fDone;
    QElapsedTimer *pClock = nullptr;
    double dShow = -1;

    bool notify(QObject *receiver, QEvent *e) override
    {
        const bool bRepaint = e->type() == QEvent::UpdateRequest && receiver->isWidgetType()
            && static_cast<QWidget *>(receiver)->isWindow();
        const bool r = QApplication::notify(receiver, e);
        if (bRepaint && pClock && dShow < 0 && fDone && fDone()) {
            fServerSync();
            dShow = pClock->nsecsElapsed() / 1e6;
        }
        return r;
    }
};

// Median, worst and first of a run of times in ms, in the order taken.
struct Figures
{
    double median = 0, worst = 0, first = 0;
    int n = 0;
};

inline Figures fFigures(std::vector<double> v)
{
    Figures f;
    f.n = int(v.size());
    if (v.empty())
        return f;
    f.first = v.front();
    std::sort(v.begin(), v.end());
    f.median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    f.worst = v.back();
    return f;
}

inline void fPrint(const char *what, const Figures &f)
{
    std::printf("    %-46s median %7.2f ms  worst %7.2f ms  (first %.2f ms, n %d)\n", what,
                f.median, f.worst, f.first, f.n);
}
