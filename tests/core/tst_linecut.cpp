// Cutting a title line to what a display line can show.
#include "LineCut.h"

#include <QTest>

// Each row gives titleLineCut a line and a number of characters to show. The letters i, b and u in
// lower case make sections; anything else in angle brackets is a comment.
class tst_linecut : public QObject
{
    Q_OBJECT
private slots:
    void cut_data();
    void cut();
    void millionCharacters();
};

void tst_linecut::cut_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("cut");
    QTest::newRow("short line unchanged") << "Short" << 10 << "Short";
    QTest::newRow("exactly the room") << "abcde" << 5 << "abcde";
    QTest::newRow("plain cut") << "abcdef" << 3 << "abc";
    QTest::newRow("tags are not counted") << "<i>ab</i>cd" << 4 << "<i>ab</i>cd";
    QTest::newRow("open section closed") << "<i>abcdef</i>" << 3 << "<i>abc</i>";
    QTest::newRow("innermost closed first") << "<b>ab<i>cdef</i></b>" << 3
                                            << "<b>ab<i>c</i></b>";
    QTest::newRow("closed section stays closed") << "<u>ab</u>cdef" << 3 << "<u>ab</u>c";
    QTest::newRow("comment kept, not counted") << "a<note>bcdef" << 2 << "a<note>b";
    QTest::newRow("upper case is a comment") << "<B>abcdef" << 2 << "<B>ab";
    // Without a closing bracket, all from the < on is comment and takes no room, so nothing is
    // cut.
    QTest::newRow("unclosed comment hides the rest") << "ab<cdefgh" << 2 << "ab<cdefgh";
    // Reading stops at the first character that no longer fits, not when the room is used up, so
    // the tag before d is kept and then closed.
    QTest::newRow("tag at the cut") << "abc<i>def</i>" << 3 << "abc<i></i>";
    QTest::newRow("nothing shown") << "<i>abc</i>" << 0 << "<i></i>";
}

void tst_linecut::cut()
{
    QFETCH(QString, line);
    QFETCH(int, shown);
    QFETCH(QString, cut);
    QCOMPARE(titleLineCut(line, shown), cut);
}

// The line the display could not lay out in time: a million characters in
// sections and comments comes back short, balanced and starting as it did.
void tst_linecut::millionCharacters()
{
    QString line;
    while (line.size() < 1000000)
        line += QLatin1String("<i>lorem</i> <b>ipsum <u>dolor</u></b> <x>note</x> ");
    line.truncate(1000000);
    const QString out = titleLineCut(line, 2000);
    // A unit of 51 characters shows 23, so 2000 shown characters need about 4,400.
    QVERIFY(out.size() < 10000);
    // Closing tags may have been added at the end, at most "</u></b>" here, 8 characters. Leaving
    // off 12 compares only text taken from the line.
    QVERIFY(line.startsWith(out.left(out.size() - 12)));
    QCOMPARE(out.count("<i>"), out.count("</i>"));
    QCOMPARE(out.count("<b>"), out.count("</b>"));
    QCOMPARE(out.count("<u>"), out.count("</u>"));
}

QTEST_APPLESS_MAIN(tst_linecut)
#include "tst_linecut.moc"
