// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The display's style as the operator sets it: the settings window's
// Advanced page, column k for line k, column 0 for all lines; the pickers
// its buttons open, answered at once; and the Save / Load page.

#include "Kelvo_diaButt.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_messSkin.h"
#include "Kelvo_pickSkin.h"
#include "Kelvo_winMain.h"
#include "kelvo_uitest.h"

#include <QPushButton>
#include <QRadioButton>

namespace kelvotest {

// Opens or closes the settings window with its key, Ctrl+S, which works
// before a title file is opened too (the button waits for one).
inline void fSettKeys(winMain *w)
{
    QTest::keyClick(w->winWind, Qt::Key_S, Qt::ControlModifier);
}

// Line k shown or not (k 1 .. 4): its choice at the top of its column.
inline void fShedShow(winMain *w, int k, bool bShow)
{
    QRadioButton *choice = w->diaSett->radShedSho[k];
    if (choice->isChecked() != bShow)
        choice->click();
}

inline void fShedHeig(winMain *w, int k, int iHeig) { w->diaSett->spiShedHei[k]->setValue(iHeig); }
inline void fShedSpac(winMain *w, int k, int iSpac) { w->diaSett->spiShedSpa[k]->setValue(iSpac); }
inline void fShedOutl(winMain *w, int k, int iOutl) { w->diaSett->spiShedOut[k]->setValue(iOutl); }
inline void fShedRota(winMain *w, int k, double dRota) { w->diaSett->spiShedRot[k]->setValue(dRota); }

// Alignment of line k: -1 left, 0 centre, 1 right; vertically 1 top, 0
// centre, -1 bottom.
inline void fShedHori(winMain *w, int k, int iHori)
{
    diaSettSkin *S = w->diaSett;
    (iHori < 0 ? S->butShedHoL : iHori > 0 ? S->butShedHoR : S->butShedHoC)[k]->click();
}
inline void fShedVert(winMain *w, int k, int iVert)
{
    diaSettSkin *S = w->diaSett;
    (iVert > 0 ? S->butShedVeT : iVert < 0 ? S->butShedVeB : S->butShedVeC)[k]->click();
}

// The font and colours of line k, chosen in the picker its button opens.
inline bool fShedFont(winMain *w, int k, const QFont &font)
{
    w->diaSett->butShedFon[k]->click();
    if (!w->diaFont)
        return false;
    w->diaFont->fFontGet(font);
    return true;
}
inline bool fShedColo(winMain *w, int k, const QColor &colour)
{
    w->diaSett->butShedFor[k]->click();
    if (!w->diaColoText)
        return false;
    w->diaColoText->fColorGet(colour);
    return true;
}
inline bool fShedBack(winMain *w, int k, const QColor &colour)
{
    w->diaSett->butShedBac[k]->click();
    if (!w->diaColoBack)
        return false;
    w->diaColoBack->fColorGet(colour);
    return true;
}
inline bool fShedOutlColo(winMain *w, int k, const QColor &colour)
{
    w->diaSett->butShedOut[k]->click();
    if (!w->diaColoOutl)
        return false;
    w->diaColoOutl->fColorGet(colour);
    return true;
}

// Settings loaded from the Save / Load page (general, file or default),
// its question answered with Yes; false when the button cannot be pressed.
inline bool fSettLoad(QPushButton *load)
{
    if (!load->isEnabled())
        return false;
    QTimer yes; // dies with the call, and its connection with it
    yes.setInterval(10);
    QObject::connect(&yes, &QTimer::timeout, [&yes]() {
        if (auto *mess = qobject_cast<messSkin *>(QApplication::activeModalWidget())) {
            yes.stop();
            mess->bY->click();
        }
    });
    yes.start();
    load->click();
    return !yes.isActive();
}

} // namespace kelvotest
