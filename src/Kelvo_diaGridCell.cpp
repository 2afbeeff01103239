// SPDX-License-Identifier: GPL-3.0-or-later
// The grid's cell painter: each cell's text kept laid out and elided (see
// diaGridCell in Kelvo_diaGrid.h).
#include "Kelvo_diaGrid.h"
#include "Kelvo_font.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>

// ---------------------------------------------------------------- diaGridCell

bool diaGridCell::objCellKey::operator==(const objCellKey &o) const
{
    return iWidt == o.iWidt && iHeig == o.iHeig && iAlig == o.iAlig && iElid == o.iElid
        && iDire == o.iDire && bWrap == o.bWrap && sText == o.sText && font == o.font;
}

size_t qHash(const diaGridCell::objCellKey &key, size_t seed)
{
    return qHashMulti(seed, key.sText, key.font, key.iWidt, key.iHeig, key.iAlig, key.iElid,
                      key.iDire, key.bWrap);
}

diaGridCell::diaGridCell(QObject *parent) : QStyledItemDelegate(parent) {}

void diaGridCell::fCellDrop() const
{
    hasCell.clear();
    hasPict.clear();
    iPictByte = 0;
}

int diaGridCell::fCellCoun() const { return int(hasCell.size()); }

int diaGridCell::fPictCoun() const { return int(hasPict.size()); }

namespace {
// Lays the text out in lines of iWidt, as the toolkit lays out a cell's text;
// with iMaxH > 0 it stops at the last line that fits in iMaxH and sets
// *pLast to it when more text follows (else -1).
void fCellLine(QTextLayout &layout, int iWidt, int iMaxH = -1, int *pLast = nullptr)
{
    if (pLast)
        *pLast = -1;
    qreal dH = 0;
    layout.beginLayout();
    for (int i = 0;; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(iWidt);
        line.setPosition(QPointF(0, dH));
        dH += line.height();
        // the next line is taken to be as high as this one
        if (iMaxH > 0 && pLast && dH + line.height() > iMaxH) {
            const QTextLine next = layout.createLine();
            *pLast = next.isValid() ? i : -1;
            break;
        }
    }
    layout.endLayout();
}

// The text a cell shows in textRect: what fits, each line that does not
// fit elided, and an ellipsis on the last line shown when more text follows;
// *pTopy receives where the text starts below the rectangle's top.
QString fCellShow(const QString &sText, const QTextOption &textOption, const QFont &font,
                  const QRect &textRect, Qt::Alignment alig, Qt::TextElideMode elid, int *pTopy)
{
    QTextLayout layout(sText, font);
    layout.setTextOption(textOption);
    // Lines that do not fit in a vertically centred cell are not laid out:
    // the start of the text is shown rather than its middle.
    const bool bCent = alig.testFlag(Qt::AlignVCenter);
    int iLast = -1;
    fCellLine(layout, textRect.width(), bCent ? textRect.height() : -1, &iLast);
    const QRect layoutRect = QStyle::alignedRect(Qt::LayoutDirectionAuto, alig,
                                                 layout.boundingRect().size().toSize(), textRect);
    qreal dTopy = layoutRect.top();
    QString sShow;
    qreal dH = 0;
    const QFontMetrics metrics(font);
    const int iLines = layout.lineCount();
    for (int i = 0; i < iLines; ++i) {
        const QTextLine line = layout.lineAt(i);
        dH += line.height();
        // above the rectangle
        if (dH + layoutRect.top() <= textRect.top()) {
            dTopy += line.height();
            continue;
        }
        const bool bElid = line.naturalTextWidth() > textRect.width();
        bool bLast = iLast == i;
        if (!bElid && i + 1 < iLines) {
            // an ellipsis when less than half of the next line would show
            const int iNext = int(dH + layout.lineAt(i + 1).height() / 2);
            if (iNext + layoutRect.top() > textRect.height() + textRect.top())
                bLast = true;
        }
        QString sLine = layout.text().mid(line.textStart(), line.textLength());
        if (bElid || bLast) {
            if (bLast) {
                if (sLine.endsWith(QChar::LineSeparator))
                    sLine.chop(1);
                sLine += QChar(0x2026);
            }
            sShow += metrics.elidedText(sLine, elid, textRect.width());
            if (i < iLines - 1 && !sShow.endsWith(QChar::LineSeparator))
                sShow += QChar::LineSeparator;
        } else {
            sShow += sLine;
        }
        // below the rectangle
        if (dH + layoutRect.top() >= textRect.bottom() || (iLast >= 0 && iLast == i))
            break;
    }
    *pTopy = int(dTopy) - textRect.top();
    return sShow;
}
} // namespace

