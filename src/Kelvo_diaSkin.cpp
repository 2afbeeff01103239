// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_diaSkin.h"

#include "Kelvo_diaButt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>

#include <type_traits>

namespace {
// Builds the skinned windows, either as frames on the background or as modal windows of their own.
// The window constructors hand sheet, title and size to fSkinBuild, which places the window and
// leaves it hidden; at each show the buttons lose their focus policy and the window takes the
// keys. A press stores the hold point, and moves measure from it and renew it. Positions count
// from the operator's area, so fSkinOrig is added for top-level windows and taken off again before
// a drag is clamped.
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
// Where the operator's area begins for a window of its own (a modal dialog
// placed on the desktop); a frame on the background is placed on it.
QPoint fSkinOrig(const QWidget *w) { return w->isWindow() ? fMoveArea().topLeft() : QPoint(); }
} // namespace

int fCalcPosX(int iWidt) { return (fMoveDesk().width() - iWidt) / 2; }

// A bar whose top lies in the lower half gets the window above it, ending on the row before the
// bar: top 1000 and height 200 give 800. Otherwise the window goes below the bar; without a bar it
// is centred.
int fCalcPosY(int iHeig, QFrame *parMen)
{
    const int half = fMoveDesk().height() / 2;
    if (!parMen)
        return (fMoveDesk().height() - iHeig) / 2;
    const QRect bar = parMen->frameGeometry();
    if (bar.top() > half)
        return bar.top() - iHeig;
    // QRect::bottom() is the last row inside the bar, hence the one more: a bar at 0, 40 high, has
    // bottom 39 and gives 40.
    return bar.bottom() + 1;
}

// There is no selector, so the declarations also reach the window's children; a child that must
// look different needs a sheet of its own.
QString fStylFram()
{
    return "font:normal 11px " + fFami()
        + ";background-color:#151515;color:#ffffff;border:1px solid #0055aa;border-radius:3px;";
}

// Holds only what differs; the title's border and background come from the window's sheet.
QString fStylTitl() { return "font:bold;color:#0055aa;padding-left:10px;"; }

QString fStylClos()
{
    return "QToolButton {image:url(:/Imag/Kelvo_clos.png);border:none;background-color:"
           "transparent;} QToolButton:hover {image:url(:/Imag/Kelvo_clos_over.png);"
           "background-color:transparent;}";
}

QLabel *fSkinTitl(QWidget *w, const QString &title, const QString &style, int width)
{
    auto *labTitl = new QLabel(title, w);
    labTitl->setTextFormat(Qt::PlainText); // titles name files: never read as markup
    labTitl->setStyleSheet(style);
    // The label spans the full width, yet dragging by it works: a plain-text QLabel ignores
    // presses, so they go on to the window.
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
    // The 16 px button leaves 6 px to the right edge and 7 px above and below within the 30 px
    // title line.
    clos->move(width - 22, 7);
    clos->setAutoRepeat(false);
    return clos;
}

// ---------------------------------------------------------------- shared frame

template <class Base>
skinFrame<Base>::skinFrame(QWidget *parent, QFrame *menu)
    : Base(parent, std::is_base_of_v<QDialog, Base> ? kSkinWindowFlags : Qt::WindowFlags()),
      moveDrag(fMoveDesk()), parWin(parent), parMen(menu)
{
    // Must be decided at compile time: QFrame has no setModal(), so a plain if would not compile
    // for it.
    if constexpr (std::is_base_of_v<QDialog, Base>)
        this->setModal(true);
}

template <class Base>
void skinFrame<Base>::fSkinBuild(const QString &sStyl, const QString &title,
                                 const QString &sStylTitl, int width, int height, int left,
                                 int top, bool bFixd, bool bClos)
{
    // -1 is reserved as "place it beside the bar", so it cannot be passed as a real coordinate.
    if (left == -1)
        left = fCalcPosX(width);
    if (top == -1)
        top = fCalcPosY(height, parMen);
    this->setStyleSheet(sStyl);
    // Without bFixd the window still opens at this size, but the caller has to set the limits
    // afterwards.
    if (bFixd) {
        this->setMinimumSize(width, height);
        this->setMaximumSize(width, height);
    }
    this->setContentsMargins(0, 0, 0, 0);
    this->setCursor(Qt::ArrowCursor);
    this->setGeometry(QRect(QPoint(left, top) + fSkinOrig(this), QSize(width, height)));
    // The title is created before the close button, which therefore stacks above it and gets its
    // own clicks.
    labTitl = fSkinTitl(this, title, sStylTitl, width);
    // The pointer is to the virtual function, so a click runs the concrete class's fGridClos().
    if (bClos)
        QObject::connect(fSkinClos(this, width), &QToolButton::clicked, this,
                         &skinFrame::fGridClos);
    // A child hidden explicitly does not appear along with its parent; it waits for its own
    // show().
    this->hide();
}

