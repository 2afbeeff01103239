// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayClock.h"
#include "TimeCode.h"

#include <QtTest>

namespace {
// Drives a PlayClock by hand and checks the position, texts and pending jump it reports. No timer
// is involved: advance() is told how many nanoseconds have passed, so a minute of play runs at
// once and repeats exactly. Positions are whole milliseconds while ticks are nanoseconds, which is
// why lengths are scaled by these constants. Jumps are asked for first and take effect at the next
// advance(), so the cases look at pendingJump() before a tick and at the position after it.
constexpr qint64 kMs = 1000 * 1000; // ns
// Only with ticks of this length does a speed offset of n milliseconds per tick equal n percent.
constexpr qint64 kTickNs = 100 * kMs;
} // namespace

class TstPlayClock : public QObject
{
    Q_OBJECT

private slots:
    void followsRealTime_data();
    void followsRealTime();
    void speed_data();
    void speed();
    void offsetIsPerTick();
    void speedBounds();
    void speedText();
    void place_data();
    void place();
    void invalidPositionRunsFromZero();
    void readOutFollowsEveryMove();
    void wrapsForwardAtMidnight();
    void backwardStopsAtZero();
    void jumpForward();
    void jumpBackward();
    void jumpOnlyWhileRunning();
    void jumpReplacedBeforeTick();
    void jumpSizes();
    void jumpOfItsOwnSize();
    void reset();
};

// Whatever the tick length, the clock never lags real time by a millisecond
// or more, and never runs ahead of it.
void TstPlayClock::followsRealTime_data()
{
    QTest::addColumn<qint64>("tickNs");
    QTest::addColumn<int>("ticks");

    QTest::newRow("exact 100 ms") << kTickNs << 600;
    QTest::newRow("100.27 ms (restart() would lose 0.27 ms each)") << qint64(100270000) << 6000;
    // The first tick must read 99 ms and the second 199: the fraction is carried over, neither
    // rounded up nor dropped.
    QTest::newRow("one ns short") << kTickNs - 1 << 6000;
    // About an hour of ticks. Dropping the fraction of nearly 1 ms at each would leave the clock
    // some 36 s behind.
    QTest::newRow("odd length") << qint64(99999937) << 36000;
    QTest::newRow("late ticks") << qint64(250123457) << 1000;
}

void TstPlayClock::followsRealTime()
{
    QFETCH(qint64, tickNs);
    QFETCH(int, ticks);

    PlayClock clock;
    clock.setPosition(0);
    clock.start();
    qint64 real = 0;
    for (int i = 0; i < ticks; ++i) {
        clock.advance(tickNs);
        real += tickNs;
        // A lag from 0 up to but not including 1 ms means the position is real time rounded down.
        // The cast comes before the multiplication because an int would overflow after about two
        // seconds of play.
        const qint64 lag = real - qint64(clock.position()) * kMs;
        QVERIFY2(lag >= 0 && lag < kMs, qPrintable(QStringLiteral("tick %1 lag %2 ns").arg(i).arg(lag)));
    }
}

void TstPlayClock::speed_data()
{
    QTest::addColumn<int>("offset");

    QTest::newRow("-50") << -50;
    QTest::newRow("-3") << -3;
    QTest::newRow("0") << 0;
    QTest::newRow("+5") << 5;
    QTest::newRow("+800") << 800;
}

// With ticks every 100 ms, offset n runs the clock at (100 + n) % of real time.
void TstPlayClock::speed()
{
    QFETCH(int, offset);

    PlayClock clock;
    clock.setPosition(0);
    for (int i = 0; i < qAbs(offset); ++i)
        offset > 0 ? clock.faster() : clock.slower();
    QCOMPARE(clock.offset(), offset);
    // The clock was not started, yet advance() moves it: the running state decides whether jumps
    // are taken, not whether ticks count.
    for (int i = 0; i < 600; ++i) // one minute
        clock.advance(kTickNs);
    // At +5 each tick of 100 ms adds 105, so 600 ticks give 63000; at -50 they give 30000.
    QCOMPARE(clock.position(), 60000 * (100 + offset) / 100);
}

