// The log beside the title file: problems found when it was read, rows
// flagged and edits made, written at quit.
#include "Kelvo_winMain.h"

#include "Kelvo_diaGrid.h"
#include "Kelvo_menuSkin.h"

#include "LogFile.h"
#include "SaveWhole.h"

#include <QTableWidgetItem>

namespace {
QString fFlogCell(const diaGridC *grid, int iRows, int iColu)
{
    const QTableWidgetItem *item = grid->item(iRows, iColu);
    return item ? item->text() : QString();
}
} // namespace

bool winMain::fFlogOpen()
{
    if (oFlog.isOpen())
        return true;
    oFlog.setFileName(logFilePath(gFile));
    // Unbuffered, so that every byte the disk does not take is seen.
    return oFlog.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

void winMain::fFileLogx()
{
    QList<LogRow> rows;
    if (griText) {
        for (int r = 0; r < griText->rowCount(); ++r) {
            const QTableWidgetItem *head = griText->verticalHeaderItem(r);
            rows.append({fFlogCell(griText, r, 0), head ? head->text() : QString::number(r),
                         fFlogCell(griText, r, 3)});
        }
    }
    const QList<LogEdit> edits = objEdit.logEdits();

    // Built whole first, then written once: a log is complete or not there,
    // and a clean file leaves an older log as it was.
    const QStringList lines = logLines(gFileErro, rows, edits, gSrtx);
    if (lines.isEmpty())
        return;
    const QByteArray content = logContent(lines);
    QString sError;
    if (!fFlogOpen())
        sError = oFlog.errorString();
    else if (saveWhole(oFlog, content, &sError))
        return;
    // Quitting goes on; the operator knows the show's record is missing.
    fWindMess(fL("msgFlogWriteFail") + "|" + oFlog.fileName() + "|" + sError, fL("butOkOk"),
              QString());
}
