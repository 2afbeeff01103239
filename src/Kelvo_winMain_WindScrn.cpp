// SPDX-License-Identifier: GPL-3.0-or-later
// The screen changing under a running show: a projector plugged in or out,
// or switched to another mode. Everything is laid out again on the screen as
// it is now: what still fits stays where it was, what does not is brought
// back onto it, and nothing loaded, edited or set is lost. The title on air
// stays on air, painted again at the display's new width.
#include "Kelvo_winMain.h"

#include "Kelvo_diaButt.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_diaSkin.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_pickSkin.h"
#include "Kelvo_rowSkin.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

#include <climits>

namespace {
// Where a part goes along one axis when the screen's length changes: one
// centred on the screen stays centred, one on its far edge (right or bottom,
// or a pixel short of it, as the bar sits) stays on that edge, any other
// keeps its place; then it is kept wholly on the screen.
int fScrnAxis(int iPos, int iOldSize, int iNewSize, int iOldLen, int iNewLen)
{
    const int iGap = iOldLen - iPos - iOldSize;
    int iNew = iPos;
    if (qAbs(iPos + iOldSize / 2 - iOldLen / 2) <= 1)
        iNew = (iNewLen - iNewSize) / 2;
    else if (iGap >= 0 && iGap <= 1)
        iNew = iNewLen - iNewSize - iGap;
    return qBound(0, iNew, qMax(0, iNewLen - iNewSize));
}

// Where a window goes: one placed beside the bar (above or below it) stays
// beside it, on the side that faces the screen's middle, as far along it as
// it was; any other by fScrnAxis. r is where it stood, iW x iH its new size.
QPoint fScrnNear(const QRect &r, int iW, int iH, const QRect &oldBar, const QRect &bar,
                 const QSize &oldScrn, const QSize &scrn)
{
    if (r.bottom() + 1 == oldBar.top() || r.top() == oldBar.bottom() + 1)
        return {r.x() + bar.x() - oldBar.x(),
                bar.top() > scrn.height() / 2 ? bar.top() - iH : bar.bottom() + 1};
    return {fScrnAxis(r.x(), r.width(), iW, oldScrn.width(), scrn.width()),
            fScrnAxis(r.y(), r.height(), iH, oldScrn.height(), scrn.height())};
}

// A width that a narrower screen may have cut. iWant is the width asked for
// (INT_MAX: as wide as the screen allows), iFitd the width it was given; a
// width that was changed since is the new wish. So a projector switched to
// a small mode and back gives the operator's width back.
int fScrnWidt(int iNow, int iOldMax, int iNewMax, int &iWant, int &iFitd)
{
    if (iNow != iFitd)
        iWant = iNow >= iOldMax ? INT_MAX : iNow;
    iFitd = qMin(iWant, iNewMax);
    return iFitd;
}

// Records where the windows of their own (quit and settings-choice dialogs,
// message boxes) stand, while the screen is the one the layout was made for.
class fWindScrnSeen : public QObject
{
public:
    explicit fWindScrnSeen(winMain *w) : QObject(w), m_w(w) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Show &&
            type != QEvent::Hide)
            return false;
        if (!watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        if (!w->isWindow() || w == m_w->winFram)
            return false;
        // Only the windows on show are laid out again.
        if (type == QEvent::Hide)
            m_w->hasWindScrn.remove(w);
        else if (m_w->fWindScrnDesk() == QSize(m_w->objOper.widt, m_w->objOper.heig))
            m_w->hasWindScrn.insert(w, {w, w->frameGeometry()});
        return false;
    }

private:
    winMain *m_w;
};

// The screen's edges a part keeps its drags within.
template <class T> void fScrnEdge(T *pPart, int iW, int iH)
{
    pPart->iPr = iW - 1;
    pPart->iPb = iH - 1;
    pPart->iPm = iH / 2;
}

// A fullscreen window onto another area or screen: out of full screen for
// the move (a window manager or the platform would keep it where it is),
// then full screen again where it now stands. The audience's window never
// takes the keyboard, so it is not activated on the way.
void fScrnCover(QWidget *pWin, const QRect &r)
{
    if (pWin->geometry() == r)
        return;
    const bool bShown = pWin->isVisible();
    if (pWin->isFullScreen())
        pWin->setWindowState(Qt::WindowNoState);
    pWin->setGeometry(r);
    if (bShown)
        pWin->setWindowState(Qt::WindowFullScreen);
}

