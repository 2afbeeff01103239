// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_winMain.h"

#include "Kelvo_fileRead.h"

#include "SrtReader.h"

// ---------------------------------------------------------------- SubRip files

// Reads gFile as a SubRip file into the grid, every line checked on the way,
// and hands over to the timer; false when the file could not be opened.
bool winMain::fFileReadSrtx()
{
    SrtReader reader;
    fileRead run(*this, true);
    run.hook(reader);
    const SrtReadResult result = reader.readFile(gFile);
    if (result.opened) {
        gSrtxStop = result.lastTimeOut;
        gFileEnco = result.encoding;
    }
    fFileReadDone(run, result.opened, result.openError, result.linesPerTitle, result.complete);
    return result.opened;
}
