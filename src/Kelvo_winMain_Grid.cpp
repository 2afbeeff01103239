// SPDX-License-Identifier: GPL-3.0-or-later
// The title table and its window: creation, filling a load into it, the
// columns and rows formatted to the file, emptying it, showing it.
#include "Kelvo_winMain.h"

#include "Kelvo_diaButt.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_menuSkin.h"

#include "TitleLine.h"

#include <QBasicTimer>
#include <QBrush>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLinearGradient>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidgetItem>
#include <QTimer>
#include <QTimerEvent>
#include <QVariant>

namespace {
const int kCols = 7;          // mark, time in, time out, lines 1 to 4
const int kMarkWidt = 20;     // column 0 as kColsBase counts it
const int kColsBase = 145;    // window width that is not line or time columns
const QString kTimeZero = QStringLiteral("00:00:00,000");
const QString kTimeLast = QStringLiteral("99:99:99,999");
const int kGridDropRows = 2000; // a grid longer than this is emptied while idle
} // namespace

// What the cells of one column show until a cell is given its own: the grid
// font of the load, the background and the text colour. A long file has
// hundreds of thousands of cells; each keeping only its text and what
// differs takes less than half the memory, and less time to fill and empty.
class gridLook : public QObject
{
public:
    explicit gridLook(QObject *parent) : QObject(parent) {}
    struct column
    {
        QVariant font, back, fore;
    };
    column cols[kCols];
    QFont font; // the grid font of the load

    void fFont(const QFont &pFont)
    {
        font = pFont;
        for (column &c : cols)
            c.font = pFont;
    }
};

// The cells of a long file's grid, taken out when the next file is read and
// deleted a block at a time while the program is idle: deleting them at once
// would keep the operator waiting for the next file, however short.
class gridDrop : public QObject
{
public:
    explicit gridDrop(QObject *parent) : QObject(parent) {}
    ~gridDrop() override { qDeleteAll(m_items); }

    void fTake(QTableWidget *grid)
    {
        const QSignalBlocker quiet(grid->model());
        const int iRows = grid->rowCount(), iCols = grid->columnCount();
        m_items.reserve(m_items.size() + qsizetype(iRows) * (iCols + 1));
        for (int r = 0; r < iRows; ++r) {
            for (int c = 0; c < iCols; ++c)
                if (QTableWidgetItem *item = grid->takeItem(r, c))
                    m_items.append(item);
            if (QTableWidgetItem *head = grid->takeVerticalHeaderItem(r))
                m_items.append(head);
        }
        // The first block once the new file is on screen, the others as the
        // program idles.
        if (!m_timer.isActive())
            m_timer.start(kWait, this);
    }

protected:
    void timerEvent(QTimerEvent *event) override
    {
        if (event->timerId() != m_timer.timerId()) {
            QObject::timerEvent(event);
            return;
        }
        const qsizetype n = qMin(m_items.size(), kBlock);
        for (qsizetype i = m_items.size() - n; i < m_items.size(); ++i)
            delete m_items.at(i);
        m_items.resize(m_items.size() - n);
        if (m_items.isEmpty()) {
            m_timer.stop();
            m_items.squeeze();
        } else {
            m_timer.start(0, this);
        }
    }

private:
    static constexpr qsizetype kBlock = 8192; // a few ms of deleting
    static constexpr int kWait = 250;         // ms before the first block
    QList<QTableWidgetItem *> m_items;
    QBasicTimer m_timer;
};

namespace {
const int kGridCell = QTableWidgetItem::UserType + 1;
const int kGridHead = QTableWidgetItem::UserType + 2;

// A cell of the grid: its own font, background and text colour only where
// they differ from its column's look.
class gridCell : public QTableWidgetItem
{
public:
    explicit gridCell(const gridLook::column &look) : QTableWidgetItem(kGridCell), m_look(&look) {}

    QTableWidgetItem *clone() const override { return new gridCell(*this); }

    QVariant data(int role) const override
    {
        QVariant v = QTableWidgetItem::data(role);
        if (!v.isValid())
            if (const QVariant *pLook = fLook(role))
                return *pLook;
        return v;
    }

    void setData(int role, const QVariant &value) override
    {
        const QVariant *pLook = fLook(role);
        if (pLook && value == *pLook) {
            // Back to the column's look: its own value goes.
            if (QTableWidgetItem::data(role).isValid())
                QTableWidgetItem::setData(role, QVariant());
            return;
        }
        QTableWidgetItem::setData(role, value);
    }

