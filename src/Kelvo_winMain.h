// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "EditHistory.h"
#include "OscCommand.h"
#include "FeedText.h"
#include "PlayClock.h"
#include "ShowRecord.h"
#include "TitleFile.h"

#include "Kelvo_winObjs.h"

class FaderWidget;
struct SettingsContext;
struct SettingsReadResult;
struct SettingsValues;
class QCheckBox;
class QDialog;
class QImage;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPixmap;
class QPushButton;
class QRadioButton;
class QScreen;
class QTextEdit;
class QTableWidget;
class QTimer;
class QUdpSocket;
class WidestLines;
class butToolC;
class diaFileSkin;
class diaInfoSkin;
class diaExitSkin;
class diaConfSkin;
class diaColoSkin;
class diaFontSkin;
class butToolX;
class QAbstractButton;
class diaGridC;
class diaGridSkin;
class diaHelpSkin;
class diaSettSkin;
class fileRead;
class gridDrop;
class gridLook;
class menuSkin;
class webFeedHost;
class butSpin;
class diaSkin;

// The application: the fullscreen background and the holder of all state.
// An operation f<Area><Verb> lives in Kelvo_winMain_<Area>.cpp, and its state
// in that file's section below: fWind... in _Wind, fFile... in _File, fAuto...
// in _Auto, fManu... in _Manu, fShed... in _Shed and so on. Where an area has
// more than one file, the next word picks it: fFileInfo... in _FileInfo,
// fGridMark... in _GridMark, fRowsText... in _RowsText, fSettSave... in
// _SettSave, fWindScrn... in _WindScrn, fWindAudi... in _WindAudi. Four areas group by what is done:
//   fRowsFram..., fRowsLoc..., fRowsStat...    _RowsLoca (the display's place)
//   the style commands and display-wide setters _RowsStyl
//   fGridColo..., fGridFont...                 _GridLook
//   fSettCreaSave, fSett...Dial, fSettLoad, fSettBase...   _SettSave
// The few that do not follow their name:
//   fApplInit                   Kelvo_winMain.cpp (screen and bounds at start-up)
//   keyPressEvent, eventFilter  _Keys
//   setVisible                  _Wind
//   fFileReadSrtx               _FileSrtx
//   fFlogWrit                   _FileLogx
//   fButtNext/Prev              _Manu
//   fJumpBase                   _Auto
//   fSettCreaShed               _Shed
//   fFontDialClos, fColoDialClos, fBackDialClos, fOutlDialClos   _RowsStyl (its pickers)
//   fGridNext, fGridChan, fGridClic, fGridRele, fClearGrid   _GridRows (the rows on air)
//   fGridGoto                   _GridFind (go to and find)
//   fGridUndo, fGridSaveIcon, fGridModi   _GridEdit (editing and undo)
//   fGridSave, fGridSaveWait    _FileWrit (the edited titles saved)
//   fClearAll, fClearPick       _Conf (the working state cleared for a new file)
//   fL, fLAll                   _Lang
class winMain : public QWidget
{
    Q_OBJECT
public:
    winMain();
    ~winMain() override;

    // ------------------------------------------------------------ state (Kelvo_winMain.cpp)
    void fApplInit();

    objMinMax objRowsNumb; // number of display lines
    objMinMax objRowsWidt; // width of the display lines
    objMinMax objRowsHeig; // height of one display line
    objMinMax objRowsSpac; // spacing below a display line
    objMinMax objRowsRota; // rotation in degrees
    objMinMax objRowsOutl; // outline thickness
    objScreens objWind;    // the display's screen: the whole desktop, or the audience screen
    objScreens objOper;    // the operator's area: the background of the bar, grid and windows
    objRows objRow0, objRow1, objRow2, objRow3, objRow4; // all lines, lines 1 to 4

    QString gHome;         // settings folder, ending in "/"
    QString gSystFontFami; // family of every interface font
    bool gTest = false;    // test card shown
    QString gVers = QStringLiteral(KELVO_VERSION); // program version

    // ------------------------------------------------------------ window (Kelvo_winMain_Wind.cpp)
    void fWindStyle();
    void fWindCrea();
    void fWindLogo();
    void fWindLogoFade();
    void fWindLogoHide();
    void fWindInit();
    void fWindBack();
    void fWindClear();
    // The program's message box, on the background beside the control bar;
    // true for the first button, none second when sBut2 is empty.
    bool fWindMess(const QString &sMess, const QString &sBut1, const QString &sBut2);

    void setVisible(bool visible) override;
    void fWindFit(int &iX, int &iY, int iW, int iH) const; // keeps a window on the screen
    void fWindCursInit();                 // starts watching the mouse pointer
    void fWindCursMove(QWidget *pOver);   // the pointer moved over pOver: shown again

