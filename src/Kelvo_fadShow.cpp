// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_fadShow.h"

#include <QPainter>
#include <QTimer>

// Fades by repainting: start() runs the timer, and each paint draws the current opacity, then
// raises it until the widget closes. Create it with new, since closing deletes it.
FaderWidget::FaderWidget(QWidget *parent) : QWidget(parent)
{
    startColor = parent ? parent->palette().window().color() : QColor(Qt::white);
    currentAlpha = 0;
    duration = 2000;
    timer = new QTimer(this);
    timer->setInterval(50);
    connect(timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    setAttribute(Qt::WA_DeleteOnClose);
    if (parent)
        resize(parent->size());
}

void FaderWidget::start()
{
    currentAlpha = 0;
    timer->start();
    show();
}

void FaderWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor colour = startColor;
    colour.setAlpha(currentAlpha);
    painter.fillRect(rect(), colour);
    // Integer steps: 50 * 255 / 2000 gives 6, so 252 is the last opacity painted.
    currentAlpha += (timer->interval() * 255) / duration;
    if (currentAlpha > 254) {
        timer->stop();
        hide();
        close();
    }
}
