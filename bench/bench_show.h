#pragma once

// What the benches of the real program share: a fresh winMain in a private
// home, the splash waited out, a text title file of four-line titles, an
// open with the settings choice answered, idle time and a round trip to the
// X server.
#include "Kelvo_diaSkin.h"
#include "Kelvo_winMain.h"

#include <QDir>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>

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