    QMainWindow *winFram = nullptr; // the fullscreen window
    QWidget *winWind = nullptr; // the background, parent of everything on screen
    QLabel *labLogo = nullptr; // splash logo
    QString gClokStyl;     // wall clock style sheet
    QString gExplDisa;     // style of choices that cannot be made
    QString gExplStyl;     // style of small explanation labels
    QString gGriCStyl;     // grid table style sheet
    QString gHideStyl;     // covers of unused lines in the settings window
    QString gPulsStyl;     // speed and jump read-out style
    QString gTestStyl, gTestFramStyl; // test card styles
    QString gTimeStyl;     // timer read-out style
    bool gLogo = false;    // the splash logo is on show
    QString gWindBack = "#000000"; // screen colour
    bool gWindDial = false; // screen colour picker open
    bool gExitDial = false; // quit dialog open
    QPointer<FaderWidget> faderWidget; // the splash fader, if any

    static constexpr int kCursIdle = 2000; // ms without a move before the pointer hides
    QTimer *tmrCurs = nullptr;            // pointer rest
    QPointer<QWidget> gCursOver;          // widget the pointer last moved over
    bool gCursHide = false;               // the pointer is hidden over the picture

public slots:
    void fWindCursHide();
    void fWindExitDial();
    void fWindExit();
    void fWindExitCanc();
    void fWindExitClos();
    void fWindBackDial();              // opens or closes the screen colour picker
    void fWindBackClos();
    void fWindBackGet(QColor colour);
    void fWindTask();                  // the window with or without the taskbar

public:
    QPointer<diaExitSkin> diaExit; // quit dialog while open
    QRadioButton *radExitSavN = nullptr, *radExitSavG = nullptr, *radExitSavF = nullptr;
    QPushButton *butExitExit = nullptr, *butExitCanc = nullptr;
    QPointer<diaColoSkin> diaColoWind; // screen colour picker while open

    // ------------------------------------------------------------ screen changes (Kelvo_winMain_WindScrn.cpp)
public:
    void fWindScrnWatch();       // follows the screens there are now
    QSize fWindScrnDesk() const; // the operator's area covered, less the taskbar if chosen
    void fWindScrn();            // everything laid out again on the screen as it is now
    void fWindScrnBack();        // background, bounds and edges of every part
    void fWindScrnRows(int iOldW, int iOldH); // the display frame, at its new width
    void fWindScrnMenu(int iOldW, int iOldH); // the bar and the grid window
    // Every open window; oldOrig: where the operator's area began.
    void fWindScrnDial(int iOldW, int iOldH, const QRect &oldBar, const QPoint &oldOrig);

public slots:
    void fWindScrnChan();        // a screen changed: one fWindScrn once the burst is over

public:
    QList<QMetaObject::Connection> lisWindScrn; // the signals of the screens watched
    bool gWindScrnPend = false;  // fWindScrn is queued
    int gWindScrnRowsWant = 0;   // display width asked for before a screen narrowed it
    int gWindScrnRowsFitd = -1;  // ... and the width it was given then
    int gWindScrnGridWant = 0;   // the same for the grid window
    int gWindScrnGridFitd = -1;
    // Where each window of its own last stood on the screen in force: a
    // window manager may move it before the program hears of a new screen.
    QHash<QWidget *, QPair<QPointer<QWidget>, QRect>> hasWindScrn;
    QObject *objWindScrn = nullptr; // records those places

    // ------------------------------------------------------------ audience screen (Kelvo_winMain_WindAudi.cpp)
public:
    // Where the operator and the audience are, on the desktop.
    struct objScrnLays
    {
        QScreen *scrn = nullptr; // the operator's screen (its free area for the taskbar)
        QRect oper;              // the operator's area
        QRect audi;              // the audience's: the operator's, unless two
        bool two = false;        // the audience has a screen of its own
        bool gone = false;       // the audience screen chosen is not plugged in
    };
    objScrnLays fWindAudiLays() const;          // as the screens are now
    void fWindAudiPlac(const objScrnLays &lays); // background and audience window onto them
    void fWindAudiSays(const objScrnLays &lays); // a missing audience screen said, once
    void fWindAudiStyl();                        // the audience's background as the operator's
    void fWindAudiList();                        // the settings window's list of screens
    bool fWindAudiOver(const QWidget *pOver) const; // pOver is on the audience's window

public slots:
    void fWindAudiChoo(int iItem);               // a screen chosen in the list

public:
    QString gWindScrnAudi;          // name of the audience screen; empty: the whole desktop
    QWidget *winAudi = nullptr;     // the audience's background, while it has a screen
    QPoint gWindAudiOrig;           // the operator's area's top left on the desktop
    bool gWindAudiGone = false;     // the screen's absence has been said

