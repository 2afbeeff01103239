// SPDX-License-Identifier: GPL-3.0-or-later
// Editing the grid during a show: one cell at a time in a small green
// dialog over the grid window, the edits kept in a history and undone one
// by one, latest first; the icons that follow them, the question before
// unsaved edits are left, and editing switched off while the timer runs.
#include "Kelvo_winMain.h"

#include "Kelvo_diaButt.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSkin.h"

#include <QDialog>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidgetItem>

#include <functional>
#include <limits>

namespace {

QString fEditCell(const QTableWidget *grid, int iRows, int iColu)
{
    const QTableWidgetItem *item = grid ? grid->item(iRows, iColu) : nullptr;
    return item ? item->text() : QString();
}

void fEditIcon(QAbstractButton *pButt, const char *pPict)
{
    if (pButt)
        pButt->setIcon(QIcon(QPixmap(pPict)));
}

// The edit dialog's sheet, in the interface font sFami.
QString fEditStyl(const QString &sFami)
{
    return "QDialog {font:normal 11px " + sFami
        + ";background-color:#33ff33;color:#000000;border:none;}"
          "QLineEdit {background-color:#ffffff;color:#000000;border:1px solid #202020;"
          "font:11px normal courier new;}"
          "QLabel {background-color:#33ff33;color:#202020;border:none;text-align:left;}"
          "QPushButton {font:normal 11px "
        + sFami
        + ";min-height:20px;max-height:20px;min-width:70px;max-width:90px;"
          "background-color:#202020;color:#ffffff;border:1px solid #555555;border-radius:3px;"
          "text-align:left;padding-left:2px;}"
          "QPushButton:hover {border-color:#cccccc;}";
}

// Cell (iRows, iColu) edited from sOldx to sNewx: in the grid, the history
// and on the display if it shows that title.
void fEditTake(winMain &w, int iRows, int iColu, const QString &sOldx, const QString &sNewx)
{
    QTableWidgetItem *cell = w.griText->item(iRows, iColu);
    if (!cell)
        return;
    const bool bAir = w.fGridEditAir(iRows);
    const QString sMark = fEditCell(w.griText, iRows, 0);
    w.gGridSave = true;
    cell->setText(sNewx);
    w.fRowsWidtEdit(iRows, iColu);
    w.fGridEditMark(iRows, kMarkEdit);
    w.fGridEditMemo(iRows, iColu, sOldx, sMark);
    w.fGridSaveIcon();
    // The audience sees the correction at once, before the grid repaints;
    // between two titles the display stays empty, and the next step
    // shows the corrected title.
    if (bAir) {
        w.fGridRows(iRows);
        w.fRowsTextShow();
    }
}

// A button of the edit dialog at (x, y).
QPushButton *fEditButt(QDialog *pDia, const char *pPict, const QString &sText, int x, int y)
{
    auto *b = new QPushButton(QIcon(pPict), sText, pDia);
    b->setIconSize(QSize(16, 16));
    b->resize(70, 20);
    b->move(x, y);
    // Return belongs to the line edit: no button takes it as well; the
    // keys stay in the line, which takes Tab itself.
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The edit dialog's line. It opens with the cursor after the text and
// nothing selected: the dialog gives it the focus as Tab would, which
// selects the whole text, and the first word typed then took the place of
// the title on air. Tab and Shift+Tab hand the cell on (fMove(+1 or -1))
// instead of moving the focus to a button.
class editLine : public QLineEdit
{
public:
    editLine(QWidget *parent, std::function<void(int)> pMove)
        : QLineEdit(parent), fMove(std::move(pMove))
    {
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
            const int iStep = key->key() == Qt::Key_Backtab
                    && (mods == Qt::ShiftModifier || mods == Qt::NoModifier)
                ? -1
                : key->key() == Qt::Key_Tab && mods == Qt::NoModifier ? 1 : 0;
            if (iStep != 0) {
                fMove(iStep);
                return true;
            }
        }
        return QLineEdit::event(event);
    }
    void focusInEvent(QFocusEvent *event) override
    {
        const bool bSele = hasSelectedText();
        QLineEdit::focusInEvent(event);
        if (!bSele && hasSelectedText()) {
            deselect();
            end(false);
        }
    }

private:
    std::function<void(int)> fMove;
};
} // namespace

// ---------------------------------------------------------------- the edit dialog

void winMain::fGridEditButt()
{
    if (!griText) {
        fGridEdit(-1, -1);
        return;
    }
    // A step leaves the current cell in the time-in column: the operator
    // means the title, its first line shown. A line of the title made
    // current (a click, find) is the one meant. Tab reaches the times.
    int iColu = griText->currentColumn();
    if (iColu > 0 && (iColu < 3 || !fGridEditSeen(iColu)))
        for (int c = 3; c < griText->columnCount(); ++c)
            if (fGridEditSeen(c)) {
                iColu = c;
                break;
            }
    fGridEdit(griText->currentRow(), iColu);
}