// The offset is added once per tick whatever the tick's length. Twenty ticks of 50 ms at offset 5
// gain 100 ms in a second, which is 110 % rather than 105 %, so changing the tick length changes
// the real speed.
void TstPlayClock::offsetIsPerTick()
{
    PlayClock clock;
    clock.setPosition(0);
    for (int i = 0; i < 5; ++i)
        clock.faster();
    for (int i = 0; i < 20; ++i) // one second in ticks of 50 ms
        clock.advance(50 * kMs);
    QCOMPARE(clock.position(), 1000 + 20 * 5);
}

void TstPlayClock::speedBounds()
{
    PlayClock clock;
    for (int i = 0; i < 800; ++i)
        clock.faster();
    QCOMPARE(clock.speedText(), QStringLiteral("9.00"));
    // At the upper bound a further step is ignored; it neither wraps nor adds up for later.
    clock.faster();
    QCOMPARE(clock.offset(), 800);

    PlayClock slow;
    for (int i = 0; i < 50; ++i)
        slow.slower();
    QCOMPARE(slow.speedText(), QStringLiteral("0.50"));
    slow.slower();
    QCOMPARE(slow.offset(), -50);

    // An offset set at once keeps to the same bounds.
    PlayClock set;
    // Only the first element names std::pair, as the list's type is deduced from it and the bare
    // braces convert to it.
    for (const auto &[asked, kept] : {std::pair{5, 5}, {900, 800}, {-51, -50}, {0, 0}}) {
        set.setOffset(asked);
        QCOMPARE(set.offset(), kept);
    }

    PlayClock back;
    for (int i = 0; i < 5; ++i)
        back.faster();
    QCOMPARE(back.speedText(), QStringLiteral("1.05"));
    for (int i = 0; i < 5; ++i)
        back.slower();
    // Normal speed has an empty text, not "1.00".
    QCOMPARE(back.speedText(), QString());
}

// Every step from 0.50 to 9.00 reads as the percentage with two decimals.
void TstPlayClock::speedText()
{
    PlayClock clock;
    for (int i = 0; i < 50; ++i)
        clock.slower();
    for (int acce = -50; acce <= 800; ++acce) {
        QCOMPARE(clock.offset(), acce);
        const int pct = 100 + acce;
        // The padding to two digits matters for single-digit remainders: 105 must read 1.05, not
        // 1.5.
        const QString want = acce == 0
            ? QString()
            : QStringLiteral("%1.%2").arg(pct / 100).arg(pct % 100, 2, 10, QLatin1Char('0'));
        QCOMPARE(clock.speedText(), want);
        clock.faster();
    }
}

void TstPlayClock::place_data()
{
    QTest::addColumn<QString>("timeIn");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("read");

    QTest::newRow("title") << "00:01:10,500" << 70500 << "00:01:10";
    QTest::newRow("empty") << "" << 0 << "00:00:00";
    QTest::newRow("leading row") << "00:00:00,000" << 0 << "00:00:00";
    // This is no time of day either, but it gives 0 and a normal read-out, whereas 00:61:00,000
    // gives -1 and an empty one.
    QTest::newRow("trailing row") << "99:99:99,999" << 0 << "00:00:00";
    QTest::newRow("not a time of day") << "00:61:00,000" << -1 << "";
}

void TstPlayClock::place()
{
    QFETCH(QString, timeIn);
    QFETCH(int, position);
    QFETCH(QString, read);

    PlayClock clock;
    // Differs from every expected position, so a place() that left the clock alone would fail each
    // row.
    clock.setPosition(12345);
    clock.place(timeIn);
    QCOMPARE(clock.position(), position);
    QCOMPARE(clock.timeText(), read);
}

