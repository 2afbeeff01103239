// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window: built once while the program starts, hidden; its
// Display and General pages, and showing, closing and refreshing it.
#include "Kelvo_winMain.h"

#include "Kelvo_diaButt.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_rowSkin.h"

#include "LangCheck.h"
#include "LangFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <type_traits>

namespace {
// The two sheets differ only in the text colour; fSettAdapt sets one of them together with the
// button's enabled state, so both must be changed alike.
const char *const kLoadOn = "background-color:transparent;color:#ffffff;border:none;";
const char *const kLoadOff = "background-color:transparent;color:#555555;border:none;";
// Beside a push button's icon and text: the gap between them, the shared
// sheet's padding on the left (and as much on the right) and the border.
const int kButtRoom = 4 + 2 + 2 + 2 + 2;
// Beside the version's text: its border and a margin on each side.
const int kVersRoom = 2 + 8;

// A button of the Display page: the window's field, its name and text key,
// icon, place in its box and command.
template <class B>
struct SettButt
{
    // A pointer to member says which field to fill without needing a window, so the tables can be
    // constants that exist before fSettCrea has made diaSett. B ties the field's type to the kind
    // of button that is built for it.
    B *diaSettSkin::*field;
    const char *key;
    const char *icon;
    int x, y;
    void (winMain::*slot)();
};
using SettTool = SettButt<butToolX>;
using SettPush = SettButt<QPushButton>;

// The places form a cross with 20 px steps round the centre button at 29, 27: left at x 9, right
// at x 49, up at y 7, down at y 47. They count from the corner of the box, not of the page.
const SettTool kRowsLoca[5] = {
    {&diaSettSkin::butLocaUpup, "butLocaUpup", ":/Imag/Kelvo_xupx.png", 29, 7, &winMain::fRowsLocU},
    {&diaSettSkin::butLocaLeft, "butLocaLeft", ":/Imag/Kelvo_xlef.png", 9, 27, &winMain::fRowsLocL},
    {&diaSettSkin::butLocaCent, "butLocaCent", ":/Imag/Kelvo_cent.png", 29, 27, &winMain::fRowsLocC},
    {&diaSettSkin::butLocaRigh, "butLocaRigh", ":/Imag/Kelvo_xrig.png", 49, 27, &winMain::fRowsLocR},
    {&diaSettSkin::butLocaDown, "butLocaDown", ":/Imag/Kelvo_xdow.png", 29, 47, &winMain::fRowsLocD}};
// The key is the button's object name as well as its text key. fSettText finds the text again
// through the object name, so a key changed here must also exist among the language texts.
const SettPush kRowsBack[1] = {
    {&diaSettSkin::butTextBack, "butTextBack", ":/Imag/Kelvo_colo.png", 3, 3, &winMain::fRowsBack}};
const SettPush kRowsWind[2] = {
    {&diaSettSkin::butWindBack, "butWindBack", ":/Imag/Kelvo_colo.png", 3, 3, &winMain::fWindBackDial},
    {&diaSettSkin::butTestCard, "butTestCard", ":/Imag/Kelvo_test.png", 3, 28, &winMain::fTestTogg}};
const SettPush kRowsFont[2] = {
    {&diaSettSkin::butFont, "butFont", ":/Imag/Kelvo_font.png", 3, 4, &winMain::fRowsFont},
    {&diaSettSkin::butTextColo, "butTextColo", ":/Imag/Kelvo_colo.png", 3, 28, &winMain::fRowsColo}};
const SettPush kRowsOutl[1] = {
    {&diaSettSkin::butRowsOutl, "butRowsOutl", ":/Imag/Kelvo_colo.png", 3, 28, &winMain::fRowsOutl}};
// Three buttons in steps of 22 px: x 7, 29 and 51 in a box 75 px wide. The vertical table below
// uses the same places.
const SettTool kRowsHori[3] = {
    {&diaSettSkin::butHoriLeft, "butHoriLeft", ":/Imag/Kelvo_hori_left.png", 7, 7, &winMain::fRowsHoriLef0},
    {&diaSettSkin::butHoriCent, "butHoriCent", ":/Imag/Kelvo_hori_cent.png", 29, 7, &winMain::fRowsHoriCen0},
    {&diaSettSkin::butHoriRigh, "butHoriRigh", ":/Imag/Kelvo_hori_righ.png", 51, 7, &winMain::fRowsHoriRig0}};
const SettTool kRowsVert[3] = {
    {&diaSettSkin::butVertTopy, "butVertTopy", ":/Imag/Kelvo_vert_topy.png", 7, 7, &winMain::fRowsVertTop0},
    {&diaSettSkin::butVertCent, "butVertCent", ":/Imag/Kelvo_vert_cent.png", 29, 7, &winMain::fRowsVertCen0},
    {&diaSettSkin::butVertBott, "butVertBott", ":/Imag/Kelvo_vert_bott.png", 51, 7, &winMain::fRowsVertBot0}};

// The program's version in the corner of page pPage.
QLabel *fSettVers(QWidget *pPage, const QString &sVers)
{
    auto *label = new QLabel("Version " + sVers, pPage);
    label->setObjectName("labVers");
    label->setStyleSheet("color:#0055aa;border:1px solid #0055aa;");
    label->setAlignment(Qt::AlignCenter);
    // Its right edge on the separator's; wider to the left when the text
    // would touch the frame.
    label->ensurePolished();
    // A text 60 px across needs 70, so the floor of 75 holds and the label starts at 600; one of
    // 80 px needs 90 and starts at 585. Both end at 675, which is 10 + 665, the end of the line
    // from fSettLine.
    const int iVers = qMax(75, label->fontMetrics().horizontalAdvance(label->text()) + kVersRoom);
    label->setGeometry(675 - iVers, 217, iVers, 25);
    return label;
}

// The buttons of a table in pBox, in its order, each with its command.
template <class B, std::size_t N>
void fSettRowsButt(winMain &w, QWidget *pBox, const SettButt<B> (&pList)[N])
{
    // The table comes in as a reference to an array, so its length N is deduced and a row added to
    // a table needs no count changed here. The branch on B is taken at compile time because the
    // two makers return different pointer types and an ordinary if would not compile.
    for (const SettButt<B> &b : pList) {
        B *button;
        if constexpr (std::is_same_v<B, butToolX>)
            button = w.fSettTool(pBox, b.key, b.icon, b.x, b.y);
        else
            button = w.fSettButt(pBox, b.key, b.icon, b.x, b.y);
        // Writes the new button into the field that the row names. The window must exist by now,
        // which is why fSettCrea makes it before it calls the page builders.
        w.diaSett->*b.field = button;
        QObject::connect(button, &B::clicked, &w, b.slot);
    }
}

// The shared sheet makes every push button 70 px wide inside, which cuts
// the longer texts with their icons: as wide as the text in the button's font.
void fSettButtFit(QPushButton *pButt)
{
    // The font from the style sheet counts only once the button is polished; measured earlier, the
    // text could get the width of another font.
    pButt->ensurePolished();
    // A text of 60 px with an icon of 16 px needs 60 + 16 + 12 = 88 px, the 12 being kButtRoom.
    const int iNeed = pButt->fontMetrics().horizontalAdvance(pButt->text())
        + pButt->iconSize().width() + kButtRoom;
    const QSize hint = pButt->sizeHint();
    // The width is worked out afresh and not compared with the present one, so a button also gets
    // narrower again when a shorter text follows a long one. Captions in fSettLabeFit only grow.
    pButt->resize(qMax(hint.width(), iNeed), hint.height());
}

// A caption that a new text would not fit grows, keeping its height; a
// right-aligned one grows to the left.
void fSettLabeFit(QLabel *pLabe)
{
    const int iNeed = qMax(pLabe->minimumWidth(), pLabe->sizeHint().width());
    const int iMore = iNeed - pLabe->width();
    if (iMore <= 0)
        return;
    // Moving left by the same amount as the width grows keeps the right edge in place: a caption
    // at x 405, 80 px wide, that needs 95 moves to 390 and still ends at 485. The alignment also
    // holds the vertical flags, hence the test of one bit and not of equality.
    if (pLabe->alignment() & Qt::AlignRight)
        pLabe->move(pLabe->x() - iMore, pLabe->y());
    pLabe->resize(iNeed, pLabe->height());
}
} // namespace

