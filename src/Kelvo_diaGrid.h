// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Kelvo_moveSkin.h"

#include "LogFile.h"

#include <QFont>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <memory>

// The icons of column 0 for a flagged and an edited row; the letters beside
// them (kMarkFlag, kMarkEdit) are the log's.
inline const QString kIconFlag = QStringLiteral(":/Imag/Kelvo_flag.png");
inline const QString kIconEdit = QStringLiteral(":/Imag/Kelvo_edit.png");

class QDialog;
class QLabel;
class QLineEdit;
class diaGridC;
class menuSkin;

// The grid window: a skinned frame on the background that holds the title
// table, its title line and eight command buttons. Dragged by its surface,
// resized from any edge, and optionally linked to the control bar, which then
// travels with it on the window's outer side. Its area is the whole desktop.
class diaGridSkin : public moveSkin
{
    Q_OBJECT
public:
    diaGridSkin(QWidget *parent, menuSkin *bar, const QString &title, int width, int height);

    QLabel *labTitl;   // title line, 30 px high
    QFrame *fraSizT, *fraSizL, *fraSizR, *fraSizB; // resize grips, 5 px thick
    // iW, iH are the size asked for: the real size keeps the bounds
    bool bLink;        // the control bar travels with this window
    int nColo;         // line columns whose widths follow the window width
    int iWid3, iWid4, iWid5, iWid6;         // line column widths computed from the file
    double dPou3, dPou4, dPou5, dPou6;      // their shares of the table width
    menuSkin *parMen;  // the control bar
    bool bSizT, bSizL, bSizB, bSizR; // the last press was on that edge
    QString sStylBord; // style of the grips

    diaGridC *griText = nullptr;   // the table; laid out by the window
    QList<QWidget *> lisButt;      // the command buttons, in creation order

    void fRePosi();
    void fGridSizeInit(int pWidt, int pRows, int pConf);
    void fGridSizeVert(bool pBott, int pDelt);
    void fGridSizeHori(bool pLeft, int pX);
    void fGridSizeBord();
    void fMenuMove();
    void fGridLink();

protected:
    QPoint fMoveKeep(const QPoint &at) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void fGridButtPosi();
    void fGridColsShar(int iw);
    void fMoveUnlinked(int x, int y);
};

// The title table. It never moves its current cell from the keyboard: keys
// it does not use go to the background, where the keyboard commands live.
class diaGridC : public QTableWidget
{
    Q_OBJECT
public:
    diaGridC(diaGridSkin *pEnt, QWidget *pWin, QFrame *pMen);

    diaGridSkin *parEnt; // the grid window
    QWidget *parWin;     // the background; receives the keys passed on
    QFrame *parMen;      // the control bar; places message boxes
    QStringList gLangCode, gLangText; // own copy of the language lists
    QString gFindText;   // text of the last search
    int gFindFrom;       // row the next repeated search starts at
    bool bCellOwn = true; // cells painted from kept layouts (no style sheet rules for cells)
    bool bHeld = false;   // a mouse button is held in the table: the display waits
    int iHeldFrom = -1, iHeldColu = -1; // the current cell when the button went down

    void fWorkLang(const QStringList &pCode, const QStringList &pText);
    QString fL(const QString &sI) const;
    // Width of the marks' column: a mark's icon and its letter in the
    // column's font and in the grid font, as the style lays out a cell;
    // 20 at the least.
    int fGridMarkWidt() const;

    // Flags: "!" asks for the current row's.
    void fGridMarkRows();

    // Go to and find: their dialogs, built anew
    // each time, and the search that F3 continues.
    void fGridGoto();
    void fGridFind();
    void fGridFindLoop(const QString &sText, int iFrom);
    static int fGridGotoNumb(const QString &sText); // the number typed; 0 when none
    // A row gone to or found (a desk's go too), handed to the owner: on air, or armed.
    void fGridJump(int iRows, int iColu);

    bool gGridGoto = false; // the go-to dialog was confirmed with a valid number
    bool gGridFind = false; // the find dialog was confirmed, or a match was found
    QPointer<QDialog> diaGoto, diaFind; // while open
    QLineEdit *ediGoto = nullptr, *ediFind = nullptr;

public slots:
    void fGridGotoLine();
    void fGridGotoCanc();
    void fGridFindWord();
    void fGridFindCanc();

signals:
    // The button went up: the current row goes on air. bClick: on the cell
    // it went down on, where the table's own click signal has run too.
    void sReleased(bool bClick);
    void sMarkRows(int iRows); // flag or unflag this title row
    // Go to or find chose this cell: its owner makes it current, or arms it.
    void sRowsJump(int iRows, int iColu);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QDialog *fGridDial(int iW, int iH, const QString &sEdit); // a green dialog left of the buttons
    QPersistentModelIndex m_press; // the cell the button went down on
};

// Paints the table's cells as the toolkit's own delegate does, but keeps each
// cell's text laid out and elided: a step centres the current row, which
// repaints the whole view, and laying every text out again was most of that
// work. A layout is kept by everything it depends on (text, font, width,
// height, alignment, elision, direction), so a changed text, a resized column
// or another font finds no layout and makes a new one.
class diaGridCell : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit diaGridCell(QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    void fCellDrop() const; // forgets every layout and picture
    int fCellCoun() const;  // layouts kept
    int fPictCoun() const;  // pictures kept

    struct objCellKey
    {
        QString sText;
        QFont font;
        int iWidt, iHeig;     // the text's rectangle
        int iAlig, iElid, iDire;
        bool bWrap;
        bool operator==(const objCellKey &o) const;
    };
    struct objCell
    {
        std::unique_ptr<class QTextLayout> layText; // the text as shown: elided, laid out
        int iTopy;                                  // its top below the rectangle's top
    };
    static const int kCellMaxi = 4096; // layouts kept at most

    // A cell's whole picture, by everything it is painted from.
    struct objPictKey
    {
        QString sText;
        QFont font;
        int iW, iH;          // the cell
        int iStat, iFeat;    // state (selected, active ...) and features
        QRgb rgbText, rgbHtxt, rgbHigh; // text, selected text, selection
        int iAlig, iElid, iDire;
        QString sBack;       // the background brush
        int iTopy;           // a band's top in the view (0 for plain brushes)
        bool operator==(const objPictKey &o) const;
    };
    static const qsizetype kPictByte = 8 << 20; // pictures kept at most, bytes

    static void fCellCut(QStyleOptionViewItem &opt);

private:
    void fCellDraw(QPainter *painter, const QStyleOptionViewItem &opt, const QStyle *style) const;
    void fCellText(QPainter *painter, const QStyleOptionViewItem &opt, const QStyle *style) const;
    static QColor fCellPen(const QStyleOptionViewItem &opt);

    mutable QHash<objCellKey, std::shared_ptr<objCell>> hasCell;
    mutable QHash<objPictKey, QImage> hasPict; // null: painted each time (not opaque)
    mutable qsizetype iPictByte = 0;
};

size_t qHash(const diaGridCell::objCellKey &key, size_t seed = 0);
size_t qHash(const diaGridCell::objPictKey &key, size_t seed = 0);
