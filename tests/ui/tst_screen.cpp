// SPDX-License-Identifier: GPL-3.0-or-later
// The screen changing while the program runs (a projector switched to
// another mode, plugged in or out): the bounds follow, the background covers
// the new screen, every part and open window lies wholly on it, what still
// fits keeps its place, and the title on air stays on air at the new width.
// The virtual screen is changed through the offscreen platform itself, so
// the program sees the toolkit's own screen signals.
#include "Kelvo_diaButt.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_pickSkin.h"
#include "Kelvo_rowSkin.h"
#include "Kelvo_winMain.h"
#include "kelvo_uishow.h"
#include "kelvo_uiscrn.h"
#include "kelvo_uitest.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

namespace {
using kelvotest::fRect;
using kelvotest::fScreens;

bool fMain(const QSize &size) { return fScreens({{"main", QRect(QPoint(0, 0), size)}}); }

} // namespace

class tst_screen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fileOpenedAfterChange(); // first: no file has been opened yet
    void showOnAir();
    void follows_data();
    void follows();
    void modalFollows_data();
    void modalFollows();
    void placesThatFitStay();
    void primaryScreenReplaced(); // last: leaves another screen

private:
    // Every part and open window not wholly on the screen, by name and place.
    QStringList fOff() const;
    // The screen is now size; the program has followed it.
    bool fTo(const QSize &size);
    // The geometry the operator would see, to compare before and after.
    QList<QRect> fPlaces() const;

    winMain *w = nullptr;
    QTemporaryDir dir;
    QString sOnAir; // the title on air
    int iRowsW = 0; // the display's width on the big screen
};

void tst_screen::initTestCase()
{
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1920, 1080));
    w = new winMain;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
    w->fWindLogoHide();
}

void tst_screen::fileOpenedAfterChange()
{
    // The grid window is hidden until a file is opened; the screen changes
    // before that, and again while the settings choice of the file is open.
    // The file shows the window, and the bar beside it, on the new screen,
    // and they follow the next change too.
    QVERIFY(!w->gGridShow);
    QVERIFY(fTo({1280, 720}));
    QVERIFY(fTo({1920, 1080}));
    bool bShrunk = false;
    kelvotest::fAnswerModal("Confirm", nullptr, [&](QWidget *) { bShrunk = fTo({1280, 720}); });
    w->fFileDialRepo(kelvotest::fWrite(dir, "after.srt",
                                       "1\n00:00:01,000 --> 00:00:02,000\nAlpha\n\n"
                                       "2\n00:00:03,000 --> 00:00:04,000\nBeta\n\n"));
    QVERIFY(bShrunk);
    QVERIFY(w->gGridShow && w->gAuto);
    QStringList off = fOff();
    QVERIFY2(off.isEmpty(), qPrintable(off.join("; ")));
    QCOMPARE(w->diaGrid->geometry().bottom() + 1, w->fraMenu->geometry().top());
    QVERIFY(fTo({1920, 1080}));
    off = fOff();
    QVERIFY2(off.isEmpty(), qPrintable(off.join("; ")));
    QVERIFY(w->fraMenu->geometry().bottom() >= 1080 - 2);
    QCOMPARE(w->diaGrid->geometry().bottom() + 1, w->fraMenu->geometry().top());
}

void tst_screen::showOnAir()
{
    // A first title wider than a 1280-pixel screen, narrower than 1920.
    const QByteArray wide = "The first title of the evening runs on and on across the whole "
                            "width of the picture, further than a small screen shows";
    kelvotest::fLoad(w, kelvotest::fWrite(dir, "show.txt", wide + "\nSecond\\two lines\nThird\n"));
    QVERIFY(w->gWork && !w->gAuto);
    iRowsW = w->fraRows->iW;
    QVERIFY2(iRowsW > 1278 && iRowsW < 1918, qPrintable(QString::number(iRowsW)));
    w->fButtNext();
    sOnAir = kelvotest::fShown(w);
    QVERIFY(sOnAir.contains("first title"));

    // Open windows: the settings window and a colour picker.
    w->fSettShow();
    QVERIFY(w->gSettShow);
    w->fRowsColoDial();
    QVERIFY(w->diaColoText && w->diaColoText->isVisible());
    QVERIFY(fOff().isEmpty());
}

QStringList tst_screen::fOff() const
{
    const QRect screen(0, 0, w->objWind.widt, w->objWind.heig);
    const QList<QWidget *> parts = kelvotest::fParts(w->winWind);
    QStringList off;
    for (QWidget *p : std::as_const(parts)) {
        if (!p->isVisible() || p == w->winFram)
            continue;
        if (!screen.contains(p->frameGeometry()))
            off << QString("%1 at %2").arg(p->metaObject()->className(), fRect(p->frameGeometry()));
    }
    return off;
}