// Makes a caption whose object name is its text key, which lets fSettText look the text up again
// after a change of language. iMinW is a floor for the width, kept by the label itself, so
// fSettLabeFit finds it there later.
QLabel *winMain::fSettLabe(QWidget *pPage, const QString &sKey, int x, int y, int iMinW)
{
    auto *label = new QLabel(fL(sKey), pPage);
    label->setObjectName(sKey);
    label->setMinimumWidth(iMinW);
    label->move(x, y);
    label->ensurePolished();
    const QSize hint = label->sizeHint();
    label->resize(qMax(iMinW, hint.width()), hint.height());
    return label;
}

// Only builds, names, places and sizes the button. Storing it in a field of the window and
// connecting its command are left to the caller, as fSettRowsButt and fSettCreaGene do.
QPushButton *winMain::fSettButt(QWidget *pBox, const QString &sKey, const char *pIcon, int x,
                                int y)
{
    auto *button = new QPushButton(QIcon(pIcon), " " + fL(sKey), pBox);
    button->setObjectName(sKey);
    button->move(x, y);
    fSettButtFit(button);
    return button;
}

// Unlike fSettButt this has no fitting step, as the text does not set the size of a tool button.
butToolX *winMain::fSettTool(QWidget *pBox, const QString &sKey, const char *pIcon, int x, int y)
{
    auto *button = new butToolX(pBox);
    button->setObjectName(sKey);
    button->setIcon(QIcon(pIcon));
    button->setText(fL(sKey));
    button->move(x, y);
    return button;
}

