// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <variant>

struct SettingsContext;
struct SettingsReadResult;
struct SettingsValues;

// What a settings key holds and how its value text is read.
enum class SettingsKind {
    Integer,  // decimal; text that is not an integer reads as 0
    Boolean,  // "true" or "false"; only the exact text "true" is true
    Colour,   // "#" and six hexadecimal digits, else the key's fallback colour
    Family,   // a font family; "?" stands for the system family
    Jump,     // real written with one decimal (the jump step)
    Real,     // real written in its shortest form, six significant digits
    Text,     // text as it stands
};

// What a number read is checked against: a bounded setting of the program
// (the settings window's range), or the key's own range (Own). A value
// outside is replaced by the default, never clamped. None: booleans, colours
// and families, and the keys that are not read.
enum class SettingsBound { None, RowsNumb, RowsHeig, RowsSpac, RowsWidt, RowsOutl, RowsRota, Own };

// No screen is wider or taller: positions and sizes past it are no values a
// screen gives, and sums of a few of them stay far inside an int.
constexpr int kSettingsScreenMost = 16384;

// Where a key's value is held, as the type its kind reads into: int for
// integers, bool for booleans, QString for colours and families, double for
// the jump step and rotations.
using SettingsRef = std::variant<int *, bool *, QString *, double *>;

// What follows from a value once it is read (a position computed from the
// screen, the bar laid out again ...). iLine is the key's line, or -1.
using SettingsRule = void (*)(SettingsReadResult &r, int iLine, const SettingsContext &ctx);

struct SettingsKey
{
    QString key;          // "Grid-H", "Row2FontSize"
    int line;             // 0 to 4 for the per-line keys, -1 otherwise
    SettingsKind kind;
    SettingsBound bound;
    double mini;          // the key's own range (bound Own) ...
    double maxi;
    double val0;          // ... and the default that stands for a value outside it
    bool read;            // false: written, but ignored on reading
    QString defaultText;  // value held by the default settings
    QString comment;      // written after the apostrophe
    // The value in v; a per-line key's in line iLine's record.
    SettingsRef (*value)(SettingsValues &v, int iLine);
    // Colours: where the colour a malformed value gives is kept; null: black.
    const QString SettingsContext::*fallback;
    SettingsRule rule;    // null when the value stands alone
    // Read from the general settings only: a choice of this computer's, not
    // of a title file (the audience screen).
    bool generalOnly = false;

    SettingsRef ref(SettingsValues &v) const { return value(v, line); }
};

// Every key in the writer's order: the general keys Cent-H to Menu-Y, the
// blocks of lines 0 to 4, then RowsHone to WindBack, then the keys added
// since: ScrnAudi, OscPort, OscAddr, PrvwShow, PrvwBlin and WebPort. 117 keys.
const QList<SettingsKey> &settingsKeys();

// The key's entry, or nullptr for a key the program does not know.
// Comparison is exact (case-sensitive).
const SettingsKey *settingsKey(const QString &sKey);

// Number of keys in one line block.
constexpr int kSettingsLineKeys = 17;
