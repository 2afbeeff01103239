// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window: its controls, opening and closing it, the style
// commands, the Advanced page, the figures that follow the frame, the
// settings choice and the Save / Load page.
#include "Kelvo_diaButt.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_diaSkin.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_messSkin.h"
#include "Kelvo_pickSkin.h"
#include "Kelvo_rowSkin.h"
#include "Kelvo_winMain.h"
#include "kelvo_uiopen.h"
#include "kelvo_uisett.h"
#include "kelvo_uishow.h"
#include "kelvo_uitest.h"
#include "kelvo_uilang.h"

#include "SettingsFile.h"

#include <QCheckBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTextDocument>
#include <QToolTip>
#include <QColorDialog>
#include <QFontDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace kelvotest;

class tst_sett : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void spinBoxes_data();
    void spinBoxes();
    void pagesHoldTheirControls();
    void advancedControlsUncovered();
    void buttonBeforeAnyFile();
    void showAndClose();
    void jumpStepOnlyForSubRip();
    void styleTargets_data();
    void styleTargets();
    void alignment_data();
    void alignment();
    void advancedBoxes_data();
    void advancedBoxes();
    void advancedFonts_data();
    void advancedFonts();
    void redTextForAllLinesOnScreen();
    void allLinesReachLinesNotInUse_data();
    void allLinesReachLinesNotInUse();
    void allLinesSpacingWhileHidden();
    void pickerFollowsLastTarget();
    void smallFontRaised();
    void advancedHeightTakesAllBoxes();
    void advancedCoversFollowFile();
    void statistics();
    void dragStopsAtLeftEdge();
    void choicePreselection_data();
    void choicePreselection();
    void choiceIgnoresEscape();
    void choicePassesShowKeys();
    void saveFileWithoutTitleFile();
    void loadWithoutTitleFile();
    void loadCancelChangesNothing();
    void languageOfSettingsFile();
    void languageTextsShownAsTyped();
    void titleMarkupLoadsNothing();
    void textsFitTheirWidgets();
    void spinValuesFitTheirEdits();
    void separatorsUncovered();

private:
    QString fTextFile(int iLines);
    // Built in initTestCase once the language file is in place, and used by all tests after that.
    winMain *w = nullptr;
    // Holds the title files the tests write; Qt deletes the folder together with the test object.
    QTemporaryDir dir;
};

namespace {
// Another language, put in the working folder before the window is built
// (with the English entries after it, so that it lacks no key).
const char *const kOther = "[Deutsch]\n"
                           "butExit             Beenden\n"
                           "butOkOk             OK\n"
                           "tabSett0            Anzeige\n"
                           "texRowsFram         Textrahmen:\n";

// Columns of a picture that hold light ink (text), between rows y0 and y1.
QList<int> fInkColumns(const QImage &img, int y0, int y1, int iMini = 140)
{
    QList<int> cols;
    for (int x = 0; x < img.width(); ++x)
        for (int y = y0; y <= y1; ++y)
            if (qGray(img.pixel(x, y)) >= iMini) {
                cols.append(x);
                break;
            }
    return cols;
}

// The tooltip on screen, or null.
QWidget *fTipShown()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible())
            return top;
    return nullptr;
}

// Counts only nearly full red. An edge pixel half blended with black, about (128, 0, 0), fails the
// first limit, and white (255, 255, 255) fails the second.
bool fIsRed(QRgb p) { return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60; }

// Adds one for each pixel that fIsRed accepts, as a bool adds 0 or 1. A null image has no rows and
// gives 0 as well, so a count of 0 alone does not prove that something was painted.
int fCountRed(const QImage &img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += fIsRed(img.pixel(x, y));
    return n;
}

// The settings files of the tests' home and working folders, gone.
void fForgetSettings(winMain *w)
{
    // A settings file that does not exist just makes remove return false, which is ignored. The
    // second path belongs to the title file in gFile at this moment, so a caller that changes
    // gFile does so before calling here.
    QFile::remove(w->fConfPath(1));
    if (!w->gFile.isEmpty())
        QFile::remove(w->fConfPath(2));
}
} // namespace

void tst_sett::initTestCase()
{
    QFile other("Kelvo_Lang.txt");
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write(kelvotest::fLangWhole(kOther));
    other.close();
    w = new winMain;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
}

void tst_sett::init()
{
    fForgetSettings(w);
    if (w->gSettShow)
        w->fSettClos(); // as its close button does
}

// Runs after a failed test too. A window opened through the program is closed through the program,
// so that fSettClos can do its own work; init only forces the state.
void tst_sett::cleanup()
{
    if (w->gSettShow)
        w->fSettClos();
}

QString tst_sett::fTextFile(int iLines)
{
    QStringList titles;
    for (int i = 1; i <= 5; ++i) {
        QStringList lines;
        for (int l = 1; l <= iLines; ++l)
            lines << QString("Title %1 line %2").arg(i).arg(l);
        titles << lines.join("\\");
    }
    return fWrite(dir, QString("show%1.txt").arg(iLines), titles.join("\n").toUtf8() + "\n");
}

// One row for each control checked, found by its object name. The limits are doubles so that
// whole-number and decimal boxes fit the same columns. In the spiShed names the last digit is the
// line, with 0 for the column of all lines.
void tst_sett::spinBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place"); // on its page
    QTest::addColumn<double>("mini");
    QTest::addColumn<double>("maxi");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("suffix");
    // The largest width is the test screen's 1920 pixels less 2.
    QTest::newRow("width") << "spiRowsDimH" << QPoint(211, 37) << 100.0 << 1918.0 << 2.0 << "";
    QTest::newRow("height") << "spiRowsDimV" << QPoint(211, 62) << 0.0 << 100.0 << 1.0 << "";
    QTest::newRow("spacing") << "spiRowsSpac" << QPoint(311, 37) << -20.0 << 200.0 << 1.0 << "";
    QTest::newRow("outline") << "spiRowsOutl" << QPoint(211, 147) << 0.0 << 30.0 << 1.0 << "";
    QTest::newRow("rotation") << "spiRowsRota" << QPoint(311, 147) << -5.0 << 5.0 << 0.1 << "°";
    QTest::newRow("jump step") << "spiJumpBase" << QPoint(10, 165) << 0.1 << 1.0 << 0.1 << "s";
    QTest::newRow("line 2 height") << "spiShedHei2" << QPoint(339, 94) << 0.0 << 100.0 << 1.0
                                   << "";
    QTest::newRow("line 3 spacing") << "spiShedSpa3" << QPoint(429, 118) << -20.0 << 200.0
                                    << 1.0 << "";
    QTest::newRow("all rotation") << "spiShedRot0" << QPoint(609, 142) << -5.0 << 5.0 << 0.1
                                  << "°";
    QTest::newRow("line 4 outline") << "spiShedOut4" << QPoint(519, 212) << 0.0 << 30.0 << 1.0
                                    << "";
}

