// SPDX-License-Identifier: GPL-3.0-or-later
// A laptop and a projector: with the projector chosen for the audience, the
// display and its background cover the projector, and the bar, the grid and
// every window the program opens stand on the laptop. The projector is
// unplugged and plugged in again in the middle of a title. The screens are
// changed through the offscreen platform itself, so the program sees the
// toolkit's own screen signals.
#include "Kelvo_diaGrid.h"
#include "Kelvo_diaButt.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_rowSkin.h"
#include "Kelvo_winMain.h"
#include "kelvo_uishow.h"
#include "kelvo_uiscrn.h"
#include "kelvo_uitest.h"

#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {
using Screens = QList<QPair<QString, QRect>>;

using kelvotest::fRect;
using kelvotest::fScreens;

const QRect kLaptop(0, 0, 1920, 1080);
const QRect kProjector(1920, 0, 1280, 720);

// Where a widget stands on the desktop.
QRect fGlobal(const QWidget *p)
{
    if (p->isWindow())
        return p->frameGeometry();
    return QRect(p->parentWidget()->mapToGlobal(p->geometry().topLeft()), p->size());
}

// The warnings the program gives, counted.
QStringList gWarnings;
QtMessageHandler gPrevious = nullptr;
void fCount(QtMsgType type, const QMessageLogContext &ctx, const QString &text)
{
    if (type == QtWarningMsg && text.contains("audience screen"))
        gWarnings << text;
    gPrevious(type, ctx, text);
}
} // namespace

class tst_audience : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void wholeDesktopByDefault();
    void layouts_data();
    void layouts();
    void everyWindow_data();
    void everyWindow();
    void unpluggedMidTitle();
    void pointerHides();
    void keptInGeneralSettings();
    void absentFromTheStart();
    void cleanupTestCase();

private:
    // The operator chooses the screen by name in the settings window.
    bool fChoose(const QString &sName);
    // Every visible part not wholly on the operator's screen, by name and
    // place; and the display and its background not on the audience's.
    QStringList fOff(const QRect &oper, const QRect &audi) const;

    winMain *w = nullptr;
    QTemporaryDir dir;
    QString sOnAir;
};

void tst_audience::initTestCase()
{
    gPrevious = qInstallMessageHandler(fCount);
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCOMPARE(QGuiApplication::screens().at(1)->geometry(), kProjector);
    w = new winMain;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
    w->fWindLogoHide();
    w->fSettEnab();
    kelvotest::fLoad(w, kelvotest::fWrite(dir, "show.txt",
                                          "First title\\on two lines\nSecond\nThird\n"));
    QVERIFY(w->gWork && w->gGridShow);
    w->fButtNext();
    sOnAir = kelvotest::fShown(w);
    QVERIFY(sOnAir.contains("First title"));
}

bool tst_audience::fChoose(const QString &sName)
{
    QComboBox *C = w->diaSett->cmbScrnAudi;
    const int i = C->findData(sName);
    if (i < 0)
        return false;
    C->setCurrentIndex(i);
    emit C->activated(i);
    return w->gWindScrnAudi == sName;
}

QStringList tst_audience::fOff(const QRect &oper, const QRect &audi) const
{
    QStringList off;
    const QList<QWidget *> parts = kelvotest::fParts(w->winWind);
    for (QWidget *p : std::as_const(parts)) {
        if (!p->isVisible() || p == w->winAudi || p->windowType() == Qt::Popup ||
            p->windowType() == Qt::ToolTip)
            continue;
        if (!oper.contains(fGlobal(p)))
            off << QString("%1 %2 at %3")
                       .arg(p->metaObject()->className(), p->objectName(), fRect(fGlobal(p)));
    }
    if (!w->fraRows || !audi.contains(fGlobal(w->fraRows)))
        off << "display at " + fRect(fGlobal(w->fraRows));
    QWidget *back = w->fraRows->window();
    if (back->frameGeometry() != audi && !(audi == oper && back == w->winFram))
        off << "background at " + fRect(back->frameGeometry());
    return off;
}

