// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

class QTimer;

// A cover that paints its parent over with its parent's window colour at a
// growing opacity, then closes (and deletes) itself.
class FaderWidget : public QWidget
{
    Q_OBJECT
public:
    explicit FaderWidget(QWidget *parent);

    void start();
    int alpha() const { return currentAlpha; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer *timer;      // repaints every 50 ms while fading
    QColor startColor;  // the parent's window colour
    int currentAlpha;   // 0 .. 255
    int duration;       // ms for the whole fade
};
