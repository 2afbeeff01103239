// SPDX-License-Identifier: GPL-3.0-or-later
// A language file out of the format is found at its first bad line, or by
// the first key it lacks; the French file the program holds has every key
// of the English one, a text for each, and passes the check.
#include "LangCheck.h"
#include "LangFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {
// The data path is joined to the folder at compile time, so KELVO_TEST_DATA has to be a string
// literal. The slash at the end lets fRead and fBytes append a bare file name.
const QString kHelp = QStringLiteral(KELVO_TEST_DATA "/../../src/Help/");

// The result of the read is dropped: a file that cannot be read shows up as a table without
// entries. A test that loops over the table needs its own check of the size first, or it would
// pass with nothing compared.
LangTable fRead(const QString &sName)
{
    LangTable table;
    readLangFile(kHelp + sName, &table);
    return table;
}

QByteArray fBytes(const QString &sName)
{
    QFile file(kHelp + sName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// Qt Test runs the private slots in the order declared and calls faults() once for each row of
// faults_data(). That pair feeds made-up bytes to langFileCheck; the other slots read the real
// files in the Help folder, so an edit to a language file or a manual can fail them without any
// change to the program.
class TestLangCheck : public QObject
{
    Q_OBJECT
private slots:
    void faults_data();
    void faults();
    void frenchHasEveryKey();
    void shippedFilesPass();
    void frenchManualWhole();
};

void TestLangCheck::faults_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("why");
    const QByteArray head = "[Test]\n";
    const QByteArray ok = "butOkOk             OK\n";
    const QByteArray no = "butNoNo             Non\n";
    // The empty line and the two blanks before the second entry are both allowed: columns count
    // from the first character that is not blank.
    QTest::newRow("in the format") << head + ok + "\n  " + no << 0 << "" << "";
    // The last key fills 19 columns, leaving column 20 blank and the text at column 21. It is not
    // among the keys asked for, and an extra key is no fault.
    QTest::newRow("CR LF, a byte-order mark, a longer key")
        << "\xEF\xBB\xBF[Test]\r\n" + ok + no + "someKeyOfNineteen12 x\r\n" << 0 << "" << "";
    QTest::newRow("tab between key and text")
        << head + ok + "butNoNo\tNon\n" << 3 << "" << "a tab; the columns are lined up with blanks";
    QTest::newRow("tab after the text") << head + "butOkOk             OK\t\n" + no << 2 << ""
                                        << "a tab; the columns are lined up with blanks";
    // Seven characters of key and 12 blanks put the N in column 20, the one that must stay blank.
    QTest::newRow("text in column 20") << head + ok + "butNoNo            Non\n" << 3 << ""
        << "column 20 is not blank (a key of more than 19 characters, or the text begins before column 21)";
    // Here the line ends at column 14, before column 20 is reached, hence another message than in
    // the row above.
    QTest::newRow("text in column 12") << head + ok + "butNoNo    Non\n" << 3 << ""
                                       << "the text begins before column 21";
    // 20 columns and 100 characters make 120, one more than allowed.
    QTest::newRow("text beyond column 119")
        << head + ok + "butNoNo             " + QByteArray(100, 'n') + "\n" << 3 << ""
        << "the text goes beyond column 119 (99 characters at most)";
    // The literal is in two parts because a hex escape takes in every hex digit after it, and the
    // "a" of "ais" is one. E7 opens a sequence of three bytes in UTF-8, which "ai" does not
    // continue.
    QTest::newRow("Latin-1 text") << head + ok + "butNoNo             Fran\xE7" "ais\n" << 3 << ""
                                  << "not UTF-8 text";
    const QString head1 = "not the language's name in square brackets, 17 characters at most, as in [English]";
    QTest::newRow("header without brackets") << "Test\n" + ok + no << 1 << "" << head1;
    QTest::newRow("no header: an entry first") << ok + no << 1 << "" << head1;
    // The name has 18 characters, one too many; the brackets make it 20.
    QTest::newRow("header of 20 characters") << "[Twenty characters!]\n" + ok + no << 1 << "" << head1;
    QTest::newRow("empty file") << QByteArray() << 1 << "" << "the file is empty";
    QTest::newRow("a key missing") << head + ok << 0 << "butNoNo" << "no line for the key butNoNo";
    // butNoNo is missing here as well, yet the key stays empty: only the bad line is reported.
    QTest::newRow("the first bad line wins over a missing key")
        << head + "butOkOk\tOK\n" << 2 << "" << "a tab; the columns are lined up with blanks";
}

void TestLangCheck::faults()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, key);
    QFETCH(QString, why);
    const LangFault fault = langFileCheck(bytes, {"butOkOk", "butNoNo"});
    QCOMPARE(fault.line, line);
    QCOMPARE(fault.sKey, key);
    QCOMPARE(fault.sWhy, why);
    // A fault has a line or a key; with neither, bad() must be false.
    QCOMPARE(fault.bad(), line > 0 || !key.isEmpty());
    if (line > 0)
        QCOMPARE(langFaultText(fault, "Kelvo_Lang.txt"),
                 "Kelvo_Lang.txt, line " + QString::number(line) + ": " + why);
    else if (!key.isEmpty())
        QCOMPARE(langFaultText(fault, "Kelvo_Lang.txt"), "Kelvo_Lang.txt: " + why);
}

