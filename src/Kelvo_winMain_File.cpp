// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_winMain.h"

#include "Kelvo_diaGrid.h"
#include "Kelvo_fileRead.h"
#include "Kelvo_diaSkin.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_pickSkin.h"

#include "TextReader.h"
#include "WidestLines.h"

#include <QFileInfo>


// ---------------------------------------------------------------- opening

void winMain::fFileDial()
{
    if (gFileDial) {
        if (diaFile)
            diaFile->close();
        gFileDial = false;
        return;
    }
    if (gLogo)
        fWindLogoHide();
    // Unsaved edits: the offer to save them is the only question.
    if (gGridSave) {
        fGridModi();
        // The open command given again while the save picker was open.
        if (gFileDial)
            return;
    } else if (gGridShow && !fWindMess(fL("FileProbOpenMess"), fL("butYeYe"), fL("butNoNo")))
        return;
    fHelpShut();
    gFileDial = true;
    diaFile = new diaFileSkin(winWind, fraMenu, fL("diaFile"), fL("diaFileFolder"),
                              fL("diaFileName"), fL("diaFileType"), fL("msgFileNotFound"),
                              fL("butOkOk"));
    connect(diaFile, &diaFileSkin::sFileGet, this, &winMain::fFileDialRepo);
    connect(diaFile, &diaFileSkin::sClosed, this, &winMain::fFileDialCanc);
}

void winMain::fFileDialCanc()
{
    gFileDial = false;
    fraMenu->setFocus();
}

void winMain::fFileDialRepo(const QString &sRepo)
{
    g1rst = false;
    gFileDial = false;
    fraMenu->setFocus();
    if (sRepo.isEmpty()) {
        if (!gGridShow)
            diaGrid->hide();
        return;
    }
    // The path and kind belong to the titles in the grid: they change only
    // when the new file opens, so a file that cannot be read leaves the log
    // and the file settings with the titles still loaded.
    const QString sLoaded = gFile;
    const bool bLoaded = gSrtx;
    gFile = sRepo;
    fConfTidy();
    fClearAll();
    gSrtx = QFileInfo(gFile).suffix().toLower() == "srt";
    fFileConf();
    fSettAdapt();
    if (!(gSrtx ? fFileReadSrtx() : fFileRead())) {
        gFile = sLoaded;
        gSrtx = bLoaded;
    }
}

void winMain::fFileConf() { fConfDial(); }

// ---------------------------------------------------------------- reading

// Reads gFile as a text title file into the grid and hands over to manual
// stepping; false when the file could not be opened.
bool winMain::fFileRead()
{
    TextReader reader;
    fileRead run(*this, false);
    run.hook(reader);
    const TextReadResult result = reader.readFile(gFile);
    if (result.opened)
        gFileEnco = result.encoding;
    fFileReadDone(run, result.opened, result.openError, result.linesPerTitle, true);
    return result.opened;
}

// Once the file is open: the bar, the state of a new file, the grid hidden
// and emptied for filling.
void winMain::fFileReadStar(fileRead &run, int iLines)
{
    // The titles about to be replaced leave their problems, flags and edits
    // in their log first; from here the grid is the new file's.
    fFlogWrit(gFlogFile, gFlogSrtx);
    gFlogFile = gFile;
    gFlogSrtx = run.bSrtx;
    run.progress.start(winWind, fraMenu, iLines);

    gManu = !run.bSrtx;
    gAuto = run.bSrtx;
    gWork = true;
    gGridNext = 0;
    fGridEditZero();
    gGridFill = true;
    fGridShow(false);
    fGridZero();
    gFileErro = "";
    if (run.bSrtx)
        gSrtxStop = "";
    gWarn = false;
}

// The file read (or not opened): the display and the grid sized to it, the
// grid shown, playback ready, and one message for all the problems found.
void winMain::fFileReadDone(fileRead &run, bool bOpen, const QString &sOpenErro, int iColo,
                            bool bComplete)
{
    if (!bOpen) {
        fWindMess(fL("FileProbWarnMess") + "|" + gFile + "|" + sOpenErro, fL("butOkOk"), "");
        return;
    }
    run.progress.stop();
    run.rows.finish();
    fFileMaxiTake(run.widest);

    gRowsMaxi = griText->rowCount() - 1;
    objRowsNumb.valu = iColo;
    gGridCols = iColo;

    fRowsChck();
    fRowsNumb();
    fRowsFramInit();
    if (gConf <= 1)
        fRowsFontChan();
    gGridFill = false; // the rows are formatted once, here
    fGridInit();
    fGridTitle();
    fGridShow(true);
    fSettEnab();
    if (run.bSrtx)
        fAutoInit();
    else
        fManuInit();
    if (!bComplete || gWarn) {
        gWarn = false;
        fWindMess(fL("FileProbCritMess"), fL("butOkOk"), "");
    }
}

void winMain::fFileMaxiTake(const WidestLines &widest)
{
    fFileMaxiRows(widest);
    for (int c = WidestLines::kFirstColumn; c <= WidestLines::kLastColumn; ++c)
        gFileMaxiColu[c - WidestLines::kFirstColumn] = widest.columnWidest(c);
}

void winMain::fFileMaxiRows(const WidestLines &widest)
{
    for (int i = 0; i < WidestLines::kEntries; ++i) {
        gFileMaxiLeng[i] = widest.lengs()[i];
        gFileMaxiGrid[i] = widest.grids()[i];
        gFileMaxiChar[i] = widest.chars()[i];
        gFileMaxiRows[i] = widest.rows()[i];
        gFileMaxiColo[i] = widest.columns()[i];
        gFileMaxiLine[i] = widest.lines()[i];
    }
}