    // The column's background and text colour show again.
    void fLookBack()
    {
        for (int role : {int(Qt::BackgroundRole), int(Qt::ForegroundRole)})
            if (QTableWidgetItem::data(role).isValid())
                QTableWidgetItem::setData(role, QVariant());
    }

private:
    const QVariant *fLook(int role) const
    {
        switch (role) {
        case Qt::FontRole:
            return &m_look->font;
        case Qt::BackgroundRole:
            return &m_look->back;
        case Qt::ForegroundRole:
            return &m_look->fore;
        default:
            return nullptr;
        }
    }

    const gridLook::column *m_look;
};

// A row header: the row's number, kept as a number.
class gridHead : public QTableWidgetItem
{
public:
    explicit gridHead(int iRows) : QTableWidgetItem(kGridHead), m_rows(iRows) {}

    QTableWidgetItem *clone() const override { return new gridHead(*this); }

    QVariant data(int role) const override
    {
        QVariant v = QTableWidgetItem::data(role);
        if (!v.isValid() && role == Qt::DisplayRole)
            return QString::number(m_rows);
        return v;
    }

    int m_rows;
};
} // namespace

// ---------------------------------------------------------------- creation

void winMain::fGridCrea()
{
    gGridRowsHeig = 18;
    const int iW = objOper.widt - 2;
    diaGrid = new diaGridSkin(winWind, fraMenu, fL("Grid"), iW, 7 * gGridRowsHeig + 34);
    // The bar stays in view whatever the window is dragged or grown over.
    diaGrid->stackUnder(fraMenu);
    connect(diaGrid, &diaGridSkin::sMoved, this, &winMain::fRowsStat);

    gGridDrop = new gridDrop(this);
    gGridLook = new gridLook(this);
    gGridLook->fFont(gGridFont);
    for (gridLook::column &c : gGridLook->cols) {
        c.back = QBrush(QColor(gGridBack), Qt::SolidPattern);
        c.fore = QBrush(QColor(gGridColo), Qt::SolidPattern);
    }
    griText = new diaGridC(diaGrid, winWind, fraMenu);
    diaGrid->griText = griText;
    griText->stackUnder(diaGrid->fraSizL);
    griText->setColumnCount(kCols);
    griText->setRowCount(0);
    griText->setGeometry(2, 31, iW - 81, 7 * gGridRowsHeig + 2);
    griText->setSelectionBehavior(QAbstractItemView::SelectRows);
    griText->setSelectionMode(QAbstractItemView::SingleSelection);
    griText->setEditTriggers(QAbstractItemView::NoEditTriggers);
    griText->setStyleSheet(gGriCStyl);
    connect(griText, &QTableWidget::currentCellChanged, this, &winMain::fGridChan);
    connect(griText, &QTableWidget::cellClicked, this, &winMain::fGridClic);
    connect(griText, &diaGridC::sReleased, this, &winMain::fGridRele);
    connect(griText, &diaGridC::sMarkRows, this, &winMain::fGridMarkRows);
    connect(griText, &diaGridC::sRowsJump, this, &winMain::fGridFindJump);
    griText->fWorkLang(gLangCode, gLangText);

    butTestGrid = new QPushButton("x-y", diaGrid);
    butTestGrid->resize(60, 30);
    butTestGrid->setStyleSheet(gTestStyl);
    butTestGrid->setCursor(Qt::ArrowCursor);
    butTestGrid->move(0, 0);
    butTestGrid->hide();
    fTestWire(diaGrid, butTestGrid);

    auto tool = [&](const char *picture, const char *key, int x, int y) {
        auto *b = new butToolC(diaGrid, QPixmap(picture), QString("M") + fL(key), false);
        b->move(x, y);
        diaGrid->lisButt.append(b);
        return b;
    };
    butGridInfo = tool(":/Imag/Kelvo_info_enab.png", "butGridInfo", iW - 69, 36);
    butGridSave = tool(":/Imag/Kelvo_save_disa.png", "butGridSave", iW - 39, 36);
    butGridEdit = tool(":/Imag/Kelvo_edit_enab.png", "butGridEdit", iW - 69, 66);
    butGridUndo = tool(":/Imag/Kelvo_undo_disa.png", "butGridUndo", iW - 39, 66);
    butGridGoto = tool(":/Imag/Kelvo_goto_enab.png", "butGridGoto", iW - 69, 96);
    butGridFind = tool(":/Imag/Kelvo_find_enab.png", "butGridFind", iW - 39, 96);
    butGridClea = tool(":/Imag/Kelvo_clea.png", "butGridClea", iW - 69, 126);
    butGridLink = tool(":/Imag/Kelvo_link_none.png", "butLink", iW - 39, 126);
    // The window's least height holds no fifth row: the title line has room.
    butGridPerf = tool(":/Imag/Kelvo_perf.png", "butGridPerf", iW - 69, 1);
    butGridInfo->setObjectName("butGridInfo");
    butGridSave->setObjectName("butGridSave");
    butGridEdit->setObjectName("butGridEdit");
    butGridUndo->setObjectName("butGridUndo");
    butGridGoto->setObjectName("butGridGoto");
    butGridFind->setObjectName("butGridFind");
    butGridClea->setObjectName("butGridClea");
    butGridLink->setObjectName("butGridLink");
    butGridPerf->setObjectName("butGridPerf");
    connect(butGridInfo, &QToolButton::clicked, this, &winMain::fFileInfoDial);
    connect(butGridGoto, &QToolButton::clicked, this, &winMain::fGridGoto);
    connect(butGridFind, &QToolButton::clicked, this, &winMain::fGridFind);
    connect(butGridEdit, &QToolButton::clicked, this, &winMain::fGridEditButt);
    connect(butGridUndo, &QToolButton::clicked, this, &winMain::fGridUndo);
    connect(butGridSave, &QToolButton::clicked, this, &winMain::fGridSave);
    connect(butGridClea, &QToolButton::clicked, this, &winMain::fClearGrid);
    connect(butGridLink, &QToolButton::clicked, this, &winMain::fGridLink);
    connect(butGridPerf, &QToolButton::clicked, this, &winMain::fPerfSave);
}

