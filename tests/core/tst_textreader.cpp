// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextReader.h"
#include "WidestLines.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Feeds byte strings and sample files to a TextReader and checks what comes back in two ways: the
// returned result with its totals, and the callbacks that fire during the read. A Capture attached
// to the reader records those callbacks in order, so the tests can compare both content and
// sequence. Tests that deal with widths also hand the reader a WidestLines and measuring functions
// with known answers. Handlers and measuring functions have to be set before the read they
// observe. The data folder is a string literal supplied by the build, without a trailing slash,
// since file names are joined on with one.
const QString kData = QStringLiteral(KELVO_TEST_DATA);

// Everything a read hands over, in the order it came.
struct Capture
{
    // Whole copies of the titles, so they can still be examined once the read has returned.
    QList<TextTitle> titles;
    QStringList problems;
    QStringList events; // "start", "title N" and "problem TEXT", interleaved
    // Pairs of lines done and total lines, kept apart from events so that the sequence checks
    // there stay short.
    QList<QPair<int, int>> progress;

    // Routes the reader's four callbacks into this object. The lambdas hold this, so the Capture
    // must stay alive and in place during any read that follows. The tests that attach a second
    // Capture to the same reader rely on the new handlers replacing the old ones.
    void attach(TextReader &reader)
    {
        reader.setStartHandler([this](bool utf8, int total) {
            // The bool is formatted as a number, so a UTF-8 file of three lines gives "start 1 3".
            events << QStringLiteral("start %1 %2").arg(utf8).arg(total);
        });
        reader.setTitleHandler([this](const TextTitle &t) {
            titles << t;
            events << QStringLiteral("title %1").arg(t.fileLine);
        });
        reader.setProblemHandler([this](const QString &p) {
            problems << p;
            events << QStringLiteral("problem ") + p;
        });
        reader.setProgressHandler([this](int done, int total) { progress << qMakePair(done, total); });
    }
};

// Lines of bytes that hold no byte-order mark and are not UTF-8: a line
// ends at LF, at CR LF after any CRs, or at a lone CR.
int referenceLineCount(const QByteArray &bytes)
{
    QString ends = QString::fromLatin1(bytes);
    // Runs of CR before LF have to collapse first; replacing lone CRs first would turn one CR LF
    // into two line ends. "a\r\r\nb\rc" becomes "a\nb\nc".
    ends.replace(QRegularExpression(QStringLiteral("\r+\n")), QStringLiteral("\n")).replace(u'\r', u'\n');
    // Text after the last line end counts as one more line: "a\nb\nc" has two ends and three
    // lines. Empty input gives 0, and input that finishes with a line end gets nothing added.
    return int(ends.count(u'\n')) + (ends.isEmpty() || ends.endsWith(u'\n') ? 0 : 1);
}

// One pixel per character in both fonts: widths the test can reckon.
int charWidth(const QString &text) { return int(text.size()); }

} // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first to supply rows
// for the slot of the same name. Each test builds its own reader, so nothing carries over between
// tests or rows.
class TstTextReader : public QObject
{
    Q_OBJECT

private slots:
    void titles_data();
    void titles();
    void sameTitlesInBothEncodings();
    void realFiles_data();
    void realFiles();
    void emptyFileHasOneLinePerTitle();
    void sectionDoesNotReachNextFile();
    void unreadableFile();
    void problemsInFileOrder();
    void measuresLinesAsRead();
    void progressCountsEveryLine();
    void hostileInput_data();
    void hostileInput();
};

