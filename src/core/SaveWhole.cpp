/*
 * Replaces a file in one step through QSaveFile and clears temporary copies left by an interrupted
 * save. The path overload builds the QSaveFile and hands it to the other, which opens, writes,
 * flushes and commits. A failure before the commit goes through one helper that reports the reason
 * and drops the copy.
 */
#include "SaveWhole.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace {
bool fail(QSaveFile &file, QString *pError)
{
    // Taken before cancelWriting(), which puts its own error text in place of the reason.
    if (pError)
        *pError = file.errorString();
    if (file.isOpen()) {
        file.cancelWriting();
        file.commit(); // closes and drops the unfinished copy
    }
    return false;
}
} // namespace

bool saveWhole(QSaveFile &file, const QByteArray &content, QString *pError)
{
    if (!file.isOpen() && !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file, pError);
    qint64 iDone = 0;
    while (iDone < content.size()) {
        // A short write resumes where it stopped: if 6 of 10 bytes went out, the next call starts
        // at offset 6 with 4 left.
        const qint64 iStep = file.write(content.constData() + iDone, content.size() - iDone);
        // Zero counts as failure too, since the loop would otherwise never end.
        if (iStep <= 0)
            return fail(file, pError);
        iDone += iStep;
    }
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return fail(file, pError);
    if (!file.commit()) {
        if (pError)
            *pError = file.errorString();
        return false;
    }
    return true;
}

bool saveWhole(const QString &sPath, const QByteArray &content, QString *pError)
{
    QSaveFile file(sPath);
    return saveWhole(file, content, pError);
}

QStringList removeStaleCopies(const QString &sPath)
{
    QStringList removed;
    const QFileInfo target(sPath);
    const QString sName = target.fileName();
    if (sName.isEmpty())
        return removed;
    // QSaveFile's letters are A-Z and a-z only; the file's own name is
    // compared as it is, so no other file of that folder can match.
    static const QRegularExpression tail(QStringLiteral("\\A\\.[A-Za-z]{6}\\z"));
    const QFileInfoList entries =
        target.absoluteDir().entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        const QString sEntry = entry.fileName();
        // The 7 is the dot plus six letters.
        if (sEntry.size() != sName.size() + 7 || !sEntry.startsWith(sName)
            || !tail.match(sEntry.mid(sName.size())).hasMatch() || !entry.isFile())
            continue;
        if (QFile::remove(entry.filePath()))
            removed.append(sEntry);
    }
    return removed;
}
