// SPDX-License-Identifier: GPL-3.0-or-later
// Setters that act on the whole display (line height, spacing, rotation,
// outline, the frame's width, a new font) and the style commands.
#include "Kelvo_winMain.h"

#include "Kelvo_diaButt.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_pickSkin.h"
#include "Kelvo_rowSkin.h"

void winMain::fRowsDimH(int pH)
{
    if (!fraRows)
        return;
    fraRows->iW = pH;
    // Line 0 too: the lines a file does not use are saved with its values.
    for (int k = 0; k <= 4; ++k)
        fRowsObj(k).widt = pH;
    fRowsAdapt();
}

// Hidden lines get the height as well, but fRowsAdapt skips them, so they take no room in the
// stack.
void winMain::fRowsDimV(int pV)
{
    for (int k = 0; k <= 4; ++k) {
        fRowsObj(k).heig = pV;
        fRowsObj(k).savH = pV;
    }
    objRowsHeig.valu = pV;
    fRowsAdapt();
}

void winMain::fRowsSpac(int pS)
{
    objRow0.spac = objRow0.savS = pS;
    // A hidden line has no gap; it takes this one when it is shown again.
    for (int k = 1; k <= 3; ++k) {
        objRows &R = fRowsObj(k);
        // The saved gap is set whether or not the line is shown, because fRowsNumbAdap copies it
        // back into spac for a shown line.
        R.savS = pS;
        if (R.show)
            R.spac = pS;
    }
    objRowsSpac.valu = pS;
    // The fields are filled from the records rather than from pS, so a hidden line keeps showing
    // its own gap.
    for (int k = 0; k <= 3; ++k)
        fSpinSet(fSettCtl(diaSett, &diaSettSkin::spiShedSpa, k), fRowsObj(k).spac);
    fRowsAdapt();
}

// The angle is in degrees, as QPainter::rotate takes it. Line geometry stays as it was; the
// repaint happens because the angle is part of each picture's key in fRowsTextDraw.
void winMain::fRowsRota(double pR)
{
    for (int k = 0; k <= 4; ++k)
        fRowsObj(k).rota = pR;
    objRowsRota.dval = pR;
    fRowsAdapt();
}

// A thickness of 0 draws no outline. The line heights do not grow with the thickness.
void winMain::fRowsOutlThik(int pO)
{
    for (int k = 0; k <= 4; ++k)
        fRowsObj(k).outl = pO;
    objRowsOutl.valu = pO;
    for (int k = 0; k <= 4; ++k)
        fSpinSet(fSettCtl(diaSett, &diaSettSkin::spiShedOut, k), pO);
    fRowsAdapt();
}

// gRowsFont, gShed and the lines' fonts must be set before this call. The height comes from
// gRowsFont and goes to the lines gShed selects: size 40 gives int(80 / 1.3) = 61, unless the
// maximum is lower. The width comes from the largest font in use and goes to all lines. fRowsAdapt
// comes last because it stacks and places with both results.
void winMain::fRowsFontChan()
{
    fRowsHeigCalc();
    fRowsWidtCalc();
    fRowsAdapt();
}

// ---------------------------------------------------------------- style commands
// Each entry names its target (0 all lines, 1 .. 4 one line) in gShed; the
// picker's result and the alignment workers act on the target in force when
// the value arrives.

