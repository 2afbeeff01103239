// SPDX-License-Identifier: GPL-3.0-or-later
// Go to and find in the grid: the dialogs, the numbers go to refuses, the
// search that ignores case and searches only the columns shown, F3 and the
// end of the file, and the buttons that wait while the timer plays.
#include "Kelvo_diaButt.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_winMain.h"
#include "kelvo_uishow.h"
#include "kelvo_uitest.h"

#include <QDialog>
#include <QKeyEvent>
#include <QMainWindow>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidgetItem>
#include <QTemporaryDir>
#include <QTimer>

namespace {
// What a test saw of a go-to or find dialog, and how it left it.
struct Seen
{
    bool opened = false;
    bool openAfter = false; // still open after the text and Return
    bool editFocus = false;
    QString editBefore;     // the line edit's text when the dialog came up
    QString label;
    QRect geometry;
    QStringList buttons;
};

enum class How { Return, Confirm, Cancel, Escape };
} // namespace
Q_DECLARE_METATYPE(How)

class tst_gridfind : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void findNextBeforeSearch();
    void gotoInputs_data();
    void gotoInputs();
    void gotoDialog();
    void gotoCentres();
    void find_data();
    void find();
    void findDialog();
    void refusedWhileTimerPlays();

private:
    void fLoadTitles(int n, bool srt = false);
    // Opens a dialog with open(), types sText into it and leaves it by how;
    // a dialog still open after Return is closed with Escape.
    Seen fDial(const std::function<void()> &open, const QString &sText, How how = How::Return);
    void fCtrl(int iKey);
    // F3 in the table: the row found, or -1 when the end of the file was
    // reported (the box answered and its text checked).
    int fNext();
    // Answers the next message box; *pText receives its text.
    static QTimer *fEndBox(QString *pText);
    QString fShown() const { return kelvotest::fShown(w); }
    winMain *w = nullptr;
    QTemporaryDir dir;
};

void tst_gridfind::initTestCase()
{
    w = new winMain;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
    QVERIFY(kelvotest::fActivate(w->winFram));
    w->fWindLogoHide();
}

void tst_gridfind::fLoadTitles(int n, bool srt)
{
    QByteArray text;
    for (int i = 1; i <= n; ++i) {
        if (srt)
            text += QByteArray::number(i) + "\n"
                + QString("00:%1:00,000 --> 00:%1:30,000\n").arg(i, 2, 10, QChar('0')).toLatin1();
        text += "Title " + QByteArray::number(i) + (srt ? "\n\n" : "\n");
    }
    kelvotest::fLoad(w, kelvotest::fWrite(dir, srt ? "titles.srt" : "titles.txt", text));
    QCOMPARE(w->gRowsMaxi, n + 1);
}

Seen tst_gridfind::fDial(const std::function<void()> &open, const QString &sText, How how)
{
    Seen seen;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&]() {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return;
        poll.stop();
        seen.opened = true;
        auto *edit = d->findChild<QLineEdit *>();
        seen.editBefore = edit->text();
        seen.editFocus = d->focusWidget() == edit;
        seen.geometry = d->geometry();
        if (auto *label = d->findChild<QLabel *>())
            seen.label = label->text();
        // Confirm first, then cancel, as they are made.
        const QList<QPushButton *> butt = d->findChildren<QPushButton *>();
        for (QPushButton *b : butt)
            seen.buttons << b->text();
        QPushButton *confirm = butt.value(0), *cancel = butt.value(1);
        QTest::keyClicks(edit, sText);
        switch (how) {
        case How::Return: QTest::keyClick(edit, Qt::Key_Return); break;
        case How::Confirm: confirm->click(); break;
        case How::Cancel: cancel->click(); break;
        case How::Escape: QTest::keyClick(edit, Qt::Key_Escape); break;
        }
        seen.openAfter = d->isVisible();
        if (seen.openAfter)
            QTest::keyClick(edit, Qt::Key_Escape);
    });
    poll.start();
    open();
    return seen;
}

void tst_gridfind::fCtrl(int iKey)
{
    QKeyEvent press(QEvent::KeyPress, iKey, Qt::ControlModifier, QString());
    QCoreApplication::sendEvent(w->griText, &press);
}

int tst_gridfind::fNext()
{
    QString text;
    QPointer<QTimer> poll = fEndBox(&text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier, QString());
    QCoreApplication::sendEvent(w->griText, &press);
    delete poll;
    if (text.isEmpty())
        return w->griText->currentRow();
    // A box: the end of the file, in the program's words.
    return text == "End of file reached." ? -1 : -2;
}