// Each row: the file's bytes; the grid forms of every title, one list per
// title; the number of lines per title.
void TstTextReader::titles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QStringList>>("grid");
    QTest::addColumn<int>("linesPerTitle");

    QTest::newRow("two lines")
        << QByteArray("Line A\\Line B\n") << QList<QStringList>{{"Line A", "Line B"}} << 2;
    // A blank line still produces a title, which keeps title numbers equal to file line numbers.
    QTest::newRow("empty line is an empty title")
        << QByteArray("one\n\nthree\n") << QList<QStringList>{{"one"}, {""}, {"three"}} << 1;
    QTest::newRow("fifth part dropped")
        << QByteArray("a\\b\\c\\d\\e") << QList<QStringList>{{"a", "b", "c", "d"}} << 4;
    // Each grid line has to carry its own complete pair of tags, so a section spanning a backslash
    // is closed before the break and opened again after it.
    QTest::newRow("section over two title lines")
        << QByteArray("<i>Hello\\World</i>") << QList<QStringList>{{"<i>Hello</i>", "<i>World</i>"}}
        << 2;
    // The section also carries over the line end into the next title and stops where its closing
    // tag stands, leaving "four" plain. The result of 2 lines per title comes from the second
    // title, the longest one.
    QTest::newRow("section over two titles")
        << QByteArray("<b>one\ntwo\\three</b>\nfour")
        << QList<QStringList>{{"<b>one</b>"}, {"<b>two</b>", "<b>three</b>"}, {"four"}} << 2;
    QTest::newRow("empty parts stay")
        << QByteArray("a\\\\b") << QList<QStringList>{{"a", "", "b"}} << 3;
    // Trimming and spacing apply to each part separately: the spaces inside the brackets go, and
    // the run of three between b and c shrinks to two.
    QTest::newRow("parts formed one by one")
        << QByteArray("  ( a )  \\  b   c \t\n") << QList<QStringList>{{"(a)", "b  c"}} << 2;
    QTest::newRow("crlf line ends")
        << QByteArray("one\r\ntwo\r\n") << QList<QStringList>{{"one"}, {"two"}} << 1;
    // The literal is split after the mark because a hex escape takes in all hex digits that
    // follow, and the c of "caf" is one.
    QTest::newRow("byte order mark is not text")
        << QByteArray("\xEF\xBB\xBF" "caf\xC3\xA9\n") << QList<QStringList>{{"café"}} << 1;
    QTest::newRow("last line without line feed")
        << QByteArray("one\ntwo") << QList<QStringList>{{"one"}, {"two"}} << 1;
    // A lone carriage return ends a line, as in files from old Mac editors.
    QTest::newRow("carriage return after the last line feed")
        << QByteArray("one\n\r") << QList<QStringList>{{"one"}, {""}} << 1;
    QTest::newRow("carriage returns only")
        << QByteArray("one\rtwo\r") << QList<QStringList>{{"one"}, {"two"}} << 1;
    QTest::newRow("cr cr lf is one line end")
        << QByteArray("one\r\r\ntwo\r\r\n") << QList<QStringList>{{"one"}, {"two"}} << 1;
    // The mark settles the encoding as UTF-8, so the broken sequence does not switch it to code
    // page 1252. C3 needs a continuation byte, and "(" is not one: C3 becomes U+FFFD and the
    // bracket survives.
    QTest::newRow("bad utf8 replaced")
        << QByteArray("\xEF\xBB\xBF\xC3(\n") << QList<QStringList>{{QString(QChar(0xFFFD)) + "("}} << 1;
    // Without a mark, bytes that are not UTF-8 are code page 1252.
    QTest::newRow("not utf8 without a mark")
        << QByteArray("\xC3(\n") << QList<QStringList>{{QString::fromUtf8("Ã(")}} << 1;
    QTest::newRow("byte order mark only") << QByteArray("\xEF\xBB\xBF") << QList<QStringList>{} << 1;
    // The length is given because the text holds zero bytes, at which a plain C string would end:
    // 2 bytes of mark plus 6 characters of 2 bytes make 14.
    QTest::newRow("utf-16 le")
        << QByteArray("\xFF\xFE" "a\0\\\0\xE9\0\r\0\n\0b\0", 14)
        << QList<QStringList>{{"a", QString::fromUtf8("é")}, {"b"}} << 2;
}

void TstTextReader::titles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QStringList>, grid);
    QFETCH(int, linesPerTitle);

    TextReader reader;
    Capture got;
    got.attach(reader);
    const TextReadResult result = reader.readData(bytes);

    QVERIFY(result.opened);
    QCOMPARE(result.titles, int(grid.size()));
    QCOMPARE(result.linesPerTitle, linesPerTitle);
    QCOMPARE(result.totalLines, int(grid.size()));
    // A failed QCOMPARE leaves the test, so this size check also keeps the indexing in the loop
    // within range.
    QCOMPARE(got.titles.size(), grid.size());
    for (int k = 0; k < grid.size(); ++k) {
        const TextTitle &t = got.titles.at(k);
        QCOMPARE(t.grid, grid.at(k));
        // Each line yields one title, blank ones included, so the file line and the grid row both
        // count up from 1 without gaps.
        QCOMPARE(t.fileLine, k + 1);
        QCOMPARE(t.gridRow, k + 1);
        QCOMPARE(t.display.size(), t.grid.size());
        // Columns 3 to 6 hold parts 0 to 3. value() gives an empty string past the end of the
        // list, so a title with two parts must have empty cells in columns 5 and 6.
        for (int c = 3; c <= 6; ++c)
            QCOMPARE(t.cell(c), grid.at(k).value(c - 3));
    }
    QVERIFY(got.problems.isEmpty());
}