void tst_sett::spinBoxes()
{
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    QFETCH(double, mini);
    QFETCH(double, maxi);
    QFETCH(double, step);
    QFETCH(QString, suffix);
    // The common base class finds both QSpinBox and QDoubleSpinBox; which one it is gets decided
    // below.
    QAbstractSpinBox *box = w->diaSett->findChild<QAbstractSpinBox *>(name);
    QVERIFY(box);
    QWidget *page = box->parentWidget();
    // Climbs from the box to its tab page. QTabWidget keeps its pages in an inner stacked widget,
    // so the page is the widget whose grandparent is tabSett. A box on no page would end the climb
    // at the top window, and the place compared next would be measured from there.
    while (page && page->parentWidget() && page->parentWidget()->parentWidget() != w->diaSett->tabSett)
        page = page->parentWidget();
    QCOMPARE(box->mapTo(page, QPoint(0, 0)), place);
    if (auto *i = qobject_cast<QSpinBox *>(box)) {
        QCOMPARE(double(i->minimum()), mini);
        QCOMPARE(double(i->maximum()), maxi);
        QCOMPARE(double(i->singleStep()), step);
        QCOMPARE(i->suffix(), suffix);
    } else {
        auto *d = qobject_cast<QDoubleSpinBox *>(box);
        QVERIFY(d);
        QCOMPARE(d->minimum(), mini);
        QCOMPARE(d->maximum(), maxi);
        QCOMPARE(d->singleStep(), step);
        // With one decimal the box can show steps of 0.1; with none, a step would be rounded away.
        QCOMPARE(d->decimals(), 1);
        QCOMPARE(d->suffix(), suffix);
    }
}

void tst_sett::pagesHoldTheirControls()
{
    diaSettSkin *S = w->diaSett;
    QCOMPARE(S->size(), QSize(690, 310));
    QCOMPARE(S->tabSett->geometry(), QRect(3, 32, 686, 276));
    QCOMPARE(S->tabSett->count(), 4);
    QCOMPARE(S->tabSett->tabText(3), QString("Save / Load"));
    // Push buttons: an icon and a blank before their text.
    QCOMPARE(S->butTextBack->text(), QString(" Colour"));
    QVERIFY(!S->butTextBack->icon().isNull());
    QCOMPARE(S->butTextBack->parentWidget()->geometry(), QRect(405, 30, 75, 40));
    // Tool buttons show their text as tooltip.
    QCOMPARE(S->butLocaUpup->text(), QString("Up"));
    QCOMPARE(S->butLocaUpup->pos(), QPoint(29, 7));
    QCOMPARE(S->butVertBott->pos(), QPoint(51, 7));
    // Captions take the key of their name.
    QCOMPARE(S->texRowsLoca->text(), QString("Position"));
    QCOMPARE(S->texRowsLoca->pos(), QPoint(105, 10));
    QCOMPARE(S->labTextAliV->minimumWidth(), 80);
    QCOMPARE(S->labVers->text(), "Version " + w->gVers);
    // Its right edge on the separator's, at least as wide as planned.
    QCOMPARE(S->labVers->geometry().right() + 1, 675);
    QCOMPARE(S->labVers->y(), 217);
    QCOMPARE(S->labVers->height(), 25);
    QVERIFY(S->labVers->width() >= 75);
    // General page.
    QCOMPARE(S->radLangEngl->text(), QString("English"));
    QVERIFY(S->radLangEngl->isChecked());
    QVERIFY(S->radLangOthe->isEnabled()); // ./Kelvo_Lang.txt was there at creation
    QVERIFY(S->radTaskHide->isChecked());
    QVERIFY(S->radGridDark->isChecked());
    QVERIFY(!S->chkSecoText->isChecked() && !S->chkSecoItal->isChecked());
    QCOMPARE(S->chkSecoItal->pos(), QPoint(10, 140));
    // Save / Load page: the loads that need a file stay off while none is known.
    QVERIFY(S->butSettLoaB->isEnabled());
    QCOMPARE(S->butSettSavG->minimumWidth(), 280);
    QCOMPARE(S->butSettLoaB->parentWidget()->geometry(), QRect(10, 120, 297, 95));
}

void tst_sett::advancedControlsUncovered()
{
    // Every control of every column is what the page shows at its middle:
    // no neighbour reaches over it.
    diaSettSkin *S = w->diaSett;
    S->show();
    S->tabSett->setCurrentWidget(S->tabShed);
    for (int k = 0; k <= 4; ++k) {
        QList<QWidget *> controls{S->butShedFon[k], S->butShedFor[k], S->butShedBac[k],
                                  S->butShedOut[k], S->spiShedHei[k], S->spiShedRot[k],
                                  S->spiShedOut[k], S->butShedHoL[k], S->butShedHoC[k],
                                  S->butShedHoR[k], S->butShedVeT[k], S->butShedVeC[k],
                                  S->butShedVeB[k]};
        if (k < 4)
            controls << S->spiShedSpa[k];
        for (QWidget *c : controls) {
            QWidget *top = S->tabShed->childAt(c->geometry().center());
            while (top && top != c && top->parentWidget() != S->tabShed)
                top = top->parentWidget();
            QVERIFY2(top == c, qPrintable(c->objectName() + " under "
                                          + (top ? top->objectName() : QString("nothing"))));
        }
    }
    S->hide();
}

void tst_sett::buttonBeforeAnyFile()
{
    // A fresh window: the button does nothing, Ctrl+S opens all the same.
    winMain v;
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(v.winFram));
    v.fWindLogoHide();
    QVERIFY(!v.gSett);
    v.butSett->click();
    QVERIFY(!v.diaSett->isVisible());
    QKeyEvent key(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::sendEvent(v.winFram, &key);
    QVERIFY(v.gSett);
    QVERIFY(v.diaSett->isVisible());
    v.butSett->click();
    QVERIFY(!v.diaSett->isVisible());
    QVERIFY(!v.gSettShow);
}

void tst_sett::showAndClose()
{
    fLoad(w, fTextFile(2));
    QVERIFY(w->gSett); // a file read allows the window
    const QImage enab = QPixmap(":/Imag/Kelvo_sett_enab.png").toImage();
    // Images of different formats can compare as unequal even with the same picture, so the icon
    // is taken at the resource's own size and converted to its format first.
    QCOMPARE(w->butSett->icon().pixmap(enab.size()).toImage().convertToFormat(enab.format()),
             enab);
    w->butSett->click();
    QVERIFY(w->gSettShow && w->diaSett->isVisible());
    // The close button reaches fSettClos.
    emit w->diaSett->sClosed();
    QVERIFY(!w->gSettShow);
    QVERIFY(!w->diaSett->isVisible());
}