bool tst_screen::fTo(const QSize &size)
{
    if (!fMain(size))
        return false;
    return QTest::qWaitFor([&]() {
        return w->objWind.widt == size.width() && w->objWind.heig == size.height();
    });
}

QList<QRect> tst_screen::fPlaces() const
{
    return {w->fraRows->geometry(), w->fraMenu->geometry(), w->diaGrid->geometry(),
            w->diaSett->geometry(), w->diaColoText->geometry(), w->texRow1->geometry()};
}

void tst_screen::follows_data()
{
    QTest::addColumn<QList<QSize>>("sizes"); // one after another, from 1920 x 1080
    const QSize big(1920, 1080);
    QTest::newRow("to 1280 x 720 and back") << QList<QSize>{{1280, 720}, big};
    QTest::newRow("to 1024 x 768, 800 x 600, back") << QList<QSize>{{1024, 768}, {800, 600}, big};
    QTest::newRow("taller than wide") << QList<QSize>{{1080, 1920}, big};
    QTest::newRow("bigger, then back") << QList<QSize>{{2560, 1440}, big};
}

void tst_screen::follows()
{
    QFETCH(QList<QSize>, sizes);
    const QList<QRect> before = fPlaces();
    const int row = w->gRows;
    const int iBarGap = w->objWind.heig - 1 - w->fraMenu->geometry().bottom(); // below the bar
    QVERIFY(iBarGap == 0 || iBarGap == 1);
    for (const QSize &size : sizes) {
        QVERIFY2(fTo(size), qPrintable(QString("%1x%2").arg(size.width()).arg(size.height())));
        const QRect screen(QPoint(0, 0), size);
        // Bounds and the background.
        QCOMPARE(w->objWind.basW, size.width() - 2);
        QCOMPARE(w->objWind.midW, size.width() / 2);
        QCOMPARE(w->objRowsWidt.maxi, size.width() - 2);
        QCOMPARE(w->diaSett->spiRowsDimH->maximum(), size.width() - 2);
        QCOMPARE(w->winWind->geometry(), screen);
        QCOMPARE(w->fraMenu->iPb, size.height() - 1);
        QCOMPARE(w->diaColoText->iPr, size.width() - 1);
        const QStringList off = fOff();
        QVERIFY2(off.isEmpty(), qPrintable(off.join("; ")));

        // The display: as wide as it was where that fits, centred as it was,
        // the title still on air and painted at the new width.
        QCOMPARE(w->fraRows->iW, qMin(iRowsW, size.width() - 2));
        QVERIFY(qAbs(w->gRowsHcen - size.width() / 2) <= 1);
        QCOMPARE(w->gRows, row);
        QCOMPARE(kelvotest::fShown(w), sOnAir);
        QCOMPARE(w->texRow1->pixmap().width(), w->fraRows->iW);
        QCOMPARE(w->diaSett->spiRowsDimH->value(), w->fraRows->iW);

        // The bar at the bottom, the linked grid window just above it, both centred.
        const QRect bar = w->fraMenu->geometry();
        QCOMPARE(bar.bottom(), size.height() - 1 - iBarGap);
        QVERIFY(qAbs(bar.center().x() - size.width() / 2) <= 1);
        QCOMPARE(w->diaGrid->geometry().bottom() + 1, bar.top());
        // The open windows beside the bar still.
        QCOMPARE(w->diaSett->geometry().bottom() + 1, bar.top());
        QCOMPARE(w->diaColoText->geometry().bottom() + 1, bar.top());

        // The test card's lines cover the new screen, its last lines on the
        // last row and column, the bar's label with the bar's new figures.
        QCOMPARE(w->fraTestLine->geometry(), screen);
        QCOMPARE(w->labTestHori.size(), size.height() / w->gTestSpaH + 1);
        QCOMPARE(w->labTestVert.size(), size.width() / w->gTestSpaV + 1);
        QCOMPARE(w->labTestHori.last()->geometry(), QRect(0, size.height() - 1, size.width(), 1));
        QCOMPARE(w->labTestVert.last()->geometry().height(), size.height());
        QVERIFY(w->labTestVert.last()->x() <= size.width() - 1);
        QVERIFY(w->labTestVert.last()->isVisibleTo(w->fraTestLine));
    }
    // Back on the first screen, everything is where it was.
    QCOMPARE(fPlaces(), before);
}

void tst_screen::modalFollows_data()
{
    QTest::addColumn<bool>("quit"); // the quit dialog, else a message box
    QTest::newRow("quit dialog") << true;
    QTest::newRow("message box") << false;
}

