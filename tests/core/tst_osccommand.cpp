// SPDX-License-Identifier: GPL-3.0-or-later
#include "OscCommand.h"

#include <QtTest>

#include <limits>

// Checks how an OSC address with its arguments becomes a player command, and how ignored messages
// are put into words. Two tables feed oscRequest(): one of messages that must give a command and
// an empty problem, one of messages that must give None and an exact problem text. The other cases
// drive OscNotes, which remembers what it has already reported, and oscShown(), which makes an
// address printable. OscCommand is declared a metatype because it travels through a QTest column.
Q_DECLARE_METATYPE(OscCommand)

class TstOscCommand : public QObject
{
    Q_OBJECT

private slots:
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void notesOncePerKind();
    void notesBoundedAgainstFloods();
    void shownAddressIsOneSafeLine();
};

namespace {
// The value is passed as a double whatever the type tag says. For tags that carry no usable number
// here, such as 's', 'T' and 'm', the 0 is only a filler.
QList<OscArg> one(char type, double value) { return {OscArg{type, value}}; }
} // namespace

// Every row states both numbers, 0 where the command has no use for one, so a title that leaks
// into jumpMsec or the reverse fails too.
void TstOscCommand::accepted_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QList<OscArg>>("args");
    QTest::addColumn<OscCommand>("command");
    QTest::addColumn<int>("title");
    QTest::addColumn<int>("jumpMsec");

    const QList<OscArg> none;
    QTest::newRow("next") << QByteArray("/kelvo/next") << none << OscCommand::Next << 0 << 0;
    QTest::newRow("previous") << QByteArray("/kelvo/previous") << none << OscCommand::Previous << 0 << 0;
    QTest::newRow("blackout") << QByteArray("/kelvo/blackout") << none << OscCommand::Blackout << 0 << 0;
    QTest::newRow("clear") << QByteArray("/kelvo/clear") << none << OscCommand::Clear << 0 << 0;
    QTest::newRow("play") << QByteArray("/kelvo/play") << none << OscCommand::Play << 0 << 0;
    QTest::newRow("pause") << QByteArray("/kelvo/pause") << none << OscCommand::Pause << 0 << 0;
    QTest::newRow("faster") << QByteArray("/kelvo/faster") << none << OscCommand::Faster << 0 << 0;
    QTest::newRow("slower") << QByteArray("/kelvo/slower") << none << OscCommand::Slower << 0 << 0;
    QTest::newRow("go int32") << QByteArray("/kelvo/go") << one('i', 12) << OscCommand::Go << 12 << 0;
    QTest::newRow("go int64") << QByteArray("/kelvo/go") << one('h', 3) << OscCommand::Go << 3 << 0;
    // A float is taken as a title number as long as it is whole: 7.0 gives 7, while 2.5 is refused
    // in the other table.
    QTest::newRow("go whole float") << QByteArray("/kelvo/go") << one('f', 7.0) << OscCommand::Go << 7 << 0;
    QTest::newRow("go whole double") << QByteArray("/kelvo/go") << one('d', 1.0) << OscCommand::Go << 1 << 0;
    // Jump arguments are seconds and the result is milliseconds, with the sign kept: 1.5 gives
    // 1500.
    QTest::newRow("jump float") << QByteArray("/kelvo/jump") << one('f', 1.5) << OscCommand::Jump << 0 << 1500;
    QTest::newRow("jump back") << QByteArray("/kelvo/jump") << one('f', -0.25) << OscCommand::Jump << 0 << -250;
    QTest::newRow("jump int") << QByteArray("/kelvo/jump") << one('i', -3) << OscCommand::Jump << 0 << -3000;
    // The limit itself is still accepted: 86400 s is exactly one day.
    QTest::newRow("jump a day") << QByteArray("/kelvo/jump") << one('d', 86400) << OscCommand::Jump << 0 << 86400000;
}

void TstOscCommand::accepted()
{
    QFETCH(QByteArray, address);
    QFETCH(QList<OscArg>, args);
    QFETCH(OscCommand, command);
    QFETCH(int, title);
    QFETCH(int, jumpMsec);
    const OscRequest r = oscRequest(address, args);
    QCOMPARE(r.command, command);
    QCOMPARE(r.title, title);
    QCOMPARE(r.jumpMsec, jumpMsec);
    QCOMPARE(r.problem, QString());
}