void tst_sett::jumpStepOnlyForSubRip()
{
    fLoad(w, fTextFile(1));
    // isHidden tells whether the control itself was hidden. isVisible would be false in both
    // halves of this test, as the settings window is closed.
    QVERIFY(w->diaSett->spiJumpBase->isHidden());
    const QString srt = fWrite(dir, "show.srt",
                               "1\n00:00:01,000 --> 00:00:02,000\nOne\n\n"
                               "2\n00:00:03,000 --> 00:00:04,000\nTwo\n\n");
    fLoad(w, srt);
    QVERIFY(!w->diaSett->spiJumpBase->isHidden());
    QVERIFY(!w->diaSett->labJumpBase->isHidden());
}

void tst_sett::styleTargets_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QList<int>>("text");  // lines that take a text colour
    QTest::addColumn<QList<int>>("other"); // lines that take background and outline
    QTest::addColumn<bool>("page"); // through the Advanced page's buttons
    for (bool page : {false, true}) {
        const QString via = page ? ", Advanced page" : "";
        QTest::newRow(qPrintable("all lines" + via))
            << 0 << QList<int>{0, 1, 2, 3, 4} << QList<int>{0, 1, 2, 3, 4} << page;
        for (int k = 1; k <= 4; ++k)
            QTest::newRow(qPrintable(QString("line %1").arg(k) + via))
                << k << QList<int>{k} << QList<int>{k} << page;
    }
}

// A style command for line iLine (0: all lines), from the Advanced page's
// button or by its operation; false when the page has no such button.
static bool fStylPress(winMain *w, bool bPage, int iLine, const char *pButt,
                       void (winMain::*pSlot)())
{
    if (!bPage) {
        (w->*pSlot)();
        return true;
    }
    auto *b = w->diaSett->findChild<QPushButton *>(pButt + QString::number(iLine));
    if (!b)
        return false;
    b->click();
    return true;
}

void tst_sett::styleTargets()
{
    QFETCH(int, target);
    QFETCH(QList<int>, text);
    QFETCH(QList<int>, other);
    QFETCH(bool, page);
    using Slot = void (winMain::*)();
    const Slot colo[5] = {&winMain::fRowsColo, &winMain::fRowsCol1, &winMain::fRowsCol2,
                          &winMain::fRowsCol3, &winMain::fRowsCol4};
    const Slot back[5] = {&winMain::fRowsBack, &winMain::fRowsBac1, &winMain::fRowsBac2,
                          &winMain::fRowsBac3, &winMain::fRowsBac4};
    const Slot outl[5] = {&winMain::fRowsOutl, &winMain::fRowsOut1, &winMain::fRowsOut2,
                          &winMain::fRowsOut3, &winMain::fRowsOut4};
    for (int k = 0; k <= 4; ++k) {
        w->fRowsObj(k).colF = QColor("#ffffff");
        w->fRowsObj(k).colB = QColor("#000000");
        w->fRowsObj(k).colO = QColor("#000000");
    }
    // Through the pickers, as the operator chooses.
    QVERIFY(fStylPress(w, page, target, "butShedFor", colo[target]));
    QVERIFY(w->gColoDial && w->diaColoText);
    w->diaColoText->fColorGet(QColor("#ff0000"));
    QVERIFY(fStylPress(w, page, target, "butShedBac", back[target]));
    QVERIFY(w->gBackDial && w->diaColoBack);
    w->diaColoBack->fColorGet(QColor("#0000ff"));
    QVERIFY(fStylPress(w, page, target, "butShedOut", outl[target]));
    QVERIFY(w->gOutlDial && w->diaColoOutl);
    w->diaColoOutl->fColorGet(QColor("#00ff00"));
    QVERIFY(!w->gColoDial && !w->gBackDial && !w->gOutlDial);
    for (int k = 0; k <= 4; ++k) {
        const objRows &R = w->fRowsObj(k);
        QCOMPARE(R.colF.name(), QString(text.contains(k) ? "#ff0000" : "#ffffff"));
        QCOMPARE(R.colB.name(), QString(other.contains(k) ? "#0000ff" : "#000000"));
        QCOMPARE(R.colO.name(), QString(other.contains(k) ? "#00ff00" : "#000000"));
    }
    QCOMPARE(w->gRowsColo, QString("#ff0000"));
    QCOMPARE(w->gRowsBack, QString("#0000ff"));
    // The next all-lines text colour picker starts at the last choice; the
    // background picker at line 0's own.
    w->fRowsColo();
    QCOMPARE(w->diaColoText->diaColo->currentColor().name(), QString("#ff0000"));
    w->fRowsColo();
    w->fRowsBack();
    QCOMPARE(w->diaColoBack->diaColo->currentColor().name(), w->objRow0.colB.name());
    w->fRowsBack();
    QVERIFY(!w->gColoDial && !w->gBackDial);
}

void tst_sett::alignment_data()
{
    QTest::addColumn<QString>("button"); // on the Display page or the Advanced column of line 2
    QTest::addColumn<bool>("hori");
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("lines");
    QTest::newRow("left, all") << "butHoriLeft" << true << -1 << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("centre, all") << "butHoriCent" << true << 0 << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("right, all") << "butHoriRigh" << true << 1 << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("top, all") << "butVertTopy" << false << 1 << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("middle, all") << "butVertCent" << false << 0 << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("bottom, all") << "butVertBott" << false << -1 << QList<int>{0, 1, 2, 3, 4};
    // Every button of every column of the Advanced page.
    const struct {
        const char *name, *butt;
        bool hori;
        int value;
    } kinds[] = {{"left", "HoL", true, -1},  {"centre", "HoC", true, 0},
                 {"right", "HoR", true, 1},  {"top", "VeT", false, 1},
                 {"middle", "VeC", false, 0}, {"bottom", "VeB", false, -1}};
    for (int k = 0; k <= 4; ++k)
        for (const auto &a : kinds) {
            const QString where = k ? QString("line %1").arg(k) : QString("all-lines column");
            QTest::newRow(qPrintable(QString(a.name) + ", " + where))
                << QString("butShed%1%2").arg(a.butt).arg(k) << a.hori << a.value
                << (k ? QList<int>{k} : QList<int>{0, 1, 2, 3, 4});
        }
}

void tst_sett::alignment()
{
    QFETCH(QString, button);
    QFETCH(bool, hori);
    QFETCH(int, value);
    QFETCH(QList<int>, lines);
    const int start = 7; // no alignment the buttons give
    for (int k = 0; k <= 4; ++k)
        (hori ? w->fRowsObj(k).hori : w->fRowsObj(k).vert) = start;
    auto *b = w->diaSett->findChild<QToolButton *>(button);
    QVERIFY(b);
    b->click();
    for (int k = 0; k <= 4; ++k)
        QCOMPARE(hori ? w->fRowsObj(k).hori : w->fRowsObj(k).vert,
                 lines.contains(k) ? value : start);
    // Centres all lines again, so that neither the 7 nor the last row's alignment reaches the
    // tests after this one.
    for (int k = 0; k <= 4; ++k)
        w->fRowsObj(k).hori = w->fRowsObj(k).vert = 0;
}

