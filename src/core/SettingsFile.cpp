// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFile.h"

#include "SaveWhole.h"

#include "SettingsKeys.h"
#include "SidePath.h"
#include "TextLines.h"
#include "TitleLine.h"

#include <QFile>

#include <cmath>

namespace {

// Turns settings text into values and back, with the key table steering both ways. On reading,
// parseSettings splits the content into pairs, and applySettingsPair looks each key up, converts
// and bounds its value, stores it, then runs the key's rule. On writing, keyLine fetches a value
// through the same table and settingsLine pads it. Rules work from the values stored so far, so
// the order of lines in a file can change the result.
constexpr int kTextWidth = 39;   // key=value filled to this, the apostrophe follows

// Out-of-range values become the default and are not clamped: Grid-H=400 lies outside 160 to 322
// and gives 160. RowsRota bounds reals only, so here it leaves the number as it is.
int bounded(const SettingsKey &k, int iValue, const SettingsContext &ctx)
{
    switch (k.bound) {
    case SettingsBound::RowsNumb: return ctx.rowsNumb.check(iValue);
    case SettingsBound::RowsHeig: return ctx.rowsHeig.check(iValue);
    case SettingsBound::RowsSpac: return ctx.rowsSpac.check(iValue);
    case SettingsBound::RowsWidt: return ctx.rowsWidt.check(iValue);
    case SettingsBound::RowsOutl: return ctx.rowsOutl.check(iValue);
    case SettingsBound::Own: return iValue < k.mini || iValue > k.maxi ? int(k.val0) : iValue;
    case SettingsBound::RowsRota:
    case SettingsBound::None: break;
    }
    return iValue;
}

double boundedReal(const SettingsKey &k, double dValue, const SettingsContext &ctx)
{
    switch (k.bound) {
    case SettingsBound::RowsRota: return ctx.rowsRota.check(dValue);
    case SettingsBound::Own: return dValue < k.mini || dValue > k.maxi ? k.val0 : dValue;
    default: return dValue;
    }
}

// Reads sValue into the key's value by its kind and bound.
void readValue(const SettingsKey &k, const QString &sValue, const SettingsContext &ctx,
               const SettingsRef &ref)
{
    // The pointer type held in ref picks the overload, so a key's kind matters only where several
    // kinds share a type, as the three string kinds do.
    struct Read
    {
        const SettingsKey &k;
        const QString &sValue;
        const SettingsContext &ctx;
        void operator()(int *p) const { *p = bounded(k, settingsInt(sValue), ctx); }
        void operator()(bool *p) const { *p = settingsBool(sValue); }
        void operator()(double *p) const { *p = boundedReal(k, settingsReal(sValue), ctx); }
        void operator()(QString *p) const
        {
            // WindBack has no fallback member, so a bad colour there becomes black; the colours of
            // the line blocks fall back to the context's.
            if (k.kind == SettingsKind::Colour)
                *p = settingsColour(sValue, k.fallback ? ctx.*k.fallback
                                                       : QStringLiteral("#000000"));
            else if (k.kind == SettingsKind::Text)
                *p = sValue;
            else
                *p = sValue == QLatin1String("?") ? ctx.systemFontFamily : sValue;
        }
    };
    std::visit(Read{k, sValue, ctx}, ref);
}

// One key's line; a per-line key past the title file's lines takes line 0's value.
QString keyLine(const SettingsKey &k, SettingsValues &v, int iGridCols)
{
    // With iGridCols 2, Row3Heig keeps its name but gets the height of rows[0]. General keys have
    // line -1 and pass through unchanged.
    const int iSource = (k.line > iGridCols && k.line > 0) ? 0 : k.line;
    const QString sValue = settingsText(k.kind, k.value(v, iSource));
    return settingsLine(k.key + QLatin1Char('=') + sValue, k.comment);
}

// Compares against ASCII ranges because QChar::isDigit would also accept digits of other scripts.
bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

} // namespace