    // ------------------------------------------------------------ keys (Kelvo_winMain_Keys.cpp)
protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public:
    // ------------------------------------------------------------ control bar (Kelvo_winMain_Menu.cpp)
    void fMenuCrea();
    void fMenuAdapt(int m);

public slots:
    void fMenuClok();

public:
    menuSkin *fraMenu = nullptr; // the control bar
    QPushButton *butTestMenu = nullptr;
    butToolC *butExit = nullptr, *butHelp = nullptr, *butFile = nullptr, *butSett = nullptr;
    QLabel *labClok = nullptr; // wall clock
    butToolC *butRoll = nullptr;
    QLabel *labTime = nullptr; // timer read-out
    butToolC *butProjUpup = nullptr, *butProjDown = nullptr, *butProjPlay = nullptr;
    butToolC *butProjDece = nullptr;
    QLabel *texPuls = nullptr, *labPuls = nullptr; // speed caption and read-out
    butToolC *butProjAcce = nullptr, *butProjBack = nullptr;
    QLabel *texJump = nullptr, *labJump = nullptr; // jump caption and read-out
    butToolC *butProjJump = nullptr;
    int iMenuTick = 0;     // clock ticks since start-up
    QTimer *tmrClok = nullptr; // one-second wall clock; paces the splash

    // ------------------------------------------------------------ title files (Kelvo_winMain_File.cpp)
public:
    bool fFileRead();      // false: not opened
    void fFileReadStar(fileRead &run, int iLines); // the file is open: reading begins
    void fFileReadDone(fileRead &run, bool bOpen, const QString &sOpenErro, int iColo,
                       bool bComplete); // sized, shown, handed over, problems reported
    void fFileConf();
    void fFileMaxiTake(const WidestLines &widest); // the widest-lines table of the last read
    void fFileMaxiRows(const WidestLines &widest); // its nine entries only

public slots:
    void fFileDial();
    void fFileDialCanc();
    void fFileDialRepo(const QString &sRepo);

public:
    QPointer<diaFileSkin> diaFile; // file picker while open
    bool g1rst = true;     // no title file chosen since start-up
    QString gFile;         // full path of the loaded title file
    bool gFileDial = false; // file picker open
    TitleEncoding gFileEnco = TitleEncoding::Ansi; // encoding the loaded title file was read in
    QString gFileErro;     // problems of the title file, each preceded by "|"
    bool gWarn = false;    // a problem was added since the reader cleared it
    bool gWork = false;    // a title file is loaded
    bool gSrtx = false;    // the loaded file is a SubRip file
    int gFileMaxiChar[9] = {}, gFileMaxiColo[9] = {}, gFileMaxiGrid[9] = {}; // widest lines
    int gFileMaxiLeng[9] = {}, gFileMaxiLine[9] = {}, gFileMaxiRows[9] = {};
    int gFileMaxiColu[4] = {}; // widest grid width per text column

    // ------------------------------------------------------------ file info window (Kelvo_winMain_FileInfo.cpp)
public:
    void fFileInfoFill();  // the window's rows, from the state of this moment
    void fFileInfoShut();  // closes the window if it is open, with its flag

public slots:
    void fFileInfoDial();  // opens or closes the window
    void fFileInfoClos();  // the window was closed
    void fFileInfoGoto(int iRows, int iColu); // a click in the window

public:
    QPointer<diaInfoSkin> diaInfo;  // the window while open
    QPointer<QTableWidget> griInfo; // its table
    bool gInfoDial = false; // file info window open
    QColor gErroBack = QColor("#ff0000"); // background of the problem rows
    QColor gErroColo = QColor("#ffffff"); // text of the problems heading

    // ------------------------------------------------------------ title file on the command line (Kelvo_winMain_FileArgs.cpp)
public:
    void fFileArgs(const QString &sPath); // opened once the splash is over
    void fFileArgsStar();  // the splash is over: opens it, once

public slots:
    void fFileArgsOpen();  // as the picker would, had the operator chosen it

public:
    QString gFileArgs;     // the command line's title file, until it is opened

    // ------------------------------------------------------------ SubRip files (Kelvo_winMain_FileSrtx.cpp)
public:
    bool fFileReadSrtx();  // false: not opened

    QString gSrtxStop;     // time out of the last SubRip title

    // ------------------------------------------------------------ log file (Kelvo_winMain_FileLogx.cpp)
public:
    void fFileLogx();      // problems, flags and edits, beside the title file
    void fFlogWrit(const QString &sTitle, bool bSrtx); // the grid's block added to sTitle's log
    QString gFlogFile;     // the title file the grid's titles were read from
    bool gFlogSrtx = false; // ... and whether it was a SubRip file

    // ------------------------------------------------------------ the show as performed (Kelvo_winMain_Perf.cpp)
public:
    void fPerfTake(int iRows, const QStringList &sLine); // the display now holds row iRows (-1: none)
    void fPerfShow();      // the display was shown or hidden
    qint64 fPerfNow();     // ms on the record's monotonic clock
    bool fPerfWrit();      // the record beside its title file; false when not written
    bool fPerfWritMess();  // ... with its question and messages

public slots:
    void fPerfSave();      // button and Ctrl+R

public:
    ShowRecord objPerf;    // what the audience saw, and when
    QElapsedTimer timPerf; // the record's clock
    QString gPerfFile;     // the title file whose titles the record holds
    bool gPerfMess = false; // a save's question or message is up
    butToolC *butGridPerf = nullptr; // grid window button: save the record
    QCheckBox *chkExitPerf = nullptr; // quit dialog: save the record too

