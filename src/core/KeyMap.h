// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QtCore/qnamespace.h>
#include <QtCore/qobjectdefs.h>

// The keyboard commands of the whole program: which key, with which set of
// modifiers, asks for which command. The set of modifiers must match exactly;
// letters are matched by key code, which the toolkit gives in upper case
// whichever case is typed, so case does not matter.
namespace KeyMap {
Q_NAMESPACE

// The sets of modifiers that carry commands; Other is any other set
// (Alt, Ctrl+Shift, Shift with a keypad key and so on).
enum class Mods { None, Shift, Ctrl, Keypad, Other };
Q_ENUM_NS(Mods)

enum class Command {
    None,          // maps nothing: the key gets the default handling
    Swallow,       // Return, Enter or Tab with another set of modifiers: dropped
    PlayOrNext,    // timer start or pause with a SubRip file loaded, else next
    Next,          // next title or empty title
    Prev,          // previous title or empty title
    JumpForward,   // timer jump forward
    JumpBack,      // timer jump backward
    Faster,        // timer speed up by 1 %
    Slower,        // timer speed down by 1 %
    ShowHide,      // hide or show the display
    MoveLeft,      // display 1 pixel
    MoveRight,
    MoveUp,
    MoveDown,
    MoveLeftFast,  // display 5 pixels
    MoveRightFast,
    MoveUpFast,
    MoveDownFast,
    Help,          // open or close the help window
    ClearGrid,     // clear the display, file back to its beginning
    Edit,          // edit the grid's current cell
    FileInfo,      // open or close the file-info window
    OpenFile,      // open or close the file picker
    Quit,          // open or cancel the quit dialog
    Settings,      // open or close the settings window
    TestCard,      // show or hide the test card
    Undo,          // undo the last edit
    Flag,          // flag or unflag the grid's current row
    SavePerformed, // save the record of the show as performed
};
Q_ENUM_NS(Command)

// No key code: a row without a Num Lock off form.
constexpr Qt::Key kNoKey = Qt::Key(0);

struct Row
{
    Mods mods;         // never Other
    Qt::Key key;       // on the keypad: the code with Num Lock on
    Qt::Key keyNumOff; // on the keypad: the code with Num Lock off, else kNoKey
    Command command;
};

// Every row, in the order of the operator's documentation: no modifier,
// Shift, Ctrl, then the keypad.
const QList<Row> &rows();

// The set that the held modifiers form.
Mods modsOf(Qt::KeyboardModifiers mods);

// The command for a key event's key code and modifiers.
Command command(int iKey, Qt::KeyboardModifiers mods);

// Whether a held key's auto-repeat gives the command again. Only the small
// adjustments do (the display's moves, the timer's jumps and speed); every
// other command acts once per press, so that a key leant on or stuck does
// not step through the show, blank it or toggle a window on and off.
bool repeats(Command command);

} // namespace KeyMap
