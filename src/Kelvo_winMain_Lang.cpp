#include "Kelvo_winMain.h"

#include "Kelvo_diaButt.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_menuSkin.h"

#include "Kelvo_textPlai.h"

#include "LangFile.h"

#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>

void winMain::fLangFileRead()
{
    // Before the first widget: every label from now on shows its text as
    // plain text.
    textPlai::fGuard();
    const QString path = gLang == 1 ? langFileOther() : langFileBuiltIn();
    LangTable table;
    QString error;
    if (!readLangFile(path, &table, &error)) {
        // The texts in force stay; the operator learns which file failed and why.
        fWindMess(fL("FileProbWarnMess") + "|" + QFileInfo(path).fileName() + "|" + error,
                  fL("butOkOk"), QString());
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
                        butGridSave, butGridUndo})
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
