// SPDX-License-Identifier: GPL-3.0-or-later
#include "LangFile.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The English file is read from the source tree, found from the test data folder, so these tests
// see an edit to it at once.
const QString kBuiltIn = QStringLiteral(KELVO_TEST_DATA "/../../src/Help/Kelvo_Lang_En.txt");

// One expected line of the English file. Both members are plain UTF-8 literals and have to be
// decoded with fromUtf8, as some texts hold arrows.
struct Entry
{
    const char *key;
    // Written as in the file: a bar stays a bar, and nothing is turned into a line break.
    const char *text;
};

// Every key the program looks up, with its English text.
const Entry kEnglish[] = {
        {"butConfOkok", "Confirm"},
        {"butLocaUpup", "Up"},
        {"butEditCanc", "Cancel"},
        {"butNoNo", "No"},
        {"butEditSave", "Confirm"},
        {"butOkOk", "OK"},
        {"butExit", "Quit [Ctrl+Q]"},
        {"butProjAcce", "Increase timer speed by 1% [+] or [P]"},
        {"butExitCanc", "Cancel"},
        {"butProjBack", "Jump backward [←]"},
        {"butExitExit", "Confirm"},
        {"butProjDece", "Decrease timer speed by 1%  [-] or [M]"},
        {"butFile", "Open [Ctrl+O]"},
        {"butProjDown", "Next title / empty line [↓]"},
        {"butFont", "Font"},
        {"butProjJump", "Jump forward [→]"},
        {"butGridClea", "Clear display and reset file at beginning [Ctrl+C]"},
        {"butProjPlay", "Start / Pause timer [Space bar]"},
        {"butGridEdit", "Edit text / timecode [Ctrl+E]"},
        {"butProjUpup", "Previous title / empty line [↑]"},
        {"butGridFind", "Find... [Ctrl+F]"},
        {"butRoll", "Hide / Show display [X]"},
        {"butGridFindCanc", "Cancel"},
        {"butRowsOutl", "Colour"},
        {"butGridFindEnd", "End of file reached."},
        {"butSett", "Settings [Ctrl+S]"},
        {"butGridFindSave", "Find..."},
        {"butSettLoaB", "Load default settings"},
        {"butGridGoto", "Go to... [Ctrl+G]"},
        {"butSettLoaF", "Load settings saved for this file"},
        {"butGridGotoCanc", "Cancel"},
        {"butSettLoaG", "Load general settings"},
        {"butGridGotoSave", "Go to..."},
        {"butSettSavF", "Save current settings as settings for this file"},
        {"butGridInfo", "File info [Ctrl+I]"},
        {"butSettSavG", "Save current settings as general settings"},
        {"butGridSave", "Save modified file as..."},
        {"butSettSavN", "Cancel"},
        {"butGridUndo", "Undo changes (in reverse chronology) [Ctrl+Z]"},
        {"butSettSavY", "Confirm"},
        {"butHelp", "Help [F1]"},
        {"butTestCard", "Test card"},
        {"butHoriCent", "Center"},
        {"butTextBack", "Colour"},
        {"butHoriLeft", "Left"},
        {"butTextColo", "Colour"},
        {"butHoriRigh", "Right"},
        {"butVertBott", "Bottom"},
        {"butLink", "(Un)bind menu bar and grid"},
        {"butVertCent", "Center"},
        {"butLocaCent", "Show center"},
        {"butVertTopy", "Top"},
        {"butLocaDown", "Down"},
        {"butWindBack", "Colour"},
        {"butLocaLeft", "Left"},
        {"butYeYe", "Yes"},
        {"butLocaRigh", "Right"},
        {"chkPrvwBlin", "Blind cueing: go to, find and clicks arm"},
        {"chkPrvwShow", "Preview of the next title"},
        {"chkSecoItal", "Force italic for second lines"},
        {"chkSecoText", "Display text on bottom lines when not all lines are used"},
        {"diaColoOutl", "Outline colour"},
        {"diaGridTitlWidt", "widest"},
        {"diaConf", "Which settings do you want to use?"},
        {"diaHelp", "Help"},
        {"diaExit", "Quit / Save settings"},
        {"diaInfo", "File info"},
        {"diaFile", "Open title file..."},
        {"diaRowsBack", "Lines background"},
        {"diaFileFolder", "Folder"},
        {"diaSaveFileTitl", "Save title file"},
        {"diaFileName", "File"},
        {"diaSaveFileExte", "Supported (*.srt *.txt)"},
        {"diaFileType", "Type"},
        {"diaSett", "Settings"},
        {"diaGridFont", "Grid font"},
        {"diaTextColo", "Title colour"},
        {"diaGridTitlEnd", "last"},
        {"diaTextFont", "Title font"},
        {"diaGridTitlLine", "titles"},
        {"diaWindBack", "Screen colour"},
        {"FileProbCritMess", "Problem encountered, see 'File info'."},
        {"FileProbLangMess", "Language file not in the format, English is shown:"},
        {"msgCleaGridMess", "Clear display and reset file at beginning?"},
        {"FileProbOpenMess", "Are you sure you want|to close the current file?"},
        {"msgConfWriteDone", "Settings saved."},
        {"FileProbWarnMess", "Can't read file:"},
        {"msgFontWideMess", "Display may be too large for the screen."},
        {"fRowsInit", "Line"},
        {"msgGridEditMess", "Nothing to edit."},
        {"GridLastItem", "Last timecode"},
        {"msgSettBaseMess", "Current settings will be lost."},
        {"GridTextModiMess", "The title file has been edited.|Save changes?"},
        {"msgSettFileMess", "Current settings will be lost."},
        {"msgSettGeneMess", "Current settings will be lost."},
        {"labClok", "Current time"},
        {"labShedTit0", "All lines"},
        {"labGridColo", "Grid style"},
        {"labShedTit1", "Line 1"},
        {"labGridFind", "F3 → next"},
        {"labShedTit2", "Line 2"},
        {"labGridFont", "Grid font"},
        {"labShedTit3", "Line 3"},
        {"labJumpBase", "Jump steps"},
        {"labOscxPort", "Desk control (OSC): UDP port (0 = off), address"},
        {"labOscxStatFail", "Not listening"},
        {"labOscxStatOff", "Off"},
        {"labOscxStatOn", "Listening"},
        {"ediOscxAddr", "all addresses"},
        {"msgOscxAddr", "This is not an IP address."},
        {"msgOscxFail", "Desk control (OSC) cannot listen on %1:"},
        {"labShedTit4", "Line 4"},
        {"labRowsOutl", "Outline"},
        {"labPrvwArme", "Armed title"},
        {"labPrvwEnd", "After the last title"},
        {"labPrvwNext", "Next title"},
        {"labTaskShow", "Show Taskbar"},
        {"labScrnAudi", "Audience screen"},
        {"cmbScrnWhol", "Whole desktop"},
        {"cmbScrnGone", "(not plugged in)"},
        {"labShedBack", "Background"},
        {"labTextAliH", "Horiz. alignment"},
        {"labShedText", "Text"},
        {"labTextAliV", "Vert. alignment"},
        {"labShedHeig", "Height"},
        {"labTextFont", "Text"},
        {"labShedRota", "Rotation"},
        {"labTime", "Timer"},
        {"labShedShow", "Visibility"},
        {"labWindBack", "Screen"},
        {"labShedSpac", "Bottom spacing"},
        {"labWorkLang", "Interface lang."},
        {"radConfCurr", "Current settings"},
        {"radGridDark", "dark"},
        {"radConfDefa", "Default settings"},
        {"radGridWhit", "white"},
        {"radConfFile", "Settings saved for this file"},
        {"radLangOthe", "Other"},
        {"radConfGene", "General settings"},
        {"radShedStat", "show stats"},
        {"radExitSavF", "Save settings as settings for this file"},
        {"radTaskHide", "no"},
        {"radExitSavN", "Don't save current settings"},
        {"radTaskShow", "yes"},
        {"radExitSavG", "Save settings as general settings"},
        {"tabSett0", "Display"},
        {"tabSett2", "General"},
        {"tabSett1", "Advanced"},
        {"tabSett3", "Save / Load"},
        {"texJump", "Jump"},
        {"texRowsLoca", "Position"},
        {"texPuls", "Speed"},
        {"texRowsRota", "Rotation"},
        {"texRowsBack", "Background"},
        {"texRowsSpac", "Spacing"},
        {"texRowsDime", "Size"},
        {"texRowsText", "Text:"},
        {"texRowsFram", "Text frame:"},
        {"widInfoCols", "Max. number of lines per title"},
        {"widInfoName", "File name"},
        {"widInfoEnco", "File encoding"},
        {"widInfoPath", "Path"},
        {"widInfoLine", "Widest lines (in decreasing order)"},
        {"widInfoProb", "Problems found in title file"},
        {"widInfoModi", "Last modified"},
        {"widInfoRows", "Number of titles"},
        // the failed settings write, beside "Can't read file:"
        {"msgConfWriteFail", "Can't write settings file:"},
        {"msgSettFileNone", "No title file is loaded:|there is no file to save its settings for."},
        // the failed log write at quit
        {"msgFlogWriteFail", "Can't write log file:"},
        // a typed name in the file picker that is no file, beside its path
        {"msgFileNotFound", "File not found:"},
        // saving the edited titles: over an existing file, and a failed write
        {"msgFileReplMess", "This file exists already.|Replace it?"},
        {"msgFileWritFail", "Can't write title file:"},
        // the show as performed: the grid button, the quit choice, its messages
        {"butGridPerf", "Save the show as performed (when each title was shown) [Ctrl+R]"},
        {"chkExitPerf", "Save the show as performed"},
        {"msgPerfDone", "Show as performed saved:"},
        {"msgPerfFail", "Can't save the show as performed:"},
        {"msgPerfNone", "Nothing to save yet:|no title has been on the air."},
        // titles on phones: the port, its address or why it cannot be used, the QR code
        {"labWebxPort", "Titles on phones (port)"},
        {"labWebxNone", "Off"},
        {"msgWebxErro", "Port %1: %2"},
        {"butWebxQrco", "Show the address as a QR code, to scan with a phone"},
        {"diaWebx", "Titles on phones: scan this code"},
};