void tst_audience::wholeDesktopByDefault()
{
    // Nothing chosen: one background over the whole desktop, as on one screen.
    QVERIFY(w->gWindScrnAudi.isEmpty());
    const QRect desk = kLaptop.united(kProjector);
    QCOMPARE(w->fraRows->parentWidget(), w->winWind);
    QCOMPARE(w->objWind.widt, desk.width());
    QCOMPARE(w->objOper.widt, desk.width());
    QVERIFY(!w->winAudi || !w->winAudi->isVisible());
    // The list offers the whole desktop and each screen by name and size.
    const QComboBox *C = w->diaSett->cmbScrnAudi;
    QCOMPARE(C->count(), 3);
    QCOMPARE(C->itemText(0), QString("Whole desktop"));
    QCOMPARE(C->itemText(2), QString("projector 1280x720"));
    QCOMPARE(C->currentIndex(), 0);
}

void tst_audience::layouts_data()
{
    QTest::addColumn<Screens>("screens"); // the primary first
    QTest::addColumn<QString>("audience");
    QTest::addColumn<QRect>("oper");
    QTest::addColumn<QRect>("audi");
    QTest::newRow("projector on the right")
        << Screens{{"laptop", kLaptop}, {"projector", kProjector}} << "projector" << kLaptop
        << kProjector;
    // The operator's screen does not begin at the desktop's origin.
    const QRect left(0, 0, 1280, 720), right(1280, 0, 1920, 1080);
    QTest::newRow("projector on the left")
        << Screens{{"laptop", right}, {"projector", left}} << "projector" << right << left;
    // The audience has the primary screen: the operator takes the other.
    QTest::newRow("projector primary")
        << Screens{{"projector", kProjector}, {"laptop", kLaptop}} << "projector" << kLaptop
        << kProjector;
    // Chosen back: the whole desktop again.
    QTest::newRow("whole desktop") << Screens{{"laptop", kLaptop}, {"projector", kProjector}}
                                   << "" << kLaptop.united(kProjector)
                                   << kLaptop.united(kProjector);
}

void tst_audience::layouts()
{
    QFETCH(Screens, screens);
    QFETCH(QString, audience);
    QFETCH(QRect, oper);
    QFETCH(QRect, audi);
    QVERIFY(fScreens(screens));
    QVERIFY(fChoose(audience));
    QTRY_VERIFY(!w->gWindScrnPend);
    QCOMPARE(w->winFram->geometry(), oper);
    const QStringList off = fOff(oper, audi);
    QVERIFY2(off.isEmpty(), qPrintable(off.join("; ")));

    // The audience's screen bounds the display, the operator's the rest.
    QCOMPARE(w->objWind.widt, audi.width());
    QCOMPARE(w->objOper.widt, oper.width());
    QCOMPARE(w->objRowsWidt.maxi, audi.width() - 2);
    QCOMPARE(w->diaSett->spiRowsDimH->maximum(), audi.width() - 2);
    QVERIFY(w->fraRows->iW <= audi.width() - 2);
    QVERIFY(qAbs(w->gRowsHcen - audi.width() / 2) <= 1);
    QCOMPARE(w->fraRows->iPr, audi.width() - 1);
    QCOMPARE(w->diaGrid->iPr, oper.width() - 1);
    QVERIFY(w->diaGrid->width() <= oper.width() - 2);
    // The bar centred at the bottom of the operator's screen, the grid above it.
    const QRect bar = fGlobal(w->fraMenu);
    QVERIFY(qAbs(bar.center().x() - oper.center().x()) <= 1);
    QVERIFY(bar.bottom() >= oper.bottom() - 1);
    QCOMPARE(fGlobal(w->diaGrid).bottom() + 1, bar.top());
    // The test card's lines cover the display's screen, under the display;
    // back on the operator's background, the display is under every window.
    QCOMPARE(fGlobal(w->fraTestLine), audi);
    const QObjectList kids = w->fraRows->parentWidget()->children();
    QVERIFY(kids.indexOf(w->fraTestLine) < kids.indexOf(w->fraRows));
    for (QWidget *over : std::initializer_list<QWidget *>{w->fraMenu, w->diaGrid, w->diaSett})
        QVERIFY(!kids.contains(over) || kids.indexOf(w->fraRows) < kids.indexOf(over));
    QCOMPARE(w->fraTestLine->window(), w->fraRows->window());
    // The title stays on air, painted at the new width.
    QCOMPARE(kelvotest::fShown(w), sOnAir);
    QCOMPARE(w->texRow1->pixmap().width(), w->fraRows->iW);
    // The position arrows keep the display on its screen.
    for (int i = 0; i < 5; ++i)
        w->fRowsLocRFast();
    w->fraRows->iX = audi.width() - w->fraRows->iW - 1;
    w->fRowsLocR();
    QCOMPARE(w->fraRows->iX, audi.width() - w->fraRows->iW - 1);
    w->fraRows->iX = (audi.width() - w->fraRows->iW) / 2;
    w->fRowsFram();
}

