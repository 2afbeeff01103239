// SPDX-License-Identifier: GPL-3.0-or-later
// Opening SubRip title files in the real program: a fresh program's first
// open, an open after a 100,000-title file and a warm open, for 2,000, 10,000
// and 100,000 titles, with the memory per loaded title (see bench_open.h).
#include "bench_open.h"

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return benchopen::fChild(argc, argv);
    return benchopen::fParent(argc, argv, "srt", "SubRip files");
}
