// SPDX-License-Identifier: GPL-3.0-or-later
// The log beside the title file: problems found when it was read, rows
// flagged and edits made. A block is added at quit and whenever the titles
// in the grid are about to be replaced by a read; what earlier runs wrote
// stays.
#include "Kelvo_winMain.h"

#include "Kelvo_diaGrid.h"
#include "Kelvo_menuSkin.h"

#include "LogFile.h"
#include "SaveWhole.h"

#include <QDateTime>
#include <QFile>
#include <QTableWidgetItem>

namespace {
QString fFlogCell(const diaGridC *grid, int iRows, int iColu)
{
    const QTableWidgetItem *item = grid->item(iRows, iColu);
    return item ? item->text() : QString();
}

// The log as earlier runs left it; false when it is there but cannot be
// read, so that it is never replaced by the new block alone.
bool fFlogRead(const QString &sPath, QByteArray &old, QString &sError)
{
    QFile file(sPath);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        sError = file.errorString();
        return false;
    }
    old = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        sError = file.errorString();
        return false;
    }
    return true;
}
} // namespace

void winMain::fFileLogx() { fFlogWrit(gFile, gSrtx); }

void winMain::fFlogWrit(const QString &sTitle, bool bSrtx)
{
    if (sTitle.isEmpty())
        return;
    QList<LogRow> rows;
    if (griText) {
        rows.reserve(griText->rowCount());
        for (int r = 0; r < griText->rowCount(); ++r) {
            LogRow row{fFlogCell(griText, r, 0), QString(), QString()};
            // Only a marked row is written with its texts: a long file's
            // other rows cost nothing when the next file is opened.
            if (!row.mark.isEmpty()) {
                const QTableWidgetItem *head = griText->verticalHeaderItem(r);
                row.number = head ? head->text() : QString::number(r);
                row.firstLine = fFlogCell(griText, r, 3);
            }
            rows.append(row);
        }
    }
    const QList<LogEdit> edits = objEdit.logEdits();

    // A clean file adds nothing, and leaves an older log as it was.
    const QStringList lines = logLines(gFileErro, rows, edits, bSrtx);
    if (lines.isEmpty())
        return;
    const QString sPath = logFilePath(sTitle);
    QByteArray old;
    QString sError;
    // The old log and the new block go to the disk as one new file: the log
    // is the old one or the longer one, never half of either.
    if (fFlogRead(sPath, old, sError)
        && saveWhole(sPath, logAppend(old, logHeading(QDateTime::currentDateTime(), sTitle), lines),
                     &sError))
        return;
    // The show goes on; the operator knows the show's record is missing.
    fWindMess(fL("msgFlogWriteFail") + "|" + sPath + "|" + sError, fL("butOkOk"), QString());
}
