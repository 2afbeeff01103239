// SPDX-License-Identifier: GPL-3.0-or-later
// Opening SubRip files and playing them by the timer: the grid with its time
// columns, the problems in the order found, the control bar's timer layout,
// the clock against the titles' times, speed, jumps, the end of the file,
// grid clicks, manual steps and the timer keys.
#include "Kelvo_diaButt.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_winMain.h"
#include "kelvo_uishow.h"
#include "kelvo_uitest.h"

#include "SrtReader.h"
#include "WidestLines.h"

#include <QFontMetrics>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>

namespace {
const qint64 kTick = 100 * 1000 * 1000; // one tick of real time, ns

// A SubRip block; lines joined with line feeds.
QByteArray fBlock(int iNumb, const char *sTime, const QByteArray &sText)
{
    return QByteArray::number(iNumb) + "\n" + sTime + "\n" + sText + "\n\n";
}
} // namespace

class tst_srtplay : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void opensGrid_data();
    void opensGrid();
    void problems_data();
    void problems();
    void missingFile();
    void widestLines_data();
    void widestLines();
    void timeline();
    void playsInRealTime();
    void pauseIsNotCounted();
    void speed();
    void jumps();
    void jumpBack_data();
    void jumpBack();
    void clickResyncs();
    void stepPlacesClock();
    void keys_data();
    void keys();
    void clearPauses();

private:
    QString fWrite(const QString &name, const QByteArray &bytes)
    {
        return kelvotest::fWrite(dir, name, bytes);
    }
    void fLoad(const QString &path) { kelvotest::fLoad(w, path); }
    // Alpha 1.0-1.5 s, Beta 2.0-2.25 s; with a tail, Gamma at 10 minutes,
    // so that the clock does not reach the end.
    void fLoadTwo(bool bTail = false);
    void fStartDriven(); // starts the timer and takes its ticks over
    QString fShown() const { return kelvotest::fShown(w); }
    bool fPlayIcon() const;
    winMain *w = nullptr;
    QTemporaryDir dir;
};

void tst_srtplay::fLoadTwo(bool bTail)
{
    QByteArray text = fBlock(1, "00:00:01,000 --> 00:00:01,500", "Alpha")
        + fBlock(2, "00:00:02,000 --> 00:00:02,250", "Beta");
    if (bTail)
        text += fBlock(3, "00:10:00,000 --> 00:10:01,000", "Gamma");
    fLoad(fWrite("two.srt", text));
}

// The ticks come from the test from here on: each fAutoClokStep is one tick
// after the real time given.
void tst_srtplay::fStartDriven()
{
    w->fAutoStar();
    QVERIFY(w->gPlay);
    QVERIFY(w->tmrAuto && w->tmrAuto->isActive());
    w->tmrAuto->stop();
}

bool tst_srtplay::fPlayIcon() const
{
    const QSize size(32, 32);
    return w->butProjPlay->icon().pixmap(size).toImage()
        == QIcon(QPixmap(":/Imag/Kelvo_play.png")).pixmap(size).toImage();
}

void tst_srtplay::initTestCase()
{
    w = new winMain;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
    w->fWindLogoHide();
    w->fJumpBase(0.2); // as the default settings give it
}

void tst_srtplay::opensGrid_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("well formed") << "srt_well_formed.srt";
    // Empty lines after the last title are the end of the file, no problem.
    QTest::newRow("empty lines at the end") << "srt_two_empty_lines_at_end.srt";
}

