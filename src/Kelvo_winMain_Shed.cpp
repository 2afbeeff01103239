// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's Advanced page: one column per display line and one
// for all lines, and the column of measurements on its left.
#include "Kelvo_winMain.h"

#include "Kelvo_diaButt.h"
#include "Kelvo_diaSett.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
constexpr int kShedColu[5] = {609, 249, 339, 429, 519}; // left of the column of line k

using Slot = void (winMain::*)();
// Per line ([0] all lines): the font, text, background and outline colour commands.
const Slot kShedFont[5] = {&winMain::fRowsFont, &winMain::fRowsFon1, &winMain::fRowsFon2,
                           &winMain::fRowsFon3, &winMain::fRowsFon4};
const Slot kShedColo[5] = {&winMain::fRowsColo, &winMain::fRowsCol1, &winMain::fRowsCol2,
                           &winMain::fRowsCol3, &winMain::fRowsCol4};
const Slot kShedBack[5] = {&winMain::fRowsBack, &winMain::fRowsBac1, &winMain::fRowsBac2,
                           &winMain::fRowsBac3, &winMain::fRowsBac4};
const Slot kShedOutl[5] = {&winMain::fRowsOutl, &winMain::fRowsOut1, &winMain::fRowsOut2,
                           &winMain::fRowsOut3, &winMain::fRowsOut4};

// The alignment buttons of a column: left, centre, right, then top, centre, bottom.
struct ShedAlig
{
    butToolX *(diaSettSkin::*butt)[5];
    const char *name;
    const char *key;
    const char *icon;
    Slot slot[5];
};
const ShedAlig kShedAlig[6] = {
    {&diaSettSkin::butShedHoL, "HoL", "butHoriLeft", ":/Imag/Kelvo_hori_left.png",
     {&winMain::fRowsHoriLef0, &winMain::fRowsHoriLef1, &winMain::fRowsHoriLef2,
      &winMain::fRowsHoriLef3, &winMain::fRowsHoriLef4}},
    {&diaSettSkin::butShedHoC, "HoC", "butHoriCent", ":/Imag/Kelvo_hori_cent.png",
     {&winMain::fRowsHoriCen0, &winMain::fRowsHoriCen1, &winMain::fRowsHoriCen2,
      &winMain::fRowsHoriCen3, &winMain::fRowsHoriCen4}},
    {&diaSettSkin::butShedHoR, "HoR", "butHoriRigh", ":/Imag/Kelvo_hori_righ.png",
     {&winMain::fRowsHoriRig0, &winMain::fRowsHoriRig1, &winMain::fRowsHoriRig2,
      &winMain::fRowsHoriRig3, &winMain::fRowsHoriRig4}},
    {&diaSettSkin::butShedVeT, "VeT", "butVertTopy", ":/Imag/Kelvo_vert_topy.png",
     {&winMain::fRowsVertTop0, &winMain::fRowsVertTop1, &winMain::fRowsVertTop2,
      &winMain::fRowsVertTop3, &winMain::fRowsVertTop4}},
    {&diaSettSkin::butShedVeC, "VeC", "butVertCent", ":/Imag/Kelvo_vert_cent.png",
     {&winMain::fRowsVertCen0, &winMain::fRowsVertCen1, &winMain::fRowsVertCen2,
      &winMain::fRowsVertCen3, &winMain::fRowsVertCen4}},
    {&diaSettSkin::butShedVeB, "VeB", "butVertBott", ":/Imag/Kelvo_vert_bott.png",
     {&winMain::fRowsVertBot0, &winMain::fRowsVertBot1, &winMain::fRowsVertBot2,
      &winMain::fRowsVertBot3, &winMain::fRowsVertBot4}}};

// The measurements, each with the window's field that holds it.
struct ShedStat
{
    const char *name;
    QLabel **(*field)(diaSettSkin &);
};
const ShedStat kShedStat[12] = {
    {"labScreSize", [](diaSettSkin &s) { return &s.labScreSize; }},
    {"labRowsCent", [](diaSettSkin &s) { return &s.labRowsCent; }},
    {"labRowsLoca", [](diaSettSkin &s) { return &s.labRowsLoca; }},
    {"labRowsSize", [](diaSettSkin &s) { return &s.labRowsSize; }},
    {"labMenuLoca", [](diaSettSkin &s) { return &s.labMenuLoca; }},
    {"labMenuSize", [](diaSettSkin &s) { return &s.labMenuSize; }},
    {"labGridLoca", [](diaSettSkin &s) { return &s.labGridLoca; }},
    {"labGridSize", [](diaSettSkin &s) { return &s.labGridSize; }},
    {"labGridCol3", [](diaSettSkin &s) { return &s.labGridCol[3]; }},
    {"labGridCol4", [](diaSettSkin &s) { return &s.labGridCol[4]; }},
    {"labGridCol5", [](diaSettSkin &s) { return &s.labGridCol[5]; }},
    {"labGridCol6", [](diaSettSkin &s) { return &s.labGridCol[6]; }}};

