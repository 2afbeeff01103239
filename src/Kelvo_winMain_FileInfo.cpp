// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_winMain.h"

#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSkin.h"
#include "Kelvo_menuSkin.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace {

const int kInfoWidt = 574;  // the window's width
const int kInfoHeig = 308;  // its height beside a grid window at least as tall
const int kInfoMini = 164;  // the least it can be pulled down to
const int kInfoRows = 15;   // rows made to start with
const int kInfoRowsHeig = 18;
const char *const kInfoGoto = ":/Imag/Kelvo_info_goto.png";

// Rows 0 to 5 hold the file's figures; a SubRip file adds its last time code.
int fInfoFirstGoto(bool bSrtx) { return bSrtx ? 7 : 6; }

// Texts from the file (its name, folder, problems) are shown as they are:
// item text is never read as markup, and the tooltip, which would be, is
// escaped and keeps its spaces.
QTableWidgetItem *fInfoItem(const QString &sText, Qt::ItemFlags flags, bool bTool)
{
    auto *item = new QTableWidgetItem(sText);
    item->setFlags(flags);
    if (bTool && !sText.isEmpty())
        item->setToolTip("<p style='white-space:pre'>" + sText.toHtmlEscaped() + "</p>");
    return item;
}

} // namespace

// Opens the window with the loaded file's summary, or closes it.
void winMain::fFileInfoDial()
{
    if (!gGridShow || (gAuto && gPlay))
        return;
    if (gInfoDial) {
        fFileInfoShut();
        return;
    }

    const QRect grid = diaGrid->frameGeometry();
    int iH = diaGrid->iH < kInfoHeig ? diaGrid->iH + 3 : kInfoHeig;
    int iX = grid.x() + grid.width() - kInfoWidt - 70;
    int iY = grid.y() - 9;
    if (gSrtx) {
        iH += 18; // room for the last time code, at any height
        iY -= 16;
    }
    // Beside a low grid window the window keeps the height it can be pulled
    // to, and it stays wholly on the screen: its title and close button too.
    iH = qMax(iH, kInfoMini);
    fWindFit(iX, iY, kInfoWidt, iH);

    gInfoDial = true;
    diaInfo = new diaInfoSkin(winWind, fraMenu, fL("diaInfo"), kInfoWidt, iH, iX, iY,
                              kInfoHeig + (gSrtx ? 18 : 0));
    diaInfo->setAttribute(Qt::WA_DeleteOnClose);
    connect(diaInfo, &diaSizeSkin::sClosed, this, &winMain::fFileInfoClos);

    griInfo = new QTableWidget(diaInfo);
    griInfo->setGeometry(2, 32, kInfoWidt - 4, iH - 35);
    griInfo->setSelectionMode(QAbstractItemView::NoSelection);
    griInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Keys go on to the show's commands, not to the table's navigation.
    griInfo->setFocusPolicy(Qt::NoFocus);
    griInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    griInfo->horizontalHeader()->setFixedHeight(3);
    griInfo->verticalHeader()->setFixedWidth(0);
    griInfo->verticalHeader()->setMinimumSectionSize(kInfoRowsHeig);
    griInfo->verticalHeader()->setDefaultSectionSize(kInfoRowsHeig);
    griInfo->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    griInfo->setColumnCount(2);
    griInfo->setColumnWidth(0, 210);
    griInfo->setColumnWidth(1, 350);
    griInfo->setRowCount(kInfoRows);
    griInfo->stackUnder(diaInfo->fraSizB);
    griInfo->setStyleSheet(
        "QTableWidget {background-color:#222222;color:#ffffff;border:none;}"
        "QTableCornerButton::section {background-color:#222222;color:#222222;border:none;"
        "border-bottom:1px solid #777777;}"
        "QHeaderView {background-color:#222222;color:#222222;border:none;}"
        "QHeaderView::section:horizontal {background-color:#222222;color:#222222;border:none;}"
        "QHeaderView::section:vertical {font:normal 11px " + gSystFontFami
        + ";background-color:#222222;color:#ffffff;border:1px solid #777777;"
          "border-top:0px solid #222222;}"
          "QScrollBar:vertical {width:10px;background-color:#222222;margin:10 0 10 0;"
          "border:none;}");
    connect(griInfo, &QTableWidget::cellClicked, this, &winMain::fFileInfoGoto);
    connect(griInfo, &QTableWidget::cellDoubleClicked, this, &winMain::fFileInfoGoto);

    fFileInfoFill();

    diaInfo->show();
    diaInfo->raise();
    diaInfo->setFocus();
}