void tst_srtplay::opensGrid()
{
    QFETCH(QString, file);
    QPointer<QWidget> box;
    QPointer<QTimer> poll = kelvotest::fAnswerModal("OK", &box);
    fLoad(QString(KELVO_TEST_DATA) + "/" + file);
    QCoreApplication::processEvents();
    delete poll;
    QVERIFY(!box); // nothing to report
    QVERIFY(w->gFileErro.isEmpty());

    QCOMPARE(w->griText->rowCount(), 5);
    QCOMPARE(w->gRowsMaxi, 4);
    const QStringList row0{"", "00:00:00,000", "00:00:00,000", "", "", "", ""};
    const QStringList row2{"", "00:00:03,000", "00:00:04,000", "Two", "", "", ""};
    const QStringList row4{"", "99:99:99,999", "99:99:99,999", "", "", "", ""};
    for (int c = 0; c < 7; ++c) {
        QCOMPARE(w->griText->item(0, c)->text(), row0.at(c));
        QCOMPARE(w->griText->item(2, c)->text(), row2.at(c));
        QCOMPARE(w->griText->item(4, c)->text(), row4.at(c));
    }
    const int cw = QFontMetrics(w->gGridFont).horizontalAdvance("99:99:99,999") + 9;
    QCOMPARE(w->griText->columnWidth(1), cw);
    QCOMPARE(w->griText->columnWidth(2), cw);
    QCOMPARE(w->gSrtxStop, QString("00:00:06,000"));
    QVERIFY(w->diaGrid->labTitl->text().endsWith("last: 00:00:06)"));
    QVERIFY(w->gAuto);
    QVERIFY(!w->gManu);
    QVERIFY(!w->gPlay);
    QVERIFY(w->diaGrid->isVisible());
    QCOMPARE(w->griText->currentRow(), 0);

    // The bar in its timer layout.
    QCOMPARE(w->fraMenu->width(), 778);
    QCOMPARE(w->fraMenu->x(), (1920 - 778) / 2);
    const QList<QPair<QWidget *, int>> placed{
        {w->labTime, 155},     {w->butProjPlay, 240}, {w->butProjDece, 320},
        {w->labPuls, 360},     {w->butProjAcce, 391}, {w->butProjBack, 436},
        {w->labJump, 476},     {w->butProjJump, 507}, {w->labClok, 557},
        {w->butExit, 740}};
    for (const auto &[widget, x] : placed) {
        QVERIFY(widget->isVisible());
        QCOMPARE(widget->x(), x);
    }
    QCOMPARE(w->labTime->text(), QString("00:00:00"));
    QVERIFY(fPlayIcon());

    // A text file afterwards: the stepping layout again.
    fLoad(fWrite("after.txt", "One\n"));
    QCOMPARE(w->fraMenu->width(), 376);
    QVERIFY(!w->butProjPlay->isVisible());
    QVERIFY(!w->labTime->isVisible());
    QCOMPARE(w->griText->columnWidth(1), 0);
}

void tst_srtplay::problems_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("problems");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("stop");
    const QString data(KELVO_TEST_DATA);
    QTest::newRow("numbering 1, 2, 4, 5")
        << data + "/srt_number_skipped.srt"
        << "|3 (file line 9) - Title number · read: 4, expected: 3" << 6 << "00:00:08,000";
    QTest::newRow("second empty line between titles")
        << data + "/srt_second_empty_line_between_blocks.srt"
        << "|2 (file line 9) - Title number · unexpected empty line"
           "|2 (file line 9) - STOPPED BEFORE END OF FILE"
        << 4 << "";
    QTest::newRow("five text lines: stopped, titles so far kept")
        << data + "/srt_five_text_lines.srt"
        << "|2 (file line 11) - Line break not found, empty line expected"
           "|2 (file line 11) - STOPPED BEFORE END OF FILE"
        << 4 << "00:00:04,000";
    // Too wide for the screen: reported with its title, between the problems
    // of the titles before and after it.
    const QByteArray wide(90, 'W');
    QTest::newRow("too wide, in order")
        << fWrite("wide.srt", fBlock(1, "00:00:01,000 --> 00:00:02,000", wide)
                                  + fBlock(3, "00:00:03,000 --> 00:00:02,500", wide)
                                  + fBlock(4, "00:00:04,000 --> 00:00:05,000", "fine"))
        << "|1 - Line is too wide"
           "|2 (file line 5) - Title number · read: 3, expected: 2"
           "|3 (file line 6) - Timecode · time in >= time out"
           "|3 - Line is too wide"
        << 5 << "00:00:05,000";
}

void tst_srtplay::problems()
{
    QFETCH(QString, path);
    QFETCH(QString, problems);
    QFETCH(int, rows);
    QFETCH(QString, stop);
    QString message;
    QPointer<QTimer> poll = kelvotest::fAnswerModal("OK", nullptr, [&](QWidget *box) {
        message = box->findChildren<QLabel *>().last()->text();
    });
    // Read from a copy: the log of its problems goes beside the file read.
    const QString copy = dir.filePath(QFileInfo(path).fileName());
    if (copy != path) {
        QFile::remove(copy);
        QVERIFY(QFile::copy(path, copy));
    }
    fLoad(copy);
    delete poll;
    QCOMPARE(w->gFileErro, problems);
    QCOMPARE(message, QString("Problem encountered, see 'File info'."));
    QVERIFY(!w->gWarn);
    QCOMPARE(w->griText->rowCount(), rows);
    QCOMPARE(w->gSrtxStop, stop);
    // Ready for the timer all the same.
    QVERIFY(w->gAuto);
    QCOMPARE(w->fraMenu->width(), 778);
    QCOMPARE(w->griText->currentRow(), 0);
}

