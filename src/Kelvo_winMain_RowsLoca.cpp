// SPDX-License-Identifier: GPL-3.0-or-later
// Where the display frame stands: its size and place on the screen, its
// centre, the moves by 1 and 5 pixels, and the figures that follow them.
#include "Kelvo_winMain.h"

#include "Kelvo_diaButt.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_rowSkin.h"

#include <QLabel>

#include <QToolButton>

void winMain::fRowsFram()
{
    if (!fraRows)
        return;
    fraRows->setGeometry(fraRows->iX, fraRows->iY, fraRows->iW, fraRows->iH);
    fRowsStat();
}

void winMain::fRowsStatMove()
{
    if (butRowsCent)
        butRowsCent->hide();
    fRowsStat();
}

void winMain::fRowsLocC()
{
    fRowsFramCent();
    if (butRowsCent)
        butRowsCent->setVisible(butRowsCent->isHidden());
}

void winMain::fRowsStat()
{
    fRowsFramCent();
    fTestShow();
    if (!diaSett)
        return;
    diaSettSkin *S = diaSett;
    fSpinSet(S->spiRowsDimH, fraRows->iW);
    fSpinSet(S->spiRowsDimV, objRow0.heig);
    fSpinSet(S->spiRowsSpac, objRow0.spac);
    fSpinSet(S->spiRowsRota, objRow0.rota);
    fSpinSet(S->spiRowsOutl, objRow0.outl);
    for (int k = 0; k <= 4; ++k) {
        const objRows &R = fRowsObj(k);
        fSpinSet(S->spiShedHei[k], R.heig);
        if (k <= 3)
            fSpinSet(S->spiShedSpa[k], R.spac);
        fSpinSet(S->spiShedRot[k], R.rota);
        fSpinSet(S->spiShedOut[k], R.outl);
    }
    if (!gShedStat || !S->labScreSize)
        return;
    auto pair = [](QLabel *label, const char *format, int a, int b) {
        label->setText(QString(format).arg(a).arg(b));
    };
    pair(S->labRowsCent, "Lines center = %1,%2", gRowsHcen, gRowsVcen);
    pair(S->labRowsLoca, "Lines location = %1,%2", fraRows->iX, fraRows->iY);
    pair(S->labRowsSize, "Lines size = %1,%2", fraRows->iW, fraRows->iH);
    if (fraMenu) {
        const QRect bar = fraMenu->frameGeometry();
        pair(S->labMenuLoca, "Menu location = %1,%2", bar.x(), bar.y());
        pair(S->labMenuSize, "Menu size = %1,%2", bar.width(), bar.height());
    }
    pair(S->labScreSize, "Screen size = %1,%2", objWind.widt, objWind.heig);
    if (diaGrid) {
        const QRect grid = diaGrid->frameGeometry();
        pair(S->labGridLoca, "Grid location = %1,%2", grid.x(), grid.y());
        pair(S->labGridSize, "Grid size = %1,%2", grid.width(), grid.height());
    }
    if (griText)
        for (int c = 3; c <= 6; ++c)
            S->labGridCol[c]->setText(
                QString("Grid c-%1 width = %2").arg(c - 2).arg(griText->columnWidth(c)));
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
    // Default and general settings place the display; the file's own keep it.
    if (gConf > 1 || !fraRows)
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
    if (gConf <= 1) {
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
