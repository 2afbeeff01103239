#include "Kelvo_winMain.h"

#include "Kelvo_diaButt.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_font.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_rowSkin.h"

#include "SettingsFile.h"

#include <QLabel>
#include <QMessageBox>

// Clears the working state before a new title file is opened, without asking.
void winMain::fClearAll()
{
    if (gAuto && gPlay)
        fAutoPaus();
    fWindLogoHide();
    fWindBack();
    fRowsFramPosi();
    fRowsShow(1);
    fRowsClear();
    diaGrid->fRePosi();

    gPlay = false;
    gInit = false;
    gJump = 0;
    gAcce = 0;
    labTime->setText("00:00:00");
    labPuls->setText("");
    labJump->setText("");

    if (gGridShow)
        griText->setCurrentCell(0, 1);
}

// ---------------------------------------------------------------- settings files

namespace {
SettingsFont fConfFont(const QFont &font)
{
    return {font.family(), font.pointSize(), fFontWeigGet(font), font.italic()};
}

// Sets only what changed, so what a settings file does not hold (a pixel
// size, an underline the font picker gave) stays. A size the toolkit cannot
// take (0 from a value that is no number) keeps the size in force.
void fConfFontTake(QFont &font, const SettingsFont &f)
{
    const SettingsFont now = fConfFont(font);
    if (f.family != now.family)
        font.setFamily(f.family);
    if (f.pointSize != now.pointSize && f.pointSize > 0)
        font.setPointSize(f.pointSize);
    if (f.weight != now.weight)
        fFontWeigSet(font, f.weight);
    if (f.italic != now.italic)
        font.setItalic(f.italic);
}

void fConfColoTake(QColor &colour, const QString &sName)
{
    if (colour.name() != sName)
        colour = QColor(sName);
}

SettingsLine fConfLine(const objRows &R)
{
    SettingsLine l;
    l.colB = R.colB.name();
    l.colF = R.colF.name();
    l.colO = R.colO.name();
    l.font = fConfFont(R.font);
    l.heig = R.heig;
    l.savH = R.savH;
    l.hori = R.hori;
    l.outl = R.outl;
    l.rota = R.rota;
    l.show = R.show;
    l.spac = R.spac;
    l.savS = R.savS;
    l.vert = R.vert;
    l.widt = R.widt;
    l.x = R.x;
    l.y = R.y;
    return l;
}

void fConfLineTake(objRows &R, const SettingsLine &l)
{
    fConfColoTake(R.colB, l.colB);
    fConfColoTake(R.colF, l.colF);
    fConfColoTake(R.colO, l.colO);
    fConfFontTake(R.font, l.font);
    R.heig = l.heig;
    R.savH = l.savH;
    R.hori = l.hori;
    R.outl = l.outl;
    R.rota = l.rota;
    R.show = l.show;
    R.spac = l.spac;
    R.savS = l.savS;
    R.vert = l.vert;
    R.widt = l.widt;
    R.x = l.x;
    R.y = l.y;
}

SettingsBounds fConfBounds(const objMinMax &m) { return {m.mini, m.maxi, m.val0}; }
} // namespace

QString winMain::fConfPath(int iConf) const
{
    switch (iConf) {
    case 1: return settingsGeneralPath(gHome);
    case 2: return settingsTitlePath(gFile);
    default: return settingsDefaultPath();
    }
}

SettingsValues winMain::fConfValues() const
{
    SettingsValues v;
    v.centH = gRowsHcen;
    v.centV = gRowsVcen;
    if (diaGrid) {
        v.grid = {diaGrid->iX, diaGrid->iY, diaGrid->iW, diaGrid->iH};
        v.gridLink = diaGrid->bLink;
    }
    if (fraMenu) {
        v.menu = {fraMenu->iX, fraMenu->iY, fraMenu->iW, fraMenu->iH};
        v.menuLink = fraMenu->bLink;
    }
    v.gridFontFamily = gGridFont.family();
    v.gridFontSize = gGridFont.pointSize();
    v.jumpBase = gJumpBase;
    v.lang = gLang;
    const objRows *rows[] = {&objRow0, &objRow1, &objRow2, &objRow3, &objRow4};
    for (int k = 0; k <= 4; ++k)
        v.rows[k] = fConfLine(*rows[k]);
    v.rowsHone = objRowsHeig.valu;
    v.rowsNumb = objRowsNumb.valu;
    v.rowsSpac = objRowsSpac.valu;
    if (fraRows)
        v.frame = {fraRows->iX, fraRows->iY, fraRows->iW, fraRows->iH};
    v.secoItal = gSecoItal;
    v.secoText = gSecoText;
    v.windBack = gWindBack;
    return v;
}