// The line is a label without text, 1 px high, seen only by its background colour. The place is
// fixed, so it lies at the same height on each page that asks for one.
QLabel *winMain::fSettLine(QWidget *pPage, const QString &sName)
{
    auto *line = new QLabel(pPage);
    line->setObjectName(sName);
    line->setStyleSheet("background-color:#333333;");
    line->setGeometry(10, 110, 665, 1);
    return line;
}

// The window comes first because the page builders take their pages and fields from diaSett.
// fWindAudiList follows fSettCreaGene, which makes the list it fills. Meant to run once: a second
// run would connect butSett again, and one click would then call fSettShow twice, opening the
// window and closing it at once.
void winMain::fSettCrea()
{
    diaSett = new diaSettSkin(winWind, fraMenu, fL("diaSett"),
                              {fL("tabSett0"), fL("tabSett1"), fL("tabSett2"), fL("tabSett3")});
    diaSett->hide();
    // Closing from the window itself takes the same path as closing with the settings button, so
    // gSettShow cannot stay true for a window that is gone.
    connect(diaSett, &diaSkin::sClosed, this, &winMain::fSettClos);
    fSettCreaRows();
    fSettCreaShed();
    fSettCreaGene();
    fSettCreaSave();
    fWindAudiList();
    if (butSett)
        connect(butSett, &QToolButton::clicked, this, &winMain::fSettShow);
}

