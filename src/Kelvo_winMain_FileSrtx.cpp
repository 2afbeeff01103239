#include "Kelvo_winMain.h"

#include "Kelvo_diaGrid.h"
#include "Kelvo_fileRead.h"
#include "Kelvo_diaSkin.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_messSkin.h"

#include "SrtReader.h"
#include "TitleLine.h"
#include "WidestLines.h"

#include <QSignalBlocker>



// ---------------------------------------------------------------- SubRip files

// Reads gFile as a SubRip file into the grid, every line checked on the way,
// and hands over to the timer.
void winMain::fFileReadSrtx()
{
    fileProgress progress;
    fileRows rows(griText);
    WidestLines widest;
    lineWidths widths(gGridFont, gRowsFont);

    SrtReader reader;
    reader.setWidestLines(
        &widest, [&](const QString &s) { return widths.grid(s); },
        [&](const QString &s) { return widths.rows(s); }, objWind.basW);
    reader.setStartHandler([&](bool utf8, int totalLines) {
        gFileEnco = !utf8;
        progress.start(winWind, fraMenu, totalLines);

        gAuto = true;
        gWork = true;
        gGridSave = false;
        gManu = false;
        gGridNext = 0;
        gGridModi = 0;
        fGridShow(false);
        fGridZero();
        gFileErro = "";
        gSrtxStop = "";
        gWarn = false;
    });
    reader.setTitleHandler([&](const SrtTitle &title) {
        rows.take(title.gridRow);
        {
            // The grid is hidden and repainted whole once filled: no notice per cell.
            const QSignalBlocker quiet(griText->model());
            fGridItemSetx("", title.gridRow, 0);
            for (int c = 1; c <= 6; ++c)
                fGridItemSetx(title.cell(c), title.gridRow, c);
        }
        QStringList grid, shown;
        for (const QString &line : title.lines) {
            grid.append(line);
            shown.append(titleDisplayText(line));
        }
        widths.plan(grid, shown, widest, objWind.basW);
    });
    reader.setProblemHandler([&](const QString &problem) {
        gFileErro += "|" + problem;
        gWarn = true;
    });
    reader.setProgressHandler([&](int done, int) { progress.step(done); });

    const SrtReadResult result = reader.readFile(gFile);
    if (!result.opened) {
        messSkin box;
        box.fMess(this, fraMenu, fL("FileProbWarnMess") + "|" + gFile + "|" + result.openError,
                  fL("butOkOk"), "");
        return;
    }
    progress.stop();
    rows.finish();
    fFileMaxiTake(widest);
    gSrtxStop = result.lastTimeOut;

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
    fAutoInit();
    if (!result.complete || gWarn) {
        gWarn = false;
        messSkin box;
        box.fMess(this, fraMenu, fL("FileProbCritMess"), fL("butOkOk"), "");
    }
}
