// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

// The control bar's frame: floats on the background, dragged by the mouse
// within the screen (unless bound to the grid window), passes every key on.
class menuSkin : public QFrame
{
    Q_OBJECT
public:
    menuSkin(QWidget *parent, int width, int height, int left, int top);

    int iX, iY;       // position in the background window
    int iW, iH;       // width and height
    bool bLink;       // bound to the grid window: not dragged by itself
    QWidget *parWin;  // background window; receives the keys
    int iCx, iCy;     // global mouse position at the last press or move
    int iPr;          // background width - 1
    int iPb;          // background height - 1
    int iPm;          // background height / 2

signals:
    void sMoved();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
