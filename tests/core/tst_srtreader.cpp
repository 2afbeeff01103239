// SPDX-License-Identifier: GPL-3.0-or-later
#include "SrtReader.h"
#include "TimeCode.h"
#include "WidestLines.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// What the grid and the problem list would receive from one read.
struct Capture
{
    // The handlers set on this reader stay from one read to the next, so a test that reads twice
    // through one Capture finds the results of both reads in the same lists.
    SrtReader reader;
    QStringList problems; // each as the problem list holds it, with its bar
    QList<SrtTitle> titles;

    // The lambdas hold this object's address, so a Capture has to stay where it was constructed
    // for as long as its reader is used.
    Capture()
    {
        // The bar is put on here and not by the reader. A test that sets its own problem handler,
        // as randomBytes does, therefore sees the text without it.
        reader.setProblemHandler([this](const QString &p) { problems << u'|' + p; });
        reader.setTitleHandler([this](const SrtTitle &t) { titles << t; });
    }
};

// KELVO_TEST_DATA has to expand to a string literal, because it is joined to "/" at compile time.
QString fixture(const QString &name)
{
    return QStringLiteral(KELVO_TEST_DATA "/") + name;
}

// The file line a checking problem names, from its "(file line %2)".
int fileLineOf(const QString &problem)
{
    // The pattern starts at the title number, so it fits the text as the reader hands it over and
    // not the strings in Capture::problems, which begin with a bar. A problem that names no file
    // line, such as "1 - Line is too wide", gives 0.
    static const QRegularExpression re(QStringLiteral("^-?\\d+ \\(file line (\\d+)\\) - "));
    const QRegularExpressionMatch m = re.match(problem);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString tc(int msecs)
{
    return TimeCode::format(msecs);
}

} // namespace

// Qt Test runs each private slot as a test, and one with a _data partner once for every row of it.
// The tests share no reader or list: each call builds its own Capture.
class TstSrtReader : public QObject
{
    Q_OBJECT

private slots:
    void fixtures_data();
    void fixtures();
    void titleCells_data();
    void titleCells();
    void tooWideLandsWithItsTitle();
    void previousTimeOutPerFile();
    void numberOneResetsPreviousTimeOut();
    void largestNumber();
    void numberNotWhole_data();
    void numberNotWhole();
    void timesAtFixedPlaces();
    void timesAroundArrows_data();
    void timesAroundArrows();
    void emptyLinesAtEnd_data();
    void emptyLinesAtEnd();
    void tagsNotCarriedToNextFile();
    void progress();
    void missingFile();
    void deviceFromItsPosition();
    void emptyInput();
    void utf8CutAtEnd();
    void ansiFile();
    void cutShortInOrder();
    void randomBytes();
    void largeFile();
};

