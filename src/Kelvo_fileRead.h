// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WidestLines.h"

#include <QElapsedTimer>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class QFrame;
class QProgressBar;
class QTableWidget;
class QWidget;
class winMain;

// Widths of title lines in one font, in whole pixels, the same as
// QFontMetrics::horizontalAdvance gives them. Laying out every line of a long
// file costs most of its opening time; a Latin line is the sum of its
// characters' advances and of the adjustments of its neighbouring pairs
// (kerning), each measured once and kept. Both are kept in 1/64 px, as the
// layout adds them, so the sum rounds as the layout's does. A word holding a
// pair the font joins into one glyph (DejaVu Sans: ff, fi, fl) is measured
// whole, once; a line with a character outside Latin is laid out whole.
class fileWidth
{
public:
    explicit fileWidth(const QFont &font);

    int width(const QString &sText);
    int exact(const QString &sText) const;

private:
    static constexpr char16_t kFirst = 0x20; // space
    static constexpr char16_t kEnd = 0x250;  // Basic Latin to Latin Extended-B
    static constexpr int kSize = kEnd - kFirst;
    static constexpr qint32 kUnknown = INT32_MIN;
    static constexpr qint16 kPairUnknown = INT16_MIN;
    static constexpr qint16 kPairJoined = INT16_MIN + 1; // one glyph, or no fit

    // Controls, C1 controls and the soft hyphen (no glyph of its own) are laid out.
    static bool fLatin(char16_t u)
    {
        return u >= kFirst && u < kEnd && (u < 0x7f || u >= 0xa0) && u != 0xad;
    }
    qint32 fAdva(int i);           // advance of character kFirst + i
    qint16 fPair(int i, int j);    // adjustment of the pair, or kPairJoined
    qint32 fWord(QStringView sW);  // a whole word, laid out once
    bool fJoins(const QString &sPair) const;

    QFont m_font;
    QFontMetrics m_exact;
    QFontMetricsF m_each;
    std::array<qint32, kSize> m_adva;
    std::vector<std::unique_ptr<qint16[]>> m_pair; // a row of kSize per first character, made when needed
    QHash<QString, qint32> m_word;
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

// One read of a title file into the grid, the same for text and SubRip
// files: winMain's fFileReadStar begins it once the file is open, each title
// fills its grid row, fFileReadDone ends it. The reader hands every title and
// problem over in the order it finds them.
class fileRead
{
public:
    fileRead(winMain &main, bool bSrtx);

    template <class Reader>
    void hook(Reader &reader)
    {
        reader.setWidestLines(
            &widest, [this](const QString &s) { return gridWidth.width(s); },
            [this](const QString &s) { return rowsWidth.width(s); }, screenWidth());
        reader.setStartHandler([this](bool, int iLines) { start(iLines); });
        reader.setProblemHandler([this](const QString &sProb) { problem(sProb); });
        reader.setProgressHandler([this](int iDone, int) { progress.step(iDone); });
        reader.setTitleHandler([this](const auto &title) {
            std::array<QString, kCols> cells;
            for (int c = 0; c < kCols; ++c)
                cells[c] = title.cell(c);
            fill(title.gridRow, cells);
        });
    }

    static constexpr int kCols = 7;
    const bool bSrtx;      // a SubRip file: timer mode when read
    fileProgress progress;
    fileRows rows;
    WidestLines widest;
    fileWidth gridWidth;   // grid font
    fileWidth rowsWidth;   // display font

private:
    int screenWidth() const;
    void start(int iLines);
    void problem(const QString &sProb);
    void fill(int iRow, const std::array<QString, kCols> &cells);

    winMain &m_main;
};
