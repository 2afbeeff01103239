// SPDX-License-Identifier: GPL-3.0-or-later
// Spin boxes keep only number keys; tool buttons size themselves by letter,
// show their text as tooltip and never click on Space or Return.
#include "Kelvo_diaButt.h"
#include "kelvo_uitest.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>

namespace {
// Records the keys passed on to it.
class KeySink : public QWidget
{
public:
    // Filled only by keys that the child widget leaves to its parent, in order of arrival. The key
    // code is held as an int, so entries compare directly with the int keys of the test tables.
    QList<QPair<int, Qt::KeyboardModifiers>> keys;
    QStringList texts;

protected:
    // The base class is not called, so the event stays accepted and travels no further up than
    // this widget.
    void keyPressEvent(QKeyEvent *e) override
    {
        keys.append({e->key(), e->modifiers()});
        texts.append(e->text());
    }
};
} // namespace

// Each test builds its own parent and controls on the stack, the parent first. The controls are
// then destroyed before it, and the parent never deletes an object that lives on the stack.
class tst_diabutt : public QObject
{
    Q_OBJECT
private slots:
    void spinKeys_data();
    void spinKeys();
    void spinTypesNumber();
    void dspiPassesDecimalPoint();
    void toolSize_data();
    void toolSize();
    void toolKeysDoNotClick();
    void toolRepeat();
    void spinShowsWidestValue_data();
    void spinShowsWidestValue();
};

// A row with kept true expects the box to use the key itself, so the parent sees nothing. With
// false the parent must receive it. Up, Down and Page Up are false although a plain Qt spin box
// would step on them.
void tst_diabutt::spinKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("kept");
    QTest::newRow("digit 0") << int(Qt::Key_0) << true;
    QTest::newRow("digit 9") << int(Qt::Key_9) << true;
    QTest::newRow("minus") << int(Qt::Key_Minus) << true;
    QTest::newRow("delete") << int(Qt::Key_Delete) << true;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << true;
    QTest::newRow("left") << int(Qt::Key_Left) << true;
    QTest::newRow("right") << int(Qt::Key_Right) << true;
    QTest::newRow("up") << int(Qt::Key_Up) << false;
    QTest::newRow("down") << int(Qt::Key_Down) << false;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << false;
    QTest::newRow("return") << int(Qt::Key_Return) << false;
    QTest::newRow("enter") << int(Qt::Key_Enter) << false;
    QTest::newRow("period") << int(Qt::Key_Period) << false;
    QTest::newRow("letter X") << int(Qt::Key_X) << false;
    QTest::newRow("F1") << int(Qt::Key_F1) << false;
}

void tst_diabutt::spinKeys()
{
    QFETCH(int, key);
    QFETCH(bool, kept);
    KeySink sink;
    // The arguments after the parent are x, y, minimum, maximum, step and value. Starting at 12,
    // well inside 0 to 30, lets a wrong step in either direction show, as 11 or 13.
    butSpin spin(&sink, 0, 0, 0, 30, 1, 12);
    sink.show();
    QCOMPARE(spin.pos(), QPoint(0, 0));
    QTest::keyClick(&spin, Qt::Key(key));
    // One comparison covers both cases: the list must be empty for a kept key and filled for a
    // passed one.
    QCOMPARE(sink.keys.isEmpty(), kept);
    if (!kept) {
        QCOMPARE(sink.keys.first().first, key);
        // The parent gets the key code with an empty text, even for the period and the letter X,
        // which normally carry a character.
        QCOMPARE(sink.texts.first(), QString());
        QCOMPARE(spin.value(), 12); // passed keys never change the value
    }
}