void TstSrtReader::fixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("problems");
    QTest::addColumn<int>("titles");
    QTest::addColumn<bool>("complete");
    // Set by a problem the read went on after, not by the one that stopped it. The rows here that
    // end in a stop have no other problem and expect false, while tooWideLandsWithItsTitle has
    // both kinds and expects true.
    QTest::addColumn<bool>("warned");
    // Belongs to the block the read ended in, not to the last title that had a time. With "number
    // not a digit" the read stops at the number line of the second block, so this is empty
    // although title 1 was read with its times.
    QTest::addColumn<QString>("lastTimeOut");
    // The largest count of text lines in one title, with 1 as its least value: "byte-order mark
    // only" has no title and still expects 1.
    QTest::addColumn<int>("maxLines");

    // A stop is a second problem that repeats the title number and file line of the one that
    // caused it.
    const QString stop = QStringLiteral(" - STOPPED BEFORE END OF FILE");
    const QString t6 = QStringLiteral("00:00:06,000");
    auto goOn = [&](const char *file, const char *what) {
        QTest::newRow(file) << QString::fromLatin1(file) + ".srt"
                            << QStringList{QStringLiteral("|2 (file line 6) - ") + QString::fromUtf8(what)}
                            << 3 << true << true << t6 << 1;
    };

    QTest::newRow("well formed") << "srt_well_formed.srt" << QStringList() << 3 << true << false << t6 << 1;
    QTest::newRow("no final empty line")
        << "srt_no_final_empty_line.srt" << QStringList() << 3 << true << false << t6 << 1;
    QTest::newRow("two empty lines at end")
        << "srt_two_empty_lines_at_end.srt" << QStringList() << 3 << true << false << t6 << 1;
    QTest::newRow("second empty line between blocks")
        << "srt_second_empty_line_between_blocks.srt"
        << QStringList{"|2 (file line 9) - Title number · unexpected empty line", "|2 (file line 9)" + stop}
        << 2 << false << false << "" << 1;
    // The problem is listed under the expected number, 3, not under the 4 that was read. Counting
    // then goes on from 4, so the fourth title brings no second problem.
    QTest::newRow("number skipped")
        << "srt_number_skipped.srt" << QStringList{"|3 (file line 9) - Title number · read: 4, expected: 3"}
        << 4 << true << true << "00:00:08,000" << 1;
    // The first title may have any number and sets the count: 10 and 11 pass, and 13 where 12 is
    // due is the only problem.
    QTest::newRow("first number ten")
        << "srt_first_number_ten.srt"
        << QStringList{"|12 (file line 9) - Title number · read: 13, expected: 12"} << 3 << true << true << t6
        << 1;
    // This line stops the read, whereas "2a" in numberNotWhole_data reads as 0 and lets it go on.
    // The wording differs too: there is no "read:" part here.
    QTest::newRow("number not a digit")
        << "srt_number_not_digit.srt"
        << QStringList{"|1 (file line 5) - Title number · expected: 2", "|1 (file line 5)" + stop} << 1 << false
        << false << "" << 1;
    // Title 2 counts although the read stopped at its time code; titleCells expects it with its
    // number and with empty times and lines.
    QTest::newRow("time code missing")
        << "srt_timecode_missing.srt"
        << QStringList{"|2 (file line 6) - Timecode · unexpected empty line", "|2 (file line 6)" + stop} << 2
        << false << false << "" << 1;
    // 29 is two time codes of 12 characters and the 5 of " --> ". Another length stops the read,
    // while a bad character within the right length, as in the goOn rows, does not.
    QTest::newRow("time code short hours")
        << "srt_timecode_short_hours.srt"
        << QStringList{"|2 (file line 6) - Timecode · wrong length (should be 29 char.)", "|2 (file line 6)" + stop}
        << 2 << false << false << "" << 1;
    goOn("srt_timecode_hours_letter", "Timecode · wrong hours format");
    goOn("srt_timecode_hour_separator", "Timecode · wrong separator, expected ':'");
    goOn("srt_timecode_minutes_letter", "Timecode · wrong minutes format");
    goOn("srt_timecode_minute_separator", "Timecode · wrong separator, expected ':'");
    goOn("srt_timecode_seconds_letter", "Timecode · wrong seconds format");
    goOn("srt_dots_in_timecode", "Timecode · wrong separator, expected ','");
    goOn("srt_timecode_milliseconds_letter", "Timecode · wrong milliseconds format");
    goOn("srt_timecode_arrow_wrong", "Timecode · wrong 'time in' - 'time out' separator, expected ' --> '");
    goOn("srt_time_in_after_time_out", "Timecode · time in >= time out");
    // Title 3 starts after title 1's end though before title 2's: a title
    // that failed the order check does not set the previous time out.
    QTest::newRow("overlapping titles")
        << "srt_overlapping_titles.srt" << QStringList{"|2 (file line 6) - Timecode · time in < previous time out"}
        << 3 << true << true << "00:00:05,000" << 1;
    // Line 4 has 97 characters and is carried inside an italic section: 104.
    QTest::newRow("text line too long")
        << "srt_text_line_too_long.srt"
        << QStringList{"|1 (file line 4) - Text line · line length > 99 char.",
                       "|2 (file line 9) - Text line · line length > 99 char."}
        << 3 << true << true << t6 << 3;
    // Positions count characters: an emoji before the control character is one.
    QTest::newRow("text control character")
        << "srt_text_control_character.srt"
        << QStringList{"|1 (file line 3) - Text line · non-printable character (at 4)",
                       "|1 (file line 4) - Text line · non-printable character (at 2)",
                       "|2 (file line 9) - Text line · non-printable character (at 2)"}
        << 3 << true << true << t6 << 2;
    QTest::newRow("five text lines")
        << "srt_five_text_lines.srt"
        << QStringList{"|2 (file line 11) - Line break not found, empty line expected", "|2 (file line 11)" + stop}
        << 2 << false << false << "00:00:04,000" << 4;
    QTest::newRow("five text lines at end")
        << "srt_five_text_lines_at_end.srt"
        << QStringList{"|2 (file line 11) - Line break not found, empty line expected", "|2 (file line 11)" + stop}
        << 2 << false << false << "00:00:04,000" << 4;
    QTest::newRow("title without text")
        << "srt_title_without_text.srt" << QStringList() << 3 << true << false << t6 << 1;
    // The next block's number and time code become text lines 2 and 3.
    QTest::newRow("missing empty line between blocks")
        << "srt_missing_empty_line_between_blocks.srt"
        << QStringList{"|1 (file line 7) - Line break not found, empty line expected", "|1 (file line 7)" + stop}
        << 1 << false << false << "00:00:02,000" << 4;
    QTest::newRow("utf8 byte-order mark")
        << "srt_utf8_bom.srt" << QStringList() << 2 << true << false << "00:00:04,000" << 1;
    QTest::newRow("cr lf mixed") << "srt_crlf_mixed.srt" << QStringList() << 3 << true << false << t6 << 1;
    // Hours are not held to a day: 99 passes without a problem.
    QTest::newRow("hours 99") << "srt_hours_99.srt" << QStringList() << 2 << true << false << "99:00:01,000" << 1;
    QTest::newRow("latin1") << "srt_latin1.srt" << QStringList() << 2 << true << false << "00:00:04,000" << 1;
    QTest::newRow("utf-16 le with mark")
        << "srt_utf16le_bom.srt" << QStringList() << 2 << true << false << "00:00:04,000" << 2;
    QTest::newRow("carriage returns alone")
        << "srt_cr_only_line_ends.srt" << QStringList() << 2 << true << false << "00:00:04,000" << 2;
    // A lone mark counts as an empty file and completes without a problem, unlike a file of bare
    // empty lines, which stops at its first line.
    QTest::newRow("byte-order mark only") << "srt_bom_only.srt" << QStringList() << 0 << true << false << "" << 1;
    // Cut short by the end of the file: the last title is kept, with what it lacks.
    QTest::newRow("cut after a number line")
        << "srt_cut_after_number.srt" << QStringList{"|2 (file line 5) - Timecode · unexpected empty line"} << 2
        << true << true << "" << 1;
    QTest::newRow("cut after a time code")
        << "srt_cut_after_timecode.srt" << QStringList{"|2 (file line 6) - Text line · unexpected end of file"}
        << 2 << true << true << "00:00:04,000" << 1;
}