void winMain::fRowsFont() { gShed = 0; fRowsFontDial(); }
void winMain::fRowsFon1() { gShed = 1; fRowsFontDial(); }
void winMain::fRowsFon2() { gShed = 2; fRowsFontDial(); }
void winMain::fRowsFon3() { gShed = 3; fRowsFontDial(); }
void winMain::fRowsFon4() { gShed = 4; fRowsFontDial(); }
void winMain::fRowsColo() { gShed = 0; fRowsColoDial(); }
void winMain::fRowsCol1() { gShed = 1; fRowsColoDial(); }
void winMain::fRowsCol2() { gShed = 2; fRowsColoDial(); }
void winMain::fRowsCol3() { gShed = 3; fRowsColoDial(); }
void winMain::fRowsCol4() { gShed = 4; fRowsColoDial(); }
void winMain::fRowsBack() { gShed = 0; fRowsBackDial(); }
void winMain::fRowsBac1() { gShed = 1; fRowsBackDial(); }
void winMain::fRowsBac2() { gShed = 2; fRowsBackDial(); }
void winMain::fRowsBac3() { gShed = 3; fRowsBackDial(); }
void winMain::fRowsBac4() { gShed = 4; fRowsBackDial(); }
void winMain::fRowsOutl() { gShed = 0; fRowsOutlDial(); }
void winMain::fRowsOut1() { gShed = 1; fRowsOutlDial(); }
void winMain::fRowsOut2() { gShed = 2; fRowsOutlDial(); }
void winMain::fRowsOut3() { gShed = 3; fRowsOutlDial(); }
void winMain::fRowsOut4() { gShed = 4; fRowsOutlDial(); }
void winMain::fRowsHoriLef0() { gShed = 0; fRowsHoriLeft(); }
void winMain::fRowsHoriLef1() { gShed = 1; fRowsHoriLeft(); }
void winMain::fRowsHoriLef2() { gShed = 2; fRowsHoriLeft(); }
void winMain::fRowsHoriLef3() { gShed = 3; fRowsHoriLeft(); }
void winMain::fRowsHoriLef4() { gShed = 4; fRowsHoriLeft(); }
void winMain::fRowsHoriCen0() { gShed = 0; fRowsHoriCent(); }
void winMain::fRowsHoriCen1() { gShed = 1; fRowsHoriCent(); }
void winMain::fRowsHoriCen2() { gShed = 2; fRowsHoriCent(); }
void winMain::fRowsHoriCen3() { gShed = 3; fRowsHoriCent(); }
void winMain::fRowsHoriCen4() { gShed = 4; fRowsHoriCent(); }
void winMain::fRowsHoriRig0() { gShed = 0; fRowsHoriRigh(); }
void winMain::fRowsHoriRig1() { gShed = 1; fRowsHoriRigh(); }
void winMain::fRowsHoriRig2() { gShed = 2; fRowsHoriRigh(); }
void winMain::fRowsHoriRig3() { gShed = 3; fRowsHoriRigh(); }
void winMain::fRowsHoriRig4() { gShed = 4; fRowsHoriRigh(); }
void winMain::fRowsVertTop0() { gShed = 0; fRowsVertTopy(); }
void winMain::fRowsVertTop1() { gShed = 1; fRowsVertTopy(); }
void winMain::fRowsVertTop2() { gShed = 2; fRowsVertTopy(); }
void winMain::fRowsVertTop3() { gShed = 3; fRowsVertTopy(); }
void winMain::fRowsVertTop4() { gShed = 4; fRowsVertTopy(); }
void winMain::fRowsVertCen0() { gShed = 0; fRowsVertCent(); }
void winMain::fRowsVertCen1() { gShed = 1; fRowsVertCent(); }
void winMain::fRowsVertCen2() { gShed = 2; fRowsVertCent(); }
void winMain::fRowsVertCen3() { gShed = 3; fRowsVertCent(); }
void winMain::fRowsVertCen4() { gShed = 4; fRowsVertCent(); }
void winMain::fRowsVertBot0() { gShed = 0; fRowsVertBott(); }
void winMain::fRowsVertBot1() { gShed = 1; fRowsVertBott(); }
void winMain::fRowsVertBot2() { gShed = 2; fRowsVertBott(); }
void winMain::fRowsVertBot3() { gShed = 3; fRowsVertBott(); }
void winMain::fRowsVertBot4() { gShed = 4; fRowsVertBott(); }

namespace {
// A colour picker on the background, placed by the bar, gone when it closes.
diaColoSkin *fRowsPick(QWidget *pBack, QFrame *pBar, const QString &sTitl, const QColor &colour)
{
    auto *pick = new diaColoSkin(pBack, pBar, sTitl, colour.name());
    // The picker deletes itself on closing, so callers keep it in a QPointer, which then turns
    // null instead of dangling.
    pick->setAttribute(Qt::WA_DeleteOnClose);
    return pick;
}

// A picker that is open is closed, with its flag; true when that happened.
template <class Pick>
bool fRowsPickClos(bool &bOpen, QPointer<Pick> &pick)
{
    if (!bOpen)
        return false;
    bOpen = false;
    // The flag can still be set when the picker is already gone, hence the test before the call.
    if (pick)
        pick->close();
    return true;
}
} // namespace

void winMain::fRowsFontDial()
{
    // The command works as a switch: with a font picker open it closes that one and opens none,
    // even when another line was asked for.
    if (fRowsPickClos(gFontDial, diaFont))
        return;
    gFontDial = true;
    const QFont start = fRowsObj(gShed).font;
    diaFont = new diaFontSkin(winWind, fraMenu, fL("diaTextFont"), start);
    diaFont->setAttribute(Qt::WA_DeleteOnClose);
    // The flag has to follow a picker that closes by itself; otherwise the next command would only
    // clear the flag and open nothing.
    connect(diaFont, &pickSkin::sClosed, this, &winMain::fFontDialClos);
    connect(diaFont, &diaFontSkin::sFontGet, this, &winMain::fRowsFontGet);
}

