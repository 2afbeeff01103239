// Saving the edited titles: "Save modified file as..." through the
// program's own file picker, in the format of the loaded file, written
// whole or not at all.
#include "Kelvo_winMain.h"

#include "Kelvo_diaGrid.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_pickSkin.h"

#include "SaveWhole.h"
#include "TitleWriter.h"

#include <QEventLoop>
#include <QTableWidgetItem>

bool winMain::fFileWrit(const QString &sFile) { return fFileWritGrid(sFile, false); }

bool winMain::fFileWritSrtx(const QString &sFile) { return fFileWritGrid(sFile, true); }

// The titles of rows 1 to gRowsMaxi - 1 as they stand in the grid. A file
// that cannot be written is reported with its reason, and the edits still
// count as unsaved; a file that was there stays as it was.
bool winMain::fFileWritGrid(const QString &sFile, bool bSrtx)
{
    if (!griText)
        return false;
    auto cell = [this](int r, int c) {
        const QTableWidgetItem *item = griText->item(r, c);
        return item ? item->text() : QString();
    };
    TitleWriter writer(bSrtx, objRowsNumb.valu, gSecoText);
    const int iLast = qMin(gRowsMaxi - 1, griText->rowCount() - 1);
    for (int r = 1; r <= iLast; ++r) {
        WriteTitle t;
        t.timeIn = cell(r, 1);
        t.timeOut = cell(r, 2);
        for (int i = 0; i < WriteTitle::kMaxLines; ++i)
            t.lines[i] = cell(r, 3 + i);
        writer.add(t);
    }
    QString sError;
    if (!saveWhole(sFile, writer.content(), &sError)) {
        fWindMess(fL("msgFileWritFail") + "|" + sFile + "|" + sError, fL("butOkOk"), QString());
        return false;
    }
    gGridSave = false;
    return true;
}

void winMain::fGridSave()
{
    if (!gGridSave || (gAuto && gPlay) || gSaveDial || !griText) {
        if (griText)
            griText->setFocus();
        return;
    }
    // The picker starts at the loaded file, its name typed; the question
    // before a file is replaced is the program's own.
    gSaveDial = true;
    const objFileSave save{fL("diaSaveFileExte"), gFile, fL("msgFileReplMess"), fL("butYeYe"),
                           fL("butNoNo")};
    QPointer<diaFileSkin> pick =
        new diaFileSkin(winWind, fraMenu, fL("diaSaveFileTitl"), fL("diaFileFolder"),
                        fL("diaFileName"), fL("diaFileType"), fL("msgFileNotFound"),
                        fL("butOkOk"), &save);
    // Whoever asked (the quit dialog, the open command) goes on once the
    // operator has chosen; the show's keys keep working meanwhile.
    QString sName;
    QEventLoop wait;
    connect(pick, &diaFileSkin::sFileGet, &wait, [&](const QString &sFile) {
        sName = sFile;
        wait.quit();
    });
    connect(pick, &diaFileSkin::sClosed, &wait, &QEventLoop::quit);
    connect(pick, &QObject::destroyed, &wait, &QEventLoop::quit);
    if (pick)
        wait.exec();
    gSaveDial = false;

    // A file opened meanwhile has nothing of this one's to save.
    if (!sName.isEmpty() && gGridSave) {
        if (gSrtx)
            fFileWritSrtx(sName);
        else
            fFileWrit(sName);
        fGridSaveIcon();
    }
    griText->setFocus();
}