void tst_sett::advancedBoxes_data()
{
    QTest::addColumn<QString>("box"); // a box of the Advanced page
    QTest::addColumn<int>("line");    // its column, 0 for all lines
    QTest::addColumn<double>("step"); // what the test adds to its value
    const struct {
        const char *name, *box;
        double step;
    } kinds[] = {{"height", "Hei", 3}, {"spacing", "Spa", 4}, {"rotation", "Rot", 1.5},
                 {"outline", "Out", 2}};
    for (const auto &b : kinds)
        for (int k = 0; k <= 4; ++k) {
            if (QString(b.box) == "Spa" && k == 4)
                continue; // the last line has no spacing below it
            const QString where = k ? QString("line %1").arg(k) : QString("all lines");
            QTest::newRow(qPrintable(QString(b.name) + ", " + where))
                << QString("spiShed%1%2").arg(b.box).arg(k) << k << b.step;
        }
}

void tst_sett::advancedBoxes()
{
    // One box changed alone reaches its own line (or all lines from the
    // first column) and no other.
    QFETCH(QString, box);
    QFETCH(int, line);
    QFETCH(double, step);
    fLoad(w, fTextFile(4));
    const QString kind = box.mid(7, 3);
    auto field = [&](int k) -> double {
        const objRows &R = w->fRowsObj(k);
        return kind == "Hei" ? R.heig : kind == "Spa" ? R.spac : kind == "Rot" ? R.rota : R.outl;
    };
    auto *spin = w->diaSett->findChild<QAbstractSpinBox *>(box);
    QVERIFY(spin);
    auto set = [](QAbstractSpinBox *pBox, double dValue) {
        if (auto *i = qobject_cast<QSpinBox *>(pBox))
            i->setValue(qRound(dValue));
        else
            qobject_cast<QDoubleSpinBox *>(pBox)->setValue(dValue);
    };
    QList<double> before;
    for (int k = 0; k <= 4; ++k)
        before << field(k);
    const double value = before[line] + step;
    set(spin, value);
    for (int k = 0; k <= 4; ++k) {
        if (kind == "Spa" && k == 4)
            continue;
        QCOMPARE(field(k), line == 0 || k == line ? value : before[k]);
    }
    // Back as they were, through their boxes.
    for (int k = 0; k <= 4; ++k)
        if (auto *b = w->diaSett->findChild<QAbstractSpinBox *>(box.left(10) + QString::number(k)))
            set(b, before[k]);
}

void tst_sett::advancedFonts_data()
{
    QTest::addColumn<int>("line"); // the column of the font button, 0 for all lines
    for (int k = 0; k <= 4; ++k)
        QTest::newRow(qPrintable(k ? QString("line %1").arg(k) : QString("all lines"))) << k;
}

void tst_sett::advancedFonts()
{
    QFETCH(int, line);
    fLoad(w, fTextFile(4));
    QVERIFY(!w->gFontDial);
    QList<int> before;
    for (int k = 0; k <= 4; ++k)
        before << w->fRowsObj(k).font.pointSize();
    const int size = before[line] + 5;
    auto *b = w->diaSett->findChild<QPushButton *>(QString("butShedFon%1").arg(line));
    QVERIFY(b);
    b->click();
    QVERIFY(w->gFontDial && w->diaFont);
    w->diaFont->fFontGet(QFont(w->gSystFontFami, size));
    QVERIFY(!w->gFontDial);
    for (int k = 0; k <= 4; ++k)
        QCOMPARE(w->fRowsObj(k).font.pointSize(), line == 0 || k == line ? size : before[k]);
    // Back as they were, through the same buttons.
    for (int k = 0; k <= 4; ++k) {
        w->diaSett->findChild<QPushButton *>(QString("butShedFon%1").arg(k))->click();
        QVERIFY(w->diaFont);
        w->diaFont->fFontGet(QFont(w->gSystFontFami, before[k]));
    }
}

void tst_sett::redTextForAllLinesOnScreen()
{
    fLoad(w, fTextFile(2));
    QVERIFY(kelvotest::fShedColo(w, 0, QColor("#ffffff")));
    w->objRow1.text = "HIH HIH"; // as a step to such a title leaves it
    w->fRowsTextForm();
    auto ink = [&]() {
        return w->fRowsLabe(1)->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    };
    QCOMPARE(fCountRed(ink()), 0);
    w->diaSett->butTextColo->click();
    QVERIFY(w->diaColoText);
    w->diaColoText->fColorGet(QColor("#ff0000"));
    QVERIFY(fCountRed(ink()) > 200); // the audience sees red letters
}

void tst_sett::allLinesReachLinesNotInUse_data()
{
    QTest::addColumn<QString>("control"); // on the Display page
    QTest::addColumn<QString>("suffix");  // of the keys the command changes
    QTest::addColumn<QString>("value");   // as written
    QTest::newRow("font") << "butFont" << "FontSize" << "26";
    QTest::newRow("text colour") << "butTextColo" << "TextColo" << "#ff0000";
    QTest::newRow("background") << "butTextBack" << "BackColo" << "#0000ff";
    QTest::newRow("outline colour") << "butRowsOutl" << "OutlColo" << "#00ff00";
    QTest::newRow("outline") << "spiRowsOutl" << "Outl" << "4";
    QTest::newRow("right") << "butHoriRigh" << "Hori" << "1";
    QTest::newRow("top") << "butVertTopy" << "Vert" << "1";
    QTest::newRow("spacing") << "spiRowsSpac" << "Spac" << "7";
    QTest::newRow("height") << "spiRowsDimV" << "Heig" << "44";
    QTest::newRow("rotation") << "spiRowsRota" << "Rota" << "1.5";
    QTest::newRow("width") << "spiRowsDimH" << "Widt" << "1200";
}