SettingsValues SettingsValues::defaults()
{
    SettingsValues v;
    for (int i = 2; i <= 4; ++i)
        v.rows[i].y = (i - 1) * 30;
    for (SettingsLine &row : v.rows)
        row.font.family = QStringLiteral("?");
    return v;
}

SettingsContext SettingsContext::forScreen(int iWidth, int iHeight)
{
    SettingsContext ctx;
    ctx.screenWidth = iWidth;
    ctx.screenHeight = iHeight;
    ctx.rowsWidt = {100, iWidth - 2, iWidth - 2};
    return ctx;
}

// Text that is no whole decimal number, or overflows int, counts as 0. The key's bound is applied
// afterwards, so GridFontSize=abc becomes 0 and then the default 9.
int settingsInt(const QString &sValue)
{
    bool bOk = false;
    const int iValue = sValue.toInt(&bOk, 10);
    return bOk ? iValue : 0;
}

bool settingsBool(const QString &sValue)
{
    // The match is exact: "True" and "1" both read as false.
    return sValue == QLatin1String("true");
}

double settingsReal(const QString &sValue)
{
    bool bOk = false;
    const double dValue = sValue.toDouble(&bOk);
    // "nan" and "inf" convert, but are no numbers a setting can hold.
    return bOk && std::isfinite(dValue) ? dValue : 0.0;
}

QString settingsColour(const QString &sValue, const QString &sFallback)
{
    // "#ABCDEF" passes and comes back as "#abcdef"; "#fff" and "red" give the fallback.
    if (sValue.size() != 7 || !sValue.startsWith(QLatin1Char('#')))
        return sFallback;
    for (int i = 1; i < 7; ++i) {
        if (!isHexDigit(sValue.at(i)))
            return sFallback;
    }
    // colours are kept as names in lower case
    return sValue.toLower();
}

QString settingsText(SettingsKind kind, const SettingsRef &ref)
{
    struct Text
    {
        SettingsKind kind;
        QString operator()(const int *p) const { return QString::number(*p); }
        QString operator()(const bool *p) const
        {
            return *p ? QStringLiteral("true") : QStringLiteral("false");
        }
        QString operator()(const QString *p) const { return *p; }
        QString operator()(const double *p) const
        {
            // A jump keeps one decimal, so 1 is written "1.0"; other reals take up to six
            // significant digits, so 1 is written "1".
            return kind == SettingsKind::Jump ? QString::number(*p, 'f', 1)
                                              : QString::number(*p, 'g', 6);
        }
    };
    return std::visit(Text{kind}, ref);
}

void applySettingsPair(const QString &sKey, const QString &sValue, const SettingsContext &ctx,
                       SettingsReadResult *r)
{
    // Caught before the table lookup, so it is not listed as unknown. Each occurrence records the
    // spacings as they stand at that line.
    if (sKey == QLatin1String("test")) {
        r->tests.append({r->values.rows[1].spac, r->values.rows[2].spac});
        return;
    }
    const SettingsKey *k = settingsKey(sKey);
    if (!k) {
        r->unknownKeys.append(sKey);
        return;
    }
    // Such a key is known but skipped: it enters neither applied nor unknownKeys.
    if (!k->read || (k->generalOnly && ctx.conf != 1))
        return;
    // The value must be stored before the rule runs, since the rule corrects it in place.
    // Grid-Y=-1 passes its bound, then gridTop makes it 880 on a 1080 high screen with a bar of 40
    // and a grid of 160.
    readValue(*k, sValue, ctx, k->ref(r->values));
    if (k->rule)
        k->rule(*r, k->line, ctx);
    r->applied.insert(sKey);
}

SettingsValues settingsOnScreen(const SettingsValues &v, const SettingsContext &ctx)
{
    SettingsValues placed = v;
    auto fit = [&ctx](SettingsRect &r) {
        // The inner qMax keeps the upper limit from going below 0 when the window is wider than
        // the screen. A grid 1278 wide saved at x 2000 moves to 642 on a 1920 screen.
        r.x = qBound(0, r.x, qMax(0, ctx.screenWidth - r.w));
        r.y = qBound(0, r.y, qMax(0, ctx.screenHeight - r.h));
    };
    fit(placed.menu);
    placed.grid.w = qMin(placed.grid.w, ctx.screenWidth);
    placed.grid.h = qMin(placed.grid.h, ctx.screenHeight);
    fit(placed.grid);
    return placed;
}

