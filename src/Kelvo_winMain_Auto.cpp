// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_winMain.h"

#include "Kelvo_diaButt.h"
#include "Kelvo_diaGrid.h"

#include "TimeCode.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QTableWidgetItem>
#include <QTimer>

namespace {
const char *const kIconPlay = ":/Imag/Kelvo_play.png";
const char *const kIconPaus = ":/Imag/Kelvo_paus.png";
} // namespace

// ---------------------------------------------------------------- timer mode

// Entered after a SubRip file is read: leading row current, timer stopped.
void winMain::fAutoInit()
{
    gAuto = true;
    gShow = false;
    gShowButt = true;
    gPlay = false;
    gInit = false;
    gRows = 0;
    gAcce = 0;
    // A reload may come while the timer runs: it must not tick on the new file.
    if (tmrAuto)
        tmrAuto->stop();
    objAuto.reset();
    objAuto.setJumpBase(gJumpBase);
    butProjPlay->setIcon(QIcon(QPixmap(kIconPlay)));
    fMenuAdapt(2);
    diaGrid->fRePosi();
    griText->setFocus();
    griText->setCurrentCell(0, 1);
    fRowsTextNext(1);
}

// Time code text to milliseconds since 00:00:00.000; -1 when not a time of day.
int winMain::fAutoTimeConv(const QString &sT) const { return TimeCode::toMsecs(sT); }

QString winMain::fAutoCell(int iRows, int iColu) const
{
    const QTableWidgetItem *item = griText ? griText->item(iRows, iColu) : nullptr;
    return item ? item->text() : QString();
}

// The clock on the time in of the row in play.
void winMain::fAutoTimeInit()
{
    objAuto.place(fAutoCell(gRows, 1));
    labTime->setText(objAuto.timeText());
}

// The clock on the current title; from the leading row, on title 1.
void winMain::fAutoStarInit()
{
    gRows = qMax(1, griText->currentRow());
    fAutoTimeInit();
    fRowsTextNext(gRows);
}

void winMain::fAutoStar()
{
    const bool bRuns = gPlay;
    gPlay = !gPlay;
    if (bRuns) {
        fAutoPaus();
        return;
    }
    fHelpShut();
    fFileInfoShut();
    fGridEditDisa();
    butProjPlay->setIcon(QIcon(QPixmap(kIconPaus)));
    fRowsShow(1);
    if (gInit) {
        // Goes on from where it was paused: the pause is not counted.
        objAuto.start();
        tmrAuto->start(gPuls);
        return;
    }
    fAutoStarInit();
    // A fresh start: nothing left over from a run before a reset.
    objAuto.reset();
    fAutoAcceTake();
    objAuto.start();
    if (!tmrAuto) {
        tmrAuto = new QTimer(this);
        tmrAuto->setTimerType(Qt::PreciseTimer);
        connect(tmrAuto, &QTimer::timeout, this, &winMain::fAutoClok);
    }
    tmrAuto->start(gPuls);
    gInit = true;
}

// Stops the ticks; the caller clears gPlay.
void winMain::fAutoPaus()
{
    fGridEditEnab();
    butProjPlay->setIcon(QIcon(QPixmap(kIconPlay)));
    if (tmrAuto)
        tmrAuto->stop();
    objAuto.pause();
}

// ---------------------------------------------------------------- the tick

void winMain::fAutoClok()
{
    fAutoAcceTake();
    fAutoClokTake(objAuto.tick());
}

void winMain::fAutoClokStep(qint64 iNsec)
{
    fAutoAcceTake();
    fAutoClokTake(objAuto.advance(iNsec));
}

void winMain::fAutoClokTake(const PlayClock::Tick &tick)
{
    labTime->setText(objAuto.timeText());
    fAutoAcceShow();
    labJump->setText(objAuto.jumpText());
    if (tick.jumpedBack)
        fAutoJumpBack();
    fAutoGridShow();
}

// Shows the title in play once the clock reaches its time in, and takes it
// away once the clock passes its time out.
void winMain::fAutoGridShow()
{
    if (gRows > gRowsMaxi) {
        // Past the trailing row: the end of the file stops the timer.
        gRows = gRowsMaxi;
        griText->setCurrentCell(gRowsMaxi, 1);
        fRowsClear();
        gPlay = false;
        fAutoPaus();
        return;
    }
    const int iClok = objAuto.position();
    const int iStop = fAutoTimeConv(fAutoCell(gRows, 2));
    if (iClok > iStop) {
        // One title per tick, so a clock far ahead catches up row by row.
        // The display is emptied on the screen before the grid marks the row.
        fRowsClear();
        fRowsTextShow();
        fGridNext();
        ++gRows;
        fRowsTextNext(gRows);
        return;
    }
    const int iStar = fAutoTimeConv(fAutoCell(gRows, 1));
    // Shown and centred once; scrolling again at every tick would repaint the
    // grid ten times a second for nothing.
    if (iClok >= iStar && griText->currentRow() != gRows) {
        fGridRowsShow(gRows);
        griText->setCurrentCell(gRows, 1);
        if (QTableWidgetItem *item = griText->item(gRows, 1))
            griText->scrollToItem(item, QAbstractItemView::PositionAtCenter);
    }
}

// After a backward jump: back to the title before when the clock is in it.
void winMain::fAutoJumpBack()
{
    const int p = gRows - 1;
    if (p <= 0)
        return;
    const int iStar = fAutoTimeConv(fAutoCell(p, 1));
    const int iStop = fAutoTimeConv(fAutoCell(p, 2));
    const int iClok = objAuto.position();
    if (iStar <= iClok && iClok < iStop) {
        gRows = p;
        // Back into the title that has just gone: it is still the current
        // row, so making it current would not bring it back.
        if (griText->currentRow() == p) {
            fGridRowsShow(p);
            fGridRows(p);
        }
    }
}

// ---------------------------------------------------------------- speed and jumps

// gAcce is what the rest of the program sets and reads; the clock follows it.
void winMain::fAutoAcceTake() { objAuto.setOffset(gAcce); }

void winMain::fAutoAcceShow()
{
    fAutoAcceTake();
    labPuls->setText(objAuto.speedText());
}

void winMain::fAutoAcce()
{
    fAutoAcceTake();
    objAuto.faster();
    gAcce = objAuto.offset();
    fAutoAcceShow();
}

void winMain::fAutoDece()
{
    fAutoAcceTake();
    objAuto.slower();
    gAcce = objAuto.offset();
    fAutoAcceShow();
}

void winMain::fAutoJump()
{
    objAuto.setJumpBase(gJumpBase);
    objAuto.jumpForward();
}

void winMain::fAutoBack()
{
    objAuto.setJumpBase(gJumpBase);
    objAuto.jumpBackward();
}

void winMain::fJumpBase(double dJ)
{
    gJumpBase = dJ;
    objAuto.setJumpBase(dJ);
}
