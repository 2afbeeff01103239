// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextLines.h"
#include "TitleFile.h"

#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// KELVO_TEST_DATA has to be a string literal, since it is joined to the slash at compile time.
QString fixture(const char *name)
{
    return QStringLiteral(KELVO_TEST_DATA "/") + QLatin1String(name);
}

QString nameOf(const QByteArray &bytes)
{
    return titleEncodingName(TitleFile::encoding(bytes));
}

// Copies the UTF-16 units as they lie in memory, two bytes per unit, so the result is
// little-endian on a little-endian host. No byte order mark is written; the rows that use this put
// FF FE in front themselves.
QByteArray utf16le(const QString &text)
{
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

} // namespace

// Follows title bytes through the three steps of reading: choosing an encoding, decoding to text,
// and splitting the text into lines. Byte arrays written out in the tables cover the rules, while
// temporary files and fixtures check that the overloads taking a path give the same answers. The
// steps depend on each other: a wrong encoding changes the decoded text, and lines are counted in
// that text, so a failure in the encoding tests is worth settling first.
class TstTitleFile : public QObject
{
    Q_OBJECT

private slots:
    void encoding_data();
    void encoding();
    void decodedText_data();
    void decodedText();
    void ansiMatchesToolkitConverter();
    void encodingOfFile();
    void encodingOfFixtures_data();
    void encodingOfFixtures();
    void encodingNames();
    void lineCount_data();
    void lineCount();
    void linesHandedOut_data();
    void linesHandedOut();
    void longRunOfCarriageReturns();
    void unreadableFile();
};

// The rules these rows fix: a byte order mark decides at once; without one, bytes that are valid
// UTF-8 and hold at least one complete multi-byte character are UTF-8; everything else is ANSI.
// Plain ASCII is therefore ANSI, although it would be valid UTF-8 as well.
void TstTitleFile::encoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");

    QTest::newRow("empty") << QByteArray() << "ANSI";
    QTest::newRow("pure ascii") << QByteArray("Hello\nworld\n") << "ANSI";
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBFHi") << "UTF-8 BOM";
    // A lone 0xEF is "ï" in an ANSI file; a mark needs all three bytes.
    QTest::newRow("first byte 0xEF alone") << QByteArray("\xEFxyz") << "ANSI";
    QTest::newRow("0xEF later is not enough") << QByteArray("ab\xEFxyz") << "ANSI";
    QTest::newRow("0xBB after 0xEF later") << QByteArray("ab\xEF\xBBxyz") << "ANSI";
    QTest::newRow("0xBB alone") << QByteArray("ab\xBBxyz") << "ANSI";
    QTest::newRow("utf8 e-acute") << QByteArray("caf\xC3\xA9") << "UTF-8";
    QTest::newRow("latin1 e-acute") << QByteArray("caf\xE9") << "ANSI";
    // 0x9C is "œ" in code page 1252.
    QTest::newRow("0x9C anywhere") << QByteArray("abc\x9C") << "ANSI";
    QTest::newRow("right single quote") << QByteArray("it\xE2\x80\x99s") << "UTF-8";
    // E2 81 99 is a well-formed sequence too (U+2059), so the answer must not hang on particular
    // byte values such as 0x80.
    QTest::newRow("0x99 without 0x80") << QByteArray("it\xE2\x81\x99s") << "UTF-8";
    // 0x80 and 0x98 are both continuation bytes, and with no lead byte before them they cannot be
    // UTF-8.
    QTest::newRow("0x80 then other") << QByteArray("\x80\x98") << "ANSI";
    QTest::newRow("0xEF first after a carriage return") << QByteArray("\r\xEFx") << "ANSI";
    QTest::newRow("quote split by a carriage return") << QByteArray("\x80\r\x99") << "ANSI";
    // UTF-8 that the old byte signs missed.
    QTest::newRow("em dash only") << QByteArray("Wait \xE2\x80\x94 what") << "UTF-8";
    QTest::newRow("euro only") << QByteArray("\xE2\x82\xAC 20") << "UTF-8";
    QTest::newRow("ellipsis only") << QByteArray("and then\xE2\x80\xA6") << "UTF-8";
    QTest::newRow("greek") << QByteArray("\xCE\x9A\xCE\xB1\xCE\xBB\xCE\xB7") << "UTF-8";
    QTest::newRow("arabic") << QByteArray("\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7") << "UTF-8";
    QTest::newRow("emoji") << QByteArray("\xF0\x9F\x8E\xAC") << "UTF-8";
    // Valid UTF-8 until one byte that is not: the whole file is ANSI.
    QTest::newRow("utf8 then a stray byte") << QByteArray("caf\xC3\xA9 na\xEFve") << "ANSI";
    // C0 AF would be a two-byte spelling of "/", which UTF-8 forbids. The valid é after it does
    // not rescue the file.
    QTest::newRow("overlong form") << QByteArray("\xC0\xAF caf\xC3\xA9") << "ANSI";
    // ED A0 80 would decode to U+D800, half of a surrogate pair and not a character.
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80 caf\xC3\xA9") << "ANSI";
    // With no complete multi-byte character before it, a cut one is no proof of UTF-8. The next
    // row has a whole é first, so there the cut tail is forgiven.
    QTest::newRow("cut character only") << QByteArray("caf\xC3") << "ANSI";
    QTest::newRow("utf8 cut at the end") << QByteArray("caf\xC3\xA9\n\xE2\x80") << "UTF-8";
    // FF can start no UTF-8 sequence, so this is a bad byte and not a character cut short.
    QTest::newRow("utf8 then bad lead at the end") << QByteArray("caf\xC3\xA9\xFF") << "ANSI";
    // The explicit sizes keep the zero bytes, at which a plain C string would end. The literal is
    // split because "a" is a hex digit and would otherwise be taken into the \xFE escape.
    QTest::newRow("utf-16 le") << QByteArray("\xFF\xFE" "a\0", 4) << "UTF-16 LE";
    QTest::newRow("utf-16 be") << QByteArray("\xFE\xFF\0a", 4) << "UTF-16 BE";
    // This mark begins with FF FE, the whole UTF-16 LE mark, so the longer one has to be tested
    // first.
    QTest::newRow("utf-32 le") << QByteArray("\xFF\xFE\0\0a\0\0\0", 8) << "UTF-32 LE";
    QTest::newRow("utf-32 be") << QByteArray("\0\0\xFE\xFF\0\0\0a", 8) << "UTF-32 BE";
    QTest::newRow("byte order mark only") << QByteArray("\xEF\xBB\xBF") << "UTF-8 BOM";
}