QTimer *tst_gridfind::fEndBox(QString *pText)
{
    return kelvotest::fAnswerModal("OK", nullptr, [pText](QWidget *m) {
        *pText = "?";
        for (QLabel *l : m->findChildren<QLabel *>())
            if (!l->text().isEmpty())
                *pText = l->text();
    });
}

void tst_gridfind::findNextBeforeSearch()
{
    fLoadTitles(5);
    w->griText->setCurrentCell(2, 3);
    const QString before = fShown();
    QCOMPARE(fNext(), 2); // no box, no move
    QCOMPARE(fShown(), before);
}

void tst_gridfind::gotoInputs_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<How>("how");
    QTest::addColumn<int>("row"); // 0: the dialog refuses it and stays open
    QTest::newRow("the first title") << "1" << How::Return << 1;
    QTest::newRow("the last title") << "12" << How::Return << 12;
    QTest::newRow("by the button") << "7" << How::Confirm << 7;
    QTest::newRow("blanks around it") << " 5 " << How::Return << 5;
    QTest::newRow("zero") << "0" << How::Return << 0;
    QTest::newRow("one too many") << "13" << How::Return << 0;
    QTest::newRow("negative") << "-1" << How::Return << 0;
    QTest::newRow("a word") << "ten" << How::Return << 0;
    QTest::newRow("digits and letters") << "3a" << How::Return << 0;
    QTest::newRow("empty") << "" << How::Return << 0;
    QTest::newRow("empty, by the button") << "" << How::Confirm << 0;
    QTest::newRow("far too large") << "99999999999" << How::Return << 0;
}

