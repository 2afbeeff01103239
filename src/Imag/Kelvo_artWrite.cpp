// SPDX-License-Identifier: GPL-3.0-or-later
// Writes every picture of Kelvo_art.cpp as a PNG file into the folder named
// on the command line. Run at build time.
//
//   kelvo_art OUTDIR            write the pictures
//   kelvo_art OUTDIR --sheet F  also write a contact sheet F (all pictures
//                               enlarged on the dark backgrounds), for review

#include "Kelvo_art.h"

#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <vector>

using namespace art;

namespace {

const QColor cLine("#dddddd");
const QColor cBlack("#000000");

QImage render(const Picture &pic)
{
    QImage img(pic.w, pic.h, QImage::Format_ARGB32_Premultiplied);
    img.fill(pic.ground);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    pic.draw(p);
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

// The ground a picture is seen on in the program, for the review sheet.
QColor useGround(const QString &name)
{
    if (name.startsWith("scro_"))
        return QColor("#aaaaaa");
    if (name.startsWith("spin_"))
        return QColor("#eeeeee");
    if (name == "flag" || name == "edit" || name.startsWith("cur") || name.startsWith("size")
        || name == "cent")
        return QColor("#ffffff");
    return QColor("#151515");
}

// All pictures enlarged three times, each on #101010, #222222 and the ground
// it is used on, with its name below; the logo at its own size on top.
QImage sheet(const std::vector<Picture> &pics, const std::vector<QImage> &imgs)
{
    const int z = 3, width = 1200, rowH = 32 * z + 12 + 20, top = 190;
    // first pass places the tiles, second draws them
    std::vector<QPoint> at(pics.size());
    int x = 10, y = top;
    for (size_t i = 0; i < pics.size(); ++i) {
        if (pics[i].w > 62)
            continue;
        const int tileW = 3 * (pics[i].w * z + 12) + 14;
        if (x + tileW > width) {
            x = 10;
            y += rowH;
        }
        at[i] = QPoint(x, y);
        x += tileW;
    }
    QImage out(width, y + rowH + 10, QImage::Format_ARGB32);
    out.fill(QColor("#303030"));
    QPainter p(&out);
    p.setFont(dejavu(11, false));
    for (size_t i = 0; i < pics.size(); ++i) {
        const Picture &pic = pics[i];
        if (pic.w > 62) {
            p.fillRect(QRect(10, 10, 500, 170), cBlack);
            p.drawImage(20, 15, imgs[i]);
            continue;
        }
        const int pw = pic.w * z + 12, ph = 32 * z + 12;
        const QColor grounds[3] = {QColor("#101010"), QColor("#222222"), useGround(pic.name)};
        const QImage big =
            imgs[i].scaled(pic.w * z, pic.h * z, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        for (int g = 0; g < 3; ++g) {
            const QRect panel(at[i].x() + g * pw, at[i].y(), pw, ph);
            p.fillRect(panel, grounds[g]);
            p.drawImage(panel.x() + 6, panel.y() + (ph - big.height()) / 2, big);
        }
        p.setPen(cLine);
        p.drawText(QRect(at[i].x(), at[i].y() + ph, 3 * pw, 20), Qt::AlignCenter,
                   QString("%1 %2x%3").arg(pic.name).arg(pic.w).arg(pic.h));
    }
    p.end();
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    // Drawing needs fonts but no screen: always the offscreen platform, so
    // the build never depends on a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    const QStringList args = app.arguments();
    if (args.size() != 2 && !(args.size() == 4 && args[2] == "--sheet")) {
        err << "usage: kelvo_art OUTDIR [--sheet FILE]\n";
        return 2;
    }
    // the build installs DejaVu; say so if letters would come from another font
    const QFontInfo fi(dejavu(12, true));
    if (!fi.family().startsWith("DejaVu Sans"))
        err << "kelvo_art: DejaVu Sans not found, letters drawn in " << fi.family() << "\n";

    const QString dir = args[1];
    if (!QDir().mkpath(dir)) {
        err << "kelvo_art: cannot create " << dir << "\n";
        return 1;
    }

    const std::vector<Picture> pics = pictures();
    std::vector<QImage> imgs;
    for (const Picture &pic : pics) {
        imgs.push_back(render(pic));
        const QString path = QDir(dir).filePath(QString("Kelvo_%1.png").arg(pic.name));
        if (!imgs.back().save(path, "PNG")) {
            err << "kelvo_art: cannot write " << path << "\n";
            return 1;
        }
    }
    if (args.size() == 4 && !sheet(pics, imgs).save(args[3], "PNG")) {
        err << "kelvo_art: cannot write " << args[3] << "\n";
        return 1;
    }
    return 0;
}
