// SPDX-License-Identifier: GPL-3.0-or-later
// The display frame and its four lines: records, creation, stacking, the
// number of lines, the heights and widths taken from the fonts, clearing and
// hiding the display, and the two second-line options.
#include "Kelvo_winMain.h"

#include "Kelvo_diaButt.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_font.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_rowSkin.h"

#include "WidestLines.h"

#include <QFontMetrics>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidgetItem>
#include <QToolButton>

#include <climits>

objRows &winMain::fRowsObj(int iR)
{
    switch (iR) {
    case 1: return objRow1;
    case 2: return objRow2;
    case 3: return objRow3;
    case 4: return objRow4;
    default: return objRow0;
    }
}

QLabel *winMain::fRowsLabe(int iR) const
{
    switch (iR) {
    case 1: return texRow1;
    case 2: return texRow2;
    case 3: return texRow3;
    case 4: return texRow4;
    default: return nullptr;
    }
}

void winMain::fRowsCrea()
{
    gRowsFont = QFont(gSystFontFami, 22);
    fFontWeigSet(gRowsFont, 50);
    gRowsFont.setItalic(false);
    gRowsBack = "#000000";
    gRowsColo = "#ffffff";

    // Record 0 must be complete before the fRowsBase calls below, which copy it field by field
    // into the four lines.
    objRow0.text = "";
    objRow0.show = true;
    objRow0.font = gRowsFont;
    objRow0.colB = QColor(gRowsBack);
    objRow0.colF = QColor(gRowsColo);
    objRow0.colO = QColor(gOutlColo);
    objRow0.widt = objWind.widt - 2;
    objRow0.heig = objRowsHeig.val0;
    objRow0.spac = objRowsSpac.val0;
    objRow0.rota = objRowsRota.dbas;
    objRow0.outl = objRowsOutl.val0;
    objRow0.savH = objRow0.heig;
    objRow0.savS = objRow0.spac;
    objRow0.hori = 0;
    objRow0.vert = 0;

    fRowsBase(1, 0);
    fRowsBase(2, 30);
    fRowsBase(3, 60);
    fRowsBase(4, 90);

    fraRows = new rowSkin(winWind, objWind.basW, objRow4.y + objRow4.heig);
    if (fraMenu) {
        fraRows->stackUnder(fraMenu);
        connect(fraMenu, &menuSkin::sMoved, this, &winMain::fRowsStat);
    }
    connect(fraRows, &rowSkin::sMoved, this, &winMain::fRowsStatMove);

    butTestRows = new QPushButton("x-y-w-h", fraRows);
    butTestRows->setGeometry(0, 0, 60, 30);
    butTestRows->setStyleSheet(gTestStyl);
    butTestRows->setCursor(Qt::ArrowCursor);
    butTestRows->hide();
    fraTestRows = new QFrame(winWind);
    fraTestRows->setGeometry(0, 0, 60, 30);
    fraTestRows->setStyleSheet(gTestFramStyl);
    fraTestRows->stackUnder(fraRows);
    fraTestRows->hide();
    fTestWire(fraRows, butTestRows);

    QLabel **labels[] = {&texRow1, &texRow2, &texRow3, &texRow4};
    for (int k = 1; k <= 4; ++k) {
        const objRows &R = fRowsObj(k);
        // The labels have to be rowLabe objects although the members are plain QLabel pointers:
        // the painting code casts them back to reach their document and kept pictures.
        auto *label = new rowLabe(fraRows);
        label->setObjectName(QString("texRow%1").arg(k));
        label->setGeometry(R.x, R.y, R.widt, R.heig);
        label->show();
        *labels[k - 1] = label;
    }

    gRowsHcen = objWind.midW;
    gRowsVcen = 61;
    butRowsCent = new QToolButton(winWind);
    butRowsCent->resize(16, 16);
    butRowsCent->setIcon(QIcon(QPixmap(":/Imag/Kelvo_cent.png")));
    butRowsCent->setIconSize(QSize(16, 16));
    butRowsCent->setStyleSheet("background-color:transparent;border:none;");
    butRowsCent->setContentsMargins(0, 0, 0, 0);
    butRowsCent->setAutoRepeat(false);
    butRowsCent->hide();
    connect(butRowsCent, &QToolButton::clicked, this, &winMain::fRowsLocC);

    // The lines paint nothing under their pictures: give them one at once.
    fRowsTextForm();
}

