// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QFile;

// Writes content as the whole new file at sPath: into a copy of our own
// beside it, then renamed over it in one step. Every byte is checked before
// the rename: the copy is written unbuffered (a buffered write reports
// success for bytes that a full disk never took) and synced to the disk.
// The new file keeps the permissions of the one it replaces; a new file gets
// the usual ones. A link is followed: the file it points to is replaced. A
// file that may not be written is left alone. On any failure the old file
// stays as it was, the copy goes and pError gets the reason.
bool saveWhole(const QString &sPath, const QByteArray &content, QString *pError);

// Creates and opens, write-only and unbuffered, the copy that a save of
// sTarget writes: ".NAME.kelvo-" and six letters or digits beside sTarget,
// a name no other program makes. Never an existing file.
bool openSaveCopy(QFile &copy, const QString &sTarget, QString *pError);

// Whether sEntry (a file name) is the form of copy that a save of a file
// named sName makes.
bool isSaveCopy(const QString &sName, const QString &sEntry);

// A save cut short (the program killed while it wrote) leaves its copy
// beside the file. Removes the plain files beside sPath whose name is that
// of a copy of it, and nothing else; returns the names removed.
QStringList removeStaleCopies(const QString &sPath);
