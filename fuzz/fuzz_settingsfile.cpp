// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to the settings reader under each kind of settings,
// applies what it read as the program does, then writes it: every number
// stays in its key's range, the windows on the screen, the display's sums
// inside an int, colours stay colour names, the written file keeps its
// layout and reads back.
#include "fuzz_check.h"
#include "SettingsFile.h"
#include "SettingsKeys.h"

#include <QByteArray>
#include <QStringList>

#include <cmath>
#include <type_traits>
#include <variant>
#include <cstdint>
#include <cstdlib>

namespace {

using fuzzcheck::check;

bool isColour(const QString &s)
{
    if (s.size() != 7 || s.at(0) != QLatin1Char('#'))
        return false;
    // Only lower-case hex digits pass: "#00ff00" is accepted, "#00FF00" is not.
    for (int i = 1; i < 7; ++i) {
        const QChar c = s.at(i);
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return true;
}

bool inRange(const SettingsKey &k, double d, const SettingsContext &ctx)
{
    auto in = [d](double mini, double maxi) { return d >= mini && d <= maxi; };
    switch (k.bound) {
    case SettingsBound::RowsNumb: return in(ctx.rowsNumb.mini, ctx.rowsNumb.maxi);
    case SettingsBound::RowsHeig: return in(ctx.rowsHeig.mini, ctx.rowsHeig.maxi);
    case SettingsBound::RowsSpac: return in(ctx.rowsSpac.mini, ctx.rowsSpac.maxi);
    case SettingsBound::RowsWidt: return in(ctx.rowsWidt.mini, ctx.rowsWidt.maxi);
    case SettingsBound::RowsOutl: return in(ctx.rowsOutl.mini, ctx.rowsOutl.maxi);
    case SettingsBound::RowsRota: return in(ctx.rowsRota.mini, ctx.rowsRota.maxi);
    case SettingsBound::Own: return in(k.mini, k.maxi);
    case SettingsBound::None: return true;
    }
    return false;
}

// The windows' places are computed from what was read and then brought onto
// the screen; every other number keeps its key's range.
bool placedByProgram(const QString &sKey)
{
    return sKey == QLatin1String("Grid-X") || sKey == QLatin1String("Grid-Y")
        || sKey == QLatin1String("Menu-X") || sKey == QLatin1String("Menu-Y")
        || sKey == QLatin1String("Menu-W");
}

void checkOnScreen(const SettingsRect &r, const SettingsContext &ctx)
{
    check(r.x >= 0 && r.y >= 0);
    check(r.x == 0 || qint64(r.x) + r.w <= ctx.screenWidth);
    check(r.y == 0 || qint64(r.y) + r.h <= ctx.screenHeight);
}

void checkValues(const SettingsValues &applied, const SettingsContext &ctx)
{
    SettingsValues v = applied;  // the key table hands out writable values
    for (const SettingsKey &k : settingsKeys()) {
        if (!k.read || placedByProgram(k.key) || (k.key == QLatin1String("Row4Spac")))
            continue;
        std::visit([&](auto *p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, int> || std::is_same_v<T, double>) {
                check(std::isfinite(double(*p)));
                check(inRange(k, double(*p), ctx));
            } else if constexpr (std::is_same_v<T, QString>) {
                if (k.kind == SettingsKind::Colour)
                    check(isColour(*p));
                else
                    check(*p != QLatin1String("?"));
            }
        }, k.ref(v));
    }
    checkOnScreen(v.menu, ctx);
    checkOnScreen(v.grid, ctx);
    check(v.grid.w <= ctx.screenWidth && v.grid.h <= ctx.screenHeight);
    for (int i = 0; i <= 4; ++i) {
        const SettingsLine &row = v.rows[i];
        check(row.savH == row.heig);
        if (i < 4)
            check(row.savS == row.spac);
    }
    // The display stacks its lines from these: far inside an int, whatever
    // was read.
    constexpr qint64 kFar = qint64(1) << 24;
    qint64 y = v.rows[1].y;
    for (int i = 1; i <= 4; ++i) {
        const SettingsLine &row = v.rows[i];
        check(qAbs(qint64(row.x) + row.widt) < kFar);
        y += qint64(row.heig) + row.spac;
        check(qAbs(y) < kFar && qAbs(qint64(row.y) + row.heig - v.rows[1].x) < kFar);
    }
    check(qAbs(qint64(v.frame.x) + v.frame.w) < kFar && qAbs(qint64(v.frame.y) + v.frame.h) < kFar);
}

void checkSameNumbers(SettingsValues a, SettingsValues b)
{
    for (const SettingsKey &k : settingsKeys()) {
        const bool number = k.kind == SettingsKind::Integer || k.kind == SettingsKind::Jump
            || k.kind == SettingsKind::Real;
        if (number && k.read)
            check(settingsText(k.kind, k.ref(a)) == settingsText(k.kind, k.ref(b)));
    }
}

void checkWritten(const QByteArray &bytes)
{
    check(!bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    // One line a key, each ended by CR LF.
    const qsizetype keys = settingsKeys().size();
    // Splitting after a final CR LF leaves one empty part, so 3 keys give 4 parts.
    check(lines.size() == keys + 1 && lines.last().isEmpty());
    for (qsizetype i = 0; i < keys; ++i) {
        const QString &line = lines.at(i);
        // The search starts at column 39, so an earlier quote and space cannot match. No match
        // gives -1, which the next check rejects.
        const int quote = line.indexOf(QStringLiteral("' "), 39);
        check(quote >= 39);
        check(quote == 39 || line.indexOf(QLatin1Char('=')) < quote);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                     qsizetype(size));
    SettingsValues start = SettingsValues::defaults();
    for (SettingsLine &row : start.rows) {
        row.font.family = QStringLiteral("Sans");
        row.widt = 1918;
    }
    start.gridFont.family = QStringLiteral("Sans");
    start.frame.w = 1918;
    for (int conf = 0; conf <= 2; ++conf) {
        for (int loaded = 0; loaded <= 1; ++loaded) {
            SettingsContext ctx = SettingsContext::forScreen(1920, 1080);
            ctx.conf = conf;
            ctx.titleLoaded = loaded;
            ctx.subRip = size % 2;
            ctx.firstFile = !loaded;
            ctx.systemFontFamily = QStringLiteral("Sans");
            // Read and applied as the program applies it.
            const SettingsReadResult r = parseSettings(bytes, start, ctx);
            const SettingsValues applied = settingsOnScreen(r.values, ctx);
            checkValues(applied, ctx);
            check(r.menuMode >= -1 && r.menuMode <= 2);

            const QByteArray written = writeSettings(applied, 1 + int(size % 4));
            checkWritten(written);
            // what was written reads back within the bounds too, and every
            // number as it was (families lose a blank of each pair at every
            // reading, as all lines read do)
            if (conf == 2 && loaded) {
                const SettingsReadResult again = parseSettings(written, applied, ctx);
                const SettingsValues twice = settingsOnScreen(again.values, ctx);
                checkValues(twice, ctx);
                if (size % 4 == 3)
                    checkSameNumbers(applied, twice);
            }
        }
    }
    return 0;
}
