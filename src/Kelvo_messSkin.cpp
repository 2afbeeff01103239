/*
 * Builds a message box, runs it modally and returns the answer as a bool. The text is split into
 * lines first, since the line count and the longest line set the box's size, and the size sets
 * where label and buttons go. The button slots store the answer in bOk before ending the dialog,
 * and fMess reads it once exec returns.
 */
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

int fTextWidth(const QString &sLongest)
{
    QFont font(QApplication::font().family());
    font.setPointSize(11);
    fFontWeigSet(font, 50);
    font.setItalic(false);
    // An advance of 254 gives 203, made 204. An even width keeps the margins on both sides of the
    // text equal.
    int lW = int(QFontMetrics(font).horizontalAdvance(sLongest) / 1.25);
    if (lW % 2 == 1)
        ++lW;
    return lW;
}
} // namespace

QString messSkin::fMessText(const QString &sMess, int *iParts, QString *sLongest)
{
    // Empty parts keep their line, so "a||b" takes three; parts after the fifth are dropped.
    const QStringList parts = sMess.split('|', Qt::KeepEmptyParts).mid(0, kMaxParts);
    QString text;
    QString longest;
    for (int i = 0; i < parts.size(); ++i) {
        const QString part = parts.at(i).trimmed();
        text += (i == 0 ? QString() : QString("\n")) + part;
        // Length is counted in characters, not pixels, and the first of equals stays.
        if (part.size() > longest.size())
            longest = part;
    }
    *iParts = int(parts.size());
    *sLongest = longest;
    return text;
}

QSize messSkin::fMessSize(const QString &sMess)
{
    int parts = 0;
    QString longest;
    fMessText(sMess, &parts, &longest);
    const int lW = fTextWidth(longest);
    // Must match the sizes in fMess. Two lines with a 120 px text give 180 x 86; the 50 is 10
    // above the text, 10 below it, the 20 px button and 10 under that.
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
    QString longest;
    const QString text = fMessText(sMess, &parts, &longest);
    const int lH = kLineHeight * parts;
    const int lW = fTextWidth(longest);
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

    // Made before labMess, so it lies beneath the text.
    auto *back = new QLabel(QString(), this);
    back->setGeometry(1, 1, iW - 2, iH - 2);

    labMess = new QLabel(text, this);
    labMess->setGeometry((iW - lW) / 2, 10, lW, lH);

    const bool two = !sBut2.isEmpty();
    bY = new QPushButton(QIcon(":/Imag/Kelvo_okok.png"), sBut1, this);
    bY->setIconSize(QSize(16, 16));
    bY->resize(70, 20);
    // In a box 180 wide, a single button starts at 55; a pair starts at 10 and 97.
    bY->move(two ? iW / 2 - 80 : iW / 2 - 35, iH - 30);
    bY->setFocus();
    connect(bY, &QPushButton::clicked, this, &messSkin::fButY);
    if (two) {
        bN = new QPushButton(QIcon(":/Imag/Kelvo_canc.png"), sBut2, this);
        bN->setIconSize(QSize(16, 16));
        bN->resize(70, 20);
        bN->move(iW / 2 + 7, iH - 30);
        // Takes the focus from the first button, so the keyboard's default answer is the second.
        bN->setFocus();
        connect(bN, &QPushButton::clicked, this, &messSkin::fButN);
    }
    move(fCalcPosX(iW), fCalcPosY(iH, menu));
    exec();
    // Escape ends exec without either slot, leaving bOk at its initial false.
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
