// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_winMain.h"
#include "Kelvo_diaGrid.h"
#include "KeyMap.h"

#include <QKeyEvent>
#include <QMainWindow>

// Turns key presses into the program's commands. Presses sent to winFram or winAudi are caught by
// the event filter and handed to keyPressEvent, which also takes those that reach this widget
// directly, so both routes share one table. KeyMap picks the command from key and modifiers, and
// the switch calls the method that carries it out.
bool winMain::eventFilter(QObject *watched, QEvent *event)
{
    const bool bBack = watched == static_cast<QObject *>(winFram) ||
                       (winAudi && watched == static_cast<QObject *>(winAudi));
    if (bBack && event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent *>(event));
        // The press ends here even when no command matched it, so the watched window does not
        // handle it a second time.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// One handler for the whole program: the same operations as the buttons.
void winMain::keyPressEvent(QKeyEvent *event)
{
    using KeyMap::Command;
    const Command command = KeyMap::command(event->key(), event->modifiers());
    // One press, one step: the keyboard's repeats of a held key are dropped.
    if (event->isAutoRepeat() && command != Command::None && !KeyMap::repeats(command))
        return;
    // Repeats of a key without a command also get this far and go on to the default handling.
    switch (command) {
    case Command::PlayOrNext:
        // With gAuto set the key goes to the timer, otherwise it steps like Next, which steps in
        // either mode.
        if (gAuto)
            fAutoStar();
        else
            fButtNext();
        return;
    case Command::Next: fButtNext(); return;
    case Command::Prev: fButtPrev(); return;
    case Command::JumpForward: fAutoJump(); return;
    case Command::JumpBack: fAutoBack(); return;
    case Command::Faster: fAutoAcce(); return;
    case Command::Slower: fAutoDece(); return;
    case Command::ShowHide: fRowsShow(-1); return;
    case Command::MoveLeft: fRowsLocL(); return;
    case Command::MoveRight: fRowsLocR(); return;
    case Command::MoveUp: fRowsLocU(); return;
    case Command::MoveDown: fRowsLocD(); return;
    case Command::MoveLeftFast: fRowsLocLFast(); return;
    case Command::MoveRightFast: fRowsLocRFast(); return;
    case Command::MoveUpFast: fRowsLocUFast(); return;
    case Command::MoveDownFast: fRowsLocDFast(); return;
    case Command::ClearGrid: fClearGrid(); return;
    case Command::OpenFile: fFileDial(); return;
    case Command::Quit: fWindExitDial(); return;
    case Command::Help: fHelpDial(); return;
    case Command::Settings:
        gSett = true;
        fSettShow();
        return;
    case Command::FileInfo: fFileInfoDial(); return;
    case Command::TestCard: fTestTogg(); return;
    case Command::Edit: fGridEditButt(); return;
    case Command::Undo: fGridUndo(); return;
    case Command::SavePerformed: fPerfSave(); return;
    // Returning here skips the default handling, so the key does nothing and stays accepted.
    case Command::Swallow: return;
    case Command::Flag:
        // The current row may be any row: fGridMarkRows itself turns down row 0, the empty rows
        // and edited ones.
        if (gGridShow)
            fGridMarkRows(griText->currentRow());
        return;
    // A key of no command gets the default handling.
    case Command::None:
        break;
    }
    // QWidget ignores the event, which lets Qt offer it to the parent widget.
    QWidget::keyPressEvent(event);
}
