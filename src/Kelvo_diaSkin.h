#pragma once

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
QString fStylButt();
QString fStylClos();
// The title line and the small close button of a skinned window of that width.
QLabel *fSkinTitl(QWidget *w, const QString &title, const QString &style, int width);
QToolButton *fSkinClos(QWidget *w, int width);

// Borderless dark window with a title line and a close button, dragged by
// its surface (every second mouse move), placed beside the control bar.
class diaSkin : public QFrame
{
    Q_OBJECT
public:
    diaSkin(QWidget *parent, QFrame *menu, const QString &title, int width, int height,
            int left, int top);

    QLabel *labTitl;  // title line
    QWidget *parWin;  // background the window lies on; receives passed-on keys
    QFrame *parMen;   // control bar it is placed by
    int iCx, iCy;     // global mouse position at the last press or move
    int iPr, iPb, iPm; // desktop width - 1, height - 1, height / 2

signals:
    void sClosed();

public slots:
    void fGridClos();

public:
    void fRePosi();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// The quit dialog's frame: a modal frameless top-level window.
class diaExitSkin : public QDialog
{
    Q_OBJECT
public:
    diaExitSkin(QWidget *parent, QFrame *menu, const QString &title, int width, int height,
                int left, int top);

    QLabel *labTitl;
    QWidget *parWin;
    QFrame *parMen;
    int iCx, iCy;
    int iPr, iPb, iPm;

signals:
    void sClosed();

public slots:
    void fGridClos();

public:
    void fRePosi();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// The settings-choice dialog's frame: modal, no close button, Escape ignored.
class diaConfSkin : public QDialog
{
    Q_OBJECT
public:
    diaConfSkin(QWidget *parent, QFrame *menu, const QString &title, int width, int height,
                int left, int top);

    QLabel *labTitl;
    QWidget *parWin;
    QFrame *parMen;
    int iCx, iCy;
    int iPr, iPb, iPm;

signals:
    void sClosed();

public slots:
    void fGridClos();

public:
    void fRePosi();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// Resizable frames for the file info and help windows: top and bottom grips
// change the height, the first table or text editor follows.
class diaSizeSkin : public QFrame
{
    Q_OBJECT
public:
    QLabel *labTitl;
    QFrame *fraSizB;   // bottom resize grip
    QWidget *parWin;
    QFrame *parMen;
    int iX, iY, iW, iH; // own geometry
    int iCx, iCy;
    int iPr, iPb, iPm;
    QFrame *fraSizT;   // top resize grip
    bool bSizT, bSizB; // a resize from the top or bottom grip is under way
    QString sStylBord; // the grips' style sheet

    void fGridSizeVert(bool pB, int pD);
    void fGridSizeBord();

signals:
    void sClosed();

public slots:
    void fGridClos();

protected:
    diaSizeSkin(QWidget *parent, QFrame *menu, const QString &title, int width, int height,
                int left, int top, int minH, int maxH);
    virtual QWidget *fContent() const = 0; // the child that follows the height
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

class diaInfoSkin : public diaSizeSkin
{
    Q_OBJECT
public:
    diaInfoSkin(QWidget *parent, QFrame *menu, const QString &title, int width, int height,
                int left, int top);
    void fRePosi();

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