// Measures the window as it is now, so one resized since opening is placed by its current height.
template <class Base> void skinFrame<Base>::fRePosi()
{
    this->move(QPoint(fCalcPosX(this->frameGeometry().width()),
                      fCalcPosY(this->frameGeometry().height(), parMen))
               + fSkinOrig(this));
}

template <class Base> QPoint skinFrame<Base>::fSkinDrag(const QPoint &global) const
{
    // With the area's origin at (1920, 0), a window at (2020, 50) is clamped as (100, 50) and then
    // shifted back.
    const QPoint org = fSkinOrig(this);
    return fMoveClam(fMoveWant(this->pos() - org, global), this->frameGeometry().size()) + org;
}

template <class Base> void skinFrame<Base>::mousePressEvent(QMouseEvent *event)
{
    fMoveHold(event->globalPosition().toPoint());
    this->raise();
    this->setFocus();
}

template <class Base> void skinFrame<Base>::mouseMoveEvent(QMouseEvent *event)
{
    // Only every second move event moves the window, by the whole distance.
    if (++iMove % 2 == 1)
        return;
    const QPoint global = event->globalPosition().toPoint();
    this->move(fSkinDrag(global));
    // Renewed only after a real move; the skipped event leaves the old point, so the next one
    // covers both distances.
    fMoveHold(global);
    iMove = 0;
}

// Base's handler is not called, so QDialog's own treatment of Return and Escape does not run.
template <class Base> void skinFrame<Base>::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        fGridClos();
        return;
    }
    fKeyPass(parWin, event);
}

// The show's keys must reach the keyboard commands whatever was clicked
// last: the window's buttons and choices are used with the mouse and take no
// focus (a focused button took Space, a focused choice took the arrows); the
// window itself keeps it and passes keys on.
template <class Base> void skinFrame<Base>::showEvent(QShowEvent *event)
{
    // Looked up at each show, so buttons added after construction are covered too.
    const QList<QAbstractButton *> buttons = this->template findChildren<QAbstractButton *>();
    for (QAbstractButton *b : buttons)
        b->setFocusPolicy(Qt::NoFocus);
    this->setFocusPolicy(Qt::StrongFocus);
    this->setFocus();
    Base::showEvent(event);
}

// The member bodies live in this file and the header declares these two extern; another Base needs
// its own line here or fails to link.
template class skinFrame<QFrame>;
template class skinFrame<QDialog>;

// ---------------------------------------------------------------- diaSkin

diaSkin::diaSkin(QWidget *parent, QFrame *menu, const QString &title, int width, int height,
                 int left, int top)
    : skinFrame(parent, menu)
{
    fSkinBuild(fStylFram(), title, fStylTitl(), width, height, left, top, true, true);
}

void diaSkin::fGridClos()
{
    // Emitted first, so directly connected slots run while the window is still open.
    emit sClosed();
    close();
}

// ---------------------------------------------------------------- diaExitSkin

diaExitSkin::diaExitSkin(QWidget *parent, QFrame *menu, const QString &title, int width,
                         int height, int left, int top)
    : skinFrame(parent, menu)
{
    fSkinBuild(fStylDial("#000000", "#0055aa"), title, fStylTitl(), width, height, left, top,
               true, true);
}

void diaExitSkin::fGridClos()
{
    emit sClosed();
    close();
}

// ---------------------------------------------------------------- diaConfSkin

diaConfSkin::diaConfSkin(QWidget *parent, QFrame *menu, const QString &title, int width,
                         int height, int left, int top)
    : skinFrame(parent, menu)
{
    fSkinBuild(fStylDial("#151515", "#ffffff"), title,
               "font:bold;color:#ffffff;padding-left:10px;", width, height, left, top, true,
               false);
}

void diaConfSkin::fGridClos()
{
    emit sClosed();
    close();
}

