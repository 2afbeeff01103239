// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Kelvo_moveSkin.h"

#include <QDialog>
#include <QFrame>

class QLabel;
class QToolButton;

// Flags of the skinned windows of their own (quit, settings choice, message
// box): frameless, and on top like the fullscreen window they lie over, so a
// window manager keeps them above it.
constexpr Qt::WindowFlags kSkinWindowFlags =
    Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;

// Placement beside the control bar and the shared looks of skinned windows.
int fCalcPosX(int iWidt);
int fCalcPosY(int iHeig, QFrame *parMen);
QString fStylFram();
QString fStylTitl();
QString fStylClos();
// The title line and the small close button of a skinned window of that width.
QLabel *fSkinTitl(QWidget *w, const QString &title, const QString &style, int width);
QToolButton *fSkinClos(QWidget *w, int width);

// What every skinned window shares, over the widget it is built on: a frame
// on the background, or (QDialog) a modal frameless window of its own. A
// press and every second mouse move drag it within the desktop, Escape closes
// it, every other key goes on to parWin. The concrete classes add sClosed()
// and the fGridClos() slot that emits it: the toolkit's meta objects cannot be
// templates.
template <class Base> class skinFrame : public Base, public moveDrag
{
public:
    QLabel *labTitl = nullptr; // title line
    QWidget *parWin;           // background the window lies on; receives passed-on keys
    QFrame *parMen;            // control bar it is placed by

    virtual void fGridClos() = 0; // emits sClosed(), then closes
    virtual void fRePosi();       // back beside the control bar

protected:
    skinFrame(QWidget *parent, QFrame *menu);
    // Sheet, size (fixed, or left to the caller), geometry (-1: beside the
    // control bar), title line and close button; the window stays hidden.
    void fSkinBuild(const QString &sStyl, const QString &title, const QString &sStylTitl,
                    int width, int height, int left, int top, bool bFixd, bool bClos);
    // Where a drag to the global position leads, kept on the desktop.
    QPoint fSkinDrag(const QPoint &global) const;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    int iMove = 0; // move events since this window last moved
};

extern template class skinFrame<QFrame>;
extern template class skinFrame<QDialog>;

// Borderless dark window with a title line and a close button, dragged by
// its surface (every second mouse move), placed beside the control bar.
class diaSkin : public skinFrame<QFrame>
{
    Q_OBJECT
public:
    diaSkin(QWidget *parent, QFrame *menu, const QString &title, int width, int height,
            int left, int top);

signals:
    void sClosed();

public slots:
    void fGridClos() override;
};

// The quit dialog's frame: a modal frameless top-level window.
class diaExitSkin : public skinFrame<QDialog>
{
    Q_OBJECT
public:
    diaExitSkin(QWidget *parent, QFrame *menu, const QString &title, int width, int height,
                int left, int top);

signals:
    void sClosed();

public slots:
    void fGridClos() override;
};

// The settings-choice dialog's frame: modal, no close button, Escape ignored.
class diaConfSkin : public skinFrame<QDialog>
{
    Q_OBJECT
public:
    diaConfSkin(QWidget *parent, QFrame *menu, const QString &title, int width, int height,
                int left, int top);

signals:
    void sClosed();

public slots:
    void fGridClos() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// Resizable frames for the file info and help windows: top and bottom grips
// change the height, the first table or text editor follows. Dragged on
// every mouse move.
class diaSizeSkin : public skinFrame<QFrame>
{
    Q_OBJECT
public:
    QFrame *fraSizB;   // bottom resize grip
    int iX, iY, iW, iH; // own geometry
    QFrame *fraSizT;   // top resize grip
    bool bSizT, bSizB; // a resize from the top or bottom grip is under way
    QString sStylBord; // the grips' style sheet

    void fGridSizeVert(bool pB, int pD);
    void fGridSizeBord();
    void fRePosi() override;

signals:
    void sClosed();

public slots:
    void fGridClos() override;

protected:
    diaSizeSkin(QWidget *parent, QFrame *menu, const QString &title, int width, int height,
                int left, int top, int minH, int maxH);
    virtual QWidget *fContent() const = 0; // the child that follows the height
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};

class diaInfoSkin : public diaSizeSkin
{
    Q_OBJECT
public:
    // Pulled up to maxH at most, and never lower than it opened.
    diaInfoSkin(QWidget *parent, QFrame *menu, const QString &title, int width, int height,
                int left, int top, int maxH = 308);

protected:
    QWidget *fContent() const override;
};

class diaHelpSkin : public diaSizeSkin
{
    Q_OBJECT
public:
    diaHelpSkin(QWidget *parent, QFrame *menu, const QString &title, int width, int height,
                int left, int top);

protected:
    QWidget *fContent() const override;
};

// A plain dark panel that groups controls.
class grpSkin : public QFrame
{
    Q_OBJECT
public:
    grpSkin(QWidget *parent, int width, int height, int left, int top);
};
