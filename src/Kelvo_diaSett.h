// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Kelvo_diaSkin.h"

#include <cstddef>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class butDspi;
class butSpin;
class butToolX;

// The settings window: a skinned frame holding the tab widget with the pages
// Display, Advanced, General and Save / Load. Built once at start-up, hidden,
// and only shown and hidden after that. It owns the controls of its pages;
// winMain keeps the operations they call. A control that its page has not
// built is null.
class diaSettSkin : public diaSkin
{
    Q_OBJECT
public:
    static constexpr int kWidt = 690;
    static constexpr int kHeig = 310;

    // pTabs: the four tab texts, in page order.
    diaSettSkin(QWidget *parent, QFrame *menu, const QString &title, const QStringList &pTabs);

    QTabWidget *tabSett;   // the pages, tabs on top
    QWidget *tabRows;      // Display: all lines and the frame
    QWidget *tabShed;      // Advanced: each line apart
    QWidget *tabGene;      // General: grid, language, taskbar, second lines, jump step
    QWidget *tabSave;      // Save / Load

    // Display page: the frame and all lines together.
    QLabel *texRowsFram = nullptr, *texRowsLoca = nullptr, *texRowsDime = nullptr;
    QLabel *texRowsSpac = nullptr, *texRowsBack = nullptr, *labWindBack = nullptr;
    QLabel *texRowsText = nullptr, *labTextFont = nullptr, *labRowsOutl = nullptr;
    QLabel *texRowsRota = nullptr, *labTextAliH = nullptr, *labTextAliV = nullptr;
    butToolX *butLocaUpup = nullptr, *butLocaLeft = nullptr, *butLocaCent = nullptr;
    butToolX *butLocaRigh = nullptr, *butLocaDown = nullptr;   // frame moves, centre marker
    butSpin *spiRowsDimH = nullptr, *spiRowsDimV = nullptr;   // frame width, line height
    QLabel *labRowsDimH = nullptr, *labRowsDimV = nullptr;    // "H.", "V."
    butSpin *spiRowsSpac = nullptr;                           // spacing below the lines
    QPushButton *butTextBack = nullptr;                       // line background colour
    QPushButton *butWindBack = nullptr, *butTestCard = nullptr; // screen colour, test card
    QPushButton *butFont = nullptr, *butTextColo = nullptr;  // line font, text colour
    butSpin *spiRowsOutl = nullptr;                           // outline thickness
    QPushButton *butRowsOutl = nullptr;                       // outline colour
    butDspi *spiRowsRota = nullptr;                           // rotation, degrees
    butToolX *butHoriLeft = nullptr, *butHoriCent = nullptr, *butHoriRigh = nullptr;
    butToolX *butVertTopy = nullptr, *butVertCent = nullptr, *butVertBott = nullptr;
    QLabel *labSettLin1 = nullptr;                            // separator
    QLabel *labVers = nullptr;                                // "Version ..."

    // General page.
    QLabel *labGridFont = nullptr, *labGridColo = nullptr, *labWorkLang = nullptr;
    QLabel *labTaskShow = nullptr, *labSettLin2 = nullptr, *labJumpBase = nullptr;
    QPushButton *butGridFont = nullptr;                       // grid font
    QRadioButton *radGridDark = nullptr, *radGridWhit = nullptr; // grid style
    QRadioButton *radLangEngl = nullptr, *radLangOthe = nullptr; // interface language
    QRadioButton *radTaskShow = nullptr, *radTaskHide = nullptr; // taskbar shown
    QCheckBox *chkSecoText = nullptr, *chkSecoItal = nullptr; // second-line options
    QCheckBox *chkPrvwShow = nullptr, *chkPrvwBlin = nullptr; // preview shown, blind cueing
    butDspi *spiJumpBase = nullptr;                           // one jump, seconds
    QLabel *labScrnAudi = nullptr;                            // "Audience screen"
    QComboBox *cmbScrnAudi = nullptr;                         // the whole desktop, or a screen
    QLabel *labOscxPort = nullptr, *labOscxStat = nullptr;  // desk control: caption, state
    butSpin *spiOscxPort = nullptr;                           // ... its UDP port, 0 off
    QLineEdit *ediOscxAddr = nullptr;                         // ... the address, empty all

    // Save / Load page.
    QPushButton *butSettSavG = nullptr, *butSettSavF = nullptr; // save general, file
    QPushButton *butSettLoaG = nullptr, *butSettLoaF = nullptr; // load general, file
    QPushButton *butSettLoaB = nullptr;                       // load defaults
    QLabel *labSettLin4 = nullptr;                            // separator

    // Advanced page: row captions, measurements, the statistics choice.
    QLabel *labShedShow = nullptr, *labShedText = nullptr, *labShedBack = nullptr;
    QLabel *labShedHeig = nullptr, *labShedSpac = nullptr, *labShedRota = nullptr;
    QLabel *labShedHori = nullptr, *labShedVert = nullptr, *labShedOutl = nullptr;
    QLabel *labScreSize = nullptr, *labRowsCent = nullptr, *labRowsLoca = nullptr;
    QLabel *labRowsSize = nullptr, *labMenuLoca = nullptr, *labMenuSize = nullptr;
    QLabel *labGridLoca = nullptr, *labGridSize = nullptr;
    QLabel *labGridCol[7] = {};                               // [3..6]: grid columns 3 to 6
    QRadioButton *radShedStat = nullptr;                      // measurements shown

    // Advanced page, one entry per display line: [0] all lines, [1..4] lines 1 to 4.
    QLabel *labShedTit[5] = {};       // column titles
    QLabel *labShedLin[5] = {};       // column separators
    QRadioButton *radShedSho[5] = {}; // line shown (lines 1 to 4)
    QPushButton *butShedFon[5] = {};  // font
    QPushButton *butShedFor[5] = {};  // text colour
    QPushButton *butShedBac[5] = {};  // background colour
    QPushButton *butShedOut[5] = {};  // outline colour
    butSpin *spiShedHei[5] = {};      // height
    butSpin *spiShedSpa[4] = {};      // bottom spacing (line 4 has none)
    butDspi *spiShedRot[5] = {};      // rotation
    butSpin *spiShedOut[5] = {};      // outline thickness
    butToolX *butShedHoL[5] = {}, *butShedHoC[5] = {}, *butShedHoR[5] = {}; // horizontal
    butToolX *butShedVeT[5] = {}, *butShedVeC[5] = {}, *butShedVeB[5] = {}; // vertical
    QFrame *fraShedHid[5] = {};       // covers of lines not shown (lines 1 to 4)

    void fSettTabsText(const QStringList &pTabs); // the tab texts, in page order
};

// A control of one of the window's per-line families for line k: null
// before the window is built and while its page lacks it.
template <class T, std::size_t N>
T *fSettCtl(const diaSettSkin *pSett, T *const (diaSettSkin::*pFamily)[N], int k)
{
    return pSett ? (pSett->*pFamily)[k] : nullptr;
}
