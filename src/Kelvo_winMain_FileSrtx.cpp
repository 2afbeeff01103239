#include "Kelvo_winMain.h"

#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSkin.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_messSkin.h"

#include "SrtReader.h"
#include "WidestLines.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QProgressBar>

namespace {
// How often a long read lets the screen and the timers catch up.
const qint64 kReadBreathNs = 40 * 1000 * 1000;
} // namespace

// ---------------------------------------------------------------- SubRip files

// Reads gFile as a SubRip file into the grid, every line checked on the way,
// and hands over to the timer.
void winMain::fFileReadSrtx()
{
    QProgressBar *progress = nullptr;
    QElapsedTimer breath;
    WidestLines widest;
    const QFontMetrics gridMetrics(gGridFont);
    const QFontMetrics rowsMetrics(gRowsFont);

    SrtReader reader;
    reader.setWidestLines(
        &widest, [&](const QString &s) { return gridMetrics.horizontalAdvance(s); },
        [&](const QString &s) { return rowsMetrics.horizontalAdvance(s); }, objWind.basW);
    reader.setStartHandler([&](bool utf8, int totalLines) {
        gFileEnco = !utf8;
        progress = new QProgressBar(winWind);
        progress->setGeometry(fraMenu->x(), fCalcPosY(21, fraMenu), fraMenu->width(), 20);
        progress->setRange(0, totalLines);
        progress->show();
        breath.start();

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
        griText->insertRow(title.gridRow);
        fGridItemSetx("", title.gridRow, 0);
        for (int c = 1; c <= 6; ++c)
            fGridItemSetx(title.cell(c), title.gridRow, c);
    });
    reader.setProblemHandler([&](const QString &problem) {
        gFileErro += "|" + problem;
        gWarn = true;
    });
    reader.setProgressHandler([&](int done, int) {
        if (breath.nsecsElapsed() < kReadBreathNs)
            return;
        progress->setValue(done);
        // Repaint and keep the clocks going; input waits until the read ends.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        breath.restart();
    });

    const SrtReadResult result = reader.readFile(gFile);
    if (!result.opened) {
        messSkin box;
        box.fMess(this, fraMenu, fL("FileProbWarnMess") + "|" + gFile + "|" + result.openError,
                  fL("butOkOk"), "");
        return;
    }
    delete progress;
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
    fAutoInit();
    if (!result.complete || gWarn) {
        gWarn = false;
        messSkin box;
        box.fMess(this, fraMenu, fL("FileProbCritMess"), fL("butOkOk"), "");
    }
}