// The rows, from the state of this moment: the window is not updated while
// it is open.
void winMain::fFileInfoFill()
{
    const QFileInfo file(gFile);
    int iRows = 0;
    // Row iRows, inserted after the rows filled so far when bNew: the
    // starting rows not filled stay empty at the bottom.
    auto put = [&](QTableWidgetItem *label, QTableWidgetItem *value, bool bNew) {
        if (bNew || iRows >= griInfo->rowCount()) {
            griInfo->insertRow(iRows);
            griInfo->setRowHeight(iRows, kInfoRowsHeig);
        }
        griInfo->setItem(iRows, 0, label);
        griInfo->setItem(iRows, 1, value);
        ++iRows;
    };
    auto fact = [&](const char *sKey, const QString &sValu, bool bNew = false) {
        put(fInfoItem(fL(sKey), Qt::NoItemFlags, false),
            fInfoItem(sValu, Qt::NoItemFlags, true), bNew);
    };
    fact("widInfoName", file.fileName());
    fact("widInfoPath", file.absolutePath());
    fact("widInfoModi", file.lastModified().toString("yyyy-MM-dd, hh:mm"));
    fact("widInfoEnco", titleEncodingName(gFileEnco));
    fact("widInfoCols", QString::number(gGridCols));
    fact("widInfoRows", QString::number(gRowsMaxi - 1));
    if (gSrtx)
        fact("GridLastItem", gSrtxStop.left(8), true);

    // A click on a line with the arrow makes its title current.
    auto target = [&](const QString &sValu) {
        QTableWidgetItem *value = fInfoItem(sValu, Qt::ItemIsEnabled, true);
        value->setIcon(QIcon(kInfoGoto));
        return value;
    };
    // The widest lines; one line number shows once, so two lines of one
    // title listed next to each other are one row.
    auto widest = [&](int i) {
        return QString("%1 - %2   (%3 pix)   (%4 c.)")
            .arg(gFileMaxiRows[i])
            .arg(gFileMaxiColo[i] - 2)
            .arg(gFileMaxiLeng[i])
            .arg(gFileMaxiChar[i]);
    };
    // A file of empty titles lists no line: the heading stays, without a target.
    put(fInfoItem(fL("widInfoLine"), Qt::NoItemFlags, false),
        gFileMaxiLeng[0] > 0 ? target(widest(0)) : fInfoItem("", Qt::NoItemFlags, false), false);
    for (int i = 1; i < 9; ++i) {
        if (gFileMaxiLine[i] == 0 || gFileMaxiLine[i] == gFileMaxiLine[i - 1])
            continue;
        put(fInfoItem("", Qt::NoItemFlags, false), target(widest(i)), false);
    }

    // Every problem in the order found, marked red.
    bool bHead = true;
    for (const QString &sProb : gFileErro.split('|', Qt::SkipEmptyParts)) {
        QTableWidgetItem *label = fInfoItem(bHead ? fL("widInfoProb") : QString(),
                                            Qt::NoItemFlags, false);
        label->setBackground(gErroBack);
        if (bHead)
            label->setForeground(gErroColo);
        bHead = false;
        put(label, target(sProb), true);
    }
}

void winMain::fFileInfoClos()
{
    gInfoDial = false;
    fGridFocus();
}

// Closes the window, if open, where a new file, new settings, the timer or
// the settings window take the stage.
void winMain::fFileInfoShut()
{
    gInfoDial = false;
    if (diaInfo)
        diaInfo->close();
}

// A click on a widest line or a problem: its row of the grid, centred.
void winMain::fFileInfoGoto(int iRows, int iColu)
{
    if (!griInfo || iColu != 1 || iRows < fInfoFirstGoto(gSrtx))
        return;
    const QTableWidgetItem *item = griInfo->item(iRows, iColu);
    if (!item || item->icon().isNull())
        return;
    // "233 - 1   (1850 pix) ..." goes to row 233, "5 (file line 23) - ..." to row 5.
    const QStringList parts = item->text().split(' ');
    bool bRows = false;
    const int r = parts.value(0).toInt(&bRows);
    const int c = qBound(0, parts.value(2).toInt(), griText->columnCount() - 1);
    // A problem may name a title the grid has no row for (a file numbered
    // from 10): nothing to go to.
    if (!bRows || r < 0 || r >= griText->rowCount())
        return;
    // Under blind cueing the problem's row is armed, not put on air.
    if (fPrvwArme(r, false)) {
        griText->scrollTo(griText->model()->index(r, c), QAbstractItemView::PositionAtCenter);
        fGridFocus();
        return;
    }
    griText->setCurrentCell(r, c, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    griText->scrollTo(griText->model()->index(r, c), QAbstractItemView::PositionAtCenter);
    fGridFocus();
}
