// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_winMain.h"

#include "Kelvo_diaButt.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_menuSkin.h"

#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <QTimer>

namespace {
// Builds the window's control bar, lays it out for three modes and drives its clock. The bar is
// created once with every widget on it, and later mode changes only hide, show and move those
// widgets. Creation ends by applying mode 0, so the layout code can rely on each pointer being
// set. A one-second timer refreshes the clock and, through a shared tick counter, also paces the
// start: the logo fades, then goes, and the start-up file step runs.
QLabel *fMenuLabel(QWidget *bar, const QString &text, int w, int h, const QString &style, int x,
                   int y)
{
    auto *label = new QLabel(text, bar);
    label->resize(w, h);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(style);
    label->move(x, y);
    return label;
}
} // namespace

void winMain::fMenuCrea()
{
    fraMenu = new menuSkin(winWind, 226, 40, -1, -1);
    // Read once for the first placing from the right edge. These positions are provisional:
    // fMenuAdapt moves each widget again before or as it shows it.
    const int iW = fraMenu->iW;

    butTestMenu = new QPushButton("x-y", fraMenu);
    butTestMenu->resize(60, 30);
    butTestMenu->setStyleSheet(gTestStyl);
    butTestMenu->move(0, 0);
    butTestMenu->hide();
    fTestWire(fraMenu, butTestMenu);

    // One key serves as both the text lookup and the object name. The size letter is joined in
    // front of the looked-up text, so the button receives both in one string.
    auto tool = [&](const char *picture, const char *size, const char *key, bool repeat, int x,
                    int y) {
        auto *b = new butToolC(fraMenu, QPixmap(picture), QString(size) + fL(key), repeat);
        b->setObjectName(key);
        b->move(x, y);
        return b;
    };
    butExit = tool(":/Imag/Kelvo_exit.png", "M", "butExit", false, iW - 40, 6);
    connect(butExit, &QToolButton::clicked, this, &winMain::fWindExitDial);
    butHelp = tool(":/Imag/Kelvo_help_enab.png", "M", "butHelp", false, iW - 80, 6);
    connect(butHelp, &QToolButton::clicked, this, &winMain::fHelpDial);
    butFile = tool(":/Imag/Kelvo_file.png", "M", "butFile", false, iW - 120, 6);
    connect(butFile, &QToolButton::clicked, this, &winMain::fFileDial);
    butSett = tool(":/Imag/Kelvo_sett_disa.png", "M", "butSett", false, iW - 160, 6);

    labClok = fMenuLabel(fraMenu, "00:00:00", 54, 20, gClokStyl, iW - 220, 10);
    labClok->setToolTip(fL("labClok"));

    butRoll = tool(":/Imag/Kelvo_roll_open.png", "L", "butRoll", false, 10, 3);
    connect(butRoll, &QToolButton::clicked, this, &winMain::fRowsShowSlot);
    labTime = fMenuLabel(fraMenu, "00:00:00", 70, 20, gTimeStyl, 70, 10);
    labTime->setToolTip(fL("labTime"));
    butProjUpup = tool(":/Imag/Kelvo_upup.png", "L", "butProjUpup", true, 200, 3);
    butProjDown = tool(":/Imag/Kelvo_down.png", "L", "butProjDown", true, 250, 3);
    butProjPlay = tool(":/Imag/Kelvo_play.png", "R", "butProjPlay", false, 300, 3);
    butProjDece = tool(":/Imag/Kelvo_dece.png", "L", "butProjDece", true, 380, 3);
    texPuls = fMenuLabel(fraMenu, fL("texPuls"), 30, 15, gExplStyl, 414, 1);
    texPuls->setContentsMargins(0, 0, 0, 0);
    labPuls = fMenuLabel(fraMenu, "", 26, 20, gPulsStyl, 416, 16);
    butProjAcce = tool(":/Imag/Kelvo_acce.png", "L", "butProjAcce", true, 441, 3);
    butProjBack = tool(":/Imag/Kelvo_jump_back.png", "L", "butProjBack", false, 491, 3);
    texJump = fMenuLabel(fraMenu, fL("texJump"), 26, 15, gExplStyl, 528, 1);
    texJump->setContentsMargins(0, 0, 0, 0);
    labJump = fMenuLabel(fraMenu, "", 26, 20, gPulsStyl, 528, 16);
    butProjJump = tool(":/Imag/Kelvo_jump.png", "L", "butProjJump", false, 552, 3);
    connect(butProjUpup, &QToolButton::clicked, this, &winMain::fButtPrev);
    connect(butProjDown, &QToolButton::clicked, this, &winMain::fButtNext);
    connect(butProjPlay, &QToolButton::clicked, this, &winMain::fAutoStar);
    connect(butProjDece, &QToolButton::clicked, this, &winMain::fAutoDece);
    connect(butProjAcce, &QToolButton::clicked, this, &winMain::fAutoAcce);
    connect(butProjBack, &QToolButton::clicked, this, &winMain::fAutoBack);
    connect(butProjJump, &QToolButton::clicked, this, &winMain::fAutoJump);
    // The casts give the braced list a single element type; with labels and buttons mixed, the
    // loop could not deduce one.
    for (QWidget *w : {static_cast<QWidget *>(butRoll), static_cast<QWidget *>(labTime),
                       static_cast<QWidget *>(butProjUpup), static_cast<QWidget *>(butProjDown),
                       static_cast<QWidget *>(butProjPlay), static_cast<QWidget *>(butProjDece),
                       static_cast<QWidget *>(texPuls), static_cast<QWidget *>(labPuls),
                       static_cast<QWidget *>(butProjAcce), static_cast<QWidget *>(butProjBack),
                       static_cast<QWidget *>(texJump), static_cast<QWidget *>(labJump),
                       static_cast<QWidget *>(butProjJump)})
        w->hide();

    // Owned by the window and deleted with it. The first timeout comes after a full second, so the
    // clock reads 00:00:00 until then.
    tmrClok = new QTimer(this);
    connect(tmrClok, &QTimer::timeout, this, &winMain::fMenuClok);
    tmrClok->start(1000);

    // Must stay last: the layout uses the bar's widgets without null checks.
    fMenuAdapt(0);
}

