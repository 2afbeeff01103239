// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_menuSkin.h"

#include "Kelvo_diaButt.h"

#include <QKeyEvent>
#include <QMouseEvent>

menuSkin::menuSkin(QWidget *parent, int width, int height, int left, int top)
    : QFrame(parent), iX(left), iY(top), iW(width), iH(height), bLink(false), parWin(parent),
      iCx(0), iCy(0)
{
    iPr = parent->width() - 1;
    iPb = parent->height() - 1;
    iPm = parent->height() / 2;
    if (iX == -1)
        iX = (parent->width() - width) / 2;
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
    const QPoint global = event->globalPosition().toPoint();
    iCx = global.x();
    iCy = global.y();
    raise();
    setFocus();
}

void menuSkin::mouseMoveEvent(QMouseEvent *event)
{
    if (bLink)
        return;
    const QPoint global = event->globalPosition().toPoint();
    int x = iX + (global.x() - iCx);
    int y = iY + (global.y() - iCy);
    x = qMin(qMax(x, 1), iPr - iW);
    y = qMin(qMax(y, 1), iPb - iH);
    iX = x;
    iY = y;
    move(iX, iY);
    iCx = global.x();
    iCy = global.y();
    emit sMoved();
}

void menuSkin::keyPressEvent(QKeyEvent *event) { fKeyPass(parWin, event); }
