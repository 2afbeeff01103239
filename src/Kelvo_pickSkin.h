#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>

class QColorDialog;
class QDialog;
class QFileDialog;
class QFontDialog;
class QLabel;
class QPushButton;

// Shared frame of the colour, font and file pickers: a dark frameless panel
// on the background with a title line and a close button, dragged by its
// surface (every second mouse move), placed beside the control bar. The
// toolkit's dialog lies inside it below the title line. Every way of ending
// a picker closes it and emits one signal: the choice, or sClosed().
class pickSkin : public QFrame
{
    Q_OBJECT
public:
    QLabel *labTitl;   // title line
    QWidget *parWin;   // background window; parent and receiver of passed-on keys
    QFrame *parMen;    // control bar it is placed by
    int iCx, iCy;      // global mouse position at the last press or processed move
    int iPr, iPb, iPm; // screen width - 1, height - 1, height / 2

signals:
    void sClosed();

public slots:
    void fGridClos(); // closes without a choice

protected:
    pickSkin(QWidget *parent, QFrame *bar, const QString &title, int width, int height,
             const QString &sStyl);

    virtual QDialog *fDial() const = 0; // the embedded dialog
    void fDialEmbe(QDialog *dial);      // child, sub-window, at (1, 30), filling the frame
    void fDialShow(QDialog *dial); // shows dialog and frame, focus on the frame
    bool fPickEnd(); // closes dialog and frame; false when the picker has ended already
    void fPickDrag(QMouseEvent *event, int &iM);

    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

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
    void mouseMoveEvent(QMouseEvent *event) override;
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
    void mouseMoveEvent(QMouseEvent *event) override;
};

// Title file picker: lists folders and .srt and .txt files of the working
// folder and hands back the full path of an existing file. Deletes itself
// when it closes.
class diaFileSkin : public pickSkin
{
    Q_OBJECT
public:
    diaFileSkin(QWidget *parent, QFrame *bar, const QString &title, const QString &sFold,
                const QString &sName, const QString &sType);

    QFileDialog *diaFile;

signals:
    void sFileGet(QString);

public slots:
    void fFileGet(const QString &sFile);

protected:
    QDialog *fDial() const override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *butFileOkok = nullptr; // the dialog's accept button, kept reading "Confirm"
};
