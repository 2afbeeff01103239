#pragma once

#include <QElapsedTimer>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStringList>

#include <array>

class QFrame;
class QProgressBar;
class QTableWidget;
class QWidget;
class WidestLines;

// Widths of title lines in one font. Laying out a line costs some forty times
// more than adding up its characters' advances, and only the widest lines of
// a file matter: a line whose generous estimate can reach neither the
// widest-lines table nor the screen edge is not laid out at all.
class fileWidth
{
public:
    explicit fileWidth(const QFont &font);

    int exact(const QString &sText) const;
    // At least the laid-out width: the advances of the characters one by one,
    // 5 % and half a font size more for kerning and rounding. -1 for text
    // outside the Latin letters, where shaping may widen a line.
    int above(const QString &sText);

private:
    static constexpr char16_t kLatin = 0x250; // Basic Latin to Latin Extended-B
    QFontMetrics m_exact;
    QFontMetricsF m_each;
    qreal m_margin;
    std::array<qreal, kLatin> m_adva; // -1 until first asked for
};

// The widths a reader asks for, title by title: for each line its grid form,
// then its display text. Before each title is recorded, plan() settles which
// of them cannot change the widest-lines table (they get their estimate,
// which leaves the table as it is) and which are measured. A request that is
// not the expected one is measured.
class lineWidths
{
public:
    static constexpr int kLines = 4;

    lineWidths(const QFont &grid, const QFont &rows) : m_grid(grid), m_rows(rows) {}

    // A line changes the table only when it is wider than the table's ninth
    // line or than the screen, or its grid form wider than its column's
    // widest; both bars only rise while a file is read.
    void plan(const QStringList &sGrid, const QStringList &sRows, const WidestLines &widest,
              int iScreen);

    int grid(const QString &sText) { return take(m_pendGrid, m_nextGrid, m_grid, sText); }
    int rows(const QString &sText) { return take(m_pendRows, m_nextRows, m_rows, sText); }

private:
    struct pend
    {
        QString sText;
        int iWidt = -1; // -1: to be measured
    };

    static int take(pend *pPend, int &iNext, fileWidth &width, const QString &sText);

    fileWidth m_grid, m_rows;
    pend m_pendGrid[kLines], m_pendRows[kLines];
    int m_nextGrid = kLines, m_nextRows = kLines;
};

// The bar that shows a long read's progress beside the control bar, and the
// breaths that let the screen and the clocks catch up meanwhile; input waits
// until the read ends.
class fileProgress
{
public:
    ~fileProgress();
    void start(QWidget *parent, QFrame *bar, int iTotal);
    void step(int iDone);
    void stop(); // the read is over: the bar goes

private:
    QProgressBar *m_bar = nullptr;
    QElapsedTimer m_breath;
};

// Grid rows are added in blocks before the trailing row, the spare ones
// removed at the end: one insertion per row would cost far more.
class fileRows
{
public:
    explicit fileRows(QTableWidget *grid) : m_grid(grid) {}
    void take(int iRow);
    void finish();

private:
    QTableWidget *m_grid;
    int m_free = 0;
};
