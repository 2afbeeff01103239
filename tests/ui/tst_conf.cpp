// SPDX-License-Identifier: GPL-3.0-or-later
// Settings files in the program: the defaults at start-up, the general
// settings at the end of the splash, saving them (also from the quit dialog)
// and reading them back, the file's own settings, paths that must never name
// the title file, writes that fail; and the log written at quit.
#include "Kelvo_diaButt.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_diaSkin.h"
#include "Kelvo_font.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_messSkin.h"
#include "Kelvo_pickSkin.h"
#include "Kelvo_rowSkin.h"
#include "Kelvo_winMain.h"
#include "kelvo_uiedit.h"
#include "kelvo_uishow.h"
#include "kelvo_uitest.h"

#include "SettingsFile.h"
#include "SettingsKeys.h"
#include "TimeCode.h"

#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidgetItem>

#include <QRegularExpression>

#include <climits>
#include <type_traits>

namespace {
// Answers every message box with its first button and keeps its text.
class Boxes
{
public:
    Boxes()
    {
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [this]() {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *mess = qobject_cast<messSkin *>(modal)) {
                texts.append(mess->labMess->text());
                mess->bY->click();
            } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                texts.append(box->windowTitle() + ": " + box->text());
                box->button(QMessageBox::Ok)->click();
            }
        });
        poll.start();
    }
    QStringList texts;

private:
    QTimer poll;
};

QByteArray fRead(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

bool fWrite(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList fKeys(const QByteArray &bytes)
{
    QStringList keys;
    for (const QByteArray &line : bytes.split('\n'))
        if (!line.trimmed().isEmpty())
            keys.append(QString::fromUtf8(line.left(line.indexOf('='))));
    return keys;
}

// Gives key k another value: integers 50 or 75 (weights the toolkit keeps
// as given), booleans turned over, reals moved, a colour or a family of its own.
void fChange(const SettingsKey &k, SettingsValues &v)
{
    std::visit([&](auto *p) {
        using T = std::remove_pointer_t<decltype(p)>;
        if constexpr (std::is_same_v<T, int>)
            *p = *p == 50 ? 75 : 50;
        else if constexpr (std::is_same_v<T, bool>)
            *p = !*p;
        else if constexpr (std::is_same_v<T, double>)
            *p += 1.5;
        else
            *p = k.kind == SettingsKind::Colour ? QString("#a1b2c3") : "Family " + k.key;
    }, k.ref(v));
}

bool fSameIcon(const QIcon &icon, const char *picture)
{
    const QSize size(25, 25);
    return icon.pixmap(size).toImage() == QIcon(QPixmap(picture)).pixmap(size).toImage();
}
} // namespace

class tst_conf : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startupDefaults();
    void splashWithoutGeneral();
    void generalAtSplash();
    void generalLikeDefaults();
    void numbersApplied_data();
    void numbersApplied();
    void badNumbersStillShow_data();
    void badNumbersStillShow();
    void saveGeneral();
    void comesUpAsLeft();
    void fileSettings();
    void derivedPaths_data();
    void derivedPaths();
    void settingsUnwritable();
    void diagnosticKey();
    void everyKey_data();
    void everyKey();
    void logShow_data();
    void logShow();
    void logCleanLeavesOldLog();
    void logAppended();
    void logUnwritable();
    void failedReadKeepsSideFiles();
    void quitSavesGeneral(); // last: once quitting, no new event loop runs

private:
    void fLoadShow(bool srt, const QString &folder);
    void fConfLoad(QPushButton *load);
    winMain *w = nullptr;
    QTemporaryDir dir;
    QString gene;  // ~/.kelvo/kelvo.cfg
    QByteArray saved;
};

void tst_conf::initTestCase()
{
    QVERIFY(dir.isValid());
    w = new winMain;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
    gene = QDir::homePath() + "/.kelvo/kelvo.cfg";
}

