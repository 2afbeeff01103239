#include "SettingsKeys.h"

#include <QHash>

namespace {

using K = SettingsKind;
using B = SettingsBound;
using F = SettingsField;

struct General
{
    const char *key;
    F field;
    K kind;
    B bound;
    bool read;
    const char *defaultText;
    const char *comment;
};

const General kFirst[] = {
    {"Cent-H", F::CentH, K::Integer, B::None, false, "-1", "center left"},
    {"Cent-V", F::CentV, K::Integer, B::None, false, "-1", "center top"},
    {"Grid-H", F::GridH, K::Integer, B::None, true, "160", "grid frame height"},
    {"Grid-W", F::GridW, K::Integer, B::None, true, "1278", "grid frame width"},
    {"Grid-X", F::GridX, K::Integer, B::None, true, "-1", "grid frame left"},
    {"Grid-Y", F::GridY, K::Integer, B::None, true, "-1", "grid frame top"},
    {"GridFontFami", F::GridFontFami, K::Family, B::None, true, "?", "grid font"},
    {"GridFontSize", F::GridFontSize, K::Integer, B::None, true, "9", "grid font size"},
    {"JumpBase", F::JumpBase, K::Jump, B::None, true, "0.2", "jump base (1/10 sec.)"},
    {"Lang", F::Lang, K::Integer, B::None, true, "0", "0=english,1=other (from Kelvo_Lang.txt)"},
    {"MenuLink", F::MenuLink, K::Boolean, B::None, true, "true", "menu linked to grid"},
    {"Menu-H", F::MenuH, K::Integer, B::None, true, "40", "menu height"},
    {"Menu-W", F::MenuW, K::Integer, B::None, true, "-1", "menu width"},
    {"Menu-X", F::MenuX, K::Integer, B::None, true, "-1", "menu left"},
    {"Menu-Y", F::MenuY, K::Integer, B::None, true, "-1", "menu top"},
};

const General kLast[] = {
    {"RowsHone", F::RowsHone, K::Integer, B::RowsHeig, true, "30", "height of one line"},
    {"RowsNumb", F::RowsNumb, K::Integer, B::RowsNumb, true, "4", "number of lines (min=1,max=4)"},
    {"RowsSpac", F::RowsSpac, K::Integer, B::RowsSpac, true, "0", "space between lines"},
    {"Rows-H", F::RowsH, K::Integer, B::None, true, "120", "display frame height"},
    {"Rows-W", F::RowsW, K::Integer, B::RowsWidt, true, "-1", "display frame width"},
    {"Rows-X", F::RowsX, K::Integer, B::None, true, "1", "display frame left"},
    {"Rows-Y", F::RowsY, K::Integer, B::None, true, "1", "display frame top"},
    {"TextSecoItal", F::TextSecoItal, K::Boolean, B::None, true, "false", "Second text line in italic"},
    {"TextSecoText", F::TextSecoText, K::Boolean, B::None, true, "false",
     "Single text line displayed on second line"},
    {"WindBack", F::WindBack, K::Colour, B::None, true, "#000000", "screen background color"},
};

// Per-line keys; an empty comment stands for "line N background color".
const General kLine[] = {
    {"BackColo", F::BackColo, K::Colour, B::None, true, "#000000", ""},
    {"FontItal", F::FontItal, K::Boolean, B::None, true, "false", "     font italic"},
    {"FontName", F::FontName, K::Family, B::None, true, "?", "     font"},
    {"FontSize", F::FontSize, K::Integer, B::None, true, "22", "     font size"},
    {"FontWeig", F::FontWeig, K::Integer, B::None, true, "50", "     font weight"},
    {"Heig", F::Heig, K::Integer, B::RowsHeig, true, "30", "     height"},
    {"Hori", F::Hori, K::Integer, B::None, true, "0", "     alignment hori. (left=-1,center=0,right=1)"},
    {"Outl", F::Outl, K::Integer, B::None, true, "0", "     outline thickness"},
    {"OutlColo", F::OutlColo, K::Colour, B::None, true, "#ffff00", "     outline color"},
    {"Rota", F::Rota, K::Real, B::None, true, "0", "     rotation"},
    {"Show", F::Show, K::Boolean, B::None, true, "true", "     shown"},
    {"Spac", F::Spac, K::Integer, B::RowsSpac, true, "0", "     spacing"},
    {"TextColo", F::TextColo, K::Colour, B::None, true, "#ffffff", "     text colour"},
    {"Vert", F::Vert, K::Integer, B::None, true, "0", "     alignment vert. (top=1,center=0,bottom=-1)"},
    {"Widt", F::Widt, K::Integer, B::RowsWidt, true, "-1", "     width"},
    {"-X", F::X, K::Integer, B::None, true, "0", "     left (always 0)"},
    {"-Y", F::Y, K::Integer, B::None, true, "0", "     top"},
};
static_assert(std::size(kLine) == kSettingsLineKeys);

SettingsKey fromGeneral(const General &g)
{
    return {QString::fromLatin1(g.key), g.field, -1, g.kind, g.bound, g.read,
            QString::fromLatin1(g.defaultText), QString::fromLatin1(g.comment)};
}

QList<SettingsKey> buildKeys()
{
    QList<SettingsKey> keys;
    for (const General &g : kFirst)
        keys.append(fromGeneral(g));
    for (int iLine = 0; iLine <= 4; ++iLine) {
        for (const General &g : kLine) {
            SettingsKey k = fromGeneral(g);
            k.key = QStringLiteral("Row") + QString::number(iLine) + k.key;
            k.line = iLine;
            if (k.comment.isEmpty())
                k.comment = settingsLineComment(iLine);
            if (k.field == F::Y)
                k.defaultText = QString::number(iLine <= 1 ? 0 : (iLine - 1) * 30);
            // The last line has no spacing below it: written, never read.
            if (k.field == F::Spac && iLine == 4)
                k.read = false;
            keys.append(k);
        }
    }
    for (const General &g : kLast)
        keys.append(fromGeneral(g));
    return keys;
}

} // namespace

QString settingsLineComment(int iLine)
{
    return QStringLiteral("line ") + QString::number(iLine) + QStringLiteral(" background color");
}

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
