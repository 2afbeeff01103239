// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_rowSkin.h"

#include "Kelvo_diaButt.h"

#include <QCursor>
#include <QKeyEvent>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

rowSkin::rowSkin(QWidget *parent, int width, int height)
    : moveSkin(parent, fMoveDesk())
{
    iX = 1;
    iY = 1;
    iW = width;
    iH = height;
    setStyleSheet("border:none;border-radius:0px;");
    setFrameShape(QFrame::NoFrame);
    setContentsMargins(0, 0, 0, 0);
    setCursor(QCursor(QPixmap(":/Imag/Kelvo_curH.png")));
    setGeometry(iX, iY, iW, iH);
    show();
    raise();
}

void rowSkin::keyPressEvent(QKeyEvent *event) { fKeyPass(parWin, event); }

rowLabe::rowLabe(QWidget *parent) : QLabel(parent)
{
    setStyleSheet("border:none;");
    // The picture covers the whole line: nothing under it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    docText.setUndoRedoEnabled(false);
    docText.setDocumentMargin(0);
    docPlai.setUndoRedoEnabled(false);
    docPlai.setDocumentMargin(0);
}

QPixmap rowLabe::fPictFind(const QString &sFind)
{
    for (qsizetype i = 0; i < lisPict.size(); ++i)
        if (lisPict.at(i).sKey == sFind) {
            if (i > 0)
                lisPict.move(i, 0);
            return lisPict.first().pixPict;
        }
    return {};
}

void rowLabe::fPictKeep(const QString &sKeep, const QPixmap &pix)
{
    for (qsizetype i = 0; i < lisPict.size(); ++i)
        if (lisPict.at(i).sKey == sKeep) {
            lisPict.removeAt(i);
            break;
        }
    lisPict.prepend({sKeep, pix});
    while (lisPict.size() > kPictMaxi)
        lisPict.removeLast();
}

void rowLabe::fPictDrop() { lisPict.clear(); }

QString fRowsTextSafe(const QString &sText)
{
    static const QString kTags[] = {"<b>", "</b>", "<i>", "</i>", "<u>", "</u>"};
    const QStringView view(sText);
    QString out;
    out.reserve(sText.size() + 8);
    qsizetype i = 0;
    while (i < view.size()) {
        const QChar c = view.at(i);
        if (c == u'<') {
            bool kept = false;
            for (const QString &tag : kTags)
                if (view.mid(i).startsWith(tag)) {
                    out += tag;
                    i += tag.size();
                    kept = true;
                    break;
                }
            if (kept)
                continue;
            const qsizetype close = view.indexOf(u'>', i);
            if (close < 0)
                break;
            i = close + 1;
            continue;
        }
        if (c == u'>')
            out += QLatin1String("&gt;");
        else
            out += c;
        ++i;
    }
    // A comment at either end leaves the blank beside it behind; the line
    // would then sit off centre by half a blank. Blanks before the first and
    // after the last letter go, wherever the style tags are.
    auto blankAt = [&](qsizetype k) { return out.at(k).isSpace(); };
    auto trimEnd = [&](bool bFront) {
        qsizetype k = bFront ? 0 : out.size() - 1;
        const qsizetype step = bFront ? 1 : -1;
        while (k >= 0 && k < out.size()) {
            if (out.at(k) == (bFront ? u'<' : u'>')) {
                const qsizetype end = bFront ? out.indexOf(u'>', k) : out.lastIndexOf(u'<', k);
                if (end < 0)
                    break;
                k = end + step;
            } else if (blankAt(k)) {
                out.remove(k, 1);
                if (!bFront)
                    --k;
            } else {
                break;
            }
        }
    };
    trimEnd(true);
    trimEnd(false);
    return out;
}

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
} // namespace

