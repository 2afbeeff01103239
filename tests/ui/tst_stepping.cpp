// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a text title file and playing it by hand: the grid it fills, the
// steps and their markers, the keyboard map, the close question and the
// bad files that must load without harm.
#include "Kelvo_diaButt.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_pickSkin.h"
#include "Kelvo_rowSkin.h"
#include "Kelvo_winMain.h"
#include "kelvo_uishow.h"
#include "kelvo_uitest.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QMainWindow>
#include <QRandomGenerator>
#include <QTemporaryDir>

// Drives the program as a user would, through direct calls, key events, mouse events and button
// clicks, and then reads the public fields of the window to see what changed. One window, made in
// initTestCase, serves nearly all the tests, so its state runs on from one to the next; a test
// that needs titles first writes a file and loads it. Behind most checks lies the two-beat step:
// with a title on display, the first step empties the display and marks the row to come, the
// second shows that row. Slots ending in _data supply the rows that the slot of the same name
// fetches.
class tst_stepping : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void readsGrid();
    void steps_data();
    void steps();
    void clickThenStep();
    void dragGoesOnAirAtRelease();
    void stepKeys_data();
    void stepKeys();
    void moveKeys_data();
    void moveKeys();
    void heldKeysActOnce_data();
    void heldKeysActOnce();
    void heldMoveKeysRepeat();
    void hideKeys();
    void secondFileQuestion();
    void removedFile();
    void badFiles_data();
    void badFiles();
    void stepsWithoutFile();
    void barButtons();

private:
    // Gives back the path of the file written, so that the call can stand inside fLoad. readsGrid
    // relies on the file lying directly in dir under the given name.
    QString fWrite(const QString &name, const QByteArray &bytes)
    {
        return kelvotest::fWrite(dir, name, bytes);
    }
    void fLoad(const QString &path) { kelvotest::fLoad(w, path); }
    QString fShown() const { return kelvotest::fShown(w); }
    // Shared by the tests and never reset between them: current row, display position and loaded
    // file are whatever the last test left. A new test must set up what it depends on.
    winMain *w = nullptr;
    // Removed with its contents when the test object goes, so paths held by the window stay
    // readable for the whole run.
    QTemporaryDir dir;
};

void tst_stepping::initTestCase()
{
    w = new winMain;
    w->show();
    // The geometry, visibility and mouse checks further down need a window that is really up, so
    // nothing goes on until it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
    // Ends the splash by hand instead of waiting for it; the tests start from the state that
    // follows it.
    w->fWindLogoHide();
}

void tst_stepping::readsGrid()
{
    // Four lines in the file give four titles. A backslash parts the lines within a title, the
    // empty second line is a title without text, and the last title has five parts, one more than
    // the text columns 3 to 6 can take.
    fLoad(fWrite("three.txt", "Line A\\Line B\n\n<i>Hello\\World</i>\na\\b\\c\\d\\e\n"));
    // Four titles plus an empty leading and an empty trailing row make 6 rows; gRowsMaxi is the
    // index of the trailing one, 5.
    QCOMPARE(w->griText->rowCount(), 6);
    QCOMPARE(w->gRowsMaxi, 5);
    QCOMPARE(w->griText->item(1, 3)->text(), QString("Line A"));
    QCOMPARE(w->griText->item(1, 4)->text(), QString("Line B"));
    QCOMPARE(w->griText->item(1, 5)->text(), QString());
    for (int c = 0; c < 7; ++c)
        QCOMPARE(w->griText->item(2, c)->text(), QString());
    // The italic tag opens in one part and closes in the other; after the split each cell must
    // carry a complete pair, or the second line would lose its italics.
    QCOMPARE(w->griText->item(3, 3)->text(), QString("<i>Hello</i>"));
    QCOMPARE(w->griText->item(3, 4)->text(), QString("<i>World</i>"));
    QCOMPARE(w->griText->item(4, 6)->text(), QString("d"));
    // The most lines in a title, capped: the title with five parts gives 4, and column 6 holds "d"
    // with nothing of "e" joined to it.
    QCOMPARE(w->gGridCols, 4);
    QVERIFY(w->gManu);
    QVERIFY(w->gWork);
    QVERIFY(w->diaGrid->isVisible());
    QCOMPARE(w->griText->currentRow(), 0);
    QCOMPARE(w->fraMenu->width(), 376);
    QVERIFY(w->gFileErro.isEmpty());
    QCOMPARE(w->gFile, dir.path() + "/three.txt");
}