void tst_audience::everyWindow_data()
{
    using Open = std::function<void(winMain *)>;
    QTest::addColumn<Open>("open");  // opens the window
    QTest::addColumn<Open>("close"); // closes it again; empty: a modal one, answered
    QTest::addColumn<QString>("answer"); // the modal's button, or empty: rejected
    const Open none;
    QTest::newRow("settings window") << Open([](winMain *m) { m->fSettShow(); })
                                     << Open([](winMain *m) { m->fSettShow(); }) << "";
    QTest::newRow("help window") << Open([](winMain *m) { m->fHelpDial(); })
                                 << Open([](winMain *m) { m->fHelpShut(); }) << "";
    QTest::newRow("file info") << Open([](winMain *m) { m->fFileInfoDial(); })
                               << Open([](winMain *m) { m->fFileInfoShut(); }) << "";
    QTest::newRow("text colour") << Open([](winMain *m) { m->fRowsColoDial(); })
                                 << Open([](winMain *m) { m->fRowsColoDial(); }) << "";
    QTest::newRow("line background") << Open([](winMain *m) { m->fRowsBackDial(); })
                                     << Open([](winMain *m) { m->fRowsBackDial(); }) << "";
    QTest::newRow("outline colour") << Open([](winMain *m) { m->fRowsOutlDial(); })
                                    << Open([](winMain *m) { m->fRowsOutlDial(); }) << "";
    QTest::newRow("display font") << Open([](winMain *m) { m->fRowsFontDial(); })
                                  << Open([](winMain *m) { m->fRowsFontDial(); }) << "";
    QTest::newRow("screen colour") << Open([](winMain *m) { m->fWindBackDial(); })
                                   << Open([](winMain *m) { m->fWindBackDial(); }) << "";
    QTest::newRow("grid font") << Open([](winMain *m) { m->fGridFontDial(); })
                               << Open([](winMain *m) { m->fGridFontDial(); }) << "";
    // The question before another file, then the file picker.
    QTest::newRow("file picker") << Open([](winMain *m) {
        kelvotest::fAnswerModal("Yes");
        m->fFileDial();
    }) << Open([](winMain *m) { m->fFileDial(); }) << "";
    // The phones' feed on a free port, then its address as a QR code.
    QTest::newRow("phones' QR code") << Open([](winMain *m) {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const int iPort = probe.serverPort();
        probe.close();
        m->fWebxPort(iPort);
        m->fWebxQrco();
        QVERIFY(m->diaWebx);
    }) << Open([](winMain *m) {
        m->fWebxQrco();
        m->fWebxPort(0);
    }) << "";
    QTest::newRow("quit dialog") << Open([](winMain *m) { m->fWindExitDial(); }) << none
                                 << "Cancel";
    QTest::newRow("message box")
        << Open([](winMain *m) { m->fWindMess("A message", "OK", QString()); }) << none << "OK";
    QTest::newRow("go to") << Open([](winMain *m) { m->fGridGoto(); }) << none << "";
    QTest::newRow("find") << Open([](winMain *m) { m->fGridFind(); }) << none << "";
    QTest::newRow("edit") << Open([](winMain *m) { m->fGridEdit(2, 3); }) << none << "";
    QTest::newRow("settings choice") << Open([this](winMain *m) {
        m->gGridShow = false;
        m->fFileDialRepo(kelvotest::fWrite(dir, "again.txt", "One\nTwo\n"));
    }) << none << "Confirm";
}