bool winMain::fGridEditSeen(int iColu) const
{
    return griText && iColu > 0 && iColu < griText->columnCount()
        && !griText->isColumnHidden(iColu) && griText->columnWidth(iColu) > 0;
}

// The cell of the same title iStep (+1 or -1) shown columns on, round from
// the last to the first; the cell itself when no other is shown.
int winMain::fGridEditStep(int iColu, int iStep) const
{
    const int iLast = griText ? griText->columnCount() - 1 : 0;
    if (iLast < 1)
        return iColu;
    int c = iColu;
    for (int i = 0; i < iLast; ++i) {
        c += iStep;
        if (c < 1)
            c = iLast;
        else if (c > iLast)
            c = 1;
        if (fGridEditSeen(c))
            return c;
    }
    return iColu;
}

void winMain::fGridEdit(int iRows, int iColu)
{
    // Tab or Shift+Tab confirms a cell and opens the title's next or
    // previous one.
    for (int iMove = fGridEditCell(iRows, iColu); iMove != 0;
         iMove = fGridEditCell(iRows, iColu))
        iColu = fGridEditStep(iColu, iMove);
}

int winMain::fGridEditCell(int iRows, int iColu)
{
    // The empty rows at both ends hold no title, column 0 holds the marks.
    if (!gGridEdit || !griText || iColu <= 0 || iColu >= griText->columnCount() || iRows <= 0
        || iRows >= gRowsMaxi || iRows >= griText->rowCount()) {
        fWindMess(fL("msgGridEditMess"), fL("butOkOk"), QString());
        return 0;
    }
    if (diaEdit)
        return 0;

    const int iLineWidt = griText->columnWidth(iColu) + 10;
    const int iLineHeig = 20;
    const int iWidt = iLineWidt + 95;
    const int iHeig = 65;
    // Its right edge 79 px left of the grid window's, beside the buttons.
    // Worked out in the operator's area, placed on the desktop.
    const QPoint grid = diaGrid->mapToGlobal(QPoint(0, 0)) - gWindAudiOrig;
    int iLefx = grid.x() + diaGrid->width() - iWidt - 79;
    int iTopy = grid.y() + 2;
    // A wide column or a window dragged to the edge: still all on the screen.
    fWindFit(iLefx, iTopy, iWidt, iHeig);

    // On top, as the fullscreen window it lies over, or a window manager
    // keeps it under that window.
    auto *dia = new QDialog(diaGrid, kSkinWindowFlags);
    diaEdit = dia;
    dia->setModal(true);
    dia->setCursor(Qt::ArrowCursor);
    dia->setMinimumSize(iWidt, iHeig);
    dia->setMaximumSize(iWidt, iHeig);
    dia->setGeometry(iLefx + gWindAudiOrig.x(), iTopy + gWindAudiOrig.y(), iWidt, iHeig);
    dia->setStyleSheet(fEditStyl(gSystFontFami));

    const QString sOldx = fEditCell(griText, iRows, iColu);
    ediLine = new editLine(dia, [this](int iStep) {
        gGridEditMove = iStep;
        fGridEditSave();
    });
    ediLine->setFont(gGridFont);
    ediLine->setEchoMode(QLineEdit::Normal);
    // A title of any length, pasted or already in the cell: not cut at the
    // line's own limit of 32,767 characters.
    ediLine->setMaxLength(std::numeric_limits<int>::max());
    ediLine->setText(sOldx);
    ediLine->setGeometry(10, 10, iLineWidt, iLineHeig);
    ediLine->setFocus();
    connect(ediLine, &QLineEdit::returnPressed, this, &winMain::fGridEditSave);

    butEditSave = fEditButt(dia, ":/Imag/Kelvo_okok.png", fL("butEditSave"), iLineWidt + 15, 10);
    butEditCanc = fEditButt(dia, ":/Imag/Kelvo_canc.png", fL("butEditCanc"), iLineWidt + 15, 35);
    connect(butEditSave, &QPushButton::clicked, this, &winMain::fGridEditSave);
    connect(butEditCanc, &QPushButton::clicked, this, &winMain::fGridEditCanc);

    gGridEditSave = false;
    gGridEditMove = 0;
    dia->exec(); // Escape rejects it: a cancel
    const int iMove = gGridEditSave ? gGridEditMove : 0;

    // Typed, even back to the text it had: an edit.
    const bool bEdit = gGridEditSave && ediLine->isModified();
    // A cell holds one line: line breaks pasted in would split the title in
    // the saved file (and the log's line); each run of them is one space.
    const QString sNewx = ediLine->text().replace(QRegularExpression("[\\r\\n]+"), " ");
    delete dia;
    ediLine = nullptr;
    butEditSave = butEditCanc = nullptr;

    if (bEdit)
        fEditTake(*this, iRows, iColu, sOldx, sNewx);
    fGridFocus();
    return iMove;
}