    // ------------------------------------------------------------ display lines (Kelvo_winMain_Rows.cpp)
public:
    void fRowsCrea();
    void fRowsBase(int iR, int iY);
    void fRowsAdapt();
    void fRowsChck();
    void fRowsNumb();
    void fRowsNumbAdap();
    void fRowsHeigCalc();
    void fRowsWidtCalc();
    void fRowsWidtEdit(int iRows, int iColu);    // an edited cell measured into the widest lines
    QFont fRowsWidtFont();                       // the font the widest lines are measured in
    void fRowsInit();
    objRows &fRowsObj(int iR);                   // record of line iR (0 .. 4)
    QLabel *fRowsLabe(int iR) const;             // label of line iR (1 .. 4)
    void fRowsClear();
    void fRowsShow(int pShow);

public slots:
    void fRowsShowSlot();
    void fRowsSeco(int iChck);
    void fRowsItal(int iChck);

public:

    class rowSkin *fraRows = nullptr;            // the display frame
    QLabel *texRow1 = nullptr, *texRow2 = nullptr, *texRow3 = nullptr, *texRow4 = nullptr;
    QPushButton *butTestRows = nullptr;          // test card label of the display
    class QFrame *fraTestRows = nullptr;         // test card outline of the display
    QString gOutlColo = "#ffff00"; // outline colour fall-back
    QString gRowsBack = "#000000"; // line background colour fall-back / last chosen
    QString gRowsColo = "#ffffff"; // line text colour fall-back / last chosen
    QFont gRowsFont;       // font of all lines

    // ------------------------------------------------------------ display place (Kelvo_winMain_RowsLoca.cpp)
public:
    void fRowsFram();
    void fRowsFramCent();
    void fRowsFramInit();
    void fRowsFramPosi();

public slots:
    void fRowsLocU();
    void fRowsLocL();
    void fRowsLocR();
    void fRowsLocD();
    void fRowsLocUFast();
    void fRowsLocLFast();
    void fRowsLocRFast();
    void fRowsLocDFast();
    void fRowsLocC();      // shows or hides the centre marker
    void fRowsStat();      // figures and measurements follow the frame
    void fRowsStatMove();  // the frame was dragged

public:
    class QToolButton *butRowsCent = nullptr;    // centre marker, 16 x 16
    int gRowsHcen = 0, gRowsVcen = 0; // centre of the display frame

    // ------------------------------------------------------------ display-wide setters (Kelvo_winMain_RowsStyl.cpp)
public:
    void fRowsFontChan();
    void fRowsFontDial();
    void fRowsColoDial();
    void fRowsBackDial();
    void fRowsOutlDial();
    void fRowsAlig(int objRows::*pField, int iValu); // alignment of the lines gShed names
    void fRowsHoriLeft();
    void fRowsHoriCent();
    void fRowsHoriRigh();
    void fRowsVertTopy();
    void fRowsVertCent();
    void fRowsVertBott();

public slots:
    void fRowsFont();
    void fRowsFon1();
    void fRowsFon2();
    void fRowsFon3();
    void fRowsFon4();
    void fRowsColo();
    void fRowsCol1();
    void fRowsCol2();
    void fRowsCol3();
    void fRowsCol4();
    void fRowsBack();
    void fRowsBac1();
    void fRowsBac2();
    void fRowsBac3();
    void fRowsBac4();
    void fRowsOutl();
    void fRowsOut1();
    void fRowsOut2();
    void fRowsOut3();
    void fRowsOut4();
    void fRowsHoriLef0();
    void fRowsHoriLef1();
    void fRowsHoriLef2();
    void fRowsHoriLef3();
    void fRowsHoriLef4();
    void fRowsHoriCen0();
    void fRowsHoriCen1();
    void fRowsHoriCen2();
    void fRowsHoriCen3();
    void fRowsHoriCen4();
    void fRowsHoriRig0();
    void fRowsHoriRig1();
    void fRowsHoriRig2();
    void fRowsHoriRig3();
    void fRowsHoriRig4();
    void fRowsVertTop0();
    void fRowsVertTop1();
    void fRowsVertTop2();
    void fRowsVertTop3();
    void fRowsVertTop4();
    void fRowsVertCen0();
    void fRowsVertCen1();
    void fRowsVertCen2();
    void fRowsVertCen3();
    void fRowsVertCen4();
    void fRowsVertBot0();
    void fRowsVertBot1();
    void fRowsVertBot2();
    void fRowsVertBot3();
    void fRowsVertBot4();
    void fFontDialClos();
    void fColoDialClos();
    void fBackDialClos();
    void fOutlDialClos();
    void fRowsFontGet(QFont font);
    void fRowsColoGet(QColor colour);
    void fRowsBackGet(QColor colour);
    void fRowsOutlGet(QColor colour);
    void fRowsDimH(int pH);
    void fRowsDimV(int pV);
    void fRowsSpac(int pS);
    void fRowsRota(double pR);
    void fRowsOutlThik(int pO);

public:
    QPointer<diaFontSkin> diaFont;     // line font picker while open
    QPointer<diaColoSkin> diaColoText; // line text colour picker while open
    QPointer<diaColoSkin> diaColoBack; // line background picker while open
    QPointer<diaColoSkin> diaColoOutl; // outline colour picker while open
    int gShed = 0;         // style commands act on: 0 all lines, 1 .. 4 one line
    bool gBackDial = false; // line background colour picker open
    bool gColoDial = false; // text colour picker open
    bool gFontDial = false; // font picker open
    bool gOutlDial = false; // outline colour picker open

