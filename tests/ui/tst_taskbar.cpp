// SPDX-License-Identifier: GPL-3.0-or-later
// The taskbar choice of the settings window: shown, the program leaves the
// taskbar's strip free (the usable height, the background and the bar follow);
// hidden again, it covers the whole desktop as before. The test runs on an X
// server of its own whose work area leaves a 40-pixel taskbar at the bottom.
#include "Kelvo_diaSett.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_winMain.h"
#include "kelvo_uitest.h"

#include <QMainWindow>
#include <QProcess>
#include <QRadioButton>
#include <QScreen>

namespace {
constexpr int kTaskHeig = 40; // the taskbar's height
} // namespace

class tst_taskbar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void choiceFollowedAndUndone();

private:
    // The usable screen is iH high: the bounds, the window, the background
    // and the bar at its bottom.
    void fHeig(int iH);

    winMain *w = nullptr;
};

void tst_taskbar::initTestCase()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    QCOMPARE(screen->virtualGeometry(), QRect(0, 0, 1920, 1080));
    QCOMPARE(screen->availableGeometry().height(), 1080 - kTaskHeig);
    w = new winMain;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
    w->fWindLogoHide();
}

void tst_taskbar::cleanupTestCase()
{
    delete w;
    w = nullptr;
}

void tst_taskbar::fHeig(int iH)
{
    QCOMPARE(w->objWind.widt, 1920);
    QCOMPARE(w->objWind.heig, iH);
    QCOMPARE(w->objWind.midW, 960);
    QCOMPARE(w->objWind.basW, 1918);
    QCOMPARE(w->objRowsWidt.maxi, 1918);
    QCOMPARE(w->size(), QSize(1920, iH));
    QCOMPARE(w->winWind->geometry(), QRect(0, 0, 1920, iH));
    QCOMPARE(w->fraMenu->iY, iH - w->fraMenu->iH - 1);
    QCOMPARE(w->fraMenu->pos(), QPoint(w->fraMenu->iX, iH - w->fraMenu->iH - 1));
    // The settings window stays beside the bar, above it.
    QCOMPARE(w->diaSett->frameGeometry().bottom() + 1, w->fraMenu->frameGeometry().top());
    // The program's own measure of the screen agrees: a screen change
    // reported now would find nothing to do.
    QCOMPARE(w->fWindScrnDesk(), QSize(1920, iH));
}

void tst_taskbar::choiceFollowedAndUndone()
{
    diaSettSkin *S = w->diaSett;
    QVERIFY(S->radTaskHide->isChecked());
    // At start-up the window covers the taskbar.
    QCOMPARE(w->objWind.heig, 1080);
    QCOMPARE(w->size(), QSize(1920, 1080));
    QCOMPARE(w->winWind->geometry(), QRect(0, 0, 1920, 1080));
    QCOMPARE(w->fWindScrnDesk(), QSize(1920, 1080));
    const int iBarX = w->fraMenu->iX;

    S->radTaskShow->click();
    QVERIFY(S->radTaskShow->isChecked());
    fHeig(1080 - kTaskHeig);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(w->fraMenu->iX, iBarX); // only the height changes

    S->radTaskHide->click();
    QVERIFY(S->radTaskHide->isChecked());
    fHeig(1080);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(w->fraMenu->iX, iBarX);
}

int main(int argc, char **argv)
{
    kelvotest::fSandbox();
    // An X server of its own: the work area set here changes no other test's
    // screen. It keeps the work area when xprop, its first client, leaves.
    QProcess xvfb;
    xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
                 "-noreset"});
    if (!xvfb.waitForStarted() || !xvfb.waitForReadyRead(20000)) {
        qCritical("Xvfb did not start");
        return 1;
    }
    const QByteArray display = ":" + xvfb.readAllStandardOutput().trimmed();
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    // What a desktop's taskbar along the bottom leaves free.
    const int iSet = QProcess::execute(
        "xprop", {"-root", "-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA",
                  QString("0, 0, 1920, %1").arg(1080 - kTaskHeig)});
    int iRet = 1;
    if (iSet == 0) {
        QApplication app(argc, argv);
        QApplication::setStyle("Fusion");
        tst_taskbar tc;
        iRet = QTest::qExec(&tc, argc, argv);
    } else {
        qCritical("xprop could not set the work area");
    }
    xvfb.terminate();
    xvfb.waitForFinished();
    return iRet;
}
#include "tst_taskbar.moc"