void TstSrtReader::fixtures()
{
    QFETCH(QString, file);
    QFETCH(QStringList, problems);
    QFETCH(int, titles);
    QFETCH(bool, complete);
    QFETCH(bool, warned);
    QFETCH(QString, lastTimeOut);
    QFETCH(int, maxLines);

    Capture c;
    int done = 0;
    // The handler gets the number of the line just read, so after a whole read the last value kept
    // is the count of lines.
    c.reader.setProgressHandler([&](int line, int) { done = line; });
    const SrtReadResult r = c.reader.readFile(fixture(file));
    QVERIFY(r.opened);
    QCOMPARE(c.problems, problems);
    // The progress bar's range is the lines the reader reads.
    if (complete)
        QCOMPARE(done, r.totalLines);
    // The count in the result and the titles handed over have to agree, also for a title the read
    // stopped in.
    QCOMPARE(r.titles, titles);
    QCOMPARE(c.titles.size(), titles);
    // Grid rows run from 1 without gaps, whatever numbers the file holds: the title numbered 4 in
    // srt_number_skipped.srt is in row 3.
    for (int i = 0; i < c.titles.size(); ++i)
        QCOMPARE(c.titles[i].gridRow, i + 1);
    QCOMPARE(r.complete, complete);
    QCOMPARE(r.warned, warned);
    QCOMPARE(r.lastTimeOut, lastTimeOut);
    QCOMPARE(r.linesPerTitle, maxLines);
}

void TstSrtReader::titleCells_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("timeIn");
    QTest::addColumn<QString>("timeOut");
    QTest::addColumn<QStringList>("lines");

    const QString x97 = QString(97, u'x');
    // The dots are reported as a problem, yet the cells keep the text just as the file has it.
    QTest::newRow("dots kept as written")
        << "srt_dots_in_timecode.srt" << 2 << 2 << "00:00:03.000" << "00:00:04.000" << QStringList{"Two", "", "", ""};
    // With no arrow to look for, the line is cut by position: the first 12 characters are the time
    // in, the next 5 are skipped and the last 12 are the time out.
    QTest::newRow("no arrow: fixed places")
        << "srt_timecode_arrow_wrong.srt" << 2 << 2 << "00:00:03,000" << "00:00:04,000"
        << QStringList{"Two", "", "", ""};
    QTest::newRow("stopped at its time code")
        << "srt_timecode_missing.srt" << 2 << 2 << "" << "" << QStringList{"", "", "", ""};
    QTest::newRow("fifth line dropped")
        << "srt_five_text_lines.srt" << 2 << 2 << "00:00:03,000" << "00:00:04,000" << QStringList{"a", "b", "c", "d"};
    QTest::newRow("fifth line at end dropped")
        << "srt_five_text_lines_at_end.srt" << 2 << 2 << "00:00:03,000" << "00:00:04,000"
        << QStringList{"a", "b", "c", "d"};
    QTest::newRow("next block taken as text")
        << "srt_missing_empty_line_between_blocks.srt" << 1 << 1 << "00:00:01,000" << "00:00:02,000"
        << QStringList{"A", "2", "00:00:03,000 --> 00:00:04,000", "B1"};
    // A tag still open at the end of a line is closed there and opened again on the next, so each
    // cell can be shown by itself. The middle line has no tag of its own in the file and gets
    // both.
    QTest::newRow("italic carried")
        << "srt_text_line_too_long.srt" << 1 << 1 << "00:00:01,000" << "00:00:02,000"
        << QStringList{"<i>Open</i>", "<i>" + x97 + "</i>", "<i>close</i>", ""};
    QTest::newRow("no text")
        << "srt_title_without_text.srt" << 2 << 2 << "00:00:03,000" << "00:00:04,000" << QStringList{"", "", "", ""};
    QTest::newRow("utf8 after byte-order mark")
        << "srt_utf8_bom.srt" << 1 << 1 << "00:00:01,000" << "00:00:02,000" << QStringList{"Café", "", "", ""};
    QTest::newRow("latin1 decoded")
        << "srt_latin1.srt" << 2 << 2 << "00:00:03,000" << "00:00:04,000" << QStringList{"Naïve", "", "", ""};
    QTest::newRow("no carriage return left")
        << "srt_crlf_mixed.srt" << 3 << 3 << "00:00:05,000" << "00:00:06,000" << QStringList{"Three", "", "", ""};
    QTest::newRow("utf-16 le decoded")
        << "srt_utf16le_bom.srt" << 1 << 1 << "00:00:01,000" << "00:00:02,000"
        << QStringList{QString::fromUtf8("Café au lait"), QString::fromUtf8("<i>Ελληνικά</i> 🎬"), "", ""};
    QTest::newRow("utf-16 le second title")
        << "srt_utf16le_bom.srt" << 2 << 2 << "00:00:03,000" << "00:00:04,000"
        << QStringList{QString::fromUtf8("Naïve — œuvre"), "", "", ""};
    QTest::newRow("lines ended by carriage returns")
        << "srt_cr_only_line_ends.srt" << 1 << 1 << "00:00:01,000" << "00:00:02,000"
        << QStringList{"One", "second line", "", ""};
    QTest::newRow("cut after its number")
        << "srt_cut_after_number.srt" << 2 << 2 << "" << "" << QStringList{"", "", "", ""};
    QTest::newRow("numbering goes on from the number read")
        << "srt_number_skipped.srt" << 3 << 4 << "00:00:05,000" << "00:00:06,000" << QStringList{"Four", "", "", ""};
}

