// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the application window: state from the screen, the splash,
// the control bar's layouts, the language file and the quit dialog.
#include "Kelvo_diaButt.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_diaSkin.h"
#include "Kelvo_fadShow.h"
#include "Kelvo_font.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_winMain.h"
#include "kelvo_uitest.h"
#include "kelvo_uishow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

class tst_winmain : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startState();
    void splash();
    void faderSteps();
    void barLayouts_data();
    void barLayouts();
    void barDragBounds();
    void barKeysReachCommands();
    void quitDialog();
    void otherLanguageFrench();
    void settingsWindowShell();
    void pointerHidesOverThePicture();
    void quitDialogPassesShowKeys(); // loads a file
    void quitConfirmEndsLoop(); // last: once quitting, no new event loop runs

private:
    winMain *w = nullptr;
};

void tst_winmain::initTestCase()
{
    QVERIFY(!QDir(QDir::homePath() + "/.kelvo").exists());
    w = new winMain;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
}

void tst_winmain::startState()
{
    QCOMPARE(w->objWind.widt, 1920);
    QCOMPARE(w->objWind.heig, 1080);
    QCOMPARE(w->objWind.basW, 1918);
    QCOMPARE(w->objWind.midW, 960);
    QCOMPARE(w->objRowsWidt.mini, 100);
    QCOMPARE(w->objRowsWidt.maxi, 1918);
    QCOMPARE(w->objRowsWidt.valu, 1918);
    QCOMPARE(w->objRowsRota.dmin, -5.0);
    QCOMPARE(w->objRowsRota.dmax, 5.0);
    QCOMPARE(w->objRowsRota.dstp, 0.1);
    QCOMPARE(w->objRowsSpac.mini, -20);
    QCOMPARE(w->objRowsHeig.valu, 30);
    QCOMPARE(w->gHome, QDir::homePath() + "/.kelvo/");
    QVERIFY(QDir(w->gHome).exists());
    QCOMPARE(w->geometry(), QRect(0, 0, 1920, 1080));
    QCOMPARE(w->winWind->geometry(), QRect(0, 0, 1920, 1080));
    QCOMPARE(w->gShed, 0);
    QVERIFY(!w->gWarn);
    QCOMPARE(w->gLang, 0);
    QCOMPARE(w->gRowsFont.pointSize(), 22);
    QCOMPARE(fFontWeigGet(w->gRowsFont), 50);
    QCOMPARE(w->gGridFont.pointSize(), 9);
    QCOMPARE(w->fL("butExit"), QString("Quit [Ctrl+Q]"));
    QCOMPARE(w->fL("noSuchKey"), QString("noSuchKey"));
}

void tst_winmain::splash()
{
    // From the start: the logo in the middle, on black.
    QVERIFY(w->gLogo);
    QVERIFY(w->labLogo->isVisible());
    const QSize logo = w->labLogo->pixmap().size();
    QVERIFY(!logo.isEmpty());
    QCOMPARE(w->labLogo->pos(),
             QPoint((1920 - logo.width()) / 2, (1080 - logo.height()) / 2));
    // First tick starts the fade, the third hides the logo and shows the screen colour.
    QTRY_VERIFY_WITH_TIMEOUT(w->faderWidget, 2500);
    QVERIFY(w->gLogo);
    QTRY_VERIFY_WITH_TIMEOUT(!w->gLogo, 4000);
    QVERIFY(!w->labLogo->isVisible());
    QCOMPARE(w->winWind->styleSheet(), QString("background-color:#000000;color:#ffffff;border:none;"));
    QVERIFY(w->iMenuTick >= 3);
    QCOMPARE(w->labClok->text(), QTime::fromString(w->labClok->text(), "hh:mm:ss").toString("hh:mm:ss"));
}

