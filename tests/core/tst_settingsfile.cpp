// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFile.h"
#include "SettingsKeys.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <type_traits>

namespace {

// KELVO_TEST_DATA must expand to a string literal, since the compiler joins it to the rest of the
// path. The path then climbs two folders from there to reach the default file in the source tree,
// so moving either folder breaks the two tests that read it.
const QString kDefaultFile = QStringLiteral(KELVO_TEST_DATA "/../../src/Help/Kelvo_Default.cfg");

// Splits on the CR LF pair alone, so a lone CR or LF stays inside its line and makes a comparison
// fail instead of passing as a line end. "a\r\nb\r\n" gives two lines, and so does "a\r\nb".
QStringList splitCrLf(const QByteArray &bytes)
{
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    // Text that ends in CR LF leaves one empty piece after the last split, which is no line of the
    // file. Just that one is dropped; empty lines further up stay and still count.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// key -> value text as the writer puts them down
QHash<QString, QString> written(const SettingsValues &v, int iGridCols = 4)
{
    QHash<QString, QString> map;
    for (const QString &sLine : splitCrLf(writeSettings(v, iGridCols))) {
        // "Grid-H=160 (blanks) ' grid frame height" is cut at the apostrophe and blank, trimmed to
        // "Grid-H=160", then split at the first equals sign. The value takes all that follows that
        // sign, so a further one would stay in it.
        const QString sText = sLine.section(QStringLiteral("' "), 0, 0).trimmed();
        map.insert(sText.section(QLatin1Char('='), 0, 0), sText.section(QLatin1Char('='), 1));
    }
    return map;
}

// A state unlike the defaults, so that "replaced by the default" and
// "kept" can be told apart.
SettingsValues current()
{
    // RowsHone is a typical case: 20 here, 30 by default. After "RowsHone=101" a result of 20
    // would mean the line was skipped, 100 that it was clamped, and 30 that the default was put
    // in.
    SettingsValues v = SettingsValues::defaults();
    v.rowsNumb = 2;
    v.rowsHone = 20;
    v.rowsSpac = 7;
    // Height and spacing each have a saved twin (savH, savS). Both start equal here, so a test
    // that finds them changed knows that the reader set the two together.
    v.rows[1].heig = v.rows[1].savH = 20;
    v.rows[1].spac = v.rows[1].savS = 5;
    v.rows[2].spac = 6;
    v.rows[3].widt = 700;
    // Row4Spac is never taken from a file, so this 9 must survive each read; several tests look
    // for it.
    v.rows[4].spac = 9;
    v.frame = {10, 20, 800, 100};
    v.menu = {50, 60, 300, 40};
    v.grid = {5, 6, 1278, 160};
    v.gridLink = true;
    v.menuLink = true;
    v.centH = 11;
    v.lang = 0;
    v.windBack = QStringLiteral("#010203");
    for (SettingsLine &row : v.rows)
        row.font.family = QStringLiteral("Cur");
    v.gridFont.family = QStringLiteral("Cur");
    return v;
}

// iConf picks whose settings are read: 0 the defaults, 1 the general settings, 2 a title file's
// own. The three colours and the family are odd values found nowhere else, so a result such as
// "#123456" proves that the fallback came from the context and not from the defaults or the state
// before.
SettingsContext context(int iConf = 0, bool bLoaded = false, bool bSrt = false)
{
    SettingsContext ctx = SettingsContext::forScreen(1920, 1080);
    ctx.conf = iConf;
    ctx.titleLoaded = bLoaded;
    ctx.subRip = bSrt;
    ctx.systemFontFamily = QStringLiteral("SysFam");
    ctx.rowsBack = QStringLiteral("#123456");
    ctx.outlColo = QStringLiteral("#654321");
    ctx.rowsColo = QStringLiteral("#abcdef");
    return ctx;
}

// Every value valid, every position placed and no family "?", so that each
// value read stands as it is.
SettingsValues valid()
{
    // Starts from the defaults and replaces what the reader would work out for itself: a family
    // "?" becomes the system's, and a position of -1 is computed from the screen. With such values
    // left in, text written and read back would differ for reasons that have nothing to do with
    // the key under test.
    SettingsValues v = SettingsValues::defaults();
    for (SettingsLine &row : v.rows) {
        row.font.family = QStringLiteral("Sans");
        // 1918 is the widest a line may be on the 1920 pixel screen of context(), so this value
        // sits on its upper bound.
        row.widt = 1918;
    }
    v.gridFont.family = QStringLiteral("Sans");
    v.grid = {10, 20, 1278, 160};
    v.menu = {30, 40, 300, 40};
    v.frame.w = 1918;
    return v;
}

// Changes key k's value in v, the iTry-th way; false when there is none.
// Integers step by 25, then by 1 up and down, reals by 1.5, then 0.5, to
// find one its bound keeps.
bool changeValue(const SettingsKey &k, SettingsValues &v, int iTry)
{
    // The visitor gets a typed pointer into v, and the change is made in place. Each call should
    // get a fresh copy, because the steps are meant to start from the same value: RowsNumb at 4 is
    // tried as 29, then 5, both too large, then 3, which its range of 1 to 4 keeps.
    return std::visit([&](auto *p) {
        using T = std::remove_pointer_t<decltype(p)>;
        if constexpr (std::is_same_v<T, int>) {
            const int steps[] = {25, 1, -1};
            if (iTry >= 3)
                return false;
            *p += steps[iTry];
            return true;
        } else if constexpr (std::is_same_v<T, double>) {
            // JumpBase needs the second step: 0.2 becomes 1.7, which is over its limit of 1.0,
            // then 0.7, which is kept. A rotation of 0 already passes with 1.5.
            const double steps[] = {1.5, 0.5};
            if (iTry >= 2)
                return false;
            *p += steps[iTry];
            return true;
        } else {
            // Flags and texts have one try, as no numeric bound can turn the new value down. The
            // caller relies on false here to end its loop.
            if (iTry > 0)
                return false;
            // This has to be decided at compile time: the lambda is compiled once for each type,
            // and the text assignment would not compile for a bool. Colours need a well-formed "#"
            // value, or the reader would put its fallback in.
            if constexpr (std::is_same_v<T, bool>)
                *p = !*p;
            else
                *p = k.kind == SettingsKind::Colour ? QStringLiteral("#a1b2c3") : "Family " + k.key;
            return true;
        }
    }, k.ref(v));
}

// Drops the type of the pointer, so that the places of an int and a text, for example, can be
// compared with each other.
const void *address(const SettingsRef &ref)
{
    return std::visit([](auto *p) { return static_cast<const void *>(p); }, ref);
}

} // namespace

// Checks the settings reader and writer against each other and against the default file. Qt Test
// runs each private slot as a test, and a slot ending in _data fills the table for the slot of the
// same name, which then runs once for each row. Most tests parse a piece of text over current() or
// valid() in a chosen context(), then compare either single fields or the text that written() gets
// back from the writer. No test keeps state for the next, so they can be run alone or in another
// order.
class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void reader_data();
    void reader();
    void everyNumberBounded_data();
    void everyNumberBounded();
    void menuWidth_data();
    void menuWidth();
    void menuLink();
    void savedHeightAndSpacing();
    void oddLinesNeverStopReading();
    void langOnlyChangesLang();
    void defaultFileAtStartUp();
    void writerLayout();
    void longTextStaysWhole();
    void defaultFileMatchesWriter();
    void linesPastTheFileUseLineZero();
    void roundTrip();
    void realsWritten();
    void keyTable();
    void audienceScreenGeneralOnly_data();
    void audienceScreenGeneralOnly();
    void everyKey_data();
    void everyKey();
    void fileIo();
    void titlePath_data();
    void titlePath();
};

