// SPDX-License-Identifier: GPL-3.0-or-later
// The show as performed: which titles the audience saw and when, and the
// SubRip file that record makes.
#include "ShowRecord.h"
#include "SrtReader.h"
#include "TimeCode.h"

#include <QtTest>

namespace {

// Plays a script of changes into a record: "MS ROW TEXT" puts a row on the
// display (ROW -1: the empty display; the lines of TEXT split at "\"),
// "MS hide" and "MS show" are the display toggle.
void fPlay(ShowRecord &record, const QString &sScript)
{
    const QStringList steps = sScript.split(';', Qt::SkipEmptyParts);
    for (const QString &step : steps) {
        const QStringList w = step.trimmed().split(' ');
        const qint64 t = w.at(0).toLongLong();
        if (w.at(1) == "hide" || w.at(1) == "show") {
            record.setShown(w.at(1) == "show", t);
            continue;
        }
        QStringList lines = w.size() > 2 ? w.mid(2).join(' ').split('\\') : QStringList();
        while (lines.size() < 4)
            lines << QString();
        record.take(w.at(1).toInt(), lines, t);
    }
}

// "ON-OFF:LINE1\LINE2" per title, lines past the last filled one dropped.
QString fSeen(const ShowRecord &record)
{
    QStringList out;
    for (const ShowRecord::Title &t : record.titles()) {
        QStringList lines = t.lines;
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        out << QString("%1-%2:%3").arg(t.on).arg(t.off).arg(lines.join('\\'));
    }
    return out.join(' ');
}

} // namespace

class tst_showrecord : public QObject
{
    Q_OBJECT
private slots:
    void seen_data();
    void seen();
    void subRipLayout();
    void titleOnAirAtSave();
    void tenStepsReadBack();
    void path_data();
    void path();
};

void tst_showrecord::seen_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("seen");
    QTest::newRow("steps with the empty display between")
        << "1000 1 One; 1800 -1; 2500 2 Two\\two; 3100 -1"
        << "0-800:One 1500-2100:Two\\two";
    QTest::newRow("the same row handed over again is no change")
        << "1000 1 One; 1000 1 One; 1300 1 One; 2000 -1" << "0-1000:One";
    QTest::newRow("go to from a title on the air ends it there")
        << "0 3 Three; 400 9 Nine; 900 -1" << "0-400:Three 400-900:Nine";
    QTest::newRow("the same text on another row is another title")
        << "0 3 Yes; 400 7 Yes; 900 -1" << "0-400:Yes 400-900:Yes";
    QTest::newRow("a correction on the air starts its text anew")
        << "0 4 Helo; 700 4 Hello; 1500 -1" << "0-700:Helo 700-1500:Hello";
    QTest::newRow("an empty row ends the title before")
        << "0 1 One; 500 0; 900 2 Two; 1200 3" << "0-500:One 900-1200:Two";
    QTest::newRow("hidden and shown again: two spells")
        << "100 1 One; 600 hide; 900 show; 1400 -1" << "0-500:One 800-1300:One";
    QTest::newRow("steps while hidden are not seen")
        << "0 1 One; 300 hide; 500 -1; 700 2 Two; 1000 show; 1600 -1"
        << "0-300:One 1000-1600:Two";
    QTest::newRow("hidden before the first title: time starts when it is seen")
        << "0 hide; 200 1 One; 1000 show; 1500 -1" << "0-500:One";
    QTest::newRow("toggled twice over an empty display records nothing")
        << "0 hide; 10 show; 20 -1" << "";
    QTest::newRow("gone within its millisecond") << "0 1 One; 0 -1; 50 2 Two; 90 -1"
                                                 << "50-90:Two";
    QTest::newRow("nothing ever on the air") << "0 -1; 10 0; 20 hide" << "";
    QTest::newRow("only a second line (second-line option)")
        << "0 5 \\Solo; 300 -1" << "0-300:\\Solo";
}

void tst_showrecord::seen()
{
    QFETCH(QString, script);
    QFETCH(QString, seen);
    ShowRecord record;
    fPlay(record, script);
    QCOMPARE(fSeen(record), seen);
    QCOMPARE(record.isEmpty(), seen.isEmpty());
    QCOMPARE(record.subRip(100000, 4).isEmpty(), seen.isEmpty());
}

