// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_winMain.h"

#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_diaSkin.h"
#include "Kelvo_fadShow.h"
#include "Kelvo_pickSkin.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_rowSkin.h"
#include "Kelvo_messSkin.h"

#include "SettingsFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>


namespace {
// Hands every mouse move, whichever widget it reaches, to the pointer watch.
class fWindCursWatch : public QObject
{
public:
    explicit fWindCursWatch(winMain *w) : QObject(w), m_w(w) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove && watched->isWidgetType())
            m_w->fWindCursMove(static_cast<QWidget *>(watched));
        return false;
    }

private:
    winMain *m_w;
};

// The ten arrow rules of one kind of spin box.
QString fSpinRules(const QString &kind)
{
    return kind + "::up-button {width:9px;height:7px;subcontrol-origin:border;"
                  "subcontrol-position:top right;background-color:#eeeeee;border:1px solid "
                  "#777777;border-top-right-radius:2px;}"
        + kind + "::up-button:hover {background-color:#cbcbcb;}"
        + kind + "::up-button:pressed {background-color:#eeeeee;}"
        + kind + "::up-arrow {image:url(:/Imag/Kelvo_spin_upup.png);}"
        + kind + "::up-arrow:disabled, " + kind
        + "::up-arrow:off {image:url(:/Imag/Kelvo_spin_upup_disa.png);}"
        + kind + "::down-button {width:9px;height:7px;subcontrol-origin:border;"
                 "subcontrol-position:bottom right;background-color:#eeeeee;border:1px solid "
                 "#777777;border-bottom-right-radius:2px;}"
        + kind + "::down-button:hover {background-color:#cbcbcb;}"
        + kind + "::down-button:pressed {background-color:#eeeeee;}"
        + kind + "::down-arrow {image:url(:/Imag/Kelvo_spin_down.png);}"
        + kind + "::down-arrow:disabled, " + kind
        + "::down-arrow:off {image:url(:/Imag/Kelvo_spin_down_disa.png);}";
}
} // namespace