// The invalid position is -1, and the first tick must count from 0 instead: 100, not 99.
void TstPlayClock::invalidPositionRunsFromZero()
{
    PlayClock clock;
    clock.place(QStringLiteral("25:00:00,000"));
    QCOMPARE(clock.timeText(), QString());
    clock.advance(kTickNs);
    QCOMPARE(clock.position(), 100);
    QCOMPARE(clock.timeText(), QStringLiteral("00:00:00"));
}

// The read-out is kept from one tick to the next: whatever moves the clock,
// forwards, backwards, within a second or across one, into and out of "not a
// time of day", it reads what the position reads.
void TstPlayClock::readOutFollowsEveryMove()
{
    PlayClock clock;
    // A failing QVERIFY2 returns from the lambda only, so the later moves are still made; the step
    // text tells which one went wrong.
    auto check = [&](const char *step) {
        QVERIFY2(clock.timeText() == TimeCode::clockText(clock.position()), step);
    };
    check("fresh");
    // 2.5 s of ticks, enough to cross into a new second more than once.
    for (int i = 0; i < 25; ++i) {
        clock.advance(kTickNs);
        check("tick");
    }
    clock.setPosition(1999);
    check("back into the second before");
    clock.setPosition(1000);
    check("same second");
    clock.setPosition(2000);
    check("next second");
    clock.place(QStringLiteral("00:61:00,000"));
    check("not a time of day");
    // The last valid read-out was for this very second. Keeping it by comparing seconds alone
    // would be wrong here, since the text was emptied in between.
    clock.setPosition(2000);
    check("the same second again");
    clock.setPosition(TimeCode::kDay - 30);
    check("before midnight");
    clock.advance(kTickNs);
    check("past midnight");
    clock.place(QStringLiteral("01:02:03,456"));
    check("placed");
}

void TstPlayClock::wrapsForwardAtMidnight()
{
    PlayClock clock;
    clock.setPosition(TimeCode::kDay - 30);
    clock.advance(kTickNs);
    // 30 ms before midnight plus 100 ms leaves 70 ms of the new day.
    QCOMPARE(clock.position(), 70);
}

// A backward jump near the start must not wrap to the end of the day, which
// would put the clock past every title and run the file out.
void TstPlayClock::backwardStopsAtZero()
{
    PlayClock clock;
    clock.setPosition(50);
    clock.start();
    clock.jumpBackward(); // 0.2 s
    clock.advance(kTickNs);
    // 50 - 200 + 100 would be -50, which is held at 0. The next tick then adds its full 100, so
    // nothing of the shortfall is carried over.
    QCOMPARE(clock.position(), 0);
    clock.advance(kTickNs);
    QCOMPARE(clock.position(), 100);
}

void TstPlayClock::jumpForward()
{
    PlayClock clock;
    clock.setPosition(1000);
    // The jump step is given in seconds, while pendingJump() is in milliseconds.
    clock.setJumpBase(0.5);
    clock.start();
    clock.jumpForward();
    QCOMPARE(clock.pendingJump(), 500);
    const PlayClock::Tick t = clock.advance(kTickNs);
    QVERIFY(!t.jumpedBack);
    // Jump and tick both count in the same advance(): 1000 + 500 + 100.
    QCOMPARE(clock.position(), 1600);
    QCOMPARE(clock.pendingJump(), 0);
    QCOMPARE(clock.jumpText(), QStringLiteral("+0.5"));
    // Shown for 25 more ticks, gone at the 26th: 2.6 s.
    for (int i = 0; i < 25; ++i) {
        clock.advance(kTickNs);
        QCOMPARE(clock.jumpText(), QStringLiteral("+0.5"));
    }
    clock.advance(kTickNs);
    QCOMPARE(clock.jumpText(), QString());
    // The 26 later ticks add only their own 2600 ms, so the jump was applied once although its
    // text stayed on show.
    QCOMPARE(clock.position(), 1600 + 26 * 100);
}

