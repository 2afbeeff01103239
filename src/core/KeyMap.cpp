// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyMap.h"

namespace KeyMap {

// Turns a key event into a command by way of one static table. command() reduces the held
// modifiers to a single set with modsOf(), then scans rows() for a row with that set and either of
// its two key codes. The first match wins, so a second row with the same set and code would never
// be reached. repeats() works apart from the table, on the command alone.
const QList<Row> &rows()
{
    using C = Command;
    using M = Mods;
    // Built once, on the first call, so the reference handed out stays valid for later callers.
    static const QList<Row> kRows = {
        // no modifier
        {M::None, Qt::Key_Space, kNoKey, C::PlayOrNext},
        {M::None, Qt::Key_Down, kNoKey, C::Next},
        {M::None, Qt::Key_Up, kNoKey, C::Prev},
        {M::None, Qt::Key_Right, kNoKey, C::JumpForward},
        {M::None, Qt::Key_Left, kNoKey, C::JumpBack},
        {M::None, Qt::Key_Plus, kNoKey, C::Faster},
        {M::None, Qt::Key_P, kNoKey, C::Faster},
        {M::None, Qt::Key_Minus, kNoKey, C::Slower},
        {M::None, Qt::Key_M, kNoKey, C::Slower},
        {M::None, Qt::Key_X, kNoKey, C::ShowHide},
        {M::None, Qt::Key_Home, kNoKey, C::MoveLeft},
        {M::None, Qt::Key_End, kNoKey, C::MoveRight},
        {M::None, Qt::Key_PageUp, kNoKey, C::MoveUp},
        {M::None, Qt::Key_PageDown, kNoKey, C::MoveDown},
        {M::None, Qt::Key_F1, kNoKey, C::Help},
        // Shift: fast moves, and "+" for keyboards on which it needs Shift
        {M::Shift, Qt::Key_Plus, kNoKey, C::Faster},
        {M::Shift, Qt::Key_Home, kNoKey, C::MoveLeftFast},
        {M::Shift, Qt::Key_End, kNoKey, C::MoveRightFast},
        {M::Shift, Qt::Key_PageUp, kNoKey, C::MoveUpFast},
        {M::Shift, Qt::Key_PageDown, kNoKey, C::MoveDownFast},
        // Ctrl
        {M::Ctrl, Qt::Key_C, kNoKey, C::ClearGrid},
        {M::Ctrl, Qt::Key_E, kNoKey, C::Edit},
        {M::Ctrl, Qt::Key_I, kNoKey, C::FileInfo},
        {M::Ctrl, Qt::Key_O, kNoKey, C::OpenFile},
        {M::Ctrl, Qt::Key_Q, kNoKey, C::Quit},
        {M::Ctrl, Qt::Key_R, kNoKey, C::SavePerformed},
        {M::Ctrl, Qt::Key_S, kNoKey, C::Settings},
        {M::Ctrl, Qt::Key_T, kNoKey, C::TestCard},
        {M::Ctrl, Qt::Key_Z, kNoKey, C::Undo},
        {M::Ctrl, Qt::Key_Left, kNoKey, C::MoveLeft},
        {M::Ctrl, Qt::Key_Up, kNoKey, C::MoveUp},
        {M::Ctrl, Qt::Key_Right, kNoKey, C::MoveRight},
        {M::Ctrl, Qt::Key_Down, kNoKey, C::MoveDown},
        // keypad alone, so that a keypad can serve as a remote control
        {M::Keypad, Qt::Key_0, Qt::Key_Insert, C::PlayOrNext},
        {M::Keypad, Qt::Key_2, Qt::Key_Down, C::Next},
        {M::Keypad, Qt::Key_8, Qt::Key_Up, C::Prev},
        {M::Keypad, Qt::Key_6, Qt::Key_Right, C::JumpForward},
        {M::Keypad, Qt::Key_4, Qt::Key_Left, C::JumpBack},
        {M::Keypad, Qt::Key_7, Qt::Key_Home, C::MoveLeft},
        {M::Keypad, Qt::Key_1, Qt::Key_End, C::MoveRight},
        {M::Keypad, Qt::Key_9, Qt::Key_PageUp, C::MoveUp},
        {M::Keypad, Qt::Key_3, Qt::Key_PageDown, C::MoveDown},
        {M::Keypad, Qt::Key_Period, Qt::Key_Delete, C::ShowHide},
        {M::Keypad, Qt::Key_Plus, kNoKey, C::Faster},
        {M::Keypad, Qt::Key_Minus, kNoKey, C::Slower},
        {M::Keypad, Qt::Key_Slash, kNoKey, C::Flag},
    };
    return kRows;
}

Mods modsOf(Qt::KeyboardModifiers mods)
{
    // Whole-value comparison, not a test of single flags: Ctrl+Shift equals none of the four
    // values and falls through to Other, as does Shift with a keypad key.
    if (mods == Qt::NoModifier)
        return Mods::None;
    if (mods == Qt::ShiftModifier)
        return Mods::Shift;
    if (mods == Qt::ControlModifier)
        return Mods::Ctrl;
    if (mods == Qt::KeypadModifier)
        return Mods::Keypad;
    return Mods::Other;
}

Command command(int iKey, Qt::KeyboardModifiers mods)
{
    const Mods held = modsOf(mods);
    // No row holds Other, so this case is settled before the scan: Alt+Return gives Swallow,
    // Ctrl+Shift+S gives None. Return with no modifier is not caught here; it finds no row and
    // gives None.
    if (held == Mods::Other) {
        const bool bSwallow = iKey == Qt::Key_Return || iKey == Qt::Key_Enter || iKey == Qt::Key_Tab;
        return bSwallow ? Command::Swallow : Command::None;
    }
    // Rows without a Num Lock off form hold kNoKey in keyNumOff, so a key code of 0 would match
    // the first row of its set: with no modifier held, that would be PlayOrNext.
    if (iKey == kNoKey)
        return Command::None;
    // A few dozen rows: a scan is well inside the time of a key press.
    for (const Row &row : rows())
        if (row.mods == held && (iKey == row.key || iKey == row.keyNumOff))
            return row.command;
    return Command::None;
}

bool repeats(Command command)
{
    // Each command is listed and there is no default, so that a compiler can warn when a new one
    // is added without a choice between the two groups.
    switch (command) {
    case Command::JumpForward:
    case Command::JumpBack:
    case Command::Faster:
    case Command::Slower:
    case Command::MoveLeft:
    case Command::MoveRight:
    case Command::MoveUp:
    case Command::MoveDown:
    case Command::MoveLeftFast:
    case Command::MoveRightFast:
    case Command::MoveUpFast:
    case Command::MoveDownFast:
        return true;
    case Command::None:
    case Command::Swallow:
    case Command::PlayOrNext:
    case Command::Next:
    case Command::Prev:
    case Command::ShowHide:
    case Command::Help:
    case Command::ClearGrid:
    case Command::Edit:
    case Command::FileInfo:
    case Command::OpenFile:
    case Command::Quit:
    case Command::Settings:
    case Command::TestCard:
    case Command::Undo:
    case Command::Flag:
    case Command::SavePerformed:
        break;
    }
    return false;
}

} // namespace KeyMap