void TstTitleFile::encoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QCOMPARE(nameOf(bytes), encoding);
    // decode() reports the encoding it used, and that must be the one encoding() picks for the
    // same bytes.
    QCOMPARE(titleEncodingName(TitleFile::decode(bytes).encoding), encoding);
}

void TstTitleFile::decodedText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ansi accents and oe") << QByteArray("c\x9Cur, caf\xE9, na\xEFve")
                                         << QString::fromUtf8("cœur, café, naïve");
    QTest::newRow("ansi punctuation") << QByteArray("\x80 \x85 \x91x\x92 \x93y\x94 \x96 \x97 \x99")
                                      << QString::fromUtf8("€ … ‘x’ “y” – — ™");
    // The five bytes the code page leaves undefined stay control characters.
    QTest::newRow("ansi undefined bytes")
        << QByteArray("\x81\x8D\x8F\x90\x9D")
        << QStringLiteral("\u0081\u008D\u008F\u0090\u009D");
    QTest::newRow("utf8 without mark") << QByteArray("Wait \xE2\x80\x94 what") << QString::fromUtf8("Wait — what");
    QTest::newRow("utf8 mark left out") << QByteArray("\xEF\xBB\xBF" "caf\xC3\xA9") << QString::fromUtf8("café");
    // A mark settles the encoding, so a bad byte no longer turns the file into ANSI. C3 lacks its
    // continuation byte and becomes one replacement character, while the bracket after it is kept.
    QTest::newRow("utf8 mark, bad bytes replaced")
        << QByteArray("\xEF\xBB\xBF\xC3(") << QString(QChar(QChar::ReplacementCharacter)) + "(";
    // The two leftover bytes E2 80 are one unfinished character and give a single replacement
    // character, not two.
    QTest::newRow("utf8 cut at the end")
        << QByteArray("caf\xC3\xA9\n\xE2\x80") << QString::fromUtf8("café\n") + QChar(QChar::ReplacementCharacter);
    QTest::newRow("utf-16 le with surrogate pair")
        << QByteArray("\xFF\xFE") + utf16le(QString::fromUtf8("Ελ 🎬\r\n")) << QString::fromUtf8("Ελ 🎬\r\n");
    QTest::newRow("utf-16 be") << QByteArray("\xFE\xFF\0c\0\xE9", 6) << QString::fromUtf8("cé");
    QTest::newRow("utf-32 le") << QByteArray("\xFF\xFE\0\0\xE9\0\0\0", 8) << QString::fromUtf8("é");
    QTest::newRow("utf-32 be") << QByteArray("\0\0\xFE\xFF\0\x01\xF3\xAC", 8) << QString::fromUtf8("🎬");
    // Units that are no character read as replacement characters, as bad
    // bytes do; so does a last unit cut short.
    const QString bad(QChar(QChar::ReplacementCharacter));
    // After the mark and "a" come 0x110000 (one past the last code point), the surrogates D800 and
    // DC00, and FFFFFFFF: four replacements. "b" follows, and the single byte left over gives the
    // fifth. That is 4 + 6 * 4 + 1 = 29 bytes.
    QTest::newRow("utf-32 le units that are no character")
        << QByteArray("\xFF\xFE\0\0a\0\0\0\0\0\x11\0\0\xD8\0\0\0\xDC\0\0\xFF\xFF\xFF\xFF" "b\0\0\0\x01", 29)
        << "a" + bad + bad + bad + bad + "b" + bad;
    // 0x110000 and the surrogate DBFF are replaced, 0x10FFFF is the last valid code point and
    // stays, and the two bytes left over give one more replacement.
    QTest::newRow("utf-32 be units that are no character")
        << QByteArray("\0\0\xFE\xFF\0\x11\0\0\0\0\xDB\xFF\0\x10\xFF\xFF\0\0", 18)
        << bad + bad + QString::fromUcs4(U"\U0010FFFF") + bad;
    // D800 before "b" and DC00 after it have no partner and are replaced one by one. D83C DFAC is
    // a proper pair and gives the clapper board, and the last D800 has nothing after it.
    QTest::newRow("utf-16 le lone surrogate halves")
        << QByteArray("\xFF\xFE" "a\0\0\xD8" "b\0\0\xDC\x3C\xD8\xAC\xDF\0\xD8", 16)
        << "a" + bad + "b" + bad + QString::fromUtf8("🎬") + bad;
    QTest::newRow("utf-16 be high half at the end")
        << QByteArray("\xFE\xFF\0c\xD8\0", 6) << "c" + bad;
    QTest::newRow("byte order mark only") << QByteArray("\xEF\xBB\xBF") << QString();
    // ASCII but for a character cut short at the end: the file is ANSI,
    // and those last bytes read as the code page has them.
    QTest::newRow("ascii then a cut two-byte character")
        << QByteArray("caf\xC3") << QString::fromUtf8("cafÃ");
    // The same two bytes E2 80 gave one replacement character after a complete é above. Here the
    // file is ANSI, so they are two characters of the code page.
    QTest::newRow("ascii then a cut three-byte character")
        << QByteArray("it\xE2\x80") << QString::fromUtf8("itâ€");
    QTest::newRow("ascii") << QByteArray("Hello\r\nworld") << QStringLiteral("Hello\r\nworld");
    QTest::newRow("utf-16 mark only") << QByteArray("\xFF\xFE") << QString();
}

