#include "Kelvo_diaSkin.h"

#include "Kelvo_diaButt.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>

namespace {
QRect fDesk()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : QRect(0, 0, 1920, 1080);
}

QString fFami() { return QApplication::font().family(); }

// Style sheet of the two dialog frames: background and label colour differ.
QString fStylDial(const char *back, const char *labe)
{
    const QString family = fFami();
    return QString("QDialog {font:normal 11px ") + family + ";color:#ffffff;background-color:"
        + back + ";border:1px solid #0055aa;border-radius:3px;}" + "QLabel {font:bold 11px "
        + family + ";background-color:transparent;color:" + labe
        + ";border:1px solid #0055aa;border-radius:3px;text-align:left;padding-left:5px;}"
        + "QPushButton {min-height:20px;max-height:20px;min-width:70px;max-width:90px;"
          "background-color:#202020;color:#ffffff;border:1px solid #555555;border-radius:3px;"
          "text-align:left;padding-left:2px;}"
        + "QPushButton:hover {border-color:#0055aa;}";
}

void fDeskBounds(int &iPr, int &iPb, int &iPm)
{
    const QRect desk = fDesk();
    iPr = desk.width() - 1;
    iPb = desk.height() - 1;
    iPm = desk.height() / 2;
}

void fResolve(int &left, int &top, int width, int height, QFrame *menu)
{
    if (left == -1)
        left = fCalcPosX(width);
    if (top == -1)
        top = fCalcPosY(height, menu);
}

// Geometry, title line and (optionally) the close button shared by the family.
QLabel *fBuild(QWidget *w, const QString &title, const QString &titleStyle, int width, int height,
               int left, int top, bool fixed, bool closer)
{
    if (fixed) {
        w->setMinimumSize(width, height);
        w->setMaximumSize(width, height);
    }
    w->setContentsMargins(0, 0, 0, 0);
    w->setCursor(Qt::ArrowCursor);
    w->setGeometry(left, top, width, height);
    QLabel *labTitl = fSkinTitl(w, title, titleStyle, width);
    if (closer)
        QObject::connect(fSkinClos(w, width), SIGNAL(clicked()), w, SLOT(fGridClos()));
    w->hide();
    return labTitl;
}

// One drag step: the new place, kept on the desktop.
QPoint fDragTo(const QWidget *w, const QPoint &global, int iCx, int iCy, int iPr, int iPb)
{
    int x = w->x() + (global.x() - iCx);
    int y = w->y() + (global.y() - iCy);
    if (x <= 0)
        x = 1;
    if (x > iPr - w->frameGeometry().width())
        x = iPr - w->frameGeometry().width();
    if (y <= 0)
        y = 1;
    if (y > iPb - w->frameGeometry().height())
        y = iPb - w->frameGeometry().height();
    return {x, y};
}

// Only every second move event moves the window, by the whole distance.
template <class W> void fSkinMove(W *w, QMouseEvent *event, int &counter)
{
    ++counter;
    if (counter % 2 == 1)
        return;
    const QPoint global = event->globalPosition().toPoint();
    w->move(fDragTo(w, global, w->iCx, w->iCy, w->iPr, w->iPb));
    w->iCx = global.x();
    w->iCy = global.y();
    counter = 0;
}

template <class W> void fSkinPress(W *w, QMouseEvent *event)
{
    const QPoint global = event->globalPosition().toPoint();
    w->iCx = global.x();
    w->iCy = global.y();
    w->raise();
    w->setFocus();
}

void fSkinKey(QWidget *w, QWidget *parWin, QKeyEvent *event, bool escapeCloses)
{
    if (event->key() == Qt::Key_Escape) {
        if (escapeCloses)
            QMetaObject::invokeMethod(w, "fGridClos");
        return;
    }
    fKeyPass(parWin, event);
}

template <class W> void fSkinPlace(W *w)
{
    w->move(fCalcPosX(w->frameGeometry().width()),
            fCalcPosY(w->frameGeometry().height(), w->parMen));
}
} // namespace

int fCalcPosX(int iWidt) { return (fDesk().width() - iWidt) / 2; }

int fCalcPosY(int iHeig, QFrame *parMen)
{
    const int half = fDesk().height() / 2;
    if (!parMen)
        return (fDesk().height() - iHeig) / 2;
    const QRect bar = parMen->frameGeometry();
    if (bar.top() > half)
        return bar.top() - iHeig;
    return bar.bottom() + 1;
}