// Each row is one small file, the kind of settings it is read as, and the text the writer must
// then give for one key. The read starts from current(), so an expected value has to be judged
// against the values set there.
void TestSettingsFile::reader_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("conf");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // bounded values: replaced by the default, never clamped
    QTest::newRow("numb 7") << QByteArray("RowsNumb=7") << 0 << "RowsNumb" << "4";
    // This row tells replacing from clamping: a clamped 0 would give 1, the lowest number allowed,
    // while the default is 4. The row for 7 could not show it, since 4 is also the upper limit.
    QTest::newRow("numb 0") << QByteArray("RowsNumb=0") << 0 << "RowsNumb" << "4";
    QTest::newRow("numb 1") << QByteArray("RowsNumb=1") << 0 << "RowsNumb" << "1";
    QTest::newRow("heig 101") << QByteArray("Row1Heig=101") << 0 << "Row1Heig" << "30";
    // Rows like this one hold the edge of a range, where the value must stand; 0 is a proper
    // height and does not mean "not set".
    QTest::newRow("heig 0") << QByteArray("Row1Heig=0") << 0 << "Row1Heig" << "0";
    QTest::newRow("spac -21") << QByteArray("Row1Spac=-21") << 0 << "Row1Spac" << "0";
    QTest::newRow("spac 200") << QByteArray("Row3Spac=200") << 0 << "Row3Spac" << "200";
    // The 9 is the spacing in current(): the line is passed over, and neither the 3 nor a default
    // gets in.
    QTest::newRow("spac line 4 ignored") << QByteArray("Row4Spac=3") << 0 << "Row4Spac" << "9";
    QTest::newRow("widt -1") << QByteArray("Row3Widt=-1") << 0 << "Row3Widt" << "1918";
    QTest::newRow("widt 1919") << QByteArray("Row3Widt=1919") << 0 << "Row3Widt" << "1918";
    // The lowest width is 100, so 99 gives the default for this screen, 1918, and not the 800 in
    // force before.
    QTest::newRow("rows-w 99") << QByteArray("Rows-W=99") << 0 << "Rows-W" << "1918";
    QTest::newRow("rows-w 100") << QByteArray("Rows-W=100") << 0 << "Rows-W" << "100";
    QTest::newRow("hone 101") << QByteArray("RowsHone=101") << 0 << "RowsHone" << "30";
    QTest::newRow("rowsspac -20") << QByteArray("RowsSpac=-20") << 0 << "RowsSpac" << "-20";
    QTest::newRow("rowsspac 201") << QByteArray("RowsSpac=201") << 0 << "RowsSpac" << "0";
    // integers of the keys' own ranges
    QTest::newRow("rows-h used") << QByteArray("Rows-H=5000") << 0 << "Rows-H" << "5000";
    // Rows-H is 100 before the read, so the 0 in these rows shows that the line took effect. Text
    // that is no whole number, an exponent, nothing at all and a number too large for an int end
    // alike.
    QTest::newRow("not a number") << QByteArray("Rows-H=abc") << 0 << "Rows-H" << "0";
    QTest::newRow("exponent") << QByteArray("Rows-H=1e3") << 0 << "Rows-H" << "0";
    QTest::newRow("empty value") << QByteArray("Rows-H=") << 0 << "Rows-H" << "0";
    QTest::newRow("too large") << QByteArray("Rows-H=99999999999") << 0 << "Rows-H" << "0";
    // The same unreadable text under a key whose range starts at 160: here 0 may not stand, and
    // the key's default is the result.
    QTest::newRow("0 out of range") << QByteArray("Grid-H=abc") << 0 << "Grid-H" << "160";
    QTest::newRow("blanks and comment") << QByteArray("Grid-H = 160 ' grid frame height")
                                        << 0 << "Grid-H" << "160";
    // Tabs count as blanks around the key, the equals sign and the value, and the comment is cut
    // off at its apostrophe.
    QTest::newRow("tabs") << QByteArray("\tGrid-H\t=\t170\t' x") << 0 << "Grid-H" << "170";
    QTest::newRow("crlf") << QByteArray("Grid-H=171\r\n") << 0 << "Grid-H" << "171";
    // an old Mac editor's lone CR ends a line too
    QTest::newRow("lone cr ends a line") << QByteArray("Lang=1\rGrid-H=172\r") << 0 << "Grid-H" << "172";
    // The doubled CR must not swallow the line after it or become part of its key; the test looks
    // at the second line for that reason.
    QTest::newRow("cr cr lf") << QByteArray("Lang=1\r\r\nGrid-H=173") << 0 << "Grid-H" << "173";
    // Keys are compared with their case, so this one is unknown and the grid height in force
    // stays.
    QTest::newRow("key case") << QByteArray("grid-h=99") << 0 << "Grid-H" << "160";
    // Lines are applied from top to bottom, and a repeated key overwrites what the earlier line
    // set.
    QTest::newRow("last of two") << QByteArray("Grid-H=201\nGrid-H=202") << 0 << "Grid-H" << "202";
    // Left in place, the mark would become part of the first key, and "Lang" would not be found.
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFLang=1") << 0 << "Lang" << "1";
    // computed positions
    QTest::newRow("grid-x centred") << QByteArray("Grid-X=-1") << 0 << "Grid-X" << "321";
    QTest::newRow("grid-x by width read")
        << QByteArray("Grid-W=1000\nGrid-X=-1") << 0 << "Grid-X" << "460";
    QTest::newRow("grid-x used") << QByteArray("Grid-X=3") << 0 << "Grid-X" << "3";
    // -1 puts the grid right above the bar at the foot of the screen: 1080 - 40 for the bar - 160
    // for the grid = 880.
    QTest::newRow("grid-y bottom") << QByteArray("Grid-Y=-1") << 0 << "Grid-Y" << "880";
    QTest::newRow("grid-y by bar read first")
        << QByteArray("Menu-H=50\nGrid-Y=-1") << 2 << "Grid-Y" << "870";
    // A position is worked out when its line is read, from the sizes known by then. With Menu-H
    // below it, the old bar height of 40 still counts and gives 880; with Menu-H above, as in the
    // row before, 50 counts and gives 870. The order of keys in a file therefore matters.
    QTest::newRow("grid-y by bar read later")
        << QByteArray("Grid-Y=-1\nMenu-H=50") << 2 << "Grid-Y" << "880";
    QTest::newRow("menu-y bottom") << QByteArray("Menu-Y=-1") << 0 << "Menu-Y" << "1040";
    // Under the defaults and the general settings the bar is centred whatever the file says: (1920
    // - 300) / 2 = 810. A title file's own settings may place it, and there just a negative value
    // leads back to the centre.
    QTest::newRow("menu-x default") << QByteArray("Menu-X=500") << 0 << "Menu-X" << "810";
    QTest::newRow("menu-x general") << QByteArray("Menu-X=500") << 1 << "Menu-X" << "810";
    QTest::newRow("menu-x file") << QByteArray("Menu-X=500") << 2 << "Menu-X" << "500";
    QTest::newRow("menu-x file negative") << QByteArray("Menu-X=-1") << 2 << "Menu-X" << "810";
    QTest::newRow("cent-h ignored") << QByteArray("Cent-H=5") << 0 << "Cent-H" << "11";
    // colours
    QTest::newRow("colour short") << QByteArray("Row1TextColo=#fff") << 0 << "Row1TextColo" << "#abcdef";
    // Seven characters, as a proper colour has, but without the leading sign, so a test of the
    // length alone would let it through.
    QTest::newRow("colour no sign") << QByteArray("Row1TextColo=ffffff0") << 0 << "Row1TextColo" << "#abcdef";
    QTest::newRow("colour not hex") << QByteArray("Row1TextColo=#zzzzzz") << 0 << "Row1TextColo" << "#abcdef";
    // Colours are stored in lower case, so the written form differs from the one read.
    QTest::newRow("colour upper") << QByteArray("Row1TextColo=#FFAA00") << 0 << "Row1TextColo" << "#ffaa00";
    QTest::newRow("back fallback") << QByteArray("Row2BackColo=black") << 0 << "Row2BackColo" << "#123456";
    QTest::newRow("outline fallback") << QByteArray("Row0OutlColo=") << 0 << "Row0OutlColo" << "#654321";
    QTest::newRow("outline good") << QByteArray("Row0OutlColo=#00ff00") << 0 << "Row0OutlColo" << "#00ff00";
    // The screen colour has no fallback in the context: a bad value gives black, not the "#010203"
    // in force.
    QTest::newRow("screen red") << QByteArray("WindBack=red") << 0 << "WindBack" << "#000000";
    QTest::newRow("screen good") << QByteArray("WindBack=#102030") << 0 << "WindBack" << "#102030";
    // booleans
    QTest::newRow("True is false") << QByteArray("Row1Show=True") << 0 << "Row1Show" << "false";
    QTest::newRow("true") << QByteArray("TextSecoItal=true") << 0 << "TextSecoItal" << "true";
    QTest::newRow("1 is false") << QByteArray("Row2FontItal=1") << 0 << "Row2FontItal" << "false";
    // families
    QTest::newRow("system family") << QByteArray("GridFontFami=?") << 0 << "GridFontFami" << "SysFam";
    // A family ends at a second equals sign or at an apostrophe, since both have a meaning in the
    // line itself. Such a name is stored cut short.
    QTest::newRow("family cut at =") << QByteArray("GridFontFami=Times=New") << 0 << "GridFontFami" << "Times";
    QTest::newRow("family cut at '") << QByteArray("Row1FontName=Tom's Hand") << 0 << "Row1FontName" << "Tom";
    // Pairs of blanks are replaced in one pass: the two blanks become one, and the three become
    // two, not one.
    QTest::newRow("family blanks tidied")
        << QByteArray("Row1FontName=DejaVu  Sans   Mono") << 0 << "Row1FontName" << "DejaVu Sans  Mono";
    // The literal is split because a hex escape in C++ takes all hex digits that follow, and the
    // "c" of the word would be read as part of \x89.
    QTest::newRow("family utf-8") << QByteArray("Row2FontName=\xC3\x89" "criture") << 0
                                  << "Row2FontName" << QString::fromUtf8("\xC3\x89" "criture");
    // reals and the language
    QTest::newRow("rota 1.5") << QByteArray("Row1Rota=1.5") << 0 << "Row1Rota" << "1.5";
    QTest::newRow("rota text") << QByteArray("Row1Rota=abc") << 0 << "Row1Rota" << "0";
    // Qt converts "nan" and "inf" to doubles without an error, so the reader has to turn them down
    // in a step of its own. A NaN would also slip past a check written as "too small or too
    // large".
    QTest::newRow("rota nan") << QByteArray("Row1Rota=nan") << 0 << "Row1Rota" << "0";
    QTest::newRow("rota inf") << QByteArray("Row1Rota=-inf") << 0 << "Row1Rota" << "0";
    QTest::newRow("jump 7") << QByteArray("JumpBase=7") << 0 << "JumpBase" << "0.2";
    // JumpBase is written with one decimal, hence "1.0", while the rotations above come out in
    // their shortest form, such as "-5".
    QTest::newRow("jump 1") << QByteArray("JumpBase=1") << 0 << "JumpBase" << "1.0";
    QTest::newRow("jump 0.1") << QByteArray("JumpBase=0.1") << 0 << "JumpBase" << "0.1";
    QTest::newRow("rota 5.1") << QByteArray("Row1Rota=5.1") << 0 << "Row1Rota" << "0";
    QTest::newRow("rota -5") << QByteArray("Row1Rota=-5") << 0 << "Row1Rota" << "-5";
    QTest::newRow("lang 1") << QByteArray("Lang=1") << 0 << "Lang" << "1";
    // Lang is 0 in current() and also by default, so a first line sets it to 1. The 0 at the end
    // then proves that the bad value brought the default and was not skipped.
    QTest::newRow("lang 2") << QByteArray("Lang=1\nLang=2") << 0 << "Lang" << "0";
    QTest::newRow("lang text") << QByteArray("Lang=1\nLang=x") << 0 << "Lang" << "0";
    // the desk control
    QTest::newRow("osc port 9000") << QByteArray("OscPort=9000") << 0 << "OscPort" << "9000";
    // 65535 is the largest port number; anything outside 0 to 65535 gives 0.
    QTest::newRow("osc port 65536") << QByteArray("OscPort=65536") << 0 << "OscPort" << "0";
    QTest::newRow("osc port -1") << QByteArray("OscPort=-1") << 0 << "OscPort" << "0";
    // The question mark stands for the system's family in font keys alone. An address keeps it as
    // plain text.
    QTest::newRow("osc addr ? as it stands") << QByteArray("OscAddr=?") << 0 << "OscAddr" << "?";
    QTest::newRow("osc addr ipv6") << QByteArray("OscAddr = ::1 ' x") << 0 << "OscAddr" << "::1";
    QTest::newRow("osc addr empty") << QByteArray("OscAddr=") << 0 << "OscAddr" << "";
}

