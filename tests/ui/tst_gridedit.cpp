// SPDX-License-Identifier: GPL-3.0-or-later
// Editing the grid during a show: the cells that cannot be edited, the edit
// dialog, what a confirmed edit changes on the grid and on the display,
// undo latest first, editing while the timer runs, the history kept across
// re-forming, and the log's edit lines.
#include "kelvo_uiedit.h"
#include "Kelvo_rowSkin.h"

#include <QClipboard>

using namespace kelvotest;

class tst_gridedit : public QObject, public EditRig
{
    Q_OBJECT
private slots:
    void initTestCase() { fStart(); }
    void cleanup() { fEnd(); }
    void nothingToEdit_data();
    void nothingToEdit();
    void dialogLayout_data();
    void dialogLayout();
    void editShowsAtOnce();
    void stepThenEditTakesTheTitle();
    void editBetweenTitlesWaits();
    void confirmKinds_data();
    void confirmKinds();
    void pastedLinesJoined();
    void undoInReverse();
    void timerSwitchesEditingOff();
    void farMoreEditsThanBefore();
    void historyKeptAcrossForming();
    void logLines_data();
    void logLines();
    void typedOnAirIsAdded_data();
    void typedOnAirIsAdded();
    void tabWalksTheTitle_data();
    void tabWalksTheTitle();
    void anyLength_data();
    void anyLength();
};

void tst_gridedit::nothingToEdit_data()
{
    QTest::addColumn<bool>("srt");
    QTest::addColumn<int>("row"); // -1: the trailing row
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("running");
    QTest::newRow("leading empty row") << false << 0 << 3 << false;
    QTest::newRow("trailing empty row") << false << -1 << 3 << false;
    QTest::newRow("column 0") << false << 7 << 0 << false;
    QTest::newRow("SubRip, timer running") << true << 2 << 3 << true;
    QTest::newRow("SubRip, trailing row's time") << true << -1 << 2 << false;
}

