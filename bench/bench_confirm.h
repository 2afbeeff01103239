#pragma once

// Opening a title file brings up the settings choice; the benches answer it
// at once, as an operator's Return takes the choice preselected, so what is
// timed is the program's own work.
#include "Kelvo_diaSkin.h"
#include "Kelvo_winMain.h"

#include <QPushButton>
#include <QTimer>

inline void fOpenConfirmed(winMain &w, const QString &path)
{
    QTimer confirm;
    confirm.setInterval(0);
    QObject::connect(&confirm, &QTimer::timeout, [&]() {
        if (w.diaConf && w.diaConf->isVisible() && w.butConfOkok) {
            confirm.stop();
            w.butConfOkok->click();
        }
    });
    confirm.start();
    w.fFileDialRepo(path);
}