void tst_diabutt::spinTypesNumber()
{
    KeySink sink;
    butSpin spin(&sink, 5, 7, 0, 30, 1, 0);
    QCOMPARE(spin.pos(), QPoint(5, 7));
    QCOMPARE(spin.focusPolicy(), Qt::StrongFocus);
    sink.show();
    spin.setFocus();
    // With the starting 0 selected, the typed digits replace it instead of being added to it.
    spin.selectAll();
    QTest::keyClicks(&spin, "25");
    QCOMPARE(spin.value(), 25);
    // A box that stepped would now hold 26. The modifier must reach the parent together with the
    // key.
    QTest::keyClick(&spin, Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(spin.value(), 25);
    QCOMPARE(sink.keys.last(), qMakePair(int(Qt::Key_Up), Qt::KeyboardModifiers(Qt::ShiftModifier)));
}

void tst_diabutt::dspiPassesDecimalPoint()
{
    KeySink sink;
    butDspi spin(&sink, 0, 0, -5.0, 5.0, 0.1, 0.0, 1);
    QCOMPARE(spin.decimals(), 1);
    QCOMPARE(spin.singleStep(), 0.1);
    sink.show();
    QTest::keyClick(&spin, Qt::Key_Period);
    QCOMPARE(sink.keys.size(), 1);
    QCOMPARE(sink.keys.first().first, int(Qt::Key_Period));
    // stepBy() works without any key: three steps of 0.1 from 0.0 give 0.3. QCOMPARE allows
    // doubles a small tolerance, so binary rounding does not matter.
    spin.stepBy(3);
    QCOMPARE(spin.value(), 0.3);
}

// The first letter of the text chooses the size, and the icon is 3 pixels smaller than the button
// in both directions: R gives 65 x 35 with an icon of 62 x 32.
void tst_diabutt::toolSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("icon");
    QTest::newRow("L") << "LNext" << QSize(35, 35) << QSize(32, 32);
    QTest::newRow("M") << "MOpen [Ctrl+O]" << QSize(28, 28) << QSize(25, 25);
    QTest::newRow("S") << "SSmall" << QSize(17, 17) << QSize(14, 14);
    QTest::newRow("R") << "RStart / Pause" << QSize(65, 35) << QSize(62, 32);
}

void tst_diabutt::toolSize()
{
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QFETCH(QSize, icon);
    QWidget parent;
    // The picture is only 8 x 8, so none of the expected sizes can come from it.
    butToolC button(&parent, QPixmap(8, 8), text, false);
    QCOMPARE(button.size(), size);
    QCOMPARE(button.iconSize(), icon);
    QCOMPARE(button.text(), text.mid(1)); // the letter is not part of the tooltip
}

void tst_diabutt::toolKeysDoNotClick()
{
    KeySink parent;
    butToolC button(&parent, QPixmap(8, 8), "MTip", false);
    parent.show();
    // Key clicks send press and release, which is what a plain tool button needs to click on
    // Space. The spy therefore has to stay at 0 after all four keys.
    QSignalSpy clicks(&button, &QToolButton::clicked);
    button.setFocus();
    QTest::keyClick(&button, Qt::Key_Return);
    QTest::keyClick(&button, Qt::Key_Enter);
    QTest::keyClick(&button, Qt::Key_Escape);
    QTest::keyClick(&button, Qt::Key_Space);
    QCOMPARE(clicks.count(), 0);
    // Keys the button does not use travel on to its parent.
    QTest::keyClick(&button, Qt::Key_X);
    // The list was not cleared since the first key, so a single entry also shows that Return,
    // Enter, Escape and Space did not reach the parent.
    QCOMPARE(parent.keys.size(), 1);
    QCOMPARE(parent.keys.first().first, int(Qt::Key_X));

    butToolX small(&parent);
    QCOMPARE(small.size(), QSize(17, 17));
    QCOMPARE(small.iconSize(), QSize(16, 16));
    QSignalSpy smallClicks(&small, &QToolButton::clicked);
    QTest::keyClick(&small, Qt::Key_Return);
    QCOMPARE(smallClicks.count(), 0);
}