QString fStylFram()
{
    return "font:normal 11px " + fFami()
        + ";background-color:#151515;color:#ffffff;border:1px solid #0055aa;border-radius:3px;";
}

QString fStylTitl() { return "font:bold;color:#0055aa;padding-left:10px;"; }

QString fStylButt()
{
    return "height:20px;width:40px;background-color:#202020;color:#ffffff;border:1px solid "
           "#202020;border-radius:3px;text-align:left;padding-left:2px;";
}

QString fStylClos()
{
    return "QToolButton {image:url(:/Imag/Kelvo_clos.png);border:none;background-color:"
           "transparent;} QToolButton:hover {image:url(:/Imag/Kelvo_clos_over.png);"
           "background-color:transparent;}";
}

QLabel *fSkinTitl(QWidget *w, const QString &title, const QString &style, int width)
{
    auto *labTitl = new QLabel(title, w);
    labTitl->setStyleSheet(style);
    labTitl->setMinimumSize(width, 30);
    labTitl->move(0, 0);
    return labTitl;
}

QToolButton *fSkinClos(QWidget *w, int width)
{
    auto *clos = new QToolButton(w);
    clos->setObjectName("butClos");
    clos->setStyleSheet(fStylClos());
    clos->setContentsMargins(0, 0, 0, 0);
    clos->resize(16, 16);
    clos->move(width - 22, 7);
    clos->setAutoRepeat(false);
    return clos;
}

// ---------------------------------------------------------------- diaSkin

diaSkin::diaSkin(QWidget *parent, QFrame *menu, const QString &title, int width, int height,
                 int left, int top)
    : QFrame(parent), parWin(parent), parMen(menu), iCx(0), iCy(0)
{
    fDeskBounds(iPr, iPb, iPm);
    fResolve(left, top, width, height, menu);
    setStyleSheet(fStylFram());
    labTitl = fBuild(this, title, fStylTitl(), width, height, left, top, true, true);
}

void diaSkin::fGridClos()
{
    emit sClosed();
    close();
}

void diaSkin::fRePosi() { fSkinPlace(this); }

void diaSkin::mousePressEvent(QMouseEvent *event) { fSkinPress(this, event); }

void diaSkin::mouseMoveEvent(QMouseEvent *event)
{
    static int counter = 0;
    fSkinMove(this, event, counter);
}

void diaSkin::keyPressEvent(QKeyEvent *event) { fSkinKey(this, parWin, event, true); }

// ---------------------------------------------------------------- diaExitSkin

diaExitSkin::diaExitSkin(QWidget *parent, QFrame *menu, const QString &title, int width,
                         int height, int left, int top)
    : QDialog(nullptr), parWin(parent), parMen(menu), iCx(0), iCy(0)
{
    fDeskBounds(iPr, iPb, iPm);
    fResolve(left, top, width, height, menu);
    setParent(parent, kSkinWindowFlags);
    setModal(true);
    setStyleSheet(fStylDial("#000000", "#0055aa"));
    labTitl = fBuild(this, title, fStylTitl(), width, height, left, top, true, true);
}

void diaExitSkin::fGridClos()
{
    emit sClosed();
    close();
}

void diaExitSkin::fRePosi() { fSkinPlace(this); }

void diaExitSkin::mousePressEvent(QMouseEvent *event) { fSkinPress(this, event); }

void diaExitSkin::mouseMoveEvent(QMouseEvent *event)
{
    static int counter = 0;
    fSkinMove(this, event, counter);
}

void diaExitSkin::keyPressEvent(QKeyEvent *event) { fSkinKey(this, parWin, event, true); }

// ---------------------------------------------------------------- diaConfSkin

diaConfSkin::diaConfSkin(QWidget *parent, QFrame *menu, const QString &title, int width,
                         int height, int left, int top)
    : QDialog(nullptr), parWin(parent), parMen(menu), iCx(0), iCy(0)
{
    fDeskBounds(iPr, iPb, iPm);
    fResolve(left, top, width, height, menu);
    setParent(parent, kSkinWindowFlags);
    setModal(true);
    setStyleSheet(fStylDial("#151515", "#ffffff"));
    labTitl = fBuild(this, title, "font:bold;color:#ffffff;padding-left:10px;", width, height,
                     left, top, true, false);
}

void diaConfSkin::fGridClos()
{
    emit sClosed();
    close();
}

void diaConfSkin::fRePosi() { fSkinPlace(this); }

void diaConfSkin::mousePressEvent(QMouseEvent *event) { fSkinPress(this, event); }