void TestSettingsFile::reader()
{
    QFETCH(QByteArray, content);
    QFETCH(int, conf);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    // No title file is loaded here, so a row with conf 0 or 1 that sets Menu-W would get a
    // computed width; menuWidth() covers those cases.
    const SettingsReadResult r = parseSettings(content, current(), context(conf));
    QCOMPARE(written(r.values).value(key), expected);
}

void TestSettingsFile::everyNumberBounded_data()
{
    // Every key that holds a number, with the range it must keep on a
    // 1920 x 1080 screen and a value inside it (one that also fits there).
    struct Range
    {
        QString key;
        double mini, maxi;
        QString inside;
    };
    const double most = 16384;
    QList<Range> ranges = {
        {"Grid-H", 160, 322, "300"},      {"Grid-W", 500, most, "900"},
        {"Grid-X", -1, most, "100"},      {"Grid-Y", -1, most, "100"},
        {"GridFontSize", 8, 16, "12"},    {"JumpBase", 0.1, 1.0, "0.5"},
        {"Lang", 0, 1, "1"},              {"Menu-H", 38, 80, "50"},
        {"Menu-W", -1, most, "400"},      {"Menu-X", -1, most, "100"},
        {"Menu-Y", -1, most, "100"},      {"RowsHone", 0, 100, "50"},
        {"RowsNumb", 1, 4, "2"},          {"RowsSpac", -20, 200, "-5"},
        {"Rows-H", 0, most, "200"},       {"Rows-W", 100, 1918, "1000"},
        {"Rows-X", 0, most, "100"},       {"Rows-Y", 0, most, "100"},
        {"OscPort", 0, 65535, "9000"},
        {"WebPort", 0, 65535, "8080"},
    };
    for (int k = 0; k <= 4; ++k) {
        const QString row = QString("Row%1").arg(k);
        ranges += {{row + "FontSize", 8, 512, "100"}, {row + "FontWeig", 0, 99, "75"},
                   {row + "Heig", 0, 100, "60"},      {row + "Hori", -1, 1, "1"},
                   {row + "Outl", 0, 30, "30"},       {row + "Rota", -5, 5, "-1.5"},
                   {row + "Vert", -1, 1, "-1"},       {row + "Widt", 100, 1918, "800"},
                   {row + "-X", -most, most, "5"},    {row + "-Y", -most, most, "-20"}};
        if (k < 4)
            ranges += {row + "Spac", -20, 200, "150"};
    }
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("inside");
    // Counts the numeric keys in the key table itself, so that a key added there without a range
    // fails the comparison below. Keys that are never read are left out, as no bound can be seen
    // at work on them.
    int numbers = 0;
    for (const SettingsKey &k : settingsKeys())
        numbers += k.read && (k.kind == SettingsKind::Integer || k.kind == SettingsKind::Jump
                              || k.kind == SettingsKind::Real);
    QCOMPARE(ranges.size(), numbers);  // no number left unbounded
    for (const Range &r : ranges) {
        const QStringList values = {QString::number(INT_MIN), "-1", "0", "100000",
                                    QString::number(INT_MAX), r.inside};
        // Whether a value is inside is worked out from the range, with both ends included: -1 is
        // inside for Grid-X and outside for Rows-X. 100000 is above every upper limit in the list.
        for (const QString &v : values) {
            const double d = v.toDouble();
            QTest::addRow("%s=%s", qPrintable(r.key), qPrintable(v))
                << r.key << v << (d >= r.mini && d <= r.maxi);
        }
    }
}