// The operator's area, taskbar included: the edges of the grid window's and
// the skinned windows' drags, and of the display's on the same background.
QSize fScrnFull() { return fMoveDesk(); }
} // namespace

void winMain::fWindScrnWatch()
{
    if (!objWindScrn) {
        objWindScrn = new fWindScrnSeen(this);
        qApp->installEventFilter(objWindScrn);
    }
    for (const QMetaObject::Connection &c : std::as_const(lisWindScrn))
        disconnect(c);
    lisWindScrn.clear();
    // The program covers the whole desktop: any screen's change may change it.
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        lisWindScrn << connect(screen, &QScreen::geometryChanged, this, &winMain::fWindScrnChan);
        lisWindScrn << connect(screen, &QScreen::availableGeometryChanged, this,
                               &winMain::fWindScrnChan);
        lisWindScrn << connect(screen, &QScreen::virtualGeometryChanged, this,
                               &winMain::fWindScrnChan);
    }
    auto *app = static_cast<QGuiApplication *>(QCoreApplication::instance());
    lisWindScrn << connect(app, &QGuiApplication::screenAdded, this, &winMain::fWindScrnChan);
    lisWindScrn << connect(app, &QGuiApplication::screenRemoved, this, &winMain::fWindScrnChan);
    lisWindScrn << connect(app, &QGuiApplication::primaryScreenChanged, this,
                           &winMain::fWindScrnChan);
}

void winMain::fWindScrnChan()
{
    // A mode switch reports the geometry, the free area and the desktop one
    // after another; the layout is done once they are all in.
    if (gWindScrnPend)
        return;
    gWindScrnPend = true;
    QTimer::singleShot(0, this, [this]() {
        gWindScrnPend = false;
        fWindScrnWatch();
        fWindScrn();
    });
}

QSize winMain::fWindScrnDesk() const
{
    const objScrnLays lays = fWindAudiLays();
    if (!lays.scrn)
        return {};
    int iH = lays.oper.height();
    if (diaSett && diaSett->radTaskShow && diaSett->radTaskShow->isChecked())
        iH = lays.scrn->availableGeometry().height();
    return {lays.oper.width(), iH};
}

void winMain::fWindScrn()
{
    if (!winWind || !fraMenu)
        return;
    fWindAudiList(); // the screens there are now
    const objScrnLays lays = fWindAudiLays();
    fWindAudiSays(lays);
    const QSize desk = fWindScrnDesk();
    if (desk.isEmpty())
        return;
    // On one background the display keeps to the operator's area, taskbar
    // and all; on a screen of its own it covers the whole screen.
    const QSize audi = lays.two ? lays.audi.size() : desk;
    const bool bTwo = winAudi && fraRows && fraRows->parentWidget() == winAudi;
    if (desk == QSize(objOper.widt, objOper.heig) && audi == QSize(objWind.widt, objWind.heig) &&
        lays.oper.topLeft() == gWindAudiOrig && lays.two == bTwo &&
        (!bTwo || winAudi->geometry() == lays.audi))
        return;
    const int iOldW = objWind.widt;
    const int iOldH = objWind.heig;
    const QSize oldOper(objOper.widt, objOper.heig);
    const QPoint oldOrig = gWindAudiOrig;
    const QRect oldBar = fraMenu->frameGeometry();

    objWind.fTake(audi.width(), audi.height());
    objOper.fTake(desk.width(), desk.height());
    fWindAudiPlac(lays);

    fWindScrnBack();
    fWindScrnRows(iOldW, iOldH);
    fWindScrnMenu(oldOper.width(), oldOper.height());
    fWindScrnDial(oldOper.width(), oldOper.height(), oldBar, oldOrig);
    fTestLays();
    fRowsStat();
}