void tst_stepping::steps_data()
{
    // keys: n next, p previous; then the row, whether a title
    // is on display and the marked row after each key.
    QTest::addColumn<int>("titles");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QList<int>>("marks");
    // The first step from the leading row shows title 1 at once, since nothing has to be emptied.
    // Step 4 empties title 2 and marks row 3, the trailing row; step 5 moves there, and step 6
    // finds nowhere further to go.
    QTest::newRow("two titles, six next steps")
        << 2 << "nnnnnn" << QList<int>{1, 1, 2, 2, 3, 3} << QList<int>{1, 0, 1, 0, 0, 0}
        << QList<int>{0, 2, 0, 3, 0, 0};
    // Empty lists send steps() to its own fixed checks. Showing and emptying take turns, so title
    // 5 comes up at the ninth n, which is index 8 in the recorded lists.
    QTest::newRow("from title 5: previous, next, previous, previous")
        << 9 << "nnnnnnnnnpnpp" << QList<int>{} << QList<int>{} << QList<int>{};
    QTest::newRow("previous at the leading row") << 3 << "p" << QList<int>{0} << QList<int>{0}
                                                << QList<int>{0};
    // The first p only empties title 1 and the current row stays 1; the second p moves to the
    // leading row 0, which has no text to show.
    QTest::newRow("previous from title 1, twice")
        << 3 << "npp" << QList<int>{1, 1, 0} << QList<int>{1, 0, 0} << QList<int>{0, 0, 0};
}

void tst_stepping::steps()
{
    QFETCH(int, titles);
    QFETCH(QString, keys);
    QFETCH(QList<int>, rows);
    QFETCH(QList<int>, shown);
    QFETCH(QList<int>, marks);
    QByteArray text;
    for (int i = 1; i <= titles; ++i)
        text += "Title " + QByteArray::number(i) + "\n";
    fLoad(fWrite("steps.txt", text));
    QList<int> seenRows, seenShown, seenMarks;
    for (QChar key : keys) {
        if (key == 'n')
            w->fButtNext();
        else
            w->fButtPrev();
        seenRows.append(w->griText->currentRow());
        // The generated titles all contain the word "Title", so its absence from the display means
        // that the display is empty.
        seenShown.append(fShown().contains("Title") ? 1 : 0);
        // A marked row carries a gradient on its cells.
        const int marked = w->gGridNext;
        // gGridNext is checked against the grid before it is used as an index, because item()
        // gives null for a row outside the table and the gradient could not be read from it.
        const bool painted = marked >= 0 && marked < w->griText->rowCount()
            && w->griText->item(marked, 3)->background().gradient();
        // A mark counts only while the display is empty; 0 stands for no mark. After the fourth
        // key of the first data row this records 3, after the third, with title 2 on display, 0.
        seenMarks.append(painted && !seenShown.last() ? marked : 0);
    }
    if (rows.isEmpty()) {
        // From title 5: previous empties and marks 4, next shows 5 again,
        // two more previous steps empty and then show title 4.
        QCOMPARE(seenRows.mid(8), QList<int>({5, 5, 5, 5, 4}));
        QCOMPARE(seenShown.mid(8), QList<int>({1, 0, 1, 0, 1}));
        QCOMPARE(seenMarks.at(9), 4);
        QVERIFY(fShown().contains("Title 4"));
        return;
    }
    // The row lists hold one entry per key, so a wrong step shows up at its own index and not just
    // in the end state.
    QCOMPARE(seenRows, rows);
    QCOMPARE(seenShown, shown);
    QCOMPARE(seenMarks, marks);
}

void tst_stepping::clickThenStep()
{
    QByteArray text;
    for (int i = 1; i <= 12; ++i)
        text += "Title " + QByteArray::number(i) + "\n";
    fLoad(fWrite("click.txt", text));
    // Five steps are show 1, empty, show 2, empty, show 3.
    for (int i = 0; i < 5; ++i)
        w->fButtNext(); // title 3 on display
    QVERIFY(fShown().contains("Title 3"));
    w->griText->setCurrentCell(9, 1); // a click on row 9 shows it
    QVERIFY(fShown().contains("Title 9"));
    // Turning round after a step brings the same title back: previous empties title 9 and leaves
    // row 9 current, so next shows 9 again and not 10.
    w->fButtPrev();
    QVERIFY(!fShown().contains("Title"));
    w->fButtNext();
    QVERIFY(fShown().contains("Title 9"));
}