void tst_winmain::faderSteps()
{
    QWidget cover;
    cover.resize(50, 50);
    cover.setStyleSheet("background-color:#000000;");
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    QPointer<FaderWidget> fader = new FaderWidget(&cover);
    QCOMPARE(fader->size(), cover.size());
    // The alpha each paint starts from, as the fader's own timer drives it.
    QList<int> alphas;
    struct PaintSpy : QObject
    {
        QList<int> *alphas;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                alphas->append(static_cast<FaderWidget *>(o)->alpha());
            return false;
        }
    } spy;
    spy.alphas = &alphas;
    fader->installEventFilter(&spy);
    fader->start();
    QTRY_VERIFY_WITH_TIMEOUT(!fader, 5000); // closed and deleted itself
    // An expose may repaint without a tick.
    alphas.erase(std::unique(alphas.begin(), alphas.end()), alphas.end());
    QCOMPARE(alphas.size(), 43);
    QCOMPARE(alphas.first(), 0);
    QCOMPARE(alphas.at(1), 6);
    QCOMPARE(alphas.last(), 252);
}

void tst_winmain::barLayouts_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("xs");
    QTest::newRow("no file") << 0 << 236
                             << QStringList{"labClok", "butSett", "butFile", "butHelp", "butExit"}
                             << QList<int>{15, 84, 122, 160, 198};
    QTest::newRow("manual") << 1 << 376
                            << QStringList{"butRoll", "butProjUpup", "butProjDown", "labClok",
                                           "butSett", "butFile", "butHelp", "butExit"}
                            << QList<int>{10, 60, 105, 155, 224, 262, 300, 338};
    QTest::newRow("timer") << 2 << 778
                           << QStringList{"butRoll", "butProjUpup", "butProjDown", "labTime",
                                          "butProjPlay", "butProjDece", "texPuls", "labPuls",
                                          "butProjAcce", "butProjBack", "texJump", "labJump",
                                          "butProjJump", "labClok", "butSett", "butFile",
                                          "butHelp", "butExit"}
                           << QList<int>{10,  60,  105, 155, 240, 320, 358, 360, 391,
                                         436, 476, 476, 507, 557, 626, 664, 702, 740};
}

void tst_winmain::barLayouts()
{
    QFETCH(int, mode);
    QFETCH(int, width);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, xs);
    QHash<QString, QWidget *> widgets;
    for (QWidget *x : w->fraMenu->findChildren<QWidget *>())
        if (!x->objectName().isEmpty() && x->parentWidget() == w->fraMenu)
            widgets.insert(x->objectName(), x);
    widgets.insert("labTime", w->labTime);
    widgets.insert("labClok", w->labClok);
    widgets.insert("texPuls", w->texPuls);
    widgets.insert("labPuls", w->labPuls);
    widgets.insert("texJump", w->texJump);
    widgets.insert("labJump", w->labJump);
    QCOMPARE(widgets.size(), 18);
    w->fMenuAdapt(mode);
    QCOMPARE(w->fraMenu->width(), width);
    QCOMPARE(w->fraMenu->height(), 40);
    QCOMPARE(w->fraMenu->x(), (1920 - width) / 2);
    QCOMPARE(w->fraMenu->y(), 1040); // the default settings: screen height less the bar's
    for (int i = 0; i < names.size(); ++i) {
        QWidget *widget = widgets.value(names.at(i));
        QVERIFY2(widget->isVisible(), qPrintable(names.at(i)));
        QCOMPARE(widget->x(), xs.at(i));
    }
    for (auto it = widgets.begin(); it != widgets.end(); ++it)
        if (!names.contains(it.key()))
            QVERIFY2(!it.value()->isVisible(), qPrintable(it.key()));
    w->fMenuAdapt(0);
}

void tst_winmain::barDragBounds()
{
    menuSkin *bar = w->fraMenu;
    bar->bLink = false; // a layout with a file takes the grid window's link
    QCOMPARE(bar->palette().window().color(), QColor("#101010"));
    QSignalSpy moved(bar, &menuSkin::sMoved);
    auto drag = [bar](QPoint by) {
        const QPoint start = bar->mapToGlobal(QPoint(5, 5));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), start, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &press);
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5) + by, start + by, Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &move);
    };
    drag(QPoint(-5000, -5000));
    QCOMPARE(bar->pos(), QPoint(1, 1));
    drag(QPoint(5000, 5000));
    QCOMPARE(bar->pos(), QPoint(1919 - 236, 1079 - 40));
    QCOMPARE(moved.count(), 2);
    bar->bLink = true;
    drag(QPoint(-100, -100));
    QCOMPARE(bar->pos(), QPoint(1919 - 236, 1079 - 40));
    bar->bLink = false;
    // Back to its place at the bottom, centred.
    bar->iY = 1040;
    w->fMenuAdapt(0);
    QCOMPARE(bar->pos(), QPoint(842, 1040));
}