// The cell's text from its kept layout, with the pen the toolkit uses.
void diaGridCell::fCellText(QPainter *painter, const QStyleOptionViewItem &opt,
                            const QStyle *style) const
{
    const int iMarg = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
    const QRect textRect = opt.rect.adjusted(iMarg, 0, -iMarg, 0);
    const bool bWrap = opt.features & QStyleOptionViewItem::WrapText;
    const objCellKey key{opt.text,
                         opt.font,
                         textRect.width(),
                         textRect.height(),
                         int(opt.displayAlignment),
                         int(opt.textElideMode),
                         int(opt.direction),
                         bWrap};
    std::shared_ptr<objCell> cell = hasCell.value(key);
    if (!cell) {
        QTextOption textOption;
        textOption.setWrapMode(bWrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
        textOption.setTextDirection(opt.direction);
        textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
        cell = std::make_shared<objCell>();
        auto layOut = [&](const QString &sShow) {
            cell->layText = std::make_unique<QTextLayout>(sShow, opt.font);
            cell->layText->setCacheEnabled(true); // keeps the shaped glyphs for drawing
            cell->layText->setTextOption(textOption);
            fCellLine(*cell->layText, textRect.width());
        };
        // Most cells hold one line that fits: shown whole, laid out once.
        bool bWhole = false;
        if (!opt.text.contains(u'\n') && !opt.text.contains(QChar::LineSeparator)) {
            layOut(opt.text);
            const QTextLayout &lay = *cell->layText;
            if (lay.lineCount() == 1 && lay.lineAt(0).naturalTextWidth() <= textRect.width()) {
                cell->iTopy = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment,
                                                  lay.boundingRect().size().toSize(), textRect)
                                  .top()
                    - textRect.top();
                bWhole = true;
            }
        }
        if (!bWhole)
            layOut(fCellShow(opt.text, textOption, opt.font, textRect, opt.displayAlignment,
                             opt.textElideMode, &cell->iTopy));
        if (hasCell.size() >= kCellMaxi)
            hasCell.clear();
        hasCell.insert(key, cell);
    }
    painter->save();
    painter->setClipRect(opt.rect);
    painter->setPen(fCellPen(opt));
    cell->layText->draw(painter, QPointF(textRect.x(), textRect.y() + cell->iTopy));
    painter->restore();
}

QColor diaGridCell::fCellPen(const QStyleOptionViewItem &opt)
{
    QPalette::ColorGroup cg =
        opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (cg == QPalette::Normal && !(opt.state & QStyle::State_Active))
        cg = QPalette::Inactive;
    return opt.palette.color(cg, opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                    : QPalette::Text);
}

// The cell as the toolkit paints it: background and selection by the style
// without the text, then the text.
void diaGridCell::fCellDraw(QPainter *painter, const QStyleOptionViewItem &opt,
                            const QStyle *style) const
{
    QStyleOptionViewItem bare = opt;
    bare.text.clear();
    bare.features &= ~QStyleOptionViewItem::HasDisplay;
    style->drawControl(QStyle::CE_ItemViewItem, &bare, painter, opt.widget);
    if (!opt.text.isEmpty())
        fCellText(painter, opt, style);
}

namespace {
// A brush as text, for the key of a picture; empty for brushes not kept.
QString fCellBrush(const QBrush &brush)
{
    switch (brush.style()) {
    case Qt::NoBrush:
        return QStringLiteral("n");
    case Qt::SolidPattern:
        return QString::number(brush.color().rgba(), 16);
    case Qt::LinearGradientPattern: {
        // The marker bands: their geometry and stops, bit for bit. Only
        // bands running down the cell are kept (see paint()).
        const auto *g = static_cast<const QLinearGradient *>(brush.gradient());
        if (g->start().x() != g->finalStop().x())
            return {};
        const double geom[] = {g->start().x(), g->start().y(), g->finalStop().x(),
                               g->finalStop().y()};
        QByteArray bytes("l");
        bytes.append(reinterpret_cast<const char *>(geom), sizeof(geom));
        const int modes[] = {int(g->spread()), int(g->coordinateMode())};
        bytes.append(reinterpret_cast<const char *>(modes), sizeof(modes));
        for (const QGradientStop &stop : g->stops()) {
            const QRgb rgb = stop.second.rgba();
            bytes.append(reinterpret_cast<const char *>(&stop.first), sizeof(stop.first));
            bytes.append(reinterpret_cast<const char *>(&rgb), sizeof(rgb));
        }
        return QString::fromLatin1(bytes.toHex());
    }
    default:
        return {};
    }
}

// Every pixel fully opaque.
bool fCellOpaque(const QImage &img)
{
    const int W = img.width();
    quint32 all = 0xffffffffu;
    for (int y = 0; y < img.height(); ++y) {
        const quint32 *row = reinterpret_cast<const quint32 *>(img.constScanLine(y));
        for (int x = 0; x < W; ++x)
            all &= row[x];
    }
    return (all >> 24) == 0xffu;
}
} // namespace