// Builds two rows of groups: captions at y 10 with their boxes at 30, and captions at y 120 with
// their boxes at 140. Controls are children of their box, so their places count from its corner
// and Qt deletes them with the page.
void winMain::fSettCreaRows()
{
    diaSettSkin *S = diaSett;
    QWidget *P = S->tabRows;

    S->texRowsFram = fSettLabe(P, "texRowsFram", 10, 10);

    S->texRowsLoca = fSettLabe(P, "texRowsLoca", 105, 10);
    auto *grpLoca = new grpSkin(P, 75, 70, 105, 30);
    fSettRowsButt(*this, grpLoca, kRowsLoca);

    S->texRowsDime = fSettLabe(P, "texRowsDime", 205, 10);
    auto *grpDime = new grpSkin(P, 75, 70, 205, 30);
    S->spiRowsDimH = new butSpin(grpDime, 6, 7, objRowsWidt.mini, objRowsWidt.maxi, 2,
                                 objRowsWidt.maxi);
    S->spiRowsDimH->setObjectName("spiRowsDimH");
    S->labRowsDimH = new QLabel("H.", grpDime);
    S->labRowsDimH->setMaximumWidth(20);
    S->labRowsDimH->move(54, 7);
    S->spiRowsDimV = new butSpin(grpDime, 6, 32, objRowsHeig.mini, objRowsHeig.maxi, 1, 30);
    S->spiRowsDimV->setObjectName("spiRowsDimV");
    S->labRowsDimV = new QLabel("V.", grpDime);
    S->labRowsDimV->setMaximumWidth(20);
    S->labRowsDimV->move(54, 32);
    // Connected after the boxes are built, so the values they start with do not reach fRowsDimH
    // and fRowsDimV. A value set later by code does reach them, unless signals are blocked, since
    // valueChanged does not tell code from user.
    connect(S->spiRowsDimH, &QSpinBox::valueChanged, this, &winMain::fRowsDimH);
    connect(S->spiRowsDimV, &QSpinBox::valueChanged, this, &winMain::fRowsDimV);

    S->texRowsSpac = fSettLabe(P, "texRowsSpac", 305, 10);
    auto *grpSpac = new grpSkin(P, 75, 40, 305, 30);
    S->spiRowsSpac = new butSpin(grpSpac, 6, 7, objRowsSpac.mini, objRowsSpac.maxi, 1, 0);
    S->spiRowsSpac->setObjectName("spiRowsSpac");
    connect(S->spiRowsSpac, &QSpinBox::valueChanged, this, &winMain::fRowsSpac);

    S->texRowsBack = fSettLabe(P, "texRowsBack", 405, 10);
    auto *grpBack = new grpSkin(P, 75, 40, 405, 30);
    fSettRowsButt(*this, grpBack, kRowsBack);

    S->labWindBack = fSettLabe(P, "labWindBack", 595, 10);
    // 10 px wider to the left than planned: "Test card" needs it in our font.
    auto *grpWind = new grpSkin(P, 90, 70, 585, 30);
    fSettRowsButt(*this, grpWind, kRowsWind);

    S->texRowsText = fSettLabe(P, "texRowsText", 10, 120);

    S->labTextFont = fSettLabe(P, "labTextFont", 105, 120);
    auto *grpFont = new grpSkin(P, 75, 70, 105, 140);
    fSettRowsButt(*this, grpFont, kRowsFont);

    S->labRowsOutl = fSettLabe(P, "labRowsOutl", 205, 120);
    auto *grpOutl = new grpSkin(P, 75, 70, 205, 140);
    S->spiRowsOutl = new butSpin(grpOutl, 6, 7, objRowsOutl.mini, objRowsOutl.maxi, 1, 0);
    S->spiRowsOutl->setObjectName("spiRowsOutl");
    connect(S->spiRowsOutl, &QSpinBox::valueChanged, this, &winMain::fRowsOutlThik);
    // The button shares the box with the spin box above it: the spin box stands at y 7, and the
    // table puts the button at y 28.
    fSettRowsButt(*this, grpOutl, kRowsOutl);

    S->texRowsRota = fSettLabe(P, "texRowsRota", 305, 120);
    auto *grpRota = new grpSkin(P, 75, 40, 305, 140);
    S->spiRowsRota = new butDspi(grpRota, 6, 7, objRowsRota.dmin, objRowsRota.dmax, 0.1, 0.0, 1);
    S->spiRowsRota->setObjectName("spiRowsRota");
    // The suffix is only shown; the value passed to fRowsRota is the bare number.
    S->spiRowsRota->setSuffix("°");
    connect(S->spiRowsRota, &QDoubleSpinBox::valueChanged, this, &winMain::fRowsRota);

    S->labTextAliH = fSettLabe(P, "labTextAliH", 405, 120, 80);
    auto *grpHori = new grpSkin(P, 75, 40, 405, 140);
    fSettRowsButt(*this, grpHori, kRowsHori);

    S->labTextAliV = fSettLabe(P, "labTextAliV", 505, 120, 80);
    auto *grpVert = new grpSkin(P, 75, 40, 505, 140);
    fSettRowsButt(*this, grpVert, kRowsVert);

    S->labSettLin1 = fSettLine(P, "labSettLin1");
    S->labVers = fSettVers(P, gVers);
}