void tst_srtplay::missingFile()
{
    fLoadTwo();
    const QString gone = dir.path() + "/gone.srt";
    QString message;
    kelvotest::fAnswerModal("OK", nullptr, [&](QWidget *box) {
        message = box->findChildren<QLabel *>().last()->text();
    });
    fLoad(gone);
    QVERIFY2(message.startsWith("Can't read file:\n" + gone + "\n"), qPrintable(message));
    QCOMPARE(w->griText->rowCount(), 4); // the grid as it was
}

// Lines that cannot matter are not laid out while reading; the widest lines
// and the problems must come out as if every line had been measured.
void tst_srtplay::widestLines_data()
{
    QTest::addColumn<bool>("tooWide");
    QTest::newRow("many lines close to the widest") << false;
    QTest::newRow("and some too wide for the screen") << true;
}

void tst_srtplay::widestLines()
{
    QFETCH(bool, tooWide);
    const QStringList words{"AVATAR", "WAVY",  "Toyota", "L'Yeux", "-Jo",   "office", "fluffy",
                            "\u00c0\u00c9\u00ce\u00d5\u00dc", "\u03a9\u03bc\u03ad\u03b3\u03b1", "ij", "...",
                            "WWWWWWWW", "a",      "never",  "tomorrow", "<i>x</i>", "\u0131"};
    quint32 seed = 7;
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % quint32(n));
    };
    QByteArray text;
    for (int i = 1; i <= 1000; ++i) {
        QStringList lines;
        for (int l = 1 + next(4); l > 0; --l) {
            QString line;
            for (int k = 1 + next(12); k > 0; --k)
                line += (line.isEmpty() ? "" : " ") + words.at(next(words.size()));
            lines << line.left(99);
        }
        if (tooWide && i % 50 == 0)
            lines[0] = QString(80, 'W') + " AVAVA";
        const QString time = QString("00:%1:%2,000 --> 00:%1:%2,500")
                                 .arg(i / 60, 2, 10, QChar('0'))
                                 .arg(i % 60, 2, 10, QChar('0'));
        text += fBlock(i, qPrintable(time), lines.join('\n').toUtf8());
    }
    const QString path = fWrite("widest.srt", text);
    QPointer<QTimer> poll = kelvotest::fAnswerModal("OK");
    fLoad(path);
    delete poll;

    WidestLines exact;
    const QFontMetrics grid(w->gGridFont), rows(w->gRowsFont);
    QString problems;
    SrtReader reader;
    reader.setWidestLines(
        &exact, [&](const QString &s) { return grid.horizontalAdvance(s); },
        [&](const QString &s) { return rows.horizontalAdvance(s); }, w->objWind.basW);
    reader.setProblemHandler([&](const QString &p) { problems += "|" + p; });
    QVERIFY(reader.readFile(path).opened);
    QCOMPARE(problems.contains("Line is too wide"), tooWide);
    QCOMPARE(w->gFileErro, problems);
    for (int i = 0; i < WidestLines::kEntries; ++i) {
        QCOMPARE(w->gFileMaxiGrid[i], exact.grids()[i]);
        QCOMPARE(w->gFileMaxiRows[i], exact.rows()[i]);
        QCOMPARE(w->gFileMaxiColo[i], exact.columns()[i]);
        QCOMPARE(w->gFileMaxiChar[i], exact.chars()[i]);
        QCOMPARE(w->gFileMaxiLine[i], exact.lines()[i]);
    }
    for (int c = 3; c <= 6; ++c)
        QCOMPARE(w->gFileMaxiColu[c - 3], exact.columnWidest(c));
    QCOMPARE(w->griText->rowCount(), 1002); // every row, no spare one left
    QCOMPARE(w->griText->item(1000, 1)->text(), QString("00:16:40,000"));
}