void TstTextReader::sameTitlesInBothEncodings()
{
    TextReader reader;
    Capture utf8;
    utf8.attach(reader);
    const TextReadResult u = reader.readFile(kData + "/txt_cafe_utf8.txt");
    Capture latin1;
    // From here on the callbacks go to the second Capture. Had the first one stayed connected, its
    // count of 3 titles below would come out as 6.
    latin1.attach(reader);
    const TextReadResult l = reader.readFile(kData + "/txt_cafe_latin1.txt");

    QVERIFY(u.opened && l.opened);
    QCOMPARE(utf8.events.first(), QString("start 1 3"));
    QCOMPARE(latin1.events.first(), QString("start 0 3"));
    QVERIFY(u.utf8());
    QVERIFY(!l.utf8());
    QCOMPARE(utf8.titles.size(), 3);
    QCOMPARE(latin1.titles.size(), 3);
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(latin1.titles.at(k).grid, utf8.titles.at(k).grid);
        QCOMPARE(latin1.titles.at(k).display, utf8.titles.at(k).display);
    }
    QCOMPARE(utf8.titles.at(0).grid, (QStringList{"café", "crème brûlée"}));
    QCOMPARE(utf8.titles.at(1).grid, QStringList{"<i>Déjà vu</i>"});
    QCOMPARE(utf8.titles.at(2).grid, QStringList{"<i>Naïve</i>"});
}

// Files as they come from the world: UTF-8 without a mark, Windows files
// in code page 1252, lines ended by carriage returns alone, a file that is
// only a byte-order mark.
void TstTextReader::realFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QList<QStringList>>("grid");

    QTest::newRow("arabic and greek without a mark")
        << "txt_utf8_arabic_no_bom.txt" << "UTF-8"
        << QList<QStringList>{{QString::fromUtf8("مرحبا بالعالم"), QString::fromUtf8("سطر ثانٍ")},
                              {QString::fromUtf8("Καλημέρα κόσμε")}};
    QTest::newRow("only a dash beyond ascii")
        << "txt_utf8_dash_only.txt" << "UTF-8"
        << QList<QStringList>{{QString::fromUtf8("Wait — what?")}, {"Nothing else here"}};
    // The expected text has œ, …, – and €, which code page 1252 places in the range 80 to 9F.
    // Latin-1 has control characters there, so decoding as Latin-1 would fail this row.
    QTest::newRow("coeur in code page 1252")
        << "txt_cp1252_coeur.txt" << "ANSI"
        << QList<QStringList>{{QString::fromUtf8("Le cœur a ses raisons"), QString::fromUtf8("que la raison ne connaît point…")},
                              {QString::fromUtf8("« Chère », dit-il – € 20")}};
    QTest::newRow("carriage returns alone")
        << "txt_cr_only_line_ends.txt" << "ANSI"
        << QList<QStringList>{{"One"}, {"Two", "second line"}, {""}, {"Four"}};
    QTest::newRow("byte-order mark only") << "txt_bom_only.txt" << "UTF-8 BOM" << QList<QStringList>{};
}

void TstTextReader::realFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, encoding);
    QFETCH(QList<QStringList>, grid);

    TextReader reader;
    Capture got;
    got.attach(reader);
    const TextReadResult result = reader.readFile(kData + "/" + file);
    QVERIFY(result.opened);
    QCOMPARE(titleEncodingName(result.encoding), encoding);
    // The start event must come first and already carry the final line count, before any title is
    // handed over.
    QCOMPARE(got.events.first(), QStringLiteral("start %1 %2").arg(result.utf8()).arg(grid.size()));
    QCOMPARE(result.totalLines, int(grid.size()));
    QCOMPARE(result.titles, int(grid.size()));
    // One progress call per line, so a file without lines makes none.
    QCOMPARE(got.progress.size(), grid.size());
    QList<QStringList> read;
    for (const TextTitle &t : got.titles)
        read << t.grid;
    QCOMPARE(read, grid);
}