void tst_stepping::dragGoesOnAirAtRelease()
{
    QByteArray text;
    for (int i = 1; i <= 12; ++i)
        text += "Title " + QByteArray::number(i) + "\n";
    fLoad(fWrite("drag.txt", text));
    w->fButtNext(); // title 1 on display
    QVERIFY(fShown().contains("Title 1"));
    diaGridC *t = w->griText;
    QWidget *view = t->viewport();
    // Worked out anew for each event, so a scroll of the table between two events does not make
    // the pointer miss its row.
    auto at = [&](int row) { return t->visualItemRect(t->item(row, 3)).center(); };
    // The events are built by hand to control both button arguments: a move has no button of its
    // own but carries the held ones, and a release names the left button while nothing is held any
    // more. They go to the viewport, where an item view takes its mouse input.
    auto send = [&](QEvent::Type type, int row, Qt::MouseButtons held) {
        const QPointF p = at(row);
        QMouseEvent event(type, p, view->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          held, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    };
    // Down on row 3, through rows 4 and 5: the highlight follows, the
    // display waits.
    send(QEvent::MouseButtonPress, 3, Qt::LeftButton);
    for (int row : {4, 5}) {
        send(QEvent::MouseMove, row, Qt::LeftButton);
        QCOMPARE(t->currentRow(), row);
        // The current row has already moved on, yet title 1 must still be on display: following
        // the highlight during a drag would put every row passed over on air.
        QVERIFY2(fShown().contains("Title 1"), qPrintable(fShown()));
    }
    // Up on row 5: row 5 on air, and highlighted.
    send(QEvent::MouseButtonRelease, 5, Qt::NoButton);
    QCOMPARE(t->currentRow(), 5);
    QVERIFY(fShown().contains("Title 5"));
    // A plain click still puts its row on air.
    send(QEvent::MouseButtonPress, 8, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, 8, Qt::NoButton);
    QCOMPARE(t->currentRow(), 8);
    QVERIFY(fShown().contains("Title 8"));
}

void tst_stepping::stepKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<int>("delta"); // +1 a next step, -1 a previous step, 0 nothing
    // A keypad key arrives as a digit with Num Lock on and as a navigation key with it off, both
    // times with the keypad modifier. Both forms need a row, as they are different key codes for
    // the same physical key.
    const int kp = int(Qt::KeypadModifier);
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << 0 << 1;
    QTest::newRow("keypad 2, Num Lock on") << int(Qt::Key_2) << kp << 1;
    QTest::newRow("keypad 2, Num Lock off") << int(Qt::Key_Down) << kp << 1;
    QTest::newRow("keypad 0, Num Lock on") << int(Qt::Key_0) << kp << 1;
    QTest::newRow("keypad 0, Num Lock off") << int(Qt::Key_Insert) << kp << 1;
    QTest::newRow("Up") << int(Qt::Key_Up) << 0 << -1;
    QTest::newRow("keypad 8, Num Lock on") << int(Qt::Key_8) << kp << -1;
    QTest::newRow("keypad 8, Num Lock off") << int(Qt::Key_Up) << kp << -1;
    QTest::newRow("keypad 5") << int(Qt::Key_5) << kp << 0;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << kp << 0;
    QTest::newRow("Shift+Down") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << 0;
    QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier) << 0;
}

void tst_stepping::stepKeys()
{
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(int, delta);
    QByteArray text;
    for (int i = 1; i <= 9; ++i)
        text += "Title " + QByteArray::number(i) + "\n";
    fLoad(fWrite("keys.txt", text));
    // Title 5 of 9 has neighbours on both sides, so a step in either direction ends on a real
    // title.
    w->griText->setCurrentCell(5, 1); // title 5 on display
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(mods), QString());
    // Keys reach the commands whichever of these has the focus.
    QWidget *from = QTest::currentDataTag() == QByteArray("Space") ? w->griText
                                                                    : static_cast<QWidget *>(w->winWind);
    QCoreApplication::sendEvent(from, &press);
    if (delta == 0) {
        QVERIFY(fShown().contains("Title 5"));
        return;
    }
    QVERIFY(!fShown().contains("Title")); // emptied
    // The second beat goes to the control bar, so each key that steps is tried from two widgets.
    // From title 5 a delta of 1 ends on title 6, a delta of -1 on title 4.
    QCoreApplication::sendEvent(w->fraMenu, &press);
    QVERIFY(fShown().contains(delta > 0 ? "Title 6" : "Title 4"));
}

