#include "Kelvo_moveSkin.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

QSize fMoveDesk()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry().size() : QSize(1920, 1080);
}

QPoint fMoveClam(QPoint at, int iW, int iH, int iPr, int iPb, int gap)
{
    int x = at.x();
    int y = at.y();
    if (x <= 0)
        x = 1;
    if (x > iPr - iW)
        x = iPr - iW;
    if (y <= gap)
        y = gap + 1;
    if (y > iPb - iH - gap)
        y = iPb - iH - gap;
    return {x, y};
}

moveSkin::moveSkin(QWidget *parent, const QSize &area)
    : QFrame(parent), parWin(parent), iPr(area.width() - 1), iPb(area.height() - 1),
      iPm(area.height() / 2)
{
}

void moveSkin::fMoveHold(const QPoint &global)
{
    iCx = global.x();
    iCy = global.y();
}

QPoint moveSkin::fMoveKeep(QPoint at) const { return fMoveClam(at, iW, iH, iPr, iPb); }

void moveSkin::mousePressEvent(QMouseEvent *event)
{
    fMoveHold(event->globalPosition().toPoint());
}

void moveSkin::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint global = event->globalPosition().toPoint();
    const QPoint to = fMoveKeep(QPoint(iX + global.x() - iCx, iY + global.y() - iCy));
    iX = to.x();
    iY = to.y();
    move(iX, iY);
    fMoveHold(global);
    emit sMoved();
}
