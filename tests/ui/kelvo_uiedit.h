// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers for the tests of editing and saving in a real winMain: title
// files to edit, answers to the program's boxes, the edit dialog and the
// save picker, each answered once it is up by a poll that ends with the
// test at the latest.

#include "Kelvo_diaButt.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_pickSkin.h"
#include "Kelvo_winMain.h"
#include "kelvo_uishow.h"
#include "kelvo_uitest.h"

#include "TimeCode.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTableWidgetItem>
#include <QTemporaryDir>

#include <functional>

namespace kelvotest {

// Twelve titles of two lines; title 7's second line has a typo.
inline QByteArray fText(int n = 12)
{
    QByteArray text;
    for (int k = 1; k <= n; ++k)
        text += k == 7 ? QByteArray("Seven\\Helo\n")
                       : "Title " + QByteArray::number(k) + "\\Second " + QByteArray::number(k)
                + "\n";
    return text;
}

// n SubRip titles, one a second, numbered from iFirst.
inline QByteArray fSrt(int n, int iFirst = 1)
{
    QByteArray text;
    for (int k = 1; k <= n; ++k)
        text += QByteArray::number(iFirst + k - 1) + "\n" + TimeCode::format(k * 1000).toLatin1()
            + " --> " + TimeCode::format(k * 1000 + 800).toLatin1() + "\nTitle "
            + QByteArray::number(k) + "\n" + (k == 7 ? "Helo" : "Second " + QByteArray::number(k))
            + "\n\n";
    return text;
}

inline QByteArray fRead(const QString &sPath)
{
    QFile f(sPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

inline bool fPictIs(const QIcon &icon, const char *pPict, QSize size)
{
    return !icon.isNull()
        && icon.pixmap(size).toImage() == QIcon(QPixmap(pPict)).pixmap(size).toImage();
}

inline bool fIconIs(const QAbstractButton *b, const char *pPict)
{
    return fPictIs(b->icon(), pPict, b->iconSize());
}

// Every text of a message box, its lines joined by "|".
inline QString fBoxText(QWidget *box)
{
    QStringList texts;
    for (const QLabel *l : box->findChildren<QLabel *>())
        if (!l->text().isEmpty())
            texts << l->text();
    return texts.join('|').replace('\n', '|');
}

// Records the text of each message box that comes up and answers it with
// its button sText, for as long as it lives.
struct Boxes
{
    QStringList texts;
    QTimer poll;
    explicit Boxes(const QString &sText = "OK")
    {
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [this, sText]() {
            QWidget *modal = QApplication::activeModalWidget();
            QAbstractButton *b = fModalButton(sText);
            if (!modal || !b)
                return;
            texts << fBoxText(modal);
            b->click();
        });
        poll.start();
    }
};

// A real winMain with the files it edits, and the answers the tests give.
class EditRig
{
public:
    void fStart()
    {
        QVERIFY(dir.isValid());
        w = new winMain;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
        w->fWindLogoHide();
    }
    // After each test: no poll left to answer the next test's dialogs, the
    // timer stopped, nothing unsaved carried over.
    void fEnd()
    {
        for (const QPointer<QTimer> &poll : lisPoll)
            delete poll.data();
        lisPoll.clear();
        if (w->gAuto && w->gPlay)
            w->fAutoStar();
        w->fGridEditZero();
    }

    QString fWrite(const QString &name, const QByteArray &bytes)
    {
        return kelvotest::fWrite(dir, name, bytes);
    }
    void fLoad(const QString &path) { kelvotest::fLoad(w, path); }
    QString fCell(int r, int c) const
    {
        const QTableWidgetItem *item = w->griText->item(r, c);
        return item ? item->text() : QString("(none)");
    }
    QTimer *fPoll(); // a poll that ends with the test at the latest
    void fOnEdit(std::function<void(QDialog *, QLineEdit *)> act);
    void fEdit(int r, int c, const QString &sText);
    void fOnSave(const QString &sPath, std::function<void(diaFileSkin *)> inspect = {});
    QStringList fGridTexts() const;
    diaFileSkin *fPicker() const; // the file picker that is up, or nullptr
    static QAbstractButton *fConfirm(diaFileSkin *pick); // its Confirm button

    winMain *w = nullptr;
    QTemporaryDir dir;
    QList<QPointer<QTimer>> lisPoll;
};

inline QTimer *EditRig::fPoll()
{
    auto *poll = new QTimer;
    poll->setInterval(10);
    lisPoll << poll;
    return poll;
}

// Acts on the next edit dialog once it is up and has the keyboard.
inline void EditRig::fOnEdit(std::function<void(QDialog *, QLineEdit *)> act)
{
    QTimer *poll = fPoll();
    QObject::connect(poll, &QTimer::timeout, [this, poll, act]() {
        QDialog *dia = w->diaEdit;
        if (!dia || !dia->isVisible() || QApplication::activeModalWidget() != dia || !w->ediLine)
            return;
        poll->stop();
        poll->deleteLater();
        act(dia, w->ediLine);
    });
    poll->start();
}

// Ctrl+E on cell (r, c) as the operator gives it, the text typed over the
// cell's and confirmed with Return. Ctrl+E opens a title's line; a time
// cell, which the operator reaches from there with Shift+Tab, is opened
// directly. The dialog runs its own loop: the edit is made on return. The
// poll that answers it is returned, stopped and deleted once it has.
inline QTimer *fEditCell(winMain *w, int r, int c, const QString &sText)
{
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [w, poll, sText]() {
        QDialog *dia = w->diaEdit;
        if (!dia || !dia->isVisible() || QApplication::activeModalWidget() != dia || !w->ediLine)
            return;
        poll->stop();
        poll->deleteLater();
        w->ediLine->selectAll();
        QTest::keyClicks(w->ediLine, sText);
        QTest::keyClick(w->ediLine, Qt::Key_Return);
    });
    poll->start();
    w->griText->setCurrentCell(r, c);
    if (c == 1 || c == 2)
        w->fGridEdit(r, c);
    else
        QTest::keyClick(w->griText, Qt::Key_E, Qt::ControlModifier);
    return poll;
}

inline void EditRig::fEdit(int r, int c, const QString &sText) { lisPoll << fEditCell(w, r, c, sText); }

// Answers the save picker once it is up: sPath typed in its name line, then
// its Confirm button.
inline void EditRig::fOnSave(const QString &sPath, std::function<void(diaFileSkin *)> inspect)
{
    QTimer *poll = fPoll();
    QObject::connect(poll, &QTimer::timeout, [this, poll, sPath, inspect]() {
        diaFileSkin *pick = fPicker();
        if (!pick)
            return;
        poll->stop();
        poll->deleteLater();
        if (inspect)
            inspect(pick);
        QLineEdit *name = pick->diaFile->findChild<QLineEdit *>("fileNameEdit");
        QApplication::setActiveWindow(name->window());
        name->setFocus();
        name->setText(sPath);
        if (QAbstractButton *ok = fConfirm(pick))
            ok->click();
    });
    poll->start();
}

inline diaFileSkin *EditRig::fPicker() const
{
    diaFileSkin *pick = nullptr;
    for (diaFileSkin *p : w->winWind->findChildren<diaFileSkin *>())
        if (p->isVisible())
            pick = p;
    return pick;
}

inline QAbstractButton *EditRig::fConfirm(diaFileSkin *pick)
{
    for (QDialogButtonBox *box : pick->diaFile->findChildren<QDialogButtonBox *>())
        for (QAbstractButton *b : box->buttons())
            if (box->buttonRole(b) == QDialogButtonBox::AcceptRole)
                return b;
    return nullptr;
}

inline QStringList EditRig::fGridTexts() const
{
    QStringList all;
    for (int r = 0; r < w->griText->rowCount(); ++r)
        for (int c = 1; c < 7; ++c)
            all << fCell(r, c);
    return all;
}

} // namespace kelvotest