void winMain::fWindScrnBack()
{
    const int iW = objOper.widt;
    const int iH = objOper.heig;

    // The display's width is bounded by the screen; a width at the old
    // screen's bound follows the new one, a narrower one is kept if it fits.
    const int iOldBasW = objRowsWidt.maxi;
    objRowsWidt.maxi = objWind.basW;
    objRowsWidt.val0 = objWind.basW;
    objRowsWidt.valu = objRowsWidt.valu >= iOldBasW ? objWind.basW
                                                    : qMin(objRowsWidt.valu, objWind.basW);
    if (diaSett && diaSett->spiRowsDimH) {
        const QSignalBlocker block(diaSett->spiRowsDimH);
        diaSett->spiRowsDimH->setRange(objRowsWidt.mini, objRowsWidt.maxi);
    }

    // The background covers the new screen.
    if (minimumSize() == maximumSize())
        setFixedSize(iW, iH); // the taskbar choice fixed the size
    setGeometry(0, 0, iW, iH);
    fScrnCover(winFram, QRect(gWindAudiOrig, QSize(iW, iH)));
    const bool bAudi = winAudi && fraRows && fraRows->parentWidget() == winAudi;
    if (bAudi) {
        fScrnCover(winAudi, fWindAudiLays().audi);
        // Shown where it belongs first, so it goes full screen on that screen.
        if (winFram->isVisible() && !winAudi->isVisible()) {
            winAudi->show();
            winAudi->setWindowState(Qt::WindowFullScreen);
        }
    }
    winWind->setGeometry(0, 0, iW, iH);
    if (labLogo)
        labLogo->move((iW - labLogo->width()) / 2, (iH - labLogo->height()) / 2);

    const QSize full = fScrnFull();
    if (fraRows) {
        const QSize rows = bAudi ? winAudi->size() : full;
        fScrnEdge(fraRows, rows.width(), rows.height());
    }
    fScrnEdge(fraMenu, iW, iH); // the bar keeps to the background
    if (diaGrid)
        fScrnEdge(diaGrid, full.width(), full.height());
}

void winMain::fWindScrnRows(int iOldW, int iOldH)
{
    rowSkin *F = fraRows;
    if (!F)
        return;
    const int iOldFram = F->iW;
    const int iNewFram =
        fScrnWidt(F->iW, iOldW - 2, objWind.basW, gWindScrnRowsWant, gWindScrnRowsFitd);
    // Lines as wide as the frame stay so; none is wider than the frame.
    for (int k = 0; k <= 4; ++k) {
        objRows &R = fRowsObj(k);
        if (R.widt == iOldFram)
            R.widt = iNewFram;
        R.widt = qMin(R.widt, k == 0 ? objWind.basW : iNewFram);
    }
    F->iX = fScrnAxis(F->iX, iOldFram, iNewFram, iOldW, objWind.widt);
    F->iY = fScrnAxis(F->iY, F->iH, F->iH, iOldH, objWind.heig);
    F->iW = iNewFram;
    // Under the default settings the frame is placed by its centre.
    gRowsHcen = F->iX + F->iW / 2;
    gRowsVcen = F->iY + F->iH / 2;
    fRowsAdapt(); // placed, and every line painted again at its width
}

