// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_diaButt.h"

#include "Kelvo_textPlai.h"

#include <QSignalBlocker>

#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOptionSpinBox>
#include <QToolTip>

namespace {
const char *const kSpinStyle = "background-color:#ffffff;color:#000000;border:1px solid #777777;";
const int kRepeatDelay = 200;    // ms before the first repeat
const int kRepeatInterval = 50;  // ms between repeats
// What an edit needs beside its text to show it without scrolling: a margin
// of 2 px on each side, the cursor and the pixel the edit keeps free.
const int kEditRoom = 6;

// The box as wide as its edit field needs for the widest of its values as
// the edit shows them, prefix and suffix included; never narrower than it is.
void fSpinWide(QAbstractSpinBox *box, const QStyleOptionSpinBox &opt, const QStringList &texts)
{
    const auto *edit = box->findChild<QLineEdit *>();
    const QFontMetrics fm(edit ? edit->font() : box->font());
    int iNeed = 0;
    for (const QString &s : texts)
        iNeed = qMax(iNeed, fm.horizontalAdvance(s));
    iNeed += kEditRoom;
    const QRect field =
        box->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxEditField, box);
    if (field.width() < iNeed)
        box->resize(box->width() + iNeed - field.width(), box->height());
}

// Tooltip shown from the button's own text.
bool fToolTipEvent(QToolButton *button, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    auto *help = static_cast<QHelpEvent *>(event);
    // Shown without a widget: a tooltip shown for a widget takes the style
    // sheets of its parents (the bar's, the background's), which would paint
    // over the program's green tooltip look.
    QToolTip::showText(help->globalPos(), fTextPlaiTips(button->text()), nullptr);
    return true;
}

// Space steps the focus instead of clicking; Escape and Return do nothing.
bool fToolKey(QToolButton *button, QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (key == Qt::Key_Space && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
        // The arrow comes back through the button's keyPressEvent, where fToolKey declines it, so
        // QToolButton moves the focus. Shift is dropped from the copy; it only chose Up over Down.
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
    // Up and Down are not kept, so they reach parWin instead of stepping the value.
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
        // Blocks signals until the end of the scope, then restores the earlier state; setValue
        // still clamps to the box's range.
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
    fSpinFit();
}

void butSpin::fSpinFit()
{
    ensurePolished();
    QStyleOptionSpinBox opt;
    initStyleOption(&opt);
    fSpinWide(this, opt,
              {prefix() + textFromValue(minimum()) + suffix(),
               prefix() + textFromValue(maximum()) + suffix(), specialValueText()});
}

// The range or the suffix may have changed since the box was made.
void butSpin::showEvent(QShowEvent *event)
{
    QSpinBox::showEvent(event);
    fSpinFit();
}

void butSpin::keyPressEvent(QKeyEvent *event)
{
    if (fSpinKeyKept(event->key())) {
        QSpinBox::keyPressEvent(event);
        // Stops Qt from offering the key to the parent as well if the base class ignored it.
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
    fSpinFit();
}

void butDspi::fSpinFit()
{
    ensurePolished();
    QStyleOptionSpinBox opt;
    initStyleOption(&opt);
    fSpinWide(this, opt,
              {prefix() + textFromValue(minimum()) + suffix(),
               prefix() + textFromValue(maximum()) + suffix(), specialValueText()});
}

void butDspi::showEvent(QShowEvent *event)
{
    QDoubleSpinBox::showEvent(event);
    fSpinFit();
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
    // "MOpen" gives a 28 x 28 button with tooltip "Open" and a 25 x 25 icon; empty text counts as
    // L.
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