void winMain::fWindStyle()
{
    const QString F = gSystFontFami;
    const QString G = gGridBack;
    gGriCStyl = "background-color:#222222;color:#ffffff;selection-background-color:#0055aa;"
                "selection-color:#ffffff;border:none;";
    gExplDisa = "color:#555555;border:none;";
    gClokStyl = "font:normal 11px " + F + ";background-color:#000000;color:#555555;border:none;";
    gTestStyl = "font:normal 9px " + F
        + ";background-color:#ff0000;color:#ffffff;border:none;border-radius:0px;";
    gTestFramStyl = "background-color:transparent;color:transparent;border:1px solid #ff0000;"
                    "border-radius:0px;";
    gTimeStyl = "font:normal 11px " + F
        + ";background-color:#000000;color:#ffffff;border:1px solid #000000;border-radius:3px;";
    gPulsStyl = "font:normal 10px " + F
        + ";background-color:#000000;color:#ffffff;border:1px solid #000000;border-radius:3px;"
          "height:20px;width:20px;";
    gExplStyl = "font:normal 9px " + F + ";color:#555555;border:none;";
    gHideStyl = "background-color:#222222;color:#ffffff;border:1px solid #222222;"
                "border-radius:3px;";

    QString s;
    s += "* {background-color:#000000;color:#ffffff;border:none;}";
    s += "QLabel {font:normal 11px " + F + ";background-color:#151515;border:none;}";
    s += "QRadioButton {border:none;min-height:16px;max-height:16px;min-width:64px;}";
    s += "QRadioButton::indicator:checked {image:url(:/Imag/Kelvo_butY.png);}";
    s += "QRadioButton::indicator:unchecked {image:url(:/Imag/Kelvo_butN.png);}";
    s += "QMessageBox {background-color:#151515;color:#ffffff;border:1px solid #0055aa;"
         "border-radius:3px;}";
    s += "QPushButton {font:normal 11px " + F
        + ";height:20px;width:70px;background-color:#202020;color:#ffffff;border:1px solid "
          "#555555;border-radius:3px;text-align:left;padding-left:2px;}";
    s += "QPushButton:hover {border-color:#0055aa;}";
    s += "QTabWidget {background-color:#151515;color:#ffffff;border:none;}";
    s += "QTabWidget::pane {background-color:#151515;color:#ffffff;border:none;margin:0 0 0 0;}";
    s += "QTabWidget::tab-bar {background-color:#151515;color:#ffffff;}";
    s += "QTabWidget::tab {border:1px solid #ffffff;border-bottom-color:#151515;margin:5px;"
         "width:70px;height:20px;}";
    s += "QTabBar::tab:selected {background-color:#0055aa;color:#000000;width:70px;height:20px;"
         "margin-bottom:1px;margin-right:6px;border:1px solid #555555;border-radius:3px;}";
    s += "QTabBar::tab:!selected {background-color:#151515;color:#ffffff;width:70px;height:20px;"
         "margin-bottom:1px;margin-right:6px;border:1px solid #555555;border-radius:3px;}";
    s += "QTabBar::tab:hover {border-color:#0055aa;}";
    s += "QTableCornerButton::section {background:#151515;border:none;border-right:1px solid "
         "#0055aa;}";
    s += "QHeaderView::section:horizontal {background-color:" + G + ";color:" + G
        + ";border:none;}";
    s += "QHeaderView::section:vertical {font:normal 11px " + F
        + ";background:#151515;color:#0055aa;padding-left:1px;border:1px solid #0055aa;"
          "border-top:0px;border-left:0px;}";
    s += "QToolTip {font:normal 11px " + F
        + ";background-color:#33ff33;color:#000000;border-style:outset;border:1px solid "
          "#33ff33;padding:0px;}";
    s += "QScrollBar:vertical {width:10px;background-color:#aaaaaa;margin:10 0 10 0;}";
    s += "QScrollBar::handle:vertical {background-color:#777777;min-height:30px;"
         "border-radius:4px;}";
    s += "QScrollBar::handle:hover {background-color:#0055aa;}";
    s += "QScrollBar::add-line:vertical {background-image:url(:/Imag/Kelvo_scro_down.png); "
         "height:12px; subcontrol-position:bottom;subcontrol-origin:margin;}";
    s += "QScrollBar::sub-line:vertical {background-image:url(:/Imag/Kelvo_scro_upup.png);"
         "height:12px;subcontrol-position:top;subcontrol-origin:margin;}";
    s += "QScrollBar::add-page:vertical {background:none;}";
    s += "QScrollBar::sub-page:vertical {background:none;}";
    s += "QScrollBar:horizontal {height:10px;background-color:#aaaaaa;margin:0 10px 0 10px;}";
    s += "QScrollBar::handle:horizontal {background-color:#777777;min-width:30px;"
         "border-radius:4px;}";
    s += "QScrollBar::handle:hover {background-color:#0055aa;}";
    s += "QScrollBar::add-line:horizontal {background-image:url(:/Imag/Kelvo_scro_righ.png); "
         "width:12px; subcontrol-position:right;subcontrol-origin:margin;}";
    s += "QScrollBar::sub-line:horizontal {background-image:url(:/Imag/Kelvo_scro_left.png);"
         "width:12px;subcontrol-position:left;subcontrol-origin:margin;}";
    s += "QScrollBar::add-page:horizontal {background:none;}";
    s += "QScrollBar::sub-page:horizontal {background:none;}";
    s += "QProgressBar::chunk:horizontal {background:qlineargradient(x1:0,y1:0.5,x2:1,y2:0.5,"
         "stop:0 #0055aa,stop:1 #222222);}";
    s += "QCheckBox {spacing:2px;}";
    s += "QCheckBox::indicator {width:16px;height:16px;}";
    s += "QCheckBox::indicator:unchecked {image:url(:/Imag/Kelvo_chck_unch.png);}";
    s += "QCheckBox::indicator:checked {image:url(:/Imag/Kelvo_chck_chck.png);}";
    s += fSpinRules("QSpinBox");
    s += fSpinRules("QDoubleSpinBox");
    qApp->setStyleSheet(s);
}

void winMain::fWindCrea()
{
    // A window of its own, owned by winMain, which never shows itself.
    winFram = new QMainWindow(nullptr);
    // Frameless, full screen and on top, but left to the window manager: a
    // window that bypasses it lies above every dialog and message box the
    // manager places, hiding them from the operator and their keys.
    winFram->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    winFram->setGeometry(0, 0, objOper.widt, objOper.heig);
    winFram->showFullScreen();
    // Keys that the background does not use end at the fullscreen window;
    // hand them to the keyboard commands.
    winFram->installEventFilter(this);

    winWind = new QWidget(winFram);
    winWind->setGeometry(0, 0, objOper.widt, objOper.heig);
    winWind->setContentsMargins(0, 0, 0, 0);
    const QPixmap cursor(":/Imag/Kelvo_curV.png");
    winWind->setCursor(QCursor(cursor, cursor.width() / 2, cursor.height() / 2));
    winWind->setFocusPolicy(Qt::StrongFocus);
    winFram->setCentralWidget(winWind);
    winWind->setFocus();
    fWindCursInit();
    fTestCard(true);
}

