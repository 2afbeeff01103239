#include "Kelvo_diaGrid.h"

#include "Kelvo_diaButt.h"
#include "Kelvo_diaSkin.h"
#include "Kelvo_menuSkin.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>

namespace {
const int kGripThick = 5;   // width of the edge that resizes
const int kTitlHeig = 30;   // title line
const int kTablLeft = 2;    // the table inside the window
const int kTablTopy = 31;
const int kTablSideW = 81;  // window width less table width: the button columns
const int kTablSideH = 33;  // window height less table height
const int kMiniWidt = 500;
const int kBarGap = 40;     // room kept for a linked bar above or below

QRect fDesk()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : QRect(0, 0, 1920, 1080);
}

QFrame *fGrip(QWidget *parent, const QString &style, const char *cursor, bool raised,
              const QRect &at)
{
    auto *grip = new QFrame(parent);
    grip->setFrameShape(QFrame::NoFrame);
    if (raised)
        grip->setFrameShadow(QFrame::Raised);
    grip->setStyleSheet(style);
    grip->setCursor(QCursor(QPixmap(cursor))); // hot spot in the middle of the picture
    grip->setGeometry(at);
    return grip;
}
} // namespace

// ---------------------------------------------------------------- diaGridSkin

diaGridSkin::diaGridSkin(QWidget *parent, menuSkin *bar, const QString &title, int width,
                         int height)
    : QFrame(parent), nColo(0), iWid3(0), iWid4(0), iWid5(0), iWid6(0), dPou3(0.0), dPou4(0.0),
      dPou5(0.0), dPou6(0.0), parWin(parent), parMen(bar), iCx(0), iCy(0), bSizT(false),
      bSizL(false), bSizB(false), bSizR(false),
      sStylBord("border:none;background-color:transparent;")
{
    const QRect desk = fDesk();
    iPr = desk.width() - 1;
    iPb = desk.height() - 1;
    iPm = desk.height() / 2;
    bLink = true;
    iW = width;
    iH = height;
    iX = fCalcPosX(iW);
    iY = fCalcPosY(iH, parMen);

    setStyleSheet(fStylFram());
    setMinimumSize(kMiniWidt, iH);
    setMaximumSize(iW, iH + 160);
    setContentsMargins(0, 0, 0, 0);
    setCursor(Qt::ArrowCursor);
    setGeometry(iX, iY, iW, iH);
    hide();

    labTitl = new QLabel(title, this);
    labTitl->setStyleSheet(fStylTitl());
    labTitl->setGeometry(0, 0, iW, kTitlHeig);

    fraSizT = fGrip(this, sStylBord, ":/Imag/Kelvo_size_vert.png", true,
                    QRect(0, 0, iW, kGripThick));
    fraSizL = fGrip(this, sStylBord, ":/Imag/Kelvo_size.png", true, QRect(0, 0, kGripThick, iH));
    fraSizR = fGrip(this, sStylBord, ":/Imag/Kelvo_size.png", false,
                    QRect(iW - kGripThick, 0, kGripThick, iH));
    fraSizB = fGrip(this, sStylBord, ":/Imag/Kelvo_size_vert.png", true,
                    QRect(0, iH - kGripThick, iW, kGripThick));
}

void diaGridSkin::fMoveUnlinked(int x, int y)
{
    const bool link = bLink;
    bLink = false;
    move(x, y);
    bLink = link;
}

void diaGridSkin::fRePosi()
{
    iX = fCalcPosX(iW);
    if (bLink)
        iY = fCalcPosY(iH, parMen);
    fMoveUnlinked(iX, iY);
}

void diaGridSkin::fGridButtPosi()
{
    for (int i = 0; i < lisButt.size(); ++i) {
        QWidget *b = lisButt.at(i);
        b->move(i % 2 == 0 ? iW - 69 : iW - 39, b->y());
    }
}

void diaGridSkin::fGridSizeInit(int pWidt, int pRows, int pConf)
{
    setMaximumHeight(pRows > 15 ? 322 : pRows * 18 + 34);
    // Within the window's bounds, so that the buttons stay on the window.
    iW = qBound(minimumWidth(), pWidt, maximumWidth());
    if (pConf <= 1 || iX + iW > iPr)
        iX = (iPr - iW) / 2;
    setGeometry(iX, iY, iW, iH);

    const int iw = iW - kTablSideW;
    if (griText) {
        griText->resize(iw, iH - kTablSideH);
        griText->setColumnWidth(3, iWid3);
        griText->setColumnWidth(4, iWid4);
        griText->setColumnWidth(5, iWid5);
        griText->setColumnWidth(6, iWid6);
    }
    dPou3 = double(iWid3) / iw;
    dPou4 = double(iWid4) / iw;
    dPou5 = double(iWid5) / iw;
    dPou6 = double(iWid6) / iw;

    fGridSizeBord();
    fGridButtPosi();
    if (pConf <= 1 && bLink)
        fMenuMove();
}

void diaGridSkin::fGridColsShar(int iw)
{
    if (!griText)
        return;
    const double share[] = {dPou3, dPou4, dPou5, dPou6};
    for (int i = 0; i < 4 && i < nColo; ++i)
        griText->setColumnWidth(3 + i, int(iw * share[i]));
}