    // ------------------------------------------------------------ painting the lines (Kelvo_winMain_RowsText.cpp)
public:
    void fRowsTextDraw(int iR);
    void fRowsTextForm();
    void fRowsTextPrep(int iRows); // paints ahead the lines of grid row iRows
    void fRowsTextNext(int iRows); // fRowsTextPrep once pending events are done
    void fRowsTextShow();          // the display's pictures on the screen now
    QList<QPixmap> fRowsTextAhead(const QStringList &sLine); // lines 1 to 4 with these texts

    // the state of fRowsShow and of the second-line options, in _Rows
    int gRowsShow = 1;                           // 1 display shown, else hidden
    int gRowsNext = -1;                          // grid row the next step shows, painted ahead; -1 none
    bool gRowsPrep = false;                      // painting ahead is queued
    bool gSecoText = false; // a one-line title shows on line 2
    bool gSecoItal = false; // second lines in italic

    // ------------------------------------------------------------ stepping (Kelvo_winMain_Manu.cpp)
public:
    void fManuInit();
    void fManuShowAgain();

public slots:
    void fButtNext();
    void fButtPrev();

public:
    bool gManu = false;    // manual stepping active
    int gRows = 0;         // grid row of the title in play
    bool gShow = false;    // the next step shows a title (else the empty one)
    bool gShowButt = false; // the last step was a next step
    int gGridNext = 0;     // grid row marked as the next title

    // ------------------------------------------------------------ timer (Kelvo_winMain_Auto.cpp)
public:
    void fAutoInit();
    void fAutoPaus();
    void fAutoStarInit();
    void fAutoTimeInit();
    int fAutoTimeConv(const QString &sT) const; // ms since 00:00:00.000, -1 if not a time
    QString fAutoCell(int iRows, int iColu) const; // a cell's text, "" where none
    void fAutoGridShow();
    void fAutoJumpBack();
    void fAutoAcceShow();
    void fAutoAcceTake();              // the clock takes gAcce
    void fAutoClokStep(qint64 iNsec);  // one tick after iNsec ns of real time
    void fAutoClokTake(const PlayClock::Tick &tick);

public slots:
    void fAutoStar();
    void fAutoClok();
    void fAutoAcce();
    void fAutoDece();
    void fAutoJump();
    void fAutoBack();
    void fJumpBase(double dJ);

public:
    PlayClock objAuto; // the play clock: position, speed and jumps; never drifts
    int gAcce = 0;         // timer speed offset, ms per tick (-50 .. 800)
    bool gAuto = false;    // a SubRip file is played by the timer
    bool gInit = false;    // the playback timer exists
    double gJumpBase = 0.0; // one jump, seconds
    bool gPlay = false;    // the playback timer runs
    int gPuls = 100;       // playback timer interval, ms
    QTimer *tmrAuto = nullptr; // playback timer

    // ------------------------------------------------------------ grid (Kelvo_winMain_Grid.cpp)
public:
    void fGridCrea();
    void fGridItemSetx(const QString &sText, int iRows, int iColu);
    void fGridZero();
    void fGridInit();
    void fGridInitCols();
    void fGridInitRows();
    void fGridInitFont();  // gGridFont for every cell but the row marks
    void fGridTitle();
    void fGridShow(bool pShow);
    QString fGridTextClean(const QString &sText) const;
    void fGridFocus();

    bool gGridFill = false; // a reader fills the grid: its rows are formatted once, at the end
    gridLook *gGridLook = nullptr; // font and colours the cells share, per column
    gridDrop *gGridDrop = nullptr; // cells of the previous file, deleted while idle

public slots:
    void fGridLink();

public:
    diaGridSkin *diaGrid = nullptr; // the grid window
    diaGridC *griText = nullptr;    // the title table: the only store of the loaded titles
    QPushButton *butTestGrid = nullptr; // test card read-out on the grid window
    butToolC *butGridInfo = nullptr, *butGridSave = nullptr; // grid window buttons
    butToolC *butGridEdit = nullptr, *butGridUndo = nullptr;
    butToolC *butGridGoto = nullptr, *butGridFind = nullptr;
    butToolC *butGridClea = nullptr, *butGridLink = nullptr;
    QString gColoGray = "#444444"; // grid text colour of hidden display lines
    int gGridCols = 4;     // text lines of the longest title (1 .. 4)
    int gGridRowsHeig = 18; // grid row height, px
    bool gGridShow = false; // the grid is shown (a file is loaded)
    int gRowsMaxi = 0;     // index of the last grid row
    QString gGridBack = "#222222"; // grid background colour
    QString gGridColo = "#ffffff"; // grid text colour
    bool gGridColoDark = true; // dark grid style chosen
    bool gGridDial = false; // grid font picker open
    QFont gGridFont;
    QString gGridSele = "#0055aa"; // grid selection colour