void tst_conf::startupDefaults()
{
    // Still the splash: the default settings are in force, the screen stays black.
    QVERIFY(w->gLogo);
    QCOMPARE(w->gConf, 0);
    QVERIFY(!w->gSettGene);
    QCOMPARE(w->gJumpBase, 0.2);
    QCOMPARE(w->gLang, 0);
    QCOMPARE(w->gWindBack, QString("#000000"));
    QCOMPARE(w->winWind->styleSheet(), QString("background-color:#000000;"));
    // Bar: laid out for no file, centred, at the bottom; grid centred above it.
    QCOMPARE(w->fraMenu->geometry(), QRect(842, 1040, 236, 40));
    QCOMPARE(QRect(w->diaGrid->iX, w->diaGrid->iY, w->diaGrid->iW, w->diaGrid->iH),
             QRect(321, 880, 1278, 160));
    QVERIFY(w->diaGrid->bLink);
    QVERIFY(!w->fraMenu->bLink); // no file opened yet
    // Display: the full usable width, four lines of 30.
    QCOMPARE(w->fraRows->geometry(), QRect(1, 1, 1918, 120));
    QCOMPARE(w->gRowsHcen, 960);
    QCOMPARE(w->gRowsVcen, 61);
    const int ys[] = {0, 0, 30, 60, 90};
    for (int k = 1; k <= 4; ++k) {
        const objRows &R = w->fRowsObj(k);
        QCOMPARE(R.y, ys[k]);
        QCOMPARE(R.heig, 30);
        QCOMPARE(R.widt, 1918);
        QVERIFY(R.show);
        QCOMPARE(R.colF.name(), QString("#ffffff"));
        QCOMPARE(R.colO.name(), QString("#ffff00"));
        QCOMPARE(R.font.family(), w->gSystFontFami);
        QCOMPARE(R.font.pointSize(), 22);
        QCOMPARE(w->fRowsLabe(k)->geometry(), QRect(0, ys[k], 1918, 30));
    }
    QCOMPARE(w->gRowsFont.family(), w->gSystFontFami);
    QCOMPARE(w->gGridFont.pointSize(), 9);
    QCOMPARE(w->objRowsNumb.valu, 4);
}

void tst_conf::splashWithoutGeneral()
{
    // No kelvo.cfg: the end of the splash keeps the defaults and shows the screen colour.
    QTRY_VERIFY_WITH_TIMEOUT(!w->gLogo, 5000);
    QCOMPARE(w->gConf, 0);
    QVERIFY(!w->gSettGene);
    QCOMPARE(w->winWind->styleSheet(), QString("background-color:#000000;color:#ffffff;border:none;"));
    QCOMPARE(w->fraMenu->pos(), QPoint(842, 1040));
}

void tst_conf::generalAtSplash()
{
    // General settings as an operator's editor may leave them: blanks, tabs,
    // LF line ends, keys in any order.
    QVERIFY(fWrite(gene, "Menu-Y = 300   ' bar up\n"
                         "Menu-X=500\n"
                         "\tRows-X=100\n"
                         "Rows-Y=50\nRows-W=1200\nRows-H=999\n"
                         "Row1Heig=40\nRow2Heig=40\nRow3Heig=40\nRow4Heig=40\n"
                         "Row1Widt=1200\nRow2Widt=1200\nRow3Widt=1200\nRow4Widt=1200\n"
                         "Row2TextColo=#FF8800\n"
                         "Row0FontName=DejaVu Serif\nRow0FontSize=30\nRow0FontWeig=75\n"
                         "Row0FontItal=true\n"
                         "GridFontSize=11\nJumpBase=0.5\nMenuLink=false\n"
                         "TextSecoItal=true\nWindBack=#102030\n"));
    auto *v = new winMain;
    v->show();
    QVERIFY(QTest::qWaitForWindowExposed(v->winFram));
    QCOMPARE(v->gJumpBase, 0.2); // not yet: the splash is on
    QTRY_VERIFY_WITH_TIMEOUT(!v->gLogo, 5000);
    QCOMPARE(v->gConf, 1);
    QVERIFY(v->gSettGene);
    // The bar keeps its height from the top; under general settings it is centred.
    QCOMPARE(v->fraMenu->geometry(), QRect(842, 300, 236, 40));
    // The display keeps the centre of the frame saved (100, 50, 1200 x 999);
    // its height follows its lines.
    QCOMPARE(v->fraRows->geometry(), QRect(100, 549 - 80, 1200, 160));
    QCOMPARE(v->objRow4.y, 120);
    QCOMPARE(v->texRow4->geometry(), QRect(0, 120, 1200, 40));
    QCOMPARE(v->objRow2.colF.name(), QString("#ff8800"));
    QCOMPARE(v->gRowsFont.family(), QString("DejaVu Serif"));
    QCOMPARE(v->gRowsFont.pointSize(), 30);
    QCOMPARE(fFontWeigGet(v->gRowsFont), 75);
    QVERIFY(v->gRowsFont.bold());
    QVERIFY(v->gRowsFont.italic());
    QCOMPARE(v->objRow1.font.family(), v->gSystFontFami); // its own line left alone
    QCOMPARE(v->gGridFont.pointSize(), 11);
    QCOMPARE(v->gJumpBase, 0.5);
    QVERIFY(v->gSecoItal);
    QVERIFY(!v->diaGrid->bLink);
    QVERIFY(fSameIcon(v->butGridLink->icon(), ":/Imag/Kelvo_link_done.png"));
    QCOMPARE(v->gWindBack, QString("#102030"));
    QCOMPARE(v->winWind->styleSheet(), QString("background-color:#102030;color:#ffffff;border:none;"));
    delete v;
    QFile::remove(gene);
}

