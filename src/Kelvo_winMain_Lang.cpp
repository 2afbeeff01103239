// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_winMain.h"

#include "Kelvo_diaButt.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_menuSkin.h"

#include "Kelvo_textPlai.h"

#include "LangFile.h"
#include "LangCheck.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>

namespace {
// Why the other language's file is not to be used as it stands (it would
// show keys in place of texts); empty when it is in the format.
QString fLangFault(const QString &sPath)
{
    QFile file(sPath);
    LangTable english;
    if (!file.open(QIODevice::ReadOnly) || !readLangFile(langFileBuiltIn(), &english))
        return QString();
    const LangFault fault = langFileCheck(file.readAll(), english.codes);
    return fault.bad() ? langFaultText(fault, QFileInfo(sPath).fileName()) : QString();
}
} // namespace

void winMain::fLangFileRead()
{
    // Before the first widget: every label from now on shows its text as
    // plain text.
    textPlai::fGuard();
    const QString path = gLang == 1 ? langFileOtherInForce() : langFileBuiltIn();
    LangTable table;
    QString error;
    if (!readLangFile(path, &table, &error)) {
        // The texts in force stay; the operator learns which file failed and why.
        fWindMess(fL("FileProbWarnMess") + "|" + QFileInfo(path).fileName() + "|" + error,
                  fL("butOkOk"), QString());
        return;
    }
    const QString sFault = gLang == 1 ? fLangFault(path) : QString();
    if (!sFault.isEmpty() && readLangFile(langFileBuiltIn(), &table)) {
        // English, and the operator learns which line to put right.
        gLangCode = table.codes;
        gLangText = table.texts;
        gLangLoad = 0;
        fWindMess(fL("FileProbLangMess") + "|" + sFault, fL("butOkOk"), QString());
        return;
    }
    if (gLang == 1) {
        // A text the interface cannot show is shown in English.
        LangTable english;
        if (readLangFile(langFileBuiltIn(), &english))
            langTextFall(&table, english);
    }
    gLangCode = table.codes;
    gLangText = table.texts;
    gLangLoad = gLang;
    if (gLang == 1 && diaSett && diaSett->radLangOthe)
        diaSett->radLangOthe->setText(table.name);
}

QString winMain::fL(const QString &sI) const
{
    const int at = int(gLangCode.indexOf(sI));
    // An unknown code, or one at index 5 when there are only 5 texts, comes back as itself, so a
    // gap shows on screen as its code.
    return at < 0 || at >= gLangText.size() ? sI : gLangText.at(at);
}

void winMain::fLAll()
{
    if (diaSett && diaSett->radLangOthe)
        gLang = diaSett->radLangOthe->isChecked() ? 1 : 0;
    fLangFileRead();
    for (butToolC *b : {butExit, butFile, butHelp, butProjAcce, butProjBack, butProjDece,
                        butProjDown, butProjJump, butProjPlay, butProjUpup, butRoll, butSett})
        b->setText(fL(b->objectName()));
    for (butToolC *b : {butGridClea, butGridEdit, butGridFind, butGridGoto, butGridInfo,
                        butGridSave, butGridUndo, butGridPerf})
        b->setText(fL(b->objectName()));
    butGridLink->setText(fL("butLink"));
    labClok->setToolTip(fL("labClok"));
    labTime->setToolTip(fL("labTime"));
    texJump->setText(fL("texJump"));
    texPuls->setText(fL("texPuls"));
    if (gGridShow)
        fGridTitle();
    fSettText();
    griText->fWorkLang(gLangCode, gLangText);
    fRowsInit();
}