void TestSettingsFile::everyNumberBounded()
{
    // Read and applied, a number outside its key's range gives what the key's
    // default gives; one inside is the value.
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, inside);
    const SettingsKey *k = settingsKey(key);
    QVERIFY(k);
    // Settings of a title file are used because the other two kinds centre the bar and would hide
    // what was read for Menu-X.
    const SettingsContext ctx = context(2);
    // Takes one line the whole way: read over current(), fitted to the screen by settingsOnScreen,
    // then written. A value that passes the reader but is changed while being applied is thus
    // caught as well.
    auto applied = [&](const QString &sText) {
        const SettingsReadResult r = parseSettings((key + "=" + sText).toUtf8(), current(), ctx);
        return written(settingsOnScreen(r.values, ctx)).value(key);
    };
    // The default goes the same way as the value and is not compared as bare text, because a
    // default may itself be replaced, as a position of -1 is by a computed one.
    const QString byDefault = applied(k->defaultText);
    const QString got = applied(value);
    // A value equal to the default's text belongs here although it is inside the range, since it
    // too may come out as something computed.
    if (!inside || value == k->defaultText)
        QCOMPARE(got, byDefault);
    else if (k->kind == SettingsKind::Jump)
        QCOMPARE(got.toDouble(), value.toDouble());
    else
        QCOMPARE(got, value);
}

// A mode of 0, 1 or 2 means that the reader laid the bar out itself and gave it the width 236, 376
// or 778; -1 means that the 500 from the file stands. The left edge follows from that width: (1920
// - 376) / 2 = 772.
void TestSettingsFile::menuWidth_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("srt");
    QTest::addColumn<int>("conf");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("left");

    // Menu-W=500 then Menu-X=30; the bar's width before is 300, left 50.
    QTest::newRow("no file, default") << false << false << 0 << 0 << 236 << 842;
    QTest::newRow("no file, general") << false << false << 1 << 0 << 236 << 842;
    QTest::newRow("no file, own") << false << false << 2 << -1 << 500 << 30;
    QTest::newRow("text, general") << true << false << 1 << 1 << 376 << 772;
    QTest::newRow("subrip, general") << true << true << 1 << 2 << 778 << 571;
    // Here the two keys part ways: the width is taken from the file, but the position is still
    // centred under the defaults, (1920 - 500) / 2 = 710, and the 30 is dropped.
    QTest::newRow("text, default") << true << false << 0 << -1 << 500 << 710;
    QTest::newRow("subrip, own") << true << true << 2 << -1 << 500 << 30;
}

// Reads twice from the same start: first the width alone, to see the bar centred without any
// Menu-X line, then both lines, to see whether the position may still move it.
void TestSettingsFile::menuWidth()
{
    QFETCH(bool, loaded);
    QFETCH(bool, srt);
    QFETCH(int, conf);
    QFETCH(int, mode);
    QFETCH(int, width);
    QFETCH(int, left);
    const SettingsContext ctx = context(conf, loaded, srt);
    SettingsReadResult r = parseSettings("Menu-W=500", current(), ctx);
    QCOMPARE(r.menuMode, mode);
    QCOMPARE(r.values.menu.w, width);
    // the bar is centred at once when laid out under default or general settings
    if (mode >= 0)
        QCOMPARE(r.values.menu.x, (1920 - width) / 2);
    r = parseSettings("Menu-W=500\nMenu-X=30", current(), ctx);
    QCOMPARE(r.values.menu.x, left);
}