void winMain::fRowsColoDial()
{
    if (fRowsPickClos(gColoDial, diaColoText))
        return;
    gColoDial = true;
    // All lines start from the colour last chosen for all lines: line 0
    // keeps its own text colour.
    const QColor start = gShed == 0 ? QColor(gRowsColo) : fRowsObj(gShed).colF;
    diaColoText = fRowsPick(winWind, fraMenu, fL("diaTextColo"), start);
    connect(diaColoText, &pickSkin::sClosed, this, &winMain::fColoDialClos);
    connect(diaColoText, &diaColoSkin::sColorGet, this, &winMain::fRowsColoGet);
}

void winMain::fRowsBackDial()
{
    if (fRowsPickClos(gBackDial, diaColoBack))
        return;
    gBackDial = true;
    diaColoBack = fRowsPick(winWind, fraMenu, fL("diaRowsBack"), fRowsObj(gShed).colB);
    connect(diaColoBack, &pickSkin::sClosed, this, &winMain::fBackDialClos);
    connect(diaColoBack, &diaColoSkin::sColorGet, this, &winMain::fRowsBackGet);
}

void winMain::fRowsOutlDial()
{
    if (fRowsPickClos(gOutlDial, diaColoOutl))
        return;
    gOutlDial = true;
    diaColoOutl = fRowsPick(winWind, fraMenu, fL("diaColoOutl"), fRowsObj(gShed).colO);
    connect(diaColoOutl, &pickSkin::sClosed, this, &winMain::fOutlDialClos);
    connect(diaColoOutl, &diaColoSkin::sColorGet, this, &winMain::fRowsOutlGet);
}

void winMain::fFontDialClos() { gFontDial = false; }
void winMain::fColoDialClos() { gColoDial = false; }
void winMain::fBackDialClos() { gBackDial = false; }
void winMain::fOutlDialClos() { gOutlDial = false; }

void winMain::fRowsFontGet(QFont font)
{
    // Point sizes 1 to 7 become 8. A font given in pixels reports a point size of -1 and passes
    // unchanged.
    if (font.pointSize() > 0 && font.pointSize() <= 7)
        font.setPointSize(8);
    if (gShed == 0) {
        for (int k = 0; k <= 4; ++k)
            fRowsObj(k).font = font;
    } else {
        fRowsObj(gShed).font = font;
    }
    // Set for a single line too, and before fRowsFontChan, which computes the new height from it.
    gRowsFont = font;
    fRowsFontChan();
    gFontDial = false;
}

void winMain::fRowsColoGet(QColor colour)
{
    if (gShed == 0) {
        // Line 0 too: the lines a file does not use are saved with its values.
        for (int k = 0; k <= 4; ++k)
            fRowsObj(k).colF = colour;
    } else {
        fRowsObj(gShed).colF = colour;
    }
    // Kept after a single-line choice too; fRowsColoDial starts from it when the target is all
    // lines.
    gRowsColo = colour.name();
    fRowsTextForm();
    gColoDial = false;
}

void winMain::fRowsBackGet(QColor colour)
{
    if (gShed == 0) {
        for (int k = 0; k <= 4; ++k)
            fRowsObj(k).colB = colour;
    } else {
        fRowsObj(gShed).colB = colour;
    }
    gRowsBack = colour.name();
    // The background colour is part of the picture's key, so even a line without text is painted
    // again.
    fRowsTextForm();
    gBackDial = false;
}

void winMain::fRowsOutlGet(QColor colour)
{
    if (gShed == 0) {
        for (int k = 0; k <= 4; ++k)
            fRowsObj(k).colO = colour;
    } else {
        fRowsObj(gShed).colO = colour;
    }
    // Lines with an outline thickness of 0 look the same until they are given one.
    fRowsTextForm();
    gOutlDial = false;
}

void winMain::fRowsAlig(int objRows::*pField, int iValu)
{
    if (gShed == 0) {
        for (int k = 0; k <= 4; ++k)
            fRowsObj(k).*pField = iValu;
    } else {
        fRowsObj(gShed).*pField = iValu;
    }
    fRowsTextForm();
}

void winMain::fRowsHoriLeft() { fRowsAlig(&objRows::hori, -1); }
void winMain::fRowsHoriCent() { fRowsAlig(&objRows::hori, 0); }
void winMain::fRowsHoriRigh() { fRowsAlig(&objRows::hori, 1); }
void winMain::fRowsVertTopy() { fRowsAlig(&objRows::vert, 1); }
void winMain::fRowsVertCent() { fRowsAlig(&objRows::vert, 0); }
void winMain::fRowsVertBott() { fRowsAlig(&objRows::vert, -1); }