void tst_srtplay::timeline()
{
    fLoadTwo();
    fStartDriven();
    QVERIFY(!fPlayIcon());
    // Placed on title 1's time in; each row: clock after the tick, row in
    // play, current row, what is shown.
    QCOMPARE(w->objAuto.position(), 1000);
    struct Step { int clock, rows, current; const char *shown; };
    const Step steps[] = {
        {1100, 1, 1, "Alpha"}, {1200, 1, 1, "Alpha"}, {1300, 1, 1, "Alpha"},
        {1400, 1, 1, "Alpha"}, {1500, 1, 1, "Alpha"}, // until its time out
        {1600, 2, 1, ""},                             // gone, row 2 marked
        {1700, 2, 1, ""}, {1800, 2, 1, ""}, {1900, 2, 1, ""},
        {2000, 2, 2, "Beta"}, {2100, 2, 2, "Beta"}, {2200, 2, 2, "Beta"},
        {2300, 3, 2, ""},                             // trailing row in play
        {2400, 4, 2, ""},                             // its time out converts to 0
        {2500, 3, 3, ""},                             // the end: paused
    };
    for (const Step &s : steps) {
        w->fAutoClokStep(kTick);
        QCOMPARE(w->objAuto.position(), s.clock);
        QCOMPARE(w->gRows, s.rows);
        QCOMPARE(w->griText->currentRow(), s.current);
        QCOMPARE(fShown(), QString(s.shown));
        if (s.clock == 1600) {
            QCOMPARE(w->gGridNext, 2);
            QVERIFY(w->griText->item(2, 3)->background().gradient());
        }
        if (s.clock < 2500)
            QVERIFY(w->gPlay);
    }
    QCOMPARE(w->labTime->text(), QString("00:00:02"));
    QVERIFY(!w->gPlay);
    QVERIFY(fPlayIcon());
    QVERIFY(!w->tmrAuto->isActive());
    QVERIFY(!w->objAuto.running());
}

void tst_srtplay::playsInRealTime()
{
    fLoad(fWrite("short.srt", fBlock(1, "00:00:00,200 --> 00:00:00,500", "Alpha")
                                  + fBlock(2, "00:00:00,800 --> 00:00:01,100", "Beta")));
    // Space starts the timer; after each real tick: the clock and what is shown.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QString());
    QCoreApplication::sendEvent(w->winWind, &space);
    QVERIFY(w->gPlay);
    QList<QPair<int, QString>> ticks{{w->objAuto.position(), fShown()}};
    connect(w->tmrAuto, &QTimer::timeout, this,
            [&] { ticks.append({w->objAuto.position(), fShown()}); });
    QTRY_VERIFY_WITH_TIMEOUT(!w->gPlay, 5000);
    disconnect(w->tmrAuto, nullptr, this, nullptr);

    // Each title comes at the first tick on or past its time in and goes at
    // the first tick past its time out: within one tick.
    auto first = [&](auto pred) {
        for (int i = 1; i < ticks.size(); ++i)
            if (pred(ticks.at(i)))
                return i;
        return -1;
    };
    const int in1 = first([](const auto &t) { return t.second == "Alpha"; });
    const int out1 = first([](const auto &t) { return t.first > 500; });
    const int in2 = first([](const auto &t) { return t.second == "Beta"; });
    const int out2 = first([](const auto &t) { return t.first > 1100; });
    QCOMPARE(in1, 1); // placed on its time in, shown at the first tick
    QVERIFY(out1 > in1 && in2 > out1 && out2 > in2);
    QCOMPARE(ticks.at(out1).second, QString());
    QCOMPARE(ticks.at(out1 - 1).second, QString("Alpha"));
    QVERIFY(ticks.at(in2).first >= 800);
    QVERIFY(ticks.at(in2 - 1).first < 800);
    QCOMPARE(ticks.at(in2 - 1).second, QString());
    QCOMPARE(ticks.at(out2).second, QString());
    QCOMPARE(ticks.at(out2 - 1).second, QString("Beta"));

    // Past the last title: trailing row current, nothing shown, play icon.
    QCOMPARE(w->griText->currentRow(), w->gRowsMaxi);
    QCOMPARE(fShown(), QString());
    QVERIFY(fPlayIcon());
    QVERIFY(!w->tmrAuto->isActive());
}