// The first line of a language file is taken as the header whatever it holds, so a body given
// alone would lose its first entry. The name that results is "Test".
QByteArray withHeader(const QByteArray &body)
{
    return QByteArray("[Test]\n") + body;
}

} // namespace

// Three groups of tests share this class. builtInText and builtInLayout hold the shipped English
// file against kEnglish, in both directions. The tests from entry to deviceAlreadyOpen give small
// made-up files to parseLangFile and readLangFile, which accept much that langFileCheck would
// report. The last two are about texts that cannot be shown and the English ones that take their
// place. Slots whose names end in _data supply the rows for the slot of the same name without it.
class TestLangFile : public QObject
{
    Q_OBJECT

private slots:
    void builtInText_data();
    void builtInText();
    void builtInLayout();
    void entry_data();
    void entry();
    void header_data();
    void header();
    void firstOfTwoKeysWins();
    void missingKeyGivesKey();
    void emptyLinesSkippedAndLineEnds();
    void byteOrderMarkIsNotPartOfHeader();
    void unreadableFileKeepsTable();
    void deviceAlreadyOpen();
    void textShown_data();
    void textShown();
    void unshownTextFallsBack();
};

// Each entry becomes a row named by its key, so a failure names the text that differs.
void TestLangFile::builtInText_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    for (const Entry &e : kEnglish)
        QTest::newRow(e.key) << QString::fromUtf8(e.key) << QString::fromUtf8(e.text);
}

