// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the grid's titles back as a text or SubRip file: the layout of
// each format, and files read, written and read again.
#include "SrtReader.h"
#include "TextReader.h"
#include "TitleWriter.h"

#include <QDir>
#include <QtTest>

namespace {

// Checks TitleWriter in two ways: titles made by hand are written and their bytes compared, and
// titles taken from a reader are written, read again and compared with what the first read gave.
// The helpers form the chain the tests share: bytes go through a reader into a list of WriteTitle,
// and that list goes through a writer back into bytes. Nothing is kept between tests, as each read
// and each write makes its own reader or writer. The input comes from literals in the code or from
// files in the KELVO_TEST_DATA folder.
WriteTitle fTitle(const QStringList &lines, const QString &in = QString(),
                  const QString &out = QString())
{
    WriteTitle t;
    t.timeIn = in;
    t.timeOut = out;
    for (int i = 0; i < WriteTitle::kMaxLines && i < lines.size(); ++i)
        t.lines[i] = lines.at(i);
    return t;
}

// The titles of a read, as the grid would hold them.
QList<WriteTitle> fReadText(const QByteArray &bytes)
{
    QList<WriteTitle> titles;
    TextReader reader;
    reader.setTitleHandler([&](const TextTitle &t) {
        WriteTitle w;
        for (int c = 3; c <= 6; ++c)
            w.lines[c - 3] = t.cell(c);
        titles << w;
    });
    reader.readData(bytes);
    return titles;
}

QList<WriteTitle> fReadSrt(const QByteArray &bytes, QStringList *pProblems = nullptr)
{
    QList<WriteTitle> titles;
    SrtReader reader;
    reader.setTitleHandler([&](const SrtTitle &t) {
        WriteTitle w;
        w.timeIn = t.timeIn;
        w.timeOut = t.timeOut;
        for (int i = 0; i < WriteTitle::kMaxLines; ++i)
            w.lines[i] = t.lines[i];
        titles << w;
    });
    // Without a list to fill no handler is set, and the caller learns nothing of problems in the
    // bytes.
    if (pProblems)
        reader.setProblemHandler([&](const QString &p) { *pProblems << p; });
    reader.readData(bytes);
    return titles;
}

QByteArray fWrite(const QList<WriteTitle> &titles, bool bSrt, int iLines = 4, bool bSeco = false)
{
    // A new writer for each call, so the SubRip numbers start from 1 in every result.
    TitleWriter writer(bSrt, iLines, bSeco);
    for (const WriteTitle &t : titles)
        writer.add(t);
    return writer.content();
}

// One title per line of text, for readable failures.
QStringList fShow(const QList<WriteTitle> &titles)
{
    // Empty fields keep their place between the bars: a title without times and with the lines
    // "one" and "two" shows as "||one|two||". A line that moved to another slot therefore fails
    // the comparison too.
    QStringList out;
    for (const WriteTitle &t : titles)
        out << QStringList{t.timeIn, t.timeOut, t.lines[0], t.lines[1], t.lines[2], t.lines[3]}
                   .join(QLatin1Char('|'));
    return out;
}

// A file that can't be opened gives the same empty array as an empty file; a caller to whom this
// matters must check for it, as roundTrip() does.
QByteArray fFixture(const QString &name)
{
    QFile file(QStringLiteral(KELVO_TEST_DATA "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// QtTest runs the private slots in the order declared. A slot ending in _data is not a test
// itself: it fills the table for the slot named before the ending, so the two must be renamed
// together.
class tst_titlewriter : public QObject
{
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void carriedTagsKept();
    void subRipRenumbered();
    void latin1SavedAsUtf8();
    void roundTrip_data();
    void roundTrip();
    void formedLineReadsBack_data();
    void formedLineReadsBack();
};

void tst_titlewriter::layout_data()
{
    QTest::addColumn<bool>("srt");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("second");
    QTest::addColumn<QStringList>("title");
    QTest::addColumn<QByteArray>("written");

    const QStringList four{"one", "two", "three", "four"};
    // The doubled backslash is one byte in the file, the mark between two lines of a title.
    QTest::newRow("text: four lines") << false << 4 << false << four
                                      << QByteArray("one\\two\\three\\four\n");
    QTest::newRow("text: empty line 2 dropped")
        << false << 4 << false << QStringList{"one", "", "three"} << QByteArray("one\\three\n");
    QTest::newRow("text: two lines per title drop 3 and 4")
        << false << 2 << false << four << QByteArray("one\\two\n");
    QTest::newRow("text: one line per title") << false << 1 << false << four
                                              << QByteArray("one\n");
    // A title without any text still takes up a line, so the count of titles survives the writing.
    QTest::newRow("text: empty title") << false << 4 << false << QStringList{}
                                       << QByteArray("\n");
    // The leading backslash keeps "two" in the second line when the file is read; with second text
    // on, as in the next row, it is left out.
    QTest::newRow("text: empty first line kept without the option")
        << false << 2 << false << QStringList{"", "two"} << QByteArray("\\two\n");
    QTest::newRow("text: empty first line, second text on")
        << false << 2 << true << QStringList{"", "two"} << QByteArray("two\n");
    QTest::newRow("text: second text on leaves a full title")
        << false << 2 << true << QStringList{"one", "two"} << QByteArray("one\\two\n");

    const QByteArray head("1\n00:00:01,000 --> 00:00:02,500\n");
    QTest::newRow("SubRip: three lines of four kept")
        << true << 4 << false << QStringList{"one", "two", "three"}
        << head + "one\ntwo\nthree\n\n";
    QTest::newRow("SubRip: two lines per title drop 3 and 4")
        << true << 2 << false << four << head + "one\ntwo\n\n";
    QTest::newRow("SubRip: line 2 is written with one line per title")
        << true << 1 << false << four << head + "one\ntwo\n\n";
    QTest::newRow("SubRip: empty lines left out")
        << true << 4 << false << QStringList{"", "two", "", "four"} << head + "two\nfour\n\n";
    QTest::newRow("SubRip: empty first line, second text on")
        << true << 2 << true << QStringList{"", "two"} << head + "two\n\n";
    // Number and time line are followed at once by the empty line that ends the title.
    QTest::newRow("SubRip: title without text") << true << 4 << false << QStringList{}
                                                << head + "\n";
}

void tst_titlewriter::layout()
{
    QFETCH(bool, srt);
    QFETCH(int, lines);
    QFETCH(bool, second);
    QFETCH(QStringList, title);
    QFETCH(QByteArray, written);
    // The times are passed for the text rows too; the expected bytes there show that the text
    // format leaves them out.
    QCOMPARE(fWrite({fTitle(title, "00:00:01,000", "00:00:02,500")}, srt, lines, second), written);
}

void tst_titlewriter::carriedTagsKept()
{
    // The tags forming carried over the lines of a title stay on each line.
    const QList<WriteTitle> titles = fReadText("<i>One\\Two</i>\n<b>Three\nFour</b>\n");
    // The italic runs over two lines of one title, the bold over two titles. Either way the tag is
    // closed at the end of a line and opened again on the next, so each line can stand alone.
    QCOMPARE(fWrite(titles, false), QByteArray("<i>One</i>\\<i>Two</i>\n<b>Three</b>\n<b>Four</b>\n"));
}

void tst_titlewriter::subRipRenumbered()
{
    QStringList problems;
    const QList<WriteTitle> titles = fReadSrt(fFixture("srt_first_number_ten.srt"), &problems);
    QCOMPARE(titles.size(), 3);
    const QByteArray written = fWrite(titles, true);
    QCOMPARE(written, QByteArray("1\n00:00:01,000 --> 00:00:02,000\nTen\n\n"
                                 "2\n00:00:03,000 --> 00:00:04,000\nEleven\n\n"
                                 "3\n00:00:05,000 --> 00:00:06,000\nThirteen\n\n"));
    // Read again it passes the checks the numbers failed.
    QVERIFY(!problems.isEmpty());
    // The handler appends to the list, so the first read's problems must go before the second read
    // is judged.
    problems.clear();
    fReadSrt(written, &problems);
    QCOMPARE(problems, QStringList());
}

void tst_titlewriter::latin1SavedAsUtf8()
{
    const QByteArray written = fWrite(fReadText(fFixture("txt_cafe_latin1.txt")), false);
    // An accented letter such as é is one byte in Latin-1 but two in UTF-8 (C3 A9), so this
    // comparison fails if the old bytes are passed through.
    QCOMPARE(written, QString::fromUtf8("café\\crème brûlée\n<i>Déjà vu</i>\n<i>Naïve</i>\n").toUtf8());
    QCOMPARE(TitleFile::encoding(written), TitleEncoding::Utf8);
}

void tst_titlewriter::roundTrip_data()
{
    QTest::addColumn<QString>("file");
    // The rows come from the folder at run time: a .txt or .srt file added there joins the test
    // without a change here.
    const QStringList files = QDir(QStringLiteral(KELVO_TEST_DATA))
                                  .entryList({"*.txt", "*.srt"}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        if (file.startsWith("lang_"))
            continue;
        if (file.endsWith(".srt")) {
            // Only files whose titles the checks leave whole: a file with
            // problems gives titles cut or lacking a time.
            QStringList problems;
            fReadSrt(fFixture(file), &problems);
            if (!problems.isEmpty())
                continue;
        }
        QTest::newRow(qPrintable(file)) << file;
    }
}

void tst_titlewriter::roundTrip()
{
    // Read, written, read again: the same titles; written again: the same bytes.
    QFETCH(QString, file);
    const bool bSrt = file.endsWith(".srt");
    const QByteArray bytes = fFixture(file);
    // Catches a file that could not be read, which would otherwise pass as a round trip of
    // nothing. A file meant to be empty needs "empty" in its name.
    QVERIFY(!bytes.isEmpty() || file.contains("empty"));
    const QList<WriteTitle> first = bSrt ? fReadSrt(bytes) : fReadText(bytes);
    const QByteArray written = fWrite(first, bSrt);
    QStringList problems;
    const QList<WriteTitle> again = bSrt ? fReadSrt(written, &problems) : fReadText(written);
    QCOMPARE(fShow(again), fShow(first));
    // Only the SubRip read fills this list; for a text file it stays empty.
    QCOMPARE(problems, QStringList());
    // Compared with the first writing, not with the file itself, since reading may already have
    // changed the text.
    QCOMPARE(fWrite(again, bSrt), written);
}

// Forming shortens runs of blanks and angles once per read, and balancing
// can put an angle before a tag's own: the saved line must form back into
// the line the grid held, in either format.
void tst_titlewriter::formedLineReadsBack_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("formed");
    QTest::addColumn<QByteArray>("written"); // the text line as saved

    // A read brings a run of n down to half, rounded up, so a run of n is saved as 2n - 1: two
    // angles become three, which read as two again.
    QTest::newRow("three angles") << ">>>" << ">>" << QByteArray(">>>");
    // The reader adds the missing closing tag, whose own angle makes a run of two with the one
    // before it; it is saved as three.
    QTest::newRow("angle before a closing tag") << "<u><" << "<u><</u>" << QByteArray("<u><<</u>");
    QTest::newRow("three blanks") << "a   b" << "a  b" << QByteArray("a   b");
    QTest::newRow("five blanks") << "a     b" << "a   b" << QByteArray("a     b");
    QTest::newRow("blanks left after a bracket") << "(   x   )" << "( x )" << QByteArray("(   x   )");
    QTest::newRow("blank between brackets") << "[  ]" << "[]" << QByteArray("[]");
    // Five blanks shrink to three, and each bracket takes one more, which leaves one. To get that
    // one back the writer must save five.
    QTest::newRow("blank left between brackets") << "(     )" << "( )" << QByteArray("(     )");
    QTest::newRow("run of angles") << "<<<<<<<x>>" << "<<<<x>" << QByteArray("<<<<<<<x>");
    QTest::newRow("single ones untouched") << "a (b) <c> [d]" << "a (b) <c> [d]" << QByteArray("a (b) <c> [d]");
    // The literal is split because a hex escape takes in every hex digit that follows: the f of
    // "first" would become part of \xBF.
    QTest::newRow("byte order mark character")
        << QStringLiteral("\uFEFFfirst") << QStringLiteral("\uFEFFfirst") << QByteArray("\xEF\xBB\xBF" "first");
}

void tst_titlewriter::formedLineReadsBack()
{
    QFETCH(QString, raw);
    QFETCH(QString, formed);
    QFETCH(QByteArray, written);
    const QByteArray tc("00:00:01,000 --> 00:00:02,000");
    for (const bool bSrt : {false, true}) {
        // The line is the file's first title, behind a mark as a UTF-8 file
        // saved by an editor has it.
        const QByteArray bytes = "\xEF\xBB\xBF" + (bSrt ? "1\n" + tc + "\n" : QByteArray()) + raw.toUtf8() + "\n";
        const QList<WriteTitle> first = bSrt ? fReadSrt(bytes) : fReadText(bytes);
        // Must come before first[0], which is out of range when the read gave no title.
        QCOMPARE(first.size(), 1);
        QCOMPARE(first[0].lines[0], formed);
        const QByteArray saved = fWrite(first, bSrt);
        QCOMPARE(fShow(bSrt ? fReadSrt(saved) : fReadText(saved)), fShow(first));
        // A text file opening with the mark character needs a second mark before it, or the reader
        // would take the character for the file's own mark and drop it. In SubRip the number comes
        // first, so none is added.
        const QByteArray mark = !bSrt && formed.startsWith(QChar(QChar::ByteOrderMark)) ? "\xEF\xBB\xBF" : "";
        QCOMPARE(saved, mark + (bSrt ? "1\n" + tc + "\n" : QByteArray()) + written + (bSrt ? "\n\n" : "\n"));
    }
}

QTEST_GUILESS_MAIN(tst_titlewriter)
#include "tst_titlewriter.moc"
