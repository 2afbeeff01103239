// SPDX-License-Identifier: GPL-3.0-or-later
// Flags in the grid: "!" and the keypad slash on the current row, a click
// in the mark column, the rows that cannot carry a flag, and the flag lines
// of the log written at quit.
#include "Kelvo_diaGrid.h"
#include "Kelvo_winMain.h"
#include "kelvo_uiedit.h"
#include "kelvo_uishow.h"
#include "kelvo_uitest.h"

#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QMainWindow>
#include <QTableWidgetItem>
#include <QTemporaryDir>

class tst_gridflag : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rules_data();
    void rules();
    void keys_data();
    void keys();
    void clickMarkColumn();
    void logged();

private:
    void fLoadTitles(int n); // "Title 1" .. "Title n", a text file
    void fKey(QWidget *target, int iKey, Qt::KeyboardModifiers mods);
    QString fMark(int iRows) const { return w->griText->item(iRows, 0)->text(); }
    bool fIcon(int iRows) const { return !w->griText->item(iRows, 0)->icon().isNull(); }
    winMain *w = nullptr;
    QTemporaryDir dir;
};

void tst_gridflag::initTestCase()
{
    w = new winMain;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
    QVERIFY(kelvotest::fActivate(w->winFram));
    w->fWindLogoHide();
}

void tst_gridflag::fLoadTitles(int n)
{
    QByteArray text;
    for (int i = 1; i <= n; ++i)
        text += "Title " + QByteArray::number(i) + "\n";
    kelvotest::fLoad(w, kelvotest::fWrite(dir, "flags.txt", text));
    QCOMPARE(w->gRowsMaxi, n + 1);
}

void tst_gridflag::fKey(QWidget *target, int iKey, Qt::KeyboardModifiers mods)
{
    QKeyEvent press(QEvent::KeyPress, iKey, mods, QString());
    QCoreApplication::sendEvent(target, &press);
}

void tst_gridflag::rules_data()
{
    QTest::addColumn<int>("row");     // -1: the trailing empty row
    QTest::addColumn<bool>("edited"); // the row carries the edit mark first
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<bool>("icon");
    QTest::newRow("a title row is flagged") << 3 << false << 1 << "I" << true;
    QTest::newRow("twice takes the flag off") << 3 << false << 2 << "" << false;
    QTest::newRow("three times flags again") << 3 << false << 3 << "I" << true;
    QTest::newRow("the last title") << 5 << false << 1 << "I" << true;
    QTest::newRow("the leading empty row") << 0 << false << 1 << "" << false;
    QTest::newRow("the trailing empty row") << -1 << false << 1 << "" << false;
    QTest::newRow("an edited row keeps its edit mark") << 2 << true << 1 << "E" << true;
}

void tst_gridflag::rules()
{
    QFETCH(int, row);
    QFETCH(bool, edited);
    QFETCH(int, presses);
    QFETCH(QString, mark);
    QFETCH(bool, icon);
    fLoadTitles(5);
    if (row < 0)
        row = w->gRowsMaxi;
    diaGridC *t = w->griText;
    if (edited) {
        kelvotest::fEditCell(w, row, 3, "Title " + QString::number(row) + " edited");
        QCOMPARE(fMark(row), QString("E"));
    }
    const bool bSave = w->gGridSave;
    const int iModi = w->gGridModi;
    t->setCurrentCell(row, 3);
    for (int i = 0; i < presses; ++i)
        fKey(t, Qt::Key_Exclam, Qt::NoModifier);
    QCOMPARE(fMark(row), mark);
    QCOMPARE(fIcon(row), icon);
    if (mark == "I") {
        const QImage got = t->item(row, 0)->icon().pixmap(16, 16).toImage();
        QCOMPARE(got, QIcon(":/Imag/Kelvo_flag.png").pixmap(16, 16).toImage());
    }
    // The other cells of the row, its neighbours and the display are untouched.
    QCOMPARE(t->item(row, 3)->text(), row > 0 && row < w->gRowsMaxi
                                          ? QString("Title %1").arg(row) + (edited ? " edited" : "")
                                          : QString());
    for (int r : {row - 1, row + 1})
        if (r >= 0 && r <= w->gRowsMaxi)
            QCOMPARE(fMark(r), QString());
    // The mark cell keeps the row's look.
    QCOMPARE(t->item(row, 0)->background(), t->item(row, 3)->background());
    QCOMPARE(t->item(row, 0)->font(), t->item(row, 3)->font());
    QCOMPARE(t->item(row, 0)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // A flag is no edit: nothing to save, nothing to undo.
    QCOMPARE(w->gGridSave, bSave);
    QCOMPARE(w->gGridModi, iModi);
}

void tst_gridflag::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<bool>("table"); // sent to the table, else to the background
    QTest::addColumn<bool>("flags");
    QTest::newRow("! in the table") << int(Qt::Key_Exclam) << int(Qt::NoModifier) << true << true;
    QTest::newRow("! typed with Shift") << int(Qt::Key_Exclam) << int(Qt::ShiftModifier) << true
                                        << true;
    QTest::newRow("Ctrl+!") << int(Qt::Key_Exclam) << int(Qt::ControlModifier) << true << false;
    QTest::newRow("Alt+!") << int(Qt::Key_Exclam) << int(Qt::AltModifier) << true << false;
    QTest::newRow("keypad / in the table") << int(Qt::Key_Slash) << int(Qt::KeypadModifier) << true
                                           << true;
    QTest::newRow("keypad / elsewhere") << int(Qt::Key_Slash) << int(Qt::KeypadModifier) << false
                                        << true;
    QTest::newRow("/ off the keypad") << int(Qt::Key_Slash) << int(Qt::NoModifier) << true << false;
    QTest::newRow("! outside the table") << int(Qt::Key_Exclam) << int(Qt::NoModifier) << false
                                         << false;
}

