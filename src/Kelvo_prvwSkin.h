// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QImage>
#include <QString>

class QLabel;

// The operator's preview of the title the next step puts on air: the display
// frame's picture, scaled, under a caption line. It never takes the focus,
// so the keys stay with the grid and the keyboard commands.
class prvwSkin : public QFrame
{
    Q_OBJECT
public:
    explicit prvwSkin(QWidget *parent);

    static const int kTitl = 16; // caption height, px

    QLabel *labTitl = nullptr;   // caption: which title comes, or is armed
    QLabel *labPict = nullptr;   // the scaled picture
    QImage imgFull;              // the display frame's picture at its own size

    // The size of the whole preview for a picture of pict.
    static QSize fPrvwSize(const QSize &pict);
    // Lays the caption and the picture out for the preview's size.
    void fPrvwLays();
    // Shows full, scaled to the picture's place, and the caption (bArme:
    // in the colour of an armed title).
    void fPrvwTake(const QImage &full, const QString &sTitl, bool bArme);
    // full as the preview shows it: smoothed down to the picture's size.
    QImage fPrvwScal(const QImage &full) const;

private:
    void fPrvwTitl(bool bArme); // the caption's style
    bool bTitlArme = false;     // the caption is in the armed colour
};