// Builds the General page from the state held in the program's variables, such as gGridColoDark,
// gLang, gJumpBase and gSrtx, so these must have their values before the window is made.
void winMain::fSettCreaGene()
{
    diaSettSkin *S = diaSett;
    QWidget *P = S->tabGene;
    // Radio buttons with the same parent exclude each other, so the box passed in is what makes a
    // pair. Two pairs put in one box would become a single choice of four.
    auto radio = [](QWidget *pBox, const QString &sName, const QString &sText, int y) {
        auto *choice = new QRadioButton(sText, pBox);
        choice->setObjectName(sName);
        choice->move(3, y);
        return choice;
    };

    S->labGridFont = fSettLabe(P, "labGridFont", 10, 10);
    auto *grpGrid = new grpSkin(P, 75, 40, 10, 30);
    S->butGridFont = fSettButt(grpGrid, "butFont", ":/Imag/Kelvo_font.png", 3, 3);
    // The button borrows the text key of the Display page's font button and then gets a name of
    // its own, so the two can be told apart. That name is no longer its text key, so the loop in
    // fSettText, which looks texts up by name, must not include it.
    S->butGridFont->setObjectName("butGridFont");
    connect(S->butGridFont, &QPushButton::clicked, this, &winMain::fGridFontDial);

    S->labGridColo = fSettLabe(P, "labGridColo", 110, 10);
    auto *grpColo = new grpSkin(P, 75, 40, 110, 30);
    S->radGridDark = radio(grpColo, "radGridDark", fL("radGridDark"), 3);
    S->radGridWhit = radio(grpColo, "radGridWhit", fL("radGridWhit"), 19);
    (gGridColoDark ? S->radGridDark : S->radGridWhit)->setChecked(true);
    // The signal clicked comes from the user and not from setChecked, so choosing the initial
    // button above does not run the command. The other pairs on this page rely on this too.
    connect(S->radGridDark, &QRadioButton::clicked, this, &winMain::fGridColoTogg);
    connect(S->radGridWhit, &QRadioButton::clicked, this, &winMain::fGridColoTogg);

    S->labWorkLang = fSettLabe(P, "labWorkLang", 310, 10);
    auto *grpLang = new grpSkin(P, 75, 40, 310, 30);
    S->radLangEngl = radio(grpLang, "radLangEngl", "English", 3);
    // The working folder's language, else the French one held by the program:
    // the button bears its name from the start.
    LangTable other;
    readLangFile(langFileOtherInForce(), &other);
    // When the table has no name, as after a file that could not be read, the button falls back to
    // the program's own text for it.
    S->radLangOthe = radio(grpLang, "radLangOthe",
                           other.name.isEmpty() ? fL("radLangOthe") : other.name, 19);
    (gLang == 1 ? S->radLangOthe : S->radLangEngl)->setChecked(true);
    connect(S->radLangEngl, &QRadioButton::clicked, this, &winMain::fLAll);
    connect(S->radLangOthe, &QRadioButton::clicked, this, &winMain::fLAll);

    S->labTaskShow = fSettLabe(P, "labTaskShow", 410, 10, 80);
    auto *grpTask = new grpSkin(P, 75, 40, 410, 30);
    S->radTaskShow = radio(grpTask, "radTaskShow", fL("radTaskShow"), 3);
    S->radTaskHide = radio(grpTask, "radTaskHide", fL("radTaskHide"), 19);
    S->radTaskHide->setChecked(true);
    connect(S->radTaskShow, &QRadioButton::clicked, this, &winMain::fWindTask);
    connect(S->radTaskHide, &QRadioButton::clicked, this, &winMain::fWindTask);

    // Which screen the audience sees; fWindAudiList fills the list.
    S->labScrnAudi = fSettLabe(P, "labScrnAudi", 510, 10, 160);
    auto *grpScrn = new grpSkin(P, 160, 40, 510, 30);
    S->cmbScrnAudi = new QComboBox(grpScrn);
    S->cmbScrnAudi->setObjectName("cmbScrnAudi");
    // Leaves 3 px on either side, 3 + 154 + 3 = 160, and 9 px above and below, 9 + 22 + 9 = 40, in
    // the box made above.
    S->cmbScrnAudi->setGeometry(3, 9, 154, 22);
    // The list that drops down is a view of its own, so its font and colours are given again under
    // QAbstractItemView. The font family is joined in as text, so gSystFontFami must be set before
    // this page is built.
    S->cmbScrnAudi->setStyleSheet(
        "QComboBox {font:normal 11px " + gSystFontFami +
        ";background-color:#202020;color:#ffffff;border:1px solid #555555;border-radius:3px;"
        "padding-left:3px;} QComboBox:hover {border-color:#0055aa;}"
        " QComboBox::drop-down {border:none;width:14px;}"
        " QComboBox::down-arrow {image:url(:/Imag/Kelvo_scro_down.png);}"
        " QComboBox QAbstractItemView {font:normal 11px " + gSystFontFami +
        ";background-color:#202020;color:#ffffff;border:1px solid #0055aa;"
        "selection-background-color:#0055aa;}");
    S->cmbScrnAudi->setFocusPolicy(Qt::NoFocus); // the show's keys stay with the window
    // The signal activated is sent only when the user picks an entry. Filling the list or changing
    // its current entry from code therefore does not call fWindAudiChoo.
    connect(S->cmbScrnAudi, &QComboBox::activated, this, &winMain::fWindAudiChoo);

    S->labSettLin2 = fSettLine(P, "labSettLin2");
    // These boxes lie on the page itself, not in a group, and check boxes do not exclude one
    // another, so both can be on at once.
    auto check = [&](const QString &sKey, int y) {
        auto *box = new QCheckBox(fL(sKey), P);
        box->setObjectName(sKey);
        box->setMinimumWidth(200);
        box->move(10, y);
        return box;
    };
    S->chkSecoText = check("chkSecoText", 120);
    S->chkSecoItal = check("chkSecoItal", 140);
    // Unlike clicked, stateChanged is also sent when code ticks or clears the box, so restoring a
    // stored state runs these commands as well.
    connect(S->chkSecoText, &QCheckBox::stateChanged, this, &winMain::fRowsSeco);
    connect(S->chkSecoItal, &QCheckBox::stateChanged, this, &winMain::fRowsItal);

    S->labJumpBase = fSettLabe(P, "labJumpBase", 60, 167, 140);
    S->spiJumpBase = new butDspi(P, 10, 165, 0.1, 1.0, 0.1, gJumpBase, 1);
    S->spiJumpBase->setObjectName("spiJumpBase");
    S->spiJumpBase->setSuffix("s");
    connect(S->spiJumpBase, &QDoubleSpinBox::valueChanged, this, &winMain::fJumpBase);
    // The jump setting is seen only while gSrtx is true. fSettAdapt repeats these two calls, so it
    // has to run after gSrtx changes.
    S->labJumpBase->setVisible(gSrtx);
    S->spiJumpBase->setVisible(gSrtx);

    fOscxCrea();
    fWebxCrea();
}