void tst_screen::modalFollows()
{
    QFETCH(bool, quit);
    QStringList shrunk, grown;
    QRect button; // its first button, where it can be clicked
    QTimer::singleShot(0, [&]() {
        // Whatever is found, the window ends, and with it its event loop.
        struct close
        {
            winMain *w;
            bool quit;
            ~close()
            {
                if (quit)
                    w->fWindExitCanc();
                else if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    box->done(0);
            }
        } atEnd{w, quit};
        QTRY_VERIFY(QApplication::activeModalWidget());
        QWidget *modal = QApplication::activeModalWidget();
        const QRect dial = modal->frameGeometry();
        QCOMPARE(dial.bottom() + 1, w->fraMenu->geometry().top());
        QVERIFY(fTo({1280, 720}));
        shrunk = fOff();
        const QPushButton *first = modal->findChildren<QPushButton *>().value(0);
        QVERIFY(first);
        button = QRect(first->mapToGlobal(QPoint(0, 0)), first->size());
        QCOMPARE(modal->frameGeometry().bottom() + 1, w->fraMenu->geometry().top());
        QVERIFY(fTo({1920, 1080}));
        grown = fOff();
        QCOMPARE(modal->frameGeometry(), dial);
    });
    if (quit)
        w->fWindExitDial(); // modal until closed
    else
        w->fWindMess("A message|on two lines", "OK", QString());
    QVERIFY(!w->gExitDial);
    QVERIFY2(shrunk.isEmpty(), qPrintable(shrunk.join("; ")));
    QVERIFY2(QRect(0, 0, 1280, 720).contains(button), qPrintable(fRect(button)));
    QVERIFY2(grown.isEmpty(), qPrintable(grown.join("; ")));
}

void tst_screen::placesThatFitStay()
{
    // The operator unlinked the grid window and put it and the bar where
    // they fit on the small screen as well; the display frame is narrowed.
    if (w->diaGrid->bLink)
        w->fGridLink();
    QVERIFY(!w->diaGrid->bLink && !w->fraMenu->bLink);
    w->diaGrid->fGridSizeHori(false, w->diaGrid->x() + 700);
    w->diaGrid->move(100, 200);
    w->fraMenu->iX = 30;
    w->fraMenu->iY = 40;
    w->fraMenu->move(30, 40);
    w->fRowsDimH(600);
    w->fraRows->iX = 50;
    w->fraRows->iY = 400;
    w->fRowsFram();
    const QRect grid = w->diaGrid->geometry();
    const QRect bar = w->fraMenu->geometry();
    const QRect rows = w->fraRows->geometry();

    QVERIFY(fTo({1280, 720}));
    QCOMPARE(w->diaGrid->geometry(), grid);
    QCOMPARE(w->fraMenu->geometry(), bar);
    QCOMPARE(w->fraRows->geometry(), rows);
    QCOMPARE(w->texRow1->pixmap().width(), 600);
    QVERIFY(fTo({1920, 1080}));
    QCOMPARE(w->diaGrid->geometry(), grid);
    QCOMPARE(w->fraMenu->geometry(), bar);
    QCOMPARE(w->fraRows->geometry(), rows);

    // One that does not fit any more is brought back, only as far as it must.
    w->fraRows->iX = 1300;
    w->fRowsFram();
    QVERIFY(fTo({1280, 720}));
    // A pixel short of the edge, as the display is always kept.
    QCOMPARE(w->fraRows->geometry(), QRect(1280 - 600 - 1, 400, 600, rows.height()));
    const QStringList off = fOff();
    QVERIFY2(off.isEmpty(), qPrintable(off.join("; ")));
    QVERIFY(fTo({1920, 1080}));
}

void tst_screen::primaryScreenReplaced()
{
    // A projector is plugged in beside the screen, then the screen the
    // program was on is unplugged and the projector takes its place.
    QVERIFY(fScreens({{"main", QRect(0, 0, 1920, 1080)}, {"projector", QRect(1920, 0, 1366, 768)}}));
    QTRY_COMPARE(QGuiApplication::screens().size(), 2);
    QVERIFY(fScreens({{"projector", QRect(0, 0, 1366, 768)}}));
    QTRY_COMPARE(w->objWind.widt, 1366);
    QCOMPARE(w->objWind.heig, 768);
    QCOMPARE(w->winWind->geometry(), QRect(0, 0, 1366, 768));
    const QStringList off = fOff();
    QVERIFY2(off.isEmpty(), qPrintable(off.join("; ")));
    QCOMPARE(kelvotest::fShown(w), sOnAir);
    // And that one is followed in turn.
    QVERIFY(fScreens({{"projector", QRect(0, 0, 1280, 1024)}}));
    QTRY_COMPARE(w->objWind.widt, 1280);
    QCOMPARE(w->objWind.heig, 1024);
}

int main(int argc, char **argv)
{
    kelvotest::fSandbox();
    // A screen of its own, changed by the tests; the plain offscreen
    // platform, whose interface takes a new set of screens.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KELVO_TEST_DATA "/screen_1920x1080.json");
    qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    tst_screen tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_screen.moc"