void TestLangCheck::frenchHasEveryKey()
{
    const LangTable english = fRead("Kelvo_Lang_En.txt");
    const LangTable french = fRead("Kelvo_Lang_Fr.txt");
    // An English file that was not read would leave the loops below with nothing to compare.
    QVERIFY(english.size() > 100);
    QCOMPARE(french.name, QString("Français"));
    QStringList missing, untranslated, extra;
    for (const QString &sKey : english.codes) {
        // contains() has to come first: lookup() gives back the key itself when it is missing, so
        // an absent key would never look like an empty text.
        if (!french.contains(sKey))
            missing << sKey;
        else if (french.lookup(sKey).isEmpty())
            untranslated << sKey;
        // A message's lines stay as many as in English.
        else
            QVERIFY2(french.lookup(sKey).count('|') == english.lookup(sKey).count('|'),
                     qPrintable(sKey));
    }
    // A key that occurs twice is listed as extra too, since lookup() would only ever use the first
    // of the two.
    for (const QString &sKey : french.codes)
        if (!english.contains(sKey) || french.codes.count(sKey) > 1)
            extra << sKey;
    QCOMPARE(missing, QStringList());
    QCOMPARE(untranslated, QStringList());
    QCOMPARE(extra, QStringList());
    // Translated: most texts differ from the English ones.
    int iSame = 0;
    for (const QString &sKey : english.codes)
        iSame += french.lookup(sKey) == english.lookup(sKey);
    // A few words may be the same in both languages, so up to nine equal texts are accepted.
    QVERIFY2(iSame < 10, qPrintable(QString::number(iSame)));
}

void TestLangCheck::shippedFilesPass()
{
    // The keys asked for are the English file's own, so for that file the check is about the
    // format, and for the French one about the keys as well.
    const QStringList keys = fRead("Kelvo_Lang_En.txt").codes;
    for (const char *sName : {"Kelvo_Lang_En.txt", "Kelvo_Lang_Fr.txt"}) {
        const LangFault fault = langFileCheck(fBytes(sName), keys);
        QVERIFY2(!fault.bad(), qPrintable(langFaultText(fault, sName)));
    }
}

// The French manual has what the English one has: every picture, as many
// sections, every shortcut; and it is French.
void TestLangCheck::frenchManualWhole()
{
    const QString en = QString::fromUtf8(fBytes("Kelvo_Help_En.htm"));
    const QString fr = QString::fromUtf8(fBytes("Kelvo_Help_Fr.htm"));
    QVERIFY(en.size() > 10000);
    // Gives the different matches in sorted order. The two manuals may therefore mention a picture
    // or a shortcut in another order or another number of times; only the set has to agree.
    const auto all = [](const QString &s, const char *pattern) {
        QStringList found;
        QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(s);
        while (it.hasNext())
            found << it.next().captured(0);
        found.removeDuplicates();
        found.sort();
        return found;
    };
    QCOMPARE(all(fr, "<img src=\"[^\"]+\""), all(en, "<img src=\"[^\"]+\""));
    QCOMPARE(all(fr, "Ctrl\\+[A-Z]\\b|\\bF[0-9]\\b"), all(en, "Ctrl\\+[A-Z]\\b|\\bF[0-9]\\b"));
    QCOMPARE(fr.count("<h2>"), en.count("<h2>"));
    QCOMPARE(fr.count("<h3>"), en.count("<h3>"));
    // The tag is left open so that a table with attributes counts too.
    QCOMPARE(fr.count("<table"), en.count("<table"));
    for (const char *heading : {"<h2>Commandes :</h2>", "<h2>Réglages :</h2>",
                                "<h2>Formats de fichiers pris en charge :</h2>"})
        QVERIFY2(fr.contains(QString::fromUtf8(heading)), heading);
    QVERIFY(!fr.contains("Supported file formats:"));
    // The texts it quotes are the French language file's own.
    const LangTable french = fRead("Kelvo_Lang_Fr.txt");
    // simplified() turns line breaks and runs of blanks in the page into one blank, so a quoted
    // text that wraps in the HTML is still found. A key gone from the language file would be
    // searched for by its own name.
    for (const char *key : {"msgFontWideMess", "msgGridEditMess", "butGridFindEnd",
                            "msgCleaGridMess", "msgConfWriteDone", "msgSettBaseMess",
                            "diaConf", "FileProbWarnMess"})
        QVERIFY2(fr.simplified().contains(french.lookup(key)), key);
}

QTEST_GUILESS_MAIN(TestLangCheck)
#include "tst_langcheck.moc"