// A cell shows a few lines of its text. A very long text is cut to what the
// cell could show at the most, so that neither the kept pictures' keys nor
// the layout go through all of it; the cut text still runs past the cell, so
// it ends in an ellipsis as the whole text would.
void diaGridCell::fCellCut(QStyleOptionViewItem &opt)
{
    constexpr qsizetype kShort = 256;
    if (opt.text.size() <= kShort)
        return;
    const qsizetype iRoom = fFontRoom(opt.font, opt.rect.width(), opt.rect.height());
    if (opt.text.size() > qMax(iRoom, kShort))
        opt.text.truncate(qMax(iRoom, kShort));
}

bool diaGridCell::objPictKey::operator==(const objPictKey &o) const
{
    return iW == o.iW && iH == o.iH && iStat == o.iStat && iFeat == o.iFeat
        && rgbText == o.rgbText && rgbHtxt == o.rgbHtxt && rgbHigh == o.rgbHigh
        && iAlig == o.iAlig && iElid == o.iElid && iDire == o.iDire && sText == o.sText
        && sBack == o.sBack && iTopy == o.iTopy && font == o.font;
}

size_t qHash(const diaGridCell::objPictKey &key, size_t seed)
{
    return qHashMulti(seed, key.sText, key.font, key.iW, key.iH, key.iStat, key.iFeat,
                      key.rgbText, key.sBack, key.iTopy);
}

void diaGridCell::paint(QPainter *painter, const QStyleOptionViewItem &option,
                        const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    fCellCut(opt);
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const auto *table = qobject_cast<const diaGridC *>(widget);

    // What the kept layouts do not describe is left to the toolkit: an icon
    // or check box beside the text, the focus frame (drawn over the text), a
    // text rectangle apart from the cell, style sheet rules of their own for
    // the cells, a text with variants.
    const bool bOwn = table && table->bCellOwn
        && !(opt.features
             & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration))
        && !(opt.state & (QStyle::State_HasFocus | QStyle::State_Editing))
        && opt.showDecorationSelected && !opt.text.contains(QChar(0x9c));
    if (!bOwn) {
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        return;
    }

    // A cell whose picture covers it is painted once and then copied: what
    // the picture is painted from is its key.
    const QString sBack = fCellBrush(opt.backgroundBrush);
    // The raster engine steps a band's colours down the device from its top
    // row, so the same band comes out a level apart in some pixel rows at
    // another height: a band's picture is painted at the height the view
    // paints it at, and kept for that height.
    const bool bBand = opt.backgroundBrush.style() == Qt::LinearGradientPattern;
    const int iTopy = bBand ? opt.rect.top() : 0;
    if (!sBack.isEmpty() && !opt.rect.isEmpty() && iTopy >= 0
        && painter->worldTransform().isIdentity()) {
        QPalette::ColorGroup cg =
            opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (cg == QPalette::Normal && !(opt.state & QStyle::State_Active))
            cg = QPalette::Inactive;
        const objPictKey key{opt.text,
                             opt.font,
                             opt.rect.width(),
                             opt.rect.height(),
                             int(opt.state),
                             int(opt.features),
                             opt.palette.color(cg, QPalette::Text).rgba(),
                             opt.palette.color(cg, QPalette::HighlightedText).rgba(),
                             opt.palette.color(cg, QPalette::Highlight).rgba(),
                             int(opt.displayAlignment),
                             int(opt.textElideMode),
                             int(opt.direction),
                             sBack,
                             iTopy};
        auto found = hasPict.constFind(key);
        if (found == hasPict.constEnd()) {
            QImage img(opt.rect.width(), iTopy + opt.rect.height(),
                       QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            {
                QPainter paint(&img);
                paint.translate(-opt.rect.left(), iTopy - opt.rect.top());
                fCellDraw(&paint, opt, style);
            }
            if (iTopy > 0)
                img = img.copy(0, iTopy, opt.rect.width(), opt.rect.height());
            // A picture with see-through pixels would hide what is under the
            // cell; an opaque one is kept without alpha, so that it is copied
            // rather than blended.
            if (fCellOpaque(img))
                img.convertTo(QImage::Format_RGB32);
            else
                img = QImage();
            if (iPictByte + img.sizeInBytes() > kPictByte) {
                hasPict.clear();
                iPictByte = 0;
            }
            iPictByte += img.sizeInBytes();
            found = hasPict.insert(key, img);
        }
        if (!found->isNull()) {
            painter->drawImage(opt.rect.topLeft(), *found);
            return;
        }
    }
    fCellDraw(painter, opt, style);
}