void TstTitleFile::decodedText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(TitleFile::decode(bytes).text, text);
}

// The code page as the toolkit's own converter has it, where the toolkit
// was built with one: the table must say the same for every byte.
void TstTitleFile::ansiMatchesToolkitConverter()
{
    // Looked up by name because the converter is optional in a build; isValid() tells whether it
    // was found.
    QStringDecoder toolkit("windows-1252");
    if (!toolkit.isValid())
        QSKIP("this build of the toolkit has no windows-1252 converter");
    QByteArray every;
    // Byte 0 is left out, so the byte b sits at index b - 1 of the compared strings.
    for (int b = 1; b < 256; ++b)
        every.append(char(b));
    // decode() returns a proxy object, so it is turned into a QString to give both sides of the
    // comparison the same type.
    QCOMPARE(TitleFile::fromAnsi(every), QString(toolkit.decode(every)));
}

// A file's first multi-byte character may come late, and may be cut off
// by the end of the file.
void TstTitleFile::encodingOfFile()
{
    // 65535 letters put the first byte of the quote at offset 65535 and the other two past the 64
    // KiB mark. Code that looked at the first 64 KiB alone would see a cut character after plain
    // ASCII and answer ANSI.
    QByteArray bytes(64 * 1024 - 1, 'a');
    bytes.append("\xE2\x80\x99");
    QCOMPARE(nameOf(bytes), QString("UTF-8"));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("quote.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Adds a second line made of one cut character. The complete quote before it keeps the file
    // UTF-8, and the cut byte still counts as a line.
    file.write("\n\xC3");
    // Writes are buffered, so the file must be closed before it is read again by its path.
    file.close();
    QCOMPARE(titleEncodingName(TitleFile::encoding(path)), QString("UTF-8"));
    QCOMPARE(TitleFile::lineCount(path), 2);
}

void TstTitleFile::encodingOfFixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("encoding");

    QTest::newRow("arabic without mark") << fixture("txt_utf8_arabic_no_bom.txt") << "UTF-8";
    QTest::newRow("dash only") << fixture("txt_utf8_dash_only.txt") << "UTF-8";
    QTest::newRow("coeur in 1252") << fixture("txt_cp1252_coeur.txt") << "ANSI";
    QTest::newRow("latin1 cafe") << fixture("txt_cafe_latin1.txt") << "ANSI";
    QTest::newRow("utf8 cafe") << fixture("txt_cafe_utf8.txt") << "UTF-8";
    QTest::newRow("utf-16 le subrip") << fixture("srt_utf16le_bom.srt") << "UTF-16 LE";
    QTest::newRow("utf8 mark subrip") << fixture("srt_utf8_bom.srt") << "UTF-8 BOM";
    QTest::newRow("mark only") << fixture("txt_bom_only.txt") << "UTF-8 BOM";
}

