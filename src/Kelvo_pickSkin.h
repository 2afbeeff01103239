// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Kelvo_diaSkin.h"

#include <QColor>
#include <QFileDialog>
#include <QFont>
#include <QFrame>
#include <QPointer>
#include <QPushButton>

#include <functional>

class QColorDialog;
class QDialog;
class QFontDialog;
class QLabel;
class QLineEdit;

// Shared frame of the colour, font and file pickers: a skinned frame on the
// background, dragged while a mouse button is held. The toolkit's dialog lies
// inside it below the title line, and its buttons keep the focus they take.
// Every way of ending a picker closes it and emits one signal: the choice, or
// sClosed().
class pickSkin : public skinFrame<QFrame>
{
    Q_OBJECT
signals:
    void sClosed();

public slots:
    void fGridClos() override; // closes without a choice

protected:
    pickSkin(QWidget *parent, QFrame *bar, const QString &title, int width, int height,
             const QString &sStyl);

    virtual QDialog *fDial() const = 0; // the embedded dialog
    void fDialEmbe(QDialog *dial);      // child, sub-window, at (1, 30), filling the frame
    // Shows dialog and frame, the focus on pFirst (the frame when none).
    void fDialShow(QDialog *dial, QWidget *pFirst);
    bool fPickEnd(); // closes dialog and frame; false when the picker has ended already

    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool bEnded = false; // a choice or a close has been reported
};

// Colour picker; hands back the chosen colour ("#rrggbb" by name).
class diaColoSkin : public pickSkin
{
    Q_OBJECT
public:
    diaColoSkin(QWidget *parent, QFrame *bar, const QString &title, const QString &sColo);

    QColorDialog *diaColo;

signals:
    void sColorGet(QColor);

public slots:
    void fColorGet(const QColor &colour);

protected:
    QDialog *fDial() const override;
};

// Font picker; hands back the chosen font.
class diaFontSkin : public pickSkin
{
    Q_OBJECT
public:
    diaFontSkin(QWidget *parent, QFrame *bar, const QString &title, const QFont &font);

    QFontDialog *diaFont;

signals:
    void sFontGet(QFont);

public slots:
    void fFontGet(const QFont &font);

protected:
    QDialog *fDial() const override;
};

// The file picker's dialog: the toolkit's own (non-native) form, read-only,
// that judges the name in its name line itself. The name is taken as it is
// typed (quotes and all: one name, not the toolkit's quoted list), relative
// to the folder shown; a folder name goes into that folder; a name that is
// no file is reported by sFileMiss, never by a box of the toolkit's own.
class diaFileC : public QFileDialog
{
    Q_OBJECT
public:
    // bSave: names a file to write, new or existing; an existing one is
    // taken only when fFileRepl agrees.
    diaFileC(QWidget *parent, const QString &sFilt, bool bSave = false);

    QString fFilePath(const QString &sTyped) const; // the typed name as a full path
    std::function<bool(const QString &)> fFileRepl; // may this existing file be replaced?

signals:
    void sFileMiss(QString); // accepted with a name that is no file: its full path

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *fFileButt(); // the accept button as it is now
    void fFileOkok();         // the accept button for a name with quotes
    QLineEdit *texFileName = nullptr;  // the name line
    QPointer<QPushButton> butFileOkok; // the accept button
    bool bFileSave = false;            // names a file to write
};

// What the file picker needs to name a file to write: its name filter, the
// path it starts at (that folder, that name typed) and the question asked
// before an existing file is replaced ("|" breaks its lines; the path goes
// below it), with its two buttons.
struct objFileSave
{
    QString sFilt;
    QString sStart;
    QString sRepl;
    QString sYeYe;
    QString sNoNo;
};

// Title file picker: lists folders and .srt and .txt files of the working
// folder and hands back the full path of an existing file. A typed name that
// is no file is reported in the program's message box (sMiss, then the path
// on a second line; its button sOkok) and the picker stays open. Deletes
// itself when it closes. Given pSave, it names a file to write instead,
// starting where pSave says, and asks before an existing file is replaced
// (No: the picker stays open).
class diaFileSkin : public pickSkin
{
    Q_OBJECT
public:
    diaFileSkin(QWidget *parent, QFrame *bar, const QString &title, const QString &sFold,
                const QString &sName, const QString &sType, const QString &sMiss,
                const QString &sOkok, const objFileSave *pSave = nullptr);

    diaFileC *diaFile;

signals:
    void sFileGet(QString);

public slots:
    void fFileGet(const QString &sFile);
    void fFileMiss(const QString &sPath);

protected:
    QDialog *fDial() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *butFileOkok = nullptr; // the dialog's accept button, kept reading "Confirm"
    QString sMissMess;                  // "File not found:" in the interface language
    QString sMissOkok;                  // the button of that notice
};
