// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QPoint>
#include <QRect>
#include <QSize>

class QMouseEvent;

// The operator's area, taskbar included, on the desktop: the whole desktop,
// or the operator's screen while the audience has a screen of its own. The
// grid window and the skinned windows are centred and dragged within it.
QRect fMoveArea();
void fMoveAreaTake(const QRect &area); // the area in force from now on
inline QSize fMoveDesk() { return fMoveArea().size(); }

// What every frame the mouse drags keeps: where the mouse was and the area
// the frame stays in. A drag takes the frame the whole distance the mouse
// went, then one pixel in from the left and top, its right and bottom edge
// no further than iPr and iPb.
struct moveDrag
{
    int iCx = 0, iCy = 0; // global mouse position at the last press or move
    int iPr, iPb;         // the area's width - 1, height - 1
    int iPm;              // the area's height / 2

    explicit moveDrag(const QSize &area);
    void fMoveHold(const QPoint &global); // the drag goes on from there
    // Where the mouse at global takes a frame whose top left is at from.
    QPoint fMoveWant(const QPoint &from, const QPoint &global) const;
    // Top left at kept in the area for a frame of that size, gap pixels more
    // room kept above and below it.
    QPoint fMoveClam(const QPoint &at, const QSize &size, int gap = 0) const;
};

// A frame on the background that keeps its own place and size (the control
// bar, the display, the grid window): a press starts the drag, every move
// takes it the whole distance, kept in the area, and reports sMoved().
class moveSkin : public QFrame, public moveDrag
{
    Q_OBJECT
public:
    int iX = 0, iY = 0; // position in the background window
    int iW = 0, iH = 0; // width and height
    QWidget *parWin;    // background window

signals:
    void sMoved();

protected:
    moveSkin(QWidget *parent, const QSize &area);

    // Where a drag to the wanted top left leads; by default kept in the area.
    virtual QPoint fMoveKeep(const QPoint &at) const;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};
