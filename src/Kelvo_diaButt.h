// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QToolButton>

// Puts a value the program computed into a spin box without running the
// box's own change handler; a box that does not exist (null) is passed over.
void fSpinSet(QSpinBox *pBox, int iValu);
void fSpinSet(QDoubleSpinBox *pBox, double dValu);

// Spin boxes that keep only the keys needed to type a number and pass every
// other key on to parWin, so the keyboard commands work while they have focus.
class butSpin : public QSpinBox
{
    Q_OBJECT
public:
    butSpin(QWidget *parent, int x, int y, int mini, int maxi, int step, int valu);

    QWidget *parWin; // receives the keys the box does not keep

    // Widens the box until its edit shows its widest value whole.
    void fSpinFit();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
};

class butDspi : public QDoubleSpinBox
{
    Q_OBJECT
public:
    butDspi(QWidget *parent, int x, int y, double mini, double maxi, double step, double valu,
            int deci);

    QWidget *parWin; // receives the keys the box does not keep

    // Widens the box until its edit shows its widest value whole.
    void fSpinFit();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
};

// Borderless icon button; the first letter of its text picks the size
// (L, M, S, R) and the rest is shown only as its tooltip.
class butToolC : public QToolButton
{
    Q_OBJECT
public:
    butToolC(QWidget *parent, const QPixmap &pixmap, const QString &text, bool repeat);

    static QSize fSizeOf(QChar letter); // button size for a size letter

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// Small 17 x 17 repeating icon button; the caller sets tooltip text and icon.
class butToolX : public QToolButton
{
    Q_OBJECT
public:
    explicit butToolX(QWidget *parent);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// True for the keys a number box keeps for itself.
bool fSpinKeyKept(int key);
// Sends a copy of the key (same code, modifiers and auto-repeat, no text) to
// target.
void fKeyPass(QWidget *target, const QKeyEvent *event);