void TstSrtReader::titleCells()
{
    QFETCH(QString, file);
    QFETCH(int, row);
    QFETCH(int, number);
    QFETCH(QString, timeIn);
    QFETCH(QString, timeOut);
    QFETCH(QStringList, lines);

    Capture c;
    c.reader.readFile(fixture(file));
    // QVERIFY leaves the test when it fails, which keeps the index below from running past the end
    // of the list.
    QVERIFY(c.titles.size() >= row);
    const SrtTitle &t = c.titles[row - 1];
    QCOMPARE(t.gridRow, row);
    QCOMPARE(t.number, number);
    QCOMPARE(t.numberText, QString::number(number));
    QCOMPARE(t.timeIn, timeIn);
    QCOMPARE(t.timeOut, timeOut);
    // The outer parentheses are needed: braces do not protect commas from the preprocessor, which
    // would split the list into several macro arguments.
    QCOMPARE((QStringList{t.lines[0], t.lines[1], t.lines[2], t.lines[3]}), lines);
    // The grid's columns: 1 and 2 the times, 3 to 6 the lines, nothing else.
    QCOMPARE((QStringList{t.cell(0), t.cell(1), t.cell(2), t.cell(7)}), (QStringList{"", timeIn, timeOut, ""}));
    for (int column = 3; column <= 6; ++column)
        QCOMPARE(t.cell(column), lines.at(column - 3));
}

// A title's lines are measured once it is handed over: "Line is too wide"
// follows its own title's problems and comes before the next title's, also
// when reading stops.
void TstSrtReader::tooWideLandsWithItsTitle()
{
    Capture c;
    WidestLines widest;
    int handed = 0;
    // This replaces Capture's title handler, so c.titles stays empty and the titles are counted
    // here instead.
    c.reader.setTitleHandler([&](const SrtTitle &) { ++handed; });
    // A line holding WIDE measures 3000, above the 1918 passed to setWidestLines. Others measure
    // 10 per character: "a" is 10, and "ab" in the second read is 20.
    auto width = [](const QString &text) { return text.contains(QLatin1String("WIDE")) ? 3000 : 10 * int(text.size()); };
    // The reader goes on using this table in its later reads, so the table has to live through all
    // of them.
    c.reader.setWidestLines(&widest, width, width, 1918);
    const QByteArray file = "1\n00:00:01,000 --> 00:00:02,000\nWIDE\x01\n\n"
                            "3\n00:00:03.000 --> 00:00:04,000\nWIDE\na\nb\nc\nd\n";
    const SrtReadResult r = c.reader.readData(file);
    const QStringList expected{
        "|1 (file line 3) - Text line · non-printable character (at 5)",
        "|1 - Line is too wide",
        "|2 (file line 5) - Title number · read: 3, expected: 2",
        "|3 (file line 6) - Timecode · wrong separator, expected ','",
        "|3 (file line 11) - Line break not found, empty line expected",
        "|3 (file line 11) - STOPPED BEFORE END OF FILE",
        "|3 - Line is too wide",
    };
    QCOMPARE(c.problems, expected);
    QCOMPARE(handed, 2);
    QVERIFY(r.warned);
    // The table lists the lines by grid row and line column.
    QCOMPARE(widest.rows()[0], 1);
    // Column 3 is the first text line, as in SrtTitle::cell, so the "a" listed next, a second text
    // line, is in column 4.
    QCOMPARE(widest.columns()[0], 3);
    QCOMPARE(widest.lines()[0], 1);
    // The second WIDE line is as wide, and "b" and "c" as wide as "a": none listed again.
    QCOMPARE(widest.rows()[1], 2);
    QCOMPARE(widest.columns()[1], 4);
    // The second title is in grid row 2 but has number 3 in the file, and it is the number that
    // stands here.
    QCOMPARE(widest.lines()[1], 3);
    // A row of 0 marks a place in the table that is not filled.
    QCOMPARE(widest.rows()[2], 0);

    // The next read starts with an empty table.
    c.reader.readData("1\n00:00:01,000 --> 00:00:02,000\nab\n");
    // One line of 20 is all the second read measures. The 0 after it shows that the second entry
    // of the first read is gone.
    QCOMPARE(widest.lengs()[0], WidestLines::scaledWidth(20));
    QCOMPARE(widest.lengs()[1], 0);
}

