// SPDX-License-Identifier: GPL-3.0-or-later
// The skinned dialog family and the message box: placement beside the
// control bar, dragging, Escape and key forwarding, size rules.
#include "Kelvo_diaSkin.h"
#include "Kelvo_messSkin.h"
#include "kelvo_uiopen.h"
#include "kelvo_uitest.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {
using kelvotest::KeySink;
using kelvotest::Stage;

void fMoveMouse(QWidget *w, QPoint local)
{
    QMouseEvent move(QEvent::MouseMove, local, w->mapToGlobal(local), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

void fPressMouse(QWidget *w, QPoint local)
{
    QMouseEvent press(QEvent::MouseButtonPress, local, w->mapToGlobal(local), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
}
} // namespace

class tst_skin : public QObject
{
    Q_OBJECT
private slots:
    void calcPos_data();
    void calcPos();
    void dragEverySecondMove();
    void dragCountsPerWindow_data();
    void dragCountsPerWindow();
    void dragStopsAtEdges();
    void escapeAndKeys();
    void confIgnoresEscape();
    void infoGrips();
    void messGeometry_data();
    void messGeometry();
    void messButtons();
    void messShownAsTyped();
};

void tst_skin::calcPos_data()
{
    QTest::addColumn<int>("barY");
    QTest::addColumn<int>("expectedTop");
    // Bar in the lower half: bottom edge of the window on the bar's top edge.
    QTest::newRow("bar at the bottom") << 1039 << 1039 - 150;
    // Bar in the upper half: one pixel below the bar's bottom edge.
    QTest::newRow("bar at the top") << 20 << 20 + 40;
    QTest::newRow("bar just below the middle") << 541 << 541 - 150;
    QTest::newRow("bar on the middle line") << 540 << 540 + 40;
}

void tst_skin::calcPos()
{
    QFETCH(int, barY);
    QFETCH(int, expectedTop);
    Stage stage(barY);
    QCOMPARE(fCalcPosX(300), 810);
    QCOMPARE(fCalcPosY(150, stage.bar), expectedTop);
    diaSkin dia(&stage.back, stage.bar, "Title", 300, 150, -1, -1);
    QCOMPARE(dia.geometry(), QRect(810, expectedTop, 300, 150));
    QVERIFY(!dia.isVisible());
    QCOMPARE(dia.labTitl->text(), QString("Title"));
}

void tst_skin::dragEverySecondMove()
{
    Stage stage(1039);
    stage.back.show();
    diaSkin dia(&stage.back, stage.bar, "Drag", 300, 150, 100, 100);
    dia.show();
    fPressMouse(&dia, QPoint(50, 50));
    QList<QPoint> places;
    for (int i = 1; i <= 10; ++i) {
        fMoveMouse(&dia, QPoint(50 + 1, 50)); // one pixel right of the last position, each time
        places.append(dia.pos());
    }
    int moves = 0;
    for (int i = 1; i < places.size(); ++i)
        moves += places.at(i) != places.at(i - 1) ? 1 : 0;
    moves += places.first() != QPoint(100, 100) ? 1 : 0;
    QCOMPARE(moves, 5);
}

// Two windows of one class, dragged in turn: each counts its own move events,
// so the first move of the second window does not complete the first's pair.
template <class W> void fDragInTurn()
{
    Stage stage(1039);
    stage.back.show();
    W one(&stage.back, stage.bar, "One", 300, 150, 100, 100);
    W two(&stage.back, stage.bar, "Two", 300, 150, 500, 100);
    one.show();
    two.show();
    fPressMouse(&one, QPoint(50, 50));
    fMoveMouse(&one, QPoint(60, 50));
    QCOMPARE(one.pos(), QPoint(100, 100));
    fPressMouse(&two, QPoint(50, 50));
    fMoveMouse(&two, QPoint(60, 50));
    QCOMPARE(two.pos(), QPoint(500, 100));
    fMoveMouse(&two, QPoint(60, 50));
    QCOMPARE(two.pos(), QPoint(510, 100));
    fMoveMouse(&one, QPoint(60, 50));
    QCOMPARE(one.pos(), QPoint(110, 100));
}

void tst_skin::dragCountsPerWindow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("frame") << "diaSkin";
    QTest::newRow("quit dialog") << "diaExitSkin";
    QTest::newRow("settings choice") << "diaConfSkin";
}

void tst_skin::dragCountsPerWindow()
{
    QFETCH(QString, kind);
    if (kind == "diaSkin")
        fDragInTurn<diaSkin>();
    else if (kind == "diaExitSkin")
        fDragInTurn<diaExitSkin>();
    else
        fDragInTurn<diaConfSkin>();
}

void tst_skin::dragStopsAtEdges()
{
    Stage stage(1039);
    stage.back.show();
    diaSkin dia(&stage.back, stage.bar, "Drag", 300, 150, 100, 100);
    dia.show();
    fPressMouse(&dia, QPoint(10, 10));
    fMoveMouse(&dia, QPoint(-500, -500));
    fMoveMouse(&dia, QPoint(-500, -500));
    QCOMPARE(dia.pos(), QPoint(1, 1));
    fPressMouse(&dia, QPoint(10, 10));
    fMoveMouse(&dia, QPoint(5000, 10));
    fMoveMouse(&dia, QPoint(5000, 10));
    QCOMPARE(dia.x() + dia.width(), 1919); // right edge on the desktop's last column
}

void tst_skin::escapeAndKeys()
{
    Stage stage(1039);
    stage.back.show();
    diaSkin dia(&stage.back, stage.bar, "Keys", 300, 150, -1, -1);
    dia.show();
    QSignalSpy closed(&dia, &diaSkin::sClosed);
    QTest::keyClick(&dia, Qt::Key_X);
    QTest::keyClick(&dia, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(stage.back.keys, QList<int>({int(Qt::Key_X), int(Qt::Key_Q)}));
    QCOMPARE(closed.count(), 0);
    QTest::keyClick(&dia, Qt::Key_Escape);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!dia.isVisible());
    QVERIFY(!stage.back.keys.contains(Qt::Key_Escape));

    // The close button does the same as Escape.
    diaSkin other(&stage.back, stage.bar, "Close", 300, 150, -1, -1);
    other.show();
    QSignalSpy closedOther(&other, &diaSkin::sClosed);
    auto *clos = other.findChild<QToolButton *>("butClos");
    QVERIFY(clos);
    QCOMPARE(clos->geometry(), QRect(300 - 22, 7, 16, 16));
    clos->click();
    QCOMPARE(closedOther.count(), 1);
    QVERIFY(!other.isVisible());
}

void tst_skin::confIgnoresEscape()
{
    Stage stage(1039);
    stage.back.show();
    diaConfSkin conf(&stage.back, stage.bar, "Which?", 300, 150, -1, -1);
    QVERIFY(conf.isWindow());
    QVERIFY(conf.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!conf.findChild<QToolButton *>("butClos"));
    conf.show();
    QSignalSpy closed(&conf, &diaConfSkin::sClosed);
    QTest::keyClick(&conf, Qt::Key_Escape);
    QVERIFY(conf.isVisible());
    QCOMPARE(closed.count(), 0);

    diaExitSkin exit(&stage.back, stage.bar, "Quit", 300, 150, -1, -1);
    exit.show();
    QSignalSpy exitClosed(&exit, &diaExitSkin::sClosed);
    QTest::keyClick(&exit, Qt::Key_Escape);
    QCOMPARE(exitClosed.count(), 1);
    QVERIFY(!exit.isVisible());
}

void tst_skin::infoGrips()
{
    Stage stage(1039);
    stage.back.show();
    diaInfoSkin info(&stage.back, stage.bar, "Info", 600, 308, -1, -1);
    auto *table = new QTableWidget(&info);
    table->setGeometry(5, 30, 590, 308 - 33);
    info.show();
    const int top = info.y();

    // Bottom grip pulled up: smaller, but never below 164.
    fPressMouse(&info, QPoint(100, 306));
    QVERIFY(info.bSizB);
    fMoveMouse(&info, QPoint(100, 306 - 100));
    QCOMPARE(info.height(), 208);
    QCOMPARE(table->height(), 208 - 33);
    QCOMPARE(info.y(), top);
    fMoveMouse(&info, QPoint(100, 206 - 100));
    QCOMPARE(info.height(), 208); // 108 would be below the minimum: nothing happens

    // Top grip pulled up: taller upwards, never above 308.
    fPressMouse(&info, QPoint(100, 2));
    QVERIFY(info.bSizT);
    fMoveMouse(&info, QPoint(100, 2 - 50));
    QCOMPARE(info.height(), 258);
    QCOMPARE(info.y(), top - 50);
    fMoveMouse(&info, QPoint(100, 2 - 100));
    QCOMPARE(info.height(), 258);
    QCOMPARE(info.fraSizB->geometry(), QRect(0, 258 - 5, 600, 5));
}

void tst_skin::messGeometry_data()
{
    // Widths worked out from the font: DejaVu Sans at 11 pt on the 96 dpi
    // screen is drawn 15 px high; the widest part's advance (kerned) in pixels,
    // / 1.25, truncated, made even, + 20, at least 180.
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("width");
    // "to close the current file?": 182 px -> 145 -> 146 -> 166, below the minimum.
    QTest::newRow("two lines") << "Are you sure you want|to close the current file?" << 86
                               << 180;
    // The middle line: 289 px -> 231 -> 232 -> 252.
    QTest::newRow("widest is the second of three")
        << "Short|A much longer middle line of text here|End" << 104 << 252;
    // The widest in pixels, not the most characters: 20 "W" (297 px -> 258),
    // not 40 "i" (167 px -> 180).
    QTest::newRow("widest, not most characters")
        << "WWWWWWWWWWWWWWWWWWWW|iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii" << 86 << 258;
    // Equal lengths: the wider counts, 20 "W" (258), not 20 "i" (84 px -> 180).
    QTest::newRow("equal lengths, the wider counts")
        << "iiiiiiiiiiiiiiiiiiii|WWWWWWWWWWWWWWWWWWWW" << 86 << 258;
    // A path as long as the line before it, and wider: the box holds it
    // (its width follows from the font; only the fit is checked).
    QTest::newRow("a path after a line as long")
        << "This file exists already.|/home/MW/WWWW/Show_27.srt|Replace it?" << 104 << -1;
    QTest::newRow("short") << "OK?" << 68 << 180;
    QTest::newRow("empty") << "" << 68 << 180;
    QTest::newRow("parts beyond five are dropped")
        << "a|b|c|d|e|a much longer sixth line that is not shown" << 140 << 180;
}

void tst_skin::messGeometry()
{
    QFETCH(QString, message);
    QFETCH(int, height);
    QFETCH(int, width);
    const QSize size = messSkin::fMessSize(message);
    QCOMPARE(size.height(), height);
    if (width > 0)
        QCOMPARE(size.width(), width);

    Stage stage(1039);
    QPointer<QWidget> seen;
    QRect geometry;
    QString text;
    QStringList cut; // lines the label cannot hold
    kelvotest::fAnswerModal("OK", &seen, [&](QWidget *box) {
        geometry = box->geometry();
        const QLabel *label = static_cast<messSkin *>(box)->labMess;
        text = label->text();
        for (const QString &line : text.split('\n'))
            if (label->fontMetrics().horizontalAdvance(line) > label->contentsRect().width())
                cut << line;
    });
    messSkin box;
    QVERIFY(box.fMess(&stage.back, stage.bar, message, "OK", QString()));
    QCOMPARE(geometry.size(), size);
    QCOMPARE(geometry.bottom() + 1, 1039); // just above the bar
    QCOMPARE(geometry.x(), (1920 - size.width()) / 2);
    QCOMPARE(text.count('\n'), qMin(int(message.count('|')), 4));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" / ")));
}

