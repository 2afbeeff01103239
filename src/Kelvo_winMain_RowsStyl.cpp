// Setters that act on the whole display: line height, spacing, rotation,
// outline, the frame's width, and a new font.
#include "Kelvo_winMain.h"

#include "Kelvo_diaButt.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_rowSkin.h"

void winMain::fRowsDimH(int pH)
{
    if (!fraRows)
        return;
    fraRows->iW = pH;
    for (int k = 1; k <= 4; ++k)
        fRowsObj(k).widt = pH;
    fRowsAdapt();
}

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
    for (int k = 1; k <= 3; ++k) {
        objRows &R = fRowsObj(k);
        if (R.show)
            R.spac = R.savS = pS;
    }
    objRowsSpac.valu = pS;
    for (int k = 0; k <= 3; ++k)
        fSpinSet(fSettCtl(diaSett, &diaSettSkin::spiShedSpa, k), fRowsObj(k).spac);
    fRowsAdapt();
}

void winMain::fRowsRota(double pR)
{
    for (int k = 0; k <= 4; ++k)
        fRowsObj(k).rota = pR;
    objRowsRota.dval = pR;
    fRowsAdapt();
}

void winMain::fRowsOutlThik(int pO)
{
    for (int k = 0; k <= 4; ++k)
        fRowsObj(k).outl = pO;
    objRowsOutl.valu = pO;
    for (int k = 0; k <= 4; ++k)
        fSpinSet(fSettCtl(diaSett, &diaSettSkin::spiShedOut, k), pO);
    fRowsAdapt();
}

void winMain::fRowsFontChan()
{
    fRowsHeigCalc();
    fRowsWidtCalc();
    fRowsAdapt();
}