// The previous time out belongs to the file it came from: a second file whose
// first title is not numbered 1 is not reported as starting too early.
void TstSrtReader::previousTimeOutPerFile()
{
    const QByteArray late = "1\n10:00:00,000 --> 10:00:05,000\nLate\n";
    // Numbered 5 on purpose: a title numbered 1 starts the time order afresh by itself, and the
    // test would then pass even if 10:00:05,000 were carried over from the file before.
    const QByteArray early = "5\n00:00:01,000 --> 00:00:02,000\nEarly\n";
    Capture c;
    c.reader.readData(late);
    c.reader.readData(early);
    QCOMPARE(c.problems, QStringList());
    // The same bytes through a new reader show that the file has no problem of its own.
    Capture other;
    other.reader.readData(early);
    QCOMPARE(other.problems, QStringList());
}

// The largest number a line can hold is followed by one past it.
void TstSrtReader::largestNumber()
{
    Capture c;
    // The expected number needs more than 32 bits: 2147483647 + 1 is 2147483648, which an int
    // cannot hold. The second title reads 2147483647 again, so 2147483648 is expected once more
    // for the third, whose 99999999999 is too large and reads as 0.
    c.reader.readData("2147483647\n00:00:01,000 --> 00:00:02,000\nA\n\n"
                      "2147483647\n00:00:03,000 --> 00:00:04,000\nB\n\n"
                      "99999999999\n00:00:05,000 --> 00:00:06,000\nC\n");
    QCOMPARE(c.problems,
             QStringList({"|2147483648 (file line 5) - Title number · read: 2147483647, expected: 2147483648",
                          "|2147483648 (file line 9) - Title number · read: 0, expected: 2147483648"}));
    QCOMPARE(c.titles.size(), 3);
}

// A number line that is not a whole number reads as 0, whatever digits
// it starts with.
void TstSrtReader::numberNotWhole_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("problems");
    const QStringList zero{"|2 (file line 5) - Title number · read: 0, expected: 2"};
    QTest::newRow("letter after the digits") << QByteArray("2a") << zero;
    // The length has to be given: without it the array would end at the NUL and hold only "2",
    // which is a good number. The same goes for the row below.
    QTest::newRow("NUL after the digits") << QByteArray("2\0x", 3) << zero;
    QTest::newRow("NUL at the end") << QByteArray("2\0", 2) << zero;
    QTest::newRow("blank inside") << QByteArray("2 0") << zero;
    // Blanks before and after the digits are ignored, while the one inside "2 0" above makes the
    // number 0.
    QTest::newRow("blanks around") << QByteArray(" 2\t") << QStringList();
}

void TstSrtReader::numberNotWhole()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, problems);
    Capture c;
    const SrtReadResult r = c.reader.readData("1\n00:00:01,000 --> 00:00:02,000\nA\n\n" + line
                                              + "\n00:00:03,000 --> 00:00:04,000\nB\n");
    QCOMPARE(c.problems, problems);
    QCOMPARE(c.titles.size(), 2);
    QVERIFY(r.complete);
}

// A time code line without its arrow is cut at the arrow's places; a
// character of two units cut in half leaves a replacement character.
void TstSrtReader::timesAtFixedPlaces()
{
    Capture c;
    // Counted in UTF-16 units the line has the right length: 11 + 2 + 3 + 2 + 11 = 29. Time in is
    // units 0 to 11 and ends on the first half of one emoji; time out starts at unit 17, the
    // second half of the other.
    c.reader.readData(QString::fromUtf8("1\n00:00:01,00🎬xxx🎬0:00:02,000\nA\n").toUtf8());
    QCOMPARE(c.problems.size(), 1);
    QCOMPARE(c.titles.size(), 1);
    const QChar bad(QChar::ReplacementCharacter);
    QCOMPARE(c.titles[0].timeIn, QStringLiteral("00:00:01,00") + bad);
    QCOMPARE(c.titles[0].timeOut, bad + QStringLiteral("0:00:02,000"));
}

// Time in and time out lie either side of the first arrow, and time out
// ends at a second one, wherever the arrows stand in the line.
void TstSrtReader::timesAroundArrows_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("timeIn");
    QTest::addColumn<QString>("timeOut");

    QTest::newRow("arrow in its place") << "00:00:01,000 --> 00:00:02,000" << "00:00:01,000" << "00:00:02,000";
    // Each line in this table is 29 characters long, as the length check asks; here 1 + 5 + 6 + 5
    // + 12. The second arrow stands at the usual place, 12, but the first one, at 1, decides: "0"
    // is before it, and "0:01,0" lies between the two.
    QTest::newRow("another arrow before it") << "0 --> 0:01,0 --> 00:00:02,000" << "0" << "0:01,0";
    QTest::newRow("another arrow after it") << "00:00:01,000 --> 0 --> 02,000" << "00:00:01,000" << "0";
    // A '>' counts only as part of a whole " --> ", so this one stays in the time out.
    QTest::newRow("a '>' of no arrow after it") << "00:00:01,000 --> 00:00>02,000" << "00:00:01,000" << "00:00>02,000";
}

