// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the application icon for the desktop: the logo's letter K and its
// title line on a dark tile, in the logo's colours and font. The shapes are
// drawn once, as outlines on a 256-unit square, then written both as PNG
// files of the sizes the icon theme wants and as an SVG file of the very
// same outlines. Run at build time.
//
//   kelvo_icon OUTDIR    writes OUTDIR/kelvo-48.png, -128, -256 and kelvo.svg

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <vector>

namespace {

// The logo's colours.
const QColor cLine("#dddddd");
const QColor cAccent("#0055aa");
const QColor cGreen("#33ff33");
const QColor cTile("#151515");
const QColor cEdge("#3a3a3a");

constexpr qreal kUnits = 256;

struct Shape
{
    QPainterPath path;
    QColor fill;
};

QPainterPath rounded(qreal x, qreal y, qreal w, qreal h, qreal r)
{
    QPainterPath p;
    p.addRoundedRect(QRectF(x, y, w, h), r, r);
    return p;
}

std::vector<Shape> icon()
{
    std::vector<Shape> shapes;
    // The tile, with a lighter edge so it stands out on a dark panel too.
    shapes.push_back({rounded(8, 8, 240, 240, 44), cEdge});
    shapes.push_back({rounded(13, 13, 230, 230, 39), cTile});

    // The logo's first letter, as an outline, centred above the title line.
    QFont font("DejaVu Sans");
    font.setPixelSize(170);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath k;
    k.addText(0, 0, font, "K");
    const QRectF b = k.boundingRect();
    k.translate(QPointF(128, 106) - b.center());
    shapes.push_back({k, cLine});

    // The title line under it, as under the word in the logo.
    shapes.push_back({rounded(52, 184, 118, 16, 8), cAccent});
    shapes.push_back({rounded(178, 184, 26, 16, 8), cGreen});
    return shapes;
}

QImage render(const std::vector<Shape> &shapes, int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kUnits, size / kUnits);
    p.setPen(Qt::NoPen);
    for (const Shape &s : shapes)
        p.fillPath(s.path, s.fill);
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

// Two decimals, without the zeros that say nothing ("12.5", "100").
QString number(qreal v)
{
    QString s = QString::number(v, 'f', 2);
    while (s.endsWith('0'))
        s.chop(1);
    if (s.endsWith('.'))
        s.chop(1);
    return s == "-0" ? QString("0") : s;
}

// The outline as SVG path data: moves, lines and cubic curves, each closed
// figure closed.
QString pathData(const QPainterPath &path)
{
    QStringList parts;
    auto point = [](const QPainterPath::Element &e) {
        return number(e.x) + " " + number(e.y);
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            if (i > 0)
                parts << "Z";
            parts << "M" + point(e);
            break;
        case QPainterPath::LineToElement:
            parts << "L" + point(e);
            break;
        case QPainterPath::CurveToElement:
            parts << "C" + point(e) + " " + point(path.elementAt(i + 1)) + " "
                         + point(path.elementAt(i + 2));
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            break; // taken with its curve
        }
    }
    parts << "Z";
    return parts.join(' ');
}

QByteArray svg(const std::vector<Shape> &shapes)
{
    QString out;
    QTextStream s(&out);
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\""
      << " viewBox=\"0 0 256 256\">\n";
    for (const Shape &shape : shapes)
        s << "  <path fill=\"" << shape.fill.name() << "\" fill-rule=\""
          << (shape.path.fillRule() == Qt::WindingFill ? "nonzero" : "evenodd") << "\" d=\""
          << pathData(shape.path) << "\"/>\n";
    s << "</svg>\n";
    s.flush();
    return out.toUtf8();
}

} // namespace

int main(int argc, char **argv)
{
    // Drawing needs fonts but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: kelvo_icon OUTDIR\n";
        return 2;
    }
    QFont probe("DejaVu Sans");
    probe.setBold(true);
    if (!QFontInfo(probe).family().startsWith("DejaVu Sans"))
        err << "kelvo_icon: DejaVu Sans not found, the letter drawn in "
            << QFontInfo(probe).family() << "\n";

    const QDir dir(args[1]);
    if (!QDir().mkpath(dir.path())) {
        err << "kelvo_icon: cannot create " << dir.path() << "\n";
        return 1;
    }
    const std::vector<Shape> shapes = icon();
    for (int size : {48, 128, 256}) {
        const QString path = dir.filePath(QString("kelvo-%1.png").arg(size));
        if (!render(shapes, size).save(path, "PNG")) {
            err << "kelvo_icon: cannot write " << path << "\n";
            return 1;
        }
    }
    QFile file(dir.filePath("kelvo.svg"));
    const QByteArray text = svg(shapes);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush()) {
        err << "kelvo_icon: cannot write " << file.fileName() << "\n";
        return 1;
    }
    return 0;
}