void tst_srtplay::pauseIsNotCounted()
{
    fLoadTwo();
    w->fAutoStar();
    QTRY_VERIFY(w->objAuto.position() > 1000); // ticking
    w->fAutoStar();                            // pause
    QVERIFY(!w->gPlay);
    QVERIFY(!w->tmrAuto->isActive());
    const int paused = w->objAuto.position();
    QTest::qWait(800); // the pause itself
    QCOMPARE(w->objAuto.position(), paused);
    QElapsedTimer since;
    since.start();
    w->fAutoStar(); // again: from where it was
    QVERIFY(w->gPlay);
    QTRY_VERIFY(w->objAuto.position() != paused);
    // Only the time since the restart is counted, not the pause before it.
    const qint64 moved = w->objAuto.position() - paused;
    QVERIFY2(moved > 0 && moved <= since.elapsed() + 1, qPrintable(QString::number(moved)));
    w->fAutoStar();
}

void tst_srtplay::speed()
{
    fLoadTwo(true);
    for (int i = 0; i < 5; ++i)
        w->fAutoAcce();
    QCOMPARE(w->labPuls->text(), QString("1.05"));
    QCOMPARE(w->gAcce, 5);
    // The offset is added at each tick, on top of the real time.
    fStartDriven();
    w->fAutoClokStep(kTick);
    QCOMPARE(w->objAuto.position(), 1105);
    for (int i = 0; i < 5; ++i)
        w->fAutoDece();
    QCOMPARE(w->labPuls->text(), QString());
    w->fAutoClokStep(kTick);
    QCOMPARE(w->objAuto.position(), 1205);
    w->fAutoStar();

    for (int i = 0; i < 801; ++i)
        w->fAutoAcce();
    QCOMPARE(w->labPuls->text(), QString("9.00"));
    QCOMPARE(w->gAcce, 800);
    for (int i = 0; i < 851; ++i)
        w->fAutoDece();
    QCOMPARE(w->labPuls->text(), QString("0.50"));
    QCOMPARE(w->gAcce, -50);
}

void tst_srtplay::jumps()
{
    fLoadTwo(true);
    w->fAutoJump(); // paused: nothing
    QCOMPARE(w->objAuto.pendingJump(), 0);
    fStartDriven();
    w->fAutoClokStep(kTick);
    QCOMPARE(w->objAuto.position(), 1100);
    w->fAutoJump();
    QCOMPARE(w->objAuto.pendingJump(), 200);
    w->fAutoClokStep(kTick);
    QCOMPARE(w->objAuto.position(), 1400);
    QCOMPARE(w->labJump->text(), QString("+0.2"));
    QCOMPARE(w->objAuto.pendingJump(), 0);
    // Shown for 25 more ticks, gone at the 26th: 2.6 s at the normal interval.
    for (int i = 0; i < 25; ++i) {
        w->fAutoClokStep(kTick);
        QCOMPARE(w->labJump->text(), QString("+0.2"));
    }
    w->fAutoClokStep(kTick);
    QCOMPARE(w->labJump->text(), QString());
    w->fAutoStar();

    // A jump size of 0.5 s.
    fLoadTwo(true);
    w->fJumpBase(0.5);
    fStartDriven();
    w->fAutoJump();
    w->fAutoClokStep(kTick);
    QCOMPARE(w->objAuto.position(), 1600);
    QCOMPARE(w->labJump->text(), QString("+0.5"));
    w->fAutoStar();
    w->fJumpBase(0.2);
}

void tst_srtplay::jumpBack_data()
{
    QTest::addColumn<int>("ticks"); // 100 ms ticks from Alpha's time in before the jump
    QTest::addColumn<double>("base");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("shown");
    QTest::newRow("from Beta into the title before") << 10 << 0.8 << 1 << "Alpha";
    // The title in play stays, and on display until its time out.
    QTest::newRow("from Beta into the gap before") << 10 << 0.2 << 2 << "Beta";
    // Alpha has just gone (still the current row): it comes back.
    QTest::newRow("from the gap into the title just gone") << 6 << 0.5 << 1 << "Alpha";
    QTest::newRow("from the gap, not far enough") << 6 << 0.1 << 2 << "";
}