void TestLangFile::builtInText()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    // Static, so that the file is read once and not again for each row. bRead is set only after a
    // successful read: QVERIFY2 leaves the function on failure, and the next row tries again and
    // reports the error too.
    static LangTable table;
    static bool bRead = false;
    if (!bRead) {
        QString sError;
        QVERIFY2(readLangFile(kBuiltIn, &table, &sError), qPrintable(sError));
        bRead = true;
    }
    QCOMPARE(table.name, QStringLiteral("English"));
    // Checked before the text, because lookup() answers a missing key with the key itself and the
    // failure would then read like a wrong translation.
    QVERIFY2(table.contains(key), qPrintable(key));
    QCOMPARE(table.lookup(key), text);
    // A second line with the same key would have no effect on lookup(), which takes the first;
    // only the count shows it.
    QCOMPARE(table.codes.count(key), 1);
}

// The built-in file keeps its columns: key filled with blanks to column 20,
// text from column 21, nothing cut off.
void TestLangFile::builtInLayout()
{
    QFile file(kBuiltIn);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Looked for in the raw bytes, before they are decoded to a string.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(!bytes.contains('\r'));
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), QStringLiteral("[English]"));
    int iEntries = 0;
    // Starts at 1, after the header. A line feed at the end of the file leaves an empty last
    // string, which is skipped like any empty line.
    for (int i = 1; i < lines.size(); ++i) {
        const QString &sLine = lines.at(i);
        if (sLine.isEmpty())
            continue;
        ++iEntries;
        const QString sKey = sLine.left(20).trimmed();
        // Stricter than the format, which has room for 19 characters. A blank inside the key would
        // mean that a text begins too early: "butOkOk      x" would give the key "butOkOk      x".
        QVERIFY2(sKey.size() <= 16 && !sKey.contains(QLatin1Char(' ')), qPrintable(sLine));
        // The key padded with blanks to 20 must give the same 20 characters again. This rules out
        // a tab as filler, and blanks before the key.
        QVERIFY2(sLine.left(20) == sKey.leftJustified(20), qPrintable(sLine));
        // Index 20 is column 21. The text has to begin exactly there, and an entry without a text
        // fails here.
        QVERIFY2(sLine.size() > 20 && sLine.at(20) != QLatin1Char(' '), qPrintable(sLine));
        // 20 columns for the key and 99 for the text; the parser would cut off what goes beyond.
        QVERIFY2(sLine.size() <= 119, qPrintable(sLine));
        QVERIFY2(sLine == sLine.trimmed(), qPrintable(sLine));
    }
    // builtInText finds every key of kEnglish in the file, and this count finds a line too many in
    // the file. A key added to the file therefore needs its entry in kEnglish as well.
    QCOMPARE(iEntries, int(std::size(kEnglish)));
}