// A push button with an icon and no text, 32 px wide with its border.
QPushButton *fShedButt(QWidget *pPage, const QString &sName, const char *pIcon, int x, int y)
{
    auto *button = new QPushButton(QIcon(pIcon), QString(), pPage);
    button->setObjectName(sName);
    // No wider than the gap to the next button of its column: the shared
    // sheet's 70 px push buttons would reach over the next column.
    button->setStyleSheet("width:28px;");
    button->move(x, y);
    return button;
}

// A spin box of column k, named; it gives pAll in the column of all lines,
// pOne in a line's own.
template <class Box, class Valu>
Box *fShedSpin(winMain &w, Box *pBox, const QString &sName, int k,
               void (winMain::*pAll)(Valu), void (winMain::*pOne)(Valu))
{
    pBox->setObjectName(sName);
    QObject::connect(pBox, &Box::valueChanged, &w, k == 0 ? pAll : pOne);
    return pBox;
}

// The top of column k: its separator, title and, for a line, its shown choice.
void fShedHead(winMain &w, int k)
{
    diaSettSkin *S = w.diaSett;
    QWidget *P = S->tabShed;
    const int x = kShedColu[k];
    const QString n = QString::number(k);

    S->labShedLin[k] = new QLabel(P);
    S->labShedLin[k]->setObjectName("labShedLin" + n);
    S->labShedLin[k]->setStyleSheet("background-color:#333333;");
    S->labShedLin[k]->setGeometry(x - 9, 10, 1, 230);

    S->labShedTit[k] = w.fSettLabe(P, "labShedTit" + n, x, 10, 80);

    if (k >= 1) {
        auto *choice = new QRadioButton(P);
        choice->setObjectName("radShedSho" + n);
        choice->setAutoExclusive(false);
        choice->move(x, 28);
        // No wider than its indicator: the width the shared sheet gives a
        // choice with a text would reach over the separator of the next
        // column.
        choice->setStyleSheet("QRadioButton {min-width:0px;}");
        choice->ensurePolished();
        choice->resize(choice->sizeHint());
        choice->setChecked(w.fRowsObj(k).show);
        QObject::connect(choice, &QRadioButton::clicked, &w, &winMain::fShedNumb);
        S->radShedSho[k] = choice;
    }
}

// The rest of column k: style buttons, measures, alignment, outline and the cover.
void fShedBody(winMain &w, int k)
{
    diaSettSkin *S = w.diaSett;
    QWidget *P = S->tabShed;
    const int x = kShedColu[k];
    const objRows &R = w.fRowsObj(k);
    const QString n = QString::number(k);

    S->butShedFon[k] = fShedButt(P, "butShedFon" + n, ":/Imag/Kelvo_font.png", x - 1, 48);
    S->butShedFor[k] = fShedButt(P, "butShedFor" + n, ":/Imag/Kelvo_colo.png", x + 42, 48);
    S->butShedBac[k] = fShedButt(P, "butShedBac" + n, ":/Imag/Kelvo_colo.png", x - 1, 70);
    QObject::connect(S->butShedFon[k], &QPushButton::clicked, &w, kShedFont[k]);
    QObject::connect(S->butShedFor[k], &QPushButton::clicked, &w, kShedColo[k]);
    QObject::connect(S->butShedBac[k], &QPushButton::clicked, &w, kShedBack[k]);

    const objMinMax &H = w.objRowsHeig, &Sp = w.objRowsSpac, &Ro = w.objRowsRota;
    const objMinMax &O = w.objRowsOutl;
    S->spiShedHei[k] = fShedSpin(w, new butSpin(P, x, 94, H.mini, H.maxi, 1, R.heig),
                                 "spiShedHei" + n, k, &winMain::fRowsDimV, &winMain::fShedHeig);
    if (k <= 3)
        S->spiShedSpa[k] =
            fShedSpin(w, new butSpin(P, x, 118, Sp.mini, Sp.maxi, 1, R.spac), "spiShedSpa" + n,
                      k, &winMain::fRowsSpac, &winMain::fShedSpac);
    S->spiShedRot[k] =
        fShedSpin(w, new butDspi(P, x, 142, Ro.dmin, Ro.dmax, 0.1, R.rota, 1), "spiShedRot" + n,
                  k, &winMain::fRowsRota, &winMain::fShedRota);
    S->spiShedRot[k]->setSuffix("°");

    for (int a = 0; a < 6; ++a) {
        const ShedAlig &A = kShedAlig[a];
        auto *button = new butToolX(P);
        button->setObjectName(QString("butShed") + A.name + n);
        button->setIcon(QIcon(A.icon));
        button->setText(w.fL(A.key));
        button->move(x + 22 * (a % 3), a < 3 ? 167 : 189);
        QObject::connect(button, &QToolButton::clicked, &w, A.slot[k]);
        (S->*A.butt)[k] = button;
    }

    S->spiShedOut[k] = fShedSpin(w, new butSpin(P, x, 212, O.mini, O.maxi, 1, R.outl),
                                 "spiShedOut" + n, k, &winMain::fRowsOutlThik, &winMain::fShedOutl);
    S->butShedOut[k] = fShedButt(P, "butShedOut" + n, ":/Imag/Kelvo_colo.png", x + 42, 212);
    QObject::connect(S->butShedOut[k], &QPushButton::clicked, &w, kShedOutl[k]);

    if (k >= 1) {
        // Over the column while its line is not shown; placed by fRowsNumbAdap.
        auto *cover = new QFrame(P);
        cover->setObjectName("fraShedHid" + n);
        cover->setStyleSheet(w.gHideStyl);
        cover->setGeometry(x, 48, 73, 185);
        cover->hide();
        S->fraShedHid[k] = cover;
    }
}
} // namespace

