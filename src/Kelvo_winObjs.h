// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The plain records winMain keeps its state in: bounded settings, the
// screen's bounds and the display lines.

#include <QColor>
#include <QFont>
#include <QString>

// A bounded setting: integer bounds, default and value; real bounds, step,
// default and value. Fields a setting does not use stay zero.
struct objMinMax
{
    int mini = 0;
    int maxi = 0;
    int val0 = 0;
    int valu = 0;
    double dmin = 0.0;
    double dmax = 0.0;
    double dstp = 0.0;
    double dbas = 0.0;
    double dval = 0.0;
};

// The screen, in pixels.
struct objScreens
{
    int widt = 0; // desktop width
    int heig = 0; // desktop height (less the taskbar when it is shown)
    int midW = 0; // widt / 2
    int basW = 0; // widt - 2: the widest a display frame may be

    // A desktop of iW x iH and the bounds that follow from it.
    void fTake(int iW, int iH)
    {
        widt = iW;
        heig = iH;
        midW = widt / 2;
        basW = widt - 2;
    }
};

// Style and geometry of one display line.
struct objRows
{
    bool show = false; // the line is displayed
    QString text;      // rich text on the line
    QFont font;
    QColor colB;       // background
    QColor colF;       // text
    QColor colO;       // outline
    int x = 0;         // left edge inside the frame
    int y = 0;         // top edge inside the frame
    int widt = 0;
    int heig = 0;      // 0 while hidden
    int spac = 0;      // gap below the line (-20 .. 200); 0 while hidden
    int savH = 0;      // copy of the height
    int savS = 0;      // spacing kept while hidden
    int hori = 0;      // <0 left, 0 centre, >0 right
    int vert = 0;      // >0 top, 0 centre, <0 bottom
    int outl = 0;      // outline thickness (0 .. 30)
    double rota = 0.0; // degrees, positive clockwise (-5.0 .. 5.0)
};