// The rows describe fixed columns: the key in columns 1 to 19, column 20 passed over, the text in
// columns 21 to 119. Both parts are trimmed. Nothing is refused here; a line out of its columns
// still gives an entry, if an odd one.
void TestLangFile::entry_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");

    QTest::newRow("columns") << QByteArray("butOkOk             OK") << "butOkOk" << "OK";
    QTest::newRow("key alone") << QByteArray("butOkOk") << "butOkOk" << "";
    // The x stands in column 14, inside the key columns, so it becomes part of the key and the
    // text is empty.
    QTest::newRow("ends in key columns") << QByteArray("butOkOk      x") << "butOkOk      x" << "";
    // The key takes the 19 letters a to s. The X in column 20 goes neither to the key nor to the
    // text.
    QTest::newRow("column 20 never read")
        << QByteArray("abcdefghijklmnopqrsXtext") << "abcdefghijklmnopqrs" << "text";
    QTest::newRow("key of 19 and text") << QByteArray("abcdefghijklmnopqrs text")
                                        << "abcdefghijklmnopqrs" << "text";
    // The blanks and the tab in front are removed before the columns are counted; otherwise the
    // text would be looked for four columns too early.
    QTest::newRow("leading blanks") << QByteArray("   \tbutOkOk             OK")
                                    << "butOkOk" << "OK";
    // Only the ends are trimmed: the two blanks between a and b stay.
    QTest::newRow("text trimmed") << QByteArray("k                     a  b   ") << "k" << "a  b";
    QTest::newRow("text cut at 99")
        << QByteArray("k                   ") + QByteArray(99, 'a') + "bcd" << "k"
        << QString(99, QLatin1Char('a'));
    // Of the 98 letters, a blank and "bcd", the cut at 99 keeps the letters and the blank, and
    // trimming then takes the blank. The other way round, the blank would remain at the end.
    QTest::newRow("cut then trimmed")
        << QByteArray("k                   ") + QByteArray(98, 'a') + " bcd" << "k"
        << QString(98, QLatin1Char('a'));
    // The arrow is three bytes in the file and one character in the table, so the columns have to
    // be counted after decoding.
    QTest::newRow("utf-8 counts characters")
        << QByteArray("labGridFind         F3 \xE2\x86\x92 next") << "labGridFind"
        << QString::fromUtf8("F3 \xE2\x86\x92 next");
    // entry() adds the line feed, which makes this a line ended by CR LF.
    QTest::newRow("carriage return before the line feed") << QByteArray("butOkOk             OK\r")
                                                          << "butOkOk" << "OK";
    // The bar that parts the lines of a message is passed on as it is.
    QTest::newRow("bar kept") << QByteArray("m                   one|two") << "m" << "one|two";
}