void winMain::fRowsBase(int iR, int iY)
{
    objRows &R = fRowsObj(iR);
    // fRowsObj answers a wrong index with record 0, which must not be overwritten with its own
    // copy and a new y.
    if (&R == &objRow0)
        return;
    R.text = objRow0.text;
    R.show = objRow0.show;
    R.font = objRow0.font;
    R.colB = objRow0.colB;
    R.colF = objRow0.colF;
    R.colO = objRow0.colO;
    R.widt = objRow0.widt;
    R.heig = objRow0.heig;
    R.rota = objRow0.rota;
    R.outl = objRow0.outl;
    R.savH = objRow0.savH;
    R.hori = objRow0.hori;
    R.vert = objRow0.vert;
    R.spac = iR < 4 ? objRow0.spac : 0;
    R.savS = iR < 4 ? objRow0.savS : 0;
    R.x = 0;
    R.y = iY;
}

void winMain::fRowsAdapt()
{
    if (!fraRows)
        return;
    for (int k = 1; k <= 4; ++k) {
        objRows &R = fRowsObj(k);
        if (!R.show)
            continue;
        if (k > 1) {
            const objRows &P = fRowsObj(k - 1);
            R.y = P.y + P.heig + P.spac;
        }
        fRowsLabe(k)->setGeometry(R.x, R.y, R.widt, R.heig);
    }

    // The frame reaches down to the lowest shown line.
    int iH = objRow1.heig;
    for (int k = 4; k >= 2; --k) {
        const objRows &R = fRowsObj(k);
        if (R.show) {
            iH = R.y + R.heig - objRow1.x;
            break;
        }
    }
    fraRows->iH = iH;

    // The placing needs the new frame height to centre the frame, and the drawing needs the label
    // sizes set above, since each picture is made to its label's size.
    fRowsFramPosi();
    fRowsTextForm();
}

void winMain::fRowsChck()
{
    // Ticks the choices up to the current number of lines: with a count of 2, choices 1 and 2 are
    // on and the others off. A choice that does not exist is skipped.
    for (int k = 1; k <= 4; ++k)
        if (QRadioButton *choice = fSettCtl(diaSett, &diaSettSkin::radShedSho, k))
            choice->setChecked(false);
    for (int k = 1; k <= 4; ++k)
        if (QRadioButton *choice = fSettCtl(diaSett, &diaSettSkin::radShedSho, k))
            if (objRowsNumb.valu >= k)
                choice->setChecked(true);
}

void winMain::fRowsNumb()
{
    // The shown lines are the first gGridCols ones, so a hidden line is not followed by a shown
    // one, which the stacking in fRowsAdapt relies on.
    for (int k = 1; k <= 4; ++k)
        fRowsObj(k).show = gGridCols >= k;
    fRowsNumbAdap();
    if (gGridShow)
        fGridInit();
}

void winMain::fRowsNumbAdap()
{
    if (!fraRows)
        return;
    for (int k = 1; k <= 4; ++k) {
        objRows &R = fRowsObj(k);
        if (QRadioButton *choice = fSettCtl(diaSett, &diaSettSkin::radShedSho, k)) {
            // setChecked emits toggled when the state changes; blocking it keeps this update from
            // running the handlers of an operator's click.
            const QSignalBlocker block(choice);
            choice->setChecked(R.show);
        }
        fRowsLabe(k)->setVisible(R.show);
        if (R.show) {
            // Overwritten by each shown line in turn, so the highest one remains as the count.
            objRowsNumb.valu = k;
            if (R.heig < objRow0.heig)
                R.heig = objRow0.heig;
            // The spacing is taken from savS on each pass, so a change made to spac alone is lost
            // here; fRowsSpac writes both.
            if (k <= 3)
                R.spac = R.savS;
        } else {
            // Saves only on the pass that hides the line. On a later pass the height is already 0,
            // and saving again would replace the kept values with zeros.
            if (R.heig != 0) {
                R.savH = R.heig;
                if (k <= 3)
                    R.savS = R.spac;
            }
            R.heig = 0;
            if (k <= 3)
                R.spac = 0;
        }
        fSpinSet(fSettCtl(diaSett, &diaSettSkin::spiShedHei, k), R.heig);
        if (k <= 3)
            fSpinSet(fSettCtl(diaSett, &diaSettSkin::spiShedSpa, k), R.spac);
        if (QFrame *cover = fSettCtl(diaSett, &diaSettSkin::fraShedHid, k)) {
            cover->setVisible(!R.show);
            if (!R.show) {
                const bool bFile = gGridCols >= k;
                cover->setGeometry(249 + 90 * (k - 1), bFile ? 48 : 28, 73, bFile ? 185 : 205);
            }
        }
    }
    fGridInitRows();
    fRowsAdapt();
}

