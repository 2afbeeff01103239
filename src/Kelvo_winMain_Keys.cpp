#include "Kelvo_winMain.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QToolTip>
#include <QMainWindow>

bool winMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == static_cast<QObject *>(winFram) && event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    }
    // The bar's read-outs show their tooltips in the program's green look, as
    // its buttons do, not in the colours of the bar's own style sheet.
    if (event->type() == QEvent::ToolTip && (watched == labClok || watched == labTime)) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                           static_cast<QWidget *>(watched)->toolTip(), nullptr);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// One handler for the whole program: the same operations as the buttons.
// The set of modifiers must match exactly.
void winMain::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();

    if (mods == Qt::NoModifier) {
        switch (key) {
        case Qt::Key_Space:
            if (gAuto)
                fAutoStar();
            else
                fButtNext();
            return;
        case Qt::Key_Down: fButtNext(); return;
        case Qt::Key_Up: fButtPrev(); return;
        case Qt::Key_Right: fAutoJump(); return;
        case Qt::Key_Left: fAutoBack(); return;
        case Qt::Key_Plus:
        case Qt::Key_P: fAutoAcce(); return;
        case Qt::Key_Minus:
        case Qt::Key_M: fAutoDece(); return;
        case Qt::Key_X: fRowsShow(-1); return;
        case Qt::Key_Home: fRowsLocL(); return;
        case Qt::Key_End: fRowsLocR(); return;
        case Qt::Key_PageUp: fRowsLocU(); return;
        case Qt::Key_PageDown: fRowsLocD(); return;
        default: break;
        }
    } else if (mods == Qt::ShiftModifier) {
        switch (key) {
        case Qt::Key_Plus: fAutoAcce(); return;
        case Qt::Key_Home: fRowsLocLFast(); return;
        case Qt::Key_End: fRowsLocRFast(); return;
        case Qt::Key_PageUp: fRowsLocUFast(); return;
        case Qt::Key_PageDown: fRowsLocDFast(); return;
        default: break;
        }
    } else if (mods == Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_C: fClearGrid(); return;
        case Qt::Key_O: fFileDial(); return;
        case Qt::Key_Q: fWindExitDial(); return;
        case Qt::Key_Left: fRowsLocL(); return;
        case Qt::Key_Up: fRowsLocU(); return;
        case Qt::Key_Right: fRowsLocR(); return;
        case Qt::Key_Down: fRowsLocD(); return;
        default: break;
        }
    } else if (mods == Qt::KeypadModifier) {
        // Each keypad key answers with Num Lock on (digit) and off (navigation).
        switch (key) {
        case Qt::Key_0:
        case Qt::Key_Insert:
            if (gAuto)
                fAutoStar();
            else
                fButtNext();
            return;
        case Qt::Key_6:
        case Qt::Key_Right: fAutoJump(); return;
        case Qt::Key_4:
        case Qt::Key_Left: fAutoBack(); return;
        case Qt::Key_Plus: fAutoAcce(); return;
        case Qt::Key_Minus: fAutoDece(); return;
        case Qt::Key_2:
        case Qt::Key_Down: fButtNext(); return;
        case Qt::Key_8:
        case Qt::Key_Up: fButtPrev(); return;
        case Qt::Key_7:
        case Qt::Key_Home: fRowsLocL(); return;
        case Qt::Key_1:
        case Qt::Key_End: fRowsLocR(); return;
        case Qt::Key_9:
        case Qt::Key_PageUp: fRowsLocU(); return;
        case Qt::Key_3:
        case Qt::Key_PageDown: fRowsLocD(); return;
        case Qt::Key_Period:
        case Qt::Key_Delete: fRowsShow(-1); return;
        default: break;
        }
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
        // Any other set of modifiers maps nothing; these three are swallowed.
        return;
    }
    QWidget::keyPressEvent(event);
}
