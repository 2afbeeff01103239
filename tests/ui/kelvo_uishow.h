// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers for the tests that open title files in a real winMain.

#include "Kelvo_winMain.h"
#include "kelvo_uitest.h"

#include <QFile>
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

// Opens a title file as a chosen one, without the close question; the
// settings choice is confirmed as it comes up.
inline void fLoad(winMain *w, const QString &path)
{
    w->gGridShow = false;
    fAnswerModal("Confirm");
    w->fFileDialRepo(path);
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
