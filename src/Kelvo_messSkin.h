// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The program's modal message box: green, sized to its text, one or two
// buttons, placed beside the control bar. Made for one question.
class messSkin : public QDialog
{
    Q_OBJECT
public:
    messSkin() = default;

    // True when the first button was pressed; "|" in sMess breaks lines and
    // an empty sBut2 gives a box with one button.
    bool fMess(QWidget *parent, QFrame *menu, const QString &sMess, const QString &sBut1,
               const QString &sBut2);

    bool bOk = false;           // the answer
    QWidget *parWin = nullptr;  // window the box belongs to
    QFrame *parMen = nullptr;   // control bar it is placed by
    QLabel *labMess = nullptr;
    QPushButton *bY = nullptr;  // first button
    QPushButton *bN = nullptr;  // second button

    // The geometry rules, kept apart so they can be checked without a box.
    static QString fMessText(const QString &sMess, int *iParts, QStringList *pLines);
    static QSize fMessSize(const QString &sMess);

public slots:
    void fButY();
    void fButN();
};
