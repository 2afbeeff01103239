// SPDX-License-Identifier: GPL-3.0-or-later
// The operator's preview of the title the next step puts on air, attached to
// the grid window, and blind cueing: go to, find and a click arm a row, which
// the next step puts on air. The preview shows the display's own pictures,
// painted ahead, so it is exactly what the audience will see.
#include "Kelvo_winMain.h"

#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_prvwSkin.h"
#include "Kelvo_rowSkin.h"

#include <QCheckBox>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QSignalBlocker>
#include <QTableWidgetItem>
#include <QTimer>

namespace {
const int kCols = 7;          // mark, time in, time out, lines 1 to 4
const double kPrvwScal = 0.5; // the preview at half the display's size at most ...
const int kPrvwMaxH = 160;    // ... and no taller than this, px

// The armed row's colour: the messages' green, mixed into the grid's background.
QColor fPrvwArmeColo(const QString &sBack)
{
    const QColor back(sBack), mark("#33ff33");
    const double d = 0.35;
    return QColor::fromRgbF(back.redF() + (mark.redF() - back.redF()) * d,
                            back.greenF() + (mark.greenF() - back.greenF()) * d,
                            back.blueF() + (mark.blueF() - back.blueF()) * d);
}

// Follows whatever changes the preview's place or picture: the grid window
// moved, sized, shown or hidden; the display frame sized; the screen colour.
class prvwWatc : public QObject
{
public:
    explicit prvwWatc(winMain *pMain) : QObject(pMain), w(pMain) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::Move:
            if (o == w->diaGrid)
                w->fPrvwPlac();
            break;
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::StyleChange:
            w->fPrvwNext();
            break;
        default:
            break;
        }
        return false;
    }

private:
    winMain *w;
};
} // namespace

void winMain::fPrvwCrea()
{
    // Stacked under the display frame: a display dragged over it stays whole
    // for the audience; every window and dialog stands above it.
    fraPrvw = new prvwSkin(diaGrid->parentWidget());
    fraPrvw->stackUnder(fraRows);
    objPrvwWatc = new prvwWatc(this);
    diaGrid->installEventFilter(objPrvwWatc);
    fraRows->installEventFilter(objPrvwWatc);
    winWind->installEventFilter(objPrvwWatc);
    // An edit, a flag or a load may change the title that comes next.
    QAbstractItemModel *model = griText->model();
    connect(model, &QAbstractItemModel::dataChanged, this, &winMain::fPrvwNext);
    connect(model, &QAbstractItemModel::rowsInserted, this, &winMain::fPrvwNext);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &winMain::fPrvwNext);
    connect(model, &QAbstractItemModel::modelReset, this, &winMain::fPrvwNext);

    if (!diaSett)
        return;
    diaSettSkin *S = diaSett;
    auto check = [&](const char *sKey, int y, bool bOn) {
        auto *box = new QCheckBox(fL(sKey), S->tabGene);
        box->setObjectName(sKey);
        box->setMinimumWidth(200);
        box->move(360, y);
        box->setChecked(bOn);
        return box;
    };
    S->chkPrvwShow = check("chkPrvwShow", 120, gPrvwShow);
    S->chkPrvwBlin = check("chkPrvwBlin", 140, gPrvwBlin);
    connect(S->chkPrvwShow, &QCheckBox::stateChanged, this, &winMain::fPrvwShow);
    connect(S->chkPrvwBlin, &QCheckBox::stateChanged, this, &winMain::fPrvwBlin);
    fPrvwText();
}

// Many changes come in one go (a step, a style, a load): the preview follows
// once, after them, and never inside the step the audience waits for.
void winMain::fPrvwNext()
{
    if (!fraPrvw || gPrvwPend)
        return;
    gPrvwPend = true;
    QTimer::singleShot(0, this, &winMain::fPrvwDraw);
}

int winMain::fPrvwRows() const
{
    if (gPrvwArme >= 0)
        return gPrvwArme;
    const int r = griText ? griText->currentRow() : -1;
    if (r < 0)
        return gRowsMaxi;
    if (gManu && r == 0)
        return qMin(1, gRowsMaxi);
    if (r >= gRowsMaxi)
        return gRowsMaxi;
    // Between two titles the step shows the next one, or the one it came
    // back from; with a title on air the next step empties the display and
    // the one after shows the next title. The timer leaves these as they
    // are, so while it plays this is the title it puts on air next.
    if (gShow && !gShowButt)
        return r;
    return r + 1;
}