void tst_sett::allLinesReachLinesNotInUse()
{
    // A two-line file: a command for all lines, then the general settings
    // saved. Lines 3 and 4 are written with the values of all lines, so the
    // command must have changed those too.
    QFETCH(QString, control);
    QFETCH(QString, suffix);
    QFETCH(QString, value);
    fLoad(w, fTextFile(2));
    QCOMPARE(w->gGridCols, 2);
    diaSettSkin *S = w->diaSett;
    QWidget *c = S->findChild<QWidget *>(control);
    QVERIFY(c);
    if (auto *spin = qobject_cast<QSpinBox *>(c)) {
        spin->setValue(value.toInt());
    } else if (auto *real = qobject_cast<QDoubleSpinBox *>(c)) {
        real->setValue(value.toDouble());
    } else {
        qobject_cast<QAbstractButton *>(c)->click();
        if (control == "butFont") {
            QVERIFY(w->diaFont);
            w->diaFont->fFontGet(QFont(w->gSystFontFami, value.toInt()));
        } else {
            diaColoSkin *pick = control == "butTextColo"   ? w->diaColoText.data()
                                : control == "butTextBack" ? w->diaColoBack.data()
                                : control == "butRowsOutl" ? w->diaColoOutl.data()
                                                           : nullptr;
            if (pick)
                pick->fColorGet(QColor(value));
        }
    }
    fAnswerModal("OK");
    w->diaSett->butSettSavG->click();
    QCOMPARE(w->gConf, 1);
    QFile file(w->fConfPath(1));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    for (int k = 0; k <= 4; ++k) {
        if (suffix == "Spac" && k == 4)
            continue; // the last line has no spacing below it
        const QByteArray line = QString("\nRow%1%2=%3 ").arg(k).arg(suffix, value).toUtf8();
        QVERIFY2(saved.contains(line), line.constData());
    }
    // The next file of three lines shows its third line so (its heights and
    // widths follow its font, as every file's do under general settings).
    fLoad(w, fTextFile(3));
    QCOMPARE(w->gConf, 1);
    if (suffix != "Heig" && suffix != "Widt") {
        const QByteArray line = QString("\nRow3%1=%2 ").arg(suffix, value).toUtf8();
        QVERIFY2(writeSettings(w->fConfValues(), 4).contains(line), line.constData());
    }
    fForgetSettings(w);
    QVERIFY(kelvotest::fSettLoad(w->diaSett->butSettLoaB));
}

void tst_sett::allLinesSpacingWhileHidden()
{
    // A line hidden by the operator gets the spacing for all lines when it
    // is shown again.
    fLoad(w, fTextFile(4));
    w->diaSett->radShedSho[2]->click();
    QVERIFY(!w->objRow2.show);
    w->diaSett->spiRowsSpac->setValue(9);
    QCOMPARE(w->objRow2.spac, 0);
    w->diaSett->radShedSho[2]->click();
    QVERIFY(w->objRow2.show);
    for (int k = 0; k <= 3; ++k)
        QCOMPARE(w->fRowsObj(k).spac, 9);
    w->diaSett->spiRowsSpac->setValue(0);
}

void tst_sett::pickerFollowsLastTarget()
{
    // The all-lines font picker is open; line 2's font button closes it,
    // the next press opens it for line 2.
    w->fRowsFont();
    QVERIFY(w->gFontDial && w->diaFont);
    w->diaSett->butShedFon[2]->click();
    QVERIFY(!w->gFontDial);
    // The dialog goes away later than its flag, once events are processed, so the test waits for
    // the pointer to clear before it opens the next one.
    QTRY_VERIFY(!w->diaFont);
    w->diaSett->butShedFon[2]->click();
    QVERIFY(w->gFontDial);
    QCOMPARE(w->gShed, 2);
    // An alignment command in between names the target the font goes to.
    w->fRowsFont();
    w->fRowsFont();
    QVERIFY(w->gFontDial);
    w->fRowsHoriCen3();
    QFont chosen(w->gSystFontFami, 30);
    const QFont before1 = w->objRow1.font;
    w->diaFont->fFontGet(chosen);
    QCOMPARE(w->objRow3.font.pointSize(), 30);
    QCOMPARE(w->objRow1.font, before1);
    QVERIFY(!w->gFontDial);
}

void tst_sett::smallFontRaised()
{
    QVERIFY(kelvotest::fShedFont(w, 0, QFont(w->gSystFontFami, 6)));
    for (int k = 0; k <= 4; ++k)
        QCOMPARE(w->fRowsObj(k).font.pointSize(), 8);
    QCOMPARE(w->gRowsFont.pointSize(), 8);
    QVERIFY(kelvotest::fShedFont(w, 0, QFont(w->gSystFontFami, 22)));
}

void tst_sett::advancedHeightTakesAllBoxes()
{
    fLoad(w, fTextFile(4));
    diaSettSkin *S = w->diaSett;
    // Line 4's record changed without its box following: the box wins.
    w->objRow4.heig = 77;
    const int box4 = S->spiShedHei[4]->value();
    S->spiShedHei[2]->setValue(S->spiShedHei[2]->value() + 3);
    for (int k = 0; k <= 4; ++k)
        QCOMPARE(w->fRowsObj(k).heig, S->spiShedHei[k]->value());
    QCOMPARE(w->objRow4.heig, box4);
    // Spacing: line 4 has no box and keeps its own (none: no command gives it one).
    QCOMPARE(w->objRow4.spac, 0);
    QVERIFY(S->spiShedSpa[3]);
    S->spiShedSpa[1]->setValue(9);
    QCOMPARE(w->objRow1.spac, 9);
    QCOMPARE(w->objRow4.spac, 0);
    S->spiShedRot[3]->setValue(1.5);
    QCOMPARE(w->objRow3.rota, 1.5);
    S->spiShedOut[1]->setValue(5);
    QCOMPARE(w->objRow1.outl, 5);
    S->spiShedOut[1]->setValue(0);
    S->spiShedRot[3]->setValue(0.0);
}

void tst_sett::advancedCoversFollowFile()
{
    fLoad(w, fTextFile(2));
    diaSettSkin *S = w->diaSett;
    S->show();
    S->tabSett->setCurrentWidget(S->tabShed);
    // Lines 3 and 4 are not in the file: covered with their choices.
    for (int k : {3, 4}) {
        // isVisible is true only if the parents are visible as well, which is why the window and
        // the Advanced page are brought up first.
        QVERIFY(S->fraShedHid[k]->isVisible());
        QCOMPARE(S->fraShedHid[k]->geometry().top(), 28);
        QCOMPARE(S->fraShedHid[k]->height(), 205);
    }
    QVERIFY(!S->fraShedHid[2]->isVisible());
    // Hiding line 2 covers it below its choice, which stays usable.
    S->radShedSho[2]->click();
    QVERIFY(!w->objRow2.show);
    QVERIFY(S->fraShedHid[2]->isVisible());
    QCOMPARE(S->fraShedHid[2]->geometry(), QRect(339, 48, 73, 185));
    S->radShedSho[2]->click();
    QVERIFY(w->objRow2.show);
    QVERIFY(!S->fraShedHid[2]->isVisible());
    S->hide();
}