    // ------------------------------------------------------------ grid look (Kelvo_winMain_GridLook.cpp)
    // Its state is in the grid section: gGridColoDark, gGridDial, gGridFont,
    // gGridBack, gGridColo, gGridSele, gGridRowsHeig.
public:
    void fGridColo();      // the other scheme, applied
    void fGridFontHeig();  // gGridFont within 8 .. 16 points, and its row height
    void fGridFontSize();  // gGridFont applied: row height, widths measured again, columns

public slots:
    void fGridColoTogg();  // the scheme the radio buttons show
    void fGridFontDial();  // opens or closes the grid font picker
    void fGridFontClos();
    void fGridFontGet(QFont font);

public:
    QPointer<diaFontSkin> diaFontGrid; // grid font picker while open

    // ------------------------------------------------------------ rows on air (Kelvo_winMain_GridRows.cpp)
public:
    void fGridRows(int iRows);
    QStringList fGridRowsText(int iRows) const; // the four display texts row iRows gives
    void fGridRowsShow(int iRows); // row iRows on the display and the screen, grid untouched
    void fGridNext();

public slots:
    void fGridChan(int iRows, int iColu, int iRowsPrev, int iColuPrev);
    void fGridClic(int iRows, int iColu);
    void fGridRele(bool bClick); // mouse button up in the table
    void fClearGrid();

    // ------------------------------------------------------------ editing (Kelvo_winMain_GridEdit.cpp)
public:
    void fGridEdit(int iRows, int iColu);
    int fGridEditCell(int iRows, int iColu); // one dialog; +1 / -1: Tab / Shift+Tab confirmed it
    bool fGridEditSeen(int iColu) const;     // a column the grid shows
    int fGridEditStep(int iColu, int iStep) const; // the next (+1) or previous (-1) shown column
    void fGridEditMemo(int iRows, int iColu, const QString &sOldx, const QString &sMark);
    void fGridEditMark(int iRows, const QString &sMark); // column 0: "", "I" or "E"
    bool fGridEditAir(int iRows) const; // the display shows row iRows's title
    void fGridEditZero();  // a new file or a reset: no edits, none unsaved
    void fGridSaveIcon();
    void fGridModi();
    void fGridEditEnab();
    void fGridEditDisa();

public slots:
    void fGridEditButt();
    void fGridEditSave();
    void fGridEditCanc();
    void fGridUndo();

public:
    EditHistory objEdit;   // the edits of the loaded file, oldest first
    bool gGridEdit = true; // editing allowed (false while the timer runs)
    bool gGridEditSave = false; // the edit dialog was confirmed
    int gGridEditMove = 0; // confirmed by Tab (+1) or Shift+Tab (-1), else 0
    int gGridModi = 0;     // edits in the history (objEdit.count())
    bool gGridSave = false; // edited and not yet saved
    QPointer<QDialog> diaEdit;               // the edit dialog while open
    QLineEdit *ediLine = nullptr;            // its text
    QPushButton *butEditSave = nullptr, *butEditCanc = nullptr;

    // ------------------------------------------------------------ writing title files (Kelvo_winMain_FileWrit.cpp)
public:
    bool fFileWrit(const QString &sFile);     // text file; false when not written (reported)
    bool fFileWritSrtx(const QString &sFile); // SubRip file; false when not written (reported)
    bool fFileWritGrid(const QString &sFile, bool bSrtx);

public slots:
    void fGridSave();      // "Save modified file as..."

public:
    void fGridSaveWait();  // the save, or the open save picker, finished
    bool gSaveDial = false; // the save picker is open
    int gSaveDialNumb = 0;  // save pickers opened so far: the last one is the one open
    QPointer<diaFileSkin> diaSave; // the save picker while it is open

    // ------------------------------------------------------------ flags (Kelvo_winMain_GridMark.cpp)
public slots:
    void fGridMarkRows(int iRows); // flags or unflags a title row; never an empty or edited row

    // ------------------------------------------------------------ go to and find (Kelvo_winMain_GridFind.cpp)
public slots:
    void fGridGoto();      // button: the go-to dialog, unless the timer plays
    void fGridFind();      // button: the find dialog, unless the timer plays
    void fGridFindJump(int iRows, int iColu); // a row gone to or found goes on air, or is armed

