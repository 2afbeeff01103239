// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers for the tests that open title files in a real winMain.

#include "Kelvo_diaGrid.h"
#include "Kelvo_winMain.h"
#include "kelvo_uitest.h"

#include <QFile>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTemporaryDir>

namespace kelvotest {

// Writes a file into dir; its path, or "" when it cannot be written.
inline QString fWrite(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.path() + "/" + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytes);
    return path;
}

// Opens a title file as the file picker hands it over once chosen (the
// close question comes before the picker); the settings choice is
// confirmed as it comes up, with the choice sChoice when one is named.
inline void fLoad(winMain *w, const QString &path, const char *sChoice = nullptr)
{
    fAnswerModal("Confirm", nullptr, [sChoice](QWidget *dial) {
        if (auto *choice = sChoice ? dial->findChild<QRadioButton *>(sChoice) : nullptr)
            choice->setChecked(true);
    });
    w->fFileDialRepo(path);
}

// Flags grid row r, or takes its flag off, as the operator does: "!" with
// the row current.
inline void fFlag(winMain *w, int r)
{
    w->griText->setCurrentCell(r, 3);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Exclam, Qt::NoModifier, QString());
    QCoreApplication::sendEvent(w->griText, &press);
}

// What the display lines hold, together.
inline QString fShown(const winMain *w)
{
    QString all;
    for (const objRows *row : {&w->objRow1, &w->objRow2, &w->objRow3, &w->objRow4})
        all += row->text;
    return all;
}

} // namespace kelvotest