namespace {
// A fresh program that opens a two-title text file with the settings choice
// sChoice and shows its first title; what the display then is.
struct Shown
{
    QRect frame;
    QList<QRect> lines;
    QImage picture;
    QRect bar;     // empty when the bar is not to be seen
};

// The default settings with one key's value replaced.
QByteArray fDefaultsWith(const QString &key, const QString &value)
{
    QFile file(":/Help/Kelvo_Default.cfg");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    const QRegularExpression line("^" + QRegularExpression::escape(key) + "=\\S*",
                                  QRegularExpression::MultilineOption);
    text.replace(line, key + "=" + value);
    return text.toUtf8();
}

// The value of key in the settings written from the program's state.
QString fApplied(winMain *w, const QString &key)
{
    for (const QByteArray &line : writeSettings(w->fConfValues(), 4).split('\n'))
        if (line.startsWith((key + "=").toUtf8()))
            return QString::fromUtf8(line.mid(key.size() + 1, line.indexOf(' ') - key.size() - 1));
    return "(missing)";
}

int fInked(const QImage &picture)
{
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            n += qGray(picture.pixel(x, y)) > 128;
    return n;
}

Shown fShowFirst(const QString &title, const char *sChoice)
{
    winMain v;
    v.show();
    if (!QTest::qWaitForWindowExposed(v.winFram))
        return {};
    kelvotest::fLoad(&v, title, sChoice);
    v.fButtNext();
    Shown shown;
    shown.frame = v.fraRows->geometry();
    for (int k = 1; k <= 4; ++k)
        shown.lines << (v.fRowsLabe(k)->isVisible() ? v.fRowsLabe(k)->geometry() : QRect());
    shown.picture = v.fraRows->grab().toImage();
    if (v.fraMenu->isVisible())
        shown.bar = v.fraMenu->geometry() & QRect(0, 0, v.objWind.widt, v.objWind.heig);
    return shown;
}
} // namespace

void tst_conf::generalLikeDefaults()
{
    // General settings that hold the defaults give the display the defaults give.
    const QString title = dir.path() + "/two.txt";
    QVERIFY(fWrite(title, "Hello\nWorld\n"));
    QFile::remove(gene);
    const Shown defaults = fShowFirst(title, "radConfDefa");
    QVERIFY(QFile::copy(":/Help/Kelvo_Default.cfg", gene));
    QFile::setPermissions(gene, QFile::ReadOwner | QFile::WriteOwner);
    const Shown general = fShowFirst(title, "radConfGene");
    QFile::remove(gene);
    QVERIFY(!defaults.picture.isNull() && !general.picture.isNull());
    // Centred, as wide as the title: well inside the screen.
    QVERIFY(defaults.frame.left() > 600);
    QVERIFY(qAbs(defaults.frame.center().x() - 960) <= 1);
    QCOMPARE(general.frame, defaults.frame);
    QCOMPARE(general.lines, defaults.lines);
    QCOMPARE(general.picture, defaults.picture);
    QCOMPARE(general.bar, defaults.bar);
}

void tst_conf::numbersApplied_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("inside"); // of the key's range
    const struct
    {
        const char *key;
        int mini, maxi;
        const char *inside;
    } ranges[] = {{"Menu-H", 38, 80, "60"},       {"Grid-H", 160, 322, "300"},
                  {"Grid-W", 500, 16384, "900"},  {"Row1-X", -16384, 16384, "3"},
                  {"Row1-Y", -16384, 16384, "7"}, {"Row1FontSize", 8, 512, "40"},
                  {"Row1Outl", 0, 30, "30"},      {"Row0Outl", 0, 30, "5"}};
    for (const auto &r : ranges)
        for (const QString &v : {QString::number(INT_MIN), QString("-1"), QString("0"),
                                QString("100000"), QString::number(INT_MAX), QString(r.inside)})
            QTest::addRow("%s=%s", r.key, qPrintable(v))
                << QString(r.key) << v << (v.toLongLong() >= r.mini && v.toLongLong() <= r.maxi);
}

void tst_conf::numbersApplied()
{
    // General settings that hold one number out of its range are applied as
    // the defaults are; a number inside it stands.
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, inside);
    // The reads themselves, in a program without a title file to read again
    // after them; the choice set as the settings choice sets it.
    w->gConf = 0;
    w->fConfRead();
    const QString byDefault = fApplied(w, key);
    QVERIFY(fWrite(gene, fDefaultsWith(key, value)));
    w->gConf = 1;
    w->fConfRead();
    QCOMPARE(fApplied(w, key), inside ? value : byDefault);
    // What the bar's height says is what is seen.
    QCOMPARE(w->fraMenu->height(), w->fraMenu->iH);
    QFile::remove(gene);
    w->gConf = 0;
    w->fConfRead();
}