    // ------------------------------------------------------------ preview and blind cueing (Kelvo_winMain_Prvw.cpp)
public:
    void fPrvwCrea();      // the preview beside the grid window, its options on the General page
    void fPrvwNext();      // the preview follows, once pending events are done
    void fPrvwDraw();      // the preview now: its title painted ahead, composed, scaled, placed
    int fPrvwRows() const; // the grid row the next step puts on air
    QImage fPrvwPict(const QList<QPixmap> &lisPict) const; // the display frame with these lines
    void fPrvwPlac();      // beside the grid window, on its side toward the screen's middle
    bool fPrvwBlinOn() const; // go to, find and clicks arm rather than put on air
    bool fPrvwArme(int iRows, bool bTogg); // armed under blind cueing; false: goes on air
    bool fPrvwArmeClic(int iRows, int iColu, bool bClick); // a click under blind cueing
    bool fPrvwArmeStep();  // the next step puts the armed row on air; false: none armed
    void fPrvwDisa();      // nothing armed any more
    void fPrvwMark();      // the armed row's mark in the grid
    void fPrvwConf();      // the options as settings read them
    void fPrvwText();      // texts in the language in force

public slots:
    void fPrvwShow(int iChck); // check box: the preview shown
    void fPrvwBlin(int iChck); // check box: blind cueing

public:
    class prvwSkin *fraPrvw = nullptr; // the preview; lives for the whole run
    bool gPrvwShow = true; // the preview is shown (while a file is loaded)
    bool gPrvwBlin = false; // blind cueing
    int gPrvwArme = -1;    // grid row armed for the next step; -1 none
    bool gPrvwPend = false; // fPrvwDraw is queued
    QString gPrvwKey;      // what the preview's picture was composed from
    QObject *objPrvwWatc = nullptr; // follows the grid window, the display and the background

    // ------------------------------------------------------------ test card (Kelvo_winMain_Test.cpp)
public:
    void fTestCard(bool create); // true: makes the lines, once; false: shows them as gTest says
    void fTestLays();            // the lines for the screen as it is now
    void fTestWire(QWidget *pPart, QPushButton *pLabe); // pPart's label toggles; its moves show

public slots:
    void fTestTogg();
    void fTestShow();      // lines and labels up to date

public:
    static constexpr int kTestMaxi = 99;  // lines at most each way
    QList<QLabel *> labTestHori, labTestVert; // the lines, as many as the screen needs
    QWidget *fraTestLine = nullptr;       // holds the lines, under everything on the background
    int gTestSpaH = 0, gTestSpaV = 0;     // spacing of the horizontal and the vertical lines
    QObject *objTestWatc = nullptr;       // watches the parts' moves and sizes

    // ------------------------------------------------------------ settings window (Kelvo_winMain_Sett.cpp)
public:
    void fSettCrea();      // builds the window, hidden

    diaSettSkin *diaSett = nullptr; // the settings window; lives for the whole run
    void fSettCreaRows();  // Display page
    void fSettCreaGene();  // General page
    void fSettAdapt();     // what follows the loaded file and the settings files
    void fSettEnab();      // settings may be opened from now on
    void fSettText();      // the window's texts in the language in force
    // Builders of the pages' captions, buttons, tool buttons and separators.
    QLabel *fSettLabe(QWidget *pPage, const QString &sKey, int x, int y, int iMinW = 70);
    QPushButton *fSettButt(QWidget *pBox, const QString &sKey, const char *pIcon, int x, int y);
    butToolX *fSettTool(QWidget *pBox, const QString &sKey, const char *pIcon, int x, int y);
    QLabel *fSettLine(QWidget *pPage, const QString &sName);

public slots:
    void fSettShow();      // toggles the window
    void fSettClos();

public:
    bool gSett = false;    // the settings window may be opened
    bool gSettShow = false; // settings window shown
    bool gShedStat = false; // statistics shown in the Advanced tab

    // ------------------------------------------------------------ Save / Load page (Kelvo_winMain_SettSave.cpp)
    void fSettCreaSave();
    void fSettBase();      // resets the working state before settings are loaded
    void fSettLoad(const QString &sMess, int iConf); // asks, resets, loads kind iConf, reads again

public slots:
    void fSettSaveGene();
    void fSettSaveFile();
    void fSettGeneDial();
    void fSettFileDial();
    void fSettBaseDial();

public:
    // ------------------------------------------------------------ Advanced page (Kelvo_winMain_Shed.cpp)
    void fSettCreaShed();

public slots:
    void fShedNumb();
    void fShedHeig(int);
    void fShedSpac(int);
    void fShedRota(double);
    void fShedOutl(int);
    void fShedStatShow();

    // ------------------------------------------------------------ settings files (Kelvo_winMain_Conf.cpp)
public:
    void fClearAll();
    void fClearPick(); // closes every open picker
    void fConfRead();      // reads the file of kind gConf: 0 default, 1 general, 2 the title file's
    void fConfConf(const QString &pVari, const QString &pValu); // applies one key
    void fConfSprd();      // makes the values read visible
    bool fConfWrit();      // writes as gConf (1, 2) says; false when nothing was written
    QString fConfPath(int iConf) const;    // the settings file of kind iConf
    void fConfDial();      // asks which settings the title file opens with; modal
    void fConfTidy();      // removes what saves cut short left beside our files

public slots:
    void fConfDialRepo();  // applies the choice and closes the dialog

public:
    QPointer<diaConfSkin> diaConf; // settings-choice dialog while open
    QRadioButton *radConfFile = nullptr, *radConfGene = nullptr; // its choices
    QRadioButton *radConfCurr = nullptr, *radConfDefa = nullptr;
    QPushButton *butConfOkok = nullptr; // its confirm button
    SettingsValues fConfValues() const;    // the settings in force, as plain values
    SettingsContext fConfContext() const;  // what the reader and writer need of the state
    void fConfTake(const SettingsReadResult &r); // puts values read into state and widgets

