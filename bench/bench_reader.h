#pragma once

// What the reader benches share: timing whole processes several times and
// printing median and range, and reading in-process with the program's own
// width measure on its own fonts.

#include "Kelvo_fileRead.h"
#include "WidestLines.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace benchreader {

struct Times
{
    std::vector<double> ms;
    bool ok = true;

    double median() const
    {
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        const size_t n = s.size();
        return n == 0 ? 0 : n % 2 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
    }
    double lo() const { return ms.empty() ? 0 : *std::min_element(ms.begin(), ms.end()); }
    double hi() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
    QString text() const
    {
        if (!ok)
            return "did not run";
        return QString::asprintf("%8.1f ms [%.1f - %.1f]", median(), lo(), hi());
    }
};

// A whole process, start to exit, n times.
inline Times fProcess(int n, const QString &program, const QStringList &args)
{
    Times t;
    for (int i = 0; i < n && t.ok; ++i) {
        QProcess proc;
        proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        clock.start();
        proc.start(program, args);
        t.ok = proc.waitForFinished(300000) && proc.exitStatus() == QProcess::NormalExit
            && proc.exitCode() == 0;
        t.ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    return t;
}

// In-process runs of read(grid width, display width), n times.
inline Times fInProcess(int n, const std::function<void(const std::function<int(const QString &)> &,
                                                        const std::function<int(const QString &)> &)> &read,
                        int measure)
{
    Times t;
    const QString family = QGuiApplication::font().family();
    const QFont grid(family, 9), rows(family, 22); // the program's fonts as it starts
    for (int i = 0; i < n; ++i) {
        // Each run measures from nothing kept, as a read in the program does.
        fileWidth gridWidth(grid), rowsWidth(rows);
        const QFontMetrics gridLaid(grid), rowsLaid(rows);
        std::function<int(const QString &)> g, r;
        if (measure == 0) {
            g = r = [](const QString &s) { return int(s.size()) * 11; };
        } else if (measure == 1) {
            g = [&](const QString &s) { return gridWidth.width(s); };
            r = [&](const QString &s) { return rowsWidth.width(s); };
        } else {
            g = [&](const QString &s) { return s.isEmpty() ? 0 : gridLaid.horizontalAdvance(s); };
            r = [&](const QString &s) { return s.isEmpty() ? 0 : rowsLaid.horizontalAdvance(s); };
        }
        QElapsedTimer clock;
        clock.start();
        read(g, r);
        t.ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    return t;
}

inline const char *const kMeasures[] = {"stand-in widths (11 px a character)",
                                        "the program's measure (kept advances and pairs)",
                                        "every line laid out (QFontMetrics)"};

// The reader benches measure with real fonts: without a display, offscreen.
inline void fPlatform()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace benchreader