void tst_winmain::barKeysReachCommands()
{
    // A key pressed on the bar reaches the keyboard commands: Ctrl+Q opens
    // the quit dialog, and Ctrl+Q inside the dialog closes it again.
    QTimer::singleShot(0, [this]() {
        QTRY_VERIFY(w->diaExit && w->diaExit->isVisible());
        QTest::keyClick(w->diaExit, Qt::Key_Q, Qt::ControlModifier);
    });
    QTest::keyClick(w->fraMenu, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!w->gExitDial);
    QTRY_VERIFY(!w->diaExit);
}

void tst_winmain::quitDialog()
{
    QRect geometry;
    bool fileChoiceEnabled = true;
    QString texts;
    QTimer::singleShot(0, [&]() {
        QTRY_VERIFY(w->diaExit && w->diaExit->isVisible());
        geometry = w->diaExit->geometry();
        fileChoiceEnabled = w->radExitSavF->isEnabled();
        texts = w->radExitSavN->text() + "/" + w->radExitSavG->text() + "/"
            + w->radExitSavF->text() + "/" + w->butExitExit->text() + "/"
            + w->butExitCanc->text() + "/" + w->diaExit->labTitl->text();
        QVERIFY(w->radExitSavN->isChecked());
        // The dialog's style sheet sets the buttons' minimum size, so only
        // their places are fixed.
        QCOMPARE(w->butExitExit->pos(), QPoint(73, 110));
        QCOMPARE(w->butExitCanc->pos(), QPoint(157, 110));
        w->butExitCanc->click();
    });
    w->fWindExitDial();
    QVERIFY(!w->gExitDial);
    QCOMPARE(geometry, QRect(810, 1040 - 150, 300, 150));
    QVERIFY(!fileChoiceEnabled); // no title file loaded
    QCOMPARE(texts, QString("Don't save current settings/Save settings as general settings/"
                            "Save settings as settings for this file/Confirm/Cancel/"
                            "Quit / Save settings"));

    // Escape closes it as the close button does.
    QTimer::singleShot(0, [&]() {
        QTRY_VERIFY(w->diaExit && w->diaExit->isVisible());
        QTest::keyClick(w->diaExit, Qt::Key_Escape);
    });
    w->fWindExitDial();
    QVERIFY(!w->gExitDial);
}

void tst_winmain::settingsWindowShell()
{
    // Built once at start-up, hidden, on the background beside the bar.
    diaSettSkin *sett = w->diaSett;
    QVERIFY(sett);
    QVERIFY(!sett->isVisible());
    QCOMPARE(sett->parentWidget(), w->winWind);
    QCOMPARE(sett->size(), QSize(690, 310));
    QCOMPARE(sett->x(), (1920 - 690) / 2);
    QCOMPARE(sett->labTitl->text(), QString("Settings"));
    QCOMPARE(sett->tabSett->geometry(), QRect(3, 32, 686, 276));
    QCOMPARE(sett->tabSett->tabPosition(), QTabWidget::North);
    const QStringList tabs = {"Display", "Advanced", "General", "Save / Load"};
    QCOMPARE(sett->tabSett->count(), tabs.size());
    const QList<QWidget *> pages = {sett->tabRows, sett->tabShed, sett->tabGene, sett->tabSave};
    for (int i = 0; i < tabs.size(); ++i) {
        QCOMPARE(sett->tabSett->tabText(i), tabs[i]);
        QCOMPARE(sett->tabSett->widget(i), pages[i]);
        QCOMPARE(pages[i]->styleSheet(), QString("border:none;background-color:#151515;"));
    }
}