// Brings the window in line with gSettGene, gSettFile and gSrtx. It may be called before the
// window exists and then does nothing; the visibility of the jump setting is in that case taken
// from gSrtx when the page is built.
void winMain::fSettAdapt()
{
    if (!diaSett)
        return;
    diaSettSkin *S = diaSett;
    auto load = [](QPushButton *button, bool bOn) {
        if (!button)
            return;
        button->setEnabled(bOn);
        // Each sheet names one colour for all states, so disabling the button alone would not grey
        // its text; the sheet has to be changed with it.
        button->setStyleSheet(bOn ? kLoadOn : kLoadOff);
    };
    load(S->butSettLoaG, gSettGene);
    load(S->butSettLoaF, gSettFile);
    S->labJumpBase->setVisible(gSrtx);
    S->spiJumpBase->setVisible(gSrtx);
}

// Works as a switch: the same button opens the window and, when gSettShow is true, closes it
// through fSettClos. Other panels are put away first, and an exit question still open is
// cancelled, in both cases.
void winMain::fSettShow()
{
    // Clicks are ignored until fSettEnab has set gSett.
    if (!gSett)
        return;
    fWindLogoHide();
    fFileInfoShut();
    if (gExitDial)
        fWindExitCanc();
    if (gSettShow) {
        fSettClos();
    } else {
        fHelpShut();
        // Placed while still hidden, so that the window does not appear in one spot and then jump
        // to another.
        diaSett->fRePosi();
        // The flag changes before fWindBack and fRowsInit are called, and fSettClos keeps the same
        // order, so whatever they redraw already finds the new state.
        gSettShow = true;
        diaSett->show();
        diaSett->raise();
        diaSett->setFocus();
        if (!gWork)
            fWindBack();
    }
    fRowsInit();
}

// Reached from the window's sClosed and from fSettShow. The window is only hidden, so its controls
// keep their values and the next opening builds nothing.
void winMain::fSettClos()
{
    gSettShow = false;
    fRowsInit();
    diaSett->hide();
    if (!gWork)
        fWindBack();
    // Asked for after the window is hidden, so the keys go back to the grid and not to a control
    // that can no longer be seen.
    if (gGridShow)
        fGridFocus();
}

void winMain::fSettEnab()
{
    gSett = true;
    if (butSett)
        butSett->setIcon(QIcon(QPixmap(":/Imag/Kelvo_sett_enab.png")));
}

