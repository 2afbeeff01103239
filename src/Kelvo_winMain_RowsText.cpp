// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the display lines.
#include "Kelvo_winMain.h"

#include "Kelvo_diaButt.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_font.h"
#include "Kelvo_rowSkin.h"

#include "LineCut.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

namespace {
// True when the rich text has something to draw: anything but tags and blanks.
bool fRowsTextInk(const QString &sSafe)
{
    bool inTag = false;
    for (const QChar c : sSafe) {
        if (c == u'<')
            inTag = true;
        else if (c == u'>')
            inTag = false;
        else if (!inTag && !c.isSpace())
            return true;
    }
    return false;
}

// Lays the line's document out for a line of width W and height H, touching
// the layout only when something changed.
void fRowsDocuSet(rowLabe *label, int W, int H, const QString &sStyl, const QString &sBody)
{
    QTextDocument &doc = label->docText;
    if (doc.pageSize() != QSizeF(W, H))
        doc.setPageSize(QSizeF(W, H));
    if (doc.textWidth() != W)
        doc.setTextWidth(W);
    if (label->sStyl != sStyl) {
        doc.setDefaultStyleSheet(sStyl);
        label->sStyl = sStyl;
        label->sBody.clear(); // the sheet acts when the body is read
    }
    if (label->sBody != sBody) {
        doc.setHtml(sBody);
        label->sBody = sBody;
    }
}

// Room kept free at each end of a line: the outline's half and a pixel, so
// no ink reaches the edge.
int fRowsTextPad(const objRows &R)
{
    return R.outl / 2 + 1;
}

// The document lies on one line no wider than W less the pads.
bool fRowsDocuFits(const QTextDocument &doc, int W, int iPad)
{
    // Measured first: a document that was never laid out has no lines yet.
    const qreal dIdea = doc.idealWidth();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.layout() && b.layout()->lineCount() > 1)
            return false;
    return dIdea <= W - 2 * iPad;
}

// A line too wide for its display line is drawn in the same font at the
// size that fits it on one line; the other lines keep theirs. Only a line
// that does not fit is laid out again.
void fRowsDocuFit(rowLabe *label, const objRows &R, int W, int H, const QString &sBody)
{
    QTextDocument &doc = label->docText;
    const int iPad = fRowsTextPad(R);
    if (fRowsDocuFits(doc, W, iPad))
        return;
    QFont font = R.font;
    const bool bPoin = font.pointSize() > 0;
    int iSize = bPoin ? font.pointSize() : font.pixelSize();
    // Its width on one line, then the size in proportion; glyphs do not
    // scale exactly, so smaller still until it fits.
    doc.setTextWidth(-1);
    const qreal dNatu = doc.idealWidth();
    if (dNatu > 0)
        iSize = qMin(iSize - 1, int(iSize * (W - 2 * iPad) / dNatu));
    for (iSize = qMax(iSize, 1);; --iSize) {
        if (bPoin)
            font.setPointSize(iSize);
        else
            font.setPixelSize(iSize);
        fRowsDocuSet(label, W, H, fRowsTextStyl(font, R.colF), sBody);
        if (iSize <= 1 || fRowsDocuFits(doc, W, iPad))
            return;
    }
}
} // namespace