void TestSettingsFile::menuLink()
{
    // Both links are true at the start, so a false afterwards must come from the line read.
    SettingsValues v = current();
    SettingsContext ctx = context();
    SettingsReadResult r = parseSettings("MenuLink=false", v, ctx);
    QCOMPARE(r.values.gridLink, false);
    QCOMPARE(r.values.menuLink, true);  // no title file opened yet: the bar keeps its own
    QVERIFY(r.has(QStringLiteral("MenuLink")));

    // Once a title file has been opened, the same line changes the bar's link together with the
    // grid's.
    ctx.firstFile = false;
    r = parseSettings("MenuLink=false", v, ctx);
    QCOMPARE(r.values.gridLink, false);
    QCOMPARE(r.values.menuLink, false);

    // laying the bar out for a loaded file binds it as the grid window is
    v.menuLink = true;
    // This context is a new one, with firstFile as forScreen sets it, so MenuLink by itself would
    // leave the bar's link alone. The Menu-W line then lays the bar out in mode 1, and that step
    // copies the grid's link to it.
    r = parseSettings("MenuLink=false\nMenu-W=1", v, context(1, true));
    QCOMPARE(r.menuMode, 1);
    QCOMPARE(r.values.menuLink, false);
}

void TestSettingsFile::savedHeightAndSpacing()
{
    // The third line is out of range on purpose: the default of 30 must reach the saved height
    // too, or the 20 from before could come back later.
    const SettingsReadResult r = parseSettings("Row2Heig=44\nRow3Spac=-5\nRow1Heig=500\n",
                                               current(), context());
    QCOMPARE(r.values.rows[2].heig, 44);
    QCOMPARE(r.values.rows[2].savH, 44);
    QCOMPARE(r.values.rows[3].spac, -5);
    QCOMPARE(r.values.rows[3].savS, -5);
    QCOMPARE(r.values.rows[1].heig, 30);
    QCOMPARE(r.values.rows[1].savH, 30);
}

void TestSettingsFile::oddLinesNeverStopReading()
{
    // Twelve lines, and the reader's line numbers count from 1 with blank ones included. Row1Spac
    // sits between two "test=" lines so that the diagnostic can be seen before and after it.
    const QByteArray content("no equals here\n"
                             "\n"
                             "   \t  \n"
                             "Unknown=1\n"
                             "Row9Heig=5\n"
                             "=5\n"
                             "test=whatever\n"
                             "Row1Spac=12\n"
                             "test\n"
                             "test=\n"
                             "Grid-H=170\n"
                             "\xff\xfe=\x80\n");
    const SettingsReadResult r = parseSettings(content, current(), context());
    QCOMPARE(r.linesWithoutEquals, (QList<int>{1, 9}));
    // An empty key counts as unknown, and so does a line number past 4. Bytes that are not UTF-8
    // turn into replacement characters, so the expected key is passed through the same conversion.
    QCOMPARE(r.unknownKeys, (QStringList{"Unknown", "Row9Heig", "", QString::fromUtf8("\xff\xfe")}));
    // the diagnostic shows the spacing of lines 1 and 2 as they are at that line
    QCOMPARE(r.tests, (QList<QPair<int, int>>{{5, 6}, {12, 6}}));
    QCOMPARE(r.values.rows[1].spac, 12);
    QCOMPARE(r.values.grid.h, 170);
    // Neither the unknown keys nor "test" count as applied, though both were read.
    QCOMPARE(r.applied, (QSet<QString>{"Row1Spac", "Grid-H"}));
}

void TestSettingsFile::langOnlyChangesLang()
{
    const SettingsValues before = current();
    const SettingsReadResult r = parseSettings("Lang=1\n", before, context());
    // Compares all written keys and not just Lang, so that a side effect on another value, such as
    // a bar laid out again, is noticed.
    QHash<QString, QString> expected = written(before);
    expected.insert(QStringLiteral("Lang"), QStringLiteral("1"));
    QCOMPARE(written(r.values), expected);
    QCOMPARE(r.menuMode, -1);
    QCOMPARE(r.applied, QSet<QString>{"Lang"});
}

// The program's first read: the compiled-in defaults on a 1920 x 1080 screen.
void TestSettingsFile::defaultFileAtStartUp()
{
    // Runs the shipped file over current() as default settings with no title loaded. The values
    // before differ from the defaults in many places, so a line missing from the file would show.
    SettingsReadResult r;
    QString sError;
    QVERIFY2(readSettingsFile(kDefaultFile, current(), context(0), &r, &sError), qPrintable(sError));
    const SettingsValues &v = r.values;
    QCOMPARE(v.grid.w, 1278);
    QCOMPARE(v.grid.x, 321);
    // Works because the default grid and bar heights, 160 and 40, are in place when the position
    // is computed.
    QCOMPARE(v.grid.y, 1080 - 40 - 160);
    // The bar gets the width of mode 0 and is centred by it: (1920 - 236) / 2 = 842.
    QCOMPARE(v.menu.w, 236);
    QCOMPARE(r.menuMode, 0);
    QCOMPARE(v.menu.x, 842);
    QCOMPARE(v.menu.y, 1040);
    QCOMPARE(v.frame.w, 1918);
    QCOMPARE(v.frame.x, 1);
    QCOMPARE(v.centH, 11);  // never read
    QCOMPARE(v.gridFont.family, QStringLiteral("SysFam"));
    QCOMPARE(v.jumpBase, 0.2);
    QCOMPARE(v.rowsNumb, 4);
    QCOMPARE(v.windBack, QStringLiteral("#000000"));
    for (int i = 0; i <= 4; ++i) {
        const SettingsLine &row = v.rows[i];
        QCOMPARE(row.font.family, QStringLiteral("SysFam"));
        QCOMPARE(row.font.pointSize, 22);
        QCOMPARE(row.font.weight, 50);
        QCOMPARE(row.widt, 1918);
        QCOMPARE(row.y, i <= 1 ? 0 : (i - 1) * 30);
        // Not the "#654321" of the context: the file holds a proper colour, so the fallback stays
        // unused.
        QCOMPARE(row.colO, QStringLiteral("#ffff00"));
        QCOMPARE(row.show, true);
    }
    QCOMPARE(v.rows[4].spac, 9);  // no such line, and never read
    // 113 of the 117 keys: Cent-H, Cent-V and Row4Spac are never read, and ScrnAudi is taken from
    // the general settings alone. Adding a key changes this number and the one in roundTrip().
    QCOMPARE(r.applied.size(), 115 - 2);
    QVERIFY(r.unknownKeys.isEmpty());
    QVERIFY(r.linesWithoutEquals.isEmpty());
}

