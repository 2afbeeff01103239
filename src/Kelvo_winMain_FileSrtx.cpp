#include "Kelvo_winMain.h"

#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSkin.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_messSkin.h"

#include "SrtReader.h"
#include "TitleLine.h"
#include "WidestLines.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QProgressBar>
#include <QSignalBlocker>

#include <array>
#include <cmath>

namespace {
// How often a long read lets the screen and the timers catch up.
const qint64 kReadBreathNs = 40 * 1000 * 1000;

// Widths of title lines in one font. Laying out a line costs some forty times
// more than adding up its characters' advances, and only the widest lines of
// a file matter: a line whose generous estimate cannot reach the widest-lines
// table nor the screen edge is not laid out at all.
class fileWidth
{
public:
    explicit fileWidth(const QFont &font)
        : m_exact(font), m_each(font), m_margin(0.5 * QFontInfo(font).pixelSize() + 2)
    {
        m_adva.fill(-1);
    }

    int exact(const QString &sText) const
    {
        return sText.isEmpty() ? 0 : m_exact.horizontalAdvance(sText);
    }

    // At least the laid-out width: the advances of the characters one by
    // one, 5 % and half a font size more for kerning and rounding. -1 for
    // text outside the Latin letters, where shaping may widen a line.
    int above(const QString &sText)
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

private:
    static constexpr char16_t kLatin = 0x250; // Basic Latin to Latin Extended-B
    QFontMetrics m_exact;
    QFontMetricsF m_each;
    qreal m_margin;
    std::array<qreal, kLatin> m_adva; // -1 until first asked for
};

// The widths the reader asks for, title by title: for each of the four line
// columns its grid form, then its display text. Before each title is
// recorded, plan() settles which of them cannot change the widest-lines
// table (they get their estimate, which leaves the table as it is) and which
// are measured. A request that is not the expected one is measured.
class srtxWidths
{
public:
    srtxWidths(const QFont &grid, const QFont &rows) : m_grid(grid), m_rows(rows) {}

    // A line changes the table only when it is wider than the table's ninth
    // line or than the screen, or its grid form wider than its column's
    // widest; both bars only rise while a file is read.
    void plan(const SrtTitle &title, const WidestLines &widest, int iScreen)
    {
        const int iLast = widest.lengs()[WidestLines::kEntries - 1];
        for (int t = 0; t < SrtTitle::kMaxLines; ++t) {
            const QString &sGrid = title.lines[t];
            const QString sRows = titleDisplayText(sGrid);
            const int iRows = m_rows.above(sRows);
            const int iKey = WidestLines::scaledWidth(iRows);
            const bool bRows = iRows >= 0 && iKey <= iLast && iKey <= iScreen;
            const int iGrid = m_grid.above(sGrid);
            const bool bGrid = bRows && iGrid >= 0 && iGrid <= widest.columnWidest(t + 3);
            m_pendRows[t] = {sRows, bRows ? iRows : -1};
            m_pendGrid[t] = {sGrid, bGrid ? iGrid : -1};
        }
        m_nextGrid = m_nextRows = 0;
    }

    int grid(const QString &sText) { return take(m_pendGrid, m_nextGrid, m_grid, sText); }
    int rows(const QString &sText) { return take(m_pendRows, m_nextRows, m_rows, sText); }

private:
    struct pend
    {
        QString sText;
        int iWidt = -1; // -1: to be measured
    };

    static int take(pend *pPend, int &iNext, fileWidth &width, const QString &sText)
    {
        if (iNext < SrtTitle::kMaxLines && pPend[iNext].sText == sText) {
            const int iWidt = pPend[iNext++].iWidt;
            if (iWidt >= 0)
                return iWidt;
        }
        return width.exact(sText);
    }

    fileWidth m_grid, m_rows;
    pend m_pendGrid[SrtTitle::kMaxLines], m_pendRows[SrtTitle::kMaxLines];
    int m_nextGrid = SrtTitle::kMaxLines, m_nextRows = SrtTitle::kMaxLines;
};
} // namespace

// ---------------------------------------------------------------- SubRip files

// Reads gFile as a SubRip file into the grid, every line checked on the way,
// and hands over to the timer.
void winMain::fFileReadSrtx()
{
    QProgressBar *progress = nullptr;
    QElapsedTimer breath;
    WidestLines widest;
    srtxWidths widths(gGridFont, gRowsFont);

    SrtReader reader;
    reader.setWidestLines(
        &widest, [&](const QString &s) { return widths.grid(s); },
        [&](const QString &s) { return widths.rows(s); }, objWind.basW);
    reader.setStartHandler([&](bool utf8, int totalLines) {
        gFileEnco = !utf8;
        progress = new QProgressBar(winWind);
        progress->setGeometry(fraMenu->x(), fCalcPosY(21, fraMenu), fraMenu->width(), 20);
        progress->setRange(0, totalLines);
        progress->show();
        breath.start();

        gAuto = true;
        gWork = true;
        gGridSave = false;
        gManu = false;
        gGridNext = 0;
        gGridModi = 0;
        fGridShow(false);
        fGridZero();
        gFileErro = "";
        gSrtxStop = "";
        gWarn = false;
    });
    // Rows are added in blocks before the trailing row; the spare ones go at the end.
    const int kRowsBlock = 512;
    int iRowsFree = 0;
    reader.setTitleHandler([&](const SrtTitle &title) {
        if (iRowsFree == 0) {
            griText->model()->insertRows(title.gridRow, kRowsBlock);
            iRowsFree = kRowsBlock;
        }
        --iRowsFree;
        {
            // The grid is hidden and repainted whole once filled: no notice per cell.
            const QSignalBlocker quiet(griText->model());
            fGridItemSetx("", title.gridRow, 0);
            for (int c = 1; c <= 6; ++c)
                fGridItemSetx(title.cell(c), title.gridRow, c);
        }
        widths.plan(title, widest, objWind.basW);
    });
    reader.setProblemHandler([&](const QString &problem) {
        gFileErro += "|" + problem;
        gWarn = true;
    });
    reader.setProgressHandler([&](int done, int) {
        if (breath.nsecsElapsed() < kReadBreathNs)
            return;
        progress->setValue(done);
        // Repaint and keep the clocks going; input waits until the read ends.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        breath.restart();
    });

    const SrtReadResult result = reader.readFile(gFile);
    if (!result.opened) {
        messSkin box;
        box.fMess(this, fraMenu, fL("FileProbWarnMess") + "|" + gFile + "|" + result.openError,
                  fL("butOkOk"), "");
        return;
    }
    delete progress;
    if (iRowsFree > 0)
        griText->model()->removeRows(griText->rowCount() - 1 - iRowsFree, iRowsFree);
    fFileMaxiTake(widest);
    gSrtxStop = result.lastTimeOut;

    gRowsMaxi = griText->rowCount() - 1;
    objRowsNumb.valu = result.linesPerTitle;
    gGridCols = result.linesPerTitle;

    fRowsChck();
    fRowsNumb();
    fRowsFramInit();
    if (gConf <= 1)
        fRowsFontChan();
    fGridInit();
    fGridTitle();
    fGridShow(true);
    fAutoInit();
    if (!result.complete || gWarn) {
        gWarn = false;
        messSkin box;
        box.fMess(this, fraMenu, fL("FileProbCritMess"), fL("butOkOk"), "");
    }
}
