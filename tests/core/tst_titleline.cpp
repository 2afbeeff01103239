// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleLine.h"

#include <QRandomGenerator>
#include <QtTest>

// Tests the forming of raw title lines into grid lines, with spacing tidied and tags balanced, and
// the removal of tags for display. A form remembers open bold, italic and underline from line to
// line, so the order of calls decides the result, and several tests feed one form a whole
// sequence. Fixed tables show single rules, while a random test compares the real code with a
// plain model written as one pass after another.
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
    void sameAsEachPassInTurn();
};

namespace {

// Forming and tag removal as the rules give them, one pass after another,
// without any shortcut: what the reader's forms must equal.
struct PassByPass
{
    // Tags left open by earlier lines. They live as long as the object, so the model must see the
    // same lines in the same order as the form it is compared with.
    bool bold = false, italic = false, underline = false;

    // Adds the missing partner when a line has just one of the two tags, and returns whether it
    // did. An opening tag alone leaves the state on for later lines, a closing tag alone switches
    // it off. With both or neither present, line and state stay as they are, whatever the order or
    // number of tags.
    static bool balance(QString &line, const char *open, const char *close, bool &state)
    {
        const bool hasOpen = line.contains(QLatin1String(open));
        const bool hasClose = line.contains(QLatin1String(close));
        if (hasOpen && !hasClose) {
            line.append(QLatin1String(close));
            state = true;
            return true;
        }
        if (hasClose && !hasOpen) {
            line.prepend(QLatin1String(open));
            state = false;
            return true;
        }
        return false;
    }

    QString form(const QString &raw)
    {
        // The order counts, since each pair is one pass from left to right that does not look
        // again at what it produced. Double blanks go first: "(  a  )" becomes "( a )" and only
        // then "(a)".
        static const char *const pairs[][2] = {{"  ", " "}, {"( ", "("}, {" )", ")"},
                                               {"[ ", "["}, {" ]", "]"}, {"{ ", "{"},
                                               {" }", "}"}, {"<<", "<"}, {">>", ">"}};
        // Trimming comes before tabs turn into blanks, and it removes tabs at the ends as well.
        QString line = raw.trimmed();
        line.replace(QLatin1Char('\t'), QLatin1Char(' '));
        for (const auto &pair : pairs)
            line.replace(QLatin1String(pair[0]), QLatin1String(pair[1]));
        bool changed = balance(line, "<b>", "</b>", bold);
        // |= evaluates its right side even when changed is already true. A short-circuit || would
        // skip the later tags and leave their state stale.
        changed |= balance(line, "<i>", "</i>", italic);
        changed |= balance(line, "<u>", "</u>", underline);
        // Carried tags are put around a line only if no tag was completed on it. After "<b>x", the
        // line "<i>x" becomes "<i>x</i>" without bold, yet bold stays on and returns on the next
        // plain line. Bold ends up innermost and underline outermost.
        if (!changed) {
            if (bold)
                line = "<b>" + line + "</b>";
            if (italic)
                line = "<i>" + line + "</i>";
            if (underline)
                line = "<u>" + line + "</u>";
        }
        return line;
    }

    static QString display(const QString &grid)
    {
        QString text = grid.trimmed();
        // The tags go one kind at a time in this order, so taking one out can close up another.
        // "<</b>i>x" becomes "<i>x" and then "x", because <i> has its turn after </b>. "<<b>b>x"
        // stops at "<b>x", because the turn of <b> is over.
        for (const char *tag : {"<b>", "</b>", "<i>", "</i>", "<u>", "</u>"})
            text.remove(QLatin1String(tag));
        return text;
    }
};

} // namespace