void tst_stepping::moveKeys_data()
{
    // The plain keys and Ctrl with an arrow move by 1 pixel, Shift with a plain key by 5.
    // Combinations outside the map have a zero offset, so the same comparison proves that they do
    // nothing.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<QPoint>("by");
    const int kp = int(Qt::KeypadModifier), sh = int(Qt::ShiftModifier),
              ct = int(Qt::ControlModifier);
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << QPoint(-1, 0);
    QTest::newRow("End") << int(Qt::Key_End) << 0 << QPoint(1, 0);
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 0 << QPoint(0, -1);
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0 << QPoint(0, 1);
    QTest::newRow("keypad 7") << int(Qt::Key_7) << kp << QPoint(-1, 0);
    QTest::newRow("keypad 1, Num Lock off") << int(Qt::Key_End) << kp << QPoint(1, 0);
    QTest::newRow("keypad 9") << int(Qt::Key_9) << kp << QPoint(0, -1);
    QTest::newRow("keypad 3, Num Lock off") << int(Qt::Key_PageDown) << kp << QPoint(0, 1);
    QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << ct << QPoint(-1, 0);
    QTest::newRow("Ctrl+Up") << int(Qt::Key_Up) << ct << QPoint(0, -1);
    QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << ct << QPoint(1, 0);
    QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << ct << QPoint(0, 1);
    QTest::newRow("Shift+Home") << int(Qt::Key_Home) << sh << QPoint(-5, 0);
    QTest::newRow("Shift+End") << int(Qt::Key_End) << sh << QPoint(5, 0);
    QTest::newRow("Shift+Page Up") << int(Qt::Key_PageUp) << sh << QPoint(0, -5);
    QTest::newRow("Shift+Page Down") << int(Qt::Key_PageDown) << sh << QPoint(0, 5);
    QTest::newRow("Shift+Left does nothing") << int(Qt::Key_Left) << sh << QPoint(0, 0);
    QTest::newRow("Ctrl+Shift+Home does nothing") << int(Qt::Key_Home) << (sh | ct) << QPoint(0, 0);
}

void tst_stepping::moveKeys()
{
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(QPoint, by);
    // Somewhere away from the edges first.
    w->fraRows->iX = 300;
    w->fraRows->iY = 300;
    w->fRowsFram();
    // Read back after fRowsFram, not assumed to be 300, 300: only the distance moved is compared.
    const QPoint before = w->fraRows->pos();
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(mods), QString());
    QCoreApplication::sendEvent(w->fraRows, &press); // passed on by the display frame
    QCOMPARE(w->fraRows->pos(), before + by);
}

// A key held down, or leant on, gives one press and then the keyboard's
// repeats: the show's commands act on the press alone, whichever part of
// the program passes the key on.
void tst_stepping::heldKeysActOnce_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    const int kp = int(Qt::KeypadModifier);
    QTest::newRow("Down, background") << "back" << int(Qt::Key_Down) << 0;
    QTest::newRow("keypad 2, grid table") << "grid" << int(Qt::Key_2) << kp;
    QTest::newRow("keypad 2 with Num Lock off, display") << "display" << int(Qt::Key_Down) << kp;
    QTest::newRow("Space, control bar") << "bar" << int(Qt::Key_Space) << 0;
    QTest::newRow("keypad 0, picker") << "picker" << int(Qt::Key_0) << kp;
    QTest::newRow("Up, settings window") << "settings" << int(Qt::Key_Up) << 0;
    QTest::newRow("keypad 8, grid table") << "grid" << int(Qt::Key_8) << kp;
    QTest::newRow("X, grid table") << "grid" << int(Qt::Key_X) << 0;
    QTest::newRow("keypad . with Num Lock off, picker") << "picker" << int(Qt::Key_Delete) << kp;
    QTest::newRow("Ctrl+C, grid table") << "grid" << int(Qt::Key_C) << int(Qt::ControlModifier);
    QTest::newRow("! flags, grid table") << "grid" << int(Qt::Key_Exclam) << 0;
}