QString fRowsTextStyl(const QFont &font, const QColor &colF)
{
    const int iSize = font.pointSize() > 0 ? font.pointSize() : qMax(font.pixelSize(), 0);
    QString s;
    s.reserve(160);
    s += QLatin1String("body{border:none;background-color:transparent;}p{border:none;");
    s += QLatin1String("color:") + colF.name() + u';';
    s += QLatin1String("font-family:'") + fRowsFontFami(font.family()) + QLatin1String("';");
    // the point size, used as pixels
    s += QLatin1String("font-size:") + QString::number(iSize) + QLatin1String("px;");
    if (font.weight() > QFont::Normal)
        s += QLatin1String("font-weight:bold;");
    if (font.italic())
        s += QLatin1String("font-style:italic;");
    if (font.underline())
        s += QLatin1String("text-decoration:underline;");
    s += u'}';
    return s;
}

QString fRowsTextBody(const QString &sText, int hori)
{
    const char *align = hori < 0 ? "<p align=left>" : hori == 0 ? "<p align=center>"
                                                                : "<p align=right>";
    return align + fRowsTextSafe(sText) + "</p>";
}

QString fRowsTextPlai(const QString &sSafe, QString *pWrap)
{
    pWrap->clear();
    // Style tags that hold for the whole line: opened at its start, closed
    // at its end in the reverse order.
    QStringView text(sSafe);
    for (int n = 0; n < 3; ++n) {
        bool bFound = false;
        for (const QLatin1String open : {QLatin1String("<b>"), QLatin1String("<i>"),
                                         QLatin1String("<u>")}) {
            const QString close = QLatin1String("</") + open.mid(1);
            if (!pWrap->contains(open) && text.startsWith(open) && text.endsWith(close)) {
                *pWrap += open;
                text = text.mid(3, text.size() - 3 - close.size());
                bFound = true;
                break;
            }
        }
        if (!bFound)
            break;
    }
    if (text.isEmpty() || text.toString().isRightToLeft())
        return {};
    QChar prev = u' '; // no blank at the start
    for (const QChar c : text) {
        if (c == u'<' || c == u'>' || c == u'&')
            return {};
        if (c.isSpace() && (c != u' ' || prev == u' '))
            return {};
        const QChar::Category cat = c.category();
        if (cat == QChar::Other_Control || cat == QChar::Other_Format)
            return {};
        prev = c;
    }
    if (prev == u' ')
        return {};
    return text.toString();
}

namespace {
// The first pixel of row[from, to) with coverage, or to; premultiplied
// pixels without coverage are 0 in all their bytes.
inline int fRowsInkFrom(const quint32 *row, int from, int to)
{
    int x = from;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; x + 4 <= to; x += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + x));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(v, zero)) != 0xffff)
            break;
    }
#endif
    while (x < to && row[x] == 0)
        ++x;
    return x;
}

// The last pixel of row[from, to] with coverage, or from - 1.
inline int fRowsInkBack(const quint32 *row, int from, int to)
{
    int x = to;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; x - 3 >= from; x -= 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + x - 3));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(v, zero)) != 0xffff)
            break;
    }
#endif
    while (x >= from && row[x] == 0)
        --x;
    return x;
}
} // namespace

QRect fRowsInkRect(const QImage &layer)
{
    if (layer.isNull() || layer.depth() != 32)
        return {};
    const bool bPremul = layer.format() == QImage::Format_ARGB32_Premultiplied;
    const int W = layer.width();
    int x0 = W, x1 = -1, y0 = -1, y1 = -1;
    for (int y = 0; y < layer.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
        int a = 0;
        int b = W - 1;
        if (bPremul) {
            a = fRowsInkFrom(row, 0, W);
            if (a == W)
                continue;
            b = fRowsInkBack(row, a, W - 1);
        } else {
            while (a < W && qAlpha(row[a]) == 0)
                ++a;
            if (a == W)
                continue;
            while (qAlpha(row[b]) == 0)
                --b;
        }
        x0 = std::min(x0, a);
        x1 = std::max(x1, b);
        if (y0 < 0)
            y0 = y;
        y1 = y;
    }
    return y0 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

namespace {
// out = max(out, in), byte by byte; written so the compiler can use vector
// instructions.
inline void fRowsMax(uchar *__restrict out, const uchar *__restrict in, int n)
{
    int x = 0;
#if defined(__SSE2__)
    for (; x + 16 <= n; x += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(out + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + x));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + x), _mm_max_epu8(a, b));
    }