void tst_gridfind::gotoInputs()
{
    QFETCH(QString, input);
    QFETCH(How, how);
    QFETCH(int, row);
    fLoadTitles(12);
    w->griText->setCurrentCell(2, 3);
    w->fGridRows(2);
    const Seen seen = fDial([&] { fCtrl(Qt::Key_G); }, input, how);
    QVERIFY(seen.opened);
    QCOMPARE(seen.openAfter, row == 0);
    QCOMPARE(w->griText->currentRow(), row ? row : 2);
    QCOMPARE(fShown(), QString("Title %1").arg(row ? row : 2));
    QVERIFY(!w->griText->diaGoto); // the dialog is gone after use
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_gridfind::gotoDialog()
{
    fLoadTitles(12);
    w->griText->setCurrentCell(4, 3);
    // Cancel and Escape leave the grid as it was, whatever was typed.
    for (How how : {How::Cancel, How::Escape}) {
        const Seen seen = fDial([&] { fCtrl(Qt::Key_G); }, "9", how);
        QVERIFY(seen.opened);
        QVERIFY(!seen.openAfter);
        QCOMPARE(w->griText->currentRow(), 4);
    }
    const Seen seen = fDial([&] { w->butGridGoto->click(); }, "", How::Cancel);
    QVERIFY(seen.opened);
    QCOMPARE(seen.label, QString::fromUtf8("1 \u2192 12"));
    QCOMPARE(seen.buttons, QStringList({"Go to...", "Cancel"}));
    QVERIFY(seen.editFocus);
    QCOMPARE(seen.editBefore, QString());
    // 145 x 65, left of the grid window's buttons, just below its top.
    const QRect grid(w->diaGrid->mapToGlobal(QPoint(0, 0)), w->diaGrid->frameGeometry().size());
    QCOMPARE(seen.geometry, QRect(grid.x() + grid.width() - 145 - 79, grid.y() + 2, 145, 65));
    // The table has the keys again (once the display server gives the
    // program's window the focus back, which a loaded one does late).
    QTRY_COMPARE(w->winFram->focusWidget(), static_cast<QWidget *>(w->griText));
}

void tst_gridfind::gotoCentres()
{
    fLoadTitles(200);
    diaGridC *t = w->griText;
    t->setCurrentCell(0, 1);
    const Seen seen = fDial([&] { fCtrl(Qt::Key_G); }, "120");
    QVERIFY(!seen.openAfter);
    QCOMPARE(t->currentRow(), 120);
    QCOMPARE(t->currentColumn(), 3);
    QCOMPARE(fShown(), QString("Title 120"));
    // The whole row is selected, and it is in the middle of the view.
    QCOMPARE(t->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(t->selectionModel()->selectedRows().at(0).row(), 120);
    const QRect cell = t->visualItemRect(t->item(120, 3));
    QVERIFY2(qAbs(cell.center().y() - t->viewport()->height() / 2) <= w->gGridRowsHeig,
             qPrintable(QString("row at %1 in a view %2 high").arg(cell.center().y())
                            .arg(t->viewport()->height())));
    // Stepping goes on from there.
    w->fButtNext();
    w->fButtNext();
    QCOMPARE(fShown(), QString("Title 121"));
}

void tst_gridfind::find_data()
{
    QTest::addColumn<bool>("srt");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("narrow"); // a column given no width, or -1
    QTest::addColumn<QList<int>>("rows"); // found by the dialog, then by each F3; -1: the end
    QTest::addColumn<QList<int>>("columns");
    QTest::newRow("lower case finds upper case, F3 the next, the end every time")
        << false << "king" << -1 << QList<int>{2, 3, 4, 5, -1, -1, -1}
        << QList<int>{3, 4, 5, 6, 6, 6, 6};
    QTest::newRow("mixed case") << false << "KiNg In" << -1 << QList<int>{4, -1} << QList<int>{5, 5};
    QTest::newRow("a word only in line 2") << false << "men" << -1 << QList<int>{3, -1}
                                           << QList<int>{4, 4};
    QTest::newRow("a column without width is not searched")
        << false << "men" << 4 << QList<int>{-1, -1} << QList<int>{};
    QTest::newRow("tags are searched") << false << "<i>" << -1 << QList<int>{6, -1}
                                       << QList<int>{3, 3};
    QTest::newRow("not in the file") << false << "queen" << -1 << QList<int>{-1, -1}
                                     << QList<int>{};
    QTest::newRow("SubRip time codes are searched") << true << "00:04:30" << -1
                                                     << QList<int>{4, -1} << QList<int>{2, 2};
    QTest::newRow("SubRip lines") << true << "KING" << -1 << QList<int>{2, 3} << QList<int>{3, 4};
}

void tst_gridfind::find()
{
    QFETCH(bool, srt);
    QFETCH(QString, text);
    QFETCH(int, narrow);
    QFETCH(QList<int>, rows);
    QFETCH(QList<int>, columns);
    // Row 2 holds the word twice: found once.
    const QList<QByteArray> titles = {"Opening",
                                      "The KING is here\\King again",
                                      "nothing\\the king's MEN",
                                      "a\\b\\King in line three",
                                      "a\\b\\c\\last line KING",
                                      "<i>The end</i>"};
    QByteArray file;
    for (int i = 0; i < titles.size(); ++i) {
        if (srt)
            file += QByteArray::number(i + 1) + "\n"
                + QString("00:%1:00,000 --> 00:%1:30,000\n").arg(i + 1, 2, 10, QChar('0')).toLatin1()
                + QByteArray(titles.at(i)).replace("\\", "\n") + "\n\n";
        else
            file += titles.at(i) + "\n";
    }
    kelvotest::fLoad(w, kelvotest::fWrite(dir, srt ? "king.srt" : "king.txt", file));
    diaGridC *t = w->griText;
    QCOMPARE(t->columnWidth(1) > 0, srt);
    if (narrow >= 0)
        t->setColumnWidth(narrow, 0);
    t->setCurrentCell(1, 3);

    QList<int> seenRows, seenCols;
    QString end;
    QPointer<QTimer> poll = fEndBox(&end); // the end, at once
    const Seen seen = fDial([&] { fCtrl(Qt::Key_F); }, text);
    delete poll;
    QVERIFY(!seen.openAfter);
    seenRows << (end.isEmpty() ? t->currentRow() : end == "End of file reached." ? -1 : -2);
    for (int i = 1; i < rows.size(); ++i)
        seenRows << fNext();
    QCOMPARE(seenRows, rows);
    if (!columns.isEmpty()) {
        // The columns of the matches, and the last match stays current.
        seenCols.clear();
        t->setCurrentCell(1, 3);
        fDial([&] { fCtrl(Qt::Key_F); }, text);
        seenCols << t->currentColumn();
        for (int i = 1; i < rows.size(); ++i) {
            fNext();
            seenCols << t->currentColumn();
        }
        QCOMPARE(seenCols, columns);
        // The last match stays current, its lines on the display.
        int last = 0;
        for (int r : rows)
            last = r > 0 ? r : last;
        QCOMPARE(t->currentRow(), last);
        QCOMPARE(fShown(), w->fGridRowsText(last).join(QString()));
    } else {
        QCOMPARE(t->currentRow(), 1);
    }
}

void tst_gridfind::findDialog()
{
    fLoadTitles(6);
    diaGridC *t = w->griText;
    t->setCurrentCell(1, 3);
    Seen seen = fDial([&] { w->butGridFind->click(); }, "title 4");
    QVERIFY(seen.opened);
    QCOMPARE(seen.label, QString::fromUtf8("F3 \u2192 next"));
    QCOMPARE(seen.buttons, QStringList({"Find...", "Cancel"}));
    QVERIFY(seen.editFocus);
    const QRect grid(w->diaGrid->mapToGlobal(QPoint(0, 0)), w->diaGrid->frameGeometry().size());
    QCOMPARE(seen.geometry, QRect(grid.x() + grid.width() - 195 - 79, grid.y() + 2, 195, 65));
    QCOMPARE(t->currentRow(), 4);
    QCOMPARE(fShown(), QString("Title 4"));
    QTRY_COMPARE(w->winFram->focusWidget(), static_cast<QWidget *>(t));

    // The last text is not offered again; a cancelled dialog leaves the
    // search as it was, so F3 still goes on from title 4.
    seen = fDial([&] { fCtrl(Qt::Key_F); }, "title 1", How::Cancel);
    QCOMPARE(seen.editBefore, QString());
    QCOMPARE(t->currentRow(), 4);
    QCOMPARE(fNext(), -1);
    // An empty text searches nothing and keeps the last search.
    seen = fDial([&] { fCtrl(Qt::Key_F); }, "", How::Confirm);
    QVERIFY(!seen.openAfter);
    QCOMPARE(t->currentRow(), 4);
    QCOMPARE(fNext(), -1);
    // A new search starts at the top again, whatever row is current.
    fDial([&] { fCtrl(Qt::Key_F); }, "TITLE");
    QCOMPARE(t->currentRow(), 1);
    QCOMPARE(fNext(), 2);
    // Found again while it is current: still put on the display.
    t->setCurrentCell(3, 3);
    w->fRowsClear();
    QCOMPARE(fNext(), 3);
    QCOMPARE(fShown(), QString("Title 3"));
}

void tst_gridfind::refusedWhileTimerPlays()
{
    fLoadTitles(12, true);
    diaGridC *t = w->griText;
    w->fAutoStar();
    QVERIFY(w->gPlay);
    for (butToolC *b : {w->butGridGoto, w->butGridFind}) {
        bool opened = false; // a dialog that came up is cancelled and gone
        QPointer<QTimer> poll =
            kelvotest::fAnswerModal("Cancel", nullptr, [&](QWidget *) { opened = true; });
        b->click();
        QCoreApplication::processEvents();
        QVERIFY2(!opened, qPrintable(b->objectName()));
        delete poll;
    }
    // Typed in the table, go to works while the timer plays, and the timer
    // goes on from the title gone to.
    fDial([&] { fCtrl(Qt::Key_G); }, "9");
    QCOMPARE(t->currentRow(), 9);
    QCOMPARE(w->gRows, 9);
    QVERIFY(w->gPlay);
    QVERIFY(w->tmrAuto->isActive());
    QTRY_VERIFY(w->objAuto.position() > 9 * 60 * 1000);
    QVERIFY(w->objAuto.position() < 9 * 60 * 1000 + 5000);
    QCOMPARE(fShown(), QString("Title 9"));
    // Found while playing: the same.
    fDial([&] { fCtrl(Qt::Key_F); }, "title 11");
    QCOMPARE(w->gRows, 11);
    QTRY_VERIFY(w->objAuto.position() > 11 * 60 * 1000);
    QCOMPARE(fShown(), QString("Title 11"));

    // Paused, the buttons open their dialogs again.
    w->fAutoStar();
    QVERIFY(!w->gPlay);
    Seen seen = fDial([&] { w->butGridGoto->click(); }, "3");
    QVERIFY(seen.opened);
    QCOMPARE(t->currentRow(), 3);
    QCOMPARE(w->gRows, 3);
    QCOMPARE(w->labTime->text(), QString("00:03:00"));
    seen = fDial([&] { w->butGridFind->click(); }, "title 5");
    QVERIFY(seen.opened);
    QCOMPARE(t->currentRow(), 5);
    QCOMPARE(w->labTime->text(), QString("00:05:00"));
}

KELVO_UI_TEST_MAIN(tst_gridfind)
#include "tst_gridfind.moc"
