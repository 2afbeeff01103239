// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include "SettingsKeys.h"

// The settings file: key=value lines, each followed by an apostrophe and a
// comment, UTF-8 without byte-order mark, CR LF on writing. The key table
// (SettingsKeys.h) says where each key's value is held in SettingsValues;
// the reader and the writer walk it. Applying values to widgets, and when
// which file is read, is winMain's.

struct SettingsFont
{
    QString family;       // "?" is replaced by the system family on reading
    int pointSize = 22;
    int weight = 50;      // Qt 4's weight scale: 50 normal
    bool italic = false;
};

// One display line (objRow0 .. objRow4): the fields a settings file holds.
struct SettingsLine
{
    QString colB = QStringLiteral("#000000");  // background
    QString colF = QStringLiteral("#ffffff");  // text
    QString colO = QStringLiteral("#ffff00");  // outline
    SettingsFont font;
    int heig = 30;
    int savH = 30;        // saved height, set together with heig on reading
    int hori = 0;         // -1 left, 0 centre, 1 right
    int outl = 0;         // outline thickness, pixels
    double rota = 0.0;    // degrees
    bool show = true;
    int spac = 0;
    int savS = 0;         // saved spacing, set together with spac on reading
    int vert = 0;         // 1 top, 0 centre, -1 bottom
    int widt = -1;
    int x = 0;
    int y = 0;
};

struct SettingsRect
{
    int x = -1;
    int y = -1;
    int w = -1;
    int h = -1;
};

// Every value a settings file holds, as plain data.
struct SettingsValues
{
    int centH = -1;                 // display frame centre (gRowsHcen), written only
    int centV = -1;                 // (gRowsVcen), written only
    SettingsRect grid{-1, -1, 1278, 160};  // grid window iX, iY, iW, iH
    bool gridLink = true;           // grid window's bLink (key MenuLink)
    bool gridDark = true;           // the grid's dark scheme, else white (key GridColoDark)
    bool menuLink = false;          // control bar's bLink, follows MenuLink once a file was opened
    SettingsFont gridFont{QStringLiteral("?"), 9, 50, false};  // a file holds family and size
    double jumpBase = 0.2;          // seconds
    int lang = 0;                   // 0 English, 1 the other language
    SettingsRect menu{-1, -1, -1, 40};    // control bar iX, iY, iW, iH
    SettingsLine rows[5];           // line 0 (all lines) and lines 1 to 4
    int rowsHone = 30;              // objRowsHeig.valu
    int rowsNumb = 4;               // objRowsNumb.valu
    int rowsSpac = 0;               // objRowsSpac.valu
    SettingsRect frame{1, 1, -1, 120};    // display frame iX, iY, iW, iH
    bool secoItal = false;          // gSecoItal
    bool secoText = false;          // gSecoText
    QString windBack = QStringLiteral("#000000");
    QString scrnAudi;               // gWindScrnAudi: the audience screen's name, empty: none
    int oscPort = 0;                // desk control's UDP port, 0 off
    QString oscAddr;                // ... and the address it listens on, empty all
    bool prvwShow = true;           // the operator's preview of the next title (gPrvwShow)
    bool prvwBlin = false;          // blind cueing (gPrvwBlin)
    int webPort = 0;                // the web feed's port, 0 off

    // The values the default settings file holds, unread ("?" families,
    // -1 for the computed positions and sizes).
    static SettingsValues defaults();
};

// A bounded setting (objMinMax): a value outside mini .. maxi is replaced by
// val0, never clamped.
struct SettingsBounds
{
    int mini = 0;
    int maxi = 0;
    int val0 = 0;
    int check(int iValue) const { return iValue < mini || iValue > maxi ? val0 : iValue; }
};

// The same for a real setting (the rotation of objRowsRota).
struct SettingsRealBounds
{
    double mini = 0;
    double maxi = 0;
    double val0 = 0;
    double check(double dValue) const { return dValue < mini || dValue > maxi ? val0 : dValue; }
};

