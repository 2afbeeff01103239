// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Kelvo_moveSkin.h"

// The control bar's frame: floats on the background, dragged by the mouse
// within the screen (unless bound to the grid window), passes every key on.
// Its area is the background window.
class menuSkin : public moveSkin
{
    Q_OBJECT
public:
    menuSkin(QWidget *parent, int width, int height, int left, int top);

    bool bLink = false; // bound to the grid window: not dragged by itself

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