void winMain::fWindScrnMenu(int iOldW, int iOldH)
{
    menuSkin *B = fraMenu;
    diaGridSkin *G = diaGrid;
    const QRect oldBar = B->frameGeometry();
    const QRect oldGrid = G ? G->frameGeometry() : QRect();
    if (G) {
        // The window's width first, the bar left where it is for now.
        const int iNewW =
            fScrnWidt(G->iW, iOldW - 2, objOper.basW, gWindScrnGridWant, gWindScrnGridFitd);
        if (iNewW > G->maximumWidth())
            G->setMaximumWidth(iNewW);
        if (iNewW != G->iW && iNewW >= G->minimumWidth()) {
            const bool link = G->bLink;
            G->bLink = false;
            G->fGridSizeHori(false, oldGrid.x() + iNewW);
            G->bLink = link;
        }
        G->setMaximumWidth(objOper.basW);
    }

    if (G && gGridShow && G->bLink) {
        // The linked pair moves as one, the bar on the window's outer side as
        // it was, centred on the window.
        const QRect grid = G->frameGeometry();
        const QRect oldPair = oldGrid.united(oldBar);
        const bool bBelow = oldBar.top() >= oldGrid.bottom();
        const int iPairW = qMax(grid.width(), oldBar.width());
        const int iPairH = grid.height() + oldBar.height();
        const int iX = fScrnAxis(oldPair.x(), oldPair.width(), iPairW, iOldW, objOper.widt);
        const int iY = fScrnAxis(oldPair.y(), oldPair.height(), iPairH, iOldH, objOper.heig);
        G->move(iX + (iPairW - grid.width()) / 2, bBelow ? iY : iY + oldBar.height());
        G->fMenuMove();
        if (!QRect(0, 0, objOper.widt, objOper.heig).contains(B->frameGeometry())) {
            // The bar went to the window's other side and off the screen: the
            // bar onto the screen, the window beside it.
            fWindFit(B->iX, B->iY, B->iW, B->iH);
            B->move(B->iX, B->iY);
            G->fRePosi();
            G->fMenuMove();
        }
        return;
    }

    B->iX = fScrnAxis(B->iX, B->iW, B->iW, iOldW, objOper.widt);
    B->iY = fScrnAxis(B->iY, B->iH, B->iH, iOldH, objOper.heig);
    B->move(B->iX, B->iY);
    if (G) {
        // Not linked, or hidden until a file is loaded: placed as the other
        // windows are, beside the bar if it was there; the bar left where it is.
        const QRect grid = G->frameGeometry();
        QPoint to = fScrnNear(oldGrid, grid.width(), grid.height(), oldBar, B->frameGeometry(),
                              {iOldW, iOldH}, {objOper.widt, objOper.heig});
        fWindFit(to.rx(), to.ry(), grid.width(), grid.height());
        const bool link = G->bLink;
        G->bLink = false;
        G->move(to);
        G->iX = G->x();
        G->iY = G->y();
        G->bLink = link;
    }
}

void winMain::fWindScrnDial(int iOldW, int iOldH, const QRect &oldBar, const QPoint &oldOrig)
{
    const int iW = objOper.widt;
    const int iH = objOper.heig;
    // The windows on the background, and the windows of their own (the quit
    // and settings-choice dialogs, message boxes) wherever they belong.
    QList<QWidget *> lisDial;
    for (QObject *child : winWind->children())
        if (child->isWidgetType())
            lisDial << static_cast<QWidget *>(child);
    const QList<QWidget *> tops = QApplication::topLevelWidgets();
    for (QWidget *top : tops)
        if (!lisDial.contains(top))
            lisDial << top;

    const QRect bar = fraMenu->frameGeometry();
    const QSize full = fScrnFull();
    for (QWidget *w : std::as_const(lisDial)) {
        if (w == this || w == winFram || w == winAudi || w == fraRows || w == fraMenu ||
            w == diaGrid || w == labLogo || w == butRowsCent || w == fraTestRows)
            continue;
        if (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            continue;
        if (auto *s = dynamic_cast<skinFrame<QFrame> *>(w))
            fScrnEdge(s, full.width(), full.height());
        else if (auto *d = dynamic_cast<skinFrame<QDialog> *>(w))
            fScrnEdge(d, full.width(), full.height());
        else if (auto *p = qobject_cast<pickSkin *>(w))
            fScrnEdge(p, full.width(), full.height());
        if (!w->isVisible())
            continue;

        // A window of its own is taken where it stood before the change, in
        // the operator's area as it was; it is placed in the area as it is.
        QRect r = w->frameGeometry();
        const auto seen = hasWindScrn.constFind(w);
        if (w->isWindow() && seen != hasWindScrn.constEnd() && seen->first == w)
            r = seen->second;
        const QPoint was = r.topLeft();
        const QPoint org = w->isWindow() ? gWindAudiOrig : QPoint();
        if (w->isWindow())
            r.translate(-oldOrig);
        const QPoint to =
            fScrnNear(r, r.width(), r.height(), oldBar, bar, {iOldW, iOldH}, {iW, iH});
        int iX = to.x();
        int iY = to.y();
        fWindFit(iX, iY, r.width(), r.height());
        if (QPoint(iX, iY) + org != was)
            w->move(QPoint(iX, iY) + org);
        if (auto *z = qobject_cast<diaSizeSkin *>(w)) {
            z->iX = iX;
            z->iY = iY;
        }
    }
    // The places seen so far belong to the old screen; windows gone are forgotten.
    hasWindScrn.clear();
    for (QWidget *w : std::as_const(lisDial))
        if (w->isWindow() && w->isVisible())
            hasWindScrn.insert(w, {w, w->frameGeometry()});
}