void TestLangFile::entry()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, key);
    QFETCH(QString, text);
    const LangTable table = parseLangFile(withHeader(line + "\n"));
    // Comparing the whole lists also shows that the line gave exactly one entry.
    QCOMPARE(table.codes, QStringList{key});
    QCOMPARE(table.texts, QStringList{text});
}

// The expected names come out when the trimmed line is cut to 19 characters, trimmed again, and
// then loses its first and last character, whatever these are. That leaves 17 characters for a
// name at most.
void TestLangFile::header_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("name");

    QTest::newRow("english") << QByteArray("[English]") << "English";
    QTest::newRow("blanks around") << QByteArray("  [Deutsch]  \r") << "Deutsch";
    QTest::newRow("19 exactly") << QByteArray("[abcdefghijklmnop]") << "abcdefghijklmnop";
    // The line has 21 characters. The first 19 end in "Brasi", and dropping the bracket in front
    // and the last letter leaves "Portugues do Bras".
    QTest::newRow("long cut to 17") << QByteArray("[Portugues do Brasil]")
                                    << "Portugues do Bras";
    // The cut at 19 takes away the x and the closing bracket, and trimming leaves "[Lingua". The
    // last character dropped is then the a, hence "Lingu".
    QTest::newRow("cut then trimmed") << QByteArray("[Lingua            x]") << "Lingu";
    // Brackets are not looked for: the first and last letters go in their place.
    QTest::newRow("no brackets") << QByteArray("Italiano") << "talian";
    QTest::newRow("two characters") << QByteArray("[]") << "";
    // With fewer than three characters nothing lies between the first and the last, so the name is
    // empty and not an error.
    QTest::newRow("one character") << QByteArray("[") << "";
    QTest::newRow("empty") << QByteArray("") << "";
}

void TestLangFile::header()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, name);
    // The entry after the header shows that the first line is used up in every case, even when it
    // is empty, and that reading goes on at the second.
    const LangTable table = parseLangFile(header + "\nk                   v\n");
    QCOMPARE(table.name, name);
    QCOMPARE(table.codes, QStringList{QStringLiteral("k")});
}

