// Painting the display lines, clearing and hiding the display, and the two
// second-line options.
#include "Kelvo_winMain.h"

#include "Kelvo_diaButt.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_rowSkin.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace {
// A family name goes into a style sheet; characters that would end the
// name, the rule or the markup are left out.
QString fRowsFontFami(const QString &sFami)
{
    QString out;
    out.reserve(sFami.size());
    for (const QChar c : sFami)
        if (c != u';' && c != u'{' && c != u'}' && c != u'<' && c != u'>' && c != u'\''
            && c != u'"')
            out += c;
    return out;
}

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
} // namespace

QString fRowsTextStyl(const QFont &font, const QColor &colF)
{
    const int iSize = font.pointSize() > 0 ? font.pointSize() : qMax(font.pixelSize(), 0);
    QString s = "body{border:none;background-color:transparent;}p{border:none;";
    s += QString("color:%1;").arg(colF.name());
    s += QString("font-family:'%1';").arg(fRowsFontFami(font.family()));
    s += QString("font-size:%1px;").arg(iSize); // the point size, used as pixels
    if (font.weight() > QFont::Normal)
        s += "font-weight:bold;";
    if (font.italic())
        s += "font-style:italic;";
    if (font.underline())
        s += "text-decoration:underline;";
    s += "}";
    return s;
}

QString fRowsTextBody(const QString &sText, int hori)
{
    const char *align = hori < 0 ? "<p align=left>" : hori == 0 ? "<p align=center>"
                                                                : "<p align=right>";
    return align + fRowsTextSafe(sText) + "</p>";
}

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
    const int W = label->width();
    const int H = label->height();
    const QString sBody = fRowsTextBody(R.text, R.hori);
    const bool bInk = fRowsTextInk(sBody);
    const QString sStyl = bInk ? fRowsTextStyl(R.font, R.colF) : QString();

    // The picture depends on these alone; an unchanged line keeps its picture.
    const QString sKey = QString("%1|%2|%3|%4|%5|%6|%7|")
                             .arg(W)
                             .arg(H)
                             .arg(R.colB.name(QColor::HexArgb))
                             .arg(R.vert)
                             .arg(R.outl)
                             .arg(R.colO.name(QColor::HexArgb))
                             .arg(R.rota, 0, 'g', 17)
                         + sStyl + sBody;
    if (sKey == label->sKey && !label->pixmap().isNull())
        return;
    label->sKey = sKey;

    if (W <= 0 || H <= 0) {
        label->setPixmap(QPixmap());
        return;
    }
    QImage pix(W, H, QImage::Format_RGB32);
    pix.fill(R.colB);
    if (bInk) {
        fRowsDocuSet(label, W, H, sStyl, sBody);
        const qreal D = label->docText.size().height();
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
            label->docText.drawContents(&paint, QRectF(0, 0, W, H));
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
    label->setPixmap(QPixmap::fromImage(std::move(pix)));
}

void winMain::fRowsTextForm()
{
    fRowsTextDraw(1);
    fRowsTextDraw(2);
    fRowsTextDraw(3);
    fRowsTextDraw(4);
}

void winMain::fRowsClear()
{
    for (int k = 1; k <= 4; ++k)
        fRowsObj(k).text = "";
    fRowsTextForm();
}

void winMain::fRowsShow(int pShow)
{
    if (pShow == -1)
        gRowsShow = gRowsShow == 0 ? 1 : 0;
    else
        gRowsShow = pShow;
    const bool bShow = gRowsShow == 1;
    if (fraRows)
        fraRows->setVisible(bShow);
    if (butRoll)
        butRoll->setIcon(QIcon(QPixmap(bShow ? ":/Imag/Kelvo_roll_open.png"
                                             : ":/Imag/Kelvo_roll_clos.png")));
}

void winMain::fRowsShowSlot() { fRowsShow(-1); }

void winMain::fRowsSeco(int iChck)
{
    gSecoText = iChck != 0;
    if (!gWork)
        fRowsInit();
    else if (griText && griText->currentRow() >= 0)
        fGridRows(griText->currentRow());
}

void winMain::fRowsItal(int iChck)
{
    gSecoItal = iChck != 0;
    if (!gWork)
        fRowsInit();
    else if (griText && griText->currentRow() >= 0)
        fGridRows(griText->currentRow());
}