void diaConfSkin::keyPressEvent(QKeyEvent *event)
{
    // The settings must be chosen: Escape does not close this one.
    if (event->key() == Qt::Key_Escape)
        return;
    // Return confirms the choice as it stands (no show command uses it);
    // every other key reaches the show's commands.
    const bool bReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier; without masking it would not count as unmodified.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (bReturn && mods == Qt::NoModifier) {
        for (QPushButton *b : findChildren<QPushButton *>())
            if (b->isDefault()) {
                b->click();
                // Leaves at once, since the click may have closed the dialog. Without a default
                // button the key goes on like any other.
                return;
            }
    }
    skinFrame::keyPressEvent(event);
}

// ---------------------------------------------------------------- resizable frames

diaSizeSkin::diaSizeSkin(QWidget *parent, QFrame *menu, const QString &title, int width,
                         int height, int left, int top, int minH, int maxH)
    : skinFrame(parent, menu), iW(width), iH(height), bSizT(false), bSizB(false),
      sStylBord("border:none;background-color:transparent;")
{
    fSkinBuild(fStylFram(), title, fStylTitl(), width, height, left, top, false, true);
    // Read back from the window, because left and top may have been -1.
    iX = x();
    iY = y();
    setMinimumSize(width, minH);
    setMaximumSize(width, maxH);
    const QPixmap grip(":/Imag/Kelvo_size_vert.png");
    auto makeGrip = [&](int y) {
        auto *f = new QFrame(this);
        f->setFrameShape(QFrame::NoFrame);
        // Overrides the border and background that the window's sheet would hand down to the
        // grips.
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

// iX and iY must follow, or the next resize would move the window back to its old place.
void diaSizeSkin::fRePosi()
{
    skinFrame::fRePosi();
    iX = x();
    iY = y();
}

// A positive pD shrinks the window from the bottom grip and grows it from the top one. With iH 200
// and pD 10, the bottom grip gives 190 with iY unchanged; the top grip gives 210 with iY 10 less,
// so the lower edge stays put.
void diaSizeSkin::fGridSizeVert(bool pB, int pD)
{
    const int iN = pB ? iH - pD : iH + pD;
    // A step past a limit is dropped whole, not cut to fit: from 170 with a minimum of 164, a step
    // to 160 leaves 170.
    if (iN < minimumHeight() || iN > maximumHeight())
        return;
    iH = iN;
    resize(iW, iH);
    if (!pB)
        iY -= pD;
    if (iY > iPb - iH)
        iY = iPb - iH;
    // Checked last, so the top edge wins when the window does not fit above iPb.
    if (iY <= 0)
        iY = 1;
    move(iX, iY);
    if (QWidget *content = fContent())
        content->resize(content->width(), iH - 33);
    fGridSizeBord();
}

// Only the bottom grip depends on the height. Raising it keeps it above content created after the
// constructor, which would otherwise cover it.
void diaSizeSkin::fGridSizeBord()
{
    fraSizB->setGeometry(0, iH - 5, iW, 5);
    fraSizB->raise();
}

// The grips are plain frames that ignore the press, so it arrives here with its position already
// in window coordinates. The flags hold until the next press.
void diaSizeSkin::mousePressEvent(QMouseEvent *event)
{
    const int y = event->position().toPoint().y();
    bSizT = y >= 0 && y <= 5;
    bSizB = y >= iH - 5 && y <= iH;
    fMoveHold(event->globalPosition().toPoint());
}

void diaSizeSkin::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint global = event->globalPosition().toPoint();
    if (bSizT) {
        fGridSizeVert(false, iCy - global.y());
    } else if (bSizB) {
        fGridSizeVert(true, iCy - global.y());
    } else {
        const QPoint to = fSkinDrag(global);
        // Kept in step with the window, since fGridSizeVert() moves it to iX, iY.
        iX = to.x();
        iY = to.y();
        move(to);
    }
    fMoveHold(global);
}

diaInfoSkin::diaInfoSkin(QWidget *parent, QFrame *menu, const QString &title, int width,
                         int height, int left, int top, int maxH)
    : diaSizeSkin(parent, menu, title, width, height, left, top, 164, qMax(maxH, height))
{
}

QWidget *diaInfoSkin::fContent() const { return findChild<QTableWidget *>(); }

// The opening height is also the maximum, so the window can only be made smaller and pulled back.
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
    // Needed when the parent is already visible: a child added then stays hidden until shown.
    show();
}
