// Where the display frame stands: its size and place on the screen, its
// centre, and the moves by 1 and 5 pixels.
#include "Kelvo_winMain.h"

#include "Kelvo_rowSkin.h"

#include <QToolButton>

void winMain::fRowsFram()
{
    if (!fraRows)
        return;
    fraRows->setGeometry(fraRows->iX, fraRows->iY, fraRows->iW, fraRows->iH);
    // Centre and marker follow the frame, as the refresh of the figures does.
    fRowsFramCent();
}

void winMain::fRowsFramCent()
{
    if (!fraRows)
        return;
    gRowsHcen = fraRows->iX + fraRows->iW / 2;
    gRowsVcen = fraRows->iY + fraRows->iH / 2;
    if (butRowsCent)
        butRowsCent->move(gRowsHcen - 8, gRowsVcen - 8);
}

void winMain::fRowsFramInit()
{
    if (gConf != 0 || !fraRows)
        return;
    // A frame wider than the screen could not be placed on it; the width
    // follows the same bounds as when it is computed from the font.
    fraRows->iW = qBound(objRowsWidt.mini, gFileMaxiLeng[0], objWind.basW);
    fraRows->iH = objRow4.y + objRow4.heig - objRow1.x;
    fraRows->iX = gRowsHcen - fraRows->iW / 2;
    fraRows->iY = gRowsVcen - fraRows->iH / 2;
    fRowsFramPosi();
}

void winMain::fRowsFramPosi()
{
    if (!fraRows)
        return;
    rowSkin *F = fraRows;
    if (gConf == 0) {
        // A frame pushed back onto the screen takes its centre with it. Only
        // the horizontal centre follows here: the top is not placed yet, and
        // taking the vertical centre from it would shift the frame up or down.
        F->iX = gRowsHcen - F->iW / 2;
        if (F->iX <= 0) {
            F->iX = 1;
            gRowsHcen = F->iX + F->iW / 2;
        }
        if (F->iX + F->iW >= objWind.widt) {
            F->iX = objWind.widt - F->iW - 1;
            gRowsHcen = F->iX + F->iW / 2;
        }
        F->iY = gRowsVcen - F->iH / 2;
        if (F->iY <= 0) {
            F->iY = 1;
            fRowsFramCent();
        }
        if (F->iY + F->iH >= objWind.heig) {
            F->iY = objWind.heig - F->iH - 1;
            fRowsFramCent();
        }
    } else {
        // Placed by a settings file, perhaps saved on a larger screen: back
        // onto this one, as far as it must.
        F->iW = qMin(F->iW, objWind.widt);
        fWindFit(F->iX, F->iY, F->iW, F->iH);
    }
    fRowsFramCent();
    fRowsFram();
}

void winMain::fRowsLocU()
{
    if (!fraRows || fraRows->iY < 2)
        return;
    fraRows->iY -= 1;
    fRowsFram();
}

void winMain::fRowsLocUFast()
{
    if (!fraRows || fraRows->iY < 2)
        return;
    fraRows->iY -= 5;
    if (fraRows->iY <= 0)
        fraRows->iY = 1;
    fRowsFram();
}

void winMain::fRowsLocL()
{
    if (!fraRows || fraRows->iX < 2)
        return;
    fraRows->iX -= 1;
    fRowsFram();
}

void winMain::fRowsLocLFast()
{
    if (!fraRows || fraRows->iX < 2)
        return;
    fraRows->iX -= 5;
    if (fraRows->iX <= 0)
        fraRows->iX = 1;
    fRowsFram();
}

void winMain::fRowsLocR()
{
    if (!fraRows || fraRows->iX + fraRows->iW >= objWind.widt - 1)
        return;
    fraRows->iX += 1;
    fRowsFram();
}

void winMain::fRowsLocRFast()
{
    if (!fraRows || fraRows->iX + fraRows->iW >= objWind.widt - 1)
        return;
    fraRows->iX += 5;
    if (fraRows->iX + fraRows->iW > objWind.widt - 1)
        fraRows->iX = objWind.widt - fraRows->iW - 1;
    fRowsFram();
}

void winMain::fRowsLocD()
{
    if (!fraRows || fraRows->iY >= objWind.heig - fraRows->iH - 1)
        return;
    fraRows->iY += 1;
    fRowsFram();
}

void winMain::fRowsLocDFast()
{
    if (!fraRows || fraRows->iY >= objWind.heig - fraRows->iH - 1)
        return;
    fraRows->iY += 5;
    if (fraRows->iY > objWind.heig - fraRows->iH - 1)
        fraRows->iY = objWind.heig - fraRows->iH - 1;
    fRowsFram();
}
