// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_fileRead.h"

#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSkin.h"
#include "Kelvo_winMain.h"

#include <QCoreApplication>
#include <QGlyphRun>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextLayout>

#include <cmath>

namespace {
const qint64 kReadBreathNs = 40 * 1000 * 1000; // how often a long read breathes
const int kReadBreathLines = 64;                // lines between two looks at the clock
const int kRowsBlock = 512;

// Pairs a Latin text font may join into one glyph by default: f (or the
// hooked f that italic faces join like it) before anything, and a few pairs
// some fonts join too. Only these are laid out to see whether they join:
// laying out every new pair would cost as much as the lines themselves.
// Of all pairs of Latin characters, DejaVu Sans and Serif in their four faces
// join only ff, fi, fl, and the italic Serif also the hooked f's.
bool fMayJoin(char16_t a, char16_t b)
{
    if (a == u'f' || a == u'\u0192')
        return true;
    static const char16_t kPairs[][2] = {{u'T', u'h'}, {u's', u't'}, {u'c', u't'}, {u's', u'p'},
                                         {u'c', u'k'}, {u'c', u'h'}, {u'Q', u'u'}};
    for (const auto &p : kPairs)
        if (p[0] == a && p[1] == b)
            return true;
    return false;
}

qint32 fFixed(qreal dWidth) { return qint32(std::lround(dWidth * 64)); }
} // namespace

// ---------------------------------------------------------------- widths

fileWidth::fileWidth(const QFont &font)
    : m_font(font), m_exact(font), m_each(font), m_pair(kSize)
{
    m_adva.fill(kUnknown);
}

int fileWidth::exact(const QString &sText) const
{
    return sText.isEmpty() ? 0 : m_exact.horizontalAdvance(sText);
}

qint32 fileWidth::fAdva(int i)
{
    qint32 &a = m_adva[i];
    if (a == kUnknown)
        a = fFixed(m_each.horizontalAdvance(QString(QChar(char16_t(kFirst + i)))));
    return a;
}

bool fileWidth::fJoins(const QString &sPair) const
{
    QTextLayout layout(sPair, m_font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    qsizetype glyphs = 0;
    for (const QGlyphRun &run : layout.glyphRuns())
        glyphs += run.glyphIndexes().size();
    return glyphs != sPair.size();
}

qint16 fileWidth::fPair(int i, int j)
{
    std::unique_ptr<qint16[]> &row = m_pair[i];
    if (!row) {
        row.reset(new qint16[kSize]);
        std::fill(row.get(), row.get() + kSize, kPairUnknown);
    }
    qint16 &p = row[j];
    if (p == kPairUnknown) {
        const char16_t a = kFirst + i, b = kFirst + j;
        const QString sPair = QString(QChar(a)) + QChar(b);
        if (fMayJoin(a, b) && fJoins(sPair)) {
            p = kPairJoined;
        } else {
            const qint32 d = fFixed(m_each.horizontalAdvance(sPair)) - fAdva(i) - fAdva(j);
            p = d > kPairJoined && d <= INT16_MAX ? qint16(d) : kPairJoined;
        }
    }
    return p;
}

qint32 fileWidth::fWord(QStringView sW)
{
    const QString sWord = sW.toString();
    auto it = m_word.constFind(sWord);
    if (it == m_word.constEnd())
        it = m_word.insert(sWord, fFixed(m_each.horizontalAdvance(sWord)));
    return it.value();
}

int fileWidth::width(const QString &sText)
{
    static constexpr int kSpace = ' ' - kFirst;
    qint64 iSum = 0;     // closed words, spaces and the pairs around spaces, 1/64 px
    qint64 iWord = 0;    // the open word: its advances and inner pairs
    bool bJoin = false;  // the open word holds a joined pair: measured whole
    qsizetype iFrom = 0; // where the open word starts
    int iPrev = -1;
    const qint16 *pRow = nullptr; // pairs after the previous character
    const qsizetype n = sText.size();
    const QChar *pText = sText.constData();
    for (qsizetype k = 0; k < n; ++k) {
        const char16_t u = pText[k].unicode();
        if (!fLatin(u))
            return exact(sText);
        const int i = u - kFirst;
        if (iPrev >= 0) {
            qint16 p = pRow ? pRow[i] : kPairUnknown;
            if (p == kPairUnknown)
                p = fPair(iPrev, i);
            const bool bEdge = i == kSpace || iPrev == kSpace;
            if (p == kPairJoined) {
                if (bEdge)
                    return exact(sText);
                bJoin = true;
            } else {
                (bEdge ? iSum : iWord) += p;
            }
        }
        const qint32 a = m_adva[i] != kUnknown ? m_adva[i] : fAdva(i);
        if (i == kSpace) {
            iSum += bJoin ? fWord(QStringView(sText).mid(iFrom, k - iFrom)) : iWord;
            iSum += a;
            iWord = 0;
            bJoin = false;
            iFrom = k + 1;
        } else {
            iWord += a;
        }
        iPrev = i;
        pRow = m_pair[i].get();
    }
    iSum += bJoin ? fWord(QStringView(sText).mid(iFrom)) : iWord;
    // Rounded as the layout rounds its fixed-point width.
    return int((iSum + 32) >> 6);
}

// ---------------------------------------------------------------- progress and rows

fileProgress::~fileProgress() { stop(); }

void fileProgress::stop()
{
    delete m_bar;
    m_bar = nullptr;
}

void fileProgress::start(QWidget *parent, QFrame *bar, int iTotal)
{
    m_bar = new QProgressBar(parent);
    m_bar->setGeometry(bar->x(), fCalcPosY(21, bar), bar->width(), 20);
    m_bar->setRange(0, iTotal);
    m_bar->show();
    m_breath.start();
}

void fileProgress::step(int iDone)
{
    // The clock is read every few lines only: a line takes about a
    // microsecond, reading the clock a tenth of that.
    if (!m_bar || iDone % kReadBreathLines != 0 || m_breath.nsecsElapsed() < kReadBreathNs)
        return;
    m_bar->setValue(iDone);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_breath.restart();
}

void fileRows::take(int iRow)
{
    if (m_free == 0) {
        m_grid->model()->insertRows(iRow, kRowsBlock);
        m_free = kRowsBlock;
    }
    --m_free;
}

void fileRows::finish()
{
    if (m_free > 0)
        m_grid->model()->removeRows(m_grid->rowCount() - 1 - m_free, m_free);
    m_free = 0;
}

// ---------------------------------------------------------------- one read

fileRead::fileRead(winMain &main, bool bSrtx)
    : bSrtx(bSrtx), rows(main.griText), gridWidth(main.gGridFont), rowsWidth(main.gRowsFont),
      m_main(main)
{
}

int fileRead::screenWidth() const { return m_main.objWind.basW; }

void fileRead::start(int iLines) { m_main.fFileReadStar(*this, iLines); }

void fileRead::problem(const QString &sProb)
{
    m_main.gFileErro += "|" + sProb;
    m_main.gWarn = true;
}

void fileRead::fill(int iRow, const std::array<QString, kCols> &cells)
{
    rows.take(iRow);
    // The grid is hidden and repainted whole once filled: no notice per cell.
    const QSignalBlocker quiet(m_main.griText->model());
    for (int c = 0; c < kCols; ++c)
        m_main.fGridItemSetx(cells[c], iRow, c);
}
