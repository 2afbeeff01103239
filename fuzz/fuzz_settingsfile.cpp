// Feeds any bytes to the settings reader under each kind of settings, then
// writes what it read: bounded values stay in their bounds, colours stay
// colour names, the written file keeps its layout and reads back.
#include "SettingsFile.h"
#include "SettingsKeys.h"

#include <QByteArray>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Each input is parsed from the same starting values under six contexts: conf 0 to 2, each with
// titleLoaded off and on. Every result passes through checkValues, then writeSettings, then
// checkWritten. A condition that fails ends in check, whose abort makes the fuzzer report the
// input as a crash. Only the last context parses the written bytes again, starting from the values
// just read.
void check(bool ok)
{
    if (!ok)
        std::abort();
}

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

void checkValues(const SettingsValues &v, const SettingsContext &ctx)
{
    // Both ends belong to the range, so a value equal to mini or maxi passes.
    auto in = [](const SettingsBounds &b, int i) { return i >= b.mini && i <= b.maxi; };
    check(in(ctx.rowsNumb, v.rowsNumb));
    check(in(ctx.rowsHeig, v.rowsHone));
    check(in(ctx.rowsSpac, v.rowsSpac));
    check(in(ctx.rowsWidt, v.frame.w));
    check(v.lang == 0 || v.lang == 1);
    check(std::isfinite(v.jumpBase));
    check(isColour(v.windBack));
    for (int i = 0; i <= 4; ++i) {
        const SettingsLine &row = v.rows[i];
        check(in(ctx.rowsHeig, row.heig) && row.savH == row.heig);
        check(in(ctx.rowsWidt, row.widt));
        // Spacing is checked for rows 0 to 3 only, while the other checks cover row 4 too.
        if (i < 4)
            check(in(ctx.rowsSpac, row.spac) && row.savS == row.spac);
        check(isColour(row.colB) && isColour(row.colF) && isColour(row.colO));
        check(std::isfinite(row.rota));
        check(row.font.family != QLatin1String("?"));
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
    // The bytes are not copied, so this array must not outlive the call that owns data.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                     qsizetype(size));
    SettingsValues start = SettingsValues::defaults();
    for (SettingsLine &row : start.rows) {
        row.font.family = QStringLiteral("Sans");
        row.widt = 1918;
    }
    start.frame.w = 1918;
    for (int conf = 0; conf <= 2; ++conf) {
        for (int loaded = 0; loaded <= 1; ++loaded) {
            SettingsContext ctx = SettingsContext::forScreen(1920, 1080);
            ctx.conf = conf;
            ctx.titleLoaded = loaded;
            // The input's length picks the variant, which leaves its bytes wholly to the parser:
            // size 7 sets subRip here and passes 4 to writeSettings.
            ctx.subRip = size % 2;
            ctx.firstFile = !loaded;
            ctx.systemFontFamily = QStringLiteral("Sans");
            const SettingsReadResult r = parseSettings(bytes, start, ctx);
            checkValues(r.values, ctx);
            check(r.menuMode >= -1 && r.menuMode <= 2);

            const QByteArray written = writeSettings(r.values, 1 + int(size % 4));
            checkWritten(written);
            // what was written reads back within the bounds too
            if (conf == 2 && loaded) {
                const SettingsReadResult again = parseSettings(written, r.values, ctx);
                checkValues(again.values, ctx);
            }
        }
    }
    return 0;
}