void TstSrtReader::timesAroundArrows()
{
    QFETCH(QString, line);
    QFETCH(QString, timeIn);
    QFETCH(QString, timeOut);
    Capture c;
    c.reader.readData(("1\n" + line + "\nA\n").toUtf8());
    QCOMPARE(c.titles.size(), 1);
    QCOMPARE(c.titles[0].timeIn, timeIn);
    QCOMPARE(c.titles[0].timeOut, timeOut);
}

// Empty lines after the last title, blank or not, with a line end or not,
// end the file as its end does; an empty line with more to follow stops the
// read where it stands.
void TstSrtReader::emptyLinesAtEnd_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("problems");
    QTest::addColumn<int>("titles");
    QTest::addColumn<QString>("lastTimeOut");

    const QByteArray one = "1\n00:00:01,000 --> 00:00:02,000\nOne\n";
    const QByteArray four = "1\n00:00:01,000 --> 00:00:02,000\na\nb\nc\nd\n";
    const QString t2 = QStringLiteral("00:00:02,000");
    QTest::newRow("two, with a last line end") << one + "\n\n" << QStringList() << 1 << t2;
    // The last line is a tab and a space with no line end, and still counts as empty.
    QTest::newRow("the second blank, without a line end") << one + "\n\t " << QStringList() << 1 << t2;
    QTest::newRow("many") << one + "\n\n\n\n\n" << QStringList() << 1 << t2;
    QTest::newRow("blanks") << one + "\n \n\t \n" << QStringList() << 1 << t2;
    QTest::newRow("carriage returns") << one + "\r\n\r\n\r\n" << QStringList() << 1 << t2;
    // A carriage return by itself ends a line, so these are three empty lines.
    QTest::newRow("lone carriage returns") << one + "\r\r\r" << QStringList() << 1 << t2;
    QTest::newRow("after four lines") << four + "\n\n\n" << QStringList() << 1 << t2;
    QTest::newRow("after a title without text")
        << QByteArray("1\n00:00:01,000 --> 00:00:02,000\n\n\n") << QStringList() << 1 << t2;
    QTest::newRow("a title follows")
        << one + "\n\n \n2\n00:00:03,000 --> 00:00:04,000\nTwo\n"
        << QStringList{"|1 (file line 5) - Title number · unexpected empty line",
                       "|1 (file line 5) - STOPPED BEFORE END OF FILE"}
        << 1 << "";
    QTest::newRow("text follows")
        << one + "\n\nstray"
        << QStringList{"|1 (file line 5) - Title number · unexpected empty line",
                       "|1 (file line 5) - STOPPED BEFORE END OF FILE"}
        << 1 << "";
    // Without any title the empty lines are no end of a file.
    QTest::newRow("nothing but empty lines")
        << QByteArray("\n\n")
        << QStringList{"|0 (file line 1) - Title number · unexpected empty line",
                       "|0 (file line 1) - STOPPED BEFORE END OF FILE"}
        << 0 << "";
}

void TstSrtReader::emptyLinesAtEnd()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, problems);
    QFETCH(int, titles);
    QFETCH(QString, lastTimeOut);
    Capture c;
    int done = 0;
    c.reader.setProgressHandler([&](int line, int) { done = line; });
    const SrtReadResult r = c.reader.readData(bytes);
    QCOMPARE(c.problems, problems);
    // In this table a problem means that the read stopped, so the two are compared directly.
    QCOMPARE(r.complete, problems.isEmpty());
    QVERIFY(!r.warned);
    QCOMPARE(c.titles.size(), titles);
    QCOMPARE(r.lastTimeOut, lastTimeOut);
    // Progress has to reach the full count also when the file goes on with empty lines after its
    // last title.
    if (r.complete)
        QCOMPARE(done, r.totalLines);
}

// A title numbered 1 starts the time order afresh, also inside a file.
void TstSrtReader::numberOneResetsPreviousTimeOut()
{
    Capture c;
    // B starts at 1 s, before A's end at 6 s, and only its number is reported, because number 1
    // clears the previous time out. C starts at 1.5 s, before B's end at 2 s, so the order is
    // checked again from B on.
    c.reader.readData("1\n00:00:05,000 --> 00:00:06,000\nA\n\n"
                  "1\n00:00:01,000 --> 00:00:02,000\nB\n\n"
                  "2\n00:00:01,500 --> 00:00:03,000\nC\n");
    QCOMPARE(c.problems,
             QStringList({"|2 (file line 5) - Title number · read: 1, expected: 2",
                          "|2 (file line 10) - Timecode · time in < previous time out"}));
}

void TstSrtReader::tagsNotCarriedToNextFile()
{
    Capture c;
    // The tag is open when the file ends. It is closed in this title's cell, and the second file
    // must not begin inside it.
    c.reader.readData("1\n00:00:01,000 --> 00:00:02,000\n<i>Open\n");
    c.reader.readData("1\n00:00:01,000 --> 00:00:02,000\nPlain\n");
    QCOMPARE(c.titles.size(), 2);
    QCOMPARE(c.titles[0].lines[0], QStringLiteral("<i>Open</i>"));
    QCOMPARE(c.titles[1].lines[0], QStringLiteral("Plain"));
}

