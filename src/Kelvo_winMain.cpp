// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_winMain.h"

#include "Kelvo_diaSkin.h"
#include "Kelvo_font.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

winMain::winMain() : QWidget(nullptr)
{
    // Start values stand beside their fields; these follow the home folder and
    // the interface font, known only at run time.

    // The settings folder: created once, without parents; a failure shows
    // later, when settings are written there.
    gHome = QDir::homePath() + "/.kelvo";
    if (!QDir(gHome).exists())
        QDir().mkdir(gHome);
    gHome += "/";
    fConfTidy();

    gSystFontFami = QApplication::font().family();
    gRowsFont = QFont(gSystFontFami, 22);
    fFontWeigSet(gRowsFont, 50);
    gRowsFont.setItalic(false);
    gGridFont = QFont(gSystFontFami, 9);
    fFontWeigSet(gGridFont, 50);
    gGridFont.setItalic(false);

    fApplInit();
    fWindStyle();
    fLangFileRead();
    fWindCrea();
    fMenuCrea();
    fRowsCrea();
    fRowsFramCent();
    fSettCrea();
    fGridCrea();
    fPrvwCrea();

    fWindLogo();
    fConfRead(); // the default settings: gConf is 0
    fWindScrnWatch();
}

winMain::~winMain()
{
    if (gCursHide)
        QGuiApplication::restoreOverrideCursor();
    delete objWindScrn; // watches no window while they go
    delete winAudi; // with the display, while it is on the audience screen
    delete winFram;
}

void winMain::fApplInit()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect desk = screen ? screen->virtualGeometry() : QRect(0, 0, 1920, 1080);
    objWind.fTake(desk.width(), desk.height());
    objOper = objWind; // one background until an audience screen is chosen

    objRowsNumb = objMinMax{1, 4, 4, 4, 0, 0, 0, 0, 0};
    objRowsWidt = objMinMax{100, objWind.basW, objWind.basW, objWind.basW, 0, 0, 0, 0, 0};
    objRowsHeig = objMinMax{0, 100, 30, 30, 0, 0, 0, 0, 0};
    objRowsSpac = objMinMax{-20, 200, 0, 0, 0, 0, 0, 0, 0};
    objRowsRota = objMinMax{0, 0, 0, 0, -5.0, 5.0, 0.1, 0.0, 0.0};
    objRowsOutl = objMinMax{0, 30, 0, 0, 0, 0, 0, 0, 0};

    setGeometry(0, 0, objWind.widt, objWind.heig);
    setWindowFlags(Qt::FramelessWindowHint);
}