void tst_winmain::pointerHidesOverThePicture()
{
    auto blank = [] {
        const QCursor *c = QGuiApplication::overrideCursor();
        return c && c->shape() == Qt::BlankCursor;
    };
    // Moves are sent straight to a widget and the rest is ended by hand: the
    // shared test screen's real pointer belongs to every test at once.
    auto move = [&](QWidget *over) {
        QMouseEvent event(QEvent::MouseMove, QPointF(5, 5), over->mapToGlobal(QPointF(5, 5)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(over, &event);
    };
    for (QWidget *over : {w->winWind, static_cast<QWidget *>(w->texRow2)}) {
        move(over);
        QVERIFY(w->tmrCurs->isActive()); // two seconds of rest from now
        QVERIFY(w->tmrCurs->isSingleShot());
        QCOMPARE(w->tmrCurs->interval(), 2000);
        QVERIFY(!blank());
        w->fWindCursHide();
        QVERIFY(blank());
        move(over); // shown again at the next move
        QVERIFY(!blank());
    }
    // Over the control bar the operator needs it: it stays.
    move(w->fraMenu);
    w->fWindCursHide();
    QVERIFY(!blank());
}

void tst_winmain::quitConfirmEndsLoop()
{
    // Confirm asks the application to quit with code 0: an event loop
    // running at that moment ends with that code.
    QEventLoop loop;
    int code = -1;
    QTimer::singleShot(0, [&]() {
        QTimer::singleShot(0, [&]() {
            QTRY_VERIFY(w->diaExit && w->diaExit->isVisible());
            w->butExitExit->click();
        });
        w->fWindExitDial();
    });
    code = loop.exec();
    QCOMPARE(code, 0);
    QTRY_VERIFY(!w->diaExit);
}

void tst_winmain::quitDialogPassesShowKeys()
{
    // A SubRip file on the timer; the dialog opened after a click on a choice.
    static QTemporaryDir dir;
    kelvotest::fLoad(w, kelvotest::fWrite(dir, "show.srt",
                                          "1\n00:00:01,000 --> 00:00:02,000\nAlpha\n\n"
                                          "2\n00:00:03,000 --> 00:00:04,000\nBeta\n\n"));
    QVERIFY(w->gAuto && !w->gPlay);
    bool played = false, stepped = false, kept = false;
    QTimer::singleShot(0, [&]() {
        QTRY_VERIFY(w->diaExit && w->diaExit->isVisible());
        QTest::mouseClick(w->radExitSavG, Qt::LeftButton);
        QVERIFY(w->radExitSavG->isChecked());
        QWidget *focus = w->diaExit->focusWidget();
        QVERIFY(focus);
        const int row = w->griText->currentRow();
        QTest::keyClick(focus, Qt::Key_Down); // the empty step, then title 1
        QTest::keyClick(focus, Qt::Key_Down);
        stepped = w->griText->currentRow() == row + 1;
        QTest::keyClick(focus, Qt::Key_Space); // starts the timer
        played = w->gPlay;
        QTest::keyClick(focus, Qt::Key_Space); // pauses it again
        kept = w->radExitSavG->isChecked() && !w->gPlay;
        w->butExitCanc->click();
    });
    w->fWindExitDial();
    QVERIFY(!w->gExitDial);
    QVERIFY(played);
    QVERIFY(stepped);
    QVERIFY(kept); // the save choice as the mouse left it
}

void tst_winmain::otherLanguageFrench()
{
    // No ./Kelvo_Lang.txt in the working folder: the French texts the program
    // holds, without a message; English again after.
    QVERIFY(!QFile::exists("Kelvo_Lang.txt"));
    QPointer<QTimer> poll = kelvotest::fAnswerModal("OK");
    w->diaSett->radLangOthe->setChecked(true);
    w->fLAll();
    QVERIFY(poll); // no box came up
    delete poll;
    QCOMPARE(w->gLang, 1);
    QCOMPARE(w->butExit->text(), QString("Quitter [Ctrl+Q]"));
    QCOMPARE(w->texPuls->text(), QString("Vitesse"));
    QCOMPARE(w->diaSett->radLangOthe->text(), QString("Français"));
    w->diaSett->radLangEngl->setChecked(true);
    w->fLAll();
    QCOMPARE(w->gLang, 0);
    QCOMPARE(w->butExit->text(), QString("Quit [Ctrl+Q]"));
    QCOMPARE(w->texPuls->text(), QString("Speed"));
}

KELVO_UI_TEST_MAIN(tst_winmain)
#include "tst_winmain.moc"