SettingsContext winMain::fConfContext() const
{
    SettingsContext ctx = SettingsContext::forScreen(objWind.widt, objWind.heig);
    ctx.rowsNumb = fConfBounds(objRowsNumb);
    ctx.rowsHeig = fConfBounds(objRowsHeig);
    ctx.rowsSpac = fConfBounds(objRowsSpac);
    ctx.rowsWidt = fConfBounds(objRowsWidt);
    ctx.conf = gConf;
    ctx.titleLoaded = gWork;
    ctx.subRip = gSrtx;
    ctx.firstFile = g1rst;
    ctx.systemFontFamily = gSystFontFami;
    ctx.rowsBack = gRowsBack;
    ctx.outlColo = gOutlColo;
    ctx.rowsColo = gRowsColo;
    ctx.gridCols = gGridCols;
    return ctx;
}

void winMain::fConfTake(const SettingsReadResult &r)
{
    const SettingsValues &v = r.values;
    objRows *rows[] = {&objRow0, &objRow1, &objRow2, &objRow3, &objRow4};
    for (int k = 0; k <= 4; ++k)
        fConfLineTake(*rows[k], v.rows[k]);
    objRowsHeig.valu = v.rowsHone;
    objRowsNumb.valu = v.rowsNumb;
    objRowsSpac.valu = v.rowsSpac;
    if (fraRows) {
        fraRows->iX = v.frame.x;
        fraRows->iY = v.frame.y;
        fraRows->iW = v.frame.w;
        fraRows->iH = v.frame.h;
    }
    if (diaGrid) {
        diaGrid->iX = v.grid.x;
        diaGrid->iY = v.grid.y;
        diaGrid->iW = v.grid.w;
        diaGrid->iH = v.grid.h;
        diaGrid->bLink = v.gridLink;
    }
    if (butGridLink)
        butGridLink->setIcon(QIcon(QPixmap(v.gridLink ? ":/Imag/Kelvo_link_none.png"
                                                       : ":/Imag/Kelvo_link_done.png")));
    if (fraMenu) {
        fraMenu->iX = v.menu.x;
        fraMenu->iY = v.menu.y;
        fraMenu->iW = v.menu.w;
        fraMenu->iH = v.menu.h;
        fraMenu->bLink = v.menuLink;
    }
    SettingsFont grid = fConfFont(gGridFont);
    grid.family = v.gridFontFamily;
    grid.pointSize = v.gridFontSize;
    fConfFontTake(gGridFont, grid);
    gJumpBase = v.jumpBase;
    gLang = v.lang;
    gSecoItal = v.secoItal;
    gSecoText = v.secoText;
    gWindBack = v.windBack;
    // The bar's width is its layout's: laid out again for the mode the
    // file's Menu-W asked for, which also centres it under default and
    // general settings.
    if (r.menuMode >= 0 && fraMenu)
        fMenuAdapt(r.menuMode);
    for (const QPair<int, int> &t : r.tests)
        QMessageBox::information(winWind, "test",
                                 QString("objRow1.spac %1, objRow2.spac %2").arg(t.first).arg(t.second));
}

void winMain::fConfConf(const QString &pVari, const QString &pValu)
{
    SettingsReadResult r;
    r.values = fConfValues();
    applySettingsPair(pVari, pValu, fConfContext(), &r);
    fConfTake(r);
}

void winMain::fConfRead()
{
    SettingsReadResult r;
    // A file that is not there (no settings saved for this title file) is
    // no error: the settings in force stay.
    if (!readSettingsFile(fConfPath(gConf), fConfValues(), fConfContext(), &r))
        return;
    fConfTake(r);
    fConfSprd();
}

void winMain::fConfSprd()
{
    if (gLang == 1)
        fLAll();
    if (!gLogo)
        fWindBack();
    gRowsFont = objRow0.font;
    fRowsFramCent();
    fRowsAdapt();
    if (fraMenu)
        fraMenu->move(fraMenu->iX, fraMenu->iY);
    if (diaGrid)
        diaGrid->setGeometry(diaGrid->iX, diaGrid->iY, diaGrid->iW, diaGrid->iH);
}

bool winMain::fConfWrit()
{
    if (gConf != 1 && gConf != 2)
        return false;
    const QString sPath = fConfPath(gConf);
    QString sError;
    if (!writeSettingsFile(sPath, writeSettings(fConfValues(), gGridCols), &sError)) {
        // No flag: a Load choice must never offer a file that is not there.
        fWindMess(fL("msgConfWriteFail") + "|" + sPath + "|" + sError, fL("butOkOk"), QString());
        return false;
    }
    if (gConf == 1)
        gSettGene = true;
    else
        gSettFile = true;
    fWindMess(fL("msgConfWriteDone"), fL("butOkOk"), QString());
    return true;
}

QString winMain::fConfWritRowx(int iR)
{
    return settingsLineBlock(fConfValues(), iR, gGridCols).join(QString());
}

QString winMain::fConfWritLine(const QString &sText, const QString &sComm) const
{
    return settingsLine(sText, sComm);
}