void TstTextReader::emptyFileHasOneLinePerTitle()
{
    TextReader reader;
    Capture got;
    got.attach(reader);
    const TextReadResult result = reader.readFile(kData + "/txt_empty.txt");
    QVERIFY(result.opened);
    QCOMPARE(result.titles, 0);
    QCOMPARE(result.totalLines, 0);
    QCOMPARE(result.linesPerTitle, 1);
    QVERIFY(got.titles.isEmpty());
    QVERIFY(got.progress.isEmpty());
    // Start is reported even when there is nothing to read, with 0 for UTF-8 and 0 lines.
    QCOMPARE(got.events, QStringList{"start 0 0"});

    // A file of only carriage returns is as many empty titles.
    QCOMPARE(reader.readData("\r\r\r").linesPerTitle, 1);
    QCOMPARE(reader.readData("\r\r\r").titles, 3);
}

void TstTextReader::sectionDoesNotReachNextFile()
{
    TextReader reader;
    Capture first;
    first.attach(reader);
    // The file ends inside an open italic section. The reader closes the tags of the last title
    // itself, but must forget the open section before its next read; otherwise "café" would come
    // back in italics.
    reader.readFile(kData + "/txt_italic_left_open.txt");
    QCOMPARE(first.titles.last().grid,
             (QStringList{"<i>An aside that never closes</i>", "<i>still inside</i>"}));

    Capture next;
    next.attach(reader);
    reader.readFile(kData + "/txt_cafe_utf8.txt");
    QCOMPARE(next.titles.first().grid, (QStringList{"café", "crème brûlée"}));

    // The same file read again starts as it did the first time.
    Capture again;
    again.attach(reader);
    reader.readFile(kData + "/txt_italic_left_open.txt");
    QCOMPARE(again.titles.first().grid, QStringList{"First title"});
}

void TstTextReader::unreadableFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TextReader reader;
    Capture got;
    got.attach(reader);

    // The name is never created in the fresh temporary folder, so opening it has to fail.
    const TextReadResult missing = reader.readFile(dir.filePath("removed.txt"));
    QVERIFY(!missing.opened);
    QVERIFY(!missing.openError.isEmpty());

    const TextReadResult folder = reader.readFile(dir.path());
    QVERIFY(!folder.opened);
    QVERIFY(!folder.openError.isEmpty());

    QVERIFY(got.titles.isEmpty());
    QVERIFY(got.progress.isEmpty());
    // A failed open is reported through the result alone: not even the start handler is called.
    QVERIFY(got.events.isEmpty());
}

void TstTextReader::problemsInFileOrder()
{
    // Lines 2 and 4 are wider than a 20-pixel screen (key = chars / 1.1).
    const QByteArray bytes = "short\n"
                             "a line of well over twenty-three characters\n"
                             "fits\\here\n"
                             "also fine\\but this part is far too wide for it\n";
    TextReader reader;
    WidestLines widest;
    widest.record(500, 5000, 1, 1, 1, 3, 10000); // left from an earlier file
    reader.setWidestLines(&widest, charWidth, charWidth, 20);
    Capture got;
    got.attach(reader);
    reader.readData(bytes);

    QCOMPARE(got.problems, (QStringList{"2 - Line is too wide", "4 - Line is too wide"}));
    // A problem follows the title it belongs to and comes before the next title, so a listener can
    // tie the two together without parsing the number.
    QCOMPARE(got.events, (QStringList{"start 0 4", "title 1", "title 2", "problem 2 - Line is too wide",
                                      "title 3", "title 4", "problem 4 - Line is too wide"}));
    // The earlier file's entry is gone; the widest line is listed first.
    QCOMPARE(widest.rows()[0], 2);
    QCOMPARE(widest.columns()[0], 3);
    QCOMPARE(widest.rows()[1], 4);
    QCOMPARE(widest.columns()[1], 4);
    QCOMPARE(widest.columnWidest(5), 0);
}