// What the reader and writer need to know of the program's state.
struct SettingsContext
{
    int screenWidth = 1920;         // objWind.widt
    int screenHeight = 1080;        // objWind.heig (the usable height while the taskbar shows)
    SettingsBounds rowsNumb{1, 4, 4};
    SettingsBounds rowsHeig{0, 100, 30};
    SettingsBounds rowsSpac{-20, 200, 0};
    SettingsBounds rowsWidt{100, 1918, 1918};  // up to objWind.basW
    SettingsBounds rowsOutl{0, 30, 0};
    SettingsRealBounds rowsRota{-5.0, 5.0, 0.0};
    int conf = 0;                   // gConf: 0 default, 1 general, 2 the title file's own
    bool titleLoaded = false;       // gWork
    bool subRip = false;            // gSrtx
    bool firstFile = true;          // g1rst: no title file opened yet
    QString systemFontFamily;       // gSystFontFami, stands in for "?"
    QString rowsBack = QStringLiteral("#000000");  // gRowsBack: fallback of BackColo
    QString outlColo = QStringLiteral("#ffff00");  // gOutlColo: fallback of OutlColo
    QString rowsColo = QStringLiteral("#ffffff");  // gRowsColo: fallback of TextColo
    // Width of the control bar that fMenuAdapt(mode) gives, modes 0 to 2.
    int menuWidths[3] = {236, 376, 778};
    int gridCols = 4;               // gGridCols: writer puts line 0 under lines past it

    // Bounds for a screen of the given size (display width up to width - 2).
    static SettingsContext forScreen(int iWidth, int iHeight);
};

struct SettingsReadResult
{
    SettingsValues values;          // the values in force after the file
    QSet<QString> applied;          // keys that were applied (known, read)
    // fMenuAdapt mode the control bar must be laid out for (Menu-W), or -1.
    int menuMode = -1;
    // One entry per line with the key "test": the spacing of lines 1 and 2
    // at that point, for the diagnostic box.
    QList<QPair<int, int>> tests;
    QStringList unknownKeys;        // keys no table holds, in file order
    QList<int> linesWithoutEquals;  // 1-based numbers of lines that hold no "="

    bool has(const QString &sKey) const { return applied.contains(sKey); }
};

// Interprets one value text in a kind. Exposed for the settings window and tests.
int settingsInt(const QString &sValue);
bool settingsBool(const QString &sValue);
double settingsReal(const QString &sValue);
QString settingsColour(const QString &sValue, const QString &sFallback);

// The text a value of the kind is written as.
QString settingsText(SettingsKind kind, const SettingsRef &ref);

// Applies one key and its value text to r->values (fConfConf).
void applySettingsPair(const QString &sKey, const QString &sValue,
                       const SettingsContext &ctx, SettingsReadResult *r);

// What applying the values makes of the windows on a screen of ctx's size:
// the control bar and the grid window, perhaps saved on a larger screen,
// brought back onto this one as far as they must, the grid window no larger
// than the screen. Everything else stands as read.
SettingsValues settingsOnScreen(const SettingsValues &v, const SettingsContext &ctx);

// Reads a whole settings file's content, starting from the current values;
// keys the file does not hold keep them. Never fails.
SettingsReadResult parseSettings(const QByteArray &content, const SettingsValues &current,
                                 const SettingsContext &ctx);

// Reads a settings file (a resource path works too). False, with the file
// system's error in *pError, when it cannot be opened or read; *pResult is
// then left alone.
bool readSettingsFile(const QString &sPath, const SettingsValues &current,
                      const SettingsContext &ctx, SettingsReadResult *pResult,
                      QString *pError = nullptr);

// One finished line: sText filled with blanks to 39 characters, then "' ",
// the comment and CR LF.
QString settingsLine(const QString &sText, const QString &sComment);

// The seventeen lines of line iR's block; a line past iGridCols (the title
// file's lines per title) is written with line 0's values.
QStringList settingsLineBlock(const SettingsValues &v, int iR, int iGridCols);

// The whole file, 116 lines in the key table's order, UTF-8 without
// byte-order mark.
QByteArray writeSettings(const SettingsValues &v, int iGridCols);

// Writes content whole or not at all. False, with the reason in *pError,
// when it could not be written.
bool writeSettingsFile(const QString &sPath, const QByteArray &content, QString *pError = nullptr);

// Where settings live: the general file in the settings folder (sHome ends in
// a slash), and a title file's own settings beside it. The latter is empty
// when no title file is given, and never names the title file itself.
QString settingsGeneralPath(const QString &sHome);
QString settingsTitlePath(const QString &sTitleFile);
inline QString settingsDefaultPath() { return QStringLiteral(":/Help/Kelvo_Default.cfg"); }