namespace {
// The size a font is drawn at: its point size, used as pixels; a font given
// in pixels keeps its pixel size.
int fRowsFontSize(const QFont &font)
{
    // Qt reports a point size of -1 for a font set in pixels; the lower bound of 0 keeps a
    // negative size out of the height formula.
    return font.pointSize() > 0 ? font.pointSize() : qMax(font.pixelSize(), 0);
}
} // namespace

void winMain::fRowsHeigCalc()
{
    // A size of 22 gives 44 / 1.3 = 33.8, cut to 33. The font measured is gRowsFont, so it must
    // already hold the new font.
    int iHone = int(2.0 * fRowsFontSize(gRowsFont) / 1.3);
    if (iHone > objRowsHeig.maxi)
        iHone = objRowsHeig.maxi;
    if (gShed == 0) {
        // Line 0 and the lines whose visibility choice is ticked; the
        // choices follow the lines' visibility, which stands in for them
        // while the Advanced tab does not exist.
        objRow0.heig = iHone;
        for (int k = 1; k <= 4; ++k) {
            const QRadioButton *choice = fSettCtl(diaSett, &diaSettSkin::radShedSho, k);
            if (choice ? choice->isChecked() : fRowsObj(k).show)
                fRowsObj(k).heig = iHone;
        }
    } else if (gShed >= 1 && gShed <= 4) {
        fRowsObj(gShed).heig = iHone;
    }
    objRowsHeig.valu = iHone;
}

// The font the widest lines are measured in: the largest of the display
// font and the lines' fonts (ties keep the earlier one).
QFont winMain::fRowsWidtFont()
{
    QFont measure = gRowsFont;
    for (int k = 0; k <= 4; ++k)
        if (fRowsFontSize(fRowsObj(k).font) > fRowsFontSize(measure))
            measure = fRowsObj(k).font;
    return measure;
}

void winMain::fRowsWidtCalc()
{
    const QFontMetrics metrics(fRowsWidtFont());

    for (int i = 0; i < WidestLines::kEntries; ++i) {
        QString sText;
        if (griText) {
            const QTableWidgetItem *item = griText->item(gFileMaxiRows[i], gFileMaxiColo[i]);
            if (item)
                sText = item->text();
        }
        const int iLeng = metrics.horizontalAdvance(fGridTextClean(sText));
        gFileMaxiLeng[i] = WidestLines::scaledWidth(iLeng);
    }

    int iW = gFileMaxiLeng[0];
    if (iW % 2 != 0)
        iW += 1;
    if (iW < objRowsWidt.mini)
        iW = objRowsWidt.mini;
    if (iW > objWind.basW) {
        // Wider than the screen cannot be shown: the frame keeps to the
        // screen; the operator hears of it unless a too-wide line was
        // already reported while the file was read.
        iW = objWind.basW;
        if (!gWarn) {
            fWindMess(fL("msgFontWideMess"), fL("butOkOk"), QString());
        }
    }
    if (fraRows)
        fraRows->iW = iW;
    for (int k = 0; k <= 4; ++k)
        fRowsObj(k).widt = iW;
}

