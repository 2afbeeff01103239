#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QSaveFile;

// Writes content as the whole new file behind file and renames it into
// place. Every byte is checked before the rename: writing goes to the disk
// unbuffered (a buffered write reports success for bytes that a full disk
// never took), and a short write is carried on until it fails for a reason.
// On any failure the old file stays as it was, the unfinished copy goes and
// pError gets the reason. file is opened here when it is not open yet.
bool saveWhole(QSaveFile &file, const QByteArray &content, QString *pError);
bool saveWhole(const QString &sPath, const QByteArray &content, QString *pError);

// A save cut short (the program killed while it wrote) can leave its
// unfinished copy beside the file: QSaveFile names it after the file, a dot
// and six letters ("kelvo.cfg.GTbgRF"). Removes the plain files of exactly
// that form beside sPath and nothing else; returns the names removed.
QStringList removeStaleCopies(const QString &sPath);