void TstTextReader::measuresLinesAsRead()
{
    TextReader reader;
    WidestLines widest;
    QStringList gridMeasured;
    QStringList displayMeasured;
    // The first function measures the grid form and the second the display text. The factor of 10
    // in the second makes a mix-up of the two show in the recorded widths.
    reader.setWidestLines(
        &widest,
        [&](const QString &t) { gridMeasured << t; return int(t.size()); },
        [&](const QString &t) { displayMeasured << t; return int(t.size()) * 10; }, 1918);
    Capture got;
    got.attach(reader);
    reader.readData("<i>a   b\nlonger still\n");

    // The grid form is measured with its tags; the display text as read,
    // spacing untouched and tags gone.
    QCOMPARE(gridMeasured, (QStringList{"<i>a  b</i>", "<i>longer still</i>"}));
    QCOMPARE(displayMeasured, (QStringList{"a   b", "longer still"}));
    QCOMPARE(got.titles.at(1).display, QStringList{"longer still"});
    // "longer still" has 12 characters, so its display width is 120. Its grid form adds 3
    // characters for the opening tag and 4 for the closing one, which makes 19.
    QCOMPARE(widest.lengs()[0], WidestLines::scaledWidth(120));
    QCOMPARE(widest.chars()[0], 12);
    QCOMPARE(widest.grids()[0], 19);
    // The runner-up is "a   b", counted as 5 characters with its three spaces intact, although the
    // grid form keeps only two.
    QCOMPARE(widest.chars()[1], 5);
    // The column's width comes from the grid measure, tags included, not from the display width of
    // 120.
    QCOMPARE(widest.columnWidest(3), 19);
}

void TstTextReader::progressCountsEveryLine()
{
    TextReader reader;
    Capture got;
    got.attach(reader);
    reader.readData("a\nb\n\nd");
    // The blank third line and the last line without a line feed both count, and the total is 4
    // from the first call on.
    QCOMPARE(got.progress, (QList<QPair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
}

void TstTextReader::hostileInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("titles");

    QByteArray random(256 * 1024, '\0');
    // The fixed seed gives the same bytes on each run, so a failure can be repeated. Another seed
    // has to yield bytes that still meet the conditions of referenceLineCount.
    QRandomGenerator gen(20240601);
    for (char &c : random)
        c = char(gen.bounded(256));
    QTest::newRow("random bytes") << random << referenceLineCount(random);

    QTest::newRow("one line of 100000 characters") << QByteArray(100000, 'x') << 1;
    // Splits into 100001 empty parts, of which a title may keep no more than four.
    QTest::newRow("100000 backslashes") << QByteArray(100000, '\\') << 1;
    QTest::newRow("100000 open tags") << QByteArray("<i>").repeated(33000) << 1;
    QTest::newRow("100000 carriage-return lines") << QByteArray("title\\two\r").repeated(100000) << 100000;

    QByteArray many;
    for (int k = 1; k <= 100000; ++k)
        many += "Title " + QByteArray::number(k) + "\\<i>line two\n";
    QTest::newRow("100000 lines") << many << 100000;
    // The length keeps the zero bytes in the data. They are ordinary characters here, and only the
    // two line feeds end lines.
    QTest::newRow("nul bytes") << QByteArray("a\0b\n\0\n", 6) << 2;
}

void TstTextReader::hostileInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, titles);

    TextReader reader;
    WidestLines widest;
    reader.setWidestLines(&widest, charWidth, charWidth, 1918);
    int handed = 0;
    int lastRow = 0;
    bool inOrder = true;
    // Counts and checks on the fly instead of storing titles. A failing QVERIFY in the lambda
    // would leave just the lambda, so the outcome is gathered in a flag that stays false once a
    // title breaks the order or has fewer than 1 or more than 4 lines.
    reader.setTitleHandler([&](const TextTitle &t) {
        ++handed;
        inOrder = inOrder && t.gridRow == lastRow + 1 && t.lineCount() >= 1 && t.lineCount() <= 4;
        lastRow = t.gridRow;
    });
    const TextReadResult result = reader.readData(bytes);
    QCOMPARE(result.titles, titles);
    QCOMPARE(handed, titles);
    QCOMPARE(result.totalLines, titles);
    QVERIFY(inOrder);
    QVERIFY(result.linesPerTitle >= 1 && result.linesPerTitle <= 4);
}

// Starts the tests with a QCoreApplication, so no display is needed; the widths come from the
// tests' own functions, not from real fonts. The moc output is included afterwards because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstTextReader)
#include "tst_textreader.moc"