void tst_stepping::heldKeysActOnce()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(int, mods);
    QByteArray text;
    for (int i = 1; i <= 20; ++i)
        text += "Title " + QByteArray::number(i) + "\n";
    fLoad(fWrite("held.txt", text));
    // Row 5 of 20 leaves room both ways, so a repeat that wrongly acted would have a title to move
    // to and could not hide at an end of the list.
    w->griText->setCurrentCell(5, 1); // title 5 on display
    QVERIFY(fShown().contains("Title 5"));

    // A guarded pointer: should the picker be destroyed before the end of the test, it turns null
    // and the delete below does nothing.
    QPointer<pickSkin> picker;
    QWidget *target = w->winWind;
    if (from == "grid")
        target = w->griText;
    else if (from == "display")
        target = w->fraRows;
    else if (from == "bar")
        target = w->fraMenu;
    else if (from == "settings") {
        QTest::keyClick(w->winWind, Qt::Key_S, Qt::ControlModifier); // the settings key
        QVERIFY(w->gSettShow);
        target = w->diaSett;
    } else if (from == "picker") {
        picker = new diaColoSkin(w->winWind, w->fraMenu, "Colour", "#ffffff");
        target = picker;
    }
    // The clear command asks first: every question is counted and answered No.
    int iBoxes = 0;
    // Polls, so that No is pressed even while a question runs an event loop of its own inside
    // send(). Declared after iBoxes, the timer is destroyed first and cannot write to a counter
    // that is gone.
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, [&iBoxes]() {
        if (QAbstractButton *no = kelvotest::fModalButton("No")) {
            ++iBoxes;
            no->click();
        }
    });
    answer.start();

    // Puts everything the tested keys can change into one string: steps alter the row or the text,
    // X the visibility, and the flag key the mark in column 0. A command missing here would seem
    // to have done nothing.
    auto state = [this]() {
        const QTableWidgetItem *mark = w->griText->item(w->griText->currentRow(), 0);
        return QString("row %1, shown \"%2\", display %3, mark \"%4\"")
            .arg(w->griText->currentRow())
            .arg(fShown())
            .arg(w->fraRows->isVisible() ? "on" : "off")
            .arg(mark ? mark->text() : QString());
    };
    auto send = [&](bool bRepeat) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(mods), QString(), bRepeat);
        QCoreApplication::sendEvent(target, &press);
    };
    // Clearing is answered No and so leaves the state as it was; for this key the number of
    // questions is the evidence instead.
    const bool bAsks = key == Qt::Key_C;
    const QString before = state();
    send(false);
    if (bAsks)
        QTRY_COMPARE(iBoxes, 1);
    const QString pressed = state();
    // Without a visible effect of the first press, the repeats below would pass for a key that
    // does nothing at all.
    QVERIFY(bAsks || pressed != before);
    for (int i = 0; i < 8; ++i) {
        send(true);
        // Compared after each repeat, not once at the end: eight wrong toggles by X would cancel
        // out and finish in the state they started from.
        QCOMPARE(state(), pressed);
    }
    QTest::qWait(50); // a question would be up by now
    QCOMPARE(iBoxes, bAsks ? 1 : 0);
    // The key let go and pressed again: the command acts again.
    send(false);
    // A fresh press must work after the repeats. For Down the first press emptied title 5 and this
    // one shows title 6.
    if (bAsks)
        QTRY_COMPARE(iBoxes, 2);
    else
        QVERIFY(state() != pressed);

    // The picker and the settings window were opened for this data row alone and must not stay on
    // the shared window for the next one.
    delete picker;
    if (from == "settings")
        w->fSettShow();
}