void TstSrtReader::progress()
{
    Capture c;
    QList<int> seen;
    int total = -1;
    // The handler is called once for each line, in order, with the total as its second argument.
    // The 12 lines are three blocks of number, time code, one text line and an empty line.
    c.reader.setProgressHandler([&](int line, int count) {
        seen << line;
        total = count;
    });
    const SrtReadResult r = c.reader.readFile(fixture("srt_well_formed.srt"));
    QCOMPARE(r.totalLines, 12);
    QCOMPARE(total, 12);
    QList<int> want;
    for (int i = 1; i <= 12; ++i)
        want << i;
    QCOMPARE(seen, want);
}

void TstSrtReader::missingFile()
{
    Capture c;
    const SrtReadResult r = c.reader.readFile(fixture("srt_no_such_file.srt"));
    QVERIFY(!r.opened);
    // A file that cannot be opened is told through the result alone; the problem handler is not
    // called.
    QVERIFY(!r.openError.isEmpty());
    QCOMPARE(r.titles, 0);
    QVERIFY(c.problems.isEmpty());
}

void TstSrtReader::deviceFromItsPosition()
{
    QByteArray bytes = "junk\n1\n00:00:01,000 --> 00:00:02,000\nCaf\xc3\xa9\n";
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // Skips the 5 bytes of "junk" and its line end. A reader that went back to the start would
    // meet "junk" where a number is due and stop.
    QVERIFY(buffer.seek(5));
    Capture c;
    const SrtReadResult r = c.reader.read(buffer);
    QVERIFY(r.opened);
    QVERIFY(r.utf8());
    QCOMPARE(c.problems, QStringList());
    QCOMPARE(c.titles.size(), 1);
    QCOMPARE(c.titles[0].lines[0], QStringLiteral("Café"));

    // This buffer is not opened first: the reader does not open a device itself, and reports it as
    // not opened.
    QBuffer closed(&bytes);
    QVERIFY(!c.reader.read(closed).opened);
}

void TstSrtReader::emptyInput()
{
    Capture c;
    const SrtReadResult r = c.reader.readData(QByteArray());
    QVERIFY(r.complete);
    QVERIFY(!r.warned);
    QVERIFY(!r.utf8());
    QCOMPARE(r.titles, 0);
    QCOMPARE(r.totalLines, 0);
    QVERIFY(c.problems.isEmpty());
}

// The last bytes of a UTF-8 file are half a character: the line keeps it as
// a replacement character, and a lone lead byte is a line of its own.
// A file holding no whole UTF-8 character reads as code page 1252.
void TstSrtReader::utf8CutAtEnd()
{
    Capture c;
    // 0xC3 begins a two-byte UTF-8 character whose second byte is cut off. With no whole one
    // elsewhere the file is read as code page 1252, where this byte is "Ã".
    SrtReadResult r = c.reader.readData("1\n00:00:01,000 --> 00:00:02,000\nCaf\xc3");
    QVERIFY(!r.utf8());
    QCOMPARE(c.titles.size(), 1);
    QCOMPARE(c.titles[0].lines[0], QString::fromUtf8("CafÃ"));

    Capture whole;
    // The "é" of the first text line is whole and makes the file UTF-8, so the same cut byte now
    // becomes a replacement character.
    r = whole.reader.readData("1\n00:00:01,000 --> 00:00:02,000\nCaf\xc3\xa9\nCaf\xc3");
    QCOMPARE(r.encoding, TitleEncoding::Utf8);
    QCOMPARE(whole.titles[0].lines[0], QStringLiteral("Café"));
    QCOMPARE(whole.titles[0].lines[1], QStringLiteral("Caf\uFFFD"));
    QCOMPARE(whole.problems, QStringList());

    Capture lone;
    // 0xEF is the first of the three bytes of the UTF-8 mark. Alone it is not dropped as a mark
    // but read as a line, and not being a number it stops the read.
    r = lone.reader.readData("\xef");
    QCOMPARE(r.totalLines, 1);
    QCOMPARE(lone.problems, QStringList{"|0 (file line 1) - Title number · expected: 1"}
                                << "|0 (file line 1) - STOPPED BEFORE END OF FILE");
}

// Code page 1252: "œ" and the other letters of 0x80 .. 0x9F read as such;
// the bytes it leaves undefined are non-printable characters.
void TstSrtReader::ansiFile()
{
    Capture c;
    // The literal is split after \x81 because a hex escape takes every hex digit that follows, and
    // the "b" of "byte" is one.
    const SrtReadResult r = c.reader.readData("1\n00:00:01,000 --> 00:00:02,000\nc\x9cur \x85\nbad\x81" "byte\n");
    QCOMPARE(r.encoding, TitleEncoding::Ansi);
    QCOMPARE(c.titles.size(), 1);
    QCOMPARE(c.titles[0].lines[0], QString::fromUtf8("cœur …"));
    QCOMPARE(c.titles[0].lines[1], QStringLiteral("bad\u0081byte"));
    QCOMPARE(c.problems, QStringList{"|1 (file line 4) - Text line · non-printable character (at 4)"});
}