void diaGridSkin::fGridSizeHori(bool pLeft, int pX)
{
    const QRect frame = frameGeometry();
    const int left = pLeft ? pX : frame.x();
    const int width = pLeft ? frame.x() + frame.width() - pX : pX - frame.x();
    if (width < minimumWidth() || width > maximumWidth())
        return;
    if (pLeft) {
        iX = left;
        move(iX, iY);
    }
    iW = width;
    resize(iW, iH);

    const int iw = iW - kTablSideW;
    if (griText)
        griText->resize(iw, griText->height());
    fGridColsShar(iw);
    fGridSizeBord();
    fGridButtPosi();
    if (bLink)
        fMenuMove();
    emit sMoved();
}

void diaGridSkin::fGridSizeVert(bool pBott, int pDelt)
{
    const int height = pBott ? iH - pDelt : iH + pDelt;
    if (height < minimumHeight() || height > maximumHeight())
        return;
    iH = height;
    resize(iW, iH);
    if (bLink) {
        // The window stays on its side of the bar: above it, it grows upwards.
        iY = fCalcPosY(iH, parMen);
        fMoveUnlinked(iX, iY);
    } else if (iY + iH > iPb) {
        iY = iPb - iH;
        move(iX, iY);
    }
    if (griText)
        griText->resize(griText->width(), iH - kTablSideH);
    fGridSizeBord();
    if (bLink)
        fMenuMove();
    emit sMoved();
}

void diaGridSkin::fGridSizeBord()
{
    labTitl->resize(iW, kTitlHeig);
    fraSizT->resize(iW, kGripThick);
    fraSizL->resize(kGripThick, iH);
    fraSizB->setGeometry(0, iH - kGripThick, iW, kGripThick);
    fraSizR->setGeometry(iW - kGripThick, 0, kGripThick, iH);
}

void diaGridSkin::fMenuMove()
{
    if (!parMen)
        return;
    parMen->iX = iX + (iW - parMen->frameGeometry().width()) / 2;
    if (frameGeometry().y() + iH / 2 > iPm)
        parMen->iY = iY + frameGeometry().height();
    else
        parMen->iY = iY - parMen->frameGeometry().height();
    parMen->move(parMen->iX, parMen->iY);
}

void diaGridSkin::fGridLink()
{
    if (parMen)
        parMen->bLink = !bLink;
    if (!bLink)
        fMenuMove();
    bLink = !bLink;
}

void diaGridSkin::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    bSizT = at.y() >= 0 && at.y() <= kGripThick;
    bSizL = at.y() >= 0 && at.x() <= kGripThick;
    bSizB = at.y() >= iH - kGripThick && at.y() <= iH;
    bSizR = at.y() >= 0 && at.x() >= iW - kGripThick;
    const QPoint global = event->globalPosition().toPoint();
    iCx = global.x();
    iCy = global.y();
}

void diaGridSkin::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint global = event->globalPosition().toPoint();
    if (bSizT || bSizL || bSizB || bSizR) {
        if (bSizT)
            fGridSizeVert(false, iCy - global.y());
        else if (bSizL)
            fGridSizeHori(true, global.x());
        else if (bSizB)
            fGridSizeVert(true, iCy - global.y());
        else
            fGridSizeHori(false, global.x());
        iCx = global.x();
        iCy = global.y();
        return;
    }

    int x = iX + (global.x() - iCx);
    if (x <= 0)
        x = 1;
    if (x > iPr - iW)
        x = iPr - iW;
    if (bLink && parMen) {
        // A linked pair is pushed back a pixel a step when the bar would leave the screen.
        if (parMen->iX <= 0)
            x = iX + 1;
        else if (parMen->iX > iPr - parMen->iW)
            x = iX - 1;
    }
    int y = iY + (global.y() - iCy);
    if (y <= 0)
        y = 1;
    if (bLink && y <= kBarGap)
        y = kBarGap + 1;
    if (y > iPb - iH)
        y = iPb - iH;
    if (bLink && y > iPb - iH - kBarGap)
        y = iPb - iH - kBarGap;
    iX = x;
    iY = y;
    move(iX, iY);
    iCx = global.x();
    iCy = global.y();
    emit sMoved();
}

void diaGridSkin::moveEvent(QMoveEvent *event)
{
    QFrame::moveEvent(event);
    iX = frameGeometry().x();
    iY = frameGeometry().y();
    if (bLink)
        fMenuMove();
}

// ---------------------------------------------------------------- diaGridC

diaGridC::diaGridC(diaGridSkin *pEnt, QWidget *pWin, QFrame *pMen)
    : QTableWidget(pEnt), parEnt(pEnt), parWin(pWin), parMen(pMen), gFindFrom(0)
{
}

void diaGridC::fWorkLang(const QStringList &pCode, const QStringList &pText)
{
    gLangCode = pCode;
    gLangText = pText;
}

QString diaGridC::fL(const QString &sI) const
{
    const int at = int(gLangCode.indexOf(sI));
    return at < 0 || at >= gLangText.size() ? sI : gLangText.at(at);
}

bool diaGridC::event(QEvent *event)
{
    // Tab would move the current cell or the focus before the key handler sees it.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QTableWidget::event(event);
}

void diaGridC::keyPressEvent(QKeyEvent *event) { fKeyPass(parWin, event); }
