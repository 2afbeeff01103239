// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayClock.h"

#include <cstdlib>

#include "TimeCode.h"

namespace {
// Moves a position along a 24-hour timeline by measured time, a speed offset and one-shot jumps.
// start() marks the stopwatch, tick() turns its reading into elapsed nanoseconds, and advance()
// does the moving; speed and jump calls only store what the next advance() uses. Neither tick()
// nor advance() looks at m_run, so the caller must stop ticking during a pause.
constexpr qint64 kNsecPerMsec = 1000 * 1000;
}

void PlayClock::reset()
{
    m_run = false;
    m_acce = 0;
    m_jump = 0;
    m_jumpShow = 0;
    m_jumpText.clear();
}

void PlayClock::place(const QString &sTimeIn)
{
    setPosition(sTimeIn.isEmpty() ? 0 : TimeCode::toMsecs(sTimeIn));
}

void PlayClock::setPosition(int msecs)
{
    // A position of exactly kDay becomes 0; any negative one becomes the single invalid value.
    m_posi = msecs < 0 ? TimeCode::kInvalid : msecs % TimeCode::kDay;
    m_carry = 0;
}

void PlayClock::start()
{
    m_watch.start();
    m_watchLast = 0;
    m_run = true;
}

PlayClock::Tick PlayClock::tick()
{
    // A tick before any start() begins the measuring here and so adds next to no time.
    if (!m_watch.isValid()) {
        m_watch.start();
        m_watchLast = 0;
    }
    const qint64 iNow = m_watch.nsecsElapsed();
    const qint64 iElap = iNow - m_watchLast;
    m_watchLast = iNow;
    return advance(iElap);
}

PlayClock::Tick PlayClock::advance(qint64 nsecs)
{
    Tick result;
    // Two ticks of 100.6 ms add 100 and then 101 ms: the first carries 0.6 ms, the second leaves
    // 0.2 ms.
    const qint64 iReal = m_carry + qMax<qint64>(nsecs, 0);
    m_carry = iReal % kNsecPerMsec;

    // A clock that is not on a time of day runs on from 00:00:00.000.
    const qint64 iBase = m_posi < 0 ? 0 : m_posi;
    // The offset is added per tick, whatever the tick's real length: with m_acce at 5, a 100 ms
    // tick moves the clock 105 ms.
    qint64 iNext = iBase + m_jump + iReal / kNsecPerMsec + m_acce;
    // Forward the clock wraps at midnight; backward it stops at the start of
    // the timeline, since a wrap there would put it past every title.
    if (iNext < 0)
        iNext = 0;
    m_posi = static_cast<int>(iNext % TimeCode::kDay);

    if (m_jump != 0) {
        m_jumpText = QString(m_jump > 0 ? u'+' : u'-') + QString::number(m_jumpSize, 'f', 1);
        result.jumpedBack = m_jump < 0;
        // The count starts on the tick that applies the jump and is not lowered until the next
        // one.
        m_jumpShow = kJumpShowTicks;
    } else if (m_jumpShow > 0) {
        --m_jumpShow;
    } else {
        m_jumpText.clear();
    }
    m_jump = 0;
    return result;
}

void PlayClock::setOffset(int iAcce)
{
    m_acce = qBound(kAcceMini, iAcce, kAcceMaxi);
}

void PlayClock::faster()
{
    if (m_acce < kAcceMaxi)
        ++m_acce;
}

void PlayClock::slower()
{
    if (m_acce > kAcceMini)
        --m_acce;
}

void PlayClock::jumpForward()
{
    if (!m_run)
        return;
    m_jump = static_cast<int>(m_jumpBase * 1000);
    // Kept beside m_jump so that the read-out shows the size asked for, even if the jump base
    // changes before the tick.
    m_jumpSize = m_jumpBase;
}

void PlayClock::jumpBackward()
{
    if (!m_run)
        return;
    m_jump = static_cast<int>(m_jumpBase * -1000);
    m_jumpSize = m_jumpBase;
}

void PlayClock::jumpBy(int iMsec)
{
    if (!m_run)
        return;
    m_jump = iMsec;
    m_jumpSize = std::abs(iMsec) / 1000.0;
}

QString PlayClock::timeText() const
{
    // All invalid positions share -1, while the cache starts at -2, so the first call builds the
    // text even then.
    const int iSecs = m_posi < 0 || m_posi >= TimeCode::kDay ? -1 : m_posi / 1000;
    if (iSecs != m_timeSecs) {
        m_timeSecs = iSecs;
        m_timeText = TimeCode::clockText(m_posi);
    }
    return m_timeText;
}

QString PlayClock::speedText() const
{
    const double dFact = static_cast<double>(kPuls + m_acce) / kPuls;
    if (dFact == 1.0)
        return QString();
    return QString::number(dFact, 'f', 2);
}
