// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_winMain.h"

#include "Kelvo_diaSkin.h"
#include "Kelvo_menuSkin.h"

#include "LangCheck.h"

#include <QFile>
#include <QPixmap>
#include <QScrollBar>
#include <QTextEdit>
#include <QUrl>

namespace {
const char *const kHelpBuiltIn = ":/Help/Kelvo_Help_En.htm";
const char *const kHelpOther = "./Kelvo_Help.htm"; // beside the other language file
const char *const kHelpFrench = ":/Help/Kelvo_Help_Fr.htm"; // with the French language file

// The whole file as UTF-8, or false when it cannot be read or holds nothing.
bool fHelpFileTake(const QString &sPath, QString *pText)
{
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return false;
    *pText = QString::fromUtf8(bytes);
    return true;
}
// The manual's pictures and style sheets are the program's own resources;
// a manual from the working folder cannot make the program open any other
// file or device. A refused picture is drawn as nothing: an empty answer
// would make the document read the file by itself.
class texHelpView : public QTextEdit
{
public:
    using QTextEdit::QTextEdit;

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        const bool bOwn = name.scheme() == QLatin1String("qrc")
            || (name.scheme().isEmpty() && name.path().startsWith(QLatin1String(":/")));
        if (bOwn)
            return QTextEdit::loadResource(type, name);
        if (type == QTextDocument::ImageResource) {
            QPixmap none(1, 1);
            none.fill(Qt::transparent);
            return none;
        }
        return QString();
    }
};
} // namespace

void winMain::fHelpDial()
{
    // The manual covers the left of the screen: never in the middle of a
    // timed run.
    if (gAuto && gPlay)
        return;
    if (gHelpDial) {
        fHelpShut();
        return;
    }
    gHelpDial = true;
    const int iW = 740;
    const int iH = objOper.heig - fraMenu->height() - 1;
    diaHelp = new diaHelpSkin(winWind, fraMenu, fL("diaHelp") + "  ·  Kelvo " + gVers, iW, iH,
                              1, 1);
    diaHelp->setAttribute(Qt::WA_DeleteOnClose);
    connect(diaHelp, &diaHelpSkin::sClosed, this, &winMain::fHelpDialClos);

    texHelp = new texHelpView(diaHelp);
    texHelp->setGeometry(5, 31, iW - 6, iH - 35);
    texHelp->setStyleSheet("QTextEdit {border:none;padding:2px;} QScrollBar:vertical "
                           "{width:10px;background-color:#252525;margin:10 0 10 0;border:none;}");
    texHelp->setReadOnly(true);
    texHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    texHelp->setFrameShape(QFrame::NoFrame);
    texHelp->setContentsMargins(1, 0, 1, 0);
    texHelp->setFont(gRowsFont);
    texHelp->setWordWrapMode(QTextOption::WordWrap);
    texHelp->document()->setDocumentMargin(0);
    texHelp->setAlignment(Qt::AlignCenter);
    // The show's keys must reach their commands while the manual is open: a
    // focused view would take the arrows and pages for scrolling and Ctrl+C
    // for copying. It scrolls with the wheel and its bar.
    texHelp->setFocusPolicy(Qt::NoFocus);
    texHelp->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    texHelp->setHtml(fHelpFileRead());

    diaHelp->fraSizB->raise();
    diaHelp->show();
    diaHelp->setFocus();
}

void winMain::fHelpShut()
{
    gHelpDial = false;
    if (diaHelp)
        diaHelp->close();
}

void winMain::fHelpDialClos()
{
    gHelpDial = false;
    fGridFocus();
}

// The other language's manual when that language is in force and its file
// can be read; the French one when the French language is; the built-in
// English one otherwise.
QString winMain::fHelpFileRead()
{
    QString sText;
    if (gLang == 1 && fHelpFileTake(kHelpOther, &sText))
        return sText;
    if (gLang == 1 && gLangLoad == 1 && langFileOtherInForce() == langFileFrench()
        && fHelpFileTake(kHelpFrench, &sText))
        return sText;
    fHelpFileTake(kHelpBuiltIn, &sText);
    return sText;
}
