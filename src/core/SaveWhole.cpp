#include "SaveWhole.h"

#include <QSaveFile>

namespace {
bool fail(QSaveFile &file, QString *pError)
{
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
        const qint64 iStep = file.write(content.constData() + iDone, content.size() - iDone);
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
