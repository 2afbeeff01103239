// SPDX-License-Identifier: GPL-3.0-or-later
// The core text reader (decoding, line forming, the widest-lines table with
// the program's width measure) on film-like title files of growing size, as
// whole processes taken in turn (start-up measured apart), and in one process
// by width measure, with the cost per title so anything worse than linear
// shows. argv[1]: rounds, runs per figure (5).
#include "bench_reader.h"

int main(int argc, char **argv)
{
    benchreader::Session session(argc, argv, "txt");
    if (!session.ok)
        return 1;
    const int n = session.rounds;
    std::vector<benchreader::Command> commands{benchreader::fCore(session.files.tiny)};
    for (const QString &path : session.files.paths)
        commands.push_back(benchreader::fCore(path));

    std::printf("text reader as a whole process, start to exit, the %d runs of each taken in "
                "turn; median [min - max]\n", n);
    benchreader::fPrintCore(benchreader::fInterleaved(n, commands));
    benchreader::fByMeasure("text reader", n, session.files.paths, benchreader::Files::kSizes);
    return 0;
}