// A file cut short reports what its last title lacks after that title's
// other problems, and before its too-wide lines.
void TstSrtReader::cutShortInOrder()
{
    Capture c;
    WidestLines widest;
    // At 100 per character "A" is 100, while the 30 letters used further down make 3000, above the
    // 1918 given as the last argument.
    auto width = [](const QString &text) { return 100 * int(text.size()); };
    c.reader.setWidestLines(&widest, width, width, 1918);
    // Titles are written into the same list as the problems, so one comparison shows where each
    // title was handed over among them.
    c.reader.setTitleHandler([&](const SrtTitle &t) { c.problems << QStringLiteral("title %1").arg(t.gridRow); });
    const SrtReadResult r = c.reader.readData("1\n00:00:01,000 --> 00:00:02,000\nA\n\n"
                                              "5\n00:00:03.000 --> 00:00:04,000\n");
    QCOMPARE(c.problems, (QStringList{"title 1",
                                      "|2 (file line 5) - Title number · read: 5, expected: 2",
                                      "|5 (file line 6) - Timecode · wrong separator, expected ','",
                                      "|5 (file line 6) - Text line · unexpected end of file",
                                      "title 2"}));
    QVERIFY(r.complete);
    QVERIFY(r.warned);

    // The block's empty line after the time code closes a title without
    // text: nothing is missing.
    Capture closed;
    const SrtReadResult s = closed.reader.readData("1\n00:00:01,000 --> 00:00:02,000\n\n");
    QCOMPARE(closed.problems, QStringList());
    QVERIFY(!s.warned);

    // Cut after the number of a title whose first line is too wide.
    Capture wide;
    wide.reader.setWidestLines(&widest, width, width, 1918);
    wide.reader.readData("1\n00:00:01,000 --> 00:00:02,000\n" + QByteArray(30, 'w') + "\n\n2");
    QCOMPARE(wide.problems, (QStringList{"|1 - Line is too wide",
                                         "|2 (file line 5) - Timecode · unexpected empty line"}));
}

// Random bytes, some shaped like SubRip lines: every result stays coherent.
void TstSrtReader::randomBytes()
{
    // The seed is fixed so that each run of the test reads the same bytes and a failure can be
    // repeated.
    QRandomGenerator rng(20240611);
    // Random bytes alone would seldom get past the first number line; these pieces let some runs
    // reach time codes, tags and text. The NUL is built by count, as a plain literal would end at
    // it and be empty.
    const QByteArray pieces[] = {"1\n", "2\n", "\n", "\r\n", "\r", "00:00:01,000 --> 00:00:02,000\n", "<i>", "</b>",
                                 "\xef\xbb\xbf", "\xc3", QByteArray(1, '\0'), "text"};
    for (int run = 0; run < 300; ++run) {
        QByteArray bytes;
        // The size may be 0, which tries empty input too. The loop can end a little above it,
        // since a piece is added whole.
        const int size = int(rng.bounded(2000));
        while (bytes.size() < size) {
            if (rng.bounded(2))
                bytes += pieces[rng.bounded(int(std::size(pieces)))];
            else
                bytes += char(rng.bounded(256));
        }
        Capture c;
        int lastLine = 0;
        c.reader.setProblemHandler([&](const QString &p) {
            const int line = fileLineOf(p);
            // No width table is set in this test, so each problem should name a file line. A
            // failing check returns from the lambda only: the failure is recorded and the read
            // goes on.
            QVERIFY2(line > 0, qPrintable(p));
            // Equal lines are allowed, because a stop repeats the line of the problem before it.
            QVERIFY(line >= lastLine);
            lastLine = line;
            c.problems << p;
        });
        const SrtReadResult r = c.reader.readData(bytes);
        QVERIFY(lastLine <= r.totalLines);
        QCOMPARE(c.titles.size(), r.titles);
        QVERIFY(r.linesPerTitle >= 1 && r.linesPerTitle <= 4);
        QCOMPARE(r.complete, !c.problems.join(u'\n').contains(QLatin1String("STOPPED BEFORE END OF FILE")));
    }
}

// 40,000 titles of five lines: 200,000 lines read in one pass.
void TstSrtReader::largeFile()
{
    const int count = 40000;
    QByteArray bytes;
    for (int i = 1; i <= count; ++i) {
        bytes += QByteArray::number(i) + '\n';
        // Title i lasts from i seconds to i seconds and 800 ms, which leaves 200 ms before the
        // next, so the time order gives no problem. The last one ends at 40000.8 s, or
        // 11:06:40,800.
        bytes += (tc(i * 1000) + " --> " + tc(i * 1000 + 800)).toLatin1() + '\n';
        bytes += "First <i>line\nsecond</i>\n\n";
    }
    Capture c;
    int titles = 0;
    // Replacing the handler keeps the 40,000 titles from being stored. Numbers in the file run
    // from 1 without a gap, so each has to equal its grid row.
    c.reader.setTitleHandler([&titles](const SrtTitle &t) {
        ++titles;
        QCOMPARE(t.gridRow, t.number);
    });
    const SrtReadResult r = c.reader.readData(bytes);
    QCOMPARE(r.totalLines, count * 5);
    QCOMPARE(c.problems, QStringList());
    QCOMPARE(titles, count);
    QCOMPARE(r.linesPerTitle, 2);
    QCOMPARE(r.lastTimeOut, tc(count * 1000 + 800));
}

// Runs the tests under a QCoreApplication, so no display is needed. The .moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TstSrtReader)
#include "tst_srtreader.moc"