void tst_conf::badNumbersStillShow_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("no bar height") << "Menu-H" << "0";
    QTest::newRow("bar below the top") << "Menu-H" << "-1";
    QTest::newRow("bar taller than the screen") << "Menu-H" << "5000";
    QTest::newRow("outline of 100000") << "Row1Outl" << "100000";
    QTest::newRow("font of 100000") << "Row1FontSize" << "100000";
    QTest::newRow("line top past the int") << "Row1-Y" << "2147483647";
    QTest::newRow("largest font") << "Row0FontSize" << "512";
}

void tst_conf::badNumbersStillShow()
{
    // The bar stays a bar at the foot of the screen and the title is drawn.
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QString title = dir.path() + "/two.txt";
    QVERIFY(fWrite(title, "Hello\nWorld\n"));
    QVERIFY(fWrite(gene, fDefaultsWith(key, value)));
    const Shown shown = fShowFirst(title, "radConfGene");
    QFile::remove(gene);
    QCOMPARE(shown.bar.height(), 40);
    QCOMPARE(shown.bar.bottom(), 1079);
    QVERIFY(shown.bar.width() > 300);
    QVERIFY(shown.frame.intersects(QRect(0, 0, 1920, 1080)));
    QVERIFY2(fInked(shown.picture) > 100, "no title to be seen");
}

void tst_conf::saveGeneral()
{
    // The operator changes a few things the way the program does ...
    w->diaSett->butShedFon[3]->click();
    QVERIFY(w->diaFont);
    QFont serif("DejaVu Serif", 30);
    fFontWeigSet(serif, 75);
    w->diaFont->fFontGet(serif);
    w->fRowsDimH(1200);
    w->fRowsDimV(36);
    w->fRowsRota(1.5);
    w->fRowsOutlThik(3);
    for (int i = 0; i < 5; ++i)
        w->fRowsLocD();
    w->diaSett->butShedFor[2]->click();
    QVERIFY(w->diaColoText);
    w->diaColoText->fColorGet(QColor("#ff8800"));
    w->diaSett->spiJumpBase->setValue(0.7);
    w->diaSett->chkSecoItal->click();
    w->diaSett->butWindBack->click();
    QVERIFY(w->diaColoWind);
    w->diaColoWind->fColorGet(QColor("#203040"));
    w->fraMenu->iY = 500;
    w->fraMenu->move(w->fraMenu->iX, w->fraMenu->iY);

    // ... and saves them as general settings.
    Boxes boxes;
    w->diaSett->butSettSavG->click();
    QCOMPARE(boxes.texts, QStringList{"Settings saved."});
    QVERIFY(w->gSettGene);
    QCOMPARE(w->gConf, 1);

    saved = fRead(gene);
    QCOMPARE(saved, writeSettings(w->fConfValues(), 4));
    const QList<QByteArray> lines = saved.split('\n');
    QCOMPARE(lines.size(), 118); // the last line end leaves an empty piece
    QVERIFY(lines.last().isEmpty());
    for (int i = 0; i < 117; ++i) {
        QVERIFY2(lines.at(i).endsWith('\r'), lines.at(i).constData());
        QCOMPARE(lines.at(i).indexOf('\''), 39);
    }
    // The default resource's keys in the same order, plus the spacing of line 4.
    QStringList keys = fKeys(fRead(":/Help/Kelvo_Default.cfg"));
    QCOMPARE(keys.size(), 116);
    keys.insert(keys.indexOf("Row4Show") + 1, "Row4Spac");
    QCOMPARE(fKeys(saved), keys);
    for (const char *line : {"Menu-Y=500 ", "Menu-X=842 ", "JumpBase=0.7 ", "Row1Rota=1.5 ",
                             "Row2TextColo=#ff8800 ", "Row3FontName=DejaVu Serif ",
                             "Row3FontWeig=75 ", "Row1Outl=3 ", "Rows-W=1200 ", "Row4Spac=0 ",
                             "TextSecoItal=true ", "WindBack=#203040 "})
        QVERIFY2(saved.contains("\n" + QByteArray(line)), line);
}