void TestLangFile::firstOfTwoKeysWins()
{
    const LangTable table = parseLangFile(withHeader("butOkOk             first\n"
                                                     "butOkOk             second\n"));
    // Both lines stay in the table, so size() counts entries and not different keys. Code that
    // needs each key once has to count it in codes.
    QCOMPARE(table.size(), 2);
    QCOMPARE(table.lookup(QStringLiteral("butOkOk")), QStringLiteral("first"));
}

void TestLangFile::missingKeyGivesKey()
{
    const LangTable table = parseLangFile(withHeader("butOkOk             OK\n"
                                                     "butEmpty\n"));
    QCOMPARE(table.lookup(QStringLiteral("butNoNo")), QStringLiteral("butNoNo"));
    // Keys are compared with regard to case: "butokok" is not found although "butOkOk" is there.
    QCOMPARE(table.lookup(QStringLiteral("butokok")), QStringLiteral("butokok"));
    QCOMPARE(table.lookup(QString()), QString());
    // present with an empty text: the widget shows nothing, not the key
    QCOMPARE(table.lookup(QStringLiteral("butEmpty")), QString());
    // A table that was never filled behaves the same way, so a caller may look up texts before any
    // file is read.
    QCOMPARE(LangTable().lookup(QStringLiteral("x")), QStringLiteral("x"));
}

void TestLangFile::emptyLinesSkippedAndLineEnds()
{
    // Lines of blanks or a lone tab give no entry, not one with an empty key. The last line has no
    // line feed and must still be read.
    const LangTable table = parseLangFile("[Test]\r\n\r\n   \r\na                   1\r\n"
                                          "\t\nb                   2");
    QCOMPARE(table.name, QStringLiteral("Test"));
    QCOMPARE(table.codes, (QStringList{"a", "b"}));
    QCOMPARE(table.texts, (QStringList{"1", "2"}));
    // an empty first line is still the header
    const LangTable noHeader = parseLangFile("\na                   1\n");
    QCOMPARE(noHeader.name, QString());
    QCOMPARE(noHeader.codes, QStringList{"a"});
    // With no bytes at all the result is simply a table without entries.
    QCOMPARE(parseLangFile(QByteArray()).size(), 0);

    // lines ended by carriage returns alone, as old Mac editors save them
    LangTable mac;
    // Were only line feeds taken as line ends, this whole file would be one header line and the
    // table would have no entries.
    QVERIFY(readLangFile(QStringLiteral(KELVO_TEST_DATA "/lang_cr_only_line_ends.txt"), &mac));
    QCOMPARE(mac.name, QStringLiteral("Deutsch"));
    QCOMPARE(mac.codes, (QStringList{"butOkOk", "butNoNo"}));
    QCOMPARE(mac.texts, (QStringList{"OK", "Nein"}));
    // a carriage return inside a line ends it
    const LangTable split = parseLangFile("[T]\na                   1\rb                   2\r\r\n");
    // The "\r\r\n" at the end makes empty lines, which are skipped and add nothing to the table.
    QCOMPARE(split.codes, (QStringList{"a", "b"}));
    QCOMPARE(split.texts, (QStringList{"1", "2"}));
}

void TestLangFile::byteOrderMarkIsNotPartOfHeader()
{
    // If the mark stayed in the text, it would be the first character dropped in place of the
    // bracket, and the name would come out as "[Francais".
    const LangTable table = parseLangFile("\xEF\xBB\xBF[Francais]\na                   1\n");
    QCOMPARE(table.name, QStringLiteral("Francais"));
    QCOMPARE(table.codes, QStringList{"a"});
}