void TstPlayClock::jumpBackward()
{
    PlayClock clock;
    clock.setPosition(5000);
    clock.start();
    clock.jumpBackward();
    QCOMPARE(clock.pendingJump(), -200);
    const PlayClock::Tick t = clock.advance(kTickNs);
    QVERIFY(t.jumpedBack);
    QCOMPARE(clock.position(), 4900);
    QCOMPARE(clock.jumpText(), QStringLiteral("-0.2"));
    // The flag belongs to the tick that applied the jump and is not repeated by the next.
    QVERIFY(!clock.advance(kTickNs).jumpedBack);
}

// A jump asked for while the clock is not running is dropped, not saved up for the next start.
// Both ways of standing still are tried: never started, and paused again.
void TstPlayClock::jumpOnlyWhileRunning()
{
    PlayClock clock;
    clock.setPosition(1000);
    clock.jumpForward();
    clock.jumpBackward();
    QCOMPARE(clock.pendingJump(), 0);
    clock.start();
    clock.pause();
    clock.jumpForward();
    QCOMPARE(clock.pendingJump(), 0);
    clock.advance(kTickNs);
    QCOMPARE(clock.position(), 1100);
    QCOMPARE(clock.jumpText(), QString());
}

// A desk's jump: its own size, shown as such, applied once, only while running;
// the key jumps show the jump step again afterwards.
void TstPlayClock::jumpOfItsOwnSize()
{
    PlayClock clock;
    clock.setPosition(10000);
    // jumpBy() takes milliseconds, unlike setJumpBase(). This call comes before start() and must
    // leave nothing pending.
    clock.jumpBy(-2500);
    QCOMPARE(clock.pendingJump(), 0);
    clock.start();
    clock.jumpBy(-2500);
    const PlayClock::Tick t = clock.advance(kTickNs);
    QVERIFY(t.jumpedBack);
    QCOMPARE(clock.position(), 10000 - 2500 + 100);
    QCOMPARE(clock.jumpText(), QStringLiteral("-2.5"));
    clock.jumpForward();
    clock.advance(kTickNs);
    QCOMPARE(clock.jumpText(), QStringLiteral("+0.2"));
}

// The latest request replaces one that no tick has applied yet. Two forward jumps stay at 200
// instead of 400, and a backward one then gives -200 instead of cancelling out to 0.
void TstPlayClock::jumpReplacedBeforeTick()
{
    PlayClock clock;
    clock.setPosition(10000);
    clock.start();
    clock.jumpForward();
    clock.jumpForward();
    QCOMPARE(clock.pendingJump(), 200);
    clock.jumpBackward();
    QCOMPARE(clock.pendingJump(), -200);
    clock.advance(kTickNs);
    QCOMPARE(clock.position(), 9900);
}

void TstPlayClock::jumpSizes()
{
    PlayClock clock;
    clock.start();
    for (int tenths = 1; tenths <= 10; ++tenths) {
        // Tenths such as 0.3 have no exact binary form, yet the jump has to come out as exactly
        // 300 ms.
        clock.setJumpBase(tenths / 10.0);
        clock.jumpForward();
        QCOMPARE(clock.pendingJump(), tenths * 100);
        clock.jumpBackward();
        QCOMPARE(clock.pendingJump(), -tenths * 100);
    }
}

void TstPlayClock::reset()
{
    PlayClock clock;
    clock.setPosition(3000);
    clock.start();
    clock.faster();
    clock.jumpForward();
    clock.advance(kTickNs);
    // Left pending on purpose, so that reset() has a jump to discard as well as the text of the
    // one already applied.
    clock.jumpForward();
    clock.reset();
    QVERIFY(!clock.running());
    QCOMPARE(clock.offset(), 0);
    QCOMPARE(clock.pendingJump(), 0);
    QCOMPARE(clock.speedText(), QString());
    QCOMPARE(clock.jumpText(), QString());
    // 3000 + 100 for the tick + 1 for the speed offset + 200 for the first jump; the second never
    // counts.
    QCOMPARE(clock.position(), 3301); // the clock itself stays where it was
}

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TstPlayClock)
#include "tst_playclock.moc"