void TstTitleFile::encodingOfFixtures()
{
    QFETCH(QString, file);
    QFETCH(QString, encoding);
    QCOMPARE(titleEncodingName(TitleFile::encoding(file)), encoding);
}

void TstTitleFile::encodingNames()
{
    const QStringList names{titleEncodingName(TitleEncoding::Ansi),    titleEncodingName(TitleEncoding::Utf8),
                            titleEncodingName(TitleEncoding::Utf8Bom), titleEncodingName(TitleEncoding::Utf16Le),
                            titleEncodingName(TitleEncoding::Utf16Be), titleEncodingName(TitleEncoding::Utf32Le),
                            titleEncodingName(TitleEncoding::Utf32Be)};
    // Both lists are in the same order, so a wrong name shows up at its index.
    QCOMPARE(names, (QStringList{"ANSI", "UTF-8", "UTF-8 BOM", "UTF-16 LE", "UTF-16 BE", "UTF-32 LE", "UTF-32 BE"}));
    QVERIFY(titleEncodingIsUtf8(TitleEncoding::Utf8));
    QVERIFY(titleEncodingIsUtf8(TitleEncoding::Utf8Bom));
    QVERIFY(!titleEncodingIsUtf8(TitleEncoding::Ansi));
    QVERIFY(!titleEncodingIsUtf8(TitleEncoding::Utf16Le));
}

// A line end closes a line and does not open another, so a last line counts with or without its
// feed, and an empty file has no lines.
void TstTitleFile::lineCount_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("lines");

    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("one line feed") << QByteArray("\n") << 1;
    QTest::newRow("last line without feed") << QByteArray("a\nb") << 2;
    QTest::newRow("last line with feed") << QByteArray("a\nb\n") << 2;
    QTest::newRow("empty lines count") << QByteArray("a\n\nb\n") << 3;
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << 2;
    // A lone carriage return ends a line too.
    QTest::newRow("carriage returns only") << QByteArray("a\rb\rc\r") << 3;
    // Line feed then carriage return is two ends, unlike the reverse order: "a" and an empty line.
    QTest::newRow("carriage return after the last feed") << QByteArray("a\n\r") << 2;
    QTest::newRow("only carriage returns") << QByteArray("\r\r") << 2;
    QTest::newRow("mixed ends") << QByteArray("a\rb\r\nc\nd") << 4;
    // Carriage returns directly before a line feed belong to it, so a\r\r\n ends one line and not
    // two.
    QTest::newRow("cr cr lf is one end") << QByteArray("a\r\r\nb\r\r\n") << 2;
    // The mark is not part of the text, so nothing is left to count.
    QTest::newRow("byte order mark only") << QByteArray("\xEF\xBB\xBF") << 0;
    QTest::newRow("byte order mark and a feed") << QByteArray("\xEF\xBB\xBF\n") << 1;
    QTest::newRow("utf-16 lines") << QByteArray("\xFF\xFE") + utf16le("a\r\nb\rc\n") << 3;
    // U+0A0D holds the bytes of CR and LF in UTF-16: no line end in it.
    QTest::newRow("utf-16 character with line end bytes") << QByteArray("\xFF\xFE\x0D\x0A", 4) << 1;
}

