#include "Kelvo_fileRead.h"

#include "Kelvo_diaSkin.h"

#include "WidestLines.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QProgressBar>
#include <QTableWidget>

#include <cmath>

namespace {
const qint64 kReadBreathNs = 40 * 1000 * 1000; // how often a long read breathes
const int kRowsBlock = 512;
} // namespace

fileWidth::fileWidth(const QFont &font)
    : m_exact(font), m_each(font), m_margin(0.5 * QFontInfo(font).pixelSize() + 2)
{
    m_adva.fill(-1);
}

int fileWidth::exact(const QString &sText) const
{
    return sText.isEmpty() ? 0 : m_exact.horizontalAdvance(sText);
}

int fileWidth::above(const QString &sText)
{
    qreal dSum = 0;
    for (const QChar c : sText) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u > 0x7e && u < 0xa0) || u >= kLatin)
            return -1;
        if (m_adva[u] < 0)
            m_adva[u] = m_each.horizontalAdvance(c);
        dSum += m_adva[u];
    }
    return sText.isEmpty() ? 0 : int(std::ceil(dSum * 1.05 + m_margin));
}

void lineWidths::plan(const QStringList &sGrid, const QStringList &sRows,
                      const WidestLines &widest, int iScreen)
{
    const int iLast = widest.lengs()[WidestLines::kEntries - 1];
    for (int t = 0; t < kLines; ++t) {
        const QString sG = t < sGrid.size() ? sGrid.at(t) : QString();
        const QString sR = t < sRows.size() ? sRows.at(t) : QString();
        const int iRows = m_rows.above(sR);
        const int iKey = WidestLines::scaledWidth(iRows);
        const bool bRows = iRows >= 0 && iKey <= iLast && iKey <= iScreen;
        const int iGrid = m_grid.above(sG);
        const bool bGrid = bRows && iGrid >= 0 && iGrid <= widest.columnWidest(t + 3);
        m_pendRows[t] = {sR, bRows ? iRows : -1};
        m_pendGrid[t] = {sG, bGrid ? iGrid : -1};
    }
    m_nextGrid = m_nextRows = 0;
}

int lineWidths::take(pend *pPend, int &iNext, fileWidth &width, const QString &sText)
{
    if (iNext < kLines && pPend[iNext].sText == sText) {
        const int iWidt = pPend[iNext++].iWidt;
        if (iWidt >= 0)
            return iWidt;
    }
    return width.exact(sText);
}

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
    if (!m_bar || m_breath.nsecsElapsed() < kReadBreathNs)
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