void tst_skin::messButtons()
{
    Stage stage(1039);
    // One button: centred, answers true.
    int lone = -1;
    kelvotest::fAnswerModal("OK", nullptr, [&](QWidget *box) {
        auto *m = static_cast<messSkin *>(box);
        lone = m->bY->x();
        QVERIFY(!m->bN);
    });
    messSkin one;
    QVERIFY(one.fMess(&stage.back, stage.bar, "Done.", "OK", QString()));
    QCOMPARE(lone, 180 / 2 - 35);

    // Two buttons: the focus is on the second, which answers false.
    bool focusOnSecond = false;
    kelvotest::fAnswerModal("No", nullptr, [&](QWidget *box) {
        auto *m = static_cast<messSkin *>(box);
        // The window's focus widget: the shared test screen may not have made
        // the box the active window yet.
        focusOnSecond = box->focusWidget() == m->bN;
        QCOMPARE(m->bY->x(), box->width() / 2 - 80);
        QCOMPARE(m->bN->x(), box->width() / 2 + 7);
    });
    messSkin two;
    QVERIFY(!two.fMess(&stage.back, stage.bar, "Sure?", "Yes", "No"));
    QVERIFY(focusOnSecond);

    // The first of two answers true.
    kelvotest::fAnswerModal("Yes");
    messSkin three;
    QVERIFY(three.fMess(&stage.back, stage.bar, "Sure?", "Yes", "No"));
}

void tst_skin::messShownAsTyped()
{
    // A message names a picture: it is shown as typed, nothing is loaded.
    QTemporaryDir dir;
    kelvotest::OpenWatch pict(dir.path() + "/pict.png");
    QVERIFY(pict.fWorks());
    const QString message = "<img src=\"" + pict.path + "\">Saved";
    Stage stage(1039);
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    kelvotest::fAnswerModal("OK", nullptr, [&](QWidget *box) {
        box->grab();
        text = static_cast<messSkin *>(box)->labMess->text();
        format = static_cast<messSkin *>(box)->labMess->textFormat();
    });
    messSkin box;
    QVERIFY(box.fMess(&stage.back, stage.bar, message, "OK", QString()));
    QCOMPARE(text, message);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(pict.fOpened(), 0);
}

KELVO_UI_TEST_MAIN(tst_skin)
#include "tst_skin.moc"
