#pragma once

#include <QFrame>
#include <QPoint>
#include <QSize>

class QMouseEvent;

// The whole desktop, taskbar included: the area the display, the grid window
// and the skinned windows are dragged within.
QSize fMoveDesk();

// Where a drag leaves a frame of size iW x iH whose wanted top left is at:
// one pixel in from the left and top, its right and bottom edge no further
// than iPr and iPb, and gap pixels more room kept above and below.
QPoint fMoveClam(QPoint at, int iW, int iH, int iPr, int iPb, int gap = 0);

// A frame on the background that keeps its own place and size and is dragged
// by the mouse within an area (the control bar, the display, the grid
// window): a press starts the drag, every move takes it the whole distance,
// kept inside the area, and reports sMoved().
class moveSkin : public QFrame
{
    Q_OBJECT
public:
    int iX = 0, iY = 0; // position in the background window
    int iW = 0, iH = 0; // width and height
    QWidget *parWin;    // background window
    int iCx = 0, iCy = 0; // global mouse position at the last press or move
    int iPr, iPb;       // the area's width - 1, height - 1
    int iPm;            // the area's height / 2

signals:
    void sMoved();

protected:
    moveSkin(QWidget *parent, const QSize &area);

    void fMoveHold(const QPoint &global); // the drag goes on from there
    // Where a drag to the wanted top left leads; by default kept in the area.
    virtual QPoint fMoveKeep(QPoint at) const;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};
