// SPDX-License-Identifier: GPL-3.0-or-later
// Every frame the operator can drag, dragged past each screen edge: each
// stops at the same place, one pixel in from the edge (a linked grid window
// keeps the bar's room above and below it).
#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSkin.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_pickSkin.h"
#include "Kelvo_rowSkin.h"
#include "kelvo_uitest.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>

#include <memory>

namespace {
enum class Kind { Bar, Display, Grid, GridLinked, Dialog, Picker };
enum class Edge { Left, Top, Right, Bottom };

// Added to the one pixel margin, so a linked grid window stops at y = 41 at the top.
const int kBarGap = 40; // room a linked grid window keeps for the bar

// Sends the event directly, so the frame has handled it when this returns. The local point is
// always the centre of the widget and only the global one changes, so a drag has to be worked out
// from global positions. The left button counts as held for moves too.
void fMouse(QWidget *w, QEvent::Type type, QPoint global)
{
    const QPoint local(w->width() / 2, w->height() / 2);
    QMouseEvent e(type, QPointF(local), QPointF(global), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}
} // namespace

class tst_drag : public QObject
{
    Q_OBJECT
private slots:
    void clampedAtEdges_data();
    void clampedAtEdges();
};

void tst_drag::clampedAtEdges_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Edge>("edge");
    const std::pair<const char *, Kind> kinds[] = {
        {"bar", Kind::Bar},       {"display", Kind::Display}, {"grid", Kind::Grid},
        {"grid linked", Kind::GridLinked}, {"dialog", Kind::Dialog}, {"picker", Kind::Picker}};
    const std::pair<const char *, Edge> edges[] = {
        {"left", Edge::Left}, {"top", Edge::Top}, {"right", Edge::Right}, {"bottom", Edge::Bottom}};
    // Crosses the six kinds with the four edges into 24 rows, named like "grid linked top".
    for (const auto &k : kinds)
        for (const auto &e : edges)
            QTest::addRow("%s %s", k.first, e.first) << k.second << e.second;
}

void tst_drag::clampedAtEdges()
{
    QFETCH(Kind, kind);
    QFETCH(Edge, edge);
    const QRect desk = QGuiApplication::primaryScreen()->virtualGeometry();
    kelvotest::KeySink back;
    // The background starts at 0, 0 and is as large as the whole desktop, so the limits below can
    // be computed from the desktop's width and height alone.
    back.setGeometry(0, 0, desk.width(), desk.height());
    back.show();
    auto *bar = new menuSkin(&back, 236, 40, -1, -1);

    QWidget *frame = nullptr;
    int gap = 0;
    switch (kind) {
    case Kind::Bar:
        frame = bar;
        break;
    case Kind::Display:
        frame = new rowSkin(&back, 800, 200);
        break;
    case Kind::Grid:
    case Kind::GridLinked: {
        auto *grid = new diaGridSkin(&back, bar, "Grid", 700, 200);
        // A new grid window starts out linked to the bar, and this call releases it. The linked
        // case is therefore the one that calls nothing and expects the gap.
        if (kind == Kind::Grid)
            grid->fGridLink();
        else
            gap = kBarGap;
        grid->show();
        frame = grid;
        break;
    }
    case Kind::Dialog:
        frame = new diaSkin(&back, bar, "Dialog", 300, 150, 400, 300);
        frame->show();
        break;
    case Kind::Picker:
        frame = new diaColoSkin(&back, bar, "Colour", "#ff0000");
        break;
    }
    frame->move(600, 400);
    // The bar and the display also keep their position in iX and iY, so these are set to match the
    // move above.
    if (auto *mover = qobject_cast<menuSkin *>(frame)) {
        mover->iX = 600;
        mover->iY = 400;
    } else if (auto *row = qobject_cast<rowSkin *>(frame)) {
        row->iX = 600;
        row->iY = 400;
    }
    const QPoint start = frame->pos();
    QCOMPARE(start, QPoint(600, 400));

    // From x = 600, a pull of -5000 would end at -4400, so a frame found at the edge was stopped
    // there and did not just happen to land on it.
    QPoint by;
    switch (edge) {
    case Edge::Left: by = QPoint(-5000, 0); break;
    case Edge::Top: by = QPoint(0, -5000); break;
    case Edge::Right: by = QPoint(5000, 0); break;
    case Edge::Bottom: by = QPoint(0, 5000); break;
    }
    // Stays null for the dialog and the picker. The signal is given by name because frame is a
    // plain QWidget pointer, whose type does not declare sMoved().
    std::unique_ptr<QSignalSpy> moved; // the bar, the display and the grid window report each step
    if (kind == Kind::Bar || kind == Kind::Display || kind == Kind::Grid
        || kind == Kind::GridLinked)
        moved = std::make_unique<QSignalSpy>(frame, SIGNAL(sMoved()));
    const QPoint from(700, 500);
    fMouse(frame, QEvent::MouseButtonPress, from);
    // Skinned dialogs and pickers move on every second move event.
    fMouse(frame, QEvent::MouseMove, from + by);
    // Repeats the same global point, so a frame that already moved on the first event must stay at
    // its limit.
    fMouse(frame, QEvent::MouseMove, from + by);

    const int iW = frame->frameGeometry().width();
    const int iH = frame->frameGeometry().height();
    // Only the dragged axis is replaced, so the other must keep its start value: a pull to the
    // left ends at 1, 400.
    QPoint want = start;
    switch (edge) {
    case Edge::Left: want.setX(1); break;
    case Edge::Top: want.setY(1 + gap); break;
    // The position is the top left corner, so the frame's own size is taken off: 400 wide on a
    // desktop of 1920 stops at 1920 - 1 - 400 = 1519.
    case Edge::Right: want.setX(desk.width() - 1 - iW); break;
    case Edge::Bottom: want.setY(desk.height() - 1 - iH - gap); break;
    }
    QCOMPARE(frame->pos(), want);
    if (moved)
        QVERIFY(!moved->isEmpty());
}

KELVO_UI_TEST_MAIN(tst_drag)
#include "tst_drag.moc"