void TstTitleFile::lineCount()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, lines);
    QCOMPARE(TitleFile::lineCount(bytes), lines);

    // The same bytes go through a real file, because the overload taking a path must count as the
    // one taking bytes does.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("lines.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QCOMPARE(TitleFile::lineCount(path), lines);
}

void TstTitleFile::linesHandedOut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("line feeds") << "a\n\nb\n" << QStringList{"a", "", "b"};
    QTest::newRow("crlf") << "a\r\nb" << QStringList{"a", "b"};
    QTest::newRow("lone carriage returns") << "a\rb\r\rc" << QStringList{"a", "b", "", "c"};
    QTest::newRow("cr cr lf") << "a\r\r\nb" << QStringList{"a", "b"};
    QTest::newRow("lf cr") << "a\n\rb" << QStringList{"a", "", "b"};
    // The second return ends an empty line, and nothing follows it, so there are two lines and not
    // three.
    QTest::newRow("trailing runs") << "a\r\r" << QStringList{"a", ""};
    QTest::newRow("last line without its feed") << "a\nb" << QStringList{"a", "b"};
    QTest::newRow("one feed") << "\n" << QStringList{""};
    // A line end of one kind found far ahead stays found while the lines
    // before it end in the other kind.
    QTest::newRow("carriage return after many feeds") << "a\nb\nc\rd\ne" << QStringList{"a", "b", "c", "d", "e"};
    QTest::newRow("feed after many carriage returns") << "a\rb\rc\nd\re" << QStringList{"a", "b", "c", "d", "e"};
    QTest::newRow("crlf after lone returns") << "a\rb\r\nc\rd" << QStringList{"a", "b", "c", "d"};
}

void TstTitleFile::linesHandedOut()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    TextLines reader(text);
    QStringList got;
    QStringView line;
    // next() returns false once the lines have run out. The view is copied with toString() because
    // the list has to outlive this pass of the loop.
    while (reader.next(&line))
        got << line.toString();
    QCOMPARE(got, lines);
    // count() has to agree with the number of lines handed out, or callers that size something by
    // it would be off.
    QCOMPARE(TextLines::count(text), int(lines.size()));
}

// Each carriage return of a long run is a line end of its own; a run
// before a line feed is one.
void TstTitleFile::longRunOfCarriageReturns()
{
    // 2,000,000 empty lines and then "x". The length matters: a reader that searched the rest of
    // the run again at each return to see whether a feed follows would take about 2 * 10^12 steps
    // here.
    const QString text = QString(2'000'000, u'\r') + u'x';
    QCOMPARE(TextLines::count(text), 2'000'001);
    // The same kind of run closed by a feed collapses to a single, empty line.
    QCOMPARE(TextLines::count(QString(1'000'000, u'\r') + u'\n'), 1);
}

// A file that cannot be read behaves as an empty one: ANSI and no lines, with no separate error
// value. A caller that must tell the two apart has to check the file itself.
void TstTitleFile::unreadableFile()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("gone.txt");
    QCOMPARE(TitleFile::encoding(missing), TitleEncoding::Ansi);
    QCOMPARE(TitleFile::lineCount(missing), 0);
    // The path exists here but is a directory, which has no lines to read either.
    QCOMPARE(TitleFile::lineCount(dir.path()), 0);
}

QTEST_GUILESS_MAIN(TstTitleFile)
#include "tst_titlefile.moc"
