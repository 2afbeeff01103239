// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleLine.h"

#include <QtTest>

class TstTitleLine : public QObject
{
    Q_OBJECT

private slots:
    void spacing_data();
    void spacing();
    void sectionOverLines_data();
    void sectionOverLines();
    void stateOfEachKind();
    void ownStatePerForm();
    void displayText_data();
    void displayText();
};

void TstTitleLine::spacing_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("formed");

    QTest::newRow("trim then halve runs") << "  Hello   world  " << "Hello  world";
    QTest::newRow("two spaces") << "a  b" << "a b";
    QTest::newRow("four spaces") << "a    b" << "a  b";
    QTest::newRow("tabs become spaces") << "a\t\tb" << "a b";
    QTest::newRow("tab inside ends trimmed first") << "\ta\t" << "a";
    QTest::newRow("round brackets") << "( a )" << "(a)";
    QTest::newRow("square brackets") << "[ a ]" << "[a]";
    QTest::newRow("curly brackets") << "{ a }" << "{a}";
    QTest::newRow("only one blank per pass") << "(  a  )" << "(a)";
    QTest::newRow("angle pairs") << "<<x>>" << "<x>";
    QTest::newRow("three angles") << "<<<" << "<<";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("comment kept") << "<note> a" << "<note> a";
    QTest::newRow("upper-case tags are text") << "<I>x" << "<I>x";
    QTest::newRow("plain line as it is") << "Where were you, Anna?" << "Where were you, Anna?";
    QTest::newRow("bracket with a blank at the end") << "x ( a" << "x (a";
    QTest::newRow("blank pair at the very end") << "a \t" << "a";
}

void TstTitleLine::spacing()
{
    QFETCH(QString, raw);
    QFETCH(QString, formed);
    TitleLineForm form;
    QCOMPARE(form.form(raw), formed);
    QVERIFY(!form.bold() && !form.italic() && !form.underline());
}

// Lines formed one after the other by one form: their grid forms and the
// bold and italic state left at the end.
void TstTitleLine::sectionOverLines_data()
{
    QTest::addColumn<QStringList>("raw");
    QTest::addColumn<QStringList>("formed");
    QTest::addColumn<bool>("boldAfter");
    QTest::addColumn<bool>("italicAfter");

    QTest::newRow("italic over three lines")
        << QStringList{"<i>One", "Two", "Three</i>"}
        << QStringList{"<i>One</i>", "<i>Two</i>", "<i>Three</i>"} << false << false;
    QTest::newRow("both bold tags present")
        << QStringList{"<b>a</b> and <b>b"} << QStringList{"<b>a</b> and <b>b"} << false << false;
    QTest::newRow("own tag stops carrying")
        << QStringList{"<b>x", "<i>x", "y"}
        << QStringList{"<b>x</b>", "<i>x</i>", "<i><b>y</b></i>"} << true << true;
    QTest::newRow("closing without opening")
        << QStringList{"a</u>"} << QStringList{"<u>a</u>"} << false << false;
    QTest::newRow("closed section is not carried")
        << QStringList{"<i>a", "b</i>", "c"}
        << QStringList{"<i>a</i>", "<i>b</i>", "c"} << false << false;
    QTest::newRow("empty line inside a section")
        << QStringList{"<b>a", ""} << QStringList{"<b>a</b>", "<b></b>"} << true << false;
}

void TstTitleLine::sectionOverLines()
{
    QFETCH(QStringList, raw);
    QFETCH(QStringList, formed);
    QFETCH(bool, boldAfter);
    QFETCH(bool, italicAfter);

    TitleLineForm form;
    QStringList got;
    for (const QString &line : raw)
        got << form.form(line);
    QCOMPARE(got, formed);
    QCOMPARE(form.bold(), boldAfter);
    QCOMPARE(form.italic(), italicAfter);
}

void TstTitleLine::stateOfEachKind()
{
    TitleLineForm form;
    form.form("<b>a");
    form.form("<i>b");
    form.form("<u>c");
    QVERIFY(form.bold() && form.italic() && form.underline());
    QCOMPARE(form.form("line"), QString("<u><i><b>line</b></i></u>"));

    form.reset();
    QVERIFY(!form.bold() && !form.italic() && !form.underline());
    QCOMPARE(form.form("line"), QString("line"));
}

void TstTitleLine::ownStatePerForm()
{
    TitleLineForm first;
    first.form("<i>left open");
    TitleLineForm second;
    QCOMPARE(second.form("plain"), QString("plain"));
    QCOMPARE(first.form("plain"), QString("<i>plain</i>"));
}

void TstTitleLine::displayText_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("display");

    QTest::newRow("all six tags") << "<u><i><b>line</b></i></u>" << "line";
    QTest::newRow("trimmed before tags go") << " <i> a </i> " << " a ";
    QTest::newRow("upper case stays") << "<B>x</B>" << "<B>x</B>";
    QTest::newRow("comments stay") << "<note>x" << "<note>x";
    QTest::newRow("tags inside words") << "a<b>b</b>c" << "abc";
    QTest::newRow("empty") << "" << "";
}

void TstTitleLine::displayText()
{
    QFETCH(QString, grid);
    QFETCH(QString, display);
    QCOMPARE(titleDisplayText(grid), display);
}

QTEST_GUILESS_MAIN(TstTitleLine)
#include "tst_titleline.moc"
