// SPDX-License-Identifier: GPL-3.0-or-later
// Go to and find: a title by its number, or by a piece of its text with F3
// for the next match. Both dialogs are small green windows over the grid's
// right end; a row gone to or found goes on air as a clicked row does.
#include "Kelvo_winMain.h"

#include "Kelvo_diaGrid.h"
#include "Kelvo_messSkin.h"
#include "Kelvo_diaSkin.h"

#include "TitleSearch.h"

#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidgetItem>

namespace {
QPushButton *fGridDialButt(QDialog *dia, const char *pIcon, const QString &sText, int x, int y)
{
    auto *b = new QPushButton(QIcon(pIcon), sText, dia);
    b->setIconSize(QSize(16, 16));
    b->setGeometry(x, y, 70, 20);
    // Return belongs to the line edit: a default button would confirm twice.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}
} // namespace

// ---------------------------------------------------------------- the table's dialogs

QDialog *diaGridC::fGridDial(int iW, int iH, const QString &sEdit)
{
    auto *dia = new QDialog(parEnt, kSkinWindowFlags);
    dia->setModal(true);
    dia->setCursor(Qt::ArrowCursor);
    dia->setFixedSize(iW, iH);
    const QString family = QApplication::font().family();
    dia->setStyleSheet(
        "QDialog {font:normal 11px " + family
        + ";background-color:#33ff33;color:#000000;border:none}" + sEdit
        + "QLabel {background-color:#33ff33;color:#202020;border:none;text-align:left;}"
        + "QPushButton {font:normal 11px " + family
        + ";min-height:20px;max-height:20px;min-width:70px;max-width:90px;"
          "background-color:#202020;color:#ffffff;border:1px solid #555555;border-radius:3px;"
          "text-align:left;padding-left:2px;}"
        + "QPushButton:hover {border-color:#cccccc;}");
    // Over the grid window's right end, left of its buttons.
    const QRect frame = parEnt->frameGeometry();
    const QPoint top = parEnt->parentWidget() ? parEnt->parentWidget()->mapToGlobal(frame.topLeft())
                                              : frame.topLeft();
    dia->move(top.x() + frame.width() - iW - 79, top.y() + 2);
    return dia;
}

// A row gone to or found: current with the whole row selected, in the middle
// of the view, and on air.
void diaGridC::fGridJump(int iRows, int iColu)
{
    const bool bAgain = currentRow() == iRows && currentColumn() == iColu;
    setCurrentCell(iRows, iColu);
    if (QTableWidgetItem *it = item(iRows, iColu))
        scrollToItem(it, QAbstractItemView::PositionAtCenter);
    emit sRowsJump(iRows, iColu, bAgain);
}

int diaGridC::fGridGotoNumb(const QString &sText)
{
    bool bOk = false;
    const int n = sText.trimmed().toInt(&bOk, 10);
    return bOk ? n : 0;
}

void diaGridC::fGridGoto()
{
    if (rowCount() < 2)
        return; // no file loaded
    QPointer<QDialog> dia = fGridDial(145, 65,
                                      "QLineEdit {background-color:#ffffff;color:#000000;"
                                      "border:1px solid #202020;font:11px normal courier new;}");
    diaGoto = dia;
    ediGoto = new QLineEdit(dia);
    ediGoto->setGeometry(10, 10, 50, 20);
    ediGoto->setEchoMode(QLineEdit::Normal);
    ediGoto->setFocus();
    connect(ediGoto, &QLineEdit::returnPressed, this, &diaGridC::fGridGotoLine);
    auto *labGoto = new QLabel(QString::fromUtf8("1 \u2192 %1").arg(rowCount() - 2), dia);
    labGoto->setObjectName("labGoto");
    labGoto->move(10, 35);
    QPushButton *butGotoSave =
        fGridDialButt(dia, ":/Imag/Kelvo_okok.png", fL("butGridGotoSave"), 65, 10);
    QPushButton *butGotoCanc =
        fGridDialButt(dia, ":/Imag/Kelvo_canc.png", fL("butGridGotoCanc"), 65, 35);
    connect(butGotoSave, &QPushButton::clicked, this, &diaGridC::fGridGotoLine);
    connect(butGotoCanc, &QPushButton::clicked, this, &diaGridC::fGridGotoCanc);

    gGridGoto = false;
    dia->exec();
    const int n = dia ? fGridGotoNumb(ediGoto->text()) : 0;
    delete dia;
    ediGoto = nullptr;
    if (gGridGoto && n >= 1 && n <= rowCount() - 2)
        fGridJump(n, 3);
    parEnt->activateWindow();
    setFocus();
}

void diaGridC::fGridGotoLine()
{
    if (!diaGoto || !ediGoto)
        return;
    const int n = fGridGotoNumb(ediGoto->text());
    // A number outside the titles leaves the dialog open for another.
    if (n < 1 || n > rowCount() - 2)
        return;
    gGridGoto = true;
    diaGoto->accept();
}

void diaGridC::fGridGotoCanc()
{
    gGridGoto = false;
    if (diaGoto)
        diaGoto->reject();
}

void diaGridC::fGridFind()
{
    if (rowCount() < 2)
        return; // no file loaded
    QPointer<QDialog> dia = fGridDial(
        195, 65, "QLineEdit {background-color:#ffffff;color:#000000;border:1px solid #202020;}");
    diaFind = dia;
    ediFind = new QLineEdit(dia); // the last search text is not offered
    ediFind->setGeometry(10, 10, 100, 20);
    ediFind->setEchoMode(QLineEdit::Normal);
    ediFind->setFocus();
    connect(ediFind, &QLineEdit::returnPressed, this, &diaGridC::fGridFindWord);
    auto *labFind = new QLabel(fL("labGridFind"), dia);
    labFind->setObjectName("labFind");
    labFind->move(10, 35);
    QPushButton *butFindSave =
        fGridDialButt(dia, ":/Imag/Kelvo_okok.png", fL("butGridFindSave"), 115, 10);
    QPushButton *butFindCanc =
        fGridDialButt(dia, ":/Imag/Kelvo_canc.png", fL("butGridFindCanc"), 115, 35);
    connect(butFindSave, &QPushButton::clicked, this, &diaGridC::fGridFindWord);
    connect(butFindCanc, &QPushButton::clicked, this, &diaGridC::fGridFindCanc);

    gGridFind = false;
    dia->exec();
    const QString sText = dia ? ediFind->text() : QString();
    delete dia;
    ediFind = nullptr;
    if (gGridFind && !sText.isEmpty()) {
        // A new search starts at the top.
        gFindText = sText;
        gFindFrom = 0;
        fGridFindLoop(gFindText, 0);
    }
    parEnt->activateWindow();
    setFocus();
}

void diaGridC::fGridFindWord()
{
    gGridFind = true;
    if (diaFind)
        diaFind->accept();
}

void diaGridC::fGridFindCanc()
{
    gGridFind = false;
    if (diaFind)
        diaFind->reject();
}

void diaGridC::fGridFindLoop(const QString &sText, int iFrom)
{
    // The columns shown: a text file's time columns and the line columns not
    // in use have no width.
    QList<int> lisColu;
    for (int c = 1; c <= 6 && c < columnCount(); ++c)
        if (columnWidth(c) > 0 && !isColumnHidden(c))
            lisColu.append(c);
    const TitleSearch::Hit hit =
        TitleSearch::find(sText, iFrom, rowCount(), lisColu, [this](int r, int c) {
            const QTableWidgetItem *it = item(r, c);
            return it ? it->text() : QString();
        });
    if (hit.found()) {
        gGridFind = true;
        gFindFrom = TitleSearch::nextFrom(hit, iFrom);
        if (diaFind)
            diaFind->accept();
        fGridJump(hit.row, hit.column);
        return;
    }
    // gFindFrom stays: F3 reports the end again until a new search.
    messSkin box;
    box.fMess(this, parMen, fL("butGridFindEnd"), fL("butOkOk"), QString());
    parEnt->activateWindow();
    setFocus();
}

// ---------------------------------------------------------------- the grid's buttons

// The buttons wait while the timer plays; the table's own keys do not.
void winMain::fGridGoto()
{
    if (gAuto && gPlay)
        return;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_G, Qt::ControlModifier, QString());
    QCoreApplication::sendEvent(griText, &key);
}

void winMain::fGridFind()
{
    if (gAuto && gPlay)
        return;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier, QString());
    QCoreApplication::sendEvent(griText, &key);
}

// A row gone to or found goes on air as a clicked one: shown even when it was
// current already, and in timer mode the timer goes on from it.
void winMain::fGridFindJump(int iRows, int iColu, bool bAgain)
{
    if (bAgain)
        fGridRows(iRows);
    fGridClic(iRows, iColu);
}