QImage winMain::fPrvwPict(const QList<QPixmap> &lisPict) const
{
    if (!fraRows || fraRows->width() <= 0 || fraRows->height() <= 0)
        return {};
    // The frame has no background: between the lines the screen shows.
    QImage img(fraRows->size(), QImage::Format_RGB32);
    img.fill(QColor(gWindBack));
    QPainter painter(&img);
    for (int k = 1; k <= 4; ++k) {
        const QPixmap &pix = lisPict.value(k - 1);
        if (!pix.isNull())
            painter.drawPixmap(fRowsLabe(k)->pos(), pix);
    }
    return img;
}

void winMain::fPrvwDraw()
{
    gPrvwPend = false;
    if (!fraPrvw)
        return;
    const bool bShow = gPrvwShow && gGridShow && diaGrid && diaGrid->isVisible() && griText
        && griText->rowCount() > 0;
    if (!bShow) {
        fraPrvw->hide();
        gPrvwKey.clear();
        return;
    }
    fPrvwMark();
    fPrvwPlac();
    const int iRows = fPrvwRows();
    const QList<QPixmap> lisPict = fRowsTextAhead(fGridRowsText(iRows));
    const bool bArme = gPrvwArme >= 0;
    const QString sTitl = iRows >= gRowsMaxi && !bArme
        ? fL("labPrvwEnd")
        : fL(bArme ? "labPrvwArme" : "labPrvwNext") + ": " + QString::number(iRows);
    // Composed and scaled again only when something it shows changed.
    QString sKey = sTitl + u'|' + gWindBack;
    for (int k = 1; k <= 4; ++k)
        sKey += QString("|%1@%2,%3")
                    .arg(lisPict.at(k - 1).cacheKey())
                    .arg(fRowsLabe(k)->x())
                    .arg(fRowsLabe(k)->y());
    sKey += QString("|%1x%2|%3x%4")
                .arg(fraRows->width())
                .arg(fraRows->height())
                .arg(fraPrvw->width())
                .arg(fraPrvw->height());
    if (sKey != gPrvwKey) {
        gPrvwKey = sKey;
        fraPrvw->fPrvwTake(fPrvwPict(lisPict), sTitl, bArme);
    }
    fraPrvw->show();
}

void winMain::fPrvwPlac()
{
    if (!fraPrvw || !diaGrid || !fraRows || fraRows->width() <= 0 || fraRows->height() <= 0)
        return;
    QWidget *pBack = fraPrvw->parentWidget();
    if (!pBack)
        return;
    const QRect g(pBack->mapFromGlobal(diaGrid->mapToGlobal(QPoint(0, 0))), diaGrid->size());
    // In proportion to the display frame, no wider than the grid window.
    const QSize frame = fraRows->size();
    double s = kPrvwScal;
    s = qMin(s, double(g.width() - 2) / frame.width());
    s = qMin(s, double(kPrvwMaxH) / frame.height());
    const QSize pict(qMax(1, int(frame.width() * s)), qMax(1, int(frame.height() * s)));
    const QSize size = prvwSkin::fPrvwSize(pict);
    // At the grid window's right end, on its side toward the screen's
    // middle: the control bar, when linked, is on the other side.
    const int x = g.x() + g.width() - size.width();
    const int iH = pBack->height();
    int y = g.y() + g.height() / 2 > iH / 2 ? g.y() - size.height() : g.y() + g.height();
    if (y < 0)
        y = g.y() + g.height();
    else if (y + size.height() > iH)
        y = g.y() - size.height();
    const QRect want(QPoint(x, y), size);
    if (fraPrvw->geometry() != want) {
        fraPrvw->setGeometry(want);
        fraPrvw->fPrvwLays();
    }
}

// ---------------------------------------------------------------- blind cueing

// The timer keeps its ways: blind cueing acts on stepping by hand.
bool winMain::fPrvwBlinOn() const
{
    return gPrvwBlin && !gAuto && gGridShow && griText;
}

bool winMain::fPrvwArme(int iRows, bool bTogg)
{
    if (!fPrvwBlinOn() || iRows < 0 || iRows > gRowsMaxi)
        return false;
    if (iRows == gPrvwArme) {
        if (bTogg)
            fPrvwDisa();
        return true;
    }
    fPrvwDisa();
    gPrvwArme = iRows;
    fPrvwMark();
    fPrvwNext();
    return true;
}

