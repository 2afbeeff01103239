// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's Save / Load page: saving the settings in force as
// general or file settings, loading general, file or default settings.
#include "Kelvo_winMain.h"

#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_font.h"
#include "Kelvo_menuSkin.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

void winMain::fSettCreaSave()
{
    diaSettSkin *S = diaSett;
    QWidget *P = S->tabSave;
    auto button = [&](QWidget *pBox, const QString &sKey, const char *pIcon, int y, bool bOn) {
        QPushButton *b = fSettButt(pBox, sKey, pIcon, 3, y);
        b->setMinimumWidth(280);
        b->setEnabled(bOn);
        b->setStyleSheet(bOn ? "color:#ffffff;border:none;" : "color:#555555;border:none;");
        return b;
    };
    auto *grpSave = new grpSkin(P, 297, 70, 10, 10);
    S->butSettSavG = button(grpSave, "butSettSavG", ":/Imag/Kelvo_sett_save.png", 5, true);
    S->butSettSavF = button(grpSave, "butSettSavF", ":/Imag/Kelvo_sett_save.png", 30, true);
    S->labSettLin4 = fSettLine(P, "labSettLin4");
    auto *grpLoad = new grpSkin(P, 297, 95, 10, 120);
    S->butSettLoaG =
        button(grpLoad, "butSettLoaG", ":/Imag/Kelvo_sett_load.png", 5, gSettGene);
    S->butSettLoaF =
        button(grpLoad, "butSettLoaF", ":/Imag/Kelvo_sett_load.png", 30, gSettFile);
    S->butSettLoaB = button(grpLoad, "butSettLoaB", ":/Imag/Kelvo_base.png", 55, true);
    connect(S->butSettSavG, &QPushButton::clicked, this, &winMain::fSettSaveGene);
    connect(S->butSettSavF, &QPushButton::clicked, this, &winMain::fSettSaveFile);
    connect(S->butSettLoaG, &QPushButton::clicked, this, &winMain::fSettGeneDial);
    connect(S->butSettLoaF, &QPushButton::clicked, this, &winMain::fSettFileDial);
    connect(S->butSettLoaB, &QPushButton::clicked, this, &winMain::fSettBaseDial);
}

void winMain::fSettSaveGene()
{
    gConf = 1;
    fConfWrit();
}

void winMain::fSettSaveFile()
{
    // Without a title file there is no place for its settings: the path
    // would be ".cfg" in the working folder.
    if (!gWork || gFile.isEmpty()) {
        fWindMess(fL("msgSettFileNone"), fL("butOkOk"), QString());
        return;
    }
    gConf = 2;
    fConfWrit();
}

void winMain::fSettGeneDial() { fSettLoad("msgSettGeneMess", 1); }
void winMain::fSettFileDial() { fSettLoad("msgSettFileMess", 2); }
void winMain::fSettBaseDial() { fSettLoad("msgSettBaseMess", 0); }

void winMain::fSettLoad(const QString &sMess, int iConf)
{
    if (!fWindMess(fL(sMess), fL("butSettSavY"), fL("butSettSavN")))
        return;
    // The title file is read again from the disk: edits not saved would
    // be lost without a word.
    fGridModi();
    // Whether a title file was loaded before the reset clears gWork.
    const bool bWork = gWork && !gFile.isEmpty();
    // The reset empties the edit history: the titles leave their record in
    // the log first, and the read after finds nothing of theirs to add.
    if (bWork) {
        fFlogWrit(gFlogFile, gFlogSrtx);
        gFlogFile.clear();
    }
    fSettBase();
    gConf = iConf;
    fConfRead();
    // Read again with the new settings; without a title file there is
    // nothing to read.
    if (!bWork)
        return;
    if (gSrtx)
        fFileReadSrtx();
    else
        fFileRead();
}

void winMain::fSettBase()
{
    fSettClos();
    fHelpShut();
    fFileInfoShut();
    // The file info and help windows close with their flags.
    gLang = 0;
    gInit = gPlay = gAuto = gManu = gWork = false;
    gHelpDial = gInfoDial = gSettShow = gExitDial = false;
    gPuls = 100;
    objAuto.dropJump();
    gAcce = 0;
    gJumpBase = 0.2;
    objRowsSpac.valu = objRowsSpac.val0;
    objRowsOutl.valu = 0;
    gSecoItal = gSecoText = false;
    gGridEdit = true;
    gGridSave = false;
    gGridColoDark = true;

    labTime->setText("00:00:00");
    labPuls->setText("");
    labJump->setText("");

    gRowsFont.setFamily(QApplication::font().family());
    fLangFileRead();
    fWindClear();
    fWindStyle();

    fGridEditZero();
    gGridRowsHeig = 18;
    gGridFont = QFont(QApplication::font().family(), 9);
    fFontWeigSet(gGridFont, 50);
    gGridFont.setItalic(false);
    fGridEditEnab();
}
