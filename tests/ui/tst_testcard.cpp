// SPDX-License-Identifier: GPL-3.0-or-later
// The test card: its lines on screens of several sizes (each in a program of
// its own on a screen of that size), the labels' figures against the real
// places and sizes as the parts move, the ways to switch it on and off, and
// the card staying under the picture.
#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_rowSkin.h"
#include "Kelvo_winMain.h"
#include "kelvo_uishow.h"
#include "kelvo_uitest.h"

#include <QFrame>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QScreen>

#include <cstdio>
#include <cstring>

namespace {
QString fFigu(const QWidget *part)
{
    const QRect r = part->geometry();
    return QString("x:%1 y:%2\nw:%3 h:%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QJsonArray fLineList(const QList<QLabel *> &lines)
{
    QJsonArray list;
    for (const QLabel *line : lines) {
        const QRect r = line->geometry();
        list.append(QJsonObject{{"x", r.x()}, {"y", r.y()}, {"w", r.width()}, {"h", r.height()},
                                {"shown", line->isVisible()}, {"style", line->styleSheet()}});
    }
    return list;
}

// The child's part: the program started on the screen the platform gives,
// and what it made for the test card, on standard output.
int fReportLines(int argc, char **argv)
{
    kelvotest::fSandbox();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + argv[2]);
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    winMain w;
    const QJsonObject report{{"widt", w.objWind.widt},       {"heig", w.objWind.heig},
                             {"spaH", w.gTestSpaH},          {"spaV", w.gTestSpaV},
                             {"hori", fLineList(w.labTestHori)},
                             {"vert", fLineList(w.labTestVert)}};
    const QByteArray out = QJsonDocument(report).toJson(QJsonDocument::Compact);
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return 0;
}

// Presses the mouse on pPart at pAt and moves it by pBy, as a drag.
void fDrag(QWidget *pPart, QPoint pAt, QPoint pBy)
{
    const QPoint global = pPart->mapToGlobal(pAt);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(pAt), QPointF(global), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pPart, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(pAt + pBy), QPointF(global + pBy), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pPart, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pAt + pBy), QPointF(global + pBy),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pPart, &release);
}
} // namespace

class tst_testcard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void linesOnScreen_data();
    void linesOnScreen();
    void toggles_data();
    void toggles();
    void labelsFollow_data();
    void labelsFollow();
    void offKeepsLabels();
    void underThePicture();
    void clearSwitchesOff();

private:
    // Every line and label shown (bOn) or every one hidden.
    bool fCard(bool bOn) const;
    void fOff();
    winMain *w = nullptr;
    QTemporaryDir dir;
};

void tst_testcard::initTestCase()
{
    w = new winMain;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
    QVERIFY(!w->gTest);
    QVERIFY(fCard(false));
    // A file gives the grid window and a display sized to its titles.
    kelvotest::fLoad(w, kelvotest::fWrite(dir, "card.txt", "One title\nTwo\nThree\n"));
    QTRY_VERIFY(w->diaGrid->isVisible());
}

bool tst_testcard::fCard(bool bOn) const
{
    QList<QWidget *> parts{w->butTestGrid, w->butTestMenu, w->butTestRows, w->fraTestRows};
    for (QLabel *line : w->labTestHori + w->labTestVert)
        parts.append(line);
    for (QWidget *part : parts)
        if (part->isVisible() != bOn)
            return false;
    return true;
}

void tst_testcard::fOff()
{
    if (w->gTest)
        w->fTestTogg();
}

void tst_testcard::linesOnScreen_data()
{
    QTest::addColumn<int>("widt");
    QTest::addColumn<int>("heig");
    QTest::addColumn<int>("spaH"); // spacing of the horizontal lines
    QTest::addColumn<int>("numH");
    QTest::addColumn<int>("spaV");
    QTest::addColumn<int>("numV");
    QTest::newRow("1920x1080") << 1920 << 1080 << 20 << 55 << 20 << 97;
    QTest::newRow("1280x720") << 1280 << 720 << 20 << 37 << 20 << 65;
    // 1366 is a multiple of neither 10 nor 8: the height's spacing stays.
    QTest::newRow("1366x768") << 1366 << 768 << 16 << 49 << 16 << 86;
    // 20 px would need 129 vertical lines; 40 px needs 65.
    QTest::newRow("2560x1440") << 2560 << 1440 << 20 << 73 << 40 << 65;
    QTest::newRow("3840x2160") << 3840 << 2160 << 40 << 55 << 40 << 97;
}