void tst_stepping::heldMoveKeysRepeat()
{
    // The display's small moves go on while their key is held.
    w->fraRows->iX = 300;
    w->fraRows->iY = 300;
    w->fRowsFram();
    const QPoint before = w->fraRows->pos();
    for (int i = 0; i < 5; ++i) {
        // The last argument is the repeat flag: false for the first event, true for those after
        // it, as a held key sends them.
        QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier, QString(), i > 0);
        QCoreApplication::sendEvent(w->fraRows, &home);
    }
    for (int i = 0; i < 3; ++i) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_PageDown, Qt::ShiftModifier, QString(), i > 0);
        QCoreApplication::sendEvent(w->griText, &down);
    }
    // Five times 1 pixel to the left and three times 5 down give (-5, 15), so every repeat
    // counted. The second key went through the grid table, which has to pass repeats on as well.
    QCOMPARE(w->fraRows->pos(), before + QPoint(-5, 15));
}

void tst_stepping::hideKeys()
{
    fLoad(fWrite("hide.txt", "One\nTwo\n"));
    QVERIFY(w->fraRows->isVisible());
    // Each key is sent twice, hiding and then showing, so the display is visible again when the
    // next key starts. Only the first pair spells out its type; the element type of the list is
    // deduced from it.
    for (auto [key, mods] : {std::pair<int, int>{Qt::Key_X, 0},
                             {Qt::Key_Period, int(Qt::KeypadModifier)},
                             {Qt::Key_Delete, int(Qt::KeypadModifier)}}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(mods), QString());
        QCoreApplication::sendEvent(w->winWind, &press);
        QVERIFY(!w->fraRows->isVisible());
        QCoreApplication::sendEvent(w->winWind, &press);
        QVERIFY(w->fraRows->isVisible());
    }
    for (int mods : {int(Qt::ShiftModifier), int(Qt::AltModifier),
                     int(Qt::ControlModifier | Qt::ShiftModifier)}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::KeyboardModifiers(mods), QString());
        QCoreApplication::sendEvent(w->winWind, &press);
        QVERIFY(w->fraRows->isVisible());
    }
}

void tst_stepping::secondFileQuestion()
{
    fLoad(fWrite("first.txt", "One\nTwo\n"));
    w->fButtNext();
    QString question;
    // Set up before the key is sent, because the question may hold the sending call until it is
    // answered. The text is picked up while the box still exists.
    kelvotest::fAnswerModal("No", nullptr, [&](QWidget *box) {
        question = box->findChildren<QLabel *>().last()->text();
    });
    QKeyEvent ctrlO(QEvent::KeyPress, Qt::Key_O, Qt::ControlModifier, QString());
    QCoreApplication::sendEvent(w->winWind, &ctrlO);
    QCOMPARE(question, QString("Are you sure you want\nto close the current file?"));
    QVERIFY(!w->gFileDial);
    QVERIFY(!w->diaFile);
    QCOMPARE(w->griText->currentRow(), 1);
    QVERIFY(fShown().contains("One"));

    // Yes opens the picker; Ctrl+O again closes it and nothing is read.
    kelvotest::fAnswerModal("Yes");
    QCoreApplication::sendEvent(w->winWind, &ctrlO);
    QVERIFY(w->gFileDial);
    QTRY_VERIFY(w->diaFile && w->diaFile->isVisible());
    QCOMPARE(w->diaFile->size(), QSize(642, 307));
    // QRect::bottom() is the last row inside the rectangle, so one more is the first row below it:
    // the picker stands on the bar with no gap and no overlap.
    QCOMPARE(w->diaFile->geometry().bottom() + 1, w->fraMenu->y());
    QCOMPARE(w->diaFile->x(), (1920 - 642) / 2);
    QCoreApplication::sendEvent(w->winWind, &ctrlO);
    QVERIFY(!w->gFileDial);
    // Closing may destroy the picker or merely hide it; either will do.
    QTRY_VERIFY(!w->diaFile || !w->diaFile->isVisible());
    QCOMPARE(w->gFile, dir.path() + "/first.txt");
    QVERIFY(fShown().contains("One"));
}

void tst_stepping::removedFile()
{
    fLoad(fWrite("kept.txt", "Kept\n"));
    const int rows = w->griText->rowCount();
    const QString gone = dir.path() + "/gone.txt";
    QString message;
    kelvotest::fAnswerModal("OK", nullptr, [&](QWidget *box) {
        message = box->findChildren<QLabel *>().last()->text();
    });
    fLoad(gone);
    QVERIFY2(message.startsWith("Can't read file:\n" + gone + "\n"), qPrintable(message));
    // The message is a heading, the path and then the cause, so everything from the third line on
    // is the cause. Only its length is checked, as the wording depends on the system.
    QVERIFY(message.section('\n', 2).size() > 3); // the reason
    QCOMPARE(w->griText->rowCount(), rows);
}

