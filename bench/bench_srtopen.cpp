// Opening time of SubRip title files, measured on the real application
// object: choosing a file until its grid is shown, for 2,000, 10,000 and
// 100,000 titles, with the cost per title and how it grows.
// Needs a display (run under xvfb-run -s "-screen 0 1920x1080x24").
#include "Kelvo_diaGrid.h"
#include "Kelvo_winMain.h"

#include "TimeCode.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <iterator>

namespace {
const char *const kWords[] = {"I",     "you",   "we",    "never", "said",   "that",  "the",
                              "house", "is",    "on",    "fire",  "Where",  "were", "going",
                              "now?",  "Don't", "look",  "back.", "Maybe",  "tomorrow", "it",
                              "will",  "rain",  "again", "and",   "nobody", "knows", "why."};

// A film's titles, 600 ms apart: one or two lines of 1 to 8 words, some in
// italics. With bAlike every line is nearly as wide as every other.
QString fWriteTitles(const QString &dir, int titles, bool bAlike)
{
    const QString path = dir + QString("/titles_%1%2.srt").arg(titles).arg(bAlike ? "a" : "");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    quint32 seed = 12345;
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % quint32(n));
    };
    auto line = [&]() {
        QString s;
        for (int w = 1 + next(8); w > 0; --w)
            s += QString(s.isEmpty() ? "" : " ") + kWords[next(std::size(kWords))];
        return s;
    };
    QByteArray all;
    for (int i = 1; i <= titles; ++i) {
        const qint64 in = qint64(i) * 600;
        QString text;
        if (bAlike)
            text = QString("<i>Title %1, the first line</i>\nSecond line, %1, a little longer")
                       .arg(i);
        else
            text = (next(5) == 0 ? "<i>" + line() + "</i>" : line())
                + (next(2) == 0 ? "\n" + line() : QString());
        all += QString("%1\n%2 --> %3\n%4\n\n")
                   .arg(i)
                   .arg(TimeCode::format(in), TimeCode::format(in + 500), text)
                   .toUtf8();
    }
    file.write(all);
    return path;
}

double fOpen(winMain &w, const QString &path)
{
    QElapsedTimer clock;
    clock.start();
    w.fFileDialRepo(path);
    QCoreApplication::processEvents(); // the grid painted
    return clock.nsecsElapsed() / 1e6;
}

// The three sizes of one kind of file against the budgets; false when a file
// did not load as written.
bool fRun(winMain &w, const QString &dir, const QString &small, bool bAlike)
{
    std::printf("opening SubRip files until the grid is shown, %s:\n",
                bAlike ? "every line as wide as the next (worst case)" : "film-like titles");
    double ms2k = 0, ms100k = 0, per10k = 0, ratio = 0;
    for (int titles : {2000, 10000, 100000}) {
        const QString path = fWriteTitles(dir, titles, bAlike);
        // The best of three opens, each after a short file: emptying the grid
        // of a long file is not this file's cost.
        double ms = 0;
        for (int k = 0; k < 3; ++k) {
            fOpen(w, small);
            const double one = fOpen(w, path);
            ms = k == 0 ? one : qMin(ms, one);
        }
        if (w.griText->rowCount() != titles + 2 || !w.gFileErro.isEmpty()) {
            std::printf("  %d titles: read %d rows, problems '%s'\n", titles,
                        w.griText->rowCount() - 2, qPrintable(w.gFileErro.left(200)));
            return false;
        }
        const double perTitle = ms * 1000.0 / titles;
        if (titles == 2000)
            ms2k = ms;
        if (titles == 10000)
            per10k = perTitle;
        if (titles == 100000) {
            ms100k = ms;
            ratio = perTitle / per10k;
        }
        std::printf("  %6d titles: %8.1f ms (%.2f us per title)\n", titles, ms, perTitle);
    }
    std::printf("  budget: 2,000 titles within 150 ms: %.1f ms -> %s\n", ms2k,
                ms2k <= 150 ? "ok" : "MISSED");
    std::printf("  budget: 100,000 titles under 5 s: %.0f ms -> %s\n", ms100k,
                ms100k < 5000 ? "ok" : "MISSED");
    std::printf("  budget: per title at 100,000 at most 1.5 x at 10,000: %.2f x -> %s\n", ratio,
                ratio <= 1.5 ? "ok" : "MISSED");
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    winMain w;
    w.show();
    if (!QTest::qWaitForWindowExposed(w.winFram))
        return 1;
    w.fWindLogoHide();

    // A warm-up open, so the first figure is not the first use of the fonts.
    const QString small = fWriteTitles(home.path(), 200, false);
    fOpen(w, small);
    for (bool bAlike : {false, true})
        if (!fRun(w, home.path(), small, bAlike))
            return 1;
    return 0;
}