void tst_gridedit::nothingToEdit()
{
    QFETCH(bool, srt);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, running);
    fLoad(srt ? fWrite("none.srt", fSrt(12)) : fWrite("none.txt", fText()));
    if (row < 0)
        row = w->gRowsMaxi;
    w->griText->setCurrentCell(row, column);
    if (running) {
        w->fAutoStar();
        QVERIFY(w->gPlay);
    }
    const QStringList before = fGridTexts();
    const QString mark = fCell(row, 0);
    bool bDialog = false;
    fOnEdit([&](QDialog *dia, QLineEdit *) {
        bDialog = true;
        dia->reject();
    });
    {
        Boxes boxes;
        QTest::keyClick(w->griText, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(boxes.texts, QStringList{"Nothing to edit."});
        QTest::keyClick(w->griText, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(boxes.texts.size(), 1); // undo says nothing
    }
    QVERIFY(!bDialog);
    QCOMPARE(fGridTexts(), before);
    QCOMPARE(fCell(row, 0), mark);
    QCOMPARE(w->gGridModi, 0);
    QVERIFY(!w->gGridSave);
    QVERIFY(fIconIs(w->butGridSave, ":/Imag/Kelvo_save_disa.png"));
}

void tst_gridedit::dialogLayout_data()
{
    QTest::addColumn<bool>("srt");
    QTest::addColumn<int>("column");
    QTest::newRow("text file, title line 2") << false << 4;
    QTest::newRow("text file, 0 px time column") << false << 1;
    QTest::newRow("SubRip file, time out") << true << 2;
}

void tst_gridedit::dialogLayout()
{
    QFETCH(bool, srt);
    QFETCH(int, column);
    fLoad(srt ? fWrite("look.srt", fSrt(12)) : fWrite("look.txt", fText()));
    w->griText->setCurrentCell(7, column);
    const int iLine = w->griText->columnWidth(column) + 10;
    if (column == 1)
        QCOMPARE(iLine, 10);
    const QPoint grid = w->diaGrid->mapToGlobal(QPoint(0, 0));
    const QString old = fCell(7, column);
    // Taken while it is up, checked once it is gone.
    bool bSeen = false, bModal = false, bFrameless = false, bFocus = false;
    QSize size, mini, maxi;
    QPoint pos;
    QWidget *parent = nullptr;
    QString sheet, text, save, canc;
    QRect edit, saveGeom, cancGeom;
    QColor green;
    fOnEdit([&](QDialog *dia, QLineEdit *line) {
        bSeen = true;
        size = dia->size();
        mini = dia->minimumSize();
        maxi = dia->maximumSize();
        pos = dia->pos();
        bModal = dia->isModal();
        bFrameless = dia->windowFlags() & Qt::FramelessWindowHint;
        parent = dia->parentWidget();
        sheet = dia->styleSheet();
        edit = line->geometry();
        text = line->text();
        bFocus = dia->focusWidget() == line;
        saveGeom = w->butEditSave->geometry();
        cancGeom = w->butEditCanc->geometry();
        save = w->butEditSave->text();
        canc = w->butEditCanc->text();
        // Green on screen: the dialog's own pixels, beside the line edit.
        green = dia->grab().toImage().pixelColor(iLine + 12, 50);
        QTest::keyClick(line, Qt::Key_Escape);
    });
    // Ctrl+E on a time column edits the first line instead; the column
    // itself is still edited as any other when asked for (Shift+Tab).
    if (column < 3)
        w->fGridEdit(7, column);
    else
        QTest::keyClick(w->griText, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(bSeen);
    QCOMPARE(size, QSize(iLine + 95, 65));
    QCOMPARE(mini, size);
    QCOMPARE(maxi, size);
    QCOMPARE(pos, QPoint(grid.x() + w->diaGrid->width() - (iLine + 95) - 79, grid.y() + 2));
    QVERIFY(bModal);
    QVERIFY(bFrameless);
    QCOMPARE(parent, static_cast<QWidget *>(w->diaGrid));
    QVERIFY(sheet.startsWith("QDialog {font:normal 11px " + w->gSystFontFami
                             + ";background-color:#33ff33;"));
    QCOMPARE(edit, QRect(10, 10, iLine, 20));
    QCOMPARE(text, old);
    QVERIFY(bFocus);
    // The sheet's least button size (70 x 20 inside its border and padding)
    // wins over the 70 x 20 asked for; both stay inside the dialog.
    QCOMPARE(saveGeom.topLeft(), QPoint(iLine + 15, 10));
    QCOMPARE(cancGeom.topLeft(), QPoint(iLine + 15, 35));
    QVERIFY(QRect(QPoint(0, 0), size).contains(saveGeom.united(cancGeom)));
    QCOMPARE(save, QString("Confirm"));
    QCOMPARE(canc, QString("Cancel"));
    QCOMPARE(green, QColor("#33ff33"));
    QVERIFY(!w->diaEdit);
    QCOMPARE(w->gGridModi, 0);
    QCOMPARE(w->winFram->focusWidget(), static_cast<QWidget *>(w->griText));
}

void tst_gridedit::editShowsAtOnce()
{
    fLoad(fWrite("show.txt", fText()));
    // Title 7 on display, stepped to as in a show; its second line clicked.
    for (int i = 0; i < 13; ++i)
        w->fButtNext();
    QCOMPARE(w->griText->currentRow(), 7);
    QCOMPARE(w->objRow2.text, QString("Helo"));
    const QImage before = w->texRow2->pixmap().toImage();
    fEdit(7, 4, "Hello");

    QCOMPARE(fCell(7, 4), QString("Hello"));
    QCOMPARE(fCell(7, 3), QString("Seven"));
    QCOMPARE(fCell(7, 0), QString("E"));
    QVERIFY(fPictIs(w->griText->item(7, 0)->icon(), ":/Imag/Kelvo_edit.png", QSize(16, 16)));
    // The audience reads the correction without another step.
    QCOMPARE(w->objRow2.text, QString("Hello"));
    QCOMPARE(w->objRow1.text, QString("Seven"));
    QVERIFY(w->texRow2->pixmap().toImage() != before);
    QVERIFY(w->gGridSave);
    QCOMPARE(w->gGridModi, 1);
    QCOMPARE(w->objEdit.entries().first().oldText, QString("Helo"));
    QCOMPARE(w->objEdit.entries().first().newText, QString("Hello"));
    QVERIFY(fIconIs(w->butGridSave, ":/Imag/Kelvo_save_enab.png"));
    QVERIFY(fIconIs(w->butGridUndo, ":/Imag/Kelvo_undo_enab.png"));
    // Ctrl+Z: back as it was, on the display too.
    QTest::keyClick(w->griText, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(fCell(7, 4), QString("Helo"));
    QCOMPARE(fCell(7, 0), QString());
    QCOMPARE(w->objRow2.text, QString("Helo"));
    QCOMPARE(w->texRow2->pixmap().toImage(), before);
}

// Stepped to, a text file's title has its current cell in the time column,
// which has no width there: Ctrl+E edits the first line, which is shown.
void tst_gridedit::stepThenEditTakesTheTitle()
{
    fLoad(fWrite("stepped.txt", fText()));
    for (int i = 0; i < 13; ++i)
        w->fButtNext();
    QCOMPARE(w->griText->currentRow(), 7);
    QCOMPARE(w->griText->columnWidth(w->griText->currentColumn()), 0);
    QString sSeen;
    fOnEdit([&sSeen](QDialog *, QLineEdit *edit) {
        sSeen = edit->text();
        edit->selectAll();
        QTest::keyClicks(edit, "Seven!");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QTest::keyClick(w->griText, Qt::Key_E, Qt::ControlModifier);
    QTRY_VERIFY(!w->diaEdit);
    QCOMPARE(sSeen, QString("Seven"));
    QCOMPARE(fCell(7, 3), QString("Seven!"));
    QCOMPARE(w->objRow1.text, QString("Seven!"));
    QCOMPARE(w->objEdit.entries().first().column, 3);
}

void tst_gridedit::editBetweenTitlesWaits()
{
    // Title 7, then the empty display after it: an edit of row 7 does not
    // put it back in front of the audience; going back shows it corrected.
    fLoad(fWrite("between.txt", fText()));
    for (int i = 0; i < 13; ++i)
        w->fButtNext();
    w->griText->setCurrentCell(7, 4); // the cell to correct, clicked
    w->fButtNext();
    QCOMPARE(kelvotest::fShown(w), QString());
    fEdit(7, 4, "Hello"); // already current: no change of cell
    QCOMPARE(fCell(7, 4), QString("Hello"));
    QCOMPARE(kelvotest::fShown(w), QString());
    w->fButtPrev();
    QCOMPARE(w->objRow2.text, QString("Hello"));
}

void tst_gridedit::confirmKinds_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("edits");
    QTest::newRow("Return, nothing typed") << "return" << 0;
    QTest::newRow("typed and deleted back, then Confirm") << "back" << 1;
    QTest::newRow("typed, then Escape") << "escape" << 0;
    QTest::newRow("typed, then Cancel") << "cancel" << 0;
}

void tst_gridedit::confirmKinds()
{
    QFETCH(QString, how);
    QFETCH(int, edits);
    fLoad(fWrite("kinds.txt", fText()));
    w->griText->setCurrentCell(3, 3);
    fOnEdit([&](QDialog *, QLineEdit *edit) {
        QTest::keyClick(edit, Qt::Key_End);
        if (how != "return")
            QTest::keyClicks(edit, "x");
        if (how == "back")
            QTest::keyClick(edit, Qt::Key_Backspace);
        if (how == "escape")
            QTest::keyClick(edit, Qt::Key_Escape);
        else if (how == "cancel")
            w->butEditCanc->click();
        else if (how == "back")
            w->butEditSave->click();
        else
            QTest::keyClick(edit, Qt::Key_Return);
    });
    w->fGridEditButt();
    QCOMPARE(fCell(3, 3), QString("Title 3"));
    QCOMPARE(w->gGridModi, edits);
    QCOMPARE(w->gGridSave, edits > 0);
    QCOMPARE(fCell(3, 0), edits ? QString("E") : QString());
    if (edits)
        QCOMPARE(w->objEdit.entries().first().newText, QString("Title 3"));
}

void tst_gridedit::pastedLinesJoined()
{
    // Two lines pasted into the one-line field: one title line, so the
    // saved file keeps one title per line.
    fLoad(fWrite("paste.txt", fText(3)));
    w->griText->setCurrentCell(2, 3);
    QGuiApplication::clipboard()->setText("Hello\r\nworld,\n\nagain");
    fOnEdit([](QDialog *, QLineEdit *edit) {
        edit->selectAll();
        edit->paste();
        QTest::keyClick(edit, Qt::Key_Return);
    });
    w->fGridEditButt();
    QCOMPARE(fCell(2, 3), QString("Hello world, again"));
    QCOMPARE(w->objEdit.entries().first().newText, QString("Hello world, again"));
    QVERIFY(w->fFileWrit(dir.path() + "/paste-saved.txt"));
    QCOMPARE(fRead(dir.path() + "/paste-saved.txt"),
             QByteArray("Title 1\\Second 1\nHello world, again\\Second 2\nTitle 3\\Second 3\n"));
}

void tst_gridedit::undoInReverse()
{
    // Three edits, the last one a second edit of a row, on a flagged row
    // too; undone one by one, latest first.
    fLoad(fWrite("undo.txt", fText()));
    w->fGridEditMark(5, "I");
    fEdit(3, 3, "A");
    fEdit(5, 4, "B");
    fEdit(3, 3, "C");
    QCOMPARE(w->gGridModi, 3);
    QCOMPARE(fCell(5, 0), QString("E"));

    w->fGridUndo();
    QCOMPARE(fCell(3, 3), QString("A"));
    QCOMPARE(fCell(3, 0), QString("E")); // its first edit stands
    w->fGridUndo();
    QCOMPARE(fCell(5, 4), QString("Second 5"));
    QCOMPARE(fCell(5, 0), QString("I")); // the flag comes back
    QVERIFY(fPictIs(w->griText->item(5, 0)->icon(), ":/Imag/Kelvo_flag.png", QSize(16, 16)));
    QVERIFY(w->gGridSave);
    w->fGridUndo();
    QCOMPARE(fCell(3, 3), QString("Title 3"));
    QCOMPARE(fCell(3, 0), QString());
    QVERIFY(w->griText->item(3, 0)->icon().isNull());

    QCOMPARE(w->gGridModi, 0);
    QVERIFY(!w->gGridSave);
    QVERIFY(fIconIs(w->butGridSave, ":/Imag/Kelvo_save_disa.png"));
    QVERIFY(fIconIs(w->butGridUndo, ":/Imag/Kelvo_undo_disa.png"));
    const QStringList grid = fGridTexts();
    w->fGridUndo(); // nothing left
    QCOMPARE(fGridTexts(), grid);
}

void tst_gridedit::timerSwitchesEditingOff()
{
    fLoad(fWrite("timer.srt", fSrt(12)));
    fEdit(2, 3, "Zwei");
    QCOMPARE(w->gGridModi, 1);
    w->fAutoStar();
    QVERIFY(w->gPlay);
    QVERIFY(!w->gGridEdit);
    QVERIFY(fIconIs(w->butGridEdit, ":/Imag/Kelvo_edit_disa.png"));
    QVERIFY(fIconIs(w->butGridFind, ":/Imag/Kelvo_find_disa.png"));
    QVERIFY(fIconIs(w->butGridGoto, ":/Imag/Kelvo_goto_disa.png"));
    QVERIFY(fIconIs(w->butGridInfo, ":/Imag/Kelvo_info_disa.png"));
    QVERIFY(fIconIs(w->butHelp, ":/Imag/Kelvo_help_disa.png"));
    QTest::keyClick(w->griText, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(fCell(2, 3), QString("Zwei"));
    QCOMPARE(w->gGridModi, 1);
    {
        // Saving stays open to the operator: its picker comes up, the timer plays on.
        bool bUp = false;
        QTimer *poll = fPoll();
        connect(poll, &QTimer::timeout, [&]() {
            if (diaFileSkin *pick = fPicker()) {
                bUp = true;
                poll->stop();
                QTest::keyClick(pick, Qt::Key_Escape);
            }
        });
        poll->start();
        w->fGridSave();
        QVERIFY(bUp);
        QVERIFY(!w->gSaveDial);
        QVERIFY(w->gPlay);
    }

    w->fAutoStar(); // pause
    QVERIFY(w->gGridEdit);
    QVERIFY(fIconIs(w->butGridEdit, ":/Imag/Kelvo_edit_enab.png"));
    QVERIFY(fIconIs(w->butHelp, ":/Imag/Kelvo_help_enab.png"));
    QTest::keyClick(w->griText, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(fCell(2, 3), QString("Title 2"));

    // The clear command lets editing back in as well, the history untouched.
    fEdit(2, 3, "Zwei");
    w->fAutoStar();
    {
        Boxes boxes("Yes");
        w->fClearGrid();
    }
    QVERIFY(w->gGridEdit);
    QVERIFY(fIconIs(w->butGridEdit, ":/Imag/Kelvo_edit_enab.png"));
    QCOMPARE(w->gGridModi, 1);
    QCOMPARE(fCell(2, 0), QString("E"));
}

void tst_gridedit::farMoreEditsThanBefore()
{
    // 150 edits, well past the 98 a show had room for: every one kept,
    // logged and undone.
    const int n = 150;
    fLoad(fWrite("many.txt", fText(n)));
    for (int k = 1; k <= n; ++k)
        fEdit(k, 3, QString("Edit %1").arg(k));
    QCOMPARE(w->gGridModi, n);
    QCOMPARE(fCell(n, 3), QString("Edit %1").arg(n));
    w->fFileLogx();
    const QList<QByteArray> log = fLogBlock(dir.path() + "/many.log").split('\n');
    QCOMPARE(log.size(), n + 1);
    QCOMPARE(log.at(0), QByteArray("[Edit] Row 1 Col 1 : [Title 1]? [Edit 1]"));
    QCOMPARE(log.at(n - 1), QByteArray("[Edit] Row 150 Col 1 : [Title 150]? [Edit 150]"));
    for (int k = n; k >= 1; --k)
        w->fGridUndo();
    QCOMPARE(w->gGridModi, 0);
    for (int k = 1; k <= n; ++k)
        if (fCell(k, 3) != (k == 7 ? QString("Seven") : QString("Title %1").arg(k)))
            QFAIL(qPrintable(QString("row %1: %2").arg(k).arg(fCell(k, 3))));
}

void tst_gridedit::historyKeptAcrossForming()
{
    // Showing or hiding a display line forms the grid again: the history
    // and its count stay, and the log still finds the edit.
    fLoad(fWrite("form.txt", fText()));
    fEdit(7, 4, "Hello");
    w->fGridInit();
    QCOMPARE(w->gGridModi, 1);
    QCOMPARE(w->objEdit.count(), 1);
    w->fFileLogx();
    QCOMPARE(fLogBlock(dir.path() + "/form.log"), QByteArray("[Edit] Row 7 Col 2 : [Helo]? [Hello]\n"));
    w->fGridUndo();
    QCOMPARE(fCell(7, 4), QString("Helo"));

    // A new load empties it, with its count and the icons.
    fEdit(7, 4, "Hello");
    fLoad(fWrite("form2.txt", fText()));
    QCOMPARE(w->gGridModi, 0);
    QVERIFY(w->objEdit.isEmpty());
    QVERIFY(!w->gGridSave);
    QVERIFY(fIconIs(w->butGridUndo, ":/Imag/Kelvo_undo_disa.png"));

    // Reloading settings reads the file again: it offers to save first.
    fEdit(7, 4, "Hello");
    {
        Boxes confirm("Confirm");
        Boxes no("No");
        w->fSettBaseDial();
        QCOMPARE(no.texts, QStringList{"The title file has been edited.|Save changes?"});
    }
    QCOMPARE(w->gGridModi, 0);
    QVERIFY(w->objEdit.isEmpty());
    QVERIFY(!w->gGridSave);
    QCOMPARE(fCell(7, 4), QString("Helo"));
    QVERIFY(w->gGridEdit);
}

// Ctrl+E on the title on air: what is typed goes after the title's text;
// nothing of it is selected to be typed over.
void tst_gridedit::typedOnAirIsAdded_data()
{
    QTest::addColumn<bool>("srt");
    QTest::newRow("text file") << false;
    QTest::newRow("SubRip file, stepped to: time in current") << true;
}

void tst_gridedit::typedOnAirIsAdded()
{
    QFETCH(bool, srt);
    fLoad(srt ? fWrite("air.srt", fSrt(12)) : fWrite("air.txt", fText()));
    const int iSteps = srt ? 14 : 13; // a SubRip file's first step empties
    for (int i = 0; i < iSteps; ++i)
        w->fButtNext();
    QCOMPARE(w->griText->currentRow(), 7);
    QCOMPARE(w->griText->currentColumn(), 1);
    const QString sTitle = srt ? "Title 7" : "Seven";
    QCOMPARE(w->objRow1.text, sTitle);
    QString sSeen, sSele;
    int iCurs = -1;
    fOnEdit([&](QDialog *, QLineEdit *edit) {
        sSeen = edit->text();
        sSele = edit->selectedText();
        iCurs = edit->cursorPosition();
        QTest::keyClicks(edit, " again");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QTest::keyClick(w->griText, Qt::Key_E, Qt::ControlModifier);
    QTRY_VERIFY(!w->diaEdit);
    QCOMPARE(sSeen, sTitle); // the title's first line, not its time code
    QCOMPARE(sSele, QString());
    QCOMPARE(iCurs, int(sTitle.size()));
    QCOMPARE(fCell(7, 3), sTitle + " again");
    QCOMPARE(w->objRow1.text, sTitle + " again");
    QCOMPARE(w->objEdit.entries().first().column, 3);
}

// Tab and Shift+Tab in the edit line confirm the cell and open the next or
// previous cell of the same title that the grid shows, round at the ends;
// in a SubRip file the times are among them.
void tst_gridedit::tabWalksTheTitle_data()
{
    QTest::addColumn<bool>("srt");
    QTest::addColumn<QString>("keys"); // t Tab, b Shift+Tab
    QTest::addColumn<QList<int>>("columns"); // the column of each dialog opened
    QTest::newRow("SubRip, Tab") << true << "tt" << QList<int>{3, 4, 1};
    QTest::newRow("SubRip, Shift+Tab") << true << "bbb" << QList<int>{3, 2, 1, 4};
    QTest::newRow("text file, Tab round") << false << "tt" << QList<int>{3, 4, 3};
    QTest::newRow("text file, Shift+Tab") << false << "b" << QList<int>{3, 4};
}

void tst_gridedit::tabWalksTheTitle()
{
    QFETCH(bool, srt);
    QFETCH(QString, keys);
    QFETCH(QList<int>, columns);
    fLoad(srt ? fWrite("tab.srt", fSrt(12)) : fWrite("tab.txt", fText()));
    w->griText->setCurrentCell(4, 1);
    QStringList sBefore;
    for (int c = 0; c < 7; ++c)
        sBefore << fCell(4, c);
    // Each dialog: its text noted, an "x" added, then the next key; the
    // last one is left with Escape, its "x" not kept.
    QStringList sSeen;
    QPointer<QDialog> last;
    int iStay = 0;
    QTimer *poll = fPoll();
    connect(poll, &QTimer::timeout, [&]() {
        QDialog *dia = w->diaEdit;
        // A dialog that stays up after its key is closed, so the test ends.
        if (dia && dia == last && ++iStay > 50)
            dia->reject();
        if (!dia || dia == last || !dia->isVisible() || QApplication::activeModalWidget() != dia)
            return;
        last = dia;
        iStay = 0;
        QLineEdit *edit = w->ediLine;
        sSeen << edit->text();
        QTest::keyClicks(edit, "x");
        const int k = int(sSeen.size()) - 1;
        if (k >= keys.size())
            QTest::keyClick(edit, Qt::Key_Escape);
        else if (keys.at(k) == 't')
            QTest::keyClick(edit, Qt::Key_Tab);
        else
            QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
    });
    poll->start();
    w->fGridEditButt();
    QTRY_VERIFY(!w->diaEdit);
    QStringList sWanted;
    for (int c : columns)
        sWanted << sBefore.at(c);
    // A cell seen twice was confirmed with its "x" the first time.
    for (int i = 1; i < columns.size(); ++i)
        if (columns.mid(0, i).contains(columns.at(i)))
            sWanted[i] += "x";
    QCOMPARE(sSeen, sWanted);
    // Every cell left by a Tab is an edit of its own; the one left by
    // Escape is not.
    const QList<int> confirmed = columns.mid(0, columns.size() - 1);
    QCOMPARE(w->gGridModi, int(confirmed.size()));
    for (int c = 1; c < 7; ++c) {
        const bool bEdited = confirmed.contains(c);
        QCOMPARE(fCell(4, c), bEdited ? sBefore.at(c) + "x" : sBefore.at(c));
    }
    QCOMPARE(fCell(4, 0), QString("E"));
    QCOMPARE(w->objRow1.text, fCell(4, 3)); // on air, as corrected
}

// The edit line takes a title of any length, pasted or already in the cell.
void tst_gridedit::anyLength_data()
{
    QTest::addColumn<bool>("pasted");
    QTest::newRow("pasted") << true;
    QTest::newRow("already in the cell") << false;
}

void tst_gridedit::anyLength()
{
    QFETCH(bool, pasted);
    fLoad(fWrite("long.txt", fText(3)));
    const QString sLong = QString("0123456789").repeated(4000); // 40,000 characters
    w->griText->setCurrentCell(2, 3);
    if (pasted)
        QGuiApplication::clipboard()->setText(sLong);
    else
        w->griText->item(2, 3)->setText(sLong);
    int iOpen = -1;
    fOnEdit([&](QDialog *, QLineEdit *edit) {
        iOpen = int(edit->text().size());
        if (pasted) {
            edit->selectAll();
            edit->paste();
        }
        QTest::keyClicks(edit, "!");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    w->fGridEditButt();
    QCOMPARE(iOpen, pasted ? 7 : 40000);
    QCOMPARE(fCell(2, 3), sLong + "!");
    QCOMPARE(w->objEdit.entries().first().newText, sLong + "!");
}

void tst_gridedit::logLines_data()
{
    QTest::addColumn<bool>("srt");
    QTest::addColumn<QByteArray>("log");
    QTest::newRow("text file: title line numbers")
        << false << QByteArray("[Edit] Row 7 Col 2 : [Helo]? [Hello]\n");
    QTest::newRow("SubRip file: grid columns, time out 2")
        << true << QByteArray("[Edit] Row 7 Col 4 : [Helo]? [Hello]\n"
                              "[Edit] Row 7 Col 2 : [00:00:07,800]? [00:00:07,900]\n");
}

void tst_gridedit::logLines()
{
    QFETCH(bool, srt);
    QFETCH(QByteArray, log);
    fLoad(srt ? fWrite("edits.srt", fSrt(12)) : fWrite("edits.txt", fText()));
    fEdit(7, 4, "Hello");
    if (srt)
        fEdit(7, 2, "00:00:07,900");
    // An edit undone is not logged.
    fEdit(3, 3, "Drei");
    w->fGridUndo();
    w->fFileLogx();
    QCOMPARE(fLogBlock(dir.path() + "/edits.log"), log);
}

KELVO_UI_TEST_MAIN(tst_gridedit)
#include "tst_gridedit.moc"
