// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QString>

// The timer mode's clock: its position on the file's timeline, its speed and
// its jumps. Each tick adds the real time elapsed since the last tick (or the
// last start), the speed offset and any pending jump. Real time is counted in
// nanoseconds and the part below a millisecond is carried to the next tick,
// so at 100 % the clock keeps to real time however long it runs.
class PlayClock
{
public:
    static constexpr int kPuls = 100;        // tick interval, ms
    static constexpr int kAcceMini = -50;    // speed offset bounds, ms per tick
    static constexpr int kAcceMaxi = 800;
    static constexpr int kJumpShowTicks = 25; // the jump read-out stays this long

    // What a tick asks of its caller.
    struct Tick
    {
        bool jumpedBack = false; // a backward jump was applied: check the row before
    };

    // Entering timer mode (and the resets): no speed offset, no pending jump.
    void reset();

    // Places the clock on a title's time in: 00:00:00.000 for "", else the
    // time code's value, which may be "not a time of day" (-1).
    void place(const QString &sTimeIn);
    void setPosition(int msecs);
    int position() const { return m_posi; } // ms since 00:00:00.000, or -1

    // Starting (again) restarts the stopwatch: paused time is not counted.
    void start();
    void pause() { m_run = false; }
    bool running() const { return m_run; }

    // One tick, timed by the stopwatch.
    Tick tick();
    // One tick after nsecs of real time; tick() calls this, tests call it directly.
    Tick advance(qint64 nsecs);

    // Speed in steps of 1 % (at the 100 ms interval); both work while paused.
    void faster();
    void slower();
    void setOffset(int iAcce); // kept within kAcceMini .. kAcceMaxi
    int offset() const { return m_acce; }

    // Jumps apply at the next tick and only while running; a second request
    // before that tick replaces the first.
    void setJumpBase(double dSeconds) { m_jumpBase = dSeconds; }
    double jumpBase() const { return m_jumpBase; }
    void jumpForward();
    void jumpBackward();
    // A jump of its own size (a desk's), in milliseconds; its read-out shows
    // that size. As the others: while running, at the next tick.
    void jumpBy(int iMsec);
    int pendingJump() const { return m_jump; }
    void dropJump() { m_jump = 0; } // a jump asked for is forgotten

    // Read-outs: the clock "hh:mm:ss" ("" while not a time of day); the
    // speed factor "1.05", "" at 100 %; the jump "+0.2" / "-0.2", "" once it
    // has been shown for its 25 extra ticks.
    QString timeText() const;
    QString speedText() const;
    QString jumpText() const { return m_jumpText; }

private:
    QElapsedTimer m_watch;
    qint64 m_watchLast = 0; // stopwatch reading at the last tick or start, ns
    qint64 m_carry = 0;     // real time not yet added, below 1 ms, ns
    int m_posi = 0;
    int m_acce = 0;
    int m_jump = 0;
    double m_jumpBase = 0.2;
    double m_jumpSize = 0.2; // seconds the read-out shows for the jump pending
    int m_jumpShow = 0;     // ticks left with the jump read-out shown
    QString m_jumpText;
    bool m_run = false;
    // The clock read-out is asked for at every tick but changes once a
    // second: the text of the last second asked for is kept.
    mutable int m_timeSecs = -2;
    mutable QString m_timeText;
};
