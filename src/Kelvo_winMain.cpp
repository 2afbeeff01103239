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
    // Records, strings, fonts and files start empty; the timers do not exist yet.
    tmrClok = nullptr;
    tmrAuto = nullptr;
    winFram = nullptr;
    winWind = nullptr;
    labLogo = nullptr;
    diaExit = nullptr;
    radExitSavN = radExitSavG = radExitSavF = nullptr;
    butExitExit = butExitCanc = nullptr;
    fraMenu = nullptr;
    butTestMenu = nullptr;
    butExit = butHelp = butFile = butSett = butRoll = nullptr;
    butProjUpup = butProjDown = butProjPlay = butProjDece = nullptr;
    butProjAcce = butProjBack = butProjJump = nullptr;
    labClok = labTime = texPuls = labPuls = texJump = labJump = nullptr;
    iMenuTick = 0;
    for (int i = 0; i < 9; ++i)
        gFileMaxiChar[i] = gFileMaxiColo[i] = gFileMaxiGrid[i] = gFileMaxiLeng[i] =
            gFileMaxiLine[i] = gFileMaxiRows[i] = 0;
    for (int &c : gFileMaxiColu)
        c = 0;
    gGridModi = 0;
    gGridRowsHeig = 18;
    gJumpBase = 0.0;
    gPlay = false;
    gInit = false;
    gShow = false;
    gShowButt = false;
    gRows = 0;
    gRowsMaxi = 0;
    gRowsHcen = gRowsVcen = 0;

    g1rst = true;
    gAcce = 0;
    gAuto = false;
    gConf = 0;
    gGridCols = 4;

    // The settings folder: created once, without parents; a failure shows
    // later, when settings are written there.
    gHome = QDir::homePath() + "/.kelvo";
    if (!QDir(gHome).exists())
        QDir().mkdir(gHome);
    gHome += "/";
    fConfTidy();

    gFile = "";
    gGridNext = 0;
    gLogo = false;
    gManu = false;
    gPuls = 100;
    gSett = false;
    gShedStat = false;
    gSrtx = false;
    gTest = false;
    gVers = QStringLiteral(KELVO_VERSION);
    gWork = false;
    gBackDial = gColoDial = gExitDial = gFileDial = gFontDial = false;
    gGridDial = gHelpDial = gInfoDial = gOutlDial = gWindDial = false;
    gGridShow = gSettShow = false;
    gFileEnco = TitleEncoding::Ansi;
    gSecoText = gSecoItal = false;
    gGridEdit = true;
    gGridEditSave = false;
    gGridSave = false;
    gGridColoDark = true;
    gSettGene = gSettFile = false;
    gLang = 0;
    gShed = 0;
    gWarn = false;

    gColoGray = "#444444";
    gWindBack = "#000000";
    gRowsBack = "#000000";
    gRowsColo = "#ffffff";
    gOutlColo = "#ffff00";
    gGridBack = "#222222";
    gGridColo = "#ffffff";
    gGridSele = "#0055aa";
    gErroBack = QColor("#ff0000");
    gErroColo = QColor("#ffffff");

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

    fWindLogo();
    fConfRead(); // the default settings: gConf is 0
    fWindScrnWatch();
}

winMain::~winMain()
{
    if (gCursHide)
        QGuiApplication::restoreOverrideCursor();
    delete objWindScrn; // watches no window while they go
    delete winFram;
}

void winMain::fApplInit()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect desk = screen ? screen->virtualGeometry() : QRect(0, 0, 1920, 1080);
    objWind.fTake(desk.width(), desk.height());

    objRowsNumb = objMinMax{1, 4, 4, 4, 0, 0, 0, 0, 0};
    objRowsWidt = objMinMax{100, objWind.basW, objWind.basW, objWind.basW, 0, 0, 0, 0, 0};
    objRowsHeig = objMinMax{0, 100, 30, 30, 0, 0, 0, 0, 0};
    objRowsSpac = objMinMax{-20, 200, 0, 0, 0, 0, 0, 0, 0};
    objRowsRota = objMinMax{0, 0, 0, 0, -5.0, 5.0, 0.1, 0.0, 0.0};
    objRowsOutl = objMinMax{0, 30, 0, 0, 0, 0, 0, 0, 0};

    setGeometry(0, 0, objWind.widt, objWind.heig);
    setWindowFlags(Qt::FramelessWindowHint);
}
