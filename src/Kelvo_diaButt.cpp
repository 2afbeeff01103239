#include "Kelvo_diaButt.h"

#include <QSignalBlocker>

#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

namespace {
const char *const kSpinStyle = "background-color:#ffffff;color:#000000;border:1px solid #777777;";
const int kRepeatDelay = 200;    // ms before the first repeat
const int kRepeatInterval = 50;  // ms between repeats

// Tooltip shown from the button's own text.
bool fToolTipEvent(QToolButton *button, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    auto *help = static_cast<QHelpEvent *>(event);
    // Shown without a widget: a tooltip shown for a widget takes the style
    // sheets of its parents (the bar's, the background's), which would paint
    // over the program's green tooltip look.
    QToolTip::showText(help->globalPos(), button->text(), nullptr);
    return true;
}

// Space steps the focus instead of clicking; Escape and Return do nothing.
bool fToolKey(QToolButton *button, QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (key == Qt::Key_Space && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
        QKeyEvent arrow(QEvent::KeyPress, mods == Qt::NoModifier ? Qt::Key_Down : Qt::Key_Up,
                        Qt::NoModifier, QString());
        QCoreApplication::sendEvent(button, &arrow);
        return true;
    }
    return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
}
} // namespace

bool fSpinKeyKept(int key)
{
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Minus || key == Qt::Key_Delete
        || key == Qt::Key_Backspace || key == Qt::Key_Left || key == Qt::Key_Right;
}

void fKeyPass(QWidget *target, const QKeyEvent *event)
{
    if (!target)
        return;
    // A repeat stays a repeat: the commands tell a held key from a new press.
    QKeyEvent copy(QEvent::KeyPress, event->key(), event->modifiers(), QString(),
                   event->isAutoRepeat());
    QCoreApplication::sendEvent(target, &copy);
}

void fSpinSet(QSpinBox *pBox, int iValu)
{
    if (pBox) {
        const QSignalBlocker block(pBox);
        pBox->setValue(iValu);
    }
}

void fSpinSet(QDoubleSpinBox *pBox, double dValu)
{
    if (pBox) {
        const QSignalBlocker block(pBox);
        pBox->setValue(dValu);
    }
}

butSpin::butSpin(QWidget *parent, int x, int y, int mini, int maxi, int step, int valu)
    : QSpinBox(parent), parWin(parent)
{
    setStyleSheet(kSpinStyle);
    setFocusPolicy(Qt::StrongFocus);
    move(x, y);
    setRange(mini, maxi);
    setSingleStep(step);
    setValue(valu);
    show();
}

void butSpin::keyPressEvent(QKeyEvent *event)
{
    if (fSpinKeyKept(event->key())) {
        QSpinBox::keyPressEvent(event);
        event->accept();
        return;
    }
    fKeyPass(parWin, event);
}

butDspi::butDspi(QWidget *parent, int x, int y, double mini, double maxi, double step,
                 double valu, int deci)
    : QDoubleSpinBox(parent), parWin(parent)
{
    setStyleSheet(kSpinStyle);
    move(x, y);
    setDecimals(deci);
    setRange(mini, maxi);
    setSingleStep(step);
    setValue(valu);
    show();
}

void butDspi::keyPressEvent(QKeyEvent *event)
{
    if (fSpinKeyKept(event->key())) {
        QDoubleSpinBox::keyPressEvent(event);
        return;
    }
    fKeyPass(parWin, event);
}

QSize butToolC::fSizeOf(QChar letter)
{
    switch (letter.unicode()) {
    case 'L': return {35, 35};
    case 'M': return {28, 28};
    case 'S': return {17, 17};
    case 'R': return {65, 35};
    default: return {35, 35};
    }
}

butToolC::butToolC(QWidget *parent, const QPixmap &pixmap, const QString &text, bool repeat)
    : QToolButton(parent)
{
    const QSize size = fSizeOf(text.isEmpty() ? QChar('L') : text.at(0));
    setIcon(QIcon(pixmap));
    setText(text.mid(1));
    setStyleSheet("border:none;");
    setContentsMargins(0, 0, 0, 0);
    resize(size);
    setIconSize(size - QSize(3, 3));
    setAutoRepeat(repeat);
    if (repeat) {
        setAutoRepeatDelay(kRepeatDelay);
        setAutoRepeatInterval(kRepeatInterval);
    }
    show();
}

bool butToolC::event(QEvent *event)
{
    return fToolTipEvent(this, event) || QToolButton::event(event);
}

void butToolC::keyPressEvent(QKeyEvent *event)
{
    if (!fToolKey(this, event))
        QToolButton::keyPressEvent(event);
}

butToolX::butToolX(QWidget *parent) : QToolButton(parent)
{
    resize(17, 17);
    setStyleSheet("border:none;");
    setContentsMargins(0, 0, 0, 0);
    setIconSize(QSize(16, 16));
    setAutoRepeat(true);
    setAutoRepeatDelay(kRepeatDelay);
    setAutoRepeatInterval(kRepeatInterval);
    show();
}

bool butToolX::event(QEvent *event)
{
    return fToolTipEvent(this, event) || QToolButton::event(event);
}

void butToolX::keyPressEvent(QKeyEvent *event)
{
    if (!fToolKey(this, event))
        QToolButton::keyPressEvent(event);
}
