// SPDX-License-Identifier: GPL-3.0-or-later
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

// A core reader alone in this process, by width measure, for each of the
// three files of paths (sizes titles each): median, range and the cost per
// title, and how that cost grows from 10,000 to 100,000 titles.
template <class Reader, class Title>
void fByMeasure(const char *name, int n, const QString (&paths)[3], const int (&sizes)[3])
{
    std::printf("%s in one process, by width measure; median [min - max] of %d runs\n", name, n);
    for (int m = 0; m < 3; ++m) {
        std::printf("  %s:\n", kMeasures[m]);
        double per10k = 0;
        for (int k = 0; k < 3; ++k) {
            int titles = 0;
            const Times t = fInProcess(n, [&](const auto &g, const auto &r) {
                Reader reader;
                WidestLines widest;
                reader.setWidestLines(&widest, g, r, 1918);
                titles = 0;
                reader.setTitleHandler([&titles](const Title &) { ++titles; });
                reader.readFile(paths[k]);
            }, m);
            const double per = t.median() * 1000 / sizes[k];
            std::printf("    %6d titles: %s, %.2f us per title%s\n", sizes[k], qPrintable(t.text()), per,
                        titles == sizes[k] ? "" : " (titles missing)");
            if (k == 1)
                per10k = per;
            if (k == 2)
                std::printf("    per title at 100,000 / at 10,000: %.2f x\n", per / per10k);
        }
    }
}

} // namespace benchreader
