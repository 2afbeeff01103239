// SPDX-License-Identifier: GPL-3.0-or-later
// The rows on air: which grid row is current, its lines handed to the
// display, the marker of the next title, clicks in the table, and the clear
// command that puts the file back at its beginning.
#include "Kelvo_winMain.h"

#include "Kelvo_diaGrid.h"

#include <QBrush>
#include <QLabel>
#include <QTableWidgetItem>
#include <QTimer>

namespace {
const int kCols = 7; // mark, time in, time out, lines 1 to 4
} // namespace

QStringList winMain::fGridRowsText(int iRows) const
{
    auto text = [&](int c) {
        const QTableWidgetItem *item = griText ? griText->item(iRows, c) : nullptr;
        return item ? item->text() : QString();
    };
    QString sLin1 = text(3);
    QString sLin2;
    if (gGridCols > 1) {
        sLin2 = text(4);
        if (gSecoText && sLin2.isEmpty()) {
            sLin2 = sLin1;
            sLin1.clear();
        }
        if (gSecoItal) {
            if (sLin2.contains("<i>")) {
                sLin2.remove("<i>");
                sLin2.remove("</i>");
            } else {
                sLin2 = "<i>" + sLin2 + "</i>";
            }
        }
    }
    // Lines beyond the file's keep their text (they are hidden).
    return {sLin1, gGridCols > 1 ? sLin2 : objRow2.text, gGridCols > 2 ? text(5) : objRow3.text,
            gGridCols > 3 ? text(6) : objRow4.text};
}

void winMain::fGridRows(int iRows)
{
    if (!griText)
        return;
    const QBrush back(QColor(gGridBack), Qt::SolidPattern);
    for (int c = 0; c < kCols; ++c)
        if (QTableWidgetItem *item = griText->item(gGridNext, c))
            item->setBackground(back);
    gRowsNext = -1; // a title is shown: nothing to paint ahead
    const QStringList sLine = fGridRowsText(iRows);
    fPerfTake(iRows, sLine);
    objRow1.text = sLine.at(0);
    objRow2.text = sLine.at(1);
    objRow3.text = sLine.at(2);
    objRow4.text = sLine.at(3);
    fRowsTextForm();
    fOscxTell(iRows);
}

// A step shows its title before the grid follows: the display's pictures go
// to the screen while nothing in the grid is waiting to be repainted, so the
// audience does not wait for the grid. Making the row current afterwards
// hands the same lines over again, which repaints nothing.
void winMain::fGridRowsShow(int iRows)
{
    if (!griText || iRows < 0 || iRows >= griText->rowCount())
        return;
    gRowsNext = -1; // shown: nothing left to paint ahead
    const QStringList sLine = fGridRowsText(iRows);
    fPerfTake(iRows, sLine);
    objRow1.text = sLine.at(0);
    objRow2.text = sLine.at(1);
    objRow3.text = sLine.at(2);
    objRow4.text = sLine.at(3);
    fRowsTextForm();
    fRowsTextShow();
    fOscxTell(iRows);
}

void winMain::fGridNext()
{
    if (!griText)
        return;
    const int iRows = griText->currentRow();
    if (iRows >= gRowsMaxi || iRows + 1 >= griText->rowCount())
        return;
    gGridNext = iRows + 1;
    QLinearGradient band(0, 0, 0, gGridRowsHeig);
    band.setColorAt(0, QColor(gGridSele));
    band.setColorAt(0.5, QColor(gGridBack));
    band.setColorAt(1, QColor(gGridBack));
    const QBrush brush(band);
    for (int c = 0; c < kCols; ++c)
        if (QTableWidgetItem *item = griText->item(gGridNext, c))
            item->setBackground(brush);
}

void winMain::fGridChan(int iRows, int iColu, int iRowsPrev, int iColuPrev)
{
    Q_UNUSED(iRowsPrev);
    Q_UNUSED(iColuPrev);
    // Emptying the table moves the current cell off it.
    if (iRows < 0 || iRows >= griText->rowCount())
        return;
    // While the mouse button is held the display waits for the release.
    if (griText->bHeld)
        return;
    griText->setCurrentCell(iRows, iColu);
    fGridRows(iRows);
}

// The row highlighted when the mouse button goes up goes on air, as a click
// puts it there; a drag that ended on another cell counts as a click on it.
void winMain::fGridRele(bool bClick)
{
    const int iRows = griText->currentRow();
    if (iRows < 0)
        return;
    // Under blind cueing the row is armed, and what is on air stays.
    if (fPrvwArmeClic(iRows, griText->currentColumn(), bClick))
        return;
    fGridChan(iRows, griText->currentColumn(), -1, -1);
    if (!bClick)
        fGridClic(iRows, griText->currentColumn());
}

void winMain::fGridClic(int iRows, int iColu)
{
    // A click in the mark column flags or unflags the row, and nothing else.
    if (iColu == 0) {
        fGridMarkRows(iRows);
        return;
    }
    // In manual mode a click does nothing beyond the table's own change of the
    // current cell.
    if (!gAuto)
        return;
    // In timer mode the clock is placed on the clicked title's time in; while
    // it runs, it runs on from there, counted from the click.
    const bool bRuns = gInit && gPlay;
    if (bRuns)
        tmrAuto->stop();
    griText->setCurrentCell(iRows, iColu);
    fAutoStarInit();
    if (bRuns) {
        objAuto.start();
        tmrAuto->start(gPuls);
    }
}

// ---------------------------------------------------------------- clear command

void winMain::fClearGrid()
{
    if (!fWindMess(fL("msgCleaGridMess"), fL("butYeYe"), fL("butNoNo")))
        return;
    if (gAuto && gPlay)
        fAutoPaus();
    fWindLogoHide();
    fRowsShow(1);
    fRowsClear();
    fSettClos();
    fGridEditEnab();
    fFileInfoShut();
    fHelpShut();
    fClearPick();
    fPrvwDisa();

    gPlay = false;
    gInit = false;
    objAuto.dropJump();
    labTime->setText("00:00:00");
    labJump->setText("");

    if (gGridShow)
        griText->setCurrentCell(0, 1);
    if (gTest)
        fTestTogg();
}
