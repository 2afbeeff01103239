// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_winMain.h"

#include "Kelvo_diaButt.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_font.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_pickSkin.h"
#include "Kelvo_rowSkin.h"

#include "LogFile.h"
#include "SaveWhole.h"
#include "SettingsFile.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

// Every picker that is open closes with its flag.
void winMain::fClearPick()
{
    auto shut = [](bool &bOpen, QWidget *pick) {
        bOpen = false;
        if (pick)
            pick->close();
    };
    shut(gFontDial, diaFont);
    shut(gBackDial, diaColoBack);
    shut(gColoDial, diaColoText);
    shut(gOutlDial, diaColoOutl);
    shut(gWindDial, diaColoWind);
    shut(gGridDial, diaFontGrid);
}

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
    fSettClos();
    fFileInfoShut();
    diaGrid->fRePosi();
    fGridEditEnab();
    fClearPick();
    fHelpShut();
    fPrvwDisa();

    gPlay = false;
    gInit = false;
    objAuto.dropJump();
    gAcce = 0;
    labTime->setText("00:00:00");
    labPuls->setText("");
    labJump->setText("");

    if (gGridShow)
        griText->setCurrentCell(0, 1);
}

// ---------------------------------------------------------------- settings choice

void winMain::fConfDial()
{
    gSettGene = QFile::exists(fConfPath(1));
    gSettFile = QFile::exists(fConfPath(2));
    fSettAdapt();

    const int iW = 300;
    auto *dial = new diaConfSkin(winWind, fraMenu, fL("diaConf"), iW, 170, -1, -1);
    diaConf = dial;
    dial->setAttribute(Qt::WA_DeleteOnClose);
    dial->setModal(true);
    auto choice = [&](const char *sKey, int y, bool bOn) {
        auto *radio = new QRadioButton(fL(sKey), dial);
        radio->setObjectName(sKey);
        radio->move(10, y);
        radio->setEnabled(bOn);
        radio->setStyleSheet(bOn ? "background-color:transparent;color:#ffffff;border:none;"
                                 : "background-color:transparent;color:#555555;border:none;");
        return radio;
    };
    radConfFile = choice("radConfFile", 40, gSettFile);
    radConfGene = choice("radConfGene", 60, gSettGene);
    radConfCurr = choice("radConfCurr", 80, true);
    radConfDefa = choice("radConfDefa", 100, true);
    if (gSettFile)
        radConfFile->setChecked(true);
    else if (gSettGene)
        radConfGene->setChecked(true);
    else
        radConfCurr->setChecked(true);

    butConfOkok = new QPushButton(QIcon(":/Imag/Kelvo_okok.png"), fL("butConfOkok"), dial);
    butConfOkok->setObjectName("butConfOkok");
    butConfOkok->setIconSize(QSize(16, 16));
    butConfOkok->setGeometry(iW / 2 - 35, 130, 70, 20);
    connect(butConfOkok, &QPushButton::clicked, this, &winMain::fConfDialRepo);
    // Return takes the choice as it stands; the frame keeps the focus, so
    // the show's keys still reach their commands.
    butConfOkok->setDefault(true);
    dial->show();
    dial->activateWindow();
    dial->exec();
}

