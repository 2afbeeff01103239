// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: its place and size beside the display, the manual it
// shows with its pictures, the command and the bar's button that open and
// close it, its refusal while the timer plays, the operations that close it,
// and the other language's manual.
#include "Kelvo_diaButt.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_diaSkin.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_winMain.h"
#include "kelvo_uilang.h"
#include "kelvo_uiopen.h"
#include "kelvo_uishow.h"
#include "kelvo_uitest.h"

#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QMainWindow>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

namespace {
const QString kOther = QStringLiteral("Kelvo_Help.htm"); // in the working folder
const QString kEnglishMark = QStringLiteral("Supported file formats:");
} // namespace

class tst_help : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void opensBesideTheDisplay();
    void picturesLoad();
    void showKeysStillWork();
    void toggles_data();
    void toggles();
    void otherLanguage_data();
    void otherLanguage();
    void otherManualLoadsOwnPicturesOnly();
    void refusedWhilePlaying(); // loads a SubRip file
    void closedBy_data();
    void closedBy();

private:
    void fKey(int iKey) // as the operator types it, wherever the focus is
    {
        QKeyEvent press(QEvent::KeyPress, iKey, Qt::NoModifier, QString());
        QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : w->winWind;
        QCoreApplication::sendEvent(to, &press);
    }
    // The language chosen on the settings window's General page; the other
    // one a language file in the working folder (the built-in French has a
    // manual of its own).
    void fLanguage(int iLang)
    {
        const QString sLang = QStringLiteral("Kelvo_Lang.txt");
        if (iLang == 1) {
            QFile file(sLang);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kelvotest::fLangWhole("[Svenska]\nbutExit             Avsluta\n"));
        }
        QRadioButton *choice = iLang == 1 ? w->diaSett->radLangOthe : w->diaSett->radLangEngl;
        choice->click();
        QCOMPARE(w->gLang, iLang);
        if (iLang == 0)
            QFile::remove(sLang);
    }
    void fOpen()
    {
        fKey(Qt::Key_F1);
        QVERIFY(w->diaHelp);
        QVERIFY(w->diaHelp->isVisible());
    }
    void fClose() // and wait until the window is gone
    {
        if (w->gHelpDial)
            fKey(Qt::Key_F1);
        QTRY_VERIFY(!w->diaHelp);
        QVERIFY(!w->gHelpDial);
    }
    winMain *w = nullptr;
    QTemporaryDir dir;
};

void tst_help::initTestCase()
{
    w = new winMain;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
    w->fWindLogoHide();
}

void tst_help::opensBesideTheDisplay()
{
    fOpen();
    // 740 wide at the top left, down to the bar's height above the bottom.
    const int iH = w->objWind.heig - w->fraMenu->height() - 1;
    QCOMPARE(w->diaHelp->geometry(), QRect(1, 1, 740, iH));
    QCOMPARE(w->diaHelp->labTitl->text(), "Help  ·  Kelvo " + w->gVers);
    QCOMPARE(w->texHelp->geometry(), QRect(5, 31, 734, iH - 35));
    QVERIFY(w->texHelp->isReadOnly());
    QCOMPARE(w->texHelp->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The built-in manual, longer than the window: it scrolls.
    QFile builtIn(":/Help/Kelvo_Help_En.htm");
    QVERIFY(builtIn.open(QIODevice::ReadOnly));
    QTextDocument expect;
    expect.setHtml(QString::fromUtf8(builtIn.readAll()));
    QCOMPARE(w->texHelp->toPlainText(), expect.toPlainText());
    QVERIFY(w->texHelp->toPlainText().contains(kEnglishMark));
    QTRY_VERIFY(w->texHelp->verticalScrollBar()->maximum() > 0);
    // Pulled up from its bottom grip it shrinks, but never below 236 px nor
    // beyond the height it opened with.
    w->diaHelp->fGridSizeVert(true, 100);
    QCOMPARE(w->diaHelp->height(), iH - 100);
    QCOMPARE(w->texHelp->height(), iH - 100 - 33);
    w->diaHelp->fGridSizeVert(true, -200);
    QCOMPARE(w->diaHelp->height(), iH - 100);
    fClose();
}

void tst_help::picturesLoad()
{
    fOpen();
    int iPics = 0;
    for (QTextBlock b = w->texHelp->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat())
                continue;
            const QString name = f.toImageFormat().name();
            // The program's own pictures and screenshots, never a file outside it.
            QVERIFY2(name.startsWith(":/Imag/") || name.startsWith(":/Shot/"), qPrintable(name));
            QVERIFY2(!QImage(name).isNull(), qPrintable(name + " does not load"));
            ++iPics;
        }
    QVERIFY(iPics >= 20);
    fClose();
}