void tst_testcard::linesOnScreen()
{
    QFETCH(int, widt);
    QFETCH(int, heig);
    QFETCH(int, spaH);
    QFETCH(int, numH);
    QFETCH(int, spaV);
    QFETCH(int, numV);
    QTemporaryDir cfg;
    const QString screen = QString(R"({"screens":[{"name":"card","x":0,"y":0,"width":%1,)"
                                   R"("height":%2,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})")
                               .arg(widt)
                               .arg(heig);
    const QString path = kelvotest::fWrite(cfg, "screen.json", screen.toUtf8());
    QVERIFY(!path.isEmpty());
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--lines", path});
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QJsonObject got = QJsonDocument::fromJson(child.readAllStandardOutput()).object();
    QCOMPARE(got["widt"].toInt(), widt); // the program took the platform's screen
    QCOMPARE(got["heig"].toInt(), heig);
    QCOMPARE(got["spaH"].toInt(), spaH);
    QCOMPARE(got["spaV"].toInt(), spaV);

    struct side
    {
        QJsonArray lines;
        int num, spac, size;
        bool hori;
    };
    for (const side &s : {side{got["hori"].toArray(), numH, spaH, heig, true},
                          side{got["vert"].toArray(), numV, spaV, widt, false}}) {
        QCOMPARE(s.lines.size(), s.num);
        QVERIFY(s.num <= winMain::kTestMaxi);
        for (int i = 0; i < s.num; ++i) {
            const QJsonObject l = s.lines[i].toObject();
            // On the grid, the last one on the screen's last pixel row or column.
            const int at = i < s.num - 1 ? i * s.spac : qMin(i * s.spac, s.size - 1);
            const QRect want = s.hori ? QRect(0, at, widt, 1) : QRect(at, 0, 1, heig);
            const QRect rect(l["x"].toInt(), l["y"].toInt(), l["w"].toInt(), l["h"].toInt());
            QVERIFY2(rect == want, qPrintable(QString("%1 line %2").arg(s.hori ? "hori" : "vert")
                                                  .arg(i)));
            QVERIFY(!l["shown"].toBool());
            QCOMPARE(l["style"].toString(), i == s.num / 2 ? QString("background-color:#888888;")
                                                           : QString("background-color:#444444;"));
        }
    }
}

void tst_testcard::toggles_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+T") << "key";
    QTest::newRow("settings button") << "button";
    QTest::newRow("display label") << "rows";
    QTest::newRow("bar label") << "menu";
    QTest::newRow("grid label") << "grid";
}

void tst_testcard::toggles()
{
    QFETCH(QString, how);
    fOff();
    QPushButton *const label = how == "rows" ? w->butTestRows
        : how == "menu"                      ? w->butTestMenu
        : how == "grid"                      ? w->butTestGrid
                                             : nullptr;
    auto act = [&]() {
        if (how == "key")
            QTest::keyClick(w->winWind, Qt::Key_T, Qt::ControlModifier);
        else if (how == "button")
            w->diaSett->butTestCard->click();
        else
            QTest::mouseClick(label, Qt::LeftButton);
    };
    // A label can only be clicked while it is shown: it switches the card off.
    if (label)
        w->fTestTogg();
    else
        act();
    QVERIFY(w->gTest);
    QVERIFY(fCard(true));
    act();
    QVERIFY(!w->gTest);
    QVERIFY(fCard(false));
}

void tst_testcard::labelsFollow_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QWidget *>("moved"); // the part that must have moved or changed size
    QTest::newRow("display step") << "step" << static_cast<QWidget *>(w->fraRows);
    QTest::newRow("display drag") << "rows" << static_cast<QWidget *>(w->fraRows);
    QTest::newRow("bar drag") << "menu" << static_cast<QWidget *>(w->fraMenu);
    QTest::newRow("grid drag") << "grid" << static_cast<QWidget *>(w->diaGrid);
    QTest::newRow("grid drag, bar linked") << "grid" << static_cast<QWidget *>(w->fraMenu);
    QTest::newRow("grid resize") << "size" << static_cast<QWidget *>(w->diaGrid);
    // Placed again by the program itself, with no drag signal.
    QTest::newRow("grid shown again") << "show" << static_cast<QWidget *>(w->diaGrid);
}

