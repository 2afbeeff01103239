#include "Kelvo_winMain.h"

#include "Kelvo_diaGrid.h"

#include <QLabel>

// Clears the working state before a new title file is opened, without asking.
void winMain::fClearAll()
{
    fWindLogoHide();
    fWindBack();
    fRowsFramPosi();
    fRowsShow(1);
    fRowsClear();
    diaGrid->fRePosi();

    gPlay = false;
    gInit = false;
    gJump = 0;
    gAcce = 0;
    labTime->setText("00:00:00");
    labPuls->setText("");
    labJump->setText("");

    if (gGridShow)
        griText->setCurrentCell(0, 1);
}