SettingsReadResult parseSettings(const QByteArray &content, const SettingsValues &current,
                                 const SettingsContext &ctx)
{
    SettingsReadResult r;
    r.values = current;
    // Its own line former: tags a title file left open never reach a setting.
    TitleLineForm former;
    // Lines end at LF, CR LF or a lone CR, as in the title files.
    const QString sText = QString::fromUtf8(content);
    TextLines lines(sText);
    QStringView raw;
    int iLine = 0;
    while (lines.next(&raw)) {
        const QString sLine = former.form(raw.toString());
        // Counted before the empty-line check, so reported numbers match the lines of the file.
        ++iLine;
        if (sLine.isEmpty())
            continue;
        const QStringList pieces = sLine.split(QLatin1Char('='), Qt::KeepEmptyParts);
        if (pieces.size() < 2) {
            r.linesWithoutEquals.append(iLine);
            continue;
        }
        const QString sKey = pieces.at(0).trimmed();
        // Comments may hold "=" themselves: "Lang=1 ' 0=english" splits into "Lang", "1 ' 0" and
        // "english", and cutting the second piece at the apostrophe leaves "1". A value therefore
        // ends at its own first "=" or apostrophe.
        const QString sValue = pieces.at(1).section(QLatin1Char('\''), 0, 0).trimmed();
        applySettingsPair(sKey, sValue, ctx, &r);
    }
    return r;
}

bool readSettingsFile(const QString &sPath, const SettingsValues &current,
                      const SettingsContext &ctx, SettingsReadResult *pResult, QString *pError)
{
    QFile oConf(sPath);
    // Not in text mode: it would drop the carriage returns that end lines.
    if (!oConf.open(QIODevice::ReadOnly)) {
        if (pError)
            *pError = oConf.errorString();
        return false;
    }
    const QByteArray content = oConf.readAll();
    // readAll has no way to report a failure itself, so without this check a partly read file
    // would be parsed as if complete.
    if (oConf.error() != QFileDevice::NoError) {
        if (pError)
            *pError = oConf.errorString();
        return false;
    }
    *pResult = parseSettings(content, current, ctx);
    return true;
}

QString settingsLine(const QString &sText, const QString &sComment)
{
    QString sLine = sText;
    // Longer text is not cut; the apostrophe then simply follows it further right.
    if (sLine.size() < kTextWidth)
        sLine = sLine.leftJustified(kTextWidth, QLatin1Char(' '));
    return sLine + QStringLiteral("' ") + sComment + QStringLiteral("\r\n");
}

QStringList settingsLineBlock(const SettingsValues &v, int iR, int iGridCols)
{
    SettingsValues values = v;  // the key table hands out writable values
    QStringList lines;
    for (const SettingsKey &k : settingsKeys()) {
        // General keys carry line -1, so without the second test an iR of -1 would collect them
        // all.
        if (k.line == iR && iR >= 0)
            lines.append(keyLine(k, values, iGridCols));
    }
    return lines;
}

QByteArray writeSettings(const SettingsValues &v, int iGridCols)
{
    SettingsValues values = v;
    QString sText;
    // Keys that are never read back, such as Cent-H and Row4Spac, are written too.
    for (const SettingsKey &k : settingsKeys())
        sText += keyLine(k, values, iGridCols);
    return sText.toUtf8();
}

bool writeSettingsFile(const QString &sPath, const QByteArray &content, QString *pError)
{
    return saveWhole(sPath, content, pError);
}

QString settingsGeneralPath(const QString &sHome)
{
    // Plain joining: without the closing slash the folder's name would run into the file's.
    return sHome + QStringLiteral("kelvo.cfg");
}

QString settingsTitlePath(const QString &sTitleFile)
{
    return titleSidePath(sTitleFile, QStringLiteral(".cfg"));
}