void tst_diabutt::toolRepeat()
{
    QWidget parent;
    // The last argument switches auto-repeat on: 200 ms until the first repeat, then one every 50
    // ms. butToolX below repeats without being asked to.
    butToolC repeating(&parent, QPixmap(8, 8), "LDown", true);
    QVERIFY(repeating.autoRepeat());
    QCOMPARE(repeating.autoRepeatDelay(), 200);
    QCOMPARE(repeating.autoRepeatInterval(), 50);
    butToolC single(&parent, QPixmap(8, 8), "RPlay", false);
    QVERIFY(!single.autoRepeat());
    butToolX small(&parent);
    QVERIFY(small.autoRepeat());
    QCOMPARE(small.autoRepeatDelay(), 200);
    QCOMPARE(small.autoRepeatInterval(), 50);

    // Held down: one click at the press... and repeats while held.
    parent.show();
    QSignalSpy clicks(&repeating, &QToolButton::clicked);
    QTest::mousePress(&repeating, Qt::LeftButton);
    // With these delays the third click is due after roughly 300 ms, far within the time
    // QTRY_VERIFY keeps trying.
    QTRY_VERIFY(clicks.count() >= 3);
    QTest::mouseRelease(&repeating, Qt::LeftButton);
}

// The number of decimals also picks the class under test: 0 builds a butSpin, anything above a
// butDspi.
void tst_diabutt::spinShowsWidestValue_data()
{
    QTest::addColumn<double>("mini");
    QTest::addColumn<double>("maxi");
    QTest::addColumn<int>("deci");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("rotation, degrees") << -5.0 << 5.0 << 1 << QString("°");
    QTest::newRow("jump step, seconds") << 0.1 << 1.0 << 1 << QString("s");
    QTest::newRow("whole numbers") << -20.0 << 200.0 << 0 << QString();
}

// Shown at either end of its range, the edit holds the whole text: the edit
// scrolls one that needs more than its width less its margins and cursor.
void tst_diabutt::spinShowsWidestValue()
{
    QFETCH(double, mini);
    QFETCH(double, maxi);
    QFETCH(int, deci);
    QFETCH(QString, suffix);
    QWidget back;
    back.resize(200, 100);
    // The common base is enough to find the edit, but setValue() exists only in the derived
    // classes. Just one of the two typed pointers is set, and the null one tells the branches
    // below which box is in use.
    QAbstractSpinBox *box = nullptr;
    butDspi *dspi = nullptr;
    butSpin *spin = nullptr;
    if (deci > 0)
        box = dspi = new butDspi(&back, 10, 10, mini, maxi, 0.1, 0.0, deci);
    else
        box = spin = new butSpin(&back, 10, 10, int(mini), int(maxi), 1, 0);
    if (dspi)
        dspi->setSuffix(suffix); // set after creation, as the settings window does
    back.show();
    // The edit's width is read only once the window is on screen, when styles and layout have been
    // applied.
    QVERIFY(QTest::qWaitForWindowExposed(&back));
    auto *edit = box->findChild<QLineEdit *>();
    QVERIFY(edit);
    // Either end can be the wider one: the minus sign makes -5.0 longer than 5.0, while 200 and
    // -20 have three characters each.
    for (double v : {mini, maxi}) {
        if (dspi)
            dspi->setValue(v);
        else
            spin->setValue(int(v));
        const int iNeed = edit->fontMetrics().horizontalAdvance(edit->text()) + 2;
        // A text 30 pixels wide needs an edit of at least 36, since 30 + 2 <= 36 - 4. The text
        // measured includes the suffix.
        QVERIFY2(iNeed <= edit->width() - 4,
                 qPrintable(QString("\"%1\" needs %2, edit %3 wide")
                                .arg(edit->text())
                                .arg(iNeed)
                                .arg(edit->width())));
    }
}

KELVO_UI_TEST_MAIN(tst_diabutt)
#include "tst_diabutt.moc"