void winMain::fSettCreaShed()
{
    diaSettSkin *S = diaSett;
    QWidget *P = S->tabShed;

    // Row captions, right-aligned beside the first column.
    auto caption = [&](const QString &sName, const QString &sKey, int y) {
        auto *label = new QLabel(fL(sKey), P);
        label->setObjectName(sName);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(140, y + 2, 92, 20);
        return label;
    };
    S->labShedShow = caption("labShedShow", "labShedShow", 28);
    S->labShedText = caption("labShedText", "labShedText", 48);
    S->labShedBack = caption("labShedBack", "labShedBack", 70);
    S->labShedHeig = caption("labShedHeig", "labShedHeig", 94);
    S->labShedSpac = caption("labShedSpac", "labShedSpac", 118);
    S->labShedRota = caption("labShedRota", "labShedRota", 142);
    S->labShedHori = caption("labShedHori", "labTextAliH", 167);
    S->labShedVert = caption("labShedVert", "labTextAliV", 189);
    S->labShedOutl = caption("labShedOutl", "labRowsOutl", 212);

    for (int k = 0; k <= 4; ++k) {
        fShedHead(*this, k);
        fShedBody(*this, k);
    }

    // Measurements, filled by the statistics refresh while asked for.
    for (int i = 0; i < 12; ++i) {
        auto *label = new QLabel(P);
        label->setObjectName(kShedStat[i].name);
        label->setMinimumWidth(120);
        label->setStyleSheet(gExplStyl);
        label->move(10, 25 + 15 * i);
        *kShedStat[i].field(*S) = label;
    }
    S->radShedStat = new QRadioButton(fL("radShedStat"), P);
    S->radShedStat->setObjectName("radShedStat");
    S->radShedStat->setAutoExclusive(false);
    S->radShedStat->move(10, 213);
    S->radShedStat->setChecked(gShedStat);
    connect(S->radShedStat, &QRadioButton::clicked, this, &winMain::fShedStatShow);
}

void winMain::fShedNumb()
{
    for (int k = 1; k <= 4; ++k)
        fRowsObj(k).show = diaSett->radShedSho[k]->isChecked();
    if (gGridShow)
        fGridInit();
    fRowsNumbAdap();
}

// The handlers take every box of their row: a line whose record changed
// without its box being refreshed takes the box's value.
void winMain::fShedHeig(int)
{
    for (int k = 0; k <= 4; ++k)
        fRowsObj(k).heig = diaSett->spiShedHei[k]->value();
    fRowsAdapt();
}

void winMain::fShedSpac(int)
{
    // A shown line keeps its spacing through the next change of the lines
    // shown, which gives every shown line its kept one back.
    for (int k = 0; k <= 3; ++k) {
        objRows &R = fRowsObj(k);
        R.spac = diaSett->spiShedSpa[k]->value();
        if (k == 0 || R.show)
            R.savS = R.spac;
    }
    fRowsAdapt();
}

void winMain::fShedRota(double)
{
    for (int k = 0; k <= 4; ++k)
        fRowsObj(k).rota = diaSett->spiShedRot[k]->value();
    fRowsAdapt();
}

void winMain::fShedOutl(int)
{
    for (int k = 0; k <= 4; ++k)
        fRowsObj(k).outl = diaSett->spiShedOut[k]->value();
    fRowsAdapt();
}

void winMain::fShedStatShow()
{
    gShedStat = !gShedStat;
    diaSettSkin *S = diaSett;
    for (QLabel *label : {S->labScreSize, S->labRowsCent, S->labRowsLoca, S->labRowsSize,
                          S->labMenuLoca, S->labMenuSize, S->labGridLoca, S->labGridSize,
                          S->labGridCol[3], S->labGridCol[4], S->labGridCol[5],
                          S->labGridCol[6]})
        label->clear();
    fRowsStat();
}