// The show's keys reach their commands while the manual is open, also after
// a click into its text.
void tst_help::showKeysStillWork()
{
    QVERIFY(kelvotest::fActivate(w->winFram));
    fOpen();
    QTest::mouseClick(w->texHelp->viewport(), Qt::LeftButton, {}, QPoint(200, 200));
    QVERIFY(QApplication::focusWidget() != w->texHelp);
    const int iShow = w->gRowsShow;
    fKey(Qt::Key_X);
    QCOMPARE(w->gRowsShow, iShow == 1 ? 0 : 1);
    fKey(Qt::Key_X);
    QCOMPARE(w->gRowsShow, iShow);
    QVERIFY(w->diaHelp);
    fClose();
}

void tst_help::toggles_data()
{
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::newRow("F1, F1") << "F1" << "F1";
    QTest::newRow("button, button") << "button" << "button";
    QTest::newRow("button, F1") << "button" << "F1";
    QTest::newRow("F1, button") << "F1" << "button";
    QTest::newRow("F1, Escape") << "F1" << "Escape";
    QTest::newRow("F1, its cross") << "F1" << "cross";
}

void tst_help::toggles()
{
    QFETCH(QString, open);
    QFETCH(QString, close);
    auto act = [&](const QString &how) {
        if (how == "F1")
            fKey(Qt::Key_F1);
        else if (how == "button")
            w->butHelp->click();
        else if (how == "Escape")
            QTest::keyClick(w->diaHelp, Qt::Key_Escape);
        else if (how == "cross")
            w->diaHelp->findChild<QToolButton *>("butClos")->click();
    };
    act(open);
    QVERIFY(w->gHelpDial);
    QVERIFY(w->diaHelp && w->diaHelp->isVisible());
    act(close);
    QVERIFY(!w->gHelpDial);
    QTRY_VERIFY(!w->diaHelp);
    // And it opens again, afresh.
    act(open);
    QVERIFY(w->gHelpDial);
    QVERIFY(w->diaHelp && w->diaHelp->isVisible());
    fClose();
}

void tst_help::otherLanguage_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("file"); // "text", "empty", "folder" or "none"
    QTest::addColumn<bool>("other");
    QTest::newRow("other language, its manual") << 1 << "text" << true;
    QTest::newRow("English, other manual present") << 0 << "text" << false;
    QTest::newRow("other language, no manual") << 1 << "none" << false;
    QTest::newRow("other language, empty manual") << 1 << "empty" << false;
    QTest::newRow("other language, a folder by its name") << 1 << "folder" << false;
}

void tst_help::otherLanguage()
{
    QFETCH(int, lang);
    QFETCH(QString, file);
    QFETCH(bool, other);
    if (file == "folder") {
        QVERIFY(QDir().mkdir(kOther));
    } else if (file != "none") {
        QFile f(kOther);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (file == "text")
            f.write("<html><body><p>Handbuch für Übertitel</p></body></html>");
    }
    fLanguage(lang);
    fOpen();
    const QString shown = w->texHelp->toPlainText();
    fClose();
    fLanguage(0);
    QFile::remove(kOther);
    QDir().rmdir(kOther);
    QCOMPARE(shown.contains(QString("Handbuch für Übertitel")), other);
    QCOMPARE(shown.contains(kEnglishMark), !other);
}