void tst_conf::comesUpAsLeft()
{
    // A new run reads what was saved and would save it again unchanged.
    auto *v = new winMain;
    v->fWindLogoHide(); // as the end of the splash does
    QCOMPARE(v->gConf, 1);
    QCOMPARE(writeSettings(v->fConfValues(), 4), saved);
    QCOMPARE(v->fraMenu->pos(), QPoint(842, 500));
    QCOMPARE(v->fraRows->geometry(), w->fraRows->geometry());
    QCOMPARE(v->objRow1.rota, 1.5);
    delete v;

    // The same window after the defaults and then the general settings again.
    fConfLoad(w->diaSett->butSettLoaB);
    QCOMPARE(w->gConf, 0);
    QCOMPARE(w->gJumpBase, 0.2);
    QCOMPARE(w->fraMenu->pos(), QPoint(842, 1040));
    QCOMPARE(w->objRow2.colF.name(), QString("#ffffff"));
    QCOMPARE(w->objRow3.font.family(), w->gSystFontFami);
    QCOMPARE(w->winWind->styleSheet(), QString("background-color:#000000;color:#ffffff;border:none;"));
    fConfLoad(w->diaSett->butSettLoaG);
    QCOMPARE(w->gConf, 1);
    QCOMPARE(writeSettings(w->fConfValues(), 4), saved);
}

void tst_conf::fileSettings()
{
    // Settings of the title file beside it; its bar position is kept as saved.
    const QString title = dir.path() + "/show.txt";
    QVERIFY(fWrite(title, "One\\Two\\Three\\Four\n"));
    kelvotest::fLoad(w, title, "radConfGene");
    QVERIFY(!w->gSettFile);
    // Line heights of the operator's choosing: a file just read gives its
    // lines their fonts' heights, which a read of settings then raises to
    // line 0's.
    w->diaSett->spiRowsDimV->setValue(40);
    // A bar bound to the grid window follows it: unbound, it is dragged alone.
    QVERIFY(w->fraMenu->bLink);
    w->butGridLink->click();
    QVERIFY(!w->fraMenu->bLink);
    w->fraMenu->iX = w->fraMenu->iY = 500;
    w->fraMenu->move(500, 500);
    {
        Boxes boxes;
        w->diaSett->butSettSavF->click();
        QCOMPARE(boxes.texts, QStringList{"Settings saved."});
    }
    QVERIFY(w->gSettFile);
    QCOMPARE(w->gConf, 2);
    const QByteArray own = fRead(dir.path() + "/show.cfg");
    QVERIFY(own.contains("\nMenu-X=500 "));
    QCOMPARE(fRead(title), QByteArray("One\\Two\\Three\\Four\n"));

    // The bar of a loaded file is wider than the bar without one.
    const int iCent = (1920 - w->fraMenu->width()) / 2;
    fConfLoad(w->diaSett->butSettLoaB);
    QCOMPARE(w->gConf, 0);
    QCOMPARE(w->fraMenu->pos(), QPoint(iCent, 1040));
    fConfLoad(w->diaSett->butSettLoaF);
    QCOMPARE(w->gConf, 2);
    QCOMPARE(w->fraMenu->pos(), QPoint(500, 500));
    QCOMPARE(writeSettings(w->fConfValues(), 4), own);

    // A file without its own settings, opened with the settings in force:
    // reading its own changes nothing and says nothing.
    kelvotest::fLoad(w, kelvotest::fWrite(dir, "other.txt", "One\n"), "radConfCurr");
    QCOMPARE(w->gConf, 2);
    QVERIFY(!w->gSettFile);
    const QByteArray before = writeSettings(w->fConfValues(), 4);
    w->fConfRead(); // no command reads them: both of its choices are off
    QCOMPARE(writeSettings(w->fConfValues(), 4), before);

    // The same left read as general settings is centred.
    QVERIFY(fWrite(gene, "Menu-X=500\n"));
    fConfLoad(w->diaSett->butSettLoaG);
    QCOMPARE(w->gConf, 1);
    QCOMPARE(w->fraMenu->pos(), QPoint(iCent, 500));
    QVERIFY(fWrite(gene, saved));
}

void tst_conf::derivedPaths_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("conf");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QByteArray>("problem"); // the wide line is title 1 of a SubRip file, else line 3
    QTest::newRow("srt") << "film.srt" << "film.cfg" << "film.log" << QByteArray("1");
    QTest::newRow("named .log") << "show.log" << "show.cfg" << "show.log.log" << QByteArray("3");
    QTest::newRow("named .cfg") << "show.cfg" << "show.cfg.cfg" << "show.log" << QByteArray("3");
}