// ---------------------------------------------------------------- filling

void winMain::fGridItemSetx(const QString &sText, int iRows, int iColu)
{
    auto *item = new gridCell(gGridLook->cols[qBound(0, iColu, kCols - 1)]);
    if (!sText.isEmpty())
        item->setText(sText);
    if (!(gGridFont == gGridLook->font))
        item->setFont(gGridFont);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    griText->setItem(iRows, iColu, item);
}

void winMain::fGridZero()
{
    if (griText->rowCount() > kGridDropRows)
        gGridDrop->fTake(griText);
    griText->setRowCount(2);
    griText->setColumnCount(kCols);
    gGridLook->fFont(gGridFont);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < kCols; ++c)
            fGridItemSetx(gSrtx && (c == 1 || c == 2) ? (r == 0 ? kTimeZero : kTimeLast)
                                                        : QString(),
                          r, c);
}

void winMain::fGridInit()
{
    if (!griText)
        return;
    // The edit history stays: formatting the grid again changes no cell.
    griText->horizontalHeader()->setFixedHeight(2);
    griText->verticalHeader()->setFixedWidth(34);
    fGridInitCols();
    fGridInitRows();
}

void winMain::fGridInitCols()
{
    if (!griText)
        return;
    const int iLines = qBound(1, objRowsNumb.valu, 4);
    // The marks' column as wide as a mark's icon and letter need.
    const int iMark = griText->fGridMarkWidt();
    int cwTot = kColsBase - kMarkWidt + iMark;
    int cwMax = (objOper.widt - 2 - cwTot) / iLines;
    for (int c = 0; c < kCols; ++c)
        griText->setColumnWidth(c, 0);
    QHeaderView *head = griText->horizontalHeader();
    // Column widths are set by the program only; 0-wide columns must stay 0.
    head->setMinimumSectionSize(0);
    griText->setColumnWidth(0, iMark);
    head->setSectionResizeMode(0, QHeaderView::Fixed);
    if (gSrtx) {
        const int cw = QFontMetrics(gGridFont).horizontalAdvance(kTimeLast) + 9;
        griText->setColumnWidth(1, cw);
        griText->setColumnWidth(2, cw);
        cwTot += 2 * cw;
        cwMax = (objOper.widt - 2 - cwTot) / iLines;
    }
    head->setSectionResizeMode(1, QHeaderView::Fixed);
    head->setSectionResizeMode(2, QHeaderView::Fixed);

    int *const iWid[] = {&diaGrid->iWid3, &diaGrid->iWid4, &diaGrid->iWid5, &diaGrid->iWid6};
    for (int c = 3; c <= 6; ++c) {
        int cw = gFileMaxiColu[c - 3];
        if (cw > 0)
            cw += 9;
        if (cw > cwMax)
            cw = cwMax;
        cwTot += cw;
        *iWid[c - 3] = cw;
    }
    diaGrid->nColo = objRowsNumb.valu;
    diaGrid->fGridSizeInit(cwTot, griText->rowCount(), gConf);
    fRowsStat();
}