// Mode 0 leaves the clock and the four general buttons, mode 1 adds roll, previous and next, and
// mode 2 adds the timer group. Any other non-zero value is laid out as mode 1.
void winMain::fMenuAdapt(int m)
{
    // Used for hiding and showing only; positions are set one by one in the mode 2 branch. A
    // control added to the group needs an entry here and a place there.
    QWidget *const timerGroup[] = {labTime, butProjPlay, butProjDece, texPuls,    labPuls,
                                   butProjAcce, butProjBack, texJump, labJump, butProjJump};
    // The running x position: each widget is placed at it, then its width and a gap are added, so
    // a changed width shifts all that follows.
    int iP = 0;
    if (m == 0) {
        butRoll->hide();
        butProjUpup->hide();
        butProjDown->hide();
        for (QWidget *w : timerGroup)
            w->hide();
    } else {
        // The grid window may not exist yet; the bar then keeps its own link state.
        if (diaGrid)
            fraMenu->bLink = diaGrid->bLink;
        iP += 10;
        butRoll->move(iP, 3);
        butRoll->show();
        iP += butRoll->width() + 15;
        butProjUpup->move(iP, 3);
        butProjUpup->show();
        iP += butProjUpup->width() + 10;
        butProjDown->move(iP, 3);
        butProjDown->show();
        iP += butProjDown->width();
        // Clears what an earlier mode 2 left visible; mode 2 shows the group again below.
        for (QWidget *w : timerGroup)
            w->hide();
    }
    if (m == 2) {
        iP += 15;
        labTime->move(iP, 10);
        iP += labTime->width() + 15;
        butProjPlay->move(iP, 3);
        iP += butProjPlay->width() + 15;
        butProjDece->move(iP, 3);
        iP += butProjDece->width() + 5;
        // The caption is 30 wide and the number under it 26, so 2 to the left centres one over the
        // other.
        texPuls->move(iP - 2, 1);
        labPuls->move(iP, 16);
        iP += labPuls->width() + 5;
        butProjAcce->move(iP, 3);
        iP += butProjAcce->width() + 10;
        butProjBack->move(iP, 3);
        iP += butProjBack->width() + 5;
        texJump->move(iP, 1);
        labJump->move(iP, 16);
        iP += labJump->width() + 5;
        butProjJump->move(iP, 3);
        iP += butProjJump->width();
        for (QWidget *w : timerGroup)
            w->show();
    }
    // Shared by all modes. In mode 0 the clock lands at 15 and the settings button at 15 + 54 + 15
    // = 84.
    iP += 15;
    labClok->move(iP, 10);
    iP += labClok->width() + 15;
    butSett->move(iP, 6);
    iP += butSett->width() + 10;
    butFile->move(iP, 6);
    iP += butFile->width() + 10;
    butHelp->move(iP, 6);
    iP += butHelp->width() + 10;
    butExit->move(iP, 6);
    iP += butExit->width();

    fraMenu->iW = iP + 10;
    fraMenu->resize(fraMenu->iW, fraMenu->iH);
    if (gConf <= 1) {
        // Needs the new width set just above. With 1920 available and a bar of 600, x becomes 660;
        // the height on screen is kept. For a higher gConf the left edge stays and the bar grows
        // or shrinks at its right.
        fraMenu->iX = (objOper.widt - fraMenu->iW) / 2;
        fraMenu->move(fraMenu->iX, fraMenu->iY);
    }
    fRowsStat();
}

void winMain::fMenuClok()
{
    labClok->setText(QTime::currentTime().toString("hh:mm:ss"));
    // Counts timeouts, not time: the fade comes about one second after the timer starts, the file
    // step about three.
    ++iMenuTick;
    if (iMenuTick == 1)
        fWindLogoFade();
    else if (iMenuTick == 3) {
        fWindLogoHide();
        fFileArgsStar();
    }
}
