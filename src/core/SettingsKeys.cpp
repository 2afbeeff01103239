// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsKeys.h"

#include "SettingsFile.h"

#include <QHash>

#include <type_traits>

namespace {

using K = SettingsKind;
using B = SettingsBound;
using V = SettingsValues;
using L = SettingsLine;
using Font = SettingsFont;
using Rect = SettingsRect;
using Ctx = SettingsContext;

// The value a chain of members leads to: general<&V::grid, &Rect::x> is v.grid.x.
template <auto... Members>
SettingsRef general(SettingsValues &v, int)
{
    return &(v .* ... .* Members);
}

// The same inside the record of line iLine: perLine<&L::font, &Font::family>.
template <auto... Members>
SettingsRef perLine(SettingsValues &v, int iLine)
{
    return &(v.rows[iLine] .* ... .* Members);
}

// ------------------------------------------------ what follows from a value read

// A negative left centres the grid window on the screen.
void gridLeft(SettingsReadResult &r, int, const Ctx &ctx)
{
    Rect &grid = r.values.grid;
    if (grid.x < 0)
        grid.x = (ctx.screenWidth - grid.w) / 2;
}

// A negative top puts the grid window right above the control bar, with the
// heights in force when the line is read.
void gridTop(SettingsReadResult &r, int, const Ctx &ctx)
{
    V &v = r.values;
    if (v.grid.y < 0)
        v.grid.y = ctx.screenHeight - v.menu.h - v.grid.h;
}

// Once a title file was opened, the control bar is bound as the grid window is.
void menuLink(SettingsReadResult &r, int, const Ctx &ctx)
{
    if (!ctx.firstFile)
        r.values.menuLink = r.values.gridLink;
}

// fMenuAdapt(mode) as far as the settings see it: the bar takes the mode's
// width, binds to the grid window when a file is shown, and is centred (this
// happens under default or general settings only).
void adaptMenu(int iMode, const Ctx &ctx, SettingsReadResult &r)
{
    V &v = r.values;
    r.menuMode = iMode;
    v.menu.w = ctx.menuWidths[iMode];
    if (iMode != 0)
        v.menuLink = v.gridLink;
    v.menu.x = (ctx.screenWidth - v.menu.w) / 2;
}

// The width read stands under the title file's own settings, and under the
// default settings once a file is loaded; otherwise the bar's layout gives it.
void menuWidth(SettingsReadResult &r, int, const Ctx &ctx)
{
    if (!ctx.titleLoaded && ctx.conf != 2)
        adaptMenu(0, ctx, r);
    else if (ctx.titleLoaded && ctx.conf == 1)
        adaptMenu(ctx.subRip ? 2 : 1, ctx, r);
}

// Only the title file's own settings place the bar; a negative left centres it.
void menuLeft(SettingsReadResult &r, int, const Ctx &ctx)
{
    Rect &menu = r.values.menu;
    if (menu.x < 0 || ctx.conf != 2)
        menu.x = (ctx.screenWidth - menu.w) / 2;
}

// A negative top puts the bar at the bottom of the screen.
void menuTop(SettingsReadResult &r, int, const Ctx &ctx)
{
    Rect &menu = r.values.menu;
    if (menu.y < 0)
        menu.y = ctx.screenHeight - menu.h;
}

// The saved height and spacing (kept while a line is hidden) follow the values read.
void savedHeight(SettingsReadResult &r, int iLine, const Ctx &)
{
    r.values.rows[iLine].savH = r.values.rows[iLine].heig;
}

void savedSpacing(SettingsReadResult &r, int iLine, const Ctx &)
{
    r.values.rows[iLine].savS = r.values.rows[iLine].spac;
}

// ------------------------------------------------------------------ the keys

// A key's own range, and ranges several keys share.
struct Range
{
    double mini = 0;
    double maxi = 0;
};
constexpr int kMost = kSettingsScreenMost;
constexpr Range kPlace{-1, kMost};        // a window's left or top; -1: the program places it
constexpr Range kFrame{0, kMost};         // the display frame's left, top and height
constexpr Range kInFrame{-kMost, kMost};  // a line's left and top inside the frame
constexpr Range kAlign{-1, 1};            // -1, 0, 1

struct General
{
    const char *key;
    K kind;
    SettingsRef (*value)(V &, int);
    B bound;
    Range range;          // bound Own
    SettingsRule rule;
    bool read;
    const char *comment;
    bool generalOnly = false; // read from the general settings only
};

// The grid window is 160 to 322 high and at least 500 wide (its own bounds);
// the grid font 8 to 16 points; the jump step 0.1 to 1 s (its spin box); the
// bar holds one row of 35-pixel buttons at 3 from its top.
const General kFirst[] = {
    {"Cent-H", K::Integer, general<&V::centH>, B::None, {}, nullptr, false, "center left"},
    {"Cent-V", K::Integer, general<&V::centV>, B::None, {}, nullptr, false, "center top"},
    {"Grid-H", K::Integer, general<&V::grid, &Rect::h>, B::Own, {160, 322}, nullptr, true,
     "grid frame height"},
    {"Grid-W", K::Integer, general<&V::grid, &Rect::w>, B::Own, {500, kMost}, nullptr, true,
     "grid frame width"},
    {"Grid-X", K::Integer, general<&V::grid, &Rect::x>, B::Own, kPlace, gridLeft, true,
     "grid frame left"},
    {"Grid-Y", K::Integer, general<&V::grid, &Rect::y>, B::Own, kPlace, gridTop, true,
     "grid frame top"},
    {"GridColoDark", K::Boolean, general<&V::gridDark>, B::None, {}, nullptr, true,
     "grid colors dark (false: white)"},
    {"GridFontFami", K::Family, general<&V::gridFont, &Font::family>, B::None, {}, nullptr, true,
     "grid font"},
    {"GridFontSize", K::Integer, general<&V::gridFont, &Font::pointSize>, B::Own, {8, 16}, nullptr,
     true, "grid font size"},
    {"JumpBase", K::Jump, general<&V::jumpBase>, B::Own, {0.1, 1.0}, nullptr, true,
     "jump base (1/10 sec.)"},
    // Only 1 selects the other language.
    {"Lang", K::Integer, general<&V::lang>, B::Own, {0, 1}, nullptr, true,
     "0=english,1=other (from Kelvo_Lang.txt)"},
    {"MenuLink", K::Boolean, general<&V::gridLink>, B::None, {}, menuLink, true,
     "menu linked to grid"},
    {"Menu-H", K::Integer, general<&V::menu, &Rect::h>, B::Own, {38, 80}, nullptr, true,
     "menu height"},
    {"Menu-W", K::Integer, general<&V::menu, &Rect::w>, B::Own, kPlace, menuWidth, true,
     "menu width"},
    {"Menu-X", K::Integer, general<&V::menu, &Rect::x>, B::Own, kPlace, menuLeft, true,
     "menu left"},
    {"Menu-Y", K::Integer, general<&V::menu, &Rect::y>, B::Own, kPlace, menuTop, true,
     "menu top"},
};

const General kLast[] = {
    {"RowsHone", K::Integer, general<&V::rowsHone>, B::RowsHeig, {}, nullptr, true,
     "height of one line"},
    {"RowsNumb", K::Integer, general<&V::rowsNumb>, B::RowsNumb, {}, nullptr, true,
     "number of lines (min=1,max=4)"},
    {"RowsSpac", K::Integer, general<&V::rowsSpac>, B::RowsSpac, {}, nullptr, true,
     "space between lines"},
    {"Rows-H", K::Integer, general<&V::frame, &Rect::h>, B::Own, kFrame, nullptr, true,
     "display frame height"},
    {"Rows-W", K::Integer, general<&V::frame, &Rect::w>, B::RowsWidt, {}, nullptr, true,
     "display frame width"},
    {"Rows-X", K::Integer, general<&V::frame, &Rect::x>, B::Own, kFrame, nullptr, true,
     "display frame left"},
    {"Rows-Y", K::Integer, general<&V::frame, &Rect::y>, B::Own, kFrame, nullptr, true,
     "display frame top"},
    {"TextSecoItal", K::Boolean, general<&V::secoItal>, B::None, {}, nullptr, true,
     "Second text line in italic"},
    {"TextSecoText", K::Boolean, general<&V::secoText>, B::None, {}, nullptr, true,
     "Single text line displayed on second line"},
    {"WindBack", K::Colour, general<&V::windBack>, B::None, {}, nullptr, true,
     "screen background color"},
    // The screen's name is this computer's: a title file's own settings,
    // taken to another theatre, neither bring nor change it.
    {"ScrnAudi", K::Text, general<&V::scrnAudi>, B::None, {}, nullptr, true,
     "audience screen (empty: whole desktop)", true},
    // The desk control listens on the machine's network: the program takes
    // these from the general settings alone (see fConfTake).
    {"OscPort", K::Integer, general<&V::oscPort>, B::Own, {0, 65535}, nullptr, true,
     "desk control (OSC) UDP port, 0=off"},
    {"OscAddr", K::Text, general<&V::oscAddr>, B::None, {}, nullptr, true,
     "desk control (OSC) address, empty=all"},
    {"PrvwShow", K::Boolean, general<&V::prvwShow>, B::None, {}, nullptr, true,
     "preview of the next title shown"},
    {"PrvwBlin", K::Boolean, general<&V::prvwBlin>, B::None, {}, nullptr, true,
     "blind cueing: go to, find and a click arm the title"},
    {"WebPort", K::Integer, general<&V::webPort>, B::Own, {0, 65535}, nullptr, true,
     "web feed port for phones (0=off)"},
};

// One key of every line block, "Row" + line number + suffix.
struct Line
{
    const char *suffix;
    K kind;
    SettingsRef (*value)(V &, int);
    B bound;
    Range range;          // bound Own
    const QString Ctx::*fallback;
    SettingsRule rule;
    const char *comment;  // empty: "line N background color"
};

// Font sizes as the font picker gives them (1 to 512 points, 7 or less
// raised to 8); weights on the 0 to 99 scale.
const Line kLine[] = {
    {"BackColo", K::Colour, perLine<&L::colB>, B::None, {}, &Ctx::rowsBack, nullptr, ""},
    {"FontItal", K::Boolean, perLine<&L::font, &Font::italic>, B::None, {}, nullptr, nullptr,
     "     font italic"},
    {"FontName", K::Family, perLine<&L::font, &Font::family>, B::None, {}, nullptr, nullptr,
     "     font"},
    {"FontSize", K::Integer, perLine<&L::font, &Font::pointSize>, B::Own, {8, 512}, nullptr,
     nullptr, "     font size"},
    {"FontWeig", K::Integer, perLine<&L::font, &Font::weight>, B::Own, {0, 99}, nullptr, nullptr,
     "     font weight"},
    {"Heig", K::Integer, perLine<&L::heig>, B::RowsHeig, {}, nullptr, savedHeight, "     height"},
    {"Hori", K::Integer, perLine<&L::hori>, B::Own, kAlign, nullptr, nullptr,
     "     alignment hori. (left=-1,center=0,right=1)"},
    {"Outl", K::Integer, perLine<&L::outl>, B::RowsOutl, {}, nullptr, nullptr,
     "     outline thickness"},
    {"OutlColo", K::Colour, perLine<&L::colO>, B::None, {}, &Ctx::outlColo, nullptr,
     "     outline color"},
    {"Rota", K::Real, perLine<&L::rota>, B::RowsRota, {}, nullptr, nullptr, "     rotation"},
    {"Show", K::Boolean, perLine<&L::show>, B::None, {}, nullptr, nullptr, "     shown"},
    {"Spac", K::Integer, perLine<&L::spac>, B::RowsSpac, {}, nullptr, savedSpacing, "     spacing"},
    {"TextColo", K::Colour, perLine<&L::colF>, B::None, {}, &Ctx::rowsColo, nullptr,
     "     text colour"},
    {"Vert", K::Integer, perLine<&L::vert>, B::Own, kAlign, nullptr, nullptr,
     "     alignment vert. (top=1,center=0,bottom=-1)"},
    {"Widt", K::Integer, perLine<&L::widt>, B::RowsWidt, {}, nullptr, nullptr, "     width"},
    {"-X", K::Integer, perLine<&L::x>, B::Own, kInFrame, nullptr, nullptr, "     left (always 0)"},
    {"-Y", K::Integer, perLine<&L::y>, B::Own, kInFrame, nullptr, nullptr, "     top"},
};
static_assert(std::size(kLine) == kSettingsLineKeys);

SettingsKey fromGeneral(const General &g)
{
    return {QString::fromLatin1(g.key), -1, g.kind, g.bound, g.range.mini, g.range.maxi, 0,
            g.read, QString(), QString::fromLatin1(g.comment), g.value, nullptr, g.rule,
            g.generalOnly};
}

SettingsKey fromLine(const Line &l, int iLine)
{
    const QString sNumber = QString::number(iLine);
    const QString sSuffix = QString::fromLatin1(l.suffix);
    const QString sComment = *l.comment
        ? QString::fromLatin1(l.comment)
        : QStringLiteral("line ") + sNumber + QStringLiteral(" background color");
    // The last line has no spacing below it: written, never read.
    const bool bRead = !(iLine == 4 && sSuffix == QLatin1String("Spac"));
    return {QStringLiteral("Row") + sNumber + sSuffix, iLine, l.kind, l.bound, l.range.mini,
            l.range.maxi, 0, bRead, QString(), sComment, l.value, l.fallback, l.rule};
}

QList<SettingsKey> buildKeys()
{
    QList<SettingsKey> keys;
    for (const General &g : kFirst)
        keys.append(fromGeneral(g));
    for (int iLine = 0; iLine <= 4; ++iLine) {
        for (const Line &l : kLine)
            keys.append(fromLine(l, iLine));
    }
    for (const General &g : kLast)
        keys.append(fromGeneral(g));
    // The default settings hold what the writer puts down for the defaults.
    SettingsValues defaults = SettingsValues::defaults();
    for (SettingsKey &k : keys) {
        k.defaultText = settingsText(k.kind, k.ref(defaults));
        std::visit([&k](auto *p) {
            if constexpr (std::is_arithmetic_v<std::remove_pointer_t<decltype(p)>>)
                k.val0 = double(*p);
        }, k.ref(defaults));
    }
    return keys;
}

} // namespace

const QList<SettingsKey> &settingsKeys()
{
    static const QList<SettingsKey> keys = buildKeys();
    return keys;
}

const SettingsKey *settingsKey(const QString &sKey)
{
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        const QList<SettingsKey> &keys = settingsKeys();
        for (int i = 0; i < keys.size(); ++i)
            h.insert(keys.at(i).key, i);
        return h;
    }();
    const auto it = index.constFind(sKey);
    return it == index.constEnd() ? nullptr : &settingsKeys().at(it.value());
}