void tst_testcard::labelsFollow()
{
    QFETCH(QString, how);
    QFETCH(QWidget *, moved);
    fOff();
    w->fTestTogg();
    const QRect before = moved->geometry();
    w->fraMenu->bLink = w->diaGrid->bLink = how != "menu";
    if (how == "step")
        QTest::keyClick(w->winWind, Qt::Key_PageDown, Qt::ShiftModifier);
    else if (how == "rows")
        fDrag(w->fraRows, QPoint(10, 10), QPoint(37, 23));
    else if (how == "menu")
        fDrag(w->fraMenu, QPoint(80, 5), QPoint(-51, -300));
    else if (how == "grid")
        fDrag(w->diaGrid, QPoint(300, 15), QPoint(13, -170));
    else if (how == "size")
        fDrag(w->diaGrid, QPoint(w->diaGrid->width() - 2, 60), QPoint(120, 0));
    else
        w->fGridShow(true);
    QVERIFY(moved->geometry() != before);

    QCOMPARE(w->butTestRows->text(), fFigu(w->fraRows));
    QCOMPARE(w->fraTestRows->geometry(), w->fraRows->geometry().adjusted(-1, -1, 1, 1));
    QCOMPARE(w->butTestMenu->text(), fFigu(w->fraMenu));
    QCOMPARE(w->butTestGrid->text(), fFigu(w->diaGrid));
    // Each label stays where the Part puts it and shows its figures whole.
    for (QPushButton *label : {w->butTestRows, w->butTestMenu, w->butTestGrid}) {
        QCOMPARE(label->pos(), QPoint(0, 0));
        QVERIFY(label->fontMetrics().size(0, label->text()).width() <= label->width());
    }
    w->diaGrid->bLink = w->fraMenu->bLink = true;
}

void tst_testcard::offKeepsLabels()
{
    fOff();
    w->fTestTogg();
    w->fTestTogg();
    const QString rows = w->butTestRows->text(), grid = w->butTestGrid->text();
    const QRect outline = w->fraTestRows->geometry();
    QTest::keyClick(w->winWind, Qt::Key_PageUp, Qt::ShiftModifier);
    fDrag(w->diaGrid, QPoint(300, 15), QPoint(-9, 40));
    QVERIFY(rows != fFigu(w->fraRows));
    QCOMPARE(w->butTestRows->text(), rows);
    QCOMPARE(w->butTestGrid->text(), grid);
    QCOMPARE(w->fraTestRows->geometry(), outline);
    QVERIFY(fCard(false));
}

void tst_testcard::underThePicture()
{
    fOff();
    w->fTestTogg();
    fDrag(w->fraRows, QPoint(10, 10), QPoint(0, 5)); // labels raised again
    const QObjectList &stack = w->winWind->children(); // bottom first
    QVERIFY(stack.indexOf(w->fraTestRows) < stack.indexOf(w->fraRows));
    for (QLabel *line : w->labTestHori + w->labTestVert)
        QCOMPARE(line->parentWidget(), w->fraTestLine);
    // Under the display, the bar, the grid window and the splash logo.
    for (QWidget *part : {static_cast<QWidget *>(w->fraRows), static_cast<QWidget *>(w->fraMenu),
                          static_cast<QWidget *>(w->diaGrid), static_cast<QWidget *>(w->labLogo)})
        QVERIFY(stack.indexOf(w->fraTestLine) < stack.indexOf(part));
    // At the display's centre the topmost widget is the display's own.
    const QPoint inside = w->fraRows->geometry().center();
    QWidget *top = w->winWind->childAt(inside);
    QVERIFY(top == w->fraRows || w->fraRows->isAncestorOf(top));
    fOff();
}

void tst_testcard::clearSwitchesOff()
{
    fOff();
    w->fTestTogg();
    kelvotest::fAnswerModal(w->fL("butNoNo"));
    w->fClearGrid();
    QVERIFY(w->gTest); // nothing cleared
    kelvotest::fAnswerModal(w->fL("butYeYe"));
    w->fClearGrid();
    QVERIFY(!w->gTest);
    QVERIFY(fCard(false));
}

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--lines") == 0)
        return fReportLines(argc, argv);
    kelvotest::fSandbox();
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    tst_testcard tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_testcard.moc"
