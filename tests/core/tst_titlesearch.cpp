// SPDX-License-Identifier: GPL-3.0-or-later
// The search through the titles: case ignored, the columns shown only, from
// a start row down, and the end of the file reported again and again.
#include "TitleSearch.h"

#include <QtTest>

using TitleSearch::Hit;

// Runs the search over a small fixed grid, reached through a callback as real callers would supply
// their own cells. The first pair of slots checks where a single search lands; the second chains
// searches through nextFrom(), as repeated "find next" does, and checks that the end is reported
// without moving the start row.
class tst_titlesearch : public QObject
{
    Q_OBJECT
private slots:
    void find_data();
    void find();
    void continues_data();
    void continues();
};

namespace {
// A SubRip-like grid: mark, time in, time out, lines 1 to 4.
const QList<QStringList> kGrid = {
    {"", "00:00:00,000", "00:00:00,000", "", "", "", ""},
    {"", "00:00:01,000", "00:00:02,500", "HELLO there", "", "", ""},
    {"I", "00:00:03,000", "00:00:04,000", "<i>Whispers</i>", "and a Hello", "", ""},
    {"", "00:00:05,000", "00:00:06,000", "Nothing", "here", "Only in three", ""},
    {"E", "00:00:07,000", "00:00:08,000", "Quiet", "", "", "last line FOUR"},
    {"", "00:01:02,000", "00:01:03,000", "\xc3\x89T\xc3\x89 indien", "", "", ""},
    {"", "99:99:99,999", "99:99:99,999", "", "", "", ""},
};

// Gives empty text past the end of a row or of the grid. Just the upper bounds are checked, so row
// and column must not be negative. Nothing needs capturing because the grid has static lifetime.
TitleSearch::Cell fCell()
{
    return [](int r, int c) {
        return r < kGrid.size() && c < kGrid.at(r).size() ? kGrid.at(r).at(c) : QString();
    };
}

// Column 0, the mark, is left out on purpose: it is not searchable text.
const QList<int> kAll = {1, 2, 3, 4, 5, 6};
const QList<int> kText = {3, 4, 5, 6}; // a text file: the time columns have no width
} // namespace

void tst_titlesearch::find_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("lower case finds upper case") << "hello" << 0 << kText << 1 << 3;
    QTest::newRow("mixed case finds lower case") << "wHiSpErS" << 0 << kText << 2 << 3;
    // Row 1 also has the word but lies above the start. Row 2 has it in column 4, not in column 3.
    QTest::newRow("from below the first match") << "hello" << 2 << kText << 2 << 4;
    QTest::newRow("a word only in line 3") << "three" << 0 << kText << 3 << 5;
    QTest::newRow("a word only in line 4") << "four" << 0 << kText << 4 << 6;
    QTest::newRow("tags are text") << "<i>" << 0 << kText << 2 << 3;
    // Ignoring case has to work beyond ASCII: é must match É.
    QTest::newRow("accented capitals") << QString::fromUtf8("\xc3\xa9t\xc3\xa9") << 0 << kText
                                       << 5 << 3;
    // The text may start inside a cell: 00:01:02,000 in row 5 contains 01:02.
    QTest::newRow("time codes when shown") << "01:02" << 0 << kAll << 5 << 1;
    QTest::newRow("time codes not when hidden") << "01:02" << 0 << kText << -1 << -1;
    QTest::newRow("the leading row is searched") << "00:00:00" << 0 << kAll << 0 << 1;
    QTest::newRow("the trailing row is searched") << "99:99" << 1 << kAll << 6 << 1;
    QTest::newRow("a hidden line column") << "four" << 0 << QList<int>{3, 4, 5} << -1 << -1;
    // Row 2 has the mark "I", which would match if column 0 were searched. Column 4 has no "i"
    // from row 2 down.
    QTest::newRow("the mark column is not a line") << "i" << 2 << QList<int>{4} << -1 << -1;
    QTest::newRow("not in the file") << "absent" << 0 << kAll << -1 << -1;
    QTest::newRow("empty text finds nothing") << "" << 0 << kAll << -1 << -1;
    // The grid has rows 0 to 6, so 7 is the first start with nothing left to search.
    QTest::newRow("from past the last row") << "hello" << 7 << kAll << -1 << -1;
    QTest::newRow("from below zero starts at the top") << "hello" << -3 << kText << 1 << 3;
}

void tst_titlesearch::find()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(QList<int>, columns);
    QFETCH(int, row);
    QFETCH(int, column);
    const Hit hit = TitleSearch::find(text, from, int(kGrid.size()), columns, fCell());
    QCOMPARE(hit.row, row);
    QCOMPARE(hit.column, column);
    // found() must agree with the row: a miss is row -1, a hit is 0 or more, and row 0 is a proper
    // hit.
    QCOMPARE(hit.found(), row >= 0);
}

void tst_titlesearch::continues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("rows"); // the rows found one search after the other
    // Row 2 holds "e" in lines 1 and 2: reported once.
    QTest::newRow("every row once, then the end") << "e" << QList<int>{1, 2, 3, 4, 5, -1, -1, -1};
    QTest::newRow("one match, then the end every time") << "quiet" << QList<int>{4, -1, -1};
    QTest::newRow("nothing at all") << "absent" << QList<int>{-1, -1};
}

void tst_titlesearch::continues()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, rows);
    int from = 0;
    QList<int> seen;
    // -1 means the end has not been reached yet; later it holds the start row seen there.
    int fromAtEnd = -1;
    for (int i = 0; i < rows.size(); ++i) {
        const Hit hit = TitleSearch::find(text, from, int(kGrid.size()), kText, fCell());
        seen.append(hit.row);
        // After a hit the next search begins below that row, which is why a row with two matches
        // is reported once.
        const int next = TitleSearch::nextFrom(hit, from);
        if (!hit.found()) {
            // the start row stays where the last match left it
            QCOMPARE(next, from);
            // From the second miss on, the start row must also equal the one kept from the miss
            // before, so repeated searches do not creep or wrap to the top.
            if (fromAtEnd >= 0)
                QCOMPARE(next, fromAtEnd);
            fromAtEnd = next;
        }
        from = next;
    }
    QCOMPARE(seen, rows);
}

QTEST_GUILESS_MAIN(tst_titlesearch)
#include "tst_titlesearch.moc"