void tst_conf::derivedPaths()
{
    // Saving settings and writing the log beside a title file never replace it.
    QFETCH(QString, name);
    QFETCH(QString, conf);
    QFETCH(QString, log);
    QFETCH(QByteArray, problem);
    QTemporaryDir folder;
    const QString title = folder.filePath(name);
    const QByteArray titles("1\n00:00:01,000 --> 00:00:02,000\n" + QByteArray(90, 'W') + "\n\n");
    QVERIFY(fWrite(title, titles));
    {
        Boxes boxes; // the wide line is reported once the file is read
        kelvotest::fLoad(w, title);
    }
    QCOMPARE(w->gFile, title);
    {
        Boxes boxes;
        w->diaSett->butSettSavF->click();
        w->fFileLogx();
        QCOMPARE(boxes.texts, QStringList{"Settings saved."});
    }
    QCOMPARE(fRead(title), titles);
    QVERIFY(fRead(folder.filePath(conf)).startsWith("Cent-H="));
    QCOMPARE(kelvotest::fLogBlock(folder.filePath(log)),
             "[Error] Row " + problem + " - Line is too wide\n");
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 3);
    // The folder goes with this test: a file of its own for the tests after.
    kelvotest::fLoad(w, kelvotest::fWrite(dir, "other.txt", "One\n"), "radConfGene");
}

void tst_conf::settingsUnwritable()
{
    // A settings folder that cannot be made again (the home above it is
    // gone), a title file's folder that is gone: no flag, one message with
    // the path and the reason, and no folder made.
    const QString gone = dir.path() + "/gone";
    {
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", gone.toLocal8Bit());
        winMain v;
        qputenv("HOME", home);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(v.winFram));
        v.fWindLogoHide();
        QCOMPARE(v.gHome, gone + "/.kelvo/");
        QVERIFY(!v.gSettGene);
        Boxes boxes;
        v.diaSett->butSettSavG->click();
        QCOMPARE(boxes.texts.size(), 1);
        const QStringList parts = boxes.texts.first().split('\n');
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts.at(0), QString("Can't write settings file:"));
        QCOMPARE(parts.at(1), gone + "/.kelvo/kelvo.cfg");
        QVERIFY(!parts.at(2).isEmpty());
        QVERIFY(!v.gSettGene);
    }
    QVERIFY(!QFile::exists(gone));

    QVERIFY(QDir().mkpath(gone));
    kelvotest::fLoad(w, kelvotest::fWrite(dir, "gone/show.txt", "One\n"));
    QVERIFY(!w->gSettFile);
    QVERIFY(QDir(gone).removeRecursively());
    {
        Boxes boxes;
        w->diaSett->butSettSavF->click();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.first().startsWith("Can't write settings file:\n" + gone
                                               + "/show.cfg\n"));
    }
    QVERIFY(!w->gSettFile);
    // Default settings are never written; no command asks to, so the
    // choice is set here to see the write refuse it.
    w->gConf = 0;
    QVERIFY(!w->fConfWrit());
    kelvotest::fLoad(w, kelvotest::fWrite(dir, "other.txt", "One\n"), "radConfGene");
    QCOMPARE(w->gConf, 1);
    QCOMPARE(fRead(gene), saved);
}

void tst_conf::diagnosticKey()
{
    Boxes boxes;
    // Line 2's spacing set on the Advanced page.
    QSpinBox *spa2 = w->diaSett->spiShedSpa[2];
    spa2->setValue(7);
    w->fConfConf("test", "anything");
    QCOMPARE(boxes.texts, QStringList{"test: objRow1.spac 0, objRow2.spac 7"});
    spa2->setValue(0);
    // One key applied alone; unknown keys are passed over.
    w->fConfConf("JumpBase", "0.9");
    w->fConfConf("jumpbase", "0.1");
    QCOMPARE(w->gJumpBase, 0.9);
    w->fConfConf("JumpBase", "0.7");
}

void tst_conf::everyKey_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < settingsKeys().size(); ++i)
        QTest::newRow(qPrintable(settingsKeys().at(i).key)) << i;
}

void tst_conf::everyKey()
{
    // Every key's value has its home in the program: put in, it comes out
    // again, and nothing else changes.
    QFETCH(int, index);
    const SettingsKey &k = settingsKeys().at(index);
    SettingsReadResult before;
    before.values = w->fConfValues();
    SettingsReadResult changed = before;
    fChange(k, changed.values);
    w->fConfTake(changed);
    const QByteArray got = writeSettings(w->fConfValues(), 4);
    w->fConfTake(before);
    QVERIFY(got != writeSettings(before.values, 4));
    QCOMPARE(got, writeSettings(changed.values, 4));
    QCOMPARE(writeSettings(w->fConfValues(), 4), writeSettings(before.values, 4));
}

// Settings loaded from the settings window's Save / Load page, the
// question answered with Yes.
void tst_conf::fConfLoad(QPushButton *load)
{
    QVERIFY(load->isEnabled());
    Boxes boxes;
    load->click();
    QCOMPARE(boxes.texts.size(), 1);
}