// The top left corner that keeps a window of that size wholly on the screen
// in force; a place that fits is kept.
void winMain::fWindFit(int &iX, int &iY, int iW, int iH) const
{
    iX = qBound(0, iX, qMax(0, objOper.widt - iW));
    iY = qBound(0, iY, qMax(0, objOper.heig - iH));
}

// ---------------------------------------------------------------- mouse pointer

// The pointer left resting over the picture would stay drawn in front of the
// audience: it is hidden after a while without movement over the background
// or the display, and comes back at the next move.
void winMain::fWindCursInit()
{
    tmrCurs = new QTimer(this);
    tmrCurs->setSingleShot(true);
    tmrCurs->setInterval(kCursIdle);
    connect(tmrCurs, &QTimer::timeout, this, &winMain::fWindCursHide);
    qApp->installEventFilter(new fWindCursWatch(this));
}

void winMain::fWindCursMove(QWidget *pOver)
{
    gCursOver = pOver;
    if (gCursHide) {
        gCursHide = false;
        QGuiApplication::restoreOverrideCursor();
    }
    tmrCurs->start();
}

void winMain::fWindCursHide()
{
    QWidget *over = gCursOver;
    const bool bPicture =
        over && (over == winWind || fWindAudiOver(over) ||
                 (fraRows && (over == fraRows || fraRows->isAncestorOf(over))));
    if (!bPicture || gCursHide)
        return;
    gCursHide = true;
    QGuiApplication::setOverrideCursor(Qt::BlankCursor);
}

// What the screen shows is the fullscreen window; this object holds the state
// and keeps no window of its own on the screen, where a window manager could
// give it the keyboard or raise it over the show.
void winMain::setVisible(bool visible)
{
    const bool bAudi = winAudi && fraRows && fraRows->parentWidget() == winAudi;
    if (!visible) {
        winFram->hide();
        if (winAudi)
            winAudi->hide();
        return;
    }
    winFram->showFullScreen();
    if (bAudi) {
        // Full screen without taking the keyboard from the operator's window.
        winAudi->show();
        winAudi->setWindowState(Qt::WindowFullScreen);
    }
    winFram->raise();
    winFram->activateWindow();
}

void winMain::fWindLogo()
{
    gLogo = true;
    winWind->setStyleSheet("background-color:#000000;");
    fWindAudiStyl();
    labLogo = new QLabel(winWind);
    labLogo->setObjectName("labLogo");
    labLogo->setStyleSheet("background-color:#000000;");
    const QPixmap logo(":/Imag/Kelvo_logo.png");
    labLogo->setPixmap(logo);
    labLogo->resize(logo.size());
    labLogo->move((objOper.widt - logo.width()) / 2, (objOper.heig - logo.height()) / 2);
    labLogo->show();
}

void winMain::fWindLogoFade()
{
    if (faderWidget)
        faderWidget->close();
    faderWidget = new FaderWidget(labLogo);
    faderWidget->start();
}

void winMain::fWindLogoHide()
{
    // A fader hidden with the logo before it has finished would go on waking
    // the program twenty times a second for the whole show.
    if (faderWidget)
        faderWidget->close();
    labLogo->hide();
    gLogo = false;
    fWindInit();
}

void winMain::fWindInit()
{
    if (gWork)
        return;
    if (QFile::exists(settingsGeneralPath(gHome))) {
        gConf = 1;
        gSettGene = true;
        fConfRead();
    }
    fWindBack();
    fSettAdapt();
}

void winMain::fWindBack()
{
    // Setting a sheet restyles every widget on the background, even when it
    // is the same: every file opened sets it again.
    const QString sStyl = "background-color:" + gWindBack + ";color:#ffffff;border:none;";
    if (winWind->styleSheet() != sStyl)
        winWind->setStyleSheet(sStyl);
    fWindAudiStyl();
}

void winMain::fWindClear()
{
    winWind->setStyleSheet("background-color:#000000;color:#ffffff;border:none;");
    fWindAudiStyl();
}

// Every message box belongs to the background, so it stays above the display
// and the grid wherever it was asked from.
bool winMain::fWindMess(const QString &sMess, const QString &sBut1, const QString &sBut2)
{
    messSkin box;
    return box.fMess(winWind, fraMenu, sMess, sBut1, sBut2);
}

void winMain::fWindBackDial()
{
    if (gWindDial) {
        gWindDial = false;
        if (diaColoWind)
            diaColoWind->close();
        return;
    }
    gWindDial = true;
    diaColoWind = new diaColoSkin(winWind, fraMenu, fL("diaWindBack"), gWindBack);
    diaColoWind->setAttribute(Qt::WA_DeleteOnClose);
    connect(diaColoWind, &pickSkin::sClosed, this, &winMain::fWindBackClos);
    connect(diaColoWind, &diaColoSkin::sColorGet, this, &winMain::fWindBackGet);
}

