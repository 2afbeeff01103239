// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_diaGrid.h"
#include "Kelvo_font.h"

#include "Kelvo_diaButt.h"
#include "Kelvo_diaSkin.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_messSkin.h"

#include "TitleSearch.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPaintEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>

namespace {
const int kGripThick = 5;   // width of the edge that resizes
const int kTitlHeig = 30;   // title line
const int kTablLeft = 2;    // the table inside the window
const int kTablTopy = 31;
const int kTablSideW = 81;  // window width less table width: the button columns
const int kTablSideH = 33;  // window height less table height
const int kMiniWidt = 500;
const int kBarGap = 40;     // room kept for a linked bar above or below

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
    : moveSkin(parent, fMoveDesk()), nColo(0), iWid3(0), iWid4(0), iWid5(0), iWid6(0),
      dPou3(0.0), dPou4(0.0), dPou5(0.0), dPou6(0.0), parMen(bar), bSizT(false), bSizL(false),
      bSizB(false), bSizR(false), sStylBord("border:none;background-color:transparent;")
{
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
    labTitl->setTextFormat(Qt::PlainText); // it names the file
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
    // The left and bottom grips reach 3 px over the table: there the table
    // takes the mouse, and nothing lies over its rows, so the toolkit scrolls
    // them by copying pixels rather than painting every row again.
    if (griText)
        for (QFrame *grip : {fraSizT, fraSizL, fraSizR, fraSizB}) {
            const QRegion off = QRegion(grip->rect())
                - QRegion(griText->geometry().translated(-grip->pos()));
            if (off == QRegion(grip->rect()))
                grip->clearMask();
            else
                grip->setMask(off);
        }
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
    moveSkin::mousePressEvent(event);
}

void diaGridSkin::mouseMoveEvent(QMouseEvent *event)
{
    if (!(bSizT || bSizL || bSizB || bSizR)) {
        moveSkin::mouseMoveEvent(event);
        return;
    }
    const QPoint global = event->globalPosition().toPoint();
    if (bSizT)
        fGridSizeVert(false, iCy - global.y());
    else if (bSizL)
        fGridSizeHori(true, global.x());
    else if (bSizB)
        fGridSizeVert(true, iCy - global.y());
    else
        fGridSizeHori(false, global.x());
    fMoveHold(global);
}

// Linked, the window keeps the bar's room above and below it.
QPoint diaGridSkin::fMoveKeep(const QPoint &at) const
{
    QPoint to = fMoveClam(at, QSize(iW, iH), bLink ? kBarGap : 0);
    if (bLink && parMen) {
        // A linked pair is pushed back a pixel a step when the bar would leave the screen.
        if (parMen->iX <= 0)
            to.setX(iX + 1);
        else if (parMen->iX > iPr - parMen->iW)
            to.setX(iX - 1);
    }
    return to;
}

void diaGridSkin::moveEvent(QMoveEvent *event)
{
    moveSkin::moveEvent(event);
    iX = frameGeometry().x();
    iY = frameGeometry().y();
    if (bLink)
        fMenuMove();
}

// ---------------------------------------------------------------- diaGridC

diaGridC::diaGridC(diaGridSkin *pEnt, QWidget *pWin, QFrame *pMen)
    : QTableWidget(pEnt), parEnt(pEnt), parWin(pWin), parMen(pMen), gFindFrom(0)
{
    setItemDelegate(new diaGridCell(this));
    // The view paints its whole area itself (below), so nothing under it is
    // painted again each time it changes.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The row numbers likewise (eventFilter): an opaque area is scrolled by
    // copying its pixels, and only the row that comes into view is painted.
    verticalHeader()->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    verticalHeader()->viewport()->installEventFilter(this);
}

bool diaGridC::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *head = verticalHeader()->viewport();
    if (watched == head && event->type() == QEvent::Paint) {
        // The styled background the toolkit would paint under the row
        // numbers, before the header paints them.
        QPainter painter(head);
        painter.setClipRegion(static_cast<QPaintEvent *>(event)->region());
        QStyleOption opt;
        opt.initFrom(head);
        head->style()->drawPrimitive(QStyle::PE_Widget, &opt, &painter, head);
    }
    return QTableWidget::eventFilter(watched, event);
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

int diaGridC::fGridMarkWidt() const
{
    QStyleOptionViewItem opt;
    initViewItemOption(&opt);
    opt.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
    opt.icon = QIcon(kIconFlag);
    // Column 0 keeps the font it was filled with, the others take the grid
    // font: measured in both, the column is as wide after a change of font
    // as when the file is read with that font.
    QList<QFont> fonts{opt.font};
    for (int c = 0; c <= 1 && rowCount() > 0 && c < columnCount(); ++c) {
        const QVariant font = model()->index(0, c).data(Qt::FontRole);
        if (font.isValid())
            fonts.append(qvariant_cast<QFont>(font));
    }
    int iWidt = 20;
    for (const QFont &font : fonts) {
        opt.font = font;
        opt.fontMetrics = QFontMetrics(font);
        for (const QString &sMark : {kMarkFlag, kMarkEdit}) {
            opt.text = sMark;
            iWidt = qMax(iWidt, style()->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(),
                                                          this).width());
        }
    }
    return iWidt;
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

// The table's own keys: Ctrl+F and Ctrl+G open find and go to, "!" flags
// the current row and F3 finds the next match. Every other key, arrows and
// pages included, goes to the keyboard commands.
void diaGridC::keyPressEvent(QKeyEvent *event)
{
    const int iKey = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool bOwn = (mods == Qt::ControlModifier && (iKey == Qt::Key_F || iKey == Qt::Key_G))
        || (iKey == Qt::Key_Exclam && (mods == Qt::NoModifier || mods == Qt::ShiftModifier))
        || (iKey == Qt::Key_F3 && mods == Qt::NoModifier);
    // A held key flags, finds or opens once, as a held step key steps once.
    if (bOwn && event->isAutoRepeat())
        return;
    if (mods == Qt::ControlModifier && iKey == Qt::Key_F) {
        fGridFind();
        return;
    }
    if (mods == Qt::ControlModifier && iKey == Qt::Key_G) {
        fGridGoto();
        return;
    }
    // Most keyboards give "!" only with Shift: it flags there too.
    if (iKey == Qt::Key_Exclam && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
        fGridMarkRows();
        return;
    }
    if (iKey == Qt::Key_F3 && mods == Qt::NoModifier) {
        if (!gFindText.isEmpty())
            fGridFindLoop(gFindText, gFindFrom);
        return;
    }
    fKeyPass(parWin, event);
}

// A drag through the table moves the highlight only; what is on air changes
// once, at the release, to the row then highlighted.
void diaGridC::mousePressEvent(QMouseEvent *event)
{
    bHeld = true;
    iHeldFrom = currentRow();
    iHeldColu = currentColumn();
    m_press = indexAt(event->position().toPoint());
    QTableWidget::mousePressEvent(event);
}

void diaGridC::mouseReleaseEvent(QMouseEvent *event)
{
    const bool bClick = m_press.isValid() && indexAt(event->position().toPoint()) == m_press;
    QTableWidget::mouseReleaseEvent(event);
    if (!bHeld)
        return;
    bHeld = false;
    m_press = QPersistentModelIndex();
    emit sReleased(bClick);
}

void diaGridC::changeEvent(QEvent *event)
{
    QTableWidget::changeEvent(event);
    if (event->type() != QEvent::StyleChange && event->type() != QEvent::FontChange)
        return;
    // Rules for the cells themselves would paint them otherwise than the
    // kept layouts do; a new style may have other margins.
    bCellOwn = !styleSheet().contains("::item") && !qApp->styleSheet().contains("::item");
    if (auto *cell = qobject_cast<diaGridCell *>(itemDelegate()))
        cell->fCellDrop();
}

void diaGridC::paintEvent(QPaintEvent *event)
{
    // What the toolkit would paint under the cells: the table's styled
    // background (its style sheet's colour), then the view's own.
    {
        QPainter painter(viewport());
        painter.setClipRegion(event->region());
        painter.save();
        painter.translate(-viewport()->pos());
        QStyleOption opt;
        opt.initFrom(this);
        style()->drawPrimitive(QStyle::PE_Widget, &opt, &painter, this);
        painter.restore();
        opt.initFrom(viewport());
        viewport()->style()->drawPrimitive(QStyle::PE_Widget, &opt, &painter, viewport());
    }
    QTableWidget::paintEvent(event);
}

// ---------------------------------------------------------------- flags

// The table knows its current row only; its owner holds the rule.
void diaGridC::fGridMarkRows()
{
    const int iRows = currentRow();
    if (iRows <= 0 || iRows >= rowCount() - 1)
        return;
    emit sMarkRows(iRows);
}


namespace {
QPushButton *fGridDialButt(QDialog *dia, const char *pIcon, const QString &sText, int x, int y)
{
    auto *b = new QPushButton(QIcon(pIcon), sText, dia);
    b->setIconSize(QSize(16, 16));
    b->setGeometry(x, y, 70, 20);
    // Return belongs to the line edit: a default button would confirm twice.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}
} // namespace

// ---------------------------------------------------------------- the table's dialogs

QDialog *diaGridC::fGridDial(int iW, int iH, const QString &sEdit)
{
    auto *dia = new QDialog(parEnt, kSkinWindowFlags);
    dia->setModal(true);
    dia->setCursor(Qt::ArrowCursor);
    dia->setFixedSize(iW, iH);
    const QString family = QApplication::font().family();
    dia->setStyleSheet(
        "QDialog {font:normal 11px " + family
        + ";background-color:#33ff33;color:#000000;border:none}" + sEdit
        + "QLabel {background-color:#33ff33;color:#202020;border:none;text-align:left;}"
        + "QPushButton {font:normal 11px " + family
        + ";min-height:20px;max-height:20px;min-width:70px;max-width:90px;"
          "background-color:#202020;color:#ffffff;border:1px solid #555555;border-radius:3px;"
          "text-align:left;padding-left:2px;}"
        + "QPushButton:hover {border-color:#cccccc;}");
    // Over the grid window's right end, left of its buttons.
    const QRect frame = parEnt->frameGeometry();
    const QPoint top = parEnt->parentWidget() ? parEnt->parentWidget()->mapToGlobal(frame.topLeft())
                                              : frame.topLeft();
    dia->move(top.x() + frame.width() - iW - 79, top.y() + 2);
    return dia;
}

// A row gone to or found: the owner decides whether it goes on air.
void diaGridC::fGridJump(int iRows, int iColu)
{
    emit sRowsJump(iRows, iColu);
}

int diaGridC::fGridGotoNumb(const QString &sText)
{
    bool bOk = false;
    const int n = sText.trimmed().toInt(&bOk, 10);
    return bOk ? n : 0;
}

void diaGridC::fGridGoto()
{
    if (rowCount() < 2)
        return; // no file loaded
    QPointer<QDialog> dia = fGridDial(145, 65,
                                      "QLineEdit {background-color:#ffffff;color:#000000;"
                                      "border:1px solid #202020;font:11px normal courier new;}");
    diaGoto = dia;
    ediGoto = new QLineEdit(dia);
    ediGoto->setGeometry(10, 10, 50, 20);
    ediGoto->setEchoMode(QLineEdit::Normal);
    ediGoto->setFocus();
    connect(ediGoto, &QLineEdit::returnPressed, this, &diaGridC::fGridGotoLine);
    auto *labGoto = new QLabel(QString::fromUtf8("1 \u2192 %1").arg(rowCount() - 2), dia);
    labGoto->setObjectName("labGoto");
    labGoto->move(10, 35);
    QPushButton *butGotoSave =
        fGridDialButt(dia, ":/Imag/Kelvo_okok.png", fL("butGridGotoSave"), 65, 10);
    QPushButton *butGotoCanc =
        fGridDialButt(dia, ":/Imag/Kelvo_canc.png", fL("butGridGotoCanc"), 65, 35);
    connect(butGotoSave, &QPushButton::clicked, this, &diaGridC::fGridGotoLine);
    connect(butGotoCanc, &QPushButton::clicked, this, &diaGridC::fGridGotoCanc);

    gGridGoto = false;
    dia->exec();
    const int n = dia ? fGridGotoNumb(ediGoto->text()) : 0;
    delete dia;
    ediGoto = nullptr;
    if (gGridGoto && n >= 1 && n <= rowCount() - 2)
        fGridJump(n, 3);
    parEnt->activateWindow();
    setFocus();
}

void diaGridC::fGridGotoLine()
{
    if (!diaGoto || !ediGoto)
        return;
    const int n = fGridGotoNumb(ediGoto->text());
    // A number outside the titles leaves the dialog open for another.
    if (n < 1 || n > rowCount() - 2)
        return;
    gGridGoto = true;
    diaGoto->accept();
}

void diaGridC::fGridGotoCanc()
{
    gGridGoto = false;
    if (diaGoto)
        diaGoto->reject();
}

void diaGridC::fGridFind()
{
    if (rowCount() < 2)
        return; // no file loaded
    QPointer<QDialog> dia = fGridDial(
        195, 65, "QLineEdit {background-color:#ffffff;color:#000000;border:1px solid #202020;}");
    diaFind = dia;
    ediFind = new QLineEdit(dia); // the last search text is not offered
    ediFind->setGeometry(10, 10, 100, 20);
    ediFind->setEchoMode(QLineEdit::Normal);
    ediFind->setFocus();
    connect(ediFind, &QLineEdit::returnPressed, this, &diaGridC::fGridFindWord);
    auto *labFind = new QLabel(fL("labGridFind"), dia);
    labFind->setObjectName("labFind");
    labFind->move(10, 35);
    QPushButton *butFindSave =
        fGridDialButt(dia, ":/Imag/Kelvo_okok.png", fL("butGridFindSave"), 115, 10);
    QPushButton *butFindCanc =
        fGridDialButt(dia, ":/Imag/Kelvo_canc.png", fL("butGridFindCanc"), 115, 35);
    connect(butFindSave, &QPushButton::clicked, this, &diaGridC::fGridFindWord);
    connect(butFindCanc, &QPushButton::clicked, this, &diaGridC::fGridFindCanc);

    gGridFind = false;
    dia->exec();
    const QString sText = dia ? ediFind->text() : QString();
    delete dia;
    ediFind = nullptr;
    if (gGridFind && !sText.isEmpty()) {
        // A new search starts at the top.
        gFindText = sText;
        gFindFrom = 0;
        fGridFindLoop(gFindText, 0);
    }
    parEnt->activateWindow();
    setFocus();
}

void diaGridC::fGridFindWord()
{
    gGridFind = true;
    if (diaFind)
        diaFind->accept();
}

void diaGridC::fGridFindCanc()
{
    gGridFind = false;
    if (diaFind)
        diaFind->reject();
}

void diaGridC::fGridFindLoop(const QString &sText, int iFrom)
{
    // The columns shown: a text file's time columns and the line columns not
    // in use have no width.
    QList<int> lisColu;
    for (int c = 1; c <= 6 && c < columnCount(); ++c)
        if (columnWidth(c) > 0 && !isColumnHidden(c))
            lisColu.append(c);
    const TitleSearch::Hit hit =
        TitleSearch::find(sText, iFrom, rowCount(), lisColu, [this](int r, int c) {
            const QTableWidgetItem *it = item(r, c);
            return it ? it->text() : QString();
        });
    if (hit.found()) {
        gGridFind = true;
        gFindFrom = TitleSearch::nextFrom(hit, iFrom);
        if (diaFind)
            diaFind->accept();
        fGridJump(hit.row, hit.column);
        return;
    }
    // gFindFrom stays: F3 reports the end again until a new search.
    messSkin box;
    box.fMess(this, parMen, fL("butGridFindEnd"), fL("butOkOk"), QString());
    parEnt->activateWindow();
    setFocus();
}