void tst_audience::everyWindow()
{
    using Open = std::function<void(winMain *)>;
    QFETCH(Open, open);
    QFETCH(Open, close);
    QFETCH(QString, answer);
    // The operator's screen right of the projector, off the desktop's origin.
    const QRect audi(0, 0, 1280, 720), oper(1280, 0, 1920, 1080);
    QVERIFY(fScreens({{"laptop", oper}, {"projector", audi}}));
    QVERIFY(fChoose("projector"));
    QTRY_VERIFY(!w->gWindScrnPend);
    QCOMPARE(w->winFram->geometry(), oper);
    const QStringList was = fOff(oper, audi);
    QVERIFY2(was.isEmpty(), qPrintable(was.join("; ")));
    const QList<QWidget *> before = QApplication::topLevelWidgets();

    if (!close) {
        // Modal: looked at while it runs, then answered.
        QStringList off;
        bool bSeen = false;
        QTimer::singleShot(0, [&]() {
            QTRY_VERIFY(QApplication::activeModalWidget());
            QWidget *modal = QApplication::activeModalWidget();
            bSeen = true;
            off = fOff(oper, audi);
            if (!oper.contains(modal->frameGeometry()))
                off << "modal at " + fRect(modal->frameGeometry());
            // The edit dialog keeps to its place beside the grid window's buttons.
            const QRect grid = fGlobal(w->diaGrid);
            if (modal == w->diaEdit && modal->x() + modal->width() != grid.right() + 1 - 79)
                off << "edit dialog at " + fRect(modal->frameGeometry()) + " by the grid at " +
                           fRect(grid);
            if (QAbstractButton *b = answer.isEmpty() ? nullptr : kelvotest::fModalButton(answer))
                b->click();
            else if (auto *d = qobject_cast<QDialog *>(modal))
                d->reject();
        });
        open(w);
        w->fWindExitCanc(); // the quit dialog's flag, should it be that one
        QVERIFY(bSeen);
        QVERIFY2(off.isEmpty(), qPrintable(off.join("; ")));
        return;
    }
    open(w);
    // Something new is on show on the background or of its own.
    bool bNew = false;
    for (QObject *o : w->winWind->children())
        if (auto *p = qobject_cast<QWidget *>(o); p && p->isVisible() && p != w->fraMenu &&
                                                  p != w->diaGrid && p != w->labLogo)
            bNew = true;
    for (QWidget *top : QApplication::topLevelWidgets())
        bNew = bNew || (!before.contains(top) && top->isVisible());
    QVERIFY(bNew);
    const QStringList off = fOff(oper, audi);
    close(w);
    QVERIFY2(off.isEmpty(), qPrintable(off.join("; ")));
}

void tst_audience::unpluggedMidTitle()
{
    QVERIFY(fScreens({{"laptop", kLaptop}, {"projector", kProjector}}));
    QVERIFY(fChoose("projector"));
    QTRY_COMPARE(w->fraRows->window(), w->winAudi);
    for (int i = 0; i < 3 && kelvotest::fShown(w).isEmpty(); ++i)
        w->fButtNext();
    const QString sTitle = kelvotest::fShown(w);
    QVERIFY(!sTitle.isEmpty());
    const int row = w->gRows;
    const int iRowsW = w->fraRows->iW;
    w->fSettShow(); // a window open over it all
    QVERIFY(w->gSettShow);
    gWarnings.clear();

    // Unplugged: the display on the laptop, said once.
    QVERIFY(fScreens({{"laptop", kLaptop}}));
    QTRY_COMPARE(w->fraRows->window(), w->winFram);
    QStringList off = fOff(kLaptop, kLaptop);
    QVERIFY2(off.isEmpty(), qPrintable(off.join("; ")));
    QVERIFY(!w->winAudi->isVisible());
    QCOMPARE(w->objWind.widt, 1920);
    QCOMPARE(w->fraRows->iW, iRowsW);
    QCOMPARE(kelvotest::fShown(w), sTitle);
    QCOMPARE(w->gRows, row);
    QCOMPARE(gWarnings.size(), 1);
    QVERIFY2(gWarnings.first().contains("\"projector\""), qPrintable(gWarnings.first()));
    // The choice stays, marked as missing.
    QCOMPARE(w->gWindScrnAudi, QString("projector"));
    const QComboBox *C = w->diaSett->cmbScrnAudi;
    QCOMPARE(C->currentText(), QString("projector (not plugged in)"));
    // Other screens coming and going say nothing more.
    QVERIFY(fScreens({{"laptop", kLaptop}, {"other", kProjector}}));
    QTRY_COMPARE(w->diaSett->cmbScrnAudi->count(), 4);
    QCOMPARE(w->fraRows->window(), w->winFram);
    QVERIFY(fScreens({{"laptop", kLaptop}}));
    QTRY_COMPARE(w->diaSett->cmbScrnAudi->count(), 3);
    QCOMPARE(gWarnings.size(), 1);
    // A step while it is away still works.
    w->fButtNext();
    const QString sNext = kelvotest::fShown(w);
    const int next = w->gRows;

    // Plugged in again: the display goes back to it, the title with it.
    QVERIFY(fScreens({{"laptop", kLaptop}, {"projector", kProjector}}));
    QTRY_COMPARE(w->fraRows->window(), w->winAudi);
    QCOMPARE(w->winAudi->geometry(), kProjector);
    QVERIFY(w->winAudi->isVisible());
    off = fOff(kLaptop, kProjector);
    QVERIFY2(off.isEmpty(), qPrintable(off.join("; ")));
    QCOMPARE(kelvotest::fShown(w), sNext);
    QCOMPARE(w->gRows, next);
    QCOMPARE(w->fraRows->iW, iRowsW);
    QCOMPARE(gWarnings.size(), 1);
    // Gone once more: said again.
    QVERIFY(fScreens({{"laptop", kLaptop}}));
    QTRY_COMPARE(gWarnings.size(), 2);
    QVERIFY(fScreens({{"laptop", kLaptop}, {"projector", kProjector}}));
    QTRY_COMPARE(w->fraRows->window(), w->winAudi);
    w->fSettShow();
}