void winMain::fConfDialRepo()
{
    if (!diaConf)
        return;
    if (radConfDefa->isChecked()) {
        gConf = 0;
        fConfRead();
    } else if (radConfGene->isChecked()) {
        gConf = 1;
        fConfRead();
    } else if (radConfFile->isChecked()) {
        gConf = 2;
        fConfRead();
    }
    // Current settings: nothing is read and gConf stays.
    fWindBack();
    diaConf->close();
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

// Copies a value out of the program into the settings values ...
template <class T>
void fConfOut(const T &home, T &value) { value = home; }
void fConfOut(const QColor &home, QString &value) { value = home.name(); }
void fConfOut(const QFont &home, SettingsFont &value) { value = fConfFont(home); }

// ... and back in.
template <class T>
void fConfIn(T &home, const T &value) { home = value; }
void fConfIn(QColor &home, const QString &value) { fConfColoTake(home, value); }
void fConfIn(QFont &home, const SettingsFont &value) { fConfFontTake(home, value); }

template <class Frame, class Rect, class Copy>
void fConfBindRect(Frame &frame, Rect &rect, Copy copy)
{
    copy(frame.iX, rect.x);
    copy(frame.iY, rect.y);
    copy(frame.iW, rect.w);
    copy(frame.iH, rect.h);
}

template <class Row, class Line, class Copy>
void fConfBindLine(Row &R, Line &l, Copy copy)
{
    copy(R.colB, l.colB);
    copy(R.colF, l.colF);
    copy(R.colO, l.colO);
    copy(R.font, l.font);
    copy(R.heig, l.heig);
    copy(R.savH, l.savH);
    copy(R.hori, l.hori);
    copy(R.outl, l.outl);
    copy(R.rota, l.rota);
    copy(R.show, l.show);
    copy(R.spac, l.spac);
    copy(R.savS, l.savS);
    copy(R.vert, l.vert);
    copy(R.widt, l.widt);
    copy(R.x, l.x);
    copy(R.y, l.y);
}

// Every settings value beside its home in the program: fConfValues walks
// this one way (copy is fConfOut), fConfTake the other (fConfIn), so that a
// value is bound in one place. Widgets not built yet are passed over.
template <class Main, class Values, class Copy>
void fConfBind(Main &w, Values &v, Copy copy)
{
    copy(w.gRowsHcen, v.centH);
    copy(w.gRowsVcen, v.centV);
    if (w.diaGrid) {
        fConfBindRect(*w.diaGrid, v.grid, copy);
        copy(w.diaGrid->bLink, v.gridLink);
    }
    if (w.fraMenu) {
        fConfBindRect(*w.fraMenu, v.menu, copy);
        copy(w.fraMenu->bLink, v.menuLink);
    }
    copy(w.gGridColoDark, v.gridDark);
    copy(w.gGridFont, v.gridFont);
    copy(w.gJumpBase, v.jumpBase);
    copy(w.gLang, v.lang);
    objRows winMain::*const rows[] = {&winMain::objRow0, &winMain::objRow1, &winMain::objRow2,
                                      &winMain::objRow3, &winMain::objRow4};
    for (int k = 0; k <= 4; ++k)
        fConfBindLine(w.*rows[k], v.rows[k], copy);
    copy(w.objRowsHeig.valu, v.rowsHone);
    copy(w.objRowsNumb.valu, v.rowsNumb);
    copy(w.objRowsSpac.valu, v.rowsSpac);
    if (w.fraRows)
        fConfBindRect(*w.fraRows, v.frame, copy);
    copy(w.gSecoItal, v.secoItal);
    copy(w.gSecoText, v.secoText);
    copy(w.gWindBack, v.windBack);
    copy(w.gWindScrnAudi, v.scrnAudi);
    copy(w.gPrvwShow, v.prvwShow);
    copy(w.gPrvwBlin, v.prvwBlin);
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
    fConfBind(*this, v, [](const auto &home, auto &value) { fConfOut(home, value); });
    v.oscPort = gOscxPort;
    v.oscAddr = gOscxAddr;
    v.webPort = gWebxPort;
    return v;
}

SettingsContext winMain::fConfContext() const
{
    // The bar and the grid window are placed on the operator's area; the
    // display's width keeps its own bound (the audience screen's).
    SettingsContext ctx = SettingsContext::forScreen(objOper.widt, objOper.heig);
    ctx.rowsNumb = fConfBounds(objRowsNumb);
    ctx.rowsHeig = fConfBounds(objRowsHeig);
    ctx.rowsSpac = fConfBounds(objRowsSpac);
    ctx.rowsWidt = fConfBounds(objRowsWidt);
    ctx.rowsOutl = fConfBounds(objRowsOutl);
    ctx.rowsRota = {objRowsRota.dmin, objRowsRota.dmax, objRowsRota.dbas};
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
    const QString sAudi = gWindScrnAudi;
    fConfBind(*this, v, [](auto &home, const auto &value) { fConfIn(home, value); });
    if (gWindScrnAudi != sAudi) {
        gWindAudiGone = false;
        fWindScrn();
    }
    // The desk and the phones' feed listen on this machine's network,
    // whichever show is opened: the general settings alone say where, never
    // a title file's or the defaults.
    if (gConf == 1) {
        fOscxTake(v.oscPort, v.oscAddr);
        gWebxPort = v.webPort;
    }
    if (diaSett) {
        // The window shows what was read; its handlers do not run again.
        diaSettSkin *S = diaSett;
        const QSignalBlocker b1(S->radLangEngl), b2(S->radLangOthe), b3(S->chkSecoText),
            b4(S->chkSecoItal);
        (gLang == 1 ? S->radLangOthe : S->radLangEngl)->setChecked(true);
        S->chkSecoText->setChecked(gSecoText);
        S->chkSecoItal->setChecked(gSecoItal);
        fSpinSet(S->spiJumpBase, gJumpBase);
        for (int k = 1; k <= 4; ++k)
            if (QRadioButton *choice = S->radShedSho[k]) {
                const QSignalBlocker block(choice);
                choice->setChecked(fRowsObj(k).show);
            }
    }
    fPrvwConf();
    if (butGridLink)
        butGridLink->setIcon(QIcon(QPixmap(v.gridLink ? ":/Imag/Kelvo_link_none.png"
                                                       : ":/Imag/Kelvo_link_done.png")));
    // The bar's width is its layout's: laid out again for the mode the
    // file's Menu-W asked for, which also centres it under default and
    // general settings.
    if (r.menuMode >= 0 && fraMenu)
        fMenuAdapt(r.menuMode);
    fWebxTake();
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
    if (r.values.scrnAudi != gWindScrnAudi) {
        // Another audience screen: the screens laid out first, then the file
        // read again, its places taken on the screens they were saved for.
        gWindScrnAudi = r.values.scrnAudi;
        gWindAudiGone = false;
        fWindScrn();
        if (!readSettingsFile(fConfPath(gConf), fConfValues(), fConfContext(), &r))
            return;
    }
    fConfTake(r);
    fConfSprd();
}

void winMain::fConfSprd()
{
    // The texts follow the language the file names, whichever was showing.
    if (gLang == 1 || gLangLoad != gLang)
        fLAll();
    if (!gLogo)
        fWindBack();
    gRowsFont = objRow0.font;
    // The grid font read takes effect with the next load, which lays the grid out.
    fGridFontHeig();
    // The scheme read, at once (fGridColo turns to the other one).
    gGridColoDark = !gGridColoDark;
    fGridColo();
    fRowsFramCent();
    fRowsAdapt();
    // Settings saved on a larger screen put nothing off this one: what does
    // not fit is pushed back onto it, what fits stays where it was saved.
    const SettingsValues placed = settingsOnScreen(fConfValues(), fConfContext());
    if (fraMenu) {
        fraMenu->iX = placed.menu.x;
        fraMenu->iY = placed.menu.y;
        fraMenu->move(fraMenu->iX, fraMenu->iY);
    }
    if (diaGrid) {
        const SettingsRect &g = placed.grid;
        diaGrid->iX = g.x;
        diaGrid->iY = g.y;
        diaGrid->iW = g.w;
        diaGrid->iH = g.h;
        diaGrid->setGeometry(g.x, g.y, g.w, g.h);
    }
}

bool winMain::fConfWrit()
{
    if (gConf != 1 && gConf != 2)
        return false;
    const QString sPath = fConfPath(gConf);
    // The settings folder may have been deleted while the program ran: made
    // again as at start-up, the folder alone.
    if (gConf == 1 && !QFileInfo(gHome).isDir())
        QDir().mkdir(gHome);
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
    fSettAdapt();
    fWindMess(fL("msgConfWriteDone"), fL("butOkOk"), QString());
    return true;
}

// A save cut short (the program killed while writing) leaves its unfinished
// copy beside the file it was to replace. Only the copies of the files we
// write are removed: the general settings, and the title file's own settings
// and log once one is chosen.
void winMain::fConfTidy()
{
    removeStaleCopies(settingsGeneralPath(gHome));
    if (!gFile.isEmpty()) {
        removeStaleCopies(settingsTitlePath(gFile));
        removeStaleCopies(logFilePath(gFile));
        removeStaleCopies(showRecordPath(gFile));
    }
}
