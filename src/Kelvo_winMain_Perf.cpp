// SPDX-License-Identifier: GPL-3.0-or-later
// The show as performed: every title the audience saw, with when it went on
// the air and off again, kept while the show runs and saved on request as a
// SubRip file beside the title file, which a later show can play on the
// timer.
#include "Kelvo_winMain.h"

#include "SaveWhole.h"

#include <QFileInfo>

#include <algorithm>

qint64 winMain::fPerfNow()
{
    if (!timPerf.isValid())
        timPerf.start();
    return timPerf.elapsed();
}

// Called wherever the display's lines change: a step, go to, find, a click,
// the timer, an edit on the air, and the empty display (iRows -1).
void winMain::fPerfTake(int iRows, const QStringList &sLine)
{
    // Emptying the grid for a new file moves its current row over titles
    // that are going: no show.
    if (gGridFill)
        return;
    const qint64 iNow = fPerfNow();
    QStringList sSeen;
    if (iRows >= 0) {
        // Lines past the file's are hidden and keep whatever they held.
        for (int k = 0; k < 4; ++k)
            sSeen << (k < gGridCols ? sLine.value(k) : QString());
    }
    const bool bText = std::any_of(sSeen.cbegin(), sSeen.cend(),
                                   [](const QString &s) { return !s.isEmpty(); });
    // The first title of another file starts a record of its own; until
    // then the last file's record can still be saved beside it.
    if (bText && gFile != gPerfFile) {
        objPerf.take(-1, {}, iNow);
        objPerf.clear();
        gPerfFile = gFile;
    }
    objPerf.take(iRows, sSeen, iNow);
}

void winMain::fPerfShow() { objPerf.setShown(gRowsShow == 1, fPerfNow()); }

void winMain::fPerfSave()
{
    // Keys reach the commands while a message is up: one save at a time.
    if (gPerfMess)
        return;
    if (objPerf.isEmpty()) {
        gPerfMess = true;
        fWindMess(fL("msgPerfNone"), fL("butOkOk"), QString());
        gPerfMess = false;
        return;
    }
    fPerfWrit();
}

bool winMain::fPerfWrit()
{
    gPerfMess = true;
    const bool bDone = fPerfWritMess();
    gPerfMess = false;
    return bDone;
}

bool winMain::fPerfWritMess()
{
    // The title on the air ends in the file when it was asked for, not when
    // a question was answered.
    const QByteArray sData = objPerf.subRip(fPerfNow(), objRowsNumb.valu);
    const QString sPath = showRecordPath(gPerfFile);
    if (QFileInfo::exists(sPath)
        && !fWindMess(sPath + "|" + fL("msgFileReplMess"), fL("butYeYe"), fL("butNoNo")))
        return false;
    QString sError;
    if (!saveWhole(sPath, sData, &sError)) {
        fWindMess(fL("msgPerfFail") + "|" + sPath + "|" + sError, fL("butOkOk"), QString());
        return false;
    }
    fWindMess(fL("msgPerfDone") + "|" + sPath, fL("butOkOk"), QString());
    return true;
}