namespace {
// Takes from a sample document of the line's style, alignment and size what
// the document does with a paragraph of one line; only when one of those
// changed.
const rowLabe::rowPlai *fRowsPlaiTake(rowLabe *label, int W, int H, const QString &sStyl,
                                      int hori, const QString &sWrap)
{
    const QString sKey = QString::number(W) + u'|' + QString::number(H) + u'|'
        + QString::number(hori) + u'|' + sWrap + u'|' + sStyl;
    auto found = label->hasPlai.constFind(sKey);
    if (found != label->hasPlai.constEnd())
        return &*found;
    QTextDocument &doc = label->docPlai;
    doc.setPageSize(QSizeF(W, H));
    doc.setTextWidth(W);
    doc.setDefaultStyleSheet(sStyl);
    QString sClose; // the closing tags, in the reverse order
    for (qsizetype i = 0; i + 3 <= sWrap.size(); i += 3)
        sClose.prepend(QLatin1String("</") + sWrap.mid(i + 1, 2));
    doc.setHtml(fRowsTextBody(sWrap + u'x' + sClose, hori));
    const qreal dDocH = doc.size().height(); // lays the sample out
    const QTextBlock block = doc.begin();
    const QTextLayout *layout = block.layout();
    if (doc.blockCount() != 1 || !layout || layout->lineCount() != 1
        || !block.begin().fragment().isValid())
        return nullptr;
    const QTextLine line = layout->lineAt(0);
    rowLabe::rowPlai P;
    P.form = block.begin().fragment().charFormat();
    P.font = P.form.font();
    P.opti = layout->textOption();
    P.posLayo = layout->position();
    P.posLine = line.position();
    P.dWidt = line.width();
    P.bLead = line.leadingIncluded();
    P.dRest = dDocH - line.height();
    if (label->hasPlai.size() >= 16)
        label->hasPlai.clear();
    return &*label->hasPlai.insert(sKey, P);
}

// Lays a plain text out as the document would, on one line; false when it
// does not fit on one line within the pads (the document then makes it
// smaller). *pD receives the document's height.
bool fRowsPlaiLayo(rowLabe *label, const objRows &R, int W, int H, const QString &sStyl,
                   const QString &sPlai, const QString &sWrap, QTextLayout &layout, qreal *pD)
{
    const rowLabe::rowPlai *pPlai = fRowsPlaiTake(label, W, H, sStyl, R.hori, sWrap);
    if (!pPlai)
        return false;
    const rowLabe::rowPlai &P = *pPlai;
    layout.setText(sPlai);
    layout.setFont(P.font);
    layout.setTextOption(P.opti);
    layout.setFormats({{0, int(sPlai.size()), P.form}});
    layout.setPosition(P.posLayo);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(P.bLead);
    line.setLineWidth(P.dWidt);
    line.setPosition(P.posLine);
    const bool bMore = layout.createLine().isValid();
    layout.endLayout();
    // A pixel short of the pads, so a width on the edge is left to the
    // document's own measure.
    if (bMore || line.naturalTextWidth() > W - 2 * fRowsTextPad(R) - 1)
        return false;
    *pD = P.dRest + line.height();
    return true;
}

// Everything a line's picture is painted from.
QString fRowsTextKey(const objRows &R, int W, int H, const QString &sStyl, const QString &sBody)
{
    // Built by appending: it is made for every line at every step, and a
    // chain of arg() makes a string for each field.
    QString k;
    k.reserve(96 + sStyl.size() + sBody.size());
    k += QString::number(W);
    k += u'|';
    k += QString::number(H);
    k += u'|';
    k += R.colB.name(QColor::HexArgb);
    k += u'|';
    k += QString::number(R.vert);
    k += u'|';
    k += QString::number(R.outl);
    k += u'|';
    k += R.colO.name(QColor::HexArgb);
    k += u'|';
    k += QString::number(R.rota, 'g', 17);
    k += u'|';
    k += sStyl;
    k += sBody;
    return k;
}

// The picture of one line of W x H pixels: background, text, outline, rotation.
QPixmap fRowsTextPict(rowLabe *label, const objRows &R, int W, int H, const QString &sStyl,
                      const QString &sBody, const QString &sPlai, const QString &sWrap,
                      bool bInk)
{
    QImage pix(W, H, QImage::Format_RGB32);
    pix.fill(R.colB);
    if (bInk) {
        QTextLayout plain;
        qreal D = 0;
        const bool bPlai = label->bPlai && !sPlai.isNull()
            && fRowsPlaiLayo(label, R, W, H, sStyl, sPlai, sWrap, plain, &D);
        if (!bPlai) {
            fRowsDocuSet(label, W, H, sStyl, sBody);
            fRowsDocuFit(label, R, W, H, sBody);
            D = label->docText.size().height();
        }
        qreal dY = 0; // vertical placement of the document
        if (R.vert == 0)
            dY = (H / 2) - D / 2;
        else if (R.vert < 0)
            dY = H - D;

        // Text and outline are painted on a layer of their own: the outline
        // is grown from the text's coverage, which a stroke round every
        // glyph would cost many times more, and the layer is then turned
        // as a whole. Unturned, the layer is the line itself; turned, it is
        // the document's rectangle (the text's clip) and turns with it.
        QImage &layer = label->imgText;
        if (layer.size() != QSize(W, H))
            layer = QImage(W, H, QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        {
            QPainter paint(&layer);
            paint.setRenderHint(QPainter::TextAntialiasing);
            if (R.rota == 0.0)
                paint.translate(0, dY);
            if (bPlai) {
                // as the document draws its paragraph
                const QRectF clip(0, 0, W, H);
                paint.setClipRect(clip);
                plain.draw(&paint, QPointF(0, 0), {}, clip);
            } else {
                label->docText.drawContents(&paint, QRectF(0, 0, W, H));
            }
        }
        QRect ink = fRowsInkRect(layer);
        if (R.outl > 0)
            ink = fRowsOutlAdd(layer, ink, R.outl, R.colO);

        if (!ink.isEmpty()) {
            // Only the part with ink goes on the background, with a clear
            // pixel round it so a turned edge blends into the background.
            const QRect part = ink.adjusted(-1, -1, 1, 1) & layer.rect();
            QPainter painter(&pix);
            if (R.rota != 0.0) {
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.translate(0, dY);
                painter.translate(W / 2, H / 2);
                painter.rotate(R.rota);
                painter.translate(-(W / 2), -(H / 2));
            }
            painter.drawImage(part.topLeft(), layer, part);
        }
    }
    return QPixmap::fromImage(std::move(pix));
}

// What line R with the text sText is painted from, on label.
struct rowText
{
    int W = 0, H = 0;
    QString sBody, sStyl, sKey;
    QString sPlai; // the text when it is plain (fRowsTextPlai), else null
    QString sWrap; // the style tags that hold for the whole of a plain text
    bool bInk = false;
};

// The most characters a W x H line in R's font can show; the two lines more
// are the one above and the one below that the centring may bring in.
qsizetype fRowsTextRoom(const objRows &R, int W, int H)
{
    QFont font = R.font;
    const int iSize = font.pointSize() > 0 ? font.pointSize() : font.pixelSize();
    if (iSize > 0)
        font.setPixelSize(iSize); // the point size is used as pixels
    return fFontRoom(font, W, H);
}

rowText fRowsTextOf(const rowLabe *label, const objRows &R, const QString &sText)
{
    rowText t;
    t.W = label->width();
    t.H = label->height();
    // A line far longer than the display is cut before it is laid out: no
    // more of it can be seen, and the whole of it would hold the program
    // for seconds.
    constexpr qsizetype kShort = 64;
    const QString sShown = sText.size() > kShort
                               ? titleLineCut(sText, fRowsTextRoom(R, t.W, t.H))
                               : sText;
    t.sBody = fRowsTextBody(sShown, R.hori);
    t.bInk = fRowsTextInk(t.sBody);
    // the paragraph's text: between "<p align=...>" and "</p>"
    const qsizetype iOpen = t.sBody.indexOf(u'>') + 1;
    t.sPlai = fRowsTextPlai(t.sBody.mid(iOpen, t.sBody.size() - iOpen - 4), &t.sWrap);
    t.sStyl = t.bInk ? fRowsTextStyl(R.font, R.colF) : QString();
    t.sKey = fRowsTextKey(R, t.W, t.H, t.sStyl, t.sBody);
    return t;
}

// The picture of t: one the label keeps, or painted now and kept.
QPixmap fRowsTextTake(rowLabe *label, const objRows &R, const rowText &t)
{
    if (t.W <= 0 || t.H <= 0)
        return {};
    // Pictures of another size will not be asked for again.
    if (!label->lisPict.isEmpty() && label->lisPict.first().pixPict.size() != QSize(t.W, t.H))
        label->fPictDrop();
    QPixmap pix = label->fPictFind(t.sKey);
    if (pix.isNull()) {
        pix = fRowsTextPict(label, R, t.W, t.H, t.sStyl, t.sBody, t.sPlai, t.sWrap, t.bInk);
        label->fPictKeep(t.sKey, pix);
    }
    return pix;
}
} // namespace

void winMain::fRowsTextDraw(int iR)
{
    if (iR < 1 || iR > 4)
        iR = 1;
    const objRows &R = fRowsObj(iR);
    auto *label = static_cast<rowLabe *>(fRowsLabe(iR));
    // A hidden line is painted when it is shown again (the re-stacking
    // that shows it redraws every line).
    if (!label || label->isHidden())
        return;
    // The picture depends on the key alone; an unchanged line keeps its picture.
    const rowText t = fRowsTextOf(label, R, R.text);
    if (t.sKey == label->sKey && !label->pixmap().isNull())
        return;
    label->sKey = t.sKey;
    label->setPixmap(fRowsTextTake(label, R, t));
}

// The pictures lines 1 to 4 would show with the texts sLine, with the lines'
// styles as they are now (null for a hidden line): kept ones, or painted now
// and kept, so that the step that shows them only swaps the pictures.
QList<QPixmap> winMain::fRowsTextAhead(const QStringList &sLine)
{
    QList<QPixmap> lisPict;
    for (int k = 1; k <= 4; ++k) {
        auto *label = static_cast<rowLabe *>(fRowsLabe(k));
        if (!label || label->isHidden()) {
            lisPict.append(QPixmap());
            continue;
        }
        const objRows &R = fRowsObj(k);
        lisPict.append(fRowsTextTake(label, R, fRowsTextOf(label, R, sLine.value(k - 1))));
    }
    return lisPict;
}

// Paints ahead the lines that grid row iRows would put on the display.
void winMain::fRowsTextPrep(int iRows)
{
    if (!griText || iRows < 0 || iRows >= griText->rowCount())
        return;
    fRowsTextAhead(fGridRowsText(iRows));
}

// Paints ahead grid row iRows once the event loop has done what is pending
// (the grid's repaint after a step), not inside the step; again after every
// change of the lines while the display waits for that row (-1: none).
void winMain::fRowsTextNext(int iRows)
{
    gRowsNext = iRows;
    if (iRows < 0 || gRowsPrep)
        return;
    gRowsPrep = true;
    QTimer::singleShot(0, this, [this]() {
        gRowsPrep = false;
        if (gRowsNext >= 0)
            fRowsTextPrep(gRowsNext);
    });
}

// Puts the display's new pictures on the screen now, before the grid's
// repaint that the same step causes; the labels cover the frame, so only they
// are painted.
void winMain::fRowsTextShow()
{
    if (fraRows && fraRows->isVisible())
        fraRows->repaint();
}

void winMain::fRowsTextForm()
{
    fRowsTextDraw(1);
    fRowsTextDraw(2);
    fRowsTextDraw(3);
    fRowsTextDraw(4);
    // A style or geometry changed while the display waits: paint ahead anew.
    if (gRowsNext >= 0)
        fRowsTextNext(gRowsNext);
    fPrvwNext(); // the operator's preview follows the lines
    fWebxSend();
}
