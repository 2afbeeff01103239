// SPDX-License-Identifier: GPL-3.0-or-later
// What a step sends to the grid's screen: the rows that changed (the row
// left, the row shown, the marker) and the row that scrolls into view, not
// the whole table; and what is on the screen afterwards is exactly what the
// table paints afresh, so nothing stale is left by the copied rows.
#include "Kelvo_diaGrid.h"
#include "Kelvo_winMain.h"
#include "kelvo_uishow.h"
#include "kelvo_uitest.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QPaintEvent>
#include <QScreen>
#include <QTemporaryDir>

namespace {
// Collects the regions a widget is painted in.
class PaintSpy : public QObject
{
public:
    explicit PaintSpy(QWidget *w) : widget(w) { w->installEventFilter(this); }
    ~PaintSpy() override { widget->removeEventFilter(this); }
    QWidget *widget;
    QRegion region;
    int paints = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == widget && e->type() == QEvent::Paint) {
            region += static_cast<QPaintEvent *>(e)->region();
            ++paints;
        }
        return false;
    }
};

qint64 fArea(const QRegion &r)
{
    qint64 a = 0;
    for (const QRect &rect : r)
        a += qint64(rect.width()) * rect.height();
    return a;
}
} // namespace

class tst_gridpaint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void stepRepaintsChangedRows_data();
    void stepRepaintsChangedRows();
    void resizedGripsStillResize();

private:
    // The widget's pixels as the display server has them.
    QImage fScreen(QWidget *widget) const
    {
        const QPoint at = widget->mapToGlobal(QPoint(0, 0));
        return widget->screen()
            ->grabWindow(0, at.x(), at.y(), widget->width(), widget->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage fFresh(QWidget *widget) const
    {
        return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // One step, and the event loop's paint after it.
    void fStep(bool bNext)
    {
        bNext ? w->fButtNext() : w->fButtPrev();
        QCoreApplication::processEvents();
    }

    winMain *w = nullptr;
    QTemporaryDir dir;
};

void tst_gridpaint::initTestCase()
{
    w = new winMain;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
    w->fWindLogoHide();
}

void tst_gridpaint::init()
{
    QByteArray text;
    for (int k = 1; k <= 60; ++k)
        text += QString("Title %1 first line\\second line of %1\n").arg(k).toUtf8();
    kelvotest::fLoad(w, kelvotest::fWrite(dir, "sixty.txt", text));
    QVERIFY(w->diaGrid->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
    // Into the file, where every title step centres a row further down.
    for (int i = 0; i < 39; ++i)
        fStep(true);
    QCOMPARE(w->griText->currentRow(), 20);
    QCOMPARE(w->objRow1.text, QString("Title 20 first line"));
    QTRY_VERIFY(fScreen(w->griText->viewport()) == fFresh(w->griText->viewport()));
}

void tst_gridpaint::stepRepaintsChangedRows_data()
{
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("title");
    // From title 20: empty with the marker below or above, or, from that
    // empty display, the title the marker showed (a row further: scrolled).
    QTest::newRow("next, empty") << true << false;
    QTest::newRow("next, title") << true << true;
    QTest::newRow("previous, empty") << false << false;
    QTest::newRow("previous, title") << false << true;
}

void tst_gridpaint::stepRepaintsChangedRows()
{
    QFETCH(bool, next);
    QFETCH(bool, title);
    if (title)
        fStep(next); // to the empty display first
    QVERIFY(fScreen(w->griText->viewport()) == fFresh(w->griText->viewport()));
    const int iFrom = w->griText->currentRow();

    QWidget *view = w->griText->viewport();
    QWidget *head = w->griText->verticalHeader()->viewport();
    PaintSpy cells(view), rows(head);
    fStep(next);
    QTRY_VERIFY(cells.paints > 0);
    const int iTo = w->griText->currentRow();
    QCOMPARE(iTo, title ? iFrom + (next ? 1 : -1) : iFrom);

    // The rows that changed are painted ...
    // the row's cells, as the table lays them out
    auto rowRect = [&](int r) {
        QRegion cells;
        for (int c = 0; c < w->griText->columnCount(); ++c)
            if (w->griText->columnWidth(c) > 0)
                cells += w->griText->visualRect(w->griText->model()->index(r, c));
        return cells;
    };
    // an empty step marks a row; a title step moves the current row off
    // one and onto another, which drops the marker there
    const QList<int> changed = title ? QList<int>{iFrom, iTo} : QList<int>{iFrom + (next ? 1 : -1)};
    for (int r : changed)
        QVERIFY2(rowRect(r).subtracted(cells.region).isEmpty(),
                 qPrintable(QString("row %1 not repainted").arg(r)));
    // ... and not the whole table: a few rows of it.
    const qint64 iRow = qint64(view->width()) * w->gGridRowsHeig;
    QVERIFY2(fArea(cells.region) <= 4 * iRow,
             qPrintable(QString("%1 rows' worth painted").arg(double(fArea(cells.region)) / iRow)));
    QVERIFY(fArea(rows.region) <= 4 * qint64(head->width()) * w->gGridRowsHeig);

    // What the screen shows is what the table paints afresh.
    QTRY_COMPARE(fScreen(view), fFresh(view));
    QTRY_COMPARE(fScreen(head), fFresh(head));
}

// The grips keep clear of the table but still resize the window from its edges.
void tst_gridpaint::resizedGripsStillResize()
{
    diaGridSkin *grid = w->diaGrid;
    grid->bLink = false;
    const QRect table = w->griText->geometry();
    for (QFrame *grip : {grid->fraSizL, grid->fraSizB}) {
        const QRegion shape = grip->mask().isEmpty() ? QRegion(grip->rect()) : grip->mask();
        QVERIFY(!shape.translated(grip->pos()).intersects(table));
        QVERIFY(!shape.isEmpty());
    }
    // Dragging the bottom edge below the table makes the window taller.
    const int iH = grid->height();
    const QPoint edge(grid->width() / 3, iH - 1);
    QVERIFY(!table.contains(edge));
    QTest::mousePress(grid, Qt::LeftButton, {}, edge);
    QMouseEvent move(QEvent::MouseMove, QPointF(edge + QPoint(0, 20)),
                     QPointF(grid->mapToGlobal(edge + QPoint(0, 20))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid, &move);
    QTest::mouseRelease(grid, Qt::LeftButton, {}, edge + QPoint(0, 20));
    QCOMPARE(grid->height(), qMin(iH + 20, grid->maximumHeight()));
    QCOMPARE(w->griText->height(), grid->height() - 33);
    grid->bLink = true;
}

KELVO_UI_TEST_MAIN(tst_gridpaint)
#include "tst_gridpaint.moc"