// Problem texts are compared whole, so a changed wording has to be changed here as well.
void TstOscCommand::refused_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QList<OscArg>>("args");
    QTest::addColumn<QString>("problem");

    const QList<OscArg> none;
    QTest::newRow("unknown") << QByteArray("/kelvo/nextt") << none << "unknown address";
    QTest::newRow("another program's") << QByteArray("/cue/go") << none << "unknown address";
    QTest::newRow("case differs") << QByteArray("/Kelvo/next") << none << "unknown address";
    QTest::newRow("trailing slash") << QByteArray("/kelvo/next/") << none << "unknown address";
    // OSC patterns are not expanded, so one message cannot set off several commands.
    QTest::newRow("pattern star") << QByteArray("/kelvo/*") << none << "unknown address";
    QTest::newRow("pattern braces") << QByteArray("/kelvo/{next,previous}") << none << "unknown address";
    QTest::newRow("empty") << QByteArray() << none << "unknown address";
    QTest::newRow("next with a number") << QByteArray("/kelvo/next") << one('f', 1) << "takes no argument";
    // In OSC the tag T has no data bytes, yet it still counts as an argument.
    QTest::newRow("clear with true") << QByteArray("/kelvo/clear") << one('T', 0) << "takes no argument";
    QTest::newRow("go without number") << QByteArray("/kelvo/go") << none << "takes one number";
    QTest::newRow("go with text") << QByteArray("/kelvo/go") << one('s', 0) << "takes one number";
    QTest::newRow("go with two") << QByteArray("/kelvo/go")
                                 << QList<OscArg>{{'i', 1}, {'i', 2}} << "takes one number";
    QTest::newRow("go 2.5") << QByteArray("/kelvo/go") << one('f', 2.5) << "title number not whole";
    QTest::newRow("go 0") << QByteArray("/kelvo/go") << one('i', 0) << "no title of that number";
    QTest::newRow("go -4") << QByteArray("/kelvo/go") << one('i', -4) << "no title of that number";
    // 1e12 is whole but far above 2147483647, so the range has to be checked before the value is
    // converted to int.
    QTest::newRow("go past int") << QByteArray("/kelvo/go") << one('h', 1e12) << "no title of that number";
    // NaN compares false with everything, so a range check such as "below 1" would not catch it.
    QTest::newRow("go nan") << QByteArray("/kelvo/go")
                            << one('d', std::numeric_limits<double>::quiet_NaN()) << "not a number";
    QTest::newRow("jump inf") << QByteArray("/kelvo/jump")
                              << one('f', std::numeric_limits<double>::infinity()) << "not a number";
    QTest::newRow("jump midi") << QByteArray("/kelvo/jump") << one('m', 0) << "takes one number";
    // Half a second beyond a day, and backwards: the limit holds for the size of the jump, not
    // just for forward ones.
    QTest::newRow("jump a day and more") << QByteArray("/kelvo/jump") << one('d', -86400.5)
                                         << "jump longer than a day";
}

void TstOscCommand::refused()
{
    QFETCH(QByteArray, address);
    QFETCH(QList<OscArg>, args);
    QFETCH(QString, problem);
    const OscRequest r = oscRequest(address, args);
    QCOMPARE(r.command, OscCommand::None);
    QCOMPARE(r.problem, problem);
}

// Address, type tags and problem together make up a kind. The calls share one OscNotes, so their
// order matters: an empty string means that kind was reported before.
void TstOscCommand::notesOncePerKind()
{
    OscNotes notes;
    const QString first = notes.note("/kelvo/go", ",s", "takes one number");
    QCOMPARE(first, QStringLiteral("kelvo: OSC message /kelvo/go ,s ignored: takes one number"));
    QCOMPARE(notes.note("/kelvo/go", ",s", "takes one number"), QString());
    // Another tag, address or problem is another line, once too.
    QVERIFY(!notes.note("/kelvo/go", ",i", "no title of that number").isEmpty());
    QVERIFY(!notes.note("/kelvo/go", ",i", "takes one number").isEmpty());
    QVERIFY(!notes.note("/kelvo/gox", ",s", "unknown address").isEmpty());
    // A kind stays remembered although others were noted after it.
    QCOMPARE(notes.note("/kelvo/go", ",i", "no title of that number"), QString());
}

// Every address here is new, so each would earn a line of its own. The count stops at kMost lines
// plus the one that announces the silence.
void TstOscCommand::notesBoundedAgainstFloods()
{
    OscNotes notes;
    int iLines = 0;
    QString last;
    for (int i = 0; i < 10000; ++i) {
        const QString s = notes.note("/junk/" + QByteArray::number(i), ",", "unknown address");
        if (!s.isEmpty()) {
            ++iLines;
            last = s;
        }
    }
    QCOMPARE(iLines, OscNotes::kMost + 1);
    QCOMPARE(last, QStringLiteral("kelvo: further OSC messages ignored are not written"));
    // After the closing line even a kind not met before gets nothing.
    QCOMPARE(notes.note("/kelvo/go", ",s", "takes one number"), QString());
}

void TstOscCommand::shownAddressIsOneSafeLine()
{
    // A raw newline would split the line and an escape byte could drive a terminal, so both become
    // \x and two hex digits. The backslash is escaped too, or a literal "\x0a" in an address would
    // look the same as a newline.
    QCOMPARE(oscShown(QByteArray("/a\nb\x1b[2J\\")), QStringLiteral("/a\\x0ab\\x1b[2J\\x5c"));
    const QString sLong = oscShown(QByteArray(500, 'x'));
    // The dots come on top of kAddressMost characters, so a shortened address is three longer than
    // the limit.
    QCOMPARE(sLong, QString(OscNotes::kAddressMost, u'x') + QStringLiteral("..."));
    // Bytes beyond ASCII are escaped one by one rather than decoded, so the two UTF-8 bytes of one
    // letter give two escapes.
    QCOMPARE(oscShown(QByteArray("/caf\xc3\xa9")), QStringLiteral("/caf\\xc3\\xa9"));
}

QTEST_GUILESS_MAIN(TstOscCommand)
#include "tst_osccommand.moc"