void diaConfSkin::mouseMoveEvent(QMouseEvent *event)
{
    static int counter = 0;
    fSkinMove(this, event, counter);
}

void diaConfSkin::keyPressEvent(QKeyEvent *event) { fSkinKey(this, parWin, event, false); }

// ---------------------------------------------------------------- resizable frames

diaSizeSkin::diaSizeSkin(QWidget *parent, QFrame *menu, const QString &title, int width,
                         int height, int left, int top, int minH, int maxH)
    : QFrame(parent), parWin(parent), parMen(menu), iCx(0), iCy(0), bSizT(false), bSizB(false),
      sStylBord("border:none;background-color:transparent;")
{
    fDeskBounds(iPr, iPb, iPm);
    fResolve(left, top, width, height, menu);
    iX = left;
    iY = top;
    iW = width;
    iH = height;
    setStyleSheet(fStylFram());
    labTitl = fBuild(this, title, fStylTitl(), width, height, left, top, false, true);
    setMinimumSize(width, minH);
    setMaximumSize(width, maxH);
    const QPixmap grip(":/Imag/Kelvo_size_vert.png");
    auto makeGrip = [&](int y) {
        auto *f = new QFrame(this);
        f->setFrameShape(QFrame::NoFrame);
        f->setStyleSheet(sStylBord);
        f->setCursor(QCursor(grip, grip.width() / 2, grip.height() / 2));
        f->setGeometry(0, y, width, 5);
        f->raise();
        return f;
    };
    fraSizT = makeGrip(0);
    fraSizB = makeGrip(height - 5);
}

void diaSizeSkin::fGridClos()
{
    emit sClosed();
    close();
}

void diaSizeSkin::fGridSizeVert(bool pB, int pD)
{
    const int iN = pB ? iH - pD : iH + pD;
    if (iN < minimumHeight() || iN > maximumHeight())
        return;
    iH = iN;
    resize(iW, iH);
    if (!pB)
        iY -= pD;
    if (iY > iPb - iH)
        iY = iPb - iH;
    if (iY <= 0)
        iY = 1;
    move(iX, iY);
    if (QWidget *content = fContent())
        content->resize(content->width(), iH - 33);
    fGridSizeBord();
}

void diaSizeSkin::fGridSizeBord()
{
    fraSizB->setGeometry(0, iH - 5, iW, 5);
    fraSizB->raise();
}

void diaSizeSkin::mousePressEvent(QMouseEvent *event)
{
    const int y = event->position().toPoint().y();
    bSizT = y >= 0 && y <= 5;
    bSizB = y >= iH - 5 && y <= iH;
    const QPoint global = event->globalPosition().toPoint();
    iCx = global.x();
    iCy = global.y();
}

void diaSizeSkin::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint global = event->globalPosition().toPoint();
    if (bSizT) {
        fGridSizeVert(false, iCy - global.y());
    } else if (bSizB) {
        fGridSizeVert(true, iCy - global.y());
    } else {
        const QPoint to = fDragTo(this, global, iCx, iCy, iPr, iPb);
        iX = to.x();
        iY = to.y();
        move(to);
    }
    iCx = global.x();
    iCy = global.y();
}

void diaSizeSkin::keyPressEvent(QKeyEvent *event) { fSkinKey(this, parWin, event, true); }

diaInfoSkin::diaInfoSkin(QWidget *parent, QFrame *menu, const QString &title, int width,
                         int height, int left, int top)
    : diaSizeSkin(parent, menu, title, width, height, left, top, 164, 308)
{
}

void diaInfoSkin::fRePosi()
{
    fSkinPlace(this);
    iX = x();
    iY = y();
}

QWidget *diaInfoSkin::fContent() const { return findChild<QTableWidget *>(); }

diaHelpSkin::diaHelpSkin(QWidget *parent, QFrame *menu, const QString &title, int width,
                         int height, int left, int top)
    : diaSizeSkin(parent, menu, title, width, height, left, top, 236, height)
{
}

QWidget *diaHelpSkin::fContent() const { return findChild<QTextEdit *>(); }

// ---------------------------------------------------------------- grpSkin

grpSkin::grpSkin(QWidget *parent, int width, int height, int left, int top) : QFrame(parent)
{
    setStyleSheet("background-color:#222222;color:#ffffff;border:1px solid #222222;"
                  "border-radius:3px;");
    setFixedSize(width, height);
    setGeometry(left, top, width, height);
    show();
}