// 40 titles as the operator opens them: title 12 too wide for the screen;
// a SubRip file also has title 5's time code with bad hours.
void tst_conf::fLoadShow(bool srt, const QString &folder)
{
    QByteArray text;
    for (int i = 1; i <= 40; ++i) {
        QByteArray lines = "Title " + QByteArray::number(i);
        if (i == 12)
            lines = QByteArray(90, 'W');
        else if (i == 40)
            lines = "Are you sure?\\Quite";
        else if (i == 7)
            lines = "Seven\\Helo";
        else if (i == 9)
            lines = "Nine 1\\Nine 2\\Nine 3\\Nine";
        if (!srt) {
            text += lines + "\n";
            continue;
        }
        const QByteArray in = TimeCode::format(i * 1000).toLatin1();
        text += QByteArray::number(i) + "\n" + (i == 5 ? "0x" + in.mid(2) : in) + " --> "
            + TimeCode::format(i * 1000 + 800).toLatin1() + "\n" + lines.replace('\\', '\n')
            + "\n\n";
    }
    const QString path = folder + (srt ? "/film.srt" : "/film.txt");
    QVERIFY(fWrite(path, text));
    Boxes boxes; // the problems are reported once the file is read
    kelvotest::fLoad(w, path);
    QVERIFY(w->gWork);
    QCOMPARE(w->gFile, path);
    QCOMPARE(w->gRowsMaxi, 41);
}

void tst_conf::logShow_data()
{
    QTest::addColumn<bool>("srt");
    QTest::addColumn<int>("colu");   // grid column of the edit of title 9
    QTest::addColumn<QString>("neun"); // ... and its new text
    QTest::addColumn<QByteArray>("log");
    const QByteArray wide = "[Error] Row 12 - Line is too wide\n";
    const QByteArray flag = "[Flag] Row 40 Col 1 : Text [Are you sure?...]\n";
    // The text file last: the tests after go on with it.
    QTest::newRow("SubRip file: grid columns, a time out is 2")
        << true << 2 << "00:00:09,900"
        << "[Error] Row 5 (file line 18) - Timecode \xC2\xB7 wrong hours format\n" + wide
           + "[Edit] Row 7 Col 4 : [Helo]? [Hello]\n"
             "[Edit] Row 7 Col 3 : [Seven]? [Sept]\n"
             "[Edit] Row 9 Col 2 : [00:00:09,800]? [00:00:09,900]\n"
           + flag;
    QTest::newRow("text file: title lines from 1")
        << false << 6 << "Neun"
        << wide + "[Edit] Row 7 Col 2 : [Helo]? [Hello]\n"
                  "[Edit] Row 7 Col 1 : [Seven]? [Sept]\n"
                  "[Edit] Row 9 Col 4 : [Nine]? [Neun]\n"
           + flag;
}

void tst_conf::logShow()
{
    // Problems in the order found, then the rows top down: their flag, or
    // their edits oldest first. An undone edit (its row without its mark
    // again) and the empty rows give nothing.
    QFETCH(bool, srt);
    QFETCH(int, colu);
    QFETCH(QString, neun);
    QFETCH(QByteArray, log);
    fLoadShow(srt, dir.path());
    kelvotest::fFlag(w, 40);
    QList<QPointer<QTimer>> polls; // each ends with its edit
    polls << kelvotest::fEditCell(w, 7, 4, "Hello") << kelvotest::fEditCell(w, 3, 3, "Three");
    w->butGridUndo->click();
    QCOMPARE(w->griText->item(3, 3)->text(), QString("Title 3"));
    polls << kelvotest::fEditCell(w, 7, 3, "Sept") << kelvotest::fEditCell(w, 9, colu, neun);
    for (const QPointer<QTimer> &poll : polls)
        QVERIFY(!poll || !poll->isActive());
    QCOMPARE(w->objEdit.count(), 3);
    QVERIFY(fWrite(dir.path() + "/film.log", "an older log, longer than the new one\n"
                                             + QByteArray(4000, 'x')));
    {
        Boxes boxes;
        w->fFileLogx();
        QVERIFY(boxes.texts.isEmpty());
    }
    QCOMPARE(kelvotest::fLogBlock(dir.path() + "/film.log"), log);
    QVERIFY(fRead(dir.path() + "/film.log").startsWith("an older log, longer than the new one\n"));
}

void tst_conf::logCleanLeavesOldLog()
{
    // A file without problems whose flag was taken off again and whose edit
    // was undone has nothing to log.
    Boxes boxes; // the log of the file before, had it to be written
    kelvotest::fLoad(w, kelvotest::fWrite(dir, "clean.txt", "One\nTwo\nThree\n"));
    QCOMPARE(w->gFile, dir.path() + "/clean.txt");
    kelvotest::fFlag(w, 2);
    kelvotest::fFlag(w, 2);
    const QPointer<QTimer> poll = kelvotest::fEditCell(w, 1, 3, "Uno");
    QCOMPARE(w->griText->item(1, 3)->text(), QString("Uno"));
    w->butGridUndo->click();
    const QString oldFile = dir.path() + "/clean.log";
    QVERIFY(fWrite(oldFile, "from the run before\n"));
    w->fFileLogx();
    QCOMPARE(fRead(oldFile), QByteArray("from the run before\n"));
    QVERIFY(boxes.texts.isEmpty());
    delete poll.data();
}

