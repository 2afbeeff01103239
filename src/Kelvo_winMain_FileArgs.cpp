// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_winMain.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

// The title file named on the command line waits for the end of the splash,
// as an operator would, and then takes the Open command's road.
void winMain::fFileArgs(const QString &sPath)
{
    gFileArgs = sPath;
}

void winMain::fFileArgsStar()
{
    // From the event loop: the settings choice is modal, and the clock whose
    // tick ends the splash must go on ticking while it is up.
    if (!gFileArgs.isEmpty())
        QTimer::singleShot(0, this, &winMain::fFileArgsOpen);
}

void winMain::fFileArgsOpen()
{
    const QString sPath = gFileArgs;
    gFileArgs.clear();
    // The operator was quicker: a file already chosen, or the picker up.
    if (sPath.isEmpty() || !g1rst || gFileDial || gExitDial)
        return;
    const QFileInfo info(QDir::current(), sPath);
    const QString sFull = QDir::cleanPath(info.absoluteFilePath());
    if (!info.isFile()) {
        // What the picker says of a name that is no file.
        fWindMess(fL("msgFileNotFound") + "|" + sFull, fL("butOkOk"), QString());
        return;
    }
    fHelpShut();
    fFileDialRepo(sFull);
}
