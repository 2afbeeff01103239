// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_menuSkin.h"

#include "Kelvo_diaButt.h"

#include <QKeyEvent>
#include <QMouseEvent>

// Places a bar on its parent and lets moveSkin drag it, both sharing iX, iY, iW and iH; while
// bLink is set moves are ignored, and keys go to fKeyPass with parWin.
menuSkin::menuSkin(QWidget *parent, int width, int height, int left, int top)
    : moveSkin(parent, parent->size())
{
    iX = left;
    iY = top;
    iW = width;
    iH = height;
    if (iX == -1)
        iX = (parent->width() - width) / 2;
    // Here -1 means the bottom, one pixel short of the edge: a parent 1080 high and a bar of 40
    // give 1039.
    if (iY == -1)
        iY = parent->height() - height - 1;
    setStyleSheet("background-color:#101010;color:#ffffff;border:none;");
    setFrameShape(QFrame::NoFrame);
    setContentsMargins(0, 0, 0, 0);
    setCursor(Qt::ArrowCursor);
    setGeometry(iX, iY, iW, iH);
    setFocusPolicy(Qt::NoFocus);
    show();
    raise();
}

void menuSkin::mousePressEvent(QMouseEvent *event)
{
    moveSkin::mousePressEvent(event);
    raise();
    setFocus();
}

void menuSkin::mouseMoveEvent(QMouseEvent *event)
{
    if (!bLink)
        moveSkin::mouseMoveEvent(event);
}

void menuSkin::keyPressEvent(QKeyEvent *event) { fKeyPass(parWin, event); }
