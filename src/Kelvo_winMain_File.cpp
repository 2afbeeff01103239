#include "Kelvo_winMain.h"

#include "Kelvo_diaGrid.h"
#include "Kelvo_fileRead.h"
#include "Kelvo_diaSkin.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_messSkin.h"
#include "Kelvo_pickSkin.h"

#include "TextReader.h"
#include "WidestLines.h"

#include <QFileInfo>
#include <QSignalBlocker>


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
    if (gGridShow) {
        messSkin box;
        if (!box.fMess(winWind, fraMenu, fL("FileProbOpenMess"), fL("butYeYe"), fL("butNoNo")))
            return;
    }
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
    gFile = sRepo;
    fraMenu->setFocus();
    if (gFile.isEmpty()) {
        if (!gGridShow)
            diaGrid->hide();
        return;
    }
    fClearAll();
    gSrtx = QFileInfo(gFile).suffix().toLower() == "srt";
    fFileConf();
    fSettAdapt();
    if (gSrtx)
        fFileReadSrtx();
    else
        fFileRead();
}

void winMain::fFileConf() { fConfDial(); }

// ---------------------------------------------------------------- text files

void winMain::fFileRead()
{
    fileProgress progress;
    fileRows rows(griText);
    WidestLines widest;
    lineWidths widths(gGridFont, gRowsFont);

    TextReader reader;
    reader.setWidestLines(
        &widest, [&](const QString &s) { return widths.grid(s); },
        [&](const QString &s) { return widths.rows(s); }, objWind.basW);
    reader.setStartHandler([&](bool utf8, int totalLines) {
        gFileEnco = !utf8;
        progress.start(winWind, fraMenu, totalLines);

        gManu = true;
        gWork = true;
        gGridSave = false;
        gAuto = false;
        gGridNext = 0;
        gGridModi = 0;
        fGridShow(false);
        fGridZero();
        gFileErro = "";
        gWarn = false;
    });
    reader.setTitleHandler([&](const TextTitle &title) {
        rows.take(title.gridRow);
        {
            // The grid is hidden and repainted whole once filled: no notice per cell.
            const QSignalBlocker quiet(griText->model());
            for (int c = 0; c <= 2; ++c)
                fGridItemSetx("", title.gridRow, c);
            for (int c = 3; c <= 6; ++c)
                fGridItemSetx(title.cell(c), title.gridRow, c);
        }
        widths.plan(title.grid, title.display, widest, objWind.basW);
    });
    reader.setProblemHandler([&](const QString &problem) {
        gFileErro += "|" + problem;
        gWarn = true;
    });
    reader.setProgressHandler([&](int done, int) { progress.step(done); });

    const TextReadResult result = reader.readFile(gFile);
    if (!result.opened) {
        messSkin box;
        box.fMess(winWind, fraMenu, fL("FileProbWarnMess") + "|" + gFile + "|" + result.openError,
                  fL("butOkOk"), "");
        return;
    }
    progress.stop();
    rows.finish();
    fFileMaxiTake(widest);

    gRowsMaxi = griText->rowCount() - 1;
    objRowsNumb.valu = result.linesPerTitle;
    gGridCols = result.linesPerTitle;

    fRowsChck();
    fRowsNumb();
    fRowsFramInit();
    if (gConf <= 1)
        fRowsFontChan();
    fGridInit();
    fGridTitle();
    fGridShow(true);
    fSettEnab();
    fManuInit();
    if (gWarn) {
        gWarn = false;
        messSkin box;
        box.fMess(winWind, fraMenu, fL("FileProbCritMess"), fL("butOkOk"), "");
    }
}

void winMain::fFileMaxiTake(const WidestLines &widest)
{
    for (int i = 0; i < WidestLines::kEntries; ++i) {
        gFileMaxiLeng[i] = widest.lengs()[i];
        gFileMaxiGrid[i] = widest.grids()[i];
        gFileMaxiChar[i] = widest.chars()[i];
        gFileMaxiRows[i] = widest.rows()[i];
        gFileMaxiColo[i] = widest.columns()[i];
        gFileMaxiLine[i] = widest.lines()[i];
    }
    for (int c = WidestLines::kFirstColumn; c <= WidestLines::kLastColumn; ++c)
        gFileMaxiColu[c - WidestLines::kFirstColumn] = widest.columnWidest(c);
}
