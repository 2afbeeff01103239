// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidestLines.h"

#include <QtTest>

namespace {
// Checks the WidestLines table: lines are recorded with their widths, then the table's parallel
// lists are read back by index. The key a line is sorted by is its display width divided by 1.1,
// cut to a whole number, and the nine largest different keys are kept, widest first. Beside the
// table a widest value is kept for each of the columns 3 to 6. Each test starts with a table of
// its own.
constexpr int kScreen = 1918; // a 1920-pixel screen less 2

QList<int> keys(const WidestLines &table)
{
    // Unused places are copied as zeros, so the result has nine entries however few lines were
    // recorded.
    QList<int> out;
    for (int v : table.lengs())
        out << v;
    return out;
}
} // namespace

class TstWidestLines : public QObject
{
    Q_OBJECT

private slots:
    void insertionOrder_data();
    void insertionOrder();
    void entryMovesWhole();
    void tooWide_data();
    void tooWide();
    void columnWidest();
    void reset();
    void otherColumnsIgnored();
    void setLengKeepsOrder();
};

// Display widths one pixel over key x 1.1, so the keys read plainly.
void TstWidestLines::insertionOrder_data()
{
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QList<int>>("table");

    QTest::newRow("equal width not listed again")
        << QList<int>{551, 771, 661, 771} << QList<int>{700, 600, 500, 0, 0, 0, 0, 0, 0};
    // The keys run from 100 to 1100 in mixed order; 100 and 200 are pushed out.
    QTest::newRow("eleven keeps nine widest")
        << QList<int>{111, 1211, 221, 1101, 331, 991, 441, 881, 551, 771, 661}
        << QList<int>{1100, 1000, 900, 800, 700, 600, 500, 400, 300};
    // A width of 1 gives key 0, the same as an unused place.
    QTest::newRow("empty lines never listed")
        << QList<int>{0, 0, 1} << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("narrower than a full table")
        << QList<int>{1101, 1211, 1321, 1431, 1541, 1651, 1761, 1871, 1981, 111}
        << QList<int>{1800, 1700, 1600, 1500, 1400, 1300, 1200, 1100, 1000};
}

void TstWidestLines::insertionOrder()
{
    QFETCH(QList<int>, widths);
    QFETCH(QList<int>, table);

    WidestLines lines;
    int line = 0;
    for (int w : widths) {
        ++line;
        // The widest key here is 1800, below kScreen, so no row may bring a complaint.
        QCOMPARE(lines.record(10, w, 1, line, line, 3, kScreen), QString());
    }
    QCOMPARE(keys(lines), table);
}

void TstWidestLines::entryMovesWhole()
{
    WidestLines lines;
    lines.record(40, 551, 5, 2, 12, 4, kScreen); // key 500
    lines.record(60, 771, 7, 3, 13, 6, kScreen); // key 700
    lines.record(50, 661, 6, 4, 14, 5, kScreen); // key 600
    lines.record(99, 771, 9, 9, 19, 3, kScreen); // same key: the first keeps its place

    // Sorted by key, the entries stand as 700, 600, 500. The values differ within each entry, so a
    // list that did not move along with the keys shows up.
    QCOMPARE(lines.lengs()[1], 600);
    QCOMPARE(lines.grids()[0], 60);
    QCOMPARE(lines.chars()[0], 7);
    QCOMPARE(lines.rows()[0], 3);
    QCOMPARE(lines.lines()[0], 13);
    QCOMPARE(lines.columns()[0], 6);
    QCOMPARE(lines.grids()[2], 40);
    QCOMPARE(lines.chars()[2], 5);
    QCOMPARE(lines.rows()[2], 2);
    QCOMPARE(lines.lines()[2], 12);
    QCOMPARE(lines.columns()[2], 4);
    // The fourth place is still unused: the repeated key added no entry.
    QCOMPARE(lines.rows()[3], 0);
}

void TstWidestLines::tooWide_data()
{
    QTest::addColumn<int>("leng");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("problem");

    QTest::newRow("fits") << 2100 << 1909 << QString();
    // 2110 / 1.1 is 1918.18, cut to 1918; a key equal to the screen still fits.
    QTest::newRow("exactly the screen") << 2110 << 1918 << QString();
    QTest::newRow("too wide") << 2120 << 1927 << QString("12 - Line is too wide");
}

void TstWidestLines::tooWide()
{
    QFETCH(int, leng);
    QFETCH(int, key);
    QFETCH(QString, problem);

    QCOMPARE(WidestLines::scaledWidth(leng), key);
    WidestLines lines;
    QCOMPARE(lines.record(100, leng, 50, 12, 12, 3, kScreen), problem);
    // Kept all the same: reading goes on.
    QCOMPARE(lines.lengs()[0], key);
}

void TstWidestLines::columnWidest()
{
    WidestLines lines;
    lines.record(300, 110, 1, 1, 1, 3, kScreen);
    lines.record(200, 220, 1, 2, 2, 3, kScreen);
    lines.record(250, 110, 1, 3, 3, 6, kScreen); // not listed (same key), column still kept
    // The first argument counts here, unscaled: 300 beats 200 although the second line has the
    // larger key.
    QCOMPARE(lines.columnWidest(3), 300);
    QCOMPARE(lines.columnWidest(4), 0);
    QCOMPARE(lines.columnWidest(6), 250);
}

void TstWidestLines::reset()
{
    WidestLines lines;
    lines.record(300, 1100, 1, 1, 1, 4, kScreen);
    // A first argument of -1 clears the table and the column values, just as reset() does.
    QCOMPARE(lines.record(-1, 0, 0, 0, 0, 0, kScreen), QString());
    // The parentheses matter: braces would make a list of the two numbers 9 and 0.
    QCOMPARE(keys(lines), QList<int>(9, 0));
    QCOMPARE(lines.rows()[0], 0);
    QCOMPARE(lines.columnWidest(4), 0);

    // Filled again, so that reset() has something to clear.
    lines.record(300, 1100, 1, 1, 1, 4, kScreen);
    lines.reset();
    QCOMPARE(lines.grids()[0], 0);
    QCOMPARE(lines.columnWidest(4), 0);
}

void TstWidestLines::otherColumnsIgnored()
{
    WidestLines lines;
    // Columns 2 and 7 lie just outside 3 to 6. The width is far over the screen, so the empty
    // answer shows the line was passed over before the width check.
    QCOMPARE(lines.record(5000, 5000, 1, 1, 1, 2, kScreen), QString());
    QCOMPARE(lines.record(5000, 5000, 1, 1, 1, 7, kScreen), QString());
    QCOMPARE(lines.lengs()[0], 0);
    QCOMPARE(lines.columnWidest(2), 0);
}

void TstWidestLines::setLengKeepsOrder()
{
    WidestLines lines;
    lines.record(1, 771, 1, 1, 1, 3, kScreen);
    lines.record(1, 551, 1, 2, 2, 3, kScreen);
    // The value goes in as the key itself, neither scaled nor sorted: 900 stays behind 700, with
    // its row unchanged.
    lines.setLeng(1, 900);
    lines.setLeng(9, 5); // outside the table: nothing happens
    // The outer parentheses keep the commas of the list from splitting the macro's arguments.
    QCOMPARE(keys(lines), (QList<int>{700, 900, 0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(lines.rows()[1], 2);
}

QTEST_GUILESS_MAIN(TstWidestLines)
#include "tst_widestlines.moc"