// An edited title line joins the widest lines as the reader would have
// listed it, in place of what the cell held. With the settings that size
// the display to the file, the display grows to give the edited line the
// room loading would give it, up to the screen's width; it never shrinks
// during the show. A line still wider than its display line is drawn
// smaller (fRowsTextDraw), so no message box stops the operator.
void winMain::fRowsWidtEdit(int iRows, int iColu)
{
    if (!griText || iColu < WidestLines::kFirstColumn || iColu > WidestLines::kLastColumn)
        return;
    const QTableWidgetItem *item = griText->item(iRows, iColu);
    const QString sGrid = item ? item->text() : QString();
    const QString sShow = fGridTextClean(sGrid);
    const int iGrid = QFontMetrics(gGridFont).horizontalAdvance(sGrid);
    const int iLeng = QFontMetrics(fRowsWidtFont()).horizontalAdvance(sShow);

    WidestLines widest;
    int iLine = iRows; // the title's number, unless the cell was listed
    for (int i = 0; i < WidestLines::kEntries; ++i) {
        if (gFileMaxiLeng[i] <= 0)
            continue;
        if (gFileMaxiRows[i] == iRows && gFileMaxiColo[i] == iColu) {
            iLine = gFileMaxiLine[i];
            continue;
        }
        // A width that scales back to the listed one.
        int iBack = int(gFileMaxiLeng[i] * 1.1);
        while (WidestLines::scaledWidth(iBack) < gFileMaxiLeng[i])
            ++iBack;
        widest.record(gFileMaxiGrid[i], iBack, gFileMaxiChar[i], gFileMaxiRows[i], gFileMaxiLine[i],
                      gFileMaxiColo[i], INT_MAX);
    }
    widest.record(iGrid, iLeng, int(sShow.size()), iRows, iLine, iColu, INT_MAX);
    fFileMaxiRows(widest);
    int &iColu0 = gFileMaxiColu[iColu - WidestLines::kFirstColumn];
    iColu0 = qMax(iColu0, iGrid);

    if (gConf > 1 || !fraRows)
        return;
    int iW = WidestLines::scaledWidth(iLeng);
    if (iW % 2 != 0)
        iW += 1;
    iW = qMin(qMax(iW, objRowsWidt.mini), objWind.basW);
    if (iW <= fraRows->iW)
        return;
    fraRows->iW = iW;
    for (int k = 0; k <= 4; ++k)
        fRowsObj(k).widt = iW;
    fRowsAdapt();
}

void winMain::fRowsInit()
{
    if (butRowsCent)
        butRowsCent->hide();
    // While the grid is shown the lines keep their content; only the centre button has been hidden
    // by then.
    if (gGridShow)
        return;
    if (gSettShow) {
        const QString L = fL("fRowsInit");
        for (int k = 1; k <= 4; ++k)
            fRowsObj(k).text = QString("%1 %2 - %1 %2").arg(L).arg(k);
        if (gSecoText)
            objRow2.text = L + " 2 / " + L + " 1";
        if (gSecoItal)
            objRow2.text = "<i>" + objRow2.text + "</i>";
    } else {
        fRowsClear();
    }
    fRowsFram();
    fRowsTextForm();
    fRowsShow(1);
}

void winMain::fRowsClear()
{
    for (int k = 1; k <= 4; ++k)
        fRowsObj(k).text = "";
    fPerfTake(-1, {});
    fRowsTextForm();
    fOscxTell(0);
}

void winMain::fRowsShow(int pShow)
{
    if (pShow == -1)
        gRowsShow = gRowsShow == 0 ? 1 : 0;
    else
        gRowsShow = pShow;
    const bool bShow = gRowsShow == 1;
    fPerfShow();
    if (fraRows)
        fraRows->setVisible(bShow);
    if (butRoll)
        butRoll->setIcon(QIcon(QPixmap(bShow ? ":/Imag/Kelvo_roll_open.png"
                                             : ":/Imag/Kelvo_roll_clos.png")));
    fOscxTell(-1);
    fWebxSend();
}

void winMain::fRowsShowSlot() { fRowsShow(-1); }

void winMain::fRowsSeco(int iChck)
{
    gSecoText = iChck != 0;
    if (!gWork)
        fRowsInit();
    else if (griText && griText->currentRow() >= 0)
        fGridRows(griText->currentRow());
}

void winMain::fRowsItal(int iChck)
{
    gSecoItal = iChck != 0;
    if (!gWork)
        fRowsInit();
    else if (griText && griText->currentRow() >= 0)
        fGridRows(griText->currentRow());
}