#endif
    for (; x < n; ++x)
        out[x] = out[x] > in[x] ? out[x] : in[x];
}
} // namespace

QRect fRowsOutlAdd(QImage &layer, const QRect &ink, int outl, const QColor &colO)
{
    if (outl <= 0 || ink.isEmpty() || layer.format() != QImage::Format_ARGB32_Premultiplied)
        return ink;
    const int W = layer.width();
    const int H = layer.height();
    const double rho = outl / 2.0;
    const int R = int(rho);
    // Columns that can take ink or outline, and the same with R empty
    // columns on either side so no row offset leaves its row.
    const int c0 = std::max(0, ink.left() - R);
    const int c1 = std::min(W - 1, ink.right() + R);
    const int N = c1 - c0 + 1;
    const int P = N + 2 * R;
    // Rows likewise: only these can take outline.
    const int r0 = std::max(0, ink.top() - R);
    const int r1 = std::min(H - 1, ink.bottom() + R);

    // Half-width of the disc on each row offset.
    std::vector<int> half(size_t(2 * R + 1));
    for (int dy = -R; dy <= R; ++dy)
        half[size_t(dy + R)] = int(std::sqrt(std::max(0.0, rho * rho - double(dy * dy))) + 1e-9);

    // Plane h holds, for every pixel, the highest coverage within h pixels
    // along its row; each plane comes from the one before in one pass.
    static std::vector<uchar> planes;
    planes.resize(size_t(R + 1) * H * P);
    auto plane = [&](int h, int y) { return planes.data() + (size_t(h) * H + y) * P + R; };
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        const QRgb *src = reinterpret_cast<const QRgb *>(layer.constScanLine(y)) + c0;
        uchar *__restrict a = plane(0, y);
        std::fill(a - R, a, uchar(0));
        std::fill(a + N, a + N + R, uchar(0));
        for (int x = 0; x < N; ++x)
            a[x] = uchar(src[x] >> 24);
        for (int h = 1; h <= R; ++h) {
            uchar *m = plane(h, y);
            std::copy(plane(h - 1, y), plane(h - 1, y) + N, m);
            fRowsMax(m, a - h, N);
            fRowsMax(m, a + h, N);
        }
    }

    static std::vector<uchar> grown;
    grown.resize(size_t(N));
    const uint oR = uint(colO.red()), oG = uint(colO.green()), oB = uint(colO.blue());
    for (int y = r0; y <= r1; ++y) {
        uchar *g = grown.data();
        std::fill(g, g + N, uchar(0));
        for (int dy = -R; dy <= R; ++dy) {
            const int yy = y + dy;
            if (yy >= ink.top() && yy <= ink.bottom())
                fRowsMax(g, plane(half[size_t(dy + R)], yy), N);
        }
        // Outline under the text: it shows where the text's coverage leaves room.
        QRgb *dst = reinterpret_cast<QRgb *>(layer.scanLine(y)) + c0;
        for (int x = 0; x < N; ++x) {
            if (!g[x])
                continue;
            const QRgb t = dst[x];
            const uint A = t >> 24;
            const uint B = (uint(g[x]) * (255 - A) + 127) / 255;
            if (!B)
                continue;
            dst[x] = t + (B << 24) + (((oR * B + 127) / 255) << 16)
                     + (((oG * B + 127) / 255) << 8) + ((oB * B + 127) / 255);
        }
    }
    return QRect(QPoint(c0, r0), QPoint(c1, r1));
}