void winMain::fWindBackClos() { gWindDial = false; }

void winMain::fWindBackGet(QColor colour)
{
    gWindDial = false;
    gWindBack = colour.name();
    fWindBack();
}

void winMain::fWindTask()
{
    // The height the choice leaves; the width stays the one the layout was
    // made for, which a change of the screen itself follows (fWindScrn).
    const QSize desk = fWindScrnDesk();
    if (desk.isEmpty())
        return;
    // The display keeps to the operator's free area only while it shares it.
    objOper.fTake(objOper.widt, desk.height());
    if (!winAudi || !fraRows || fraRows->parentWidget() != winAudi)
        objWind.fTake(objOper.widt, objOper.heig);
    setFixedSize(objOper.widt, objOper.heig);
    winWind->setGeometry(0, 0, objOper.widt, objOper.heig);
    fraMenu->iY = objOper.heig - fraMenu->iH - 1;
    fraMenu->move(fraMenu->iX, fraMenu->iY);
    diaSett->fRePosi();
    if (gGridShow)
        diaGrid->fRePosi();
}

// ---------------------------------------------------------------- quit

void winMain::fWindExitDial()
{
    if (gExitDial) {
        fWindExitCanc();
        return;
    }
    gExitDial = true;
    fGridModi();
    // Ctrl+Q given again while the save picker was open: cancelled.
    if (!gExitDial)
        return;

    diaExit = new diaExitSkin(winWind, fraMenu, fL("diaExit"), 300, 150, -1, -1);
    diaExit->setAttribute(Qt::WA_DeleteOnClose);
    connect(diaExit, &diaExitSkin::sClosed, this, &winMain::fWindExitClos);

    const char *const radStyle = "background-color:transparent;color:#ffffff;border:none;";
    radExitSavN = new QRadioButton(fL("radExitSavN"), diaExit);
    radExitSavN->setStyleSheet(radStyle);
    radExitSavN->move(10, 40);
    radExitSavN->setChecked(true);
    radExitSavG = new QRadioButton(fL("radExitSavG"), diaExit);
    radExitSavG->setStyleSheet(radStyle);
    radExitSavG->move(10, 60);
    radExitSavF = new QRadioButton(fL("radExitSavF"), diaExit);
    radExitSavF->setStyleSheet(radStyle);
    radExitSavF->move(10, 80);
    if (gFile.size() <= 4) {
        radExitSavF->setEnabled(false);
        radExitSavF->setStyleSheet("background-color:transparent;color:#555555;border:none;");
    }
    // Once titles have been on the air the dialog also offers their record,
    // under the buttons, so that everything else stays where it always was.
    chkExitPerf = nullptr;
    if (!objPerf.isEmpty()) {
        chkExitPerf = new QCheckBox(fL("chkExitPerf"), diaExit);
        chkExitPerf->setStyleSheet(radStyle);
        chkExitPerf->move(10, 131);
    }

    butExitExit = new QPushButton(QIcon(":/Imag/Kelvo_okok.png"), fL("butExitExit"), diaExit);
    butExitExit->setIconSize(QSize(16, 16));
    butExitExit->resize(70, 20);
    butExitExit->move(300 / 2 - 77, 110);
    connect(butExitExit, &QPushButton::clicked, this, &winMain::fWindExit);
    butExitCanc = new QPushButton(QIcon(":/Imag/Kelvo_canc.png"), fL("butExitCanc"), diaExit);
    butExitCanc->setIconSize(QSize(16, 16));
    butExitCanc->resize(70, 20);
    butExitCanc->move(300 / 2 + 7, 110);
    connect(butExitCanc, &QPushButton::clicked, this, &winMain::fWindExitCanc);

    diaExit->exec();
}

void winMain::fWindExit()
{
    // The choice is taken before a message box runs; without the dialog
    // there is no choice, and nothing is saved.
    const bool bGene = diaExit && radExitSavG->isChecked();
    const bool bFile = diaExit && radExitSavF->isChecked();
    const bool bPerf = diaExit && chkExitPerf && chkExitPerf->isChecked();
    fFileLogx();
    if (bGene) {
        gConf = 1;
        fConfWrit();
    }
    if (bFile) {
        gConf = 2;
        fConfWrit();
    }
    if (bPerf)
        fPerfWrit();
    // Messages first: once quitting, no new event loop runs.
    QCoreApplication::exit(0);
    if (diaExit)
        diaExit->close();
}

void winMain::fWindExitCanc()
{
    gExitDial = false;
    if (diaExit)
        diaExit->close();
}

void winMain::fWindExitClos() { gExitDial = false; }
