#include "Kelvo_winMain.h"

#include <QKeyEvent>
#include <QMainWindow>

bool winMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == static_cast<QObject *>(winFram) && event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void winMain::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();

    if (mods == Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_Q: fWindExitDial(); return;
        default: break;
        }
    } else if (mods != Qt::NoModifier && mods != Qt::ShiftModifier
               && mods != Qt::KeypadModifier) {
        // Any other set of modifiers maps nothing; these three are swallowed.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab)
            return;
    }
    QWidget::keyPressEvent(event);
}