void tst_srtplay::jumpBack()
{
    QFETCH(int, ticks);
    QFETCH(double, base);
    QFETCH(int, rows);
    QFETCH(QString, shown);
    fLoadTwo();
    w->fJumpBase(base);
    fStartDriven();
    for (int i = 0; i < ticks; ++i)
        w->fAutoClokStep(kTick);
    w->fAutoClokStep(kTick / 2); // Beta at 2050, or the gap at 1650
    QCOMPARE(fShown(), QString(ticks == 10 ? "Beta" : ""));
    QCOMPARE(w->gRows, 2);
    const int before = w->objAuto.position();
    w->fAutoBack();
    QCOMPARE(w->objAuto.pendingJump(), int(-base * 1000));
    w->fAutoClokStep(kTick);
    QCOMPARE(w->objAuto.position(), before + 100 - int(base * 1000));
    QCOMPARE(w->labJump->text(), QString("-%1").arg(base, 0, 'f', 1));
    QCOMPARE(w->gRows, rows);
    QCOMPARE(fShown(), shown);
    w->fAutoStar();
    w->fJumpBase(0.2);
}

void tst_srtplay::clickResyncs()
{
    QByteArray text;
    for (int i = 1; i <= 12; ++i)
        text += fBlock(i, qPrintable(QString("00:%1:00,000 --> 00:%1:30,000").arg(i, 2, 10, QChar('0'))),
                       "Title " + QByteArray::number(i));
    fLoad(fWrite("click.srt", text));
    auto click = [&](int iRows) {
        const QRect cell = w->griText->visualItemRect(w->griText->item(iRows, 3));
        QTest::mouseClick(w->griText->viewport(), Qt::LeftButton, {}, cell.center());
    };
    // Before the first start: the clock takes the clicked row's time in.
    w->griText->scrollToItem(w->griText->item(4, 3));
    click(4);
    QCOMPARE(w->griText->currentRow(), 4);
    QCOMPARE(w->objAuto.position(), 4 * 60 * 1000);
    QCOMPARE(w->labTime->text(), QString("00:04:00"));
    w->fAutoStar(); // starts at the current title
    QCOMPARE(w->gRows, 4);
    QCOMPARE(w->objAuto.position(), 4 * 60 * 1000);
    QTRY_COMPARE(fShown(), QString("Title 4"));

    // While playing: placed on the clicked title, still playing.
    w->griText->scrollToItem(w->griText->item(9, 3));
    click(9);
    QCOMPARE(w->gRows, 9);
    QCOMPARE(w->labTime->text(), QString("00:09:00"));
    QVERIFY(w->gPlay);
    QVERIFY(w->tmrAuto->isActive());
    QTRY_VERIFY(w->objAuto.position() > 9 * 60 * 1000);
    QVERIFY(w->objAuto.position() < 9 * 60 * 1000 + 5000);
    QCOMPARE(fShown(), QString("Title 9"));

    // Column 0 does not move the clock.
    w->fAutoStar();
    const int before = w->objAuto.position();
    const QRect mark = w->griText->visualItemRect(w->griText->item(10, 0));
    QTest::mouseClick(w->griText->viewport(), Qt::LeftButton, {}, mark.center());
    QCOMPARE(w->objAuto.position(), before);
}

void tst_srtplay::stepPlacesClock()
{
    fLoad(fWrite("steps.srt", fBlock(1, "01:02:03,400 --> 01:02:05,000", "One")
                                  + fBlock(2, "01:10:00,000 --> 01:10:02,000", "Two")));
    // From the leading row the first step empties and marks row 1.
    w->fButtNext();
    QCOMPARE(w->labTime->text(), QString("00:00:00"));
    w->fButtNext();
    QCOMPARE(fShown(), QString("One"));
    QCOMPARE(w->objAuto.position(), ((1 * 60 + 2) * 60 + 3) * 1000 + 400);
    QCOMPARE(w->labTime->text(), QString("01:02:03"));
    w->fButtNext();
    w->fButtNext();
    QCOMPARE(fShown(), QString("Two"));
    QCOMPARE(w->labTime->text(), QString("01:10:00"));
    w->fButtPrev();
    w->fButtPrev();
    QCOMPARE(fShown(), QString("One"));
    QCOMPARE(w->labTime->text(), QString("01:02:03"));
    // Playing on from a step: the clock runs from the title shown.
    fStartDriven();
    QCOMPARE(w->gRows, 1);
    w->fAutoClokStep(kTick);
    QCOMPARE(w->objAuto.position(), ((1 * 60 + 2) * 60 + 3) * 1000 + 500);
    QCOMPARE(fShown(), QString("One"));
    w->fAutoStar();
}

