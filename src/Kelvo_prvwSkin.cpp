// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_prvwSkin.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>

namespace {
const char *const kTitlNext = "#aaaaaa"; // caption of the next title
const char *const kTitlArme = "#33ff33"; // caption of an armed title
} // namespace

prvwSkin::prvwSkin(QWidget *parent) : QFrame(parent)
{
    setObjectName("fraPrvw");
    // The id selector keeps the border on this frame; without it the rule would reach the child
    // labels too.
    setStyleSheet("#fraPrvw {background-color:#151515;border:1px solid #202020;}");
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    labTitl = new QLabel(this);
    labTitl->setObjectName("labPrvwTitl");
    labTitl->setFocusPolicy(Qt::NoFocus);
    labPict = new QLabel(this);
    labPict->setObjectName("labPrvwPict");
    labPict->setStyleSheet("background-color:#000000;border:none;");
    labPict->setFocusPolicy(Qt::NoFocus);
    // Styles the caption once here, since fPrvwTake() calls this only when the armed state
    // changes.
    fPrvwTitl(false);
    hide();
}

QSize prvwSkin::fPrvwSize(const QSize &pict)
{
    // One pixel of border on each side plus the caption: a 320x180 picture needs 322x198.
    return {pict.width() + 2, pict.height() + kTitl + 2};
}

void prvwSkin::fPrvwLays()
{
    // Reads the current size, so the preview must be resized before this runs.
    labTitl->setGeometry(1, 1, width() - 2, kTitl);
    labPict->setGeometry(1, 1 + kTitl, width() - 2, height() - kTitl - 2);
}

QImage prvwSkin::fPrvwScal(const QImage &full) const
{
    // A preview 18 pixels high or less leaves the picture no room.
    if (full.isNull() || labPict->width() <= 0 || labPict->height() <= 0)
        return {};
    // Fills the label exactly; proportions hold only if the preview was sized for a picture of the
    // same shape.
    return full.scaled(labPict->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A new sheet restyles the label: only when the caption's colour changes.
void prvwSkin::fPrvwTitl(bool bArme)
{
    bTitlArme = bArme;
    labTitl->setStyleSheet(QString("font:normal 10px %1;background-color:#151515;color:%2;"
                                   "border:none;padding-left:3px;")
                               .arg(QApplication::font().family(), bArme ? kTitlArme : kTitlNext));
}

void prvwSkin::fPrvwTake(const QImage &full, const QString &sTitl, bool bArme)
{
    imgFull = full;
    if (bArme != bTitlArme)
        fPrvwTitl(bArme);
    labTitl->setText(sTitl);
    const QImage shown = fPrvwScal(full);
    // A null image clears the previous picture.
    labPict->setPixmap(shown.isNull() ? QPixmap() : QPixmap::fromImage(shown));
}
