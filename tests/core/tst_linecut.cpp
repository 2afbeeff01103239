// SPDX-License-Identifier: GPL-3.0-or-later
// Cutting a title line to what a display line can show.
#include "LineCut.h"

#include <QRandomGenerator>
#include <QTest>

class tst_linecut : public QObject
{
    Q_OBJECT
private slots:
    void cut_data();
    void cut();
    void millionCharacters();
    void tagsBounded_data();
    void tagsBounded();
};

namespace {
// Each shown character of a line with the styles it is drawn in ("b", "i",
// "u" sets, as HTML nests them: a section stays open while any of its
// opens is unclosed); false when the tags are not properly nested and
// balanced.
struct lineStyle
{
    QString sText;
    QStringList lisStyl;
    qsizetype iTags = 0;
    bool bNested = true;
};

lineStyle fStyleOf(const QString &sLine, bool bStrict)
{
    lineStyle r;
    int depth[3] = {0, 0, 0};
    QString stack;
    for (qsizetype i = 0; i < sLine.size();) {
        if (sLine.at(i) == u'<') {
            const qsizetype close = sLine.indexOf(u'>', i);
            if (close < 0)
                break;
            const QString tag = sLine.mid(i, close - i + 1);
            const bool bEnd = tag.size() == 4 && tag.at(1) == u'/';
            const int kind = (tag.size() == 3 || bEnd) ? QString("biu").indexOf(tag.at(bEnd ? 2 : 1))
                                                       : -1;
            if (kind >= 0) {
                ++r.iTags;
                if (!bEnd) {
                    ++depth[kind];
                    stack += tag.at(1);
                } else if (depth[kind] > 0) {
                    --depth[kind];
                    if (stack.isEmpty() || stack.back() != tag.at(2))
                        r.bNested = false;
                    stack.remove(stack.lastIndexOf(tag.at(2)), 1);
                } else {
                    r.bNested = false;
                }
            }
            i = close + 1;
            continue;
        }
        QString styl;
        for (int k = 0; k < 3; ++k)
            if (depth[k] > 0)
                styl += QChar(u"biu"[k]);
        r.sText += sLine.at(i);
        r.lisStyl << styl;
        ++i;
    }
    if (bStrict && !stack.isEmpty())
        r.bNested = false;
    return r;
}
} // namespace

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
    QTest::newRow("comment left out, not counted") << "a<note>bcdef" << 2 << "ab";
    QTest::newRow("upper case is a comment") << "<B>abcdef" << 2 << "ab";
    QTest::newRow("unclosed comment hides the rest") << "a<cdefgh" << 3 << "a";
    QTest::newRow("tag at the cut") << "abc<i>def</i>" << 3 << "abc";
    QTest::newRow("nothing shown") << "<i>abc</i>" << 0 << "";
    QTest::newRow("repeated opens written once") << "<b><b><b><b>abcdef</b>" << 3 << "<b>abc</b>";
    QTest::newRow("empty sections left out") << "<i></i><u></u><i></i>abcdef" << 3 << "abc";
    QTest::newRow("crossed sections nested") << "<b>a<i>b</b>c</i>def" << 4
                                             << "<b>a<i>b</i></b><i>c</i>d";
    QTest::newRow("outer end reopens the inner") << "<u>a<b>b</u>cdef" << 3
                                                 << "<u>a<b>b</b></u><b>c</b>";
    QTest::newRow("unmatched end ignored") << "</i>ab<i>cdef" << 3 << "ab<i>c</i>";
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
    QVERIFY(out.size() < 10000);
    const lineStyle in = fStyleOf(line, false), cut = fStyleOf(out, true);
    QVERIFY(cut.bNested);
    QCOMPARE(cut.sText, in.sText.left(2000));
    QCOMPARE(cut.lisStyl, in.lisStyl.mid(0, 2000));
}

// Tags by the thousand around a few letters: what is passed on holds no
// more than six tags per shown letter, properly nested and closed, and
// every letter keeps the styles the whole line gives it.
void tst_linecut::tagsBounded_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("shown");
    const QString sText = "two turtle doves";
    QTest::newRow("10,000 opens before the text") << QString("<b>").repeated(10000) + sText << 900;
    QTest::newRow("30,000 opens, one end")
        << QString("<b>").repeated(30000) + sText + "</b>" << 900;
    QTest::newRow("empty sections by the thousand")
        << QString("<i></i><b></b>").repeated(5000) + sText << 900;
    QTest::newRow("opens of every kind, then ends")
        << QString("<u><i><b>").repeated(3000) + sText + QString("</b></i></u>").repeated(3000)
        << 900;
    QTest::newRow("a style per letter")
        << QString("<b>a</b><i>b</i><u>c</u>").repeated(10000) << 900;
    // Tag soup: random opens, ends, comments and letters.
    QRandomGenerator gen(20270104);
    const char *const kBits[] = {"<b>", "</b>", "<i>", "</i>", "<u>", "</u>", "<x>", "a", " ", "W"};
    for (int n = 0; n < 6; ++n) {
        QString soup;
        for (int k = 0; k < 20000; ++k)
            soup += QString::fromLatin1(kBits[gen.bounded(int(std::size(kBits)))]);
        QTest::newRow(qPrintable(QString("tag soup %1").arg(n))) << soup << 300 * (n + 1);
    }
}

void tst_linecut::tagsBounded()
{
    QFETCH(QString, line);
    QFETCH(int, shown);
    const QString out = titleLineCut(line, shown);
    const lineStyle in = fStyleOf(line, false), cut = fStyleOf(out, true);
    QVERIFY(cut.bNested);
    const qsizetype iShown = qMin<qsizetype>(shown, in.sText.size());
    QCOMPARE(cut.sText, in.sText.left(iShown));
    QCOMPARE(cut.lisStyl, in.lisStyl.mid(0, iShown));
    QVERIFY2(cut.iTags <= 6 * iShown, qPrintable(QString::number(cut.iTags)));
    QVERIFY(out.size() <= 25 * qMax<qsizetype>(iShown, 1));
}

QTEST_APPLESS_MAIN(tst_linecut)
#include "tst_linecut.moc"