void tst_sett::statistics()
{
    fLoad(w, fTextFile(2));
    diaSettSkin *S = w->diaSett;
    // The spy proves that the box is updated silently. If it sent its signal, following the frame
    // would count as the operator setting a new width.
    QSignalSpy changed(S->spiRowsDimH, &QSpinBox::valueChanged);
    // Statistics off: only the spin boxes follow a move.
    QVERIFY(!w->gShedStat);
    // iW and iX only hold the wanted geometry; fRowsFram puts it on the frame and lets the figures
    // follow.
    w->fraRows->iW = 1000;
    w->fraRows->iX = 100;
    w->fRowsFram();
    QCOMPARE(S->spiRowsDimH->value(), 1000);
    QCOMPARE(changed.count(), 0); // set with its signals blocked
    QCOMPARE(S->labRowsLoca->text(), QString());
    S->radShedStat->click();
    QVERIFY(w->gShedStat);
    QCOMPARE(S->labRowsLoca->text(),
             QString("Lines location = %1,%2").arg(w->fraRows->iX).arg(w->fraRows->iY));
    QCOMPARE(S->labScreSize->text(), QString("Screen size = 1920,1080"));
    QVERIFY(S->labGridCol[3]->text().startsWith("Grid c-1 width = "));
    w->fRowsLocR();
    // fRowsLocR moves the display one pixel to the right, from the 100 set above to 101.
    QCOMPARE(S->labRowsLoca->text(),
             QString("Lines location = %1,%2").arg(101).arg(w->fraRows->iY));
    QCOMPARE(S->labRowsCent->text(),
             QString("Lines center = %1,%2").arg(w->gRowsHcen).arg(w->gRowsVcen));
    // The bar's move is followed too.
    w->fraMenu->move(w->fraMenu->x() + 4, w->fraMenu->y());
    // Sent by hand after the move, as no mouse drags the bar here; the label then reads the bar's
    // new place.
    emit w->fraMenu->sMoved();
    QCOMPARE(S->labMenuLoca->text(),
             QString("Menu location = %1,%2").arg(w->fraMenu->x()).arg(w->fraMenu->y()));
    // Twice: empty, and they stay so.
    S->radShedStat->click();
    QVERIFY(!w->gShedStat);
    QCOMPARE(S->labRowsLoca->text(), QString());
    // One more move after switching off: the labels must stay empty, not just have been cleared
    // once.
    w->fRowsLocR();
    QCOMPARE(S->labRowsLoca->text(), QString());
    QCOMPARE(S->labGridCol[6]->text(), QString());
}

void tst_sett::dragStopsAtLeftEdge()
{
    fLoad(w, fTextFile(2));
    rowSkin *F = w->fraRows;
    F->iX = 300;
    w->fRowsFram();
    w->butRowsCent->show();
    QSignalSpy moved(F, &rowSkin::sMoved);
    const QPoint at(10, 10);
    QTest::mousePress(F, Qt::LeftButton, Qt::NoModifier, at);
    // The pointer goes 900 pixels to the left of where it pressed. From x = 300 the frame would
    // land at -600, but it has to stop at 1. The event is built by hand so that it carries the
    // pressed left button.
    QMouseEvent drag(QEvent::MouseMove, QPointF(at - QPoint(900, 0)),
                     QPointF(F->mapToGlobal(at - QPoint(900, 0))), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(F, &drag);
    QCOMPARE(moved.count(), 1);
    // Both the stored position and the widget are checked, since the next fRowsFram works from iX
    // and would undo a limit applied to the widget alone.
    QCOMPARE(F->iX, 1);
    QCOMPARE(F->x(), 1);
    QVERIFY(w->butRowsCent->isHidden()); // a drag hides the centre marker
    // The centre button shows and hides the marker.
    w->diaSett->butLocaCent->click();
    QVERIFY(!w->butRowsCent->isHidden());
    w->butRowsCent->click();
    QVERIFY(w->butRowsCent->isHidden());
}

// Each row says which settings files exist. The file's own settings win over the general ones, and
// with neither the current settings are selected. The current and default choices can be picked in
// each row.
void tst_sett::choicePreselection_data()
{
    QTest::addColumn<bool>("gene");
    QTest::addColumn<bool>("file");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("enabled"); // F G C D
    QTest::newRow("neither") << false << false << "radConfCurr" << "--CD";
    QTest::newRow("general") << true << false << "radConfGene" << "-GCD";
    QTest::newRow("file") << false << true << "radConfFile" << "F-CD";
    QTest::newRow("both") << true << true << "radConfFile" << "FGCD";
}

void tst_sett::choicePreselection()
{
    QFETCH(bool, gene);
    QFETCH(bool, file);
    QFETCH(QString, selected);
    QFETCH(QString, enabled);
    const QString path = fTextFile(2);
    fLoad(w, path);
    fForgetSettings(w);
    if (gene) {
        fAnswerModal("OK"); // "Settings saved."
        w->diaSett->butSettSavG->click();
        QVERIFY(QFile::exists(w->fConfPath(1)));
    }
    if (file) {
        fAnswerModal("OK");
        w->diaSett->butSettSavF->click();
        QVERIFY(QFile::exists(w->fConfPath(2)));
    }
    QString seen, on;
    QString greyStyle;
    fAnswerModal("Confirm", nullptr, [&](QWidget *) {
        for (QRadioButton *r : {w->radConfFile, w->radConfGene, w->radConfCurr, w->radConfDefa}) {
            if (r->isChecked())
                seen = r->objectName();
            on += r->isEnabled() ? r->objectName().at(7) : QChar('-');
        }
        if (!w->radConfFile->isEnabled())
            greyStyle = w->radConfFile->styleSheet();
    });
    // The choice itself, from the default settings: the current ones keep it.
    w->gConf = 0;
    w->fConfDial();
    QCOMPARE(seen, selected);
    QCOMPARE(on, enabled);
    if (!file)
        QCOMPARE(greyStyle, QString("background-color:transparent;color:#555555;border:none;"));
    QCOMPARE(w->gConf, file ? 2 : gene ? 1 : 0);
    // The Load buttons agree.
    QCOMPARE(w->diaSett->butSettLoaG->isEnabled(), gene);
    QCOMPARE(w->diaSett->butSettLoaF->isEnabled(), file);
    fForgetSettings(w);
}

void tst_sett::choiceIgnoresEscape()
{
    bool stayed = false;
    // fConfDial blocks in its own event loop, so the key is pressed from a timer that fires inside
    // that loop.
    QTimer::singleShot(50, [&]() {
        QWidget *modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        QTest::keyClick(modal, Qt::Key_Escape);
        stayed = QApplication::activeModalWidget() == modal && modal->isVisible();
        // Ends the dialog whether or not it survived Escape being pressed; with it left open,
        // fConfDial would not return.
        w->butConfOkok->click();
    });
    w->fConfDial();
    QVERIFY(stayed);
    QVERIFY(!w->diaConf);
}

void tst_sett::choicePassesShowKeys()
{
    // The frame keeps the focus: a show key reaches its command (X hides
    // the display), and Return confirms the choice preselected.
    const int shown = w->gRowsShow;
    bool hid = false;
    QTimer::singleShot(50, [&]() {
        QWidget *modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        QWidget *focus = modal->focusWidget() ? modal->focusWidget() : modal;
        // A focused button could take the keys for itself, so they would not show what the frame
        // does with them.
        QVERIFY(!qobject_cast<QAbstractButton *>(focus));
        QTest::keyClick(focus, Qt::Key_X);
        hid = w->gRowsShow != shown;
        // The second X brings the display back, so gRowsShow ends as it began; Return then closes
        // the dialog.
        QTest::keyClick(focus, Qt::Key_X);
        QTest::keyClick(focus, Qt::Key_Return);
    });
    w->fConfDial();
    QVERIFY(hid);
    QCOMPARE(w->gRowsShow, shown);
    QVERIFY(!w->diaConf); // confirmed by Return
}

void tst_sett::saveFileWithoutTitleFile()
{
    // A program with no title file: nothing named ".cfg" appears.
    winMain v;
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(v.winFram));
    v.fWindLogoHide();
    QString text;
    fAnswerModal("OK", nullptr, [&](QWidget *box) {
        text = box->findChildren<QLabel *>().last()->text();
    });
    v.diaSett->butSettSavF->click();
    QCOMPARE(text, QString("No title file is loaded:\nthere is no file to save its settings for."));
    QVERIFY(!QFile::exists(".cfg"));
    QVERIFY(!v.gSettFile);
}