void winMain::fGridEditSave()
{
    gGridEditSave = true;
    if (diaEdit)
        diaEdit->close();
}

void winMain::fGridEditCanc()
{
    gGridEditSave = false;
    if (diaEdit)
        diaEdit->close();
}

// ---------------------------------------------------------------- history

void winMain::fGridEditMemo(int iRows, int iColu, const QString &sOldx, const QString &sMark)
{
    objEdit.record({iRows, iColu, iRows, sOldx, fEditCell(griText, iRows, iColu), sMark});
    gGridModi = objEdit.count();
}

void winMain::fGridUndo()
{
    if (!gGridEdit || objEdit.isEmpty() || !griText)
        return;
    EditEntry e;
    objEdit.undo(&e);
    gGridModi = objEdit.count();
    const bool bAir = fGridEditAir(e.row);
    if (QTableWidgetItem *cell = griText->item(e.row, e.column))
        cell->setText(e.oldText);
    // The row's mark as it was before this edit: an earlier edit of the
    // row still stands (and is logged), a flag comes back.
    fGridEditMark(e.row, e.mark);
    if (gGridModi == 0)
        gGridSave = false;
    fGridSaveIcon();
    // What the audience sees follows the grid back.
    if (bAir) {
        fGridRows(e.row);
        fRowsTextShow();
    }
}

void winMain::fGridEditZero()
{
    objEdit.clear();
    gGridModi = 0;
    gGridSave = false;
    fGridSaveIcon();
}

void winMain::fGridEditMark(int iRows, const QString &sMark)
{
    if (!griText || iRows < 0 || iRows >= griText->rowCount())
        return;
    if (sMark != kMarkEdit && sMark != kMarkFlag) {
        fGridItemSetx(QString(), iRows, 0);
        return;
    }
    if (!griText->item(iRows, 0))
        fGridItemSetx(QString(), iRows, 0);
    QTableWidgetItem *item = griText->item(iRows, 0);
    item->setIcon(QIcon(sMark == kMarkEdit ? kIconEdit : kIconFlag));
    item->setText(sMark);
}

// The display holds row iRows's lines as the current row gave them.
bool winMain::fGridEditAir(int iRows) const
{
    if (!griText || iRows != griText->currentRow())
        return false;
    const QStringList sLine = fGridRowsText(iRows);
    if (sLine != QStringList{objRow1.text, objRow2.text, objRow3.text, objRow4.text})
        return false;
    // An empty title and the blank between two titles look alike: playback
    // tells them apart.
    for (const QString &s : sLine)
        if (!s.isEmpty())
            return true;
    return gManu ? !gShow : iRows == gRows;
}

// ---------------------------------------------------------------- icons and questions

void winMain::fGridSaveIcon()
{
    if (!diaGrid)
        return;
    const bool bNone = gGridModi <= 0;
    fEditIcon(butGridSave, bNone ? ":/Imag/Kelvo_save_disa.png" : ":/Imag/Kelvo_save_enab.png");
    fEditIcon(butGridUndo, bNone ? ":/Imag/Kelvo_undo_disa.png" : ":/Imag/Kelvo_undo_enab.png");
}

void winMain::fGridModi()
{
    // Asked also while the save picker is open: a yes waits for it.
    if (!gGridSave)
        return;
    if (fWindMess(fL("GridTextModiMess"), fL("butYeYe"), fL("butNoNo")))
        fGridSaveWait();
}

void winMain::fGridEditEnab()
{
    gGridEdit = true;
    fEditIcon(butGridEdit, ":/Imag/Kelvo_edit_enab.png");
    fEditIcon(butGridFind, ":/Imag/Kelvo_find_enab.png");
    fEditIcon(butGridGoto, ":/Imag/Kelvo_goto_enab.png");
    fEditIcon(butGridInfo, ":/Imag/Kelvo_info_enab.png");
    fEditIcon(butHelp, ":/Imag/Kelvo_help_enab.png");
}

void winMain::fGridEditDisa()
{
    gGridEdit = false;
    fEditIcon(butGridEdit, ":/Imag/Kelvo_edit_disa.png");
    fEditIcon(butGridFind, ":/Imag/Kelvo_find_disa.png");
    fEditIcon(butGridGoto, ":/Imag/Kelvo_goto_disa.png");
    fEditIcon(butGridInfo, ":/Imag/Kelvo_info_disa.png");
    fEditIcon(butHelp, ":/Imag/Kelvo_help_disa.png");
}