void tst_stepping::badFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("titles");
    QTest::addColumn<int>("linesPerTitle");
    QByteArray random(64 * 1024, 0);
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator gen(7);
    for (char &c : random)
        c = char(gen.bounded(256));
    // Line ends as the reader takes them: LF, CR LF after any CRs, a lone CR.
    QString ends = QString::fromLatin1(random);
    // The order matters: runs of CR before an LF are folded first, else "a\r\r\nb" would count
    // three line ends instead of one. Latin-1 keeps one character per byte, so no line end is lost
    // in decoding.
    ends.replace(QRegularExpression("\r+\n"), "\n").replace('\r', '\n');
    // A last line without a line end is still a title: "a\nb" has one end and two titles.
    int randomLines = int(ends.count('\n')) + (ends.endsWith('\n') ? 0 : 1);
    QByteArray many;
    for (int i = 0; i < 100000; ++i)
        many += "Title number " + QByteArray::number(i) + "\n";
    QTest::newRow("empty file") << QByteArray() << 0 << 1;
    // Random bytes contain backslashes in unknown places, so the number of lines per title is not
    // predicted; -1 makes badFiles() skip that check.
    QTest::newRow("random bytes") << random << randomLines << -1;
    QTest::newRow("one line of 100,000 characters") << QByteArray(100000, 'w') << 1 << 1;
    QTest::newRow("CR-only line ends") << QByteArray("one\rtwo\rthree\r") << 3 << 1;
    QTest::newRow("100,000 lines") << many << 100000 << 1;
}

void tst_stepping::badFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, titles);
    QFETCH(int, linesPerTitle);
    // Any problem (a too-wide line) ends in one notice.
    QPointer<QTimer> notice = kelvotest::fAnswerModal("OK");
    fLoad(fWrite("bad.txt", bytes));
    // A file without problems brings up no notice, and the poll would then live on and answer a
    // box of a later test. If it has already gone, the pointer is null.
    delete notice;
    // Holds for the empty file too: no titles, yet a leading and a trailing row, which gives 2
    // rows and gRowsMaxi 1.
    QCOMPARE(w->griText->rowCount(), titles + 2);
    QCOMPARE(w->gRowsMaxi, titles + 1);
    QVERIFY(w->gGridCols >= 1);
    if (linesPerTitle > 0)
        QCOMPARE(w->gGridCols, linesPerTitle);
    QVERIFY(w->objRowsNumb.valu >= 1);
    // Stepping through the start works.
    w->fButtNext();
    w->fButtNext();
    w->fButtPrev();
    QVERIFY(w->fraRows->height() > 0);
}

void tst_stepping::stepsWithoutFile()
{
    // A program that has not opened a file yet.
    winMain v;
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(v.winFram));
    v.fWindLogoHide();
    QVERIFY(!v.gGridShow);
    const int row = v.griText->currentRow();
    v.fButtNext();
    v.fButtPrev();
    QCOMPARE(v.griText->currentRow(), row);
}

void tst_stepping::barButtons()
{
    fLoad(fWrite("buttons.txt", "One\nTwo\n"));
    w->butProjDown->click();
    QVERIFY(fShown().contains("One"));
    // Two clicks for each move from title to title: the first empties One, the second shows Two.
    // The Up button needs the same pair to come back.
    w->butProjDown->click();
    w->butProjDown->click();
    QVERIFY(fShown().contains("Two"));
    w->butProjUpup->click();
    w->butProjUpup->click();
    QVERIFY(fShown().contains("One"));
    w->butRoll->click();
    QVERIFY(!w->fraRows->isVisible());
    w->butRoll->click();
    QVERIFY(w->fraRows->isVisible());
    // Open asks before closing the loaded file; No changes nothing.
    kelvotest::fAnswerModal("No");
    w->butFile->click();
    QVERIFY(!w->gFileDial);
    QVERIFY(fShown().contains("One"));
}

// Stands where main() would; the moc output is included after it because the Q_OBJECT class is
// defined in this source file and not in a header.
KELVO_UI_TEST_MAIN(tst_stepping)
#include "tst_stepping.moc"