void tst_sett::loadWithoutTitleFile()
{
    winMain v;
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(v.winFram));
    v.fWindLogoHide();
    kelvotest::fShedOutl(&v, 0, 12);
    QCOMPARE(v.objRow0.outl, 12);
    // Confirm the loss, then no box about an empty path follows.
    int boxes = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        if (QAbstractButton *b = fModalButton("Confirm")) {
            ++boxes;
            b->click();
        } else if (QAbstractButton *ok = fModalButton("OK")) {
            ++boxes;
            ok->click();
        }
    });
    poll.start(10);
    v.diaSett->butSettLoaB->click();
    poll.stop();
    QCOMPARE(boxes, 1);
    QCOMPARE(v.gConf, 0);
    QCOMPARE(v.objRow0.outl, 0); // the defaults were read
    QVERIFY(!v.gWork);
}

void tst_sett::loadCancelChangesNothing()
{
    fLoad(w, fTextFile(2));
    kelvotest::fShedOutl(w, 1, 11);
    QCOMPARE(w->objRow1.outl, 11);
    const int conf = w->gConf;
    fAnswerModal("Cancel");
    w->fSettBaseDial();
    QCOMPARE(w->objRow1.outl, 11);
    QCOMPARE(w->gConf, conf);
    QVERIFY(w->gWork && w->gGridShow);
    kelvotest::fShedOutl(w, 1, 0);
}

void tst_sett::languageOfSettingsFile()
{
    // The other language shows, then a settings file naming English.
    diaSettSkin *S = w->diaSett;
    S->radLangOthe->click();
    QCOMPARE(w->gLang, 1);
    QCOMPARE(w->butExit->text(), QString("Beenden"));
    QCOMPARE(S->tabSett->tabText(0), QString("Anzeige"));
    QCOMPARE(S->texRowsFram->text(), QString("Textrahmen:"));
    QCOMPARE(S->radLangOthe->text(), QString("Deutsch"));
    fAnswerModal("OK");
    w->diaSett->butSettSavG->click(); // written with Lang=1
    QFile file(w->fConfPath(1));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    QVERIFY(bytes.contains("\nLang=1"));
    bytes.replace("\nLang=1", "\nLang=0");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // Read as it stands: the load button resets to English first, which
    // would hide whether the file's choice was taken.
    QCOMPARE(w->gConf, 1);
    w->fConfRead();
    QCOMPARE(w->gLang, 0);
    QVERIFY(S->radLangEngl->isChecked());
    QCOMPARE(w->butExit->text(), QString("Quit [Ctrl+Q]"));
    QCOMPARE(S->tabSett->tabText(0), QString("Display"));
    QCOMPARE(S->texRowsFram->text(), QString("Text frame:"));
    // And back: a file naming the other language brings it.
    bytes.replace("\nLang=0", "\nLang=1");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    w->fConfRead();
    QCOMPARE(w->butExit->text(), QString("Beenden"));
    QVERIFY(S->radLangOthe->isChecked());
    S->radLangEngl->click();
    QCOMPARE(w->butExit->text(), QString("Quit [Ctrl+Q]"));
    fForgetSettings(w);
}

void tst_sett::languageTextsShownAsTyped()
{
    // A language whose texts name a picture, for each kind of widget the
    // settings window and the message box show texts in.
    OpenWatch pict(dir.path() + "/pict.png");
    QVERIFY(pict.fWorks());
    const QString img = "<img src=\"" + pict.path + "\">";
    const QStringList keys = {"diaSett", "tabSett0", "texRowsFram", "labWindBack",
                              "butTestCard", "radGridDark", "chkSecoText", "butLocaUpup",
                              "labClok", "msgConfWriteDone", "butOkOk"};
    QByteArray lang = "[Markup]\n";
    for (const QString &key : keys)
        lang += (key.leftJustified(20) + img + "Shown " + key + "\n").toUtf8();
    // A text no widget can show (a control character) is shown in English.
    // (Bytes that are not UTF-8 put the whole file out of the format.)
    lang += QByteArray("texRowsSpac         Abstand\x01\n");
    {
        QFile file("Kelvo_Lang.txt");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kelvotest::fLangWhole(lang));
    }
    diaSettSkin *S = w->diaSett;
    // Back to the language the other tests expect, whatever happens here.
    const auto restore = qScopeGuard([&] {
        QToolTip::hideText();
        w->fSettClos();
        QFile file("Kelvo_Lang.txt");
        if (file.open(QIODevice::WriteOnly))
            file.write(kelvotest::fLangWhole(kOther));
        file.close();
        S->radLangEngl->click();
        fForgetSettings(w);
    });
    S->radLangOthe->click();
    QCOMPARE(w->gLang, 1);
    const QString sTab = img + "Shown tabSett0";
    QCOMPARE(S->tabSett->tabText(0), sTab);
    QCOMPARE(S->texRowsFram->text(), img + "Shown texRowsFram");

    // Every page shown and painted, the tooltips of a tool button and of the
    // clock shown, the message box shown and painted.
    kelvotest::fSettKeys(w); // Ctrl+S
    for (int t = 0; t < S->tabSett->count(); ++t) {
        S->tabSett->setCurrentIndex(t);
        S->grab();
    }
    S->tabSett->setCurrentIndex(0);
    for (QWidget *tip : {static_cast<QWidget *>(S->butLocaUpup), static_cast<QWidget *>(w->labClok)}) {
        const QPoint at = tip->rect().center();
        QHelpEvent help(QEvent::ToolTip, at, tip->mapToGlobal(at));
        QCoreApplication::sendEvent(tip, &help);
        QTRY_VERIFY(fTipShown());
        auto *label = qobject_cast<QLabel *>(fTipShown());
        QVERIFY(label);
        QVERIFY2(label->grab().width() > 0, "the tooltip is painted");
        QTextDocument shown;
        shown.setHtml(label->text());
        QVERIFY2(shown.toPlainText().startsWith(img), qPrintable(shown.toPlainText()));
        QToolTip::hideText();
    }
    QString sMess;
    Qt::TextFormat eMess = Qt::AutoText;
    fAnswerModal(img + "Shown butOkOk", nullptr, [&](QWidget *box) {
        auto *m = static_cast<messSkin *>(box);
        box->grab();
        sMess = m->labMess->text();
        eMess = m->labMess->textFormat();
    });
    w->diaSett->butSettSavG->click();
    QCOMPARE(sMess, img + "Shown msgConfWriteDone");
    QCOMPARE(eMess, Qt::PlainText);
    for (QLabel *label : {S->labTitl, S->texRowsFram, S->labWindBack})
        QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(pict.fOpened(), 0);
    QCOMPARE(S->texRowsSpac->text(), QString("Spacing"));
}