void tst_showrecord::subRipLayout()
{
    ShowRecord record;
    fPlay(record, "5000 1 <i>One</i>; 6234 -1; 3605000 2 Two\\<b>two</b>\\three; 3607001 -1;"
                  "3608000 3 \\Solo; 3609000 -1");
    QCOMPARE(QString::fromUtf8(record.subRip(0, 2)),
             QString("1\n00:00:00,000 --> 00:00:01,234\n<i>One</i>\n\n"
                     "2\n01:00:00,000 --> 01:00:02,001\nTwo\n<b>two</b>\n\n"
                     "3\n01:00:03,000 --> 01:00:04,000\nSolo\n\n"));
}

// Saved while a title is on the air: the file ends it at the save, the
// record goes on, and a later save has its real end.
void tst_showrecord::titleOnAirAtSave()
{
    ShowRecord record;
    fPlay(record, "1000 1 One; 2000 -1; 3000 2 Two");
    QVERIFY(QString::fromUtf8(record.subRip(4500, 4)).contains("00:00:02,000 --> 00:00:03,500"));
    QCOMPARE(record.titles().last().off, qint64(-1));
    // Saved in the millisecond it came: still a title that ends after it starts.
    QVERIFY(QString::fromUtf8(record.subRip(3000, 4)).contains("00:00:02,000 --> 00:00:02,001"));
    fPlay(record, "5000 -1");
    QVERIFY(QString::fromUtf8(record.subRip(9000, 4)).contains("00:00:02,000 --> 00:00:04,000"));
    record.clear();
    QVERIFY(record.isEmpty());
    fPlay(record, "7000 1 Again; 7100 -1");
    QCOMPARE(fSeen(record), QString("0-100:Again"));
}

// Ten steps by hand give a file the SubRip reader takes without a problem,
// with the times of the steps.
void tst_showrecord::tenStepsReadBack()
{
    ShowRecord record;
    QList<qint64> steps;
    qint64 t = 2'000'000; // the monotonic clock does not start at 0
    for (int i = 1; i <= 10; ++i) {
        steps << t;
        record.take(i, {QString("Title %1").arg(i), i % 3 ? QString() : "second line", "", ""},
                    t);
        t += 700 + 37 * i;
        steps << t;
        record.take(-1, {}, t);
        t += 250;
    }
    QStringList problems;
    QList<SrtTitle> titles;
    SrtReader reader;
    reader.setProblemHandler([&](const QString &p) { problems << p; });
    reader.setTitleHandler([&](const SrtTitle &s) { titles << s; });
    const SrtReadResult r = reader.readData(record.subRip(t, 4));
    QCOMPARE(problems, QStringList());
    QVERIFY(r.complete);
    QCOMPARE(titles.size(), 10);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(TimeCode::toMsecs(titles.at(i).timeIn), steps.at(2 * i) - steps.first());
        QCOMPARE(TimeCode::toMsecs(titles.at(i).timeOut), steps.at(2 * i + 1) - steps.first());
        QCOMPARE(titles.at(i).lines[0], QString("Title %1").arg(i + 1));
        QCOMPARE(titles.at(i).lines[1], (i + 1) % 3 ? QString() : QString("second line"));
    }
}

void tst_showrecord::path_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("record");
    QTest::newRow("text file") << "/shows/show.txt" << "/shows/show.performed.srt";
    QTest::newRow("SubRip file: never the titles themselves")
        << "/shows/show.srt" << "/shows/show.performed.srt";
    QTest::newRow("a record played again") << "/shows/show.performed.srt"
                                           << "/shows/show.performed.performed.srt";
    QTest::newRow("no extension") << "/shows/film" << "/shows/film.performed.srt";
}

void tst_showrecord::path()
{
    QFETCH(QString, title);
    QFETCH(QString, record);
    QCOMPARE(showRecordPath(title), record);
}

QTEST_GUILESS_MAIN(tst_showrecord)
#include "tst_showrecord.moc"
