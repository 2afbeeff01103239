// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveWhole.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {
// Replaces a file by writing a hidden copy beside it and renaming that over the target, so a save
// that fails earlier leaves the old content in place. saveWhole follows links, checks the target,
// gets the copy from openSaveCopy, then writes, syncs, closes and renames in that order. Once the
// copy is open, a failing step goes through fail, which deletes it. removeStaleCopies clears
// copies left by a run that ended midway, told by their names in isSaveCopy.
const QString kCopyMark = QStringLiteral(".kelvo-");
// The pattern in isSaveCopy spells out both the mark and this count, so they must change together
// or leftover copies are no longer recognised.
constexpr int kCopyLetters = 6;

bool fail(QFile &copy, const QString &sReason, QString *pError)
{
    if (pError)
        *pError = sReason;
    if (copy.isOpen())
        copy.close();
    if (!copy.fileName().isEmpty())
        QFile::remove(copy.fileName());
    return false;
}

// The file a save replaces: a link's target, wherever the link points.
QString realTarget(const QString &sPath)
{
    const QFileInfo info(sPath);
    if (!info.isSymLink())
        return sPath;
    // The canonical path is empty when the link's target does not exist; the link's own target is
    // used then, and the save creates that file. Renaming onto the link itself would replace it
    // with a plain file.
    const QString sCanon = info.canonicalFilePath();
    return sCanon.isEmpty() ? info.symLinkTarget() : sCanon;
}

// errno lasts only until another call changes it, so callers evaluate this as an argument to fail,
// ahead of its close and remove.
QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }
} // namespace

bool openSaveCopy(QFile &copy, const QString &sTarget, QString *pError)
{
    const QFileInfo target(sTarget);
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const bool bExists = target.exists();
    QString sReason;
    // A name taken already (by a copy of an earlier run) is tried again.
    for (int iTry = 0; iTry < 100; ++iTry) {
        QString sName = QLatin1Char('.') + target.fileName() + kCopyMark;
        // 62 is the count of letters and digits in kLetters; a larger bound would reach its ending
        // null.
        for (int i = 0; i < kCopyLetters; ++i)
            sName += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(62)]);
        // The copy lies in the target's own folder because rename cannot move a file across file
        // systems.
        copy.setFileName(target.dir().filePath(sName));
        // NewOnly makes the open fail on a name that exists, so no other file is overwritten.
        const QIODevice::OpenMode mode =
            QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered;
        // The old permissions are given at creation, so the copy of a private file does not start
        // out readable by others.
        if (bExists ? copy.open(mode, target.permissions()) : copy.open(mode)) {
            // The umask does not take away what the old file had.
            if (bExists && !copy.setPermissions(target.permissions()))
                return fail(copy, copy.errorString(), pError);
            return true;
        }
        sReason = copy.errorString();
        // Another name helps only if this one was taken; a missing or protected folder would
        // refuse the next one too.
        if (!QFileInfo::exists(copy.fileName()))
            break;
    }
    // With the name cleared, a later removal through this object cannot hit a file that was not
    // created here.
    copy.setFileName(QString());
    if (pError)
        *pError = sReason;
    return false;
}

bool saveWhole(const QString &sPath, const QByteArray &content, QString *pError)
{
    const QString sTarget = realTarget(sPath);
    const QFileInfo target(sTarget);
    QFile copy;
    // What the operator protected, or a folder of that name, stays.
    if (target.exists() && (!target.isFile() || !target.isWritable()))
        return fail(copy, target.isDir() ? QStringLiteral("Is a folder")
                                         : QStringLiteral("The file may not be written"),
                    pError);
    if (!openSaveCopy(copy, sTarget, pError))
        return false;
    qint64 iDone = 0;
    while (iDone < content.size()) {
        const qint64 iStep = copy.write(content.constData() + iDone, content.size() - iDone);
        // A write may take only part of the bytes, hence the loop; a step of 0 counts as failure,
        // or the loop would never end.
        if (iStep <= 0)
            return fail(copy, copy.errorString(), pError);
        iDone += iStep;
    }
    if (!copy.flush() || copy.error() != QFileDevice::NoError)
        return fail(copy, copy.errorString(), pError);
    // The bytes must be on disk before the rename, or a power cut could leave the new name on
    // incomplete content. The handle is valid only while the file is open, so this precedes
    // close().
    if (::fsync(copy.handle()) != 0)
        return fail(copy, systemError(), pError);
    copy.close();
    if (copy.error() != QFileDevice::NoError)
        return fail(copy, copy.errorString(), pError);
    // One step: whoever reads the file finds the old one or the new one.
    if (std::rename(QFile::encodeName(copy.fileName()).constData(),
                    QFile::encodeName(sTarget).constData())
        != 0)
        return fail(copy, systemError(), pError);
    return true;
}

bool isSaveCopy(const QString &sName, const QString &sEntry)
{
    static const QRegularExpression tail(QStringLiteral("\\A\\.kelvo-[A-Za-z0-9]{6}\\z"));
    const qsizetype iName = sName.size() + 1;
    // For "film.srt" the entry must have 9 + 7 + 6 = 22 characters, as ".film.srt.kelvo-aB3dE9"
    // has. The exact length keeps copies of "film.srt.bak" from matching.
    return !sName.isEmpty() && sEntry.size() == iName + kCopyMark.size() + kCopyLetters
        && sEntry.startsWith(QLatin1Char('.')) && sEntry.mid(1, sName.size()) == sName
        && tail.match(sEntry.mid(iName)).hasMatch();
}

// The name alone decides, not age or owner, so this must not run while a save of the same file is
// under way.
QStringList removeStaleCopies(const QString &sPath)
{
    QStringList removed;
    const QFileInfo target(realTarget(sPath));
    const QString sName = target.fileName();
    if (sName.isEmpty())
        return removed;
    // The copies' names begin with a dot, so they are listed only with QDir::Hidden.
    const QFileInfoList entries =
        target.absoluteDir().entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        if (!isSaveCopy(sName, entry.fileName()) || !entry.isFile())
            continue;
        if (QFile::remove(entry.filePath()))
            removed.append(entry.fileName());
    }
    return removed;
}
