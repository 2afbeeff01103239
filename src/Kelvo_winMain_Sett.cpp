// The settings window: built once while the program starts, hidden.
#include "Kelvo_winMain.h"

#include "Kelvo_diaSett.h"
#include "Kelvo_menuSkin.h"

void winMain::fSettCrea()
{
    gSettWidt = diaSettSkin::kWidt;
    gSettHeig = diaSettSkin::kHeig;
    gSettLefx = 0;
    gSettTopy = 0;
    diaSett = new diaSettSkin(winWind, fraMenu, fL("diaSett"),
                              {fL("tabSett0"), fL("tabSett1"), fL("tabSett2"), fL("tabSett3")});
}
