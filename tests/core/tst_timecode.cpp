// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimeCode.h"

#include <QtTest>

// Pins the conversions between time code text, milliseconds, sort keys and clock text with
// table-driven Qt tests. A slot ending in _data fills a table, and the slot of the same name
// without that ending runs once per row, fetching columns by name and type, so the two must agree.
// The tables also fix the answers for bad input: -1 for a time outside the day, 0 for hours 99,
// empty text for negative milliseconds.
class TstTimeCode : public QObject
{
    Q_OBJECT

private slots:
    void toMsecs_data();
    void toMsecs();
    void orderKey_data();
    void orderKey();
    void formatRoundTrip();
    void format_data();
    void format();
    void clockText_data();
    void clockText();
};

void TstTimeCode::toMsecs_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("msecs");

    QTest::newRow("zero") << "00:00:00,000" << 0;
    // 1 * 3600000 + 2 * 60000 + 3 * 1000 + 4 = 3723004.
    QTest::newRow("each field") << "01:02:03,004" << 3723004;
    QTest::newRow("last of the day") << "23:59:59,999" << TimeCode::kDay - 1;
    QTest::newRow("separators not looked at") << "01x02y03z004" << 3723004;
    QTest::newRow("dots") << "00:00:01.500" << 1500;
    QTest::newRow("trailing row") << "99:99:99,999" << 0;
    // Hours 99 win over the fields after them: 12:34,567 adds nothing. Hours 98 get no such
    // treatment and give -1.
    QTest::newRow("hours 99 clear every field") << "99:12:34,567" << 0;
    QTest::newRow("hours 24") << "24:00:00,000" << -1;
    QTest::newRow("hours 98") << "98:00:00,000" << -1;
    QTest::newRow("minutes 60") << "00:60:00,000" << -1;
    QTest::newRow("minutes 61") << "00:61:00,000" << -1;
    QTest::newRow("seconds 60") << "00:00:60,000" << -1;
    QTest::newRow("letters read as 0") << "ab:cd:ef,ghi" << 0;
    QTest::newRow("one field not a number") << "01:xx:03,004" << 3603004;
    // "-1" does parse as a number, so it fails the range check instead of reading as 0 the way
    // letters do.
    QTest::newRow("negative field") << "00:-1:00,000" << -1;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("short text") << "00:01" << 60000;
}

void TstTimeCode::toMsecs()
{
    QFETCH(QString, code);
    QFETCH(int, msecs);
    QCOMPARE(TimeCode::toMsecs(code), msecs);
}

void TstTimeCode::orderKey_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");

    QTest::newRow("time in") << "01:02:03,004 --> 05:06:07,890" << 0 << 10203004;
    // The second time starts at 17: twelve characters of time in, then five of " --> ".
    QTest::newRow("time out") << "01:02:03,004 --> 05:06:07,890" << 17 << 50607890;
    // The digits are strung together with no range check, so 00 75 00 000 becomes 7500000. The
    // largest key, 999999999, still fits an int.
    QTest::newRow("fields as they stand") << "00:75:00,000 --> 99:99:99,999" << 0 << 7500000;
    QTest::newRow("largest") << "00:75:00,000 --> 99:99:99,999" << 17 << 999999999;
}

void TstTimeCode::orderKey()
{
    QFETCH(QString, line);
    QFETCH(int, from);
    QFETCH(int, key);
    QCOMPARE(TimeCode::orderKey(line, from), key);
}

void TstTimeCode::formatRoundTrip()
{
    // Every millisecond field and a spread of whole times survive a round trip.
    for (int ms = 0; ms < 1000; ++ms)
        QCOMPARE(TimeCode::toMsecs(TimeCode::format(ms)), ms);
    // The step is 13 ms short of an hour, so the smaller fields change from one pass to the next:
    // 0, then 00:59:59,987, then 01:59:59,974.
    for (qint64 t = 0; t < TimeCode::kDay; t += 3599987)
        QCOMPARE(TimeCode::toMsecs(TimeCode::format(t)), int(t));
}

void TstTimeCode::format_data()
{
    QTest::addColumn<qint64>("msecs");
    QTest::addColumn<QString>("text");

    // The casts matter: a row value must have exactly the column's type, and a bare 0 would be an
    // int.
    QTest::newRow("zero") << qint64(0) << "00:00:00,000";
    QTest::newRow("fields") << qint64(3723004) << "01:02:03,004";
    QTest::newRow("past a day") << qint64(99) * 3600000 + 59 * 60000 << "99:59:00,000";
    QTest::newRow("hundred hours") << qint64(100) * 3600000 << "100:00:00,000";
    QTest::newRow("negative") << qint64(-1) << "";
}

void TstTimeCode::format()
{
    QFETCH(qint64, msecs);
    QFETCH(QString, text);
    QCOMPARE(TimeCode::format(msecs), text);
}

void TstTimeCode::clockText_data()
{
    QTest::addColumn<int>("msecs");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0 << "00:00:00";
    QTest::newRow("milliseconds dropped") << 3723999 << "01:02:03";
    QTest::newRow("last of the day") << TimeCode::kDay - 1 << "23:59:59";
    // -1 is what toMsecs() gives for a time outside the day, so its result can be passed straight
    // on.
    QTest::newRow("not a time of day") << -1 << "";
}

void TstTimeCode::clockText()
{
    QFETCH(int, msecs);
    QFETCH(QString, text);
    QCOMPARE(TimeCode::clockText(msecs), text);
}

QTEST_GUILESS_MAIN(TstTimeCode)
#include "tst_timecode.moc"
