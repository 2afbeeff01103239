// SPDX-License-Identifier: GPL-3.0-or-later
// What every picture the program compiles in under :/Imag/ looks like;
// Kelvo_artWrite.cpp writes them out at build time.
//
// One style throughout: light strokes (#dddddd, white) on transparent ground,
// the accent #0055aa as fill, the message green #33ff33 as highlight; the
// disabled variants are the same shapes in #555555.

#include "Kelvo_art.h"

#include <QColor>
#include <QConicalGradient>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <functional>
#include <vector>

namespace art {

QFont dejavu(int px, bool bold)
{
    QFont f("DejaVu Sans");
    f.setPixelSize(px);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

namespace {

const QColor cLine("#dddddd");
const QColor cWhite("#ffffff");
const QColor cAccent("#0055aa");
const QColor cGreen("#33ff33");
const QColor cDim("#555555");
const QColor cGray("#888888");
const QColor cDark("#202020");
const QColor cBlack("#000000");

// Colours of one variant of a symbol: strokes, accent fill, highlight, and
// the colour of a glyph drawn on the fill.
struct Ink
{
    QColor line;
    QColor fill;
    QColor mark;
    QColor glyph;
};
const Ink kOn{cLine, cAccent, cGreen, cWhite};
const Ink kOff{cDim, Qt::transparent, cDim, cDim};


QPen pen(const QColor &c, qreal w)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPen flatPen(const QColor &c, qreal w)
{
    return QPen(c, w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

void line(QPainter &p, const QPen &pe, qreal x1, qreal y1, qreal x2, qreal y2)
{
    p.setPen(pe);
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void polyline(QPainter &p, const QPen &pe, std::initializer_list<QPointF> pts)
{
    p.setPen(pe);
    p.drawPolyline(QPolygonF(QList<QPointF>(pts)));
}

// A filled polygon with softened corners.
void solid(QPainter &p, const QColor &c, std::initializer_list<QPointF> pts, qreal soft = 1.0)
{
    p.setPen(soft > 0 ? pen(c, soft) : Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF(QList<QPointF>(pts)));
    p.setBrush(Qt::NoBrush);
}

void disc(QPainter &p, const QColor &c, QPointF m, qreal r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(m, r, r);
    p.setBrush(Qt::NoBrush);
}

void ring(QPainter &p, const QPen &pe, QPointF m, qreal r, const QColor &fill = Qt::transparent)
{
    p.setPen(pe);
    p.setBrush(fill);
    p.drawEllipse(m, r, r);
    p.setBrush(Qt::NoBrush);
}

// One letter centred on m, drawn as a path so it centres on its outline.
void letter(QPainter &p, const QColor &c, const QString &s, QPointF m, int px)
{
    QPainterPath path;
    path.addText(0, 0, dejavu(px, true), s);
    const QRectF b = path.boundingRect();
    path.translate(m - b.center());
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
    p.setBrush(Qt::NoBrush);
}

// Runs d mirrored left-right or top-bottom in a w x h picture.
Draw mirrorX(int w, Draw d)
{
    return [w, d](QPainter &p) {
        p.translate(w, 0);
        p.scale(-1, 1);
        d(p);
    };
}

Draw mirrorY(int h, Draw d)
{
    return [h, d](QPainter &p) {
        p.translate(0, h);
        p.scale(1, -1);
        d(p);
    };
}

// ------------------------------------------------------------ control bar, L

// A step to the title before: a broad arrow head towards the title line.
void upup(QPainter &p)
{
    line(p, pen(cGreen, 3), 9, 6, 23, 6);
    solid(p, cLine, {{16, 11.5}, {26, 22}, {6, 22}}, 2.4);
    line(p, pen(cLine, 2.4), 16, 22, 16, 27);
}

void speed(QPainter &p, bool plus)
{
    ring(p, pen(cLine, 1.6), {16, 16}, 12, cAccent);
    line(p, pen(cWhite, 3), 10.5, 16, 21.5, 16);
    if (plus)
        line(p, pen(cWhite, 3), 16, 10.5, 16, 21.5);
}

// A jump forward: a clockwise arc over the top with its head on the right,
// and a small forward triangle inside.
void jump(QPainter &p)
{
    const QPointF m(16, 17);
    const qreal r = 10.5, a0 = 205, a1 = -25;
    QPainterPath arc;
    arc.arcMoveTo(QRectF(m.x() - r, m.y() - r, 2 * r, 2 * r), a0);
    arc.arcTo(QRectF(m.x() - r, m.y() - r, 2 * r, 2 * r), a0, a1 - a0);
    p.setPen(pen(cLine, 2.4));
    p.drawPath(arc);
    // head along the tangent at the end of the arc
    const qreal t = qDegreesToRadians(a1);
    const QPointF tip = m + QPointF(r * std::cos(t), -r * std::sin(t));
    const QPointF dir(std::sin(t), std::cos(t)); // clockwise travel
    const QPointF nor(-dir.y(), dir.x());
    const QPointF end = tip + dir * 3.0;
    solid(p, cLine, {end, tip - dir * 3.5 + nor * 4.5, tip - dir * 3.5 - nor * 4.5});
    solid(p, cGreen, {{13.5, 13}, {20, 17}, {13.5, 21}});
}

// The display frame with its titles (shown) or with a lowered blind (hidden).
void roll(QPainter &p, bool open)
{
    const QRectF frame(3.5, 6.5, 25, 19);
    if (open) {
        line(p, pen(cGreen, 2.6), 8.5, 13, 23.5, 13);
        line(p, pen(cGreen, 2.6), 10.5, 19, 21.5, 19);
    } else {
        p.fillRect(QRectF(5, 8, 22, 13.5), QColor("#3a3a3a"));
        for (qreal y = 10.5; y < 21; y += 3)
            line(p, flatPen(cGray, 1), 5, y, 27, y);
        line(p, pen(cLine, 1.4), 16, 21.5, 16, 23.5);
    }
    p.setPen(pen(cLine, 1.8));
    p.drawRoundedRect(frame, 2, 2);
}

// ------------------------------------------------------------ play, R

void pill(QPainter &p)
{
    p.setPen(pen(cAccent, 2));
    p.setBrush(QColor(0x00, 0x55, 0xaa, 90));
    p.drawRoundedRect(QRectF(2, 3, 58, 26), 13, 13);
    p.setBrush(Qt::NoBrush);
}

void play(QPainter &p)
{
    pill(p);
    solid(p, cLine, {{26, 9}, {39, 16}, {26, 23}}, 1.6);
}

void paus(QPainter &p)
{
    pill(p);
    p.setPen(Qt::NoPen);
    p.setBrush(cLine);
    p.drawRoundedRect(QRectF(23.5, 9, 5, 14), 1, 1);
    p.drawRoundedRect(QRectF(33.5, 9, 5, 14), 1, 1);
}

// ------------------------------------------------------------ bar and grid, M

void exitPower(QPainter &p)
{
    const QRectF box(5, 6, 15, 15);
    QPainterPath arc;
    arc.arcMoveTo(box, 125);
    arc.arcTo(box, 125, 290);
    p.setPen(pen(cLine, 2.2));
    p.drawPath(arc);
    line(p, pen(cLine, 2.2), 12.5, 3.5, 12.5, 12);
}

void help(QPainter &p, const Ink &k)
{
    ring(p, pen(k.line, 1.6), {12.5, 12.5}, 10, k.fill);
    letter(p, k.glyph, "?", {12.7, 12.5}, 15);
}

void info(QPainter &p, const Ink &k)
{
    ring(p, pen(k.line, 1.6), {12.5, 12.5}, 10, k.fill);
    disc(p, k.glyph, {12.5, 7.6}, 1.7);
    p.setPen(Qt::NoPen);
    p.setBrush(k.glyph);
    p.drawRoundedRect(QRectF(11.3, 10.6, 2.4, 8.6), 0.8, 0.8);
    p.setBrush(Qt::NoBrush);
}

void fileOpen(QPainter &p)
{
    polyline(p, pen(cLine, 1.6),
             {{3.5, 19.5}, {3.5, 6}, {9.5, 6}, {11.5, 8.5}, {19.5, 8.5}, {19.5, 11.5}});
    p.setPen(pen(cLine, 1.6));
    p.setBrush(cAccent);
    p.drawPolygon(QPolygonF({{3.5, 19.5}, {7, 11.5}, {22.5, 11.5}, {19, 19.5}}));
    p.setBrush(Qt::NoBrush);
}

void gear(QPainter &p, const Ink &k)
{
    const QPointF m(12.5, 12.5);
    QPainterPath body;
    body.addEllipse(m, 7.6, 7.6);
    for (int i = 0; i < 8; ++i) {
        QPainterPath tooth;
        tooth.addRoundedRect(QRectF(-2.3, -10.6, 4.6, 5), 1, 1);
        QTransform t;
        t.translate(m.x(), m.y());
        t.rotate(i * 45.0 + 22.5);
        body = body.united(t.map(tooth));
    }
    QPainterPath hole;
    hole.addEllipse(m, 3, 3);
    body = body.subtracted(hole);
    p.setPen(pen(k.line, 1.4));
    p.setBrush(k.fill);
    p.drawPath(body);
    p.setBrush(Qt::NoBrush);
}

void save(QPainter &p, const Ink &k)
{
    polyline(p, pen(k.line, 1.8), {{4, 15}, {4, 20.5}, {21, 20.5}, {21, 15}});
    line(p, pen(k.mark, 2.2), 12.5, 3.5, 12.5, 15);
    polyline(p, pen(k.mark, 2.2), {{8, 10.5}, {12.5, 15}, {17, 10.5}});
}

// A pencil lying from the lower left (tip) to the upper right.
void pencil(QPainter &p, const QColor &out, const QColor &body, const QColor &cap, qreal len,
            qreal wid, QPointF m, qreal stroke)
{
    p.save();
    p.translate(m);
    p.rotate(-45);
    const qreal h = len / 2, r = wid / 2, tip = wid * 0.9;
    p.setPen(pen(out, stroke));
    p.setBrush(body);
    p.drawPolygon(QPolygonF({{-h, 0}, {-h + tip, -r}, {h - wid * 0.6, -r}, {h - wid * 0.6, r},
                             {-h + tip, r}}));
    p.setBrush(cap);
    p.drawRect(QRectF(h - wid * 0.6, -r, wid * 0.6, wid));
    p.setBrush(out);
    p.drawPolygon(QPolygonF({{-h, 0}, {-h + tip * 0.4, -r * 0.4}, {-h + tip * 0.4, r * 0.4}}));
    p.restore();
}

void edit(QPainter &p, const Ink &k)
{
    pencil(p, k.line, k.fill, k.line, 21, 6.4, {12.5, 12.5}, 1.4);
}

void undo(QPainter &p, const Ink &k)
{
    QPainterPath u;
    u.moveTo(6, 8.5);
    u.lineTo(14, 8.5);
    u.arcTo(QRectF(8, 8.5, 12, 12), 90, -180);
    u.lineTo(9, 20.5);
    p.setPen(pen(k.line, 2.1));
    p.drawPath(u);
    polyline(p, pen(k.line, 2.1), {{10, 4.5}, {6, 8.5}, {10, 12.5}});
}

void gotoRow(QPainter &p, const Ink &k)
{
    line(p, pen(k.line, 1.6), 12, 5.5, 22, 5.5);
    line(p, pen(k.mark, 3.2), 12, 12.5, 22, 12.5);
    line(p, pen(k.line, 1.6), 12, 19.5, 22, 19.5);
    line(p, pen(k.line, 1.9), 2.5, 12.5, 8, 12.5);
    polyline(p, pen(k.line, 1.9), {{5, 9.5}, {8.2, 12.5}, {5, 15.5}});
}

void find(QPainter &p, const Ink &k)
{
    line(p, pen(k.line, 3.4), 15.5, 15.5, 21.5, 21.5);
    ring(p, pen(k.line, 2), {10.5, 10.5}, 6.5, k.fill);
}

void clea(QPainter &p)
{
    line(p, pen(cLine, 2.4), 5.5, 6, 5.5, 19);
    p.setPen(pen(cLine, 1.6));
    p.setBrush(cAccent);
    p.drawPolygon(QPolygonF({{19.5, 6}, {9, 12.5}, {19.5, 19}}));
    p.setBrush(Qt::NoBrush);
}

// The show as performed: a clock face over the lines of a title file.
void perf(QPainter &p)
{
    line(p, pen(cLine, 1.6), 14, 17.5, 22, 17.5);
    line(p, pen(cLine, 1.6), 14, 21.5, 22, 21.5);
    ring(p, pen(cLine, 1.8), {10, 10.5}, 7.5, cAccent);
    line(p, pen(cWhite, 1.8), 10, 10.5, 10, 5.5);
    line(p, pen(cWhite, 1.8), 10, 10.5, 13.5, 12.5);
}

void chainLink(QPainter &p, const QColor &c, QPointF m, qreal len)
{
    p.save();
    p.translate(m);
    p.rotate(-45);
    p.setPen(pen(c, 2.1));
    p.drawRoundedRect(QRectF(-len / 2, -3.3, len, 6.6), 3.3, 3.3);
    p.restore();
}

void linkDone(QPainter &p)
{
    chainLink(p, cGreen, {9.3, 15.7}, 13);
    chainLink(p, cGreen, {15.7, 9.3}, 13);
}

// Two links apart, with the break marked across the gap.
void linkNone(QPainter &p)
{
    chainLink(p, cLine, {7, 18}, 11);
    chainLink(p, cLine, {18, 7}, 11);
    line(p, pen(cGray, 1.3), 14.2, 14.2, 16, 16);
    line(p, pen(cGray, 1.3), 10.8, 10.8, 9, 9);
}

// ------------------------------------------------------------ 16 x 16

void okok(QPainter &p)
{
    polyline(p, pen(cGreen, 2.2), {{3, 8.5}, {6.5, 12}, {13, 4.5}});
}

void cross(QPainter &p, const QColor &c, qreal a, qreal b, qreal w)
{
    line(p, pen(c, w), a, a, b, b);
    line(p, pen(c, w), b, a, a, b);
}

void radio(QPainter &p, bool on)
{
    if (on) {
        ring(p, pen(cLine, 1.3), {8, 8}, 6.2);
        disc(p, cGreen, {8, 8}, 3.3);
    } else {
        ring(p, pen(cGray, 1.2), {8, 8}, 6.2);
    }
}

void check(QPainter &p, bool on)
{
    const QRectF box(2.5, 2.5, 11, 11);
    if (on) {
        p.setPen(pen(cLine, 1.2));
        p.setBrush(cAccent);
        p.drawRoundedRect(box, 2, 2);
        p.setBrush(Qt::NoBrush);
        polyline(p, pen(cWhite, 1.8), {{4.8, 8.2}, {7, 10.5}, {11.3, 5.3}});
    } else {
        p.setPen(pen(cGray, 1.2));
        p.drawRoundedRect(box, 2, 2);
    }
}

void closeOver(QPainter &p)
{
    disc(p, cAccent, {8, 8}, 7.5);
    cross(p, cWhite, 5, 11, 1.7);
}

// The centre marker: a ring and cross hairs, green over a dark edge so it
// reads on any screen colour. Its middle is pixel (8, 8).
void centre(QPainter &p)
{
    const QPointF m(8.5, 8.5);
    for (int pass = 0; pass < 2; ++pass) {
        const QColor c = pass ? cGreen : QColor(0, 0, 0, 200);
        const qreal w = pass ? 1.3 : 3.0;
        ring(p, pen(c, w), m, 4);
        line(p, pen(c, w), 8.5, 1.5, 8.5, 4.5);
        line(p, pen(c, w), 8.5, 12.5, 8.5, 15.5);
        line(p, pen(c, w), 1.5, 8.5, 4.5, 8.5);
        line(p, pen(c, w), 12.5, 8.5, 15.5, 8.5);
    }
    disc(p, cGreen, m, 1.1);
}

void stepUp(QPainter &p)
{
    solid(p, cLine, {{8, 4}, {13, 11}, {3, 11}});
}

void stepLeft(QPainter &p)
{
    solid(p, cLine, {{4, 8}, {11, 3}, {11, 13}});
}

// Four lines of text in one alignment: 0 left, 1 centre, 2 right.
void hori(QPainter &p, int align)
{
    const qreal lens[4] = {12, 8, 12, 7};
    for (int i = 0; i < 4; ++i) {
        const qreal y = 3.5 + 3 * i, l = lens[i];
        const qreal x = align == 0 ? 2 : align == 1 ? 8 - l / 2 : 14 - l;
        line(p, flatPen(i % 2 ? cLine : cWhite, 1.6), x, y, x + l, y);
    }
}

// A frame with the text bar at its top, middle or bottom: 0, 1, 2.
void vert(QPainter &p, int align)
{
    p.setPen(flatPen(cGray, 1));
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    const qreal y = align == 0 ? 3.5 : align == 1 ? 6.5 : 9.5;
    p.fillRect(QRectF(3.5, y, 9, 3), cLine);
}

void colo(QPainter &p)
{
    QConicalGradient g(QPointF(8, 8), 90);
    const char *hues[] = {"#ff3333", "#ffdd33", "#33ff33", "#33dddd", "#0055aa", "#dd33dd",
                          "#ff3333"};
    for (int i = 0; i < 7; ++i)
        g.setColorAt(i / 6.0, QColor(hues[i]));
    QPainterPath wheel;
    wheel.addEllipse(QPointF(8, 8), 6.6, 6.6);
    wheel.addEllipse(QPointF(8, 8), 2.2, 2.2);
    p.setPen(pen(cLine, 1.1));
    p.setBrush(g);
    p.drawPath(wheel);
}

void font(QPainter &p)
{
    letter(p, cLine, "A", {8, 7}, 13);
    line(p, flatPen(cGreen, 1.6), 2, 14.2, 14, 14.2);
}

void test(QPainter &p)
{
    const QRectF r(1.5, 2.5, 13, 11);
    for (qreal x : {5.5, 10.5})
        line(p, flatPen(cGray, 1), x, 3, x, 13);
    line(p, flatPen(cGray, 1), 2, 8, 14, 8);
    ring(p, pen(cGreen, 1.2), {8, 8}, 3);
    p.setPen(flatPen(cLine, 1.2));
    p.drawRect(r);
}

// Settings stored (arrow into the tray) or fetched (arrow out of it).
void tray(QPainter &p, bool in)
{
    polyline(p, pen(cLine, 1.4), {{2.5, 9.5}, {2.5, 13.5}, {13.5, 13.5}, {13.5, 9.5}});
    const QColor c = in ? cGreen : cLine;
    line(p, pen(c, 1.8), 8, 2, 8, 10);
    if (in)
        polyline(p, pen(c, 1.8), {{5, 7}, {8, 10}, {11, 7}});
    else
        polyline(p, pen(c, 1.8), {{5, 5}, {8, 2}, {11, 5}});
}

// The defaults: a turn back around a point.
void base(QPainter &p)
{
    const QRectF box(2.5, 2.5, 11, 11);
    QPainterPath arc;
    arc.arcMoveTo(box, 120);
    arc.arcTo(box, 120, 270);
    p.setPen(pen(cLine, 1.6));
    p.drawPath(arc);
    polyline(p, pen(cLine, 1.6), {{2.3, 2.8}, {5.3, 3.2}, {4.4, 6.1}});
    disc(p, cGreen, {8, 8}, 1.8);
}

// Row marks of the grid: they sit on a dark or a white grid, so each has a
// light body and a dark edge.
void flag(QPainter &p)
{
    line(p, flatPen(cGray, 1.6), 4, 2, 4, 15);
    p.setPen(pen(QColor("#111111"), 1));
    p.setBrush(cGreen);
    p.drawPolygon(QPolygonF({{4.8, 2.5}, {13.5, 5.5}, {4.8, 8.8}}));
    p.setBrush(Qt::NoBrush);
}

void editMark(QPainter &p)
{
    pencil(p, QColor("#111111"), cLine, cAccent, 15, 5, {8, 8}, 1);
}

void infoGoto(QPainter &p)
{
    line(p, pen(cGreen, 1.8), 3, 8, 11.5, 8);
    polyline(p, pen(cGreen, 1.8), {{8.5, 4.5}, {12, 8}, {8.5, 11.5}});
}

// ------------------------------------------------------------ arrows of bars

// Scroll bar arrows: the bar's own colour depends on the widget sheet over it
// (light by default, the grid's colour inside the grid), so each arrow
// brings its own tile in the handle's grey. Spin arrows sit on the light
// spin buttons (#eeeeee): dark ink, grey when the arrow is off.
void scroTile(QPainter &p, qreal w, qreal h)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#777777"));
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 2.5, 2.5);
    p.setBrush(Qt::NoBrush);
}

void scroDown(QPainter &p)
{
    scroTile(p, 10, 12);
    solid(p, QColor("#eeeeee"), {{2, 4.5}, {8, 4.5}, {5, 8.5}});
}

void scroRigh(QPainter &p)
{
    scroTile(p, 12, 10);
    solid(p, QColor("#eeeeee"), {{4.5, 2}, {8.5, 5}, {4.5, 8}});
}

void spinUp(QPainter &p, const QColor &c)
{
    solid(p, c, {{1.5, 5}, {7.5, 5}, {4.5, 2}}, 0.8);
}

// ------------------------------------------------------------ cursors, 32 x 32

// Strokes and arrow heads in white over a black edge, so the cursor reads on
// any screen colour; the hot spot is the middle pixel (16, 16).
void cursor(QPainter &p, const QPainterPath &strokes, const QPainterPath &heads)
{
    p.strokePath(strokes, pen(cBlack, 4));
    p.strokePath(heads, pen(cBlack, 2.4));
    p.fillPath(heads, cBlack);
    p.strokePath(strokes, pen(cWhite, 1.8));
    p.fillPath(heads, cWhite);
}

QPainterPath head(QPointF tip, QPointF dir, qreal len = 5.5, qreal half = 4.5)
{
    const QPointF nor(-dir.y(), dir.x());
    QPainterPath h;
    h.addPolygon(QPolygonF({tip, tip - dir * len + nor * half, tip - dir * len - nor * half, tip}));
    return h;
}

void curV(QPainter &p)
{
    QPainterPath s;
    const qreal c = 16.5;
    s.moveTo(c, 4);
    s.lineTo(c, 12);
    s.moveTo(c, 21);
    s.lineTo(c, 29);
    s.moveTo(4, c);
    s.lineTo(12, c);
    s.moveTo(21, c);
    s.lineTo(29, c);
    QPainterPath dot;
    dot.addEllipse(QPointF(c, c), 1.3, 1.3);
    cursor(p, s, dot);
}

void curH(QPainter &p)
{
    QPainterPath s;
    const qreal c = 16.5;
    s.moveTo(c, 7);
    s.lineTo(c, 26);
    s.moveTo(7, c);
    s.lineTo(26, c);
    QPainterPath h = head({c, 3}, {0, -1});
    h.addPath(head({c, 30}, {0, 1}));
    h.addPath(head({3, c}, {-1, 0}));
    h.addPath(head({30, c}, {1, 0}));
    cursor(p, s, h);
}

void sizeHori(QPainter &p)
{
    QPainterPath s;
    s.moveTo(7, 16.5);
    s.lineTo(26, 16.5);
    QPainterPath h = head({3, 16.5}, {-1, 0}, 6.5, 5.5);
    h.addPath(head({30, 16.5}, {1, 0}, 6.5, 5.5));
    cursor(p, s, h);
}

// ------------------------------------------------------------ logo

void logo(QPainter &p)
{
    const QFont f = dejavu(92, true);
    QPainterPath word;
    word.addText(0, 0, f, "Kelvo");
    const QRectF b = word.boundingRect();
    word.translate(QPointF(240, 70) - b.center());
    p.fillPath(word, cLine);
    const QRectF w = word.boundingRect();
    // a title line under the word, as on the display
    p.setPen(Qt::NoPen);
    p.setBrush(cAccent);
    p.drawRoundedRect(QRectF(w.left(), 124, w.width() - 26, 7), 3.5, 3.5);
    p.setBrush(cGreen);
    p.drawRoundedRect(QRectF(w.right() - 18, 124, 18, 7), 3.5, 3.5);
}

} // namespace

// ------------------------------------------------------------ the list

std::vector<Picture> pictures()
{
    using Inked = void (*)(QPainter &, const Ink &);
    const auto on = [](Inked f) { return Draw([f](QPainter &p) { f(p, kOn); }); };
    const auto off = [](Inked f) { return Draw([f](QPainter &p) { f(p, kOff); }); };
    return {
        // control bar, L 32 x 32 and R 62 x 32
        {"upup", 32, 32, upup},
        {"down", 32, 32, mirrorY(32, upup)},
        {"dece", 32, 32, [](QPainter &p) { speed(p, false); }},
        {"acce", 32, 32, [](QPainter &p) { speed(p, true); }},
        {"jump", 32, 32, jump},
        {"jump_back", 32, 32, mirrorX(32, jump)},
        {"roll_open", 32, 32, [](QPainter &p) { roll(p, true); }},
        {"roll_clos", 32, 32, [](QPainter &p) { roll(p, false); }},
        {"play", 62, 32, play},
        {"paus", 62, 32, paus},
        // control bar and grid window, M 25 x 25
        {"exit", 25, 25, exitPower},
        {"help_enab", 25, 25, on(help)},
        {"help_disa", 25, 25, off(help)},
        {"file", 25, 25, fileOpen},
        {"sett_enab", 25, 25, on(gear)},
        {"sett_disa", 25, 25, off(gear)},
        {"info_enab", 25, 25, on(info)},
        {"info_disa", 25, 25, off(info)},
        {"save_enab", 25, 25, on(save)},
        {"save_disa", 25, 25, off(save)},
        {"edit_enab", 25, 25, on(edit)},
        {"edit_disa", 25, 25, off(edit)},
        {"undo_enab", 25, 25, on(undo)},
        {"undo_disa", 25, 25, off(undo)},
        {"goto_enab", 25, 25, on(gotoRow)},
        {"goto_disa", 25, 25, off(gotoRow)},
        {"find_enab", 25, 25, on(find)},
        {"find_disa", 25, 25, off(find)},
        {"clea", 25, 25, clea},
        {"perf", 25, 25, perf},
        {"link_done", 25, 25, linkDone},
        {"link_none", 25, 25, linkNone},
        // push buttons, indicators, small tool buttons: 16 x 16
        {"okok", 16, 16, okok},
        {"canc", 16, 16, [](QPainter &p) { cross(p, cLine, 4.5, 11.5, 2); }},
        {"clos", 16, 16, [](QPainter &p) { cross(p, QColor("#aaaaaa"), 5, 11, 1.6); }},
        {"clos_over", 16, 16, closeOver},
        {"butY", 16, 16, [](QPainter &p) { radio(p, true); }},
        {"butN", 16, 16, [](QPainter &p) { radio(p, false); }},
        {"chck_chck", 16, 16, [](QPainter &p) { check(p, true); }},
        {"chck_unch", 16, 16, [](QPainter &p) { check(p, false); }},
        {"cent", 16, 16, centre},
        {"xupx", 16, 16, stepUp},
        {"xdow", 16, 16, mirrorY(16, stepUp)},
        {"xlef", 16, 16, stepLeft},
        {"xrig", 16, 16, mirrorX(16, stepLeft)},
        {"hori_left", 16, 16, [](QPainter &p) { hori(p, 0); }},
        {"hori_cent", 16, 16, [](QPainter &p) { hori(p, 1); }},
        {"hori_righ", 16, 16, [](QPainter &p) { hori(p, 2); }},
        {"vert_topy", 16, 16, [](QPainter &p) { vert(p, 0); }},
        {"vert_cent", 16, 16, [](QPainter &p) { vert(p, 1); }},
        {"vert_bott", 16, 16, [](QPainter &p) { vert(p, 2); }},
        {"colo", 16, 16, colo},
        {"font", 16, 16, font},
        {"test", 16, 16, test},
        {"sett_save", 16, 16, [](QPainter &p) { tray(p, true); }},
        {"sett_load", 16, 16, [](QPainter &p) { tray(p, false); }},
        {"base", 16, 16, base},
        {"flag", 16, 16, flag},
        {"edit", 16, 16, editMark},
        {"info_goto", 16, 16, infoGoto},
        // scroll bar arrows (10 px bars, 12 px arrows) and spin arrows 9 x 7
        {"scro_down", 10, 12, scroDown},
        {"scro_upup", 10, 12, mirrorY(12, scroDown)},
        {"scro_righ", 12, 10, scroRigh},
        {"scro_left", 12, 10, mirrorX(12, scroRigh)},
        {"spin_upup", 9, 7, [](QPainter &p) { spinUp(p, cDark); }},
        {"spin_down", 9, 7, mirrorY(7, [](QPainter &p) { spinUp(p, cDark); })},
        {"spin_upup_disa", 9, 7, [](QPainter &p) { spinUp(p, QColor("#aaaaaa")); }},
        {"spin_down_disa", 9, 7, mirrorY(7, [](QPainter &p) { spinUp(p, QColor("#aaaaaa")); })},
        // cursors, hot spot in the middle
        {"curV", 32, 32, curV},
        {"curH", 32, 32, curH},
        {"size", 32, 32, sizeHori},
        {"size_vert", 32, 32, [](QPainter &p) {
             p.translate(32, 0);
             p.rotate(90);
             sizeHori(p);
         }},
        // splash, shown centred on black
        {"logo", 480, 160, logo, cBlack},
    };
}

} // namespace art