bool winMain::fPrvwArmeClic(int iRows, int iColu, bool bClick)
{
    if (!fPrvwBlinOn())
        return false;
    // The press made the clicked row current: back to the row on air,
    // without handing it to the display again.
    if (griText->iHeldFrom >= 0) {
        const QSignalBlocker block(griText);
        griText->setCurrentCell(griText->iHeldFrom, griText->iHeldColu);
    }
    // The mark column flags, as ever; a drag that ended there flags too.
    if (iColu == 0) {
        if (!bClick)
            fGridMarkRows(iRows);
        return true;
    }
    // The armed row clicked again is no longer armed.
    fPrvwArme(iRows, true);
    return true;
}

bool winMain::fPrvwArmeStep()
{
    if (gPrvwArme < 0 || !griText || gPrvwArme >= griText->rowCount())
        return false;
    const int a = gPrvwArme;
    const bool bCurr = griText->currentRow() == a;
    fPrvwDisa();
    gRows = a;
    // On the screen first, then the grid follows, as for any step.
    fGridRowsShow(a);
    if (bCurr) {
        fGridRows(a);
    } else {
        griText->setCurrentCell(a, 1);
        if (QTableWidgetItem *item = griText->item(a, 1))
            griText->scrollToItem(item, QAbstractItemView::PositionAtCenter);
    }
    // A title is on air: the next step empties the display.
    gShow = false;
    gShowButt = true;
    fGridFocus();
    return true;
}

void winMain::fPrvwDisa()
{
    if (gPrvwArme < 0)
        return;
    const int a = gPrvwArme;
    gPrvwArme = -1;
    fPrvwNext();
    if (!griText || a >= griText->rowCount())
        return;
    QBrush brush(QColor(gGridBack), Qt::SolidPattern);
    // The row carried the band of the title the next or previous step
    // shows: the band comes back.
    const int r = griText->currentRow();
    if (gShow && a == gGridNext && (a == r + 1 || a == r - 1)) {
        QLinearGradient band(0, 0, 0, gGridRowsHeig);
        const bool bBelow = a == r + 1;
        band.setColorAt(0, QColor(bBelow ? gGridSele : gGridBack));
        band.setColorAt(0.5, QColor(gGridBack));
        band.setColorAt(1, QColor(bBelow ? gGridBack : gGridSele));
        brush = QBrush(band);
    }
    for (int c = 0; c < kCols; ++c)
        if (QTableWidgetItem *item = griText->item(a, c))
            item->setBackground(brush);
}

// Painted again whenever the rows' colours were laid out anew.
void winMain::fPrvwMark()
{
    if (gPrvwArme < 0 || !griText || gPrvwArme >= griText->rowCount())
        return;
    const QBrush brush(fPrvwArmeColo(gGridBack), Qt::SolidPattern);
    for (int c = 0; c < kCols; ++c)
        if (QTableWidgetItem *item = griText->item(gPrvwArme, c))
            if (item->background() != brush)
                item->setBackground(brush);
}

// ---------------------------------------------------------------- the two options

void winMain::fPrvwShow(int iChck)
{
    gPrvwShow = iChck != 0;
    fPrvwNext();
}

void winMain::fPrvwBlin(int iChck)
{
    gPrvwBlin = iChck != 0;
    if (!gPrvwBlin)
        fPrvwDisa();
    fPrvwNext();
}

void winMain::fPrvwConf()
{
    if (diaSett && diaSett->chkPrvwShow) {
        const QSignalBlocker b1(diaSett->chkPrvwShow), b2(diaSett->chkPrvwBlin);
        diaSett->chkPrvwShow->setChecked(gPrvwShow);
        diaSett->chkPrvwBlin->setChecked(gPrvwBlin);
    }
    if (!gPrvwBlin)
        fPrvwDisa();
    fPrvwNext();
}

void winMain::fPrvwText()
{
    if (diaSett)
        for (QCheckBox *box : {diaSett->chkPrvwShow, diaSett->chkPrvwBlin})
            if (box) {
                box->setText(fL(box->objectName()));
                box->resize(qMax(box->minimumWidth(), box->sizeHint().width()), box->height());
            }
    gPrvwKey.clear(); // the caption is in another language
    fPrvwNext();
}