void TestSettingsFile::writerLayout()
{
    const QByteArray bytes = writeSettings(SettingsValues::defaults(), 4);
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.endsWith("\r\n"));
    // The three counts together show that CR and LF occur as pairs only: equal counts of CR LF, LF
    // and CR leave no single one over.
    QCOMPARE(bytes.count("\r\n"), 117);
    QCOMPARE(bytes.count('\n'), 117);
    QCOMPARE(bytes.count('\r'), 117);
    const QStringList lines = splitCrLf(bytes);
    QCOMPARE(lines.size(), 117);
    for (const QString &sLine : lines) {
        // The comment sign stands at index 39 in each line, which lets the comments line up in an
        // editor. The check after next makes sure that a blank is left before it, so no default
        // value fills the space.
        QCOMPARE(sLine.indexOf(QLatin1Char('\'')), 39);
        QCOMPARE(sLine.mid(39, 2), QStringLiteral("' "));
        QVERIFY2(sLine.left(39).trimmed().size() < 39, qPrintable(sLine));
    }
    // The blanks make up the difference to 39: "Grid-H=160" has 10 characters and needs 29.
    QCOMPARE(lines.at(2), QStringLiteral("Grid-H=160") + QString(29, QLatin1Char(' '))
                              + QStringLiteral("' grid frame height"));
    QCOMPARE(lines.at(16), QStringLiteral("Row0BackColo=#000000") + QString(19, QLatin1Char(' '))
                               + QStringLiteral("' line 0 background color"));
    // 16 keys come before the lines, each line has 17, and the spacing is the twelfth of them: 16
    // + 68 + 11 = 95. The writer puts this key down although the reader ignores it.
    QCOMPARE(lines.at(16 + 4 * 17 + 11).left(9), QStringLiteral("Row4Spac="));
    QCOMPARE(lines.at(110).left(9), QStringLiteral("WindBack="));
    QCOMPARE(lines.at(114), QStringLiteral("PrvwShow=true") + QString(26, QLatin1Char(' '))
                                + QStringLiteral("' preview of the next title shown"));
    QCOMPARE(lines.at(115).left(15), QStringLiteral("PrvwBlin=false "));
    QCOMPARE(lines.last().left(8), QStringLiteral("WebPort="));
}

void TestSettingsFile::longTextStaysWhole()
{
    // 38 characters leave room for one blank, 39 for none. In both cases the comment sign is at
    // index 39.
    QCOMPARE(settingsLine(QString(38, QLatin1Char('a')), QStringLiteral("c")),
             QString(38, QLatin1Char('a')) + QStringLiteral(" ' c\r\n"));
    QCOMPARE(settingsLine(QString(39, QLatin1Char('a')), QStringLiteral("c")),
             QString(39, QLatin1Char('a')) + QStringLiteral("' c\r\n"));

    SettingsValues v = SettingsValues::defaults();
    // With "Row1FontName=" in front this makes 48 characters, past the comment column. The text
    // must not be cut; the comment sign moves right and follows it directly, and the reader still
    // finds the end of the name by it.
    const QString sFamily = QStringLiteral("A Very Long Font Family Name Indeed");
    v.rows[1].font.family = sFamily;
    const QByteArray bytes = writeSettings(v, 4);
    QVERIFY(bytes.contains(("Row1FontName=" + sFamily + "'      font\r\n").toUtf8()));
    const SettingsReadResult r = parseSettings(bytes, SettingsValues::defaults(), context(2));
    QCOMPARE(r.values.rows[1].font.family, sFamily);
}