    int gConf = 0;         // settings in force: 0 default, 1 general, 2 the file's own
    bool gSettFile = false; // a settings file exists for the title file
    bool gSettGene = false; // a general settings file exists

public:
    // ------------------------------------------------------------ language (Kelvo_winMain_Lang.cpp)
    void fLangFileRead();
    QString fL(const QString &sI) const;

public slots:
    void fLAll();

public:
    int gLang = 0;         // 0 built-in English, 1 the other language file
    QStringList gLangCode, gLangText; // keys and texts of the language file
    int gLangLoad = 0;     // language whose texts gLangCode and gLangText hold

    // ------------------------------------------------------------ desk control over OSC (Kelvo_winMain_Oscx.cpp)
public:
    void fOscxTake(int iPort, const QString &sAddr); // settings read: listens anew if they differ
    void fOscxBind();      // listens on gOscxAddr, port gOscxPort; 0: not at all
    void fOscxCrea();      // port, address and state on the General page
    void fOscxStat();      // the settings window shows the port, the address and the state
    void fOscxNote(const QByteArray &address, const QByteArray &types, const QString &sWhy);
    void fOscxRun(const OscRequest &req); // one command, as its key would
    // The display changed: iRows the grid row its lines now come from (0:
    // emptied; -1: the same, shown or hidden). The desk hears of it once the
    // step is on the screen.
    void fOscxTell(int iRows);
    void fOscxSend();      // the title on air, to the desk that sent the last command

public slots:
    void fOscxRead();      // messages waiting on the socket
    void fOscxSettPort(int iPort); // the settings window's port
    void fOscxSettAddr();  // ... and its address, once typed

public:
    QUdpSocket *sokOscx = nullptr; // listening; none while off or not bound
    int gOscxPort = 0;     // UDP port, 0 off (general settings OscPort)
    QString gOscxAddr;     // address listened on, empty all (OscAddr)
    QString gOscxErro;     // why the last attempt to listen failed, "" none
    QString gOscxPeer;     // the desk that sent the last command: its address ...
    quint16 gOscxPeerPort = 0; // ... and port
    int gOscxAirx = 0;     // the title whose lines are on the display, 0 none
    bool gOscxPend = false; // a feedback message is queued
    QByteArray gOscxLast;  // the last feedback sent, with whom it went to
    OscNotes objOscx;      // messages ignored, each kind written once

    // ------------------------------------------------------------ help (Kelvo_winMain_Help.cpp)
public:
    QString fHelpFileRead(); // the help document's text
    void fHelpShut();        // closes the help window if it is open

public slots:
    void fHelpDial();        // opens or closes the help window
    void fHelpDialClos();    // the window closed itself

public:
    QPointer<diaHelpSkin> diaHelp; // help window while open
    QPointer<QTextEdit> texHelp;   // its read-only view of the document
    bool gHelpDial = false; // help window open

    // ------------------------------------------------------------ web feed (Kelvo_winMain_Webx.cpp)
public:
    void fWebxCrea();      // port, address and QR button on the General page
    void fWebxText();      // their texts in the language in force
    void fWebxTake();      // settings read: the box and the feed follow gWebxPort
    void fWebxBind();      // the feed listens on gWebxPort, or stops (0)
    QString fWebxAddr() const; // the address a phone opens, "" while the feed is off
    void fWebxAddrShow();  // the address, or why the port cannot be used
    FeedLine fWebxLine(int iR); // display line iR as the audience reads it
    QByteArray fWebxMess();  // the message for the title on air
    void fWebxSend();      // the display changed: devices follow

public slots:
    void fWebxPort(int iPort); // the port box changed
    void fWebxQrco();      // opens or closes the QR code of the address
    void fWebxQrcoClos();

public:
    webFeedHost *objWebx = nullptr; // the feed and its thread, made when first turned on
    int gWebxPort = 0;     // port asked for (settings key WebPort), 0 off
    int gWebxBoun = 0;     // port the feed listens on, 0 none
    QString gWebxErro;     // why gWebxPort cannot be used, "" when it can
    QString gWebxKey;      // display state last looked at
    QByteArray gWebxLast;  // message last sent
    bool gWebxPend = false; // gWebxLast goes out once the event loop is back
    QLabel *labWebxPort = nullptr, *labWebxAddr = nullptr; // caption, address
    butSpin *spiWebxPort = nullptr; // the port
    butToolX *butWebxQrco = nullptr; // shows the QR code
    QPointer<diaSkin> diaWebx; // the QR code window while open
};
