// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the reader benches share: the program's fonts and width measure, one
// read of a title file by the core readers as the program reads it, the
// resident size of this process, timing whole processes (a round of readers
// after one another, so a change in the machine's load meets each reader
// alike) and median and range of a figure.

#include "Kelvo_fileRead.h"
#include "Kelvo_font.h"
#include "SrtReader.h"
#include "TextReader.h"
#include "WidestLines.h"
#include "bench_titles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace benchreader {

using Measure = std::function<int(const QString &)>;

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

// The reader benches measure with real fonts: without a display, offscreen.
inline void fPlatform()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The grid and display fonts as the program sets them when it starts.
struct ProgramFonts
{
    QFont grid;
    QFont rows;

    ProgramFonts()
    {
        const QString family = QGuiApplication::font().family();
        grid = QFont(family, 9);
        rows = QFont(family, 22);
        for (QFont *f : {&grid, &rows}) {
            fFontWeigSet(*f, 50);
            f->setItalic(false);
        }
    }
};

// The program's measure of one read, from nothing kept, as each open has it.
struct ProgramMeasure
{
    fileWidth grid;
    fileWidth rows;

    explicit ProgramMeasure(const ProgramFonts &fonts) : grid(fonts.grid), rows(fonts.rows) {}
    Measure gridWidth() { return [this](const QString &s) { return grid.width(s); }; }
    Measure rowsWidth() { return [this](const QString &s) { return rows.width(s); }; }
};

struct ReadCount
{
    bool opened = false;
    int titles = 0;
    int problems = 0;
};

// One read of a title file by the core reader of its kind (a .srt file as
// SubRip, any other as text) with the widest-lines table, 1918 px wide.
template <class Reader, class Title>
ReadCount fReadAs(const QString &path, const Measure &gridWidth, const Measure &rowsWidth)
{
    ReadCount count;
    Reader reader;
    WidestLines widest;
    reader.setWidestLines(&widest, gridWidth, rowsWidth, 1918);
    reader.setTitleHandler([&count](const Title &) { ++count.titles; });
    reader.setProblemHandler([&count](const QString &) { ++count.problems; });
    count.opened = reader.readFile(path).opened;
    return count;
}

inline ReadCount fRead(const QString &path, const Measure &gridWidth, const Measure &rowsWidth)
{
    if (QFileInfo(path).suffix().toLower() == "srt")
        return fReadAs<SrtReader, SrtTitle>(path, gridWidth, rowsWidth);
    return fReadAs<TextReader, TextTitle>(path, gridWidth, rowsWidth);
}

// A line of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 if not there.
inline long fStatusKb(const char *key)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// One whole process, start to exit; a negative time when it failed.
inline double fProcessOnce(const QString &program, const QStringList &args)
{
    QProcess proc;
    proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proc.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    proc.start(program, args);
    const bool ok = proc.waitForFinished(300000) && proc.exitStatus() == QProcess::NormalExit
        && proc.exitCode() == 0;
    const double ms = clock.nsecsElapsed() / 1e6;
    return ok ? ms : -1;
}

struct Command
{
    QString program;
    QStringList args;
};

// n rounds, each running every command once, in an order that turns by one
// from round to round so no command always comes first; one figure a command.
inline std::vector<Times> fInterleaved(int n, const std::vector<Command> &commands)
{
    std::vector<Times> times(commands.size());
    const size_t k = commands.size();
    for (int round = 0; round < n; ++round) {
        for (size_t j = 0; j < k; ++j) {
            const size_t c = (j + size_t(round)) % k;
            if (!times[c].ok)
                continue;
            const double ms = fProcessOnce(commands[c].program, commands[c].args);
            if (ms < 0)
                times[c].ok = false;
            else
                times[c].ms.push_back(ms);
        }
    }
    return times;
}

// In-process runs of read(grid width, display width), n times.
inline Times fInProcess(int n, const std::function<void(const Measure &, const Measure &)> &read,
                        int measure)
{
    Times t;
    const ProgramFonts fonts;
    for (int i = 0; i < n; ++i) {
        ProgramMeasure program(fonts);
        const QFontMetrics gridLaid(fonts.grid), rowsLaid(fonts.rows);
        Measure g, r;
        if (measure == 0) {
            g = r = [](const QString &s) { return int(s.size()) * 11; };
        } else if (measure == 1) {
            g = program.gridWidth();
            r = program.rowsWidth();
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

inline const char *const kMeasures[] = {"stand-in widths (11 px a character; no program measures so)",
                                        "the program's measure (kept advances and pairs)",
                                        "every line laid out (QFontMetrics)"};

// A core reader alone in this process, by width measure, for each of the
// three files of paths (sizes titles each): median, range and the cost per
// title, and how that cost grows from 10,000 to 100,000 titles.
inline void fByMeasure(const char *name, int n, const QString (&paths)[3], const int (&sizes)[3])
{
    std::printf("%s in one process, by width measure; median [min - max] of %d runs\n", name, n);
    for (int m = 0; m < 3; ++m) {
        std::printf("  %s:\n", kMeasures[m]);
        double per10k = 0;
        for (int k = 0; k < 3; ++k) {
            int titles = 0;
            const Times t = fInProcess(n, [&](const Measure &g, const Measure &r) {
                titles = fRead(paths[k], g, r).titles;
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

// The files a reader bench reads, film-like titles of one kind: one title
// (for the start-up), and 2,000, 10,000 and 100,000 titles.
struct Files
{
    static constexpr int kSizes[3] = {2000, 10000, 100000};
    QTemporaryDir dir;
    QString tiny;
    QString paths[3];

    bool make(const QString &kind)
    {
        tiny = fWrite(kind, 1);
        for (int k = 0; k < 3; ++k)
            paths[k] = fWrite(kind, kSizes[k]);
        return !tiny.isEmpty() && !paths[2].isEmpty();
    }

private:
    QString fWrite(const QString &kind, int titles)
    {
        const QString path = dir.filePath(QString("titles_%1.%2").arg(titles).arg(kind));
        QFile file(path);
        const QByteArray bytes = benchtitles::fTitles(kind, titles, false);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return path;
    }
};

// What a reader bench runs in: the toolkit with real fonts (offscreen when
// there is no display), the number of rounds from argv[1] (5), and the files
// of the kind ("srt" or "txt"); ok is false when they cannot be written.
struct Session
{
    Session(int &argc, char **argv, const QString &kind)
        : platform((fPlatform(), true)), app(argc, argv),
          rounds(argc > 1 ? qMax(1, atoi(argv[1])) : 5), ok(files.make(kind))
    {
    }

    bool platform;
    QGuiApplication app;
    const int rounds;
    Files files;
    const bool ok;
};

// The core reader as a whole process (bench_readfile beside this bench).
inline Command fCore(const QString &path)
{
    return {QCoreApplication::applicationDirPath() + "/bench_readfile", {path}};
}

inline void fPrintCore(const std::vector<Times> &t)
{
    std::printf("  core reader, start-up on one title: %s\n", qPrintable(t[0].text()));
    for (int k = 0; k < 3; ++k) {
        std::printf("  core reader, %6d titles:        %s, %.2f us per title\n", Files::kSizes[k],
                    qPrintable(t[k + 1].text()), t[k + 1].median() * 1000 / Files::kSizes[k]);
    }
}

} // namespace benchreader