// Ties the default file, the writer and the key table together: a changed default has to be
// changed in all three, or one of the comparisons fails.
void TestSettingsFile::defaultFileMatchesWriter()
{
    QFile file(kDefaultFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(bytes.count("\r\n"), 116);
    QCOMPARE(bytes.count('\n'), 116);

    QStringList expected = splitCrLf(writeSettings(SettingsValues::defaults(), 4));
    // The file has no line for Row4Spac, which is why it counts 116 and the writer 117. The line
    // is looked up by its text and taken out, so that the rest can be compared in order, comments
    // included.
    const int iRow4Spac = expected.indexOf(QRegularExpression(QStringLiteral("^Row4Spac=0 +' .*")));
    QVERIFY(iRow4Spac > 0);
    expected.removeAt(iRow4Spac);
    QCOMPARE(splitCrLf(bytes), expected);

    // the key table's defaults are the file's values
    QHash<QString, QString> values;
    // Reads the file by plain cutting and not with parseSettings, so that a fault in the reader
    // cannot hide a difference from the table.
    for (const QString &sLine : splitCrLf(bytes))
        values.insert(sLine.section(QLatin1Char('='), 0, 0),
                      sLine.section(QLatin1Char('='), 1).section(QLatin1Char('\''), 0, 0).trimmed());
    for (const SettingsKey &k : settingsKeys()) {
        // The word "(missing)" keeps an absent key apart from one whose default is empty; a plain
        // lookup would give empty text for both.
        if (k.key != QLatin1String("Row4Spac"))
            QCOMPARE(values.value(k.key, QStringLiteral("(missing)")), k.defaultText);
    }
}

void TestSettingsFile::linesPastTheFileUseLineZero()
{
    SettingsValues v = SettingsValues::defaults();
    v.rows[0].font.pointSize = 33;
    v.rows[0].colF = QStringLiteral("#111111");
    v.rows[0].y = 7;
    for (int i = 1; i <= 4; ++i)
        v.rows[i].font.pointSize = 20 + i;
    const QHash<QString, QString> two = written(v, 2);
    QCOMPARE(two.value("Row0FontSize"), QStringLiteral("33"));
    QCOMPARE(two.value("Row1FontSize"), QStringLiteral("21"));
    QCOMPARE(two.value("Row2FontSize"), QStringLiteral("22"));
    QCOMPARE(two.value("Row3FontSize"), QStringLiteral("33"));
    QCOMPARE(two.value("Row4FontSize"), QStringLiteral("33"));
    QCOMPARE(two.value("Row4TextColo"), QStringLiteral("#111111"));
    QCOMPARE(two.value("Row3-Y"), QStringLiteral("7"));
    const QStringList block = settingsLineBlock(v, 3, 2);
    QCOMPARE(block.size(), kSettingsLineKeys);
    QVERIFY(block.first().startsWith(QStringLiteral("Row3BackColo=")));
    QVERIFY(block.first().endsWith(QStringLiteral("' line 3 background color\r\n")));
    QCOMPARE(written(v, 4).value("Row4FontSize"), QStringLiteral("24"));
}

void TestSettingsFile::roundTrip()
{
    // Gives most values something unlike both the defaults and current(), which is the start of
    // the read, so a key that is not read back shows up with the old value. All must lie within
    // their ranges, or the reader would replace them.
    SettingsValues v = SettingsValues::defaults();
    v.centH = 960;
    v.centV = 500;
    v.grid = {10, 20, 1000, 300};
    v.gridLink = false;
    v.gridFont.family = QStringLiteral("DejaVu Sans Mono");
    v.gridFont.pointSize = 11;
    v.jumpBase = 0.5;
    v.lang = 1;
    v.menu = {100, 900, 376, 40};
    v.rowsHone = 40;
    v.rowsNumb = 3;
    v.rowsSpac = -3;
    v.frame = {2, 3, 1500, 160};
    v.secoItal = true;
    v.windBack = QStringLiteral("#0a0b0c");
    v.webPort = 8080;
    for (int i = 0; i <= 4; ++i) {
        SettingsLine &row = v.rows[i];
        row.colB = QStringLiteral("#10203%1").arg(i);
        row.colF = QStringLiteral("#a0b0c%1").arg(i);
        row.colO = QStringLiteral("#00000%1").arg(i);
        row.font = {QStringLiteral("Family %1").arg(i), 20 + i, 75, i % 2 == 1};
        row.heig = row.savH = 25 + i;
        row.hori = i % 3 - 1;
        row.vert = 1 - i % 3;
        row.outl = i;
        row.rota = -0.3 * i;
        row.show = i != 3;
        row.spac = row.savS = i == 4 ? 0 : i - 1;
        row.widt = 1000 + i;
        row.x = 0;
        row.y = 30 * i;
    }
    const QByteArray bytes = writeSettings(v, 4);
    // Read as a title file's own settings with a file loaded, because the bar's width and position
    // stand as written in that case alone.
    const SettingsReadResult r = parseSettings(bytes, current(), context(2, true));
    // Three keys keep what current() holds, since the reader passes over them, so they are set to
    // those values in the expected copy. Everything else must come back the same.
    QCOMPARE(writeSettings(r.values, 4), writeSettings([&] {
                 SettingsValues w = v;
                 w.centH = 11;      // written, never read back
                 w.centV = -1;
                 w.rows[4].spac = 9;
                 return w;
             }(), 4));
    QCOMPARE(r.applied.size(), 113);
    QCOMPARE(r.values.rows[2].rota, -0.6);
}

void TestSettingsFile::realsWritten()
{
    SettingsValues v = SettingsValues::defaults();
    v.rows[1].rota = 1.5;
    v.rows[2].rota = -0.3;
    // The sum is a little above 0.3 as a double. The writer must give "0.3" and not the long tail
    // of digits.
    v.rows[3].rota = 0.1 + 0.2;  // not exactly 0.3
    v.jumpBase = 0.25;
    const QHash<QString, QString> w = written(v);
    QCOMPARE(w.value("Row0Rota"), QStringLiteral("0"));
    QCOMPARE(w.value("Row1Rota"), QStringLiteral("1.5"));
    QCOMPARE(w.value("Row2Rota"), QStringLiteral("-0.3"));
    QCOMPARE(w.value("Row3Rota"), QStringLiteral("0.3"));
    // 0.25 lies exactly between the two neighbours, so either rounding is accepted. The second
    // decimal is lost on writing, while the read below keeps it.
    QVERIFY(QRegularExpression(QStringLiteral("^0\\.[23]$")).match(w.value("JumpBase")).hasMatch());
    const SettingsReadResult r = parseSettings("JumpBase=0.25\nRow1Rota=1.5", current(), context());
    QCOMPARE(r.values.jumpBase, 0.25);
    QCOMPARE(r.values.rows[1].rota, 1.5);
}

void TestSettingsFile::keyTable()
{
    const QList<SettingsKey> &keys = settingsKeys();
    // The order of this table is the order of lines in a written file, so the positions checked
    // here fix the layout: 16 general keys, then 5 times 17 for the lines up to index 100, then
    // the rest.
    QCOMPARE(keys.size(), 117);
    QCOMPARE(keys.first().key, QStringLiteral("Cent-H"));
    QCOMPARE(keys.at(15).key, QStringLiteral("Menu-Y"));
    QCOMPARE(keys.at(16).key, QStringLiteral("Row0BackColo"));
    QCOMPARE(keys.at(100).key, QStringLiteral("Row4-Y"));
    QCOMPARE(keys.at(101).key, QStringLiteral("RowsHone"));
    QCOMPARE(keys.at(110).key, QStringLiteral("WindBack"));
    QCOMPARE(keys.last().key, QStringLiteral("WebPort"));
    QStringList unread;
    for (const SettingsKey &k : keys) {
        // Compares addresses, so the lookup has to return an entry of this very list. A copy with
        // the same contents would fail.
        QCOMPARE(settingsKey(k.key), &k);
        if (!k.read)
            unread << k.key;
    }
    QCOMPARE(unread, (QStringList{"Cent-H", "Cent-V", "Row4Spac"}));
    QCOMPARE(settingsKey(QStringLiteral("row1heig")), nullptr);
    QCOMPARE(settingsKey(QStringLiteral("Row1Heig"))->bound, SettingsBound::RowsHeig);
    QCOMPARE(settingsKey(QStringLiteral("Rows-W"))->bound, SettingsBound::RowsWidt);
    QCOMPARE(settingsKey(QStringLiteral("JumpBase"))->kind, SettingsKind::Jump);
}

// The screen in force before each row is "DP-1", so that name as the result means the line was
// ignored.
void TestSettingsFile::audienceScreenGeneralOnly_data()
{
    QTest::addColumn<int>("conf");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("want"); // the name in force after the line
    // A name is kept as it stands: "?" is no font family here.
    QTest::newRow("general") << 1 << "ScrnAudi=HDMI-1 ' x" << "HDMI-1";
    QTest::newRow("general, name with blanks") << 1 << "ScrnAudi=  Left Projector " << "Left Projector";
    QTest::newRow("general, question mark") << 1 << "ScrnAudi=?" << "?";
    // An empty name is a value of its own here and clears the screen in force; it is not treated
    // as missing.
    QTest::newRow("general, emptied") << 1 << "ScrnAudi=" << "";
    // A title file's own settings and the defaults keep the screen in force.
    QTest::newRow("title file's own") << 2 << "ScrnAudi=DP-2" << "DP-1";
    QTest::newRow("title file's own, empty") << 2 << "ScrnAudi=" << "DP-1";
    QTest::newRow("defaults") << 0 << "ScrnAudi=" << "DP-1";
}

void TestSettingsFile::audienceScreenGeneralOnly()
{
    QFETCH(int, conf);
    QFETCH(QString, line);
    QFETCH(QString, want);
    SettingsValues start = SettingsValues::defaults();
    start.scrnAudi = QStringLiteral("DP-1");
    const SettingsReadResult r = parseSettings(line.toUtf8(), start, context(conf));
    QCOMPARE(r.values.scrnAudi, want);
    // A line that is passed over must not be reported as applied either, or a caller asking has()
    // would act on a change that never happened.
    QCOMPARE(r.has(QStringLiteral("ScrnAudi")), conf == 1);
    // Written in every file, so a file keeps one layout.
    QVERIFY(writeSettings(r.values, 4).contains(("\r\nScrnAudi=" + want).toUtf8()));
}

// One row for each key in the table, named after it, so a failure names the key. A new key is
// covered without any change here.
void TestSettingsFile::everyKey_data()
{
    QTest::addColumn<int>("index");
    const QList<SettingsKey> &keys = settingsKeys();
    for (int i = 0; i < keys.size(); ++i)
        QTest::newRow(qPrintable(keys.at(i).key)) << i;
}

// Each key is read into its own value, written in its place in the file and
// read back; a key left out of any of these fails here.
void TestSettingsFile::everyKey()
{
    // Changes one value in the state from valid(), then follows it through the reader alone, the
    // writer alone and a full round trip.
    QFETCH(int, index);
    const QList<SettingsKey> &keys = settingsKeys();
    const SettingsKey &k = keys.at(index);
    const SettingsValues start = valid();
    // the title file's own settings with a file loaded: positions stand as
    // read; a key of the general settings alone, read from them
    const SettingsContext ctx = context(k.generalOnly ? 1 : 2, true);

    // Asks each key where it stores its value. Two keys that share a place, an easy slip in a
    // table of similar entries, would overwrite each other.
    SettingsValues probe = start;
    for (const SettingsKey &other : keys) {
        if (&other != &k)
            QVERIFY2(address(other.ref(probe)) != address(k.ref(probe)), qPrintable(other.key));
    }

    // the first changed value the key's bound and rule keep (an ignored key: the first)
    SettingsValues want = start;
    // Try 0 is used up here, which is why the loop below starts at 1.
    QVERIFY(changeValue(k, want, 0));
    QString sText;
    SettingsReadResult r;
    bool bRead = false;
    for (int iTry = 1;; ++iTry) {
        sText = settingsText(k.kind, k.ref(want));
        r = parseSettings((k.key + QLatin1Char('=') + sText).toUtf8(), start, ctx);
        // A value out of range comes back as something else, so equal text means that the key took
        // it.
        bRead = written(r.values).value(k.key) == sText;
        // Starts again from the original values so that steps do not add up. The loop ends when a
        // value is taken, when the key is never read, or when no tries are left; in the last case
        // bRead stays false and is reported below.
        SettingsValues next = start;
        if (bRead || !k.read || !changeValue(k, next, iTry))
            break;
        want = next;
    }
    const QByteArray bytes = writeSettings(want, 4);
    const QStringList lines = splitCrLf(bytes);
    QCOMPARE(lines.size(), keys.size());
    // The line must stand at the key's own index in the table, with its value and comment.
    QCOMPARE(lines.at(index) + QStringLiteral("\r\n"),
             settingsLine(k.key + QLatin1Char('=') + sText, k.comment));

    const SettingsReadResult back = parseSettings(bytes, start, ctx);
    // For a key that is never read, both the single line and the whole file must leave the start
    // as it was, and nothing may be reported as applied.
    if (!k.read) {
        QVERIFY(!bRead);
        QCOMPARE(writeSettings(r.values, 4), writeSettings(start, 4));
        QVERIFY(r.applied.isEmpty());
        QCOMPARE(writeSettings(back.values, 4), writeSettings(start, 4));
        return;
    }
    QVERIFY2(bRead, "no value of the key is read");
    // Both sides are the full written text, so the line must have changed this value and left the
    // rest alone.
    QCOMPARE(writeSettings(r.values, 4), bytes);  // this value, and no other
    QCOMPARE(r.applied, QSet<QString>{k.key});
    if (k.generalOnly) // the rest of the file read as general settings centres the bar
        QCOMPARE(written(back.values).value(k.key), sText);
    else
        QCOMPARE(writeSettings(back.values, 4), bytes);
}

void TestSettingsFile::fileIo()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString sPath = dir.filePath(QStringLiteral("kelvo.cfg"));
    // The written bytes are compared raw after reopening the file, so a conversion of line ends on
    // the way would be seen.
    const QByteArray bytes = writeSettings(SettingsValues::defaults(), 4);
    QString sError;
    QVERIFY2(writeSettingsFile(sPath, bytes, &sError), qPrintable(sError));
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    file.close();

    // a target that cannot be written is reported, and the old file stays
    QVERIFY(!writeSettingsFile(dir.filePath(QStringLiteral("no/such/folder/kelvo.cfg")), bytes, &sError));
    QVERIFY(!sError.isEmpty());
    // Cleared so that the message of the failure before cannot make the next check pass. The
    // target is now the folder itself, which cannot be opened for writing as a file.
    sError.clear();
    QVERIFY(!writeSettingsFile(dir.path(), bytes, &sError));
    QVERIFY(!sError.isEmpty());

    SettingsReadResult r;
    // 5 is outside the range of Lang, so no read can produce it. Finding it afterwards proves that
    // a failed read leaves the caller's result untouched, and the 0 at the end that a good one
    // replaces it.
    r.values.lang = 5;
    sError.clear();
    QVERIFY(!readSettingsFile(dir.filePath(QStringLiteral("missing.cfg")), current(), context(), &r, &sError));
    QVERIFY(!sError.isEmpty());
    QCOMPARE(r.values.lang, 5);
    // The error text may be left out by a caller that does not need it.
    QVERIFY(!readSettingsFile(dir.path(), current(), context(), &r));
    QCOMPARE(r.values.lang, 5);
    QVERIFY(readSettingsFile(sPath, current(), context(), &r));
    QCOMPARE(r.values.lang, 0);
}

// The extension is replaced by ".cfg", and with no title there is no path. A title already named
// ".cfg" gets a second one, since its settings would otherwise be written over the title file.
void TestSettingsFile::titlePath_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("path");
    QTest::newRow("srt") << "/films/a.srt" << "/films/a.cfg";
    QTest::newRow("txt") << "/films/a.txt" << "/films/a.cfg";
    QTest::newRow("none loaded") << "" << "";
    QTest::newRow("never itself") << "/films/a.cfg" << "/films/a.cfg.cfg";
}

void TestSettingsFile::titlePath()
{
    QFETCH(QString, title);
    QFETCH(QString, path);
    QCOMPARE(settingsTitlePath(title), path);
    // The folder is passed with its closing slash, and the result must not have two.
    QCOMPARE(settingsGeneralPath(QStringLiteral("/home/u/.kelvo/")), QStringLiteral("/home/u/.kelvo/kelvo.cfg"));
}

// Runs the tests with a core application and no window system, so they also work on a machine
// without a display. The include below is needed because a class with Q_OBJECT is declared in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