void tst_audience::pointerHides()
{
    QVERIFY(fChoose("projector"));
    QTRY_COMPARE(w->fraRows->window(), w->winAudi);
    // Resting over the audience's background: hidden.
    w->fWindCursMove(w->winAudi);
    w->fWindCursHide();
    QVERIFY(w->gCursHide);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    // Over the bar it comes back, and stays.
    w->fWindCursMove(w->fraMenu);
    QVERIFY(!w->gCursHide);
    w->fWindCursHide();
    QVERIFY(!w->gCursHide);
}

void tst_audience::keptInGeneralSettings()
{
    QVERIFY(fChoose("projector"));
    kelvotest::fAnswerModal("OK");
    w->gConf = 1;
    QVERIFY(w->fConfWrit());
    QFile gene(w->gHome + "kelvo.cfg");
    QVERIFY(gene.open(QIODevice::ReadOnly));
    QVERIFY(gene.readAll().contains("\r\nScrnAudi=projector "));

    // The whole desktop for now; reading the general settings brings the
    // projector back, with the bar placed on the laptop.
    QVERIFY(fChoose(""));
    QTRY_COMPARE(w->fraRows->window(), w->winFram);
    w->fConfRead();
    QCOMPARE(w->gWindScrnAudi, QString("projector"));
    QCOMPARE(w->fraRows->window(), w->winAudi);
    QCOMPARE(w->diaSett->cmbScrnAudi->currentData().toString(), QString("projector"));
    QStringList off = fOff(kLaptop, kProjector);
    QVERIFY2(off.isEmpty(), qPrintable(off.join("; ")));

    // A title file's own settings leave the choice alone.
    QFile own(dir.path() + "/show.cfg");
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.write("ScrnAudi=\r\n");
    own.close();
    w->gFile = dir.path() + "/show.txt";
    w->gConf = 2;
    w->fConfRead();
    QCOMPARE(w->gWindScrnAudi, QString("projector"));
    QCOMPARE(w->fraRows->window(), w->winAudi);
}

void tst_audience::absentFromTheStart()
{
    // The laptop alone, the whole desktop in force; the general settings name
    // a projector that is not there. Nothing moves, and that is said once.
    QVERIFY(fScreens({{"laptop", kLaptop}}));
    QVERIFY(fChoose(""));
    QTRY_VERIFY(!w->gWindScrnPend);
    const QRect bar = fGlobal(w->fraMenu);
    gWarnings.clear();
    QFile gene(w->gHome + "kelvo.cfg");
    QVERIFY(gene.open(QIODevice::WriteOnly));
    gene.write("ScrnAudi=beamer\r\n");
    gene.close();
    w->gConf = 1;
    w->fConfRead();
    QCOMPARE(w->gWindScrnAudi, QString("beamer"));
    QCOMPARE(gWarnings.size(), 1);
    QVERIFY2(gWarnings.first().contains("\"beamer\""), qPrintable(gWarnings.first()));
    QCOMPARE(fGlobal(w->fraMenu), bar);
    QCOMPARE(w->fraRows->window(), w->winFram);
    QCOMPARE(w->diaSett->cmbScrnAudi->currentText(), QString("beamer (not plugged in)"));
    // Read again: nothing more to say.
    w->fConfRead();
    QCOMPARE(gWarnings.size(), 1);
}

void tst_audience::cleanupTestCase()
{
    delete w;
    qInstallMessageHandler(gPrevious);
}

int main(int argc, char **argv)
{
    kelvotest::fSandbox();
    // Two screens from the start; the tests change them as they go.
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" KELVO_TEST_DATA "/screen_laptop_projector.json");
    qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    tst_audience tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_audience.moc"
