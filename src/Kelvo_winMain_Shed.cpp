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
} // namespace

void winMain::fSettCreaShed()
{
    diaSettSkin *S = diaSett;
    QWidget *P = S->tabShed;
    using Slot = void (winMain::*)();
    // Per line: the font, text, background and outline colour commands,
    // then left, centre, right, top, centre, bottom.
    const Slot fonts[5] = {&winMain::fRowsFont, &winMain::fRowsFon1, &winMain::fRowsFon2,
                           &winMain::fRowsFon3, &winMain::fRowsFon4};
    const Slot colos[5] = {&winMain::fRowsColo, &winMain::fRowsCol1, &winMain::fRowsCol2,
                           &winMain::fRowsCol3, &winMain::fRowsCol4};
    const Slot backs[5] = {&winMain::fRowsBack, &winMain::fRowsBac1, &winMain::fRowsBac2,
                           &winMain::fRowsBac3, &winMain::fRowsBac4};
    const Slot outls[5] = {&winMain::fRowsOutl, &winMain::fRowsOut1, &winMain::fRowsOut2,
                           &winMain::fRowsOut3, &winMain::fRowsOut4};
    const Slot alig[6][5] = {
        {&winMain::fRowsHoriLef0, &winMain::fRowsHoriLef1, &winMain::fRowsHoriLef2,
         &winMain::fRowsHoriLef3, &winMain::fRowsHoriLef4},
        {&winMain::fRowsHoriCen0, &winMain::fRowsHoriCen1, &winMain::fRowsHoriCen2,
         &winMain::fRowsHoriCen3, &winMain::fRowsHoriCen4},
        {&winMain::fRowsHoriRig0, &winMain::fRowsHoriRig1, &winMain::fRowsHoriRig2,
         &winMain::fRowsHoriRig3, &winMain::fRowsHoriRig4},
        {&winMain::fRowsVertTop0, &winMain::fRowsVertTop1, &winMain::fRowsVertTop2,
         &winMain::fRowsVertTop3, &winMain::fRowsVertTop4},
        {&winMain::fRowsVertCen0, &winMain::fRowsVertCen1, &winMain::fRowsVertCen2,
         &winMain::fRowsVertCen3, &winMain::fRowsVertCen4},
        {&winMain::fRowsVertBot0, &winMain::fRowsVertBot1, &winMain::fRowsVertBot2,
         &winMain::fRowsVertBot3, &winMain::fRowsVertBot4}};
    butToolX **const aligButt[6] = {S->butShedHoL, S->butShedHoC, S->butShedHoR,
                                    S->butShedVeT, S->butShedVeC, S->butShedVeB};
    const char *const aligName[6] = {"HoL", "HoC", "HoR", "VeT", "VeC", "VeB"};
    const char *const aligKey[6] = {"butHoriLeft", "butHoriCent", "butHoriRigh",
                                    "butVertTopy", "butVertCent", "butVertBott"};
    const char *const aligIcon[6] = {":/Imag/Kelvo_hori_left.png", ":/Imag/Kelvo_hori_cent.png",
                                     ":/Imag/Kelvo_hori_righ.png", ":/Imag/Kelvo_vert_topy.png",
                                     ":/Imag/Kelvo_vert_cent.png", ":/Imag/Kelvo_vert_bott.png"};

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
        const int x = kShedColu[k];
        const objRows &R = fRowsObj(k);
        const QString n = QString::number(k);

        S->labShedLin[k] = new QLabel(P);
        S->labShedLin[k]->setObjectName("labShedLin" + n);
        S->labShedLin[k]->setStyleSheet("background-color:#333333;");
        S->labShedLin[k]->setGeometry(x - 9, 10, 1, 230);

        S->labShedTit[k] = fSettLabe(P, "labShedTit" + n, x, 10, 80);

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
            choice->setChecked(R.show);
            connect(choice, &QRadioButton::clicked, this, &winMain::fShedNumb);
            S->radShedSho[k] = choice;
        }

        S->butShedFon[k] = fShedButt(P, "butShedFon" + n, ":/Imag/Kelvo_font.png", x - 1, 48);
        S->butShedFor[k] = fShedButt(P, "butShedFor" + n, ":/Imag/Kelvo_colo.png", x + 42, 48);
        S->butShedBac[k] = fShedButt(P, "butShedBac" + n, ":/Imag/Kelvo_colo.png", x - 1, 70);
        connect(S->butShedFon[k], &QPushButton::clicked, this, fonts[k]);
        connect(S->butShedFor[k], &QPushButton::clicked, this, colos[k]);
        connect(S->butShedBac[k], &QPushButton::clicked, this, backs[k]);

        S->spiShedHei[k] = new butSpin(P, x, 94, objRowsHeig.mini, objRowsHeig.maxi, 1, R.heig);
        S->spiShedHei[k]->setObjectName("spiShedHei" + n);
        if (k == 0)
            connect(S->spiShedHei[k], &QSpinBox::valueChanged, this, &winMain::fRowsDimV);
        else
            connect(S->spiShedHei[k], &QSpinBox::valueChanged, this, &winMain::fShedHeig);

        if (k <= 3) {
            S->spiShedSpa[k] =
                new butSpin(P, x, 118, objRowsSpac.mini, objRowsSpac.maxi, 1, R.spac);
            S->spiShedSpa[k]->setObjectName("spiShedSpa" + n);
            if (k == 0)
                connect(S->spiShedSpa[k], &QSpinBox::valueChanged, this, &winMain::fRowsSpac);
            else
                connect(S->spiShedSpa[k], &QSpinBox::valueChanged, this, &winMain::fShedSpac);
        }

        S->spiShedRot[k] =
            new butDspi(P, x, 142, objRowsRota.dmin, objRowsRota.dmax, 0.1, R.rota, 1);
        S->spiShedRot[k]->setObjectName("spiShedRot" + n);
        S->spiShedRot[k]->setSuffix("°");
        if (k == 0)
            connect(S->spiShedRot[k], &QDoubleSpinBox::valueChanged, this, &winMain::fRowsRota);
        else
            connect(S->spiShedRot[k], &QDoubleSpinBox::valueChanged, this, &winMain::fShedRota);

        for (int a = 0; a < 6; ++a) {
            auto *button = new butToolX(P);
            button->setObjectName(QString("butShed") + aligName[a] + n);
            button->setIcon(QIcon(aligIcon[a]));
            button->setText(fL(aligKey[a]));
            button->move(x + 22 * (a % 3), a < 3 ? 167 : 189);
            connect(button, &QToolButton::clicked, this, alig[a][k]);
            aligButt[a][k] = button;
        }

        S->spiShedOut[k] = new butSpin(P, x, 212, objRowsOutl.mini, objRowsOutl.maxi, 1, R.outl);
        S->spiShedOut[k]->setObjectName("spiShedOut" + n);
        if (k == 0)
            connect(S->spiShedOut[k], &QSpinBox::valueChanged, this, &winMain::fRowsOutlThik);
        else
            connect(S->spiShedOut[k], &QSpinBox::valueChanged, this, &winMain::fShedOutl);
        S->butShedOut[k] = fShedButt(P, "butShedOut" + n, ":/Imag/Kelvo_colo.png", x + 42, 212);
        connect(S->butShedOut[k], &QPushButton::clicked, this, outls[k]);

        if (k >= 1) {
            // Over the column while its line is not shown; placed by fRowsNumbAdap.
            auto *cover = new QFrame(P);
            cover->setObjectName("fraShedHid" + n);
            cover->setStyleSheet(gHideStyl);
            cover->setGeometry(x, 48, 73, 185);
            cover->hide();
            S->fraShedHid[k] = cover;
        }
    }

    // Measurements, filled by the statistics refresh while asked for.
    QLabel **const stats[12] = {&S->labScreSize, &S->labRowsCent, &S->labRowsLoca,
                                &S->labRowsSize, &S->labMenuLoca, &S->labMenuSize,
                                &S->labGridLoca, &S->labGridSize, &S->labGridCol[3],
                                &S->labGridCol[4], &S->labGridCol[5], &S->labGridCol[6]};
    const char *const statName[12] = {"labScreSize", "labRowsCent", "labRowsLoca",
                                      "labRowsSize", "labMenuLoca", "labMenuSize",
                                      "labGridLoca", "labGridSize", "labGridCol3",
                                      "labGridCol4", "labGridCol5", "labGridCol6"};
    for (int i = 0; i < 12; ++i) {
        auto *label = new QLabel(P);
        label->setObjectName(statName[i]);
        label->setMinimumWidth(120);
        label->setStyleSheet(gExplStyl);
        label->move(10, 25 + 15 * i);
        *stats[i] = label;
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
    for (int k = 0; k <= 3; ++k)
        fRowsObj(k).spac = diaSett->spiShedSpa[k]->value();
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
