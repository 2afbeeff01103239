// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_moveSkin.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace {
// Keeps one area for the program and does the arithmetic of a drag. A press records the mouse; a
// move adds the distance gone since, clamps the result and records the mouse again. A moveDrag
// takes its limits when built, so fMoveAreaTake leaves existing ones unchanged.
QRect gMoveArea; // empty until the program lays itself out: the whole desktop
} // namespace

QRect fMoveArea()
{
    if (!gMoveArea.isEmpty())
        return gMoveArea;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : QRect(0, 0, 1920, 1080);
}

void fMoveAreaTake(const QRect &area) { gMoveArea = area; }

moveDrag::moveDrag(const QSize &area)
    : iPr(area.width() - 1), iPb(area.height() - 1), iPm(area.height() / 2)
{
}

void moveDrag::fMoveHold(const QPoint &global)
{
    iCx = global.x();
    iCy = global.y();
}

QPoint moveDrag::fMoveWant(const QPoint &from, const QPoint &global) const
{
    return {from.x() + (global.x() - iCx), from.y() + (global.y() - iCy)};
}

QPoint moveDrag::fMoveClam(const QPoint &at, const QSize &size, int gap) const
{
    int x = at.x();
    int y = at.y();
    if (x <= 0)
        x = 1;
    // Tested after the left limit, so it wins for a frame too wide: area 800, width 900 gives
    // -101.
    if (x > iPr - size.width())
        x = iPr - size.width();
    if (y <= gap)
        y = gap + 1;
    if (y > iPb - size.height() - gap)
        y = iPb - size.height() - gap;
    return {x, y};
}

moveSkin::moveSkin(QWidget *parent, const QSize &area)
    : QFrame(parent), moveDrag(area), parWin(parent)
{
}

QPoint moveSkin::fMoveKeep(const QPoint &at) const { return fMoveClam(at, QSize(iW, iH)); }

void moveSkin::mousePressEvent(QMouseEvent *event)
{
    fMoveHold(event->globalPosition().toPoint());
}

void moveSkin::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint global = event->globalPosition().toPoint();
    const QPoint to = fMoveKeep(fMoveWant(QPoint(iX, iY), global));
    iX = to.x();
    iY = to.y();
    move(iX, iY);
    // Holds the real mouse position, not the clamped one: past an edge, the frame follows as soon
    // as the mouse turns back.
    fMoveHold(global);
    emit sMoved();
}
