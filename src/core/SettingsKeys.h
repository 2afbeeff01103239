#pragma once

#include <QList>
#include <QString>

// What a settings key holds and how its value text is read.
enum class SettingsKind {
    Integer,  // decimal; text that is not an integer reads as 0
    Boolean,  // "true" or "false"; only the exact text "true" is true
    Colour,   // "#" and six hexadecimal digits, else the key's fallback colour
    Family,   // a font family; "?" stands for the system family
    Jump,     // real written with one decimal (the jump step)
    Real,     // real written in its shortest form, six significant digits
};

// The bounded setting a value is checked against on reading.
enum class SettingsBound { None, RowsNumb, RowsHeig, RowsSpac, RowsWidt };

// The setting a key stands for. Per-line fields (BackColo .. Y) are used with
// a line number 0 to 4; the others belong to no line.
enum class SettingsField {
    CentH, CentV, GridH, GridW, GridX, GridY, GridFontFami, GridFontSize,
    JumpBase, Lang, MenuLink, MenuH, MenuW, MenuX, MenuY,
    BackColo, FontItal, FontName, FontSize, FontWeig, Heig, Hori, Outl,
    OutlColo, Rota, Show, Spac, TextColo, Vert, Widt, X, Y,
    RowsHone, RowsNumb, RowsSpac, RowsH, RowsW, RowsX, RowsY,
    TextSecoItal, TextSecoText, WindBack,
};

struct SettingsKey
{
    QString key;          // "Grid-H", "Row2FontSize"
    SettingsField field;
    int line;             // 0 to 4 for the per-line keys, -1 otherwise
    SettingsKind kind;
    SettingsBound bound;
    bool read;            // false: written, but ignored on reading
    QString defaultText;  // value held by the default settings
    QString comment;      // written after the apostrophe
};

// Every key in the writer's order: the general keys Cent-H to Menu-Y, the
// blocks of lines 0 to 4, then RowsHone to WindBack. 110 keys.
const QList<SettingsKey> &settingsKeys();

// The key's entry, or nullptr for a key the program does not know.
// Comparison is exact (case-sensitive).
const SettingsKey *settingsKey(const QString &sKey);

// Number of keys in one line block.
constexpr int kSettingsLineKeys = 17;

// Comment of a line block's first key: "line N background color".
QString settingsLineComment(int iLine);