// A manual from the working folder draws the program's pictures, and can
// make it open no other file: neither a picture nor a style sheet.
void tst_help::otherManualLoadsOwnPicturesOnly()
{
    kelvotest::OpenWatch pict(dir.path() + "/pict.png");
    kelvotest::OpenWatch sheet(dir.path() + "/sheet.css");
    QVERIFY(pict.fWorks());
    QVERIFY(sheet.fWorks());
    {
        QFile f(kOther);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(("<html><head><link rel=\"stylesheet\" href=\"" + sheet.path
                 + "\"></head><body><p><img src=\":/Imag/Kelvo_flag.png\"> <img src=\""
                 + pict.path + "\"> <img src=\"../../../.." + pict.path
                 + "\"> Handbuch</p></body></html>")
                    .toUtf8());
    }
    fLanguage(1);
    fOpen();
    w->diaHelp->grab();
    const QVariant own =
        w->texHelp->document()->resource(QTextDocument::ImageResource, QUrl(":/Imag/Kelvo_flag.png"));
    fClose();
    fLanguage(0);
    QFile::remove(kOther);
    QCOMPARE(own.value<QPixmap>().size(), QSize(16, 16));
    QCOMPARE(pict.fOpened(), 0);
    QCOMPARE(sheet.fOpened(), 0);
}

void tst_help::refusedWhilePlaying()
{
    kelvotest::fLoad(w, kelvotest::fWrite(dir, "play.srt",
                               "1\n00:00:01,000 --> 00:00:02,000\nOne\n\n"
                               "2\n00:10:00,000 --> 00:10:01,000\nTwo\n"));
    QTRY_VERIFY(w->gGridShow);
    QVERIFY(w->gAuto);
    w->fAutoStar();
    QVERIFY(w->gPlay);
    fKey(Qt::Key_F1);
    QVERIFY(!w->gHelpDial);
    QVERIFY(!w->diaHelp);
    w->butHelp->click();
    QVERIFY(!w->gHelpDial);
    QVERIFY(!w->diaHelp);
    // Paused, it opens; starting the timer closes it.
    w->fAutoStar();
    QVERIFY(!w->gPlay);
    fOpen();
    w->fAutoStar();
    QVERIFY(w->gPlay);
    QVERIFY(!w->gHelpDial);
    QTRY_VERIFY(!w->diaHelp);
    w->fAutoStar();
}

void tst_help::closedBy_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("opening a file") << "open";
    QTest::newRow("clearing before a file is read") << "clear all";
    QTest::newRow("loading default settings") << "load";
    QTest::newRow("opening the settings window") << "settings";
    QTest::newRow("the clear command") << "clear";
}

// With the SubRip file of the test before still loaded.
void tst_help::closedBy()
{
    QFETCH(QString, how);
    QVERIFY(w->gGridShow);
    fOpen();
    if (how == "open") {
        kelvotest::fAnswerModal("Yes"); // close the loaded file
        w->fFileDial();
        QVERIFY(w->gFileDial);
        QVERIFY(!w->gHelpDial);
        w->fFileDial(); // the picker closes without a choice
    } else if (how == "clear all") {
        w->fClearAll();
    } else if (how == "load") {
        kelvotest::fAnswerModal("Confirm");
        w->fSettLoad(w->fL("msgSettBaseMess"), 0);
    } else if (how == "settings") {
        QTest::keyClick(w->winWind, Qt::Key_S, Qt::ControlModifier); // the settings key
        QVERIFY(w->gSettShow);
        w->fSettShow();
    } else if (how == "clear") {
        kelvotest::fAnswerModal("Yes");
        w->fClearGrid();
    }
    QVERIFY(!w->gHelpDial);
    QTRY_VERIFY(!w->diaHelp);
    QTRY_VERIFY(w->gGridShow);
}

KELVO_UI_TEST_MAIN(tst_help)
#include "tst_help.moc"