void tst_gridflag::keys()
{
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(bool, table);
    QFETCH(bool, flags);
    fLoadTitles(4);
    w->griText->setCurrentCell(2, 3);
    fKey(table ? static_cast<QWidget *>(w->griText) : w->winWind, key,
         Qt::KeyboardModifiers(mods));
    QCOMPARE(fMark(2), flags ? QString("I") : QString());
    QCOMPARE(w->griText->currentRow(), 2);
    if (!flags)
        return;
    // The same key again takes the flag off.
    fKey(table ? static_cast<QWidget *>(w->griText) : w->winWind, key,
         Qt::KeyboardModifiers(mods));
    QCOMPARE(fMark(2), QString());
    QVERIFY(!fIcon(2));
}

void tst_gridflag::clickMarkColumn()
{
    fLoadTitles(6);
    diaGridC *t = w->griText;
    auto click = [&](int iRows, int iColu) {
        const QRect cell = t->visualItemRect(t->item(iRows, iColu));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, cell.center());
    };
    t->setCurrentCell(4, 3);
    fKey(t, Qt::Key_Exclam, Qt::NoModifier);
    QCOMPARE(fMark(4), QString("I"));
    click(4, 0);
    QCOMPARE(fMark(4), QString());
    QVERIFY(!fIcon(4));
    // A click on a plain row's mark flags it; a click elsewhere in the row does not.
    click(2, 0);
    QCOMPARE(fMark(2), QString("I"));
    click(3, 3);
    QCOMPARE(fMark(3), QString());
    QCOMPARE(fMark(2), QString("I"));
    click(0, 0);
    QCOMPARE(fMark(0), QString());
    QVERIFY(!fIcon(0));
}

void tst_gridflag::logged()
{
    // Flags set by the operator survive the grid's re-forming (a display
    // line hidden) and are listed in the log, tags and all.
    kelvotest::fLoad(w, kelvotest::fWrite(dir, "show.txt",
                                          "One\nTwo\n<i>Are you sure?</i>\\Quite\nFour\n"));
    QFile::remove(dir.path() + "/show.log");
    diaGridC *t = w->griText;
    for (int r : {3, 1, 4}) {
        t->setCurrentCell(r, 3);
        fKey(t, Qt::Key_Exclam, Qt::NoModifier);
    }
    fKey(t, Qt::Key_Exclam, Qt::NoModifier); // row 4 off again
    w->fGridInit();
    QCOMPARE(fMark(3), QString("I"));
    QVERIFY(fIcon(3));
    w->fFileLogx();
    QCOMPARE(kelvotest::fLogBlock(dir.path() + "/show.log"), QByteArray("[Flag] Row 1 Col 1 : Text [One...]\n"
                                       "[Flag] Row 3 Col 1 : Text [<i>Are you sure?</i>...]\n"));
}

KELVO_UI_TEST_MAIN(tst_gridflag)
#include "tst_gridflag.moc"