void TestLangFile::unreadableFileKeepsTable()
{
    // The table is filled beforehand so that the failed reads below have something to lose. The
    // program can go on with the texts it has when a read fails.
    LangTable table = parseLangFile(withHeader("a                   1\n"));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The temporary folder is new and empty, so the name is sure to be missing there.
    const QString sMissing = dir.filePath(QStringLiteral("Kelvo_Lang.txt"));
    QString sError;
    QVERIFY(!readLangFile(sMissing, &table, &sError));
    QVERIFY(!sError.isEmpty());
    QCOMPARE(table.name, QStringLiteral("Test"));
    QCOMPARE(table.lookup(QStringLiteral("a")), QStringLiteral("1"));
    // a folder in place of the file
    sError.clear();
    QVERIFY(!readLangFile(dir.path(), &table, &sError));
    QVERIFY(!sError.isEmpty());
    QCOMPARE(table.size(), 1);
}

void TestLangFile::deviceAlreadyOpen()
{
    // QBuffer works on this array without copying it, so the array has to live as long as the
    // buffer.
    QByteArray bytes("[Other]\nx                   y\n");
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    LangTable table;
    QVERIFY(readLangFile(buffer, &table));
    // The caller opened the device, so it stays open after the read and the caller closes it.
    QVERIFY(buffer.isOpen());
    QCOMPARE(table.name, QStringLiteral("Other"));
    QCOMPARE(table.lookup(QStringLiteral("x")), QStringLiteral("y"));
}

// The rows draw the line between texts that are merely unusual, which pass, and those with control
// characters or broken bytes, which do not.
void TestLangFile::textShown_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");
    QTest::newRow("plain") << QStringLiteral("Paramètres") << true;
    // An empty text counts as shown: a translator may leave one out on purpose, and lookup() gives
    // it back as empty.
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("markup, shown as typed") << QStringLiteral("<img src=x>Saved") << true;
    // The mark U+200F has no shape of its own but is a formatting character, not a control
    // character, and right-to-left languages need it.
    QTest::newRow("right-to-left mark") << QStringLiteral("\u200fשמור") << true;
    QTest::newRow("control character") << QStringLiteral("Abstand\x01") << false;
    // A tab is a control character like the one above, and inside a text it is refused as well.
    QTest::newRow("tab inside") << QStringLiteral("a\tb") << false;
    // Goes through the parser to get the text as a real file would give it: bytes that are not
    // UTF-8 are decoded to the replacement character U+FFFD.
    QTest::newRow("bytes that are not UTF-8")
        << parseLangFile("[X]\nk                   Drehung \xff\xfe\n").lookup("k") << false;
}

void TestLangFile::textShown()
{
    QFETCH(QString, text);
    QFETCH(bool, shown);
    QCOMPARE(langTextShown(text), shown);
}

// langTextFall changes the first table in place and returns the keys it replaced. Of the four
// entries only a qualifies: its own text has a control character and the English one is good. b is
// good already and stays.
void TestLangFile::unshownTextFallsBack()
{
    LangTable english = parseLangFile("[English]\n"
                                      "a                   Spacing\n"
                                      "b                   Rotation\n"
                                      "c                   Bad\x01\n");
    LangTable other = parseLangFile("[Deutsch]\n"
                                    "a                   Abstand\x01\n"
                                    "b                   Drehung\n"
                                    "c                   Auch\x02\n"
                                    "d                   Nur\x03\n");
    // c and d are not in the list although their texts are bad, so the list names what was
    // replaced, not all that is wrong.
    QCOMPARE(langTextFall(&other, english), QStringList{"a"});
    QCOMPARE(other.lookup("a"), QStringLiteral("Spacing"));
    QCOMPARE(other.lookup("b"), QStringLiteral("Drehung"));
    // No English text to take that could be shown: the text stays.
    QCOMPARE(other.lookup("c"), QStringLiteral("Auch\x02"));
    // English has no d at all. lookup() would answer with the key "d", which must not be taken for
    // an English text.
    QCOMPARE(other.lookup("d"), QStringLiteral("Nur\x03"));
}

// Starts a QCoreApplication only, so the tests run without a display and cannot use widgets.
QTEST_GUILESS_MAIN(TestLangFile)
#include "tst_langfile.moc"