void tst_conf::logAppended()
{
    // Each quit adds its block: the earlier one stays.
    fLoadShow(false, dir.path());
    QFile::remove(dir.path() + "/film.log");
    w->fFileLogx();
    w->fFileLogx();
    QCOMPARE(kelvotest::fLogBlock(dir.path() + "/film.log"), QByteArray("[Error] Row 12 - Line is too wide\n"));
    QCOMPARE(fRead(dir.path() + "/film.log").count("[Error] Row 12 - Line is too wide\n"), 2);
    // nothing left of the copies written first
    QCOMPARE(QDir(dir.path()).entryList({"*.log*"}, QDir::Files | QDir::Hidden),
             (QStringList{"clean.log", "film.log"}));
}

void tst_conf::logUnwritable()
{
    // The title file's folder went away during the show.
    const QString gone = dir.path() + "/gone";
    QVERIFY(QDir().mkpath(gone));
    fLoadShow(false, gone);
    QVERIFY(QDir(gone).removeRecursively());
    {
        Boxes boxes;
        w->fFileLogx();
        QCOMPARE(boxes.texts.size(), 1);
        const QStringList parts = boxes.texts.first().split('\n');
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts.at(0), QString("Can't write log file:"));
        QCOMPARE(parts.at(1), gone + "/film.log");
        QVERIFY(!parts.at(2).isEmpty());
    }
    // Back to film.txt (the read tries that log once more, and says so).
    fLoadShow(false, dir.path());
}

void tst_conf::failedReadKeepsSideFiles()
{
    // film.txt is loaded, with its problem; then a file that cannot be read,
    // and a cancelled picker: the log still goes beside film.txt.
    QVERIFY(w->gWork);
    const QString film = dir.path() + "/film.txt";
    QCOMPARE(w->gFile, film);
    {
        Boxes boxes;
        kelvotest::fLoad(w, dir.path() + "/bad.srt");
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.first().startsWith("Can't read file:"));
    }
    QCOMPARE(w->gFile, film);
    QVERIFY(!w->gSrtx);
    w->fFileDialRepo(QString());
    QCOMPARE(w->gFile, film);
    QCOMPARE(w->fConfPath(2), dir.path() + "/film.cfg");
    QFile::remove(dir.path() + "/film.log");
    w->fFileLogx();
    QCOMPARE(kelvotest::fLogBlock(dir.path() + "/film.log"), QByteArray("[Error] Row 12 - Line is too wide\n"));
    QVERIFY(!QFile::exists(dir.path() + "/bad.log"));
}

void tst_conf::quitSavesGeneral()
{
    // Quit, "Save settings as general settings", Confirm: the log first, then
    // kelvo.cfg with the values in force, then the loop ends.
    QFile::remove(gene);
    fLoadShow(false, dir.path()); // the settings choice sees kelvo.cfg is gone
    QVERIFY(!w->gSettGene);
    QFile::remove(dir.path() + "/film.log");
    w->diaSett->spiJumpBase->setValue(0.4);
    Boxes boxes;
    QEventLoop loop;
    int code = -1;
    QTimer::singleShot(0, [&]() {
        QTimer::singleShot(0, [&]() {
            QTRY_VERIFY(w->diaExit && w->diaExit->isVisible());
            QVERIFY(w->radExitSavF->isEnabled()); // a title file is loaded
            w->radExitSavG->click();
            w->butExitExit->click();
        });
        w->fWindExitDial();
    });
    code = loop.exec();
    QCOMPARE(code, 0);
    QCOMPARE(boxes.texts, QStringList{"Settings saved."});
    QVERIFY(w->gSettGene);
    QCOMPARE(w->gConf, 1);
    const QByteArray written = fRead(gene);
    QCOMPARE(written, writeSettings(w->fConfValues(), w->gGridCols));
    QVERIFY(written.contains("\nJumpBase=0.4 "));
    QCOMPARE(written.count("\r\n"), 117);
    QCOMPARE(kelvotest::fLogBlock(dir.path() + "/film.log"), QByteArray("[Error] Row 12 - Line is too wide\n"));
    QVERIFY(!QFile::exists(dir.path() + "/film.cfg"));
}

KELVO_UI_TEST_MAIN(tst_conf)
#include "tst_conf.moc"
