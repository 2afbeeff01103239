// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_messSkin.h"

#include "Kelvo_diaSkin.h"
#include "Kelvo_font.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <cstdio>

namespace {
const int kMaxParts = 5;  // lines shown at most
const int kLineHeight = 18;
const int kTextPadd = 5;  // the label's padding on the left, from its sheet

// The text width: the widest line measured at 11 points and divided by 1.25,
// made even; never less than that line needs in the box's own 11 px font
// with the label's padding, so that no line is cut.
int fTextWidth(const QStringList &lines)
{
    QFont point(QApplication::font().family());
    point.setPointSize(11);
    fFontWeigSet(point, 50);
    point.setItalic(false);
    QFont pixel(point);
    pixel.setPixelSize(11);
    const QFontMetrics fmPoint(point), fmPixel(pixel);
    int lW = 0;
    for (const QString &line : lines) {
        lW = qMax(lW, int(fmPoint.horizontalAdvance(line) / 1.25));
        lW = qMax(lW, fmPixel.horizontalAdvance(line) + kTextPadd + 1);
    }
    if (lW % 2 == 1)
        ++lW;
    return lW;
}
} // namespace

QString messSkin::fMessText(const QString &sMess, int *iParts, QStringList *pLines)
{
    const QStringList parts = sMess.split('|', Qt::KeepEmptyParts).mid(0, kMaxParts);
    QStringList lines;
    for (const QString &part : parts)
        lines.append(part.trimmed());
    *iParts = int(parts.size());
    *pLines = lines;
    return lines.join('\n');
}

QSize messSkin::fMessSize(const QString &sMess)
{
    int parts = 0;
    QStringList lines;
    fMessText(sMess, &parts, &lines);
    const int lW = fTextWidth(lines);
    return {qMax(lW + 20, 180), kLineHeight * parts + 50};
}

bool messSkin::fMess(QWidget *parent, QFrame *menu, const QString &sMess, const QString &sBut1,
                     const QString &sBut2)
{
    parWin = parent;
    parMen = menu;
    // Also on the standard error, one line per message: what the operator
    // was told stays in the session's log, for after the show.
    const QByteArray line = "kelvo: " + QString(sMess).replace('|', " / ").toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
    QApplication::beep();

    int parts = 0;
    QStringList lines;
    const QString text = fMessText(sMess, &parts, &lines);
    const int lH = kLineHeight * parts;
    const int lW = fTextWidth(lines);
    const int iW = qMax(lW + 20, 180);
    const int iH = lH + 50;

    setParent(parent, kSkinWindowFlags);
    setModal(true);
    setMinimumSize(iW, iH);
    setMaximumSize(iW, iH);
    setContentsMargins(0, 0, 0, 0);
    setCursor(Qt::ArrowCursor);
    const QString family = QApplication::font().family();
    setStyleSheet("QDialog {font:normal 11px " + family
                  + ";color:#000000;background-color:#151515;border:1px solid #33ff33;"
                    "border-radius:3px;}"
                  + "QLabel {font:normal 11px " + family
                  + ";color:#000000;background-color:#33ff33;border:none;text-align:left;"
                    "padding-left:5px;}"
                  + "QPushButton {font:normal 11px " + family
                  + ";height:20px;;width:70px;background-color:#202020;color:#ffffff;border:1px "
                    "solid #555555;border-radius:3px;text-align:left;padding-left:2px;}"
                  + "QPushButton:hover {border-color:#cccccc;}");

    auto *back = new QLabel(QString(), this);
    back->setGeometry(1, 1, iW - 2, iH - 2);

    // Messages carry language texts, file names and error descriptions:
    // shown as they stand.
    labMess = new QLabel(this);
    labMess->setTextFormat(Qt::PlainText);
    labMess->setText(text);
    labMess->setGeometry((iW - lW) / 2, 10, lW, lH);

    const bool two = !sBut2.isEmpty();
    bY = new QPushButton(QIcon(":/Imag/Kelvo_okok.png"), sBut1, this);
    bY->setIconSize(QSize(16, 16));
    bY->resize(70, 20);
    bY->move(two ? iW / 2 - 80 : iW / 2 - 35, iH - 30);
    bY->setFocus();
    connect(bY, &QPushButton::clicked, this, &messSkin::fButY);
    if (two) {
        bN = new QPushButton(QIcon(":/Imag/Kelvo_canc.png"), sBut2, this);
        bN->setIconSize(QSize(16, 16));
        bN->resize(70, 20);
        bN->move(iW / 2 + 7, iH - 30);
        bN->setFocus();
        connect(bN, &QPushButton::clicked, this, &messSkin::fButN);
    }
    // A window of its own: on the desktop, in the operator's area.
    move(QPoint(fCalcPosX(iW), fCalcPosY(iH, menu)) + fMoveArea().topLeft());
    exec();
    return bOk;
}

void messSkin::fButY()
{
    bOk = true;
    done(0);
}

void messSkin::fButN()
{
    bOk = false;
    done(0);
}
