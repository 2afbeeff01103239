#include "SettingsFile.h"

#include "SaveWhole.h"

#include "SettingsKeys.h"
#include "SidePath.h"
#include "TitleLine.h"

#include <QFile>

#include <cmath>

namespace {

constexpr int kTextWidth = 39;   // key=value filled to this, the apostrophe follows

using F = SettingsField;

int bounded(const SettingsKey &k, int iValue, const SettingsContext &ctx)
{
    switch (k.bound) {
    case SettingsBound::RowsNumb: return ctx.rowsNumb.check(iValue);
    case SettingsBound::RowsHeig: return ctx.rowsHeig.check(iValue);
    case SettingsBound::RowsSpac: return ctx.rowsSpac.check(iValue);
    case SettingsBound::RowsWidt: return ctx.rowsWidt.check(iValue);
    case SettingsBound::None: break;
    }
    return iValue;
}

QString family(const QString &sValue, const SettingsContext &ctx)
{
    return sValue == QLatin1String("?") ? ctx.systemFontFamily : sValue;
}

// fMenuAdapt(mode) as far as the settings see it: the bar takes the mode's
// width, binds to the grid window when a file is shown, and is centred
// while default or general settings are in force.
void adaptMenu(int iMode, const SettingsContext &ctx, SettingsReadResult *r)
{
    SettingsValues &v = r->values;
    r->menuMode = iMode;
    v.menu.w = ctx.menuWidths[iMode];
    if (iMode != 0)
        v.menuLink = v.gridLink;
    if (ctx.conf != 2)
        v.menu.x = (ctx.screenWidth - v.menu.w) / 2;
}

void applyMenuWidth(int iValue, const SettingsContext &ctx, SettingsReadResult *r)
{
    const bool bFileConf = ctx.conf == 2;
    const bool bGeneral = ctx.conf == 1;
    if (!ctx.titleLoaded) {
        if (bFileConf)
            r->values.menu.w = iValue;
        else
            adaptMenu(0, ctx, r);
    } else {
        if (bGeneral)
            adaptMenu(ctx.subRip ? 2 : 1, ctx, r);
        else
            r->values.menu.w = iValue;
    }
}

void applyLine(const SettingsKey &k, const QString &sValue, const SettingsContext &ctx,
               SettingsReadResult *r)
{
    SettingsLine &row = r->values.rows[k.line];
    switch (k.field) {
    case F::BackColo: row.colB = settingsColour(sValue, ctx.rowsBack); break;
    case F::FontItal: row.font.italic = settingsBool(sValue); break;
    case F::FontName: row.font.family = family(sValue, ctx); break;
    case F::FontSize: row.font.pointSize = settingsInt(sValue); break;
    case F::FontWeig: row.font.weight = settingsInt(sValue); break;
    case F::Heig: row.heig = row.savH = bounded(k, settingsInt(sValue), ctx); break;
    case F::Hori: row.hori = settingsInt(sValue); break;
    case F::Outl: row.outl = settingsInt(sValue); break;
    case F::OutlColo: row.colO = settingsColour(sValue, ctx.outlColo); break;
    case F::Rota: row.rota = settingsReal(sValue); break;
    case F::Show: row.show = settingsBool(sValue); break;
    case F::Spac: row.spac = row.savS = bounded(k, settingsInt(sValue), ctx); break;
    case F::TextColo: row.colF = settingsColour(sValue, ctx.rowsColo); break;
    case F::Vert: row.vert = settingsInt(sValue); break;
    case F::Widt: row.widt = bounded(k, settingsInt(sValue), ctx); break;
    case F::X: row.x = settingsInt(sValue); break;
    case F::Y: row.y = settingsInt(sValue); break;
    default: break;
    }
}

void applyGeneral(const SettingsKey &k, const QString &sValue, const SettingsContext &ctx,
                  SettingsReadResult *r)
{
    SettingsValues &v = r->values;
    const int iValue = k.kind == SettingsKind::Integer ? bounded(k, settingsInt(sValue), ctx) : 0;
    switch (k.field) {
    case F::GridH: v.grid.h = iValue; break;
    case F::GridW: v.grid.w = iValue; break;
    case F::GridX: v.grid.x = iValue < 0 ? (ctx.screenWidth - v.grid.w) / 2 : iValue; break;
    case F::GridY:
        v.grid.y = iValue < 0 ? ctx.screenHeight - v.menu.h - v.grid.h : iValue;
        break;
    case F::GridFontFami: v.gridFontFamily = family(sValue, ctx); break;
    case F::GridFontSize: v.gridFontSize = iValue; break;
    case F::JumpBase: v.jumpBase = settingsReal(sValue); break;
    case F::Lang: v.lang = iValue == 1 ? 1 : 0; break;
    case F::MenuLink:
        v.gridLink = settingsBool(sValue);
        if (!ctx.firstFile)
            v.menuLink = v.gridLink;
        break;
    case F::MenuH: v.menu.h = iValue; break;
    case F::MenuW: applyMenuWidth(iValue, ctx, r); break;
    case F::MenuX:
        v.menu.x = (iValue < 0 || ctx.conf != 2) ? (ctx.screenWidth - v.menu.w) / 2 : iValue;
        break;
    case F::MenuY: v.menu.y = iValue < 0 ? ctx.screenHeight - v.menu.h : iValue; break;
    case F::RowsHone: v.rowsHone = iValue; break;
    case F::RowsNumb: v.rowsNumb = iValue; break;
    case F::RowsSpac: v.rowsSpac = iValue; break;
    case F::RowsH: v.frame.h = iValue; break;
    case F::RowsW: v.frame.w = iValue; break;
    case F::RowsX: v.frame.x = iValue; break;
    case F::RowsY: v.frame.y = iValue; break;
    case F::TextSecoItal: v.secoItal = settingsBool(sValue); break;
    case F::TextSecoText: v.secoText = settingsBool(sValue); break;
    case F::WindBack: v.windBack = settingsColour(sValue, QStringLiteral("#000000")); break;
    default: break;
    }
}

QString boolText(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

QString realText(double d)
{
    return QString::number(d, 'g', 6);
}

QString lineValue(const SettingsLine &row, SettingsField field)
{
    switch (field) {
    case F::BackColo: return row.colB;
    case F::FontItal: return boolText(row.font.italic);
    case F::FontName: return row.font.family;
    case F::FontSize: return QString::number(row.font.pointSize);
    case F::FontWeig: return QString::number(row.font.weight);
    case F::Heig: return QString::number(row.heig);
    case F::Hori: return QString::number(row.hori);
    case F::Outl: return QString::number(row.outl);
    case F::OutlColo: return row.colO;
    case F::Rota: return realText(row.rota);
    case F::Show: return boolText(row.show);
    case F::Spac: return QString::number(row.spac);
    case F::TextColo: return row.colF;
    case F::Vert: return QString::number(row.vert);
    case F::Widt: return QString::number(row.widt);
    case F::X: return QString::number(row.x);
    case F::Y: return QString::number(row.y);
    default: return QString();
    }
}

QString generalValue(const SettingsValues &v, SettingsField field)
{
    switch (field) {
    case F::CentH: return QString::number(v.centH);
    case F::CentV: return QString::number(v.centV);
    case F::GridH: return QString::number(v.grid.h);
    case F::GridW: return QString::number(v.grid.w);
    case F::GridX: return QString::number(v.grid.x);
    case F::GridY: return QString::number(v.grid.y);
    case F::GridFontFami: return v.gridFontFamily;
    case F::GridFontSize: return QString::number(v.gridFontSize);
    case F::JumpBase: return QString::number(v.jumpBase, 'f', 1);
    case F::Lang: return QString::number(v.lang);
    case F::MenuLink: return boolText(v.gridLink);
    case F::MenuH: return QString::number(v.menu.h);
    case F::MenuW: return QString::number(v.menu.w);
    case F::MenuX: return QString::number(v.menu.x);
    case F::MenuY: return QString::number(v.menu.y);
    case F::RowsHone: return QString::number(v.rowsHone);
    case F::RowsNumb: return QString::number(v.rowsNumb);
    case F::RowsSpac: return QString::number(v.rowsSpac);
    case F::RowsH: return QString::number(v.frame.h);
    case F::RowsW: return QString::number(v.frame.w);
    case F::RowsX: return QString::number(v.frame.x);
    case F::RowsY: return QString::number(v.frame.y);
    case F::TextSecoItal: return boolText(v.secoItal);
    case F::TextSecoText: return boolText(v.secoText);
    case F::WindBack: return v.windBack;
    default: return QString();
    }
}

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

int settingsInt(const QString &sValue)
{
    bool bOk = false;
    const int iValue = sValue.toInt(&bOk, 10);
    return bOk ? iValue : 0;
}

bool settingsBool(const QString &sValue)
{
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
    if (sValue.size() != 7 || !sValue.startsWith(QLatin1Char('#')))
        return sFallback;
    for (int i = 1; i < 7; ++i) {
        if (!isHexDigit(sValue.at(i)))
            return sFallback;
    }
    // colours are kept as names in lower case
    return sValue.toLower();
}

void applySettingsPair(const QString &sKey, const QString &sValue, const SettingsContext &ctx,
                       SettingsReadResult *r)
{
    if (sKey == QLatin1String("test")) {
        r->tests.append({r->values.rows[1].spac, r->values.rows[2].spac});
        return;
    }
    const SettingsKey *k = settingsKey(sKey);
    if (!k) {
        r->unknownKeys.append(sKey);
        return;
    }
    if (!k->read)
        return;
    if (k->line >= 0)
        applyLine(*k, sValue, ctx, r);
    else
        applyGeneral(*k, sValue, ctx, r);
    r->applied.insert(sKey);
}

SettingsReadResult parseSettings(const QByteArray &content, const SettingsValues &current,
                                 const SettingsContext &ctx)
{
    SettingsReadResult r;
    r.values = current;
    // Its own line former: tags a title file left open never reach a setting.
    TitleLineForm former;
    // as a text-mode read gives it, so CR LF and LF files read alike
    QByteArray text = content;
    text.replace('\r', QByteArray());
    qsizetype iFrom = 0;
    int iLine = 0;
    while (iFrom < text.size()) {
        qsizetype iEnd = text.indexOf('\n', iFrom);
        if (iEnd < 0)
            iEnd = text.size();
        const QString sLine = former.form(QString::fromUtf8(text.constData() + iFrom, iEnd - iFrom));
        iFrom = iEnd + 1;
        ++iLine;
        if (sLine.isEmpty())
            continue;
        const QStringList pieces = sLine.split(QLatin1Char('='), Qt::KeepEmptyParts);
        if (pieces.size() < 2) {
            r.linesWithoutEquals.append(iLine);
            continue;
        }
        const QString sKey = pieces.at(0).trimmed();
        const QString sValue = pieces.at(1).section(QLatin1Char('\''), 0, 0).trimmed();
        applySettingsPair(sKey, sValue, ctx, &r);
    }
    return r;
}

bool readSettingsFile(const QString &sPath, const SettingsValues &current,
                      const SettingsContext &ctx, SettingsReadResult *pResult, QString *pError)
{
    QFile oConf(sPath);
    if (!oConf.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (pError)
            *pError = oConf.errorString();
        return false;
    }
    const QByteArray content = oConf.readAll();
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
    if (sLine.size() < kTextWidth)
        sLine = sLine.leftJustified(kTextWidth, QLatin1Char(' '));
    return sLine + QStringLiteral("' ") + sComment + QStringLiteral("\r\n");
}

QStringList settingsLineBlock(const SettingsValues &v, int iR, int iGridCols)
{
    QStringList lines;
    if (iR < 0 || iR > 4)
        return lines;
    const SettingsLine &row = (iR > iGridCols && iR > 0) ? v.rows[0] : v.rows[iR];
    for (const SettingsKey &k : settingsKeys()) {
        if (k.line == iR)
            lines.append(settingsLine(k.key + QLatin1Char('=') + lineValue(row, k.field), k.comment));
    }
    return lines;
}

QByteArray writeSettings(const SettingsValues &v, int iGridCols)
{
    QString sText;
    int iBlock = -1;
    for (const SettingsKey &k : settingsKeys()) {
        if (k.line < 0) {
            sText += settingsLine(k.key + QLatin1Char('=') + generalValue(v, k.field), k.comment);
        } else if (k.line != iBlock) {
            iBlock = k.line;
            sText += settingsLineBlock(v, iBlock, iGridCols).join(QString());
        }
    }
    return sText.toUtf8();
}

bool writeSettingsFile(const QString &sPath, const QByteArray &content, QString *pError)
{
    return saveWhole(sPath, content, pError);
}

QString settingsGeneralPath(const QString &sHome)
{
    return sHome + QStringLiteral("kelvo.cfg");
}

QString settingsTitlePath(const QString &sTitleFile)
{
    return titleSidePath(sTitleFile, QStringLiteral(".cfg"));
}