void tst_srtplay::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<bool>("running"); // the timer runs when the key comes
    QTest::addColumn<QString>("effect"); // start, pause, jump+, jump-, acce+, acce-, none
    const int kp = int(Qt::KeypadModifier), sh = int(Qt::ShiftModifier);
    QTest::newRow("Space starts") << int(Qt::Key_Space) << 0 << false << "start";
    QTest::newRow("Space pauses") << int(Qt::Key_Space) << 0 << true << "pause";
    QTest::newRow("keypad 0 starts") << int(Qt::Key_0) << kp << false << "start";
    QTest::newRow("keypad Insert pauses") << int(Qt::Key_Insert) << kp << true << "pause";
    QTest::newRow("Right") << int(Qt::Key_Right) << 0 << true << "jump+";
    QTest::newRow("keypad 6") << int(Qt::Key_6) << kp << true << "jump+";
    QTest::newRow("keypad Right") << int(Qt::Key_Right) << kp << true << "jump+";
    QTest::newRow("Right while paused") << int(Qt::Key_Right) << 0 << false << "none";
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << true << "jump-";
    QTest::newRow("keypad 4") << int(Qt::Key_4) << kp << true << "jump-";
    QTest::newRow("keypad Left") << int(Qt::Key_Left) << kp << true << "jump-";
    QTest::newRow("+") << int(Qt::Key_Plus) << 0 << false << "acce+";
    QTest::newRow("P") << int(Qt::Key_P) << 0 << false << "acce+";
    QTest::newRow("Shift and +") << int(Qt::Key_Plus) << sh << false << "acce+";
    QTest::newRow("keypad +") << int(Qt::Key_Plus) << kp << true << "acce+";
    QTest::newRow("-") << int(Qt::Key_Minus) << 0 << false << "acce-";
    QTest::newRow("M") << int(Qt::Key_M) << 0 << true << "acce-";
    QTest::newRow("keypad -") << int(Qt::Key_Minus) << kp << false << "acce-";
    QTest::newRow("Shift+P") << int(Qt::Key_P) << sh << false << "none";
    QTest::newRow("Shift+Right") << int(Qt::Key_Right) << sh << true << "none";
    QTest::newRow("Alt+Space") << int(Qt::Key_Space) << int(Qt::AltModifier) << false << "none";
    QTest::newRow("keypad 5") << int(Qt::Key_5) << kp << true << "none";
}

void tst_srtplay::keys()
{
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(bool, running);
    QFETCH(QString, effect);
    fLoadTwo(true);
    if (running)
        fStartDriven();
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(mods), QString());
    // Keys reach the commands from the grid, the bar and the background.
    static int iFrom = 0;
    QWidget *const from[] = {w->griText, w->fraMenu, w->winWind};
    QCoreApplication::sendEvent(from[iFrom++ % 3], &press);
    QCOMPARE(w->gPlay, effect == "start" || (running && effect != "pause"));
    QCOMPARE(w->objAuto.pendingJump(), effect == "jump+" ? 200 : effect == "jump-" ? -200 : 0);
    QCOMPARE(w->gAcce, effect == "acce+" ? 1 : effect == "acce-" ? -1 : 0);
    if (w->gPlay)
        w->fAutoStar();
}

void tst_srtplay::clearPauses()
{
    fLoadTwo();
    w->fAutoStar();
    QTRY_COMPARE(fShown(), QString("Alpha"));
    kelvotest::fAnswerModal("Yes");
    w->fClearGrid();
    QVERIFY(!w->gPlay);
    QVERIFY(!w->gInit);
    QVERIFY(!w->tmrAuto->isActive());
    QVERIFY(fPlayIcon());
    QCOMPARE(w->griText->currentRow(), 0);
    QCOMPARE(w->labTime->text(), QString("00:00:00"));
    QCOMPARE(fShown(), QString());
    // Starting again is a fresh start, from title 1.
    fStartDriven();
    QCOMPARE(w->objAuto.position(), 1000);
    QCOMPARE(w->labJump->text(), QString());

    // Opening another file while playing stops the timer first.
    w->tmrAuto->start();
    fLoadTwo();
    QVERIFY(!w->gPlay);
    QVERIFY(!w->tmrAuto->isActive());
    QVERIFY(fPlayIcon());
    QCOMPARE(w->griText->currentRow(), 0);
}

KELVO_UI_TEST_MAIN(tst_srtplay)
#include "tst_srtplay.moc"
