// SPDX-License-Identifier: GPL-3.0-or-later
// The SubRip core reader (decoding, checks, line forming, the widest-lines
// table with the program's width measure) beside the two peers on this
// machine, all as whole processes on the same film-like files, run in turn
// round after round, each start-up measured apart; then, in one process, the
// reader by width measure. argv[1]: rounds, runs per figure (5).
#include "bench_reader.h"

int main(int argc, char **argv)
{
    using benchreader::Times;
    benchreader::Session session(argc, argv, "srt");
    if (!session.ok)
        return 1;
    const int n = session.rounds;
    const benchreader::Files &files = session.files;
    const QString big = files.paths[2];
    auto ffmpeg = [](const QString &path) {
        return benchreader::Command{
            "ffmpeg", {"-v", "error", "-i", path, "-map", "0:s", "-c:s", "copy", "-f", "null", "-"}};
    };
    const QString py = "/usr/bin/python3";
    const QString pyRead = "import srt,sys; list(srt.parse(open(sys.argv[1]).read()))";
    const std::vector<benchreader::Command> commands{
        benchreader::fCore(files.tiny), benchreader::fCore(files.paths[0]),
        benchreader::fCore(files.paths[1]), benchreader::fCore(big),
        ffmpeg(files.tiny), ffmpeg(big),
        {py, {"-c", "import srt"}}, {py, {"-c", pyRead, big}}};

    std::printf("SubRip readers as whole processes, start to exit, the %d runs of each taken in "
                "turn with the others; median [min - max]\n", n);
    const std::vector<Times> t = benchreader::fInterleaved(n, commands);
    benchreader::fPrintCore(t);
    const Times &core = t[3], &ffStart = t[4], &ff = t[5], &pyStart = t[6], &pyRun = t[7];
    std::printf("  ffmpeg, start-up on one title:      %s\n", qPrintable(ffStart.text()));
    std::printf("  ffmpeg, 100000 titles:              %s\n", qPrintable(ff.text()));
    std::printf("  python3-srt, import srt alone:      %s\n", qPrintable(pyStart.text()));
    std::printf("  python3-srt, 100000 titles:         %s\n", qPrintable(pyRun.text()));
    // Also the median of each round's own ratio: the peer beside the run it
    // was taken next to.
    auto ratio = [&](const Times &peer) {
        std::vector<double> r;
        for (size_t i = 0; i < peer.ms.size() && i < core.ms.size(); ++i)
            r.push_back(peer.ms[i] / core.ms[i]);
        return Times{r, true}.median();
    };
    const double c = core.median();
    const double cNet = c - t[0].median();
    struct Peer
    {
        const char *name;
        const Times &run;
        const Times &start;
        double budget;
    };
    for (const Peer &p : {Peer{"ffmpeg", ff, ffStart, 2}, Peer{"python3-srt", pyRun, pyStart, 4}}) {
        if (!p.run.ok || !core.ok)
            continue;
        std::printf("  budget: at least %.0f x faster than %s: %.2f x -> %s (round by round: %.2f x; "
                    "less start-ups: %.2f x)\n",
                    p.budget, p.name, p.run.median() / c, p.run.median() / c >= p.budget ? "ok" : "MISSED",
                    ratio(p.run), (p.run.median() - p.start.median()) / cNet);
    }

    benchreader::fByMeasure("SubRip core reader", n, files.paths, benchreader::Files::kSizes);
    return 0;
}