// The window's texts in the language now in force (radLangEngl, radLangOthe,
// the grid font button and the Advanced page's per-line buttons keep theirs).
void winMain::fSettText()
{
    // A language can be put in force before the window is built; the builders then read the new
    // texts themselves through fL.
    if (!diaSett)
        return;
    diaSettSkin *S = diaSett;
    S->labTitl->setText(fL("diaSett"));
    fWebxText();
    // The order of the four texts is the order of the tabs and must match the list given to the
    // window in fSettCrea.
    S->fSettTabsText({fL("tabSett0"), fL("tabSett1"), fL("tabSett2"), fL("tabSett3")});
    // Each button's text is looked up by its object name, so a button belongs here only if that
    // name is its text key. One left out keeps its old language. Null entries are skipped. Push
    // buttons are fitted anew, while check boxes and radio buttons only ever grow.
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{
             S->butFont, S->butHoriCent, S->butHoriLeft, S->butHoriRigh, S->butLocaCent,
             S->butLocaDown, S->butLocaLeft, S->butLocaRigh, S->butLocaUpup, S->butRowsOutl,
             S->butTestCard, S->butTextColo, S->butTextBack, S->butVertBott, S->butVertCent,
             S->butVertTopy, S->butWindBack, S->butSettSavF, S->butSettSavG, S->butSettLoaB,
             S->butSettLoaF, S->butSettLoaG, S->chkSecoText, S->chkSecoItal, S->radGridDark,
             S->radGridWhit, S->radShedStat, S->radTaskHide, S->radTaskShow})
        if (b) {
            b->setText(fL(b->objectName()));
            // Tool buttons keep their size: they show their text as a tooltip.
            if (auto *push = qobject_cast<QPushButton *>(b))
                fSettButtFit(push);
            else if (!qobject_cast<QToolButton *>(b))
                b->resize(qMax(b->width(), b->sizeHint().width()), b->height());
        }
    // Runs in step with shedAll below: entry 3, butVertBott, gives its text to butShedVeB[0].
    // These buttons borrow the texts of the Display page, so the keys are listed here and not
    // taken from object names. A new pair needs both arrays and the bound of 6 in the loop
    // changed.
    const char *const shedKeys[] = {"butHoriCent", "butHoriLeft", "butHoriRigh",
                                    "butVertBott", "butVertCent", "butVertTopy"};
    butToolX *const shedAll[] = {S->butShedHoC[0], S->butShedHoL[0], S->butShedHoR[0],
                                 S->butShedVeB[0], S->butShedVeC[0], S->butShedVeT[0]};
    for (int i = 0; i < 6; ++i)
        if (shedAll[i])
            shedAll[i]->setText(fL(shedKeys[i]));
    // The same rule as for the buttons: the object name must be the text key. The text is set
    // first because fSettLabeFit measures the label as it then stands.
    for (QLabel *l : std::initializer_list<QLabel *>{
             S->labGridColo, S->labGridFont, S->labJumpBase, S->labRowsOutl, S->labShedBack,
             S->labShedText, S->labShedHeig, S->labShedRota, S->labShedShow, S->labShedSpac,
             S->labScrnAudi, S->labTaskShow, S->labTextAliH, S->labTextAliV, S->labTextFont, S->labWindBack,
             S->labWorkLang, S->texRowsBack, S->texRowsDime, S->texRowsFram, S->texRowsLoca,
             S->texRowsRota, S->texRowsSpac, S->texRowsText, S->labOscxPort})
        if (l) {
            l->setText(fL(l->objectName()));
            fSettLabeFit(l);
        }
    fOscxStat();
    for (int k = 0; k <= 4; ++k)
        if (S->labShedTit[k]) {
            // The key is made from the index, giving labShedTit0 to labShedTit4, so the language
            // texts need one entry for each of the five titles.
            S->labShedTit[k]->setText(fL(QString("labShedTit%1").arg(k)));
            fSettLabeFit(S->labShedTit[k]);
        }
    fWindAudiList(); // its first and last entries are texts too
    // This caption and the next share the alignment texts of the Display page, so their keys are
    // written out and they stay out of the loop above.
    if (S->labShedHori)
        S->labShedHori->setText(fL("labTextAliH"));
    if (S->labShedVert)
        S->labShedVert->setText(fL("labTextAliV"));
    fPrvwText(); // the preview's options and caption
}
