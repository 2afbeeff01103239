// SPDX-License-Identifier: GPL-3.0-or-later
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
    // Saving goes on while the timer plays: the picker is the operator's,
    // and nothing on air changes.
    if (!griText)
        return;
    if (!gGridSave) {
        griText->setFocus();
        return;
    }
    if (gSaveDial && diaSave) {
        // Asked again while its picker is open: the same picker, brought up.
        diaSave->raise();
        diaSave->setFocus();
        return;
    }
    // The picker starts at the loaded file, its name typed; the question
    // before a file is replaced is the program's own.
    gSaveDial = true;
    const objFileSave save{fL("diaSaveFileExte"), gFile, fL("msgFileReplMess"), fL("butYeYe"),
                           fL("butNoNo")};
    diaSave = new diaFileSkin(winWind, fraMenu, fL("diaSaveFileTitl"), fL("diaFileFolder"),
                              fL("diaFileName"), fL("diaFileType"), fL("msgFileNotFound"),
                              fL("butOkOk"), &save);
    // Written as soon as the operator has chosen, before anyone waiting for
    // the picker goes on. A file opened meanwhile has nothing of this one's
    // to save.
    connect(diaSave, &diaFileSkin::sFileGet, this, [this](const QString &sFile) {
        gSaveDial = false;
        if (!sFile.isEmpty() && gGridSave) {
            if (gSrtx)
                fFileWritSrtx(sFile);
            else
                fFileWrit(sFile);
            fGridSaveIcon();
        }
    });
    connect(diaSave, &diaFileSkin::sClosed, this, [this]() { gSaveDial = false; });
    // Gone without a word (closed with the other windows): no picker open,
    // unless a newer one has been opened meanwhile. Told apart by their
    // count: a picker being destroyed is no longer one to look at.
    const int iPick = ++gSaveDialNumb;
    connect(diaSave, &QObject::destroyed, this, [this, iPick]() {
        if (iPick == gSaveDialNumb)
            gSaveDial = false;
    });
    // Whoever asked (the quit dialog, the open command) goes on once the
    // operator has chosen; the show's keys keep working meanwhile.
    fGridSaveWait();
}

void winMain::fGridSaveWait()
{
    if (!gSaveDial || !diaSave) {
        fGridSave();
        return;
    }
    QEventLoop wait;
    connect(diaSave, &diaFileSkin::sFileGet, &wait, &QEventLoop::quit);
    connect(diaSave, &diaFileSkin::sClosed, &wait, &QEventLoop::quit);
    connect(diaSave, &QObject::destroyed, &wait, &QEventLoop::quit);
    wait.exec();
    if (griText)
        griText->setFocus();
}