// Lines made of the characters that matter to forming, one after another
// through one form (the carried tags too): each grid form, each display text
// and the state after each line are those the passes in turn give.
void TstTitleLine::sameAsEachPassInTurn()
{
    // Tag letters, brackets, blanks and tabs are packed closely so that tags and pairs turn up
    // often by chance; x stands for ordinary text.
    const QString alphabet = QStringLiteral("<>/biu \t([{}])x");
    // A fixed seed gives the same lines in each run, so a failure can be repeated.
    QRandomGenerator random(2027);
    // Both objects live outside the loop so that open tags carry from one random line to the next.
    TitleLineForm form;
    PassByPass passes;
    for (int k = 0; k < 200000; ++k) {
        QString raw;
        // bounded(13) gives 0 to 12, so empty lines are tried too.
        for (int n = random.bounded(13); n > 0; --n)
            raw += alphabet.at(random.bounded(int(alphabet.size())));
        const QString formed = form.form(raw);
        QCOMPARE(formed, passes.form(raw));
        // Comparing the state after each line stops the test at the line where the two part, not
        // at a later one where it would first show.
        QCOMPARE(form.bold(), passes.bold);
        QCOMPARE(form.italic(), passes.italic);
        QCOMPARE(form.underline(), passes.underline);
        QCOMPARE(titleDisplayText(raw), PassByPass::display(raw));
        QCOMPARE(titleDisplayText(formed), PassByPass::display(formed));
    }
}

void TstTitleLine::spacing_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("formed");

    // Three blanks become two: the first pair shrinks to one and the third is left over. The
    // result is not scanned again.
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
    // The first two brackets become one and the third has no partner left, so two remain.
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
    // None of these rows has a b, i or u tag in lower case, so no state may be left on.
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
    // Both tags occur in the line, so it counts as balanced although the second <b> stays open,
    // and bold is not carried.
    QTest::newRow("both bold tags present")
        << QStringList{"<b>a</b> and <b>b"} << QStringList{"<b>a</b> and <b>b"} << false << false;
    // The second line completes its own italic tag and so misses the carried bold; the third has
    // no tag and gets both.
    QTest::newRow("own tag stops carrying")
        << QStringList{"<b>x", "<i>x", "y"}
        << QStringList{"<b>x</b>", "<i>x</i>", "<i><b>y</b></i>"} << true << true;
    QTest::newRow("closing without opening")
        << QStringList{"a</u>"} << QStringList{"<u>a</u>"} << false << false;
    QTest::newRow("closed section is not carried")
        << QStringList{"<i>a", "b</i>", "c"}
        << QStringList{"<i>a</i>", "<i>b</i>", "c"} << false << false;
    // An empty line is wrapped like any other, so it is no longer empty in the grid.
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
    // Each line opens another kind without closing the one before, so all three are on by the
    // fourth line.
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
    // The second form is made while the first still has italic open, so state shared between
    // objects would show here.
    QCOMPARE(second.form("plain"), QString("plain"));
    QCOMPARE(first.form("plain"), QString("<i>plain</i>"));
}

void TstTitleLine::displayText_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("display");

    QTest::newRow("all six tags") << "<u><i><b>line</b></i></u>" << "line";
    // Trimming works on the outer ends, so the blanks inside the tags survive their removal.
    QTest::newRow("trimmed before tags go") << " <i> a </i> " << " a ";
    QTest::newRow("upper case stays") << "<B>x</B>" << "<B>x</B>";
    QTest::newRow("comments stay") << "<note>x" << "<note>x";
    QTest::newRow("tags inside words") << "a<b>b</b>c" << "abc";
    QTest::newRow("empty") << "" << "";
    // Taking out one kind of tag can close up another.
    QTest::newRow("a tag closed up by taking one out") << "<</b>i>x" << "x";
    QTest::newRow("a bracket left by it") << "<<b>b>x" << "<b>x";
}

void TstTitleLine::displayText()
{
    QFETCH(QString, grid);
    QFETCH(QString, display);
    QCOMPARE(titleDisplayText(grid), display);
}

QTEST_GUILESS_MAIN(TstTitleLine)
#include "tst_titleline.moc"