void winMain::fGridInitRows()
{
    // The display may adapt its lines before the grid exists, at start-up,
    // and while a reader fills the grid, which formats it once when full.
    if (!griText || gGridFill)
        return;
    const int iRows = griText->rowCount();
    const bool hidden[] = {!objRow1.show, !objRow2.show, !objRow3.show, !objRow4.show};
    const QBrush back(QColor(gGridBack), Qt::SolidPattern);
    const QBrush fore(QColor(gGridColo), Qt::SolidPattern);
    const QBrush gray(QColor(gColoGray), Qt::SolidPattern);

    // Every row the same height: one default size, not one resize per row.
    QHeaderView *vert = griText->verticalHeader();
    vert->setMinimumSectionSize(qMin(vert->minimumSectionSize(), gGridRowsHeig));
    vert->setDefaultSectionSize(gGridRowsHeig);
    for (int r = 0; r < iRows; ++r)
        if (griText->rowHeight(r) != gGridRowsHeig)
            griText->setRowHeight(r, gGridRowsHeig);

    // Only colours and row numbers change: one repaint at the end instead of a
    // change notice per cell, which would dominate a long file. The colours
    // are the columns' look; cells that have their own (the marker) drop it.
    for (int c = 0; c < kCols; ++c) {
        gGridLook->cols[c].back = back;
        gGridLook->cols[c].fore = c >= 3 && hidden[c - 3] ? gray : fore;
    }
    const QSignalBlocker quiet(griText->model());
    for (int r = 0; r < iRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            QTableWidgetItem *item = griText->item(r, c);
            if (!item)
                continue;
            if (item->type() == kGridCell) {
                static_cast<gridCell *>(item)->fLookBack();
            } else {
                item->setBackground(back);
                item->setForeground(c >= 3 && hidden[c - 3] ? gray : fore);
            }
        }
        const QTableWidgetItem *head = griText->verticalHeaderItem(r);
        if (!head || head->type() != kGridHead || static_cast<const gridHead *>(head)->m_rows != r)
            griText->setVerticalHeaderItem(r, new gridHead(r));
    }
    griText->viewport()->update();
    griText->verticalHeader()->viewport()->update();
}

// The grid font for every cell but the row marks: column 0 keeps the font
// it was filled with. The columns carry the font; cells drop their own.
void winMain::fGridInitFont()
{
    if (!griText)
        return;
    gGridLook->font = gGridFont;
    for (int c = 1; c < kCols; ++c)
        gGridLook->cols[c].font = gGridFont;
    const QSignalBlocker quiet(griText->model());
    const int iRows = griText->rowCount();
    for (int r = 0; r < iRows; ++r)
        for (int c = 1; c < kCols; ++c)
            if (QTableWidgetItem *item = griText->item(r, c))
                item->setFont(gGridFont);
    griText->viewport()->update();
}

// ---------------------------------------------------------------- window

void winMain::fGridTitle()
{
    if (!diaGrid)
        return;
    QString sTitl = QFileInfo(gFile).fileName() + QString::fromUtf8("  \u00b7  ")
        + QString::number(gRowsMaxi - 1) + " " + fL("diaGridTitlLine") + " ("
        + fL("diaGridTitlWidt") + ": " + QString::number(gFileMaxiRows[0]);
    if (gSrtx)
        sTitl += QString::fromUtf8(" \u00b7 ") + fL("diaGridTitlEnd") + ": " + gSrtxStop.left(8);
    sTitl += ")";
    diaGrid->labTitl->setText(sTitl);
}

void winMain::fGridShow(bool pShow)
{
    if (!diaGrid)
        return;
    // Showing and re-centring must not drag the control bar along.
    const bool link = diaGrid->bLink;
    diaGrid->bLink = false;
    if (pShow) {
        gGridShow = true;
        if (gConf <= 1)
            diaGrid->fRePosi();
        diaGrid->show();
    } else {
        gGridShow = false;
        diaGrid->hide();
    }
    diaGrid->bLink = link;
}

void winMain::fGridFocus()
{
    if (!gGridShow || !diaGrid)
        return;
    diaGrid->activateWindow();
    griText->setFocus();
}

void winMain::fGridLink()
{
    diaGrid->fGridLink();
    butGridLink->setIcon(QIcon(QPixmap(diaGrid->bLink ? ":/Imag/Kelvo_link_none.png"
                                                        : ":/Imag/Kelvo_link_done.png")));
}

// ---------------------------------------------------------------- rows and display

QString winMain::fGridTextClean(const QString &sText) const { return titleDisplayText(sText); }