void tst_sett::titleMarkupLoadsNothing()
{
    // Only the style tags of a title reach the display's rich text; a
    // picture's tag is an operator's comment.
    OpenWatch pict(dir.path() + "/title.png");
    QVERIFY(pict.fWorks());
    const QString title = "<img src=\"" + pict.path + "\">Hello <b>there</b>";
    fLoad(w, fWrite(dir, "markup.txt", (title + "\n").toUtf8()));
    QVERIFY(w->gWork);
    w->fButtNext();
    QVERIFY(fShown(w).contains("Hello"));
    w->fraRows->grab();
    w->diaGrid->grab();
    QCOMPARE(pict.fOpened(), 0);
}

void tst_sett::textsFitTheirWidgets()
{
    diaSettSkin *S = w->diaSett;
    kelvotest::fSettKeys(w); // Ctrl+S
    for (int t = 0; t < S->tabSett->count(); ++t) {
        S->tabSett->setCurrentIndex(t);
        for (QPushButton *b : S->tabSett->widget(t)->findChildren<QPushButton *>()) {
            if (b->text().trimmed().isEmpty() || !b->isVisible())
                continue;
            // Laid out wider, the text takes no column beyond the real width:
            // the text aligns left, so whatever it needs beyond is cut.
            const QSize real = b->size();
            b->resize(real.width() + 100, real.height());
            const QImage wide = b->grab().toImage();
            b->resize(real);
            const QList<int> ink = fInkColumns(wide, 3, real.height() - 4);
            QVERIFY2(!ink.isEmpty(), qPrintable(b->objectName()));
            QVERIFY2(ink.last() < real.width() - 2,
                     qPrintable(QString("%1: text to x %2, button %3 wide")
                                    .arg(b->objectName())
                                    .arg(ink.last())
                                    .arg(real.width())));
            // And the box it lies in does not cut it either.
            QVERIFY2(b->x() + ink.last() < b->parentWidget()->width() - 1,
                     qPrintable(b->objectName() + "'s text leaves its box"));
        }
        // The tool buttons show their texts as tooltips: they keep their size
        // whatever the language.
        for (butToolX *b : S->tabSett->widget(t)->findChildren<butToolX *>())
            QVERIFY2(b->size() == QSize(17, 17), qPrintable(b->objectName()));
        for (QLabel *l : S->tabSett->widget(t)->findChildren<QLabel *>()) {
            if (l->text().isEmpty() || !l->isVisible() || l->alignment() & Qt::AlignRight)
                continue;
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width(),
                     qPrintable(l->objectName()));
        }
    }
    S->tabSett->setCurrentIndex(0);
    // The version's text keeps a gap to its frame on both sides.
    const QImage vers = S->labVers->grab().toImage();
    const int iMidd = vers.height() / 2;
    int iLeft = -1, iRigh = -1;
    for (int x = 1; x < vers.width() - 1; ++x)
        if (qBlue(vers.pixel(x, iMidd)) > 60) {
            iRigh = x;
            if (iLeft < 0)
                iLeft = x;
        }
    QVERIFY(iLeft > 0);
    QVERIFY2(iLeft >= 3 && iRigh <= vers.width() - 4,
             qPrintable(QString("text from %1 to %2 in %3").arg(iLeft).arg(iRigh).arg(vers.width())));
    w->fSettClos();
}

void tst_sett::spinValuesFitTheirEdits()
{
    // Every spin box shows its lowest and its highest value whole, the
    // rotation's "-5.0°" with its degree sign.
    diaSettSkin *S = w->diaSett;
    kelvotest::fSettKeys(w); // Ctrl+S
    for (int t = 0; t < S->tabSett->count(); ++t) {
        S->tabSett->setCurrentIndex(t);
        for (QAbstractSpinBox *box : S->tabSett->widget(t)->findChildren<QAbstractSpinBox *>()) {
            auto *edit = box->findChild<QLineEdit *>();
            QVERIFY(edit);
            auto *spin = qobject_cast<QSpinBox *>(box);
            auto *dspi = qobject_cast<QDoubleSpinBox *>(box);
            const QSignalBlocker quiet(box);
            const double old = spin ? spin->value() : dspi->value();
            for (int end = 0; end < 2; ++end) {
                if (spin)
                    spin->setValue(end ? spin->maximum() : spin->minimum());
                else
                    dspi->setValue(end ? dspi->maximum() : dspi->minimum());
                // The edit scrolls a text that needs more than its width less
                // its margins of 2 px and the cursor.
                const int iNeed = edit->fontMetrics().horizontalAdvance(edit->text()) + 2;
                QVERIFY2(iNeed <= edit->width() - 4,
                         qPrintable(QString("%1: \"%2\" needs %3, edit %4 wide")
                                        .arg(box->objectName(), edit->text())
                                        .arg(iNeed)
                                        .arg(edit->width())));
            }
            if (spin)
                spin->setValue(int(old));
            else
                dspi->setValue(old);
        }
    }
    S->tabSett->setCurrentIndex(0);
    w->fSettClos();
}

void tst_sett::separatorsUncovered()
{
    // The Advanced page's column separators are whole: no control of the
    // column left of them reaches over.
    diaSettSkin *S = w->diaSett;
    S->show();
    S->tabSett->setCurrentWidget(S->tabShed);
    for (int k = 0; k <= 4; ++k) {
        const QRect line = S->labShedLin[k]->geometry();
        for (int y = line.top(); y <= line.bottom(); ++y) {
            QWidget *top = S->tabShed->childAt(line.x(), y);
            QVERIFY2(top == S->labShedLin[k],
                     qPrintable(QString("separator %1 at y %2 under %3")
                                    .arg(k)
                                    .arg(y)
                                    .arg(top ? top->objectName() : QString("nothing"))));
        }
    }
    S->hide();
}

KELVO_UI_TEST_MAIN(tst_sett)
#include "tst_sett.moc"
