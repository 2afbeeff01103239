// SPDX-License-Identifier: GPL-3.0-or-later
// The operator's preview of the title the next step puts on air, and blind
// cueing. The preview must be exactly the audience's picture of that title,
// scaled: the same pictures in the same places, the screen between the
// lines; it follows the steps and the timer. Under blind cueing go to, find
// and a click arm a row, the display keeps what is on air, and the next step
// puts the armed row on air; without the option, and in timer mode, they put
// the row on air at once.
#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_prvwSkin.h"
#include "Kelvo_rowSkin.h"
#include "Kelvo_winMain.h"
#include "kelvo_uishow.h"
#include "kelvo_uitest.h"

#include "SettingsFile.h"

#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidgetItem>
#include <QTemporaryDir>
#include <QTimer>

namespace {
// Line k (1 .. 4) of title t of the fixtures: every line of every title differs.
QString fLine(int t, int k)
{
    static const char *const kWord[] = {"Amber", "Birch", "Cedar", "Dune"};
    return QString("%1 %2 line %3").arg(kWord[k - 1]).arg(t).arg(k);
}

QByteArray fTitles(int n, int iLines)
{
    QByteArray text;
    for (int t = 1; t <= n; ++t) {
        QStringList lines;
        for (int k = 1; k <= iLines; ++k)
            lines << fLine(t, k);
        text += lines.join("\\").toUtf8() + "\n";
    }
    return text;
}

enum class Cue { Goto, Find, Click };
} // namespace
Q_DECLARE_METATYPE(Cue)

class tst_preview : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void pictureIsTheDisplays_data();
    void pictureIsTheDisplays();
    void followsTheSteps();
    void followsTheTimer();
    void besideTheGridWindow();
    void optionsKeptInSettings();
    void cueing_data();
    void cueing();
    void armedRowClickedAgain();
    void timerKeepsItsWays();

private:
    void fLoad(int n, int iLines) { kelvotest::fLoad(w, kelvotest::fWrite(dir, "t.txt", fTitles(n, iLines))); }
    void fNext()
    {
        w->fButtNext();
        QCoreApplication::processEvents();
    }
    // The preview has caught up with everything pending.
    bool fDrawn() const { return !w->gPrvwPend && w->fraPrvw->isVisible(); }
    QString fCaption() const { return w->fraPrvw->labTitl->text(); }
    // What the audience sees where the display frame is.
    QImage fAudience() const
    {
        return w->winWind->grab(w->fraRows->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Makes grid row iRows the chosen one by go to, find or a click.
    void fCue(Cue how, int iRows);
    winMain *w = nullptr;
    QTemporaryDir dir;
};

void tst_preview::initTestCase()
{
    w = new winMain;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
    QVERIFY(kelvotest::fActivate(w->winFram));
    w->fWindLogoHide();
}

void tst_preview::init()
{
    w->diaSett->chkPrvwShow->setChecked(true);
    w->diaSett->chkPrvwBlin->setChecked(false);
}

void tst_preview::fCue(Cue how, int iRows)
{
    if (how == Cue::Click) {
        diaGridC *t = w->griText;
        t->scrollToItem(t->item(iRows, 3));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(iRows, 3)).center());
        return;
    }
    // The dialog gets the number or the text and Return.
    const QString sText = how == Cue::Goto ? QString::number(iRows) : fLine(iRows, 1).toLower();
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&]() {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return;
        poll.stop();
        auto *edit = d->findChild<QLineEdit *>();
        QTest::keyClicks(edit, sText);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    poll.start();
    QKeyEvent press(QEvent::KeyPress, how == Cue::Goto ? Qt::Key_G : Qt::Key_F, Qt::ControlModifier,
                    QString());
    QCoreApplication::sendEvent(w->griText, &press);
}

// ---------------------------------------------------------------- the picture

void tst_preview::pictureIsTheDisplays_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("back");
    QTest::addColumn<int>("outline");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<int>("hori");
    QTest::addColumn<int>("vert");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QString>("screen");
    QTest::newRow("one line, as loaded")
        << 1 << "" << 0 << false << false << "" << "" << 0 << 0.0 << 0 << 0 << 0 << "#000000";
    QTest::newRow("two lines, serif bold")
        << 2 << "DejaVu Serif" << 28 << true << false << "" << "" << 0 << 0.0 << 0 << 0 << 0 << "#000000";
    QTest::newRow("three lines, italic, spaced on a coloured screen")
        << 3 << "" << 20 << false << true << "" << "" << 0 << 0.0 << 0 << 0 << 8 << "#203040";
    QTest::newRow("four lines, the step budget's look")
        << 4 << "" << 0 << false << false << "" << "" << 4 << 0.5 << 0 << 0 << 0 << "#000000";
    QTest::newRow("colours and a thick outline")
        << 2 << "" << 0 << false << false << "#ff2020" << "#000080" << 7 << 0.0 << 0 << 0 << 0
        << "#000000";
    QTest::newRow("left and top, turned back")
        << 3 << "" << 0 << false << false << "" << "" << 2 << -2.0 << -1 << 1 << 0 << "#000000";
    QTest::newRow("right and bottom, overlapping")
        << 4 << "DejaVu Sans Mono" << 24 << false << false << "#ffff00" << "#202020" << 0 << 1.5
        << 1 << -1 << -10 << "#000000";
}

// While title 1 is on air the preview shows title 2; two steps later the
// audience sees exactly that picture.
void tst_preview::pictureIsTheDisplays()
{
    QFETCH(int, lines);
    QFETCH(QString, family);
    QFETCH(int, size);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, text);
    QFETCH(QString, back);
    QFETCH(int, outline);
    QFETCH(double, rotation);
    QFETCH(int, hori);
    QFETCH(int, vert);
    QFETCH(int, spacing);
    QFETCH(QString, screen);

    fLoad(5, lines);
    w->gWindBack = screen;
    w->fWindBack();
    for (int k = 0; k <= 4; ++k) {
        objRows &R = w->fRowsObj(k);
        if (!family.isEmpty())
            R.font.setFamily(family);
        if (size > 0)
            R.font.setPointSize(size);
        R.font.setBold(bold);
        R.font.setItalic(italic);
        if (!text.isEmpty())
            R.colF = QColor(text);
        if (!back.isEmpty())
            R.colB = QColor(back);
        R.hori = hori;
        R.vert = vert;
    }
    w->fRowsDimV(40);
    w->fRowsSpac(spacing);
    w->fRowsOutlThik(outline);
    w->fRowsRota(rotation);
    w->fRowsShow(1);

    fNext();
    QCOMPARE(w->objRow1.text, fLine(1, 1));
    QTRY_VERIFY(fDrawn());
    QCOMPARE(fCaption(), QString("Next title: 2"));
    const QImage ahead = w->fraPrvw->imgFull;
    const QPixmap shown = w->fraPrvw->labPict->pixmap();

    fNext();
    fNext();
    QCOMPARE(w->objRow1.text, fLine(2, 1));
    const QImage audience = fAudience();
    QCOMPARE(ahead.size(), audience.size());
    QCOMPARE(ahead, audience);
    // Scaled down, in proportion, from that very picture.
    QVERIFY(shown.width() < audience.width() && shown.height() < audience.height());
    QVERIFY2(qAbs(shown.width() * audience.height() - shown.height() * audience.width())
                 <= qMax(audience.width(), audience.height()),
             qPrintable(QString("%1x%2").arg(shown.width()).arg(shown.height())));
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_RGB32),
             w->fraPrvw->fPrvwScal(audience).convertToFormat(QImage::Format_RGB32));
    w->gWindBack = "#000000";
    w->fWindBack();
}

// ---------------------------------------------------------------- what it shows

// The title the next step shows: through titles, the empty display between
// them, steps back, and the end of the file.
void tst_preview::followsTheSteps()
{
    fLoad(3, 2);
    QTRY_VERIFY(fDrawn());
    QCOMPARE(fCaption(), QString("Next title: 1"));
    // After each step: what the preview then says.
    const QList<QPair<char, QString>> walk = {
        {'n', "Next title: 2"},        // title 1 on air
        {'n', "Next title: 2"},        // empty, title 2 comes
        {'n', "Next title: 3"},        // title 2
        {'p', "Next title: 2"},        // empty after a step back: title 2 again
        {'p', "Next title: 2"},        // title 1 again; the step after empties
        {'n', "Next title: 2"},        // empty
        {'n', "Next title: 3"},        // title 2
        {'n', "Next title: 3"},        // empty
        {'n', "After the last title"}, // title 3
        {'n', "After the last title"}, // empty
        {'n', "After the last title"}, // the trailing row
    };
    for (const auto &[step, caption] : walk) {
        const bool bEmpty = w->gShow;
        const QImage ahead = w->fraPrvw->imgFull;
        step == 'n' ? w->fButtNext() : w->fButtPrev();
        QCoreApplication::processEvents();
        // From an empty display the next step shows the previewed title.
        if (step == 'n' && bEmpty && w->griText->currentRow() < w->gRowsMaxi)
            QCOMPARE(fAudience(), ahead);
        QTRY_VERIFY(fDrawn());
        QCOMPARE(fCaption(), caption);
    }
    // Past the end the preview is the empty display.
    QCOMPARE(w->fraPrvw->imgFull, fAudience());
}

// Playing, the preview shows the title the timer puts on air next.
void tst_preview::followsTheTimer()
{
    QByteArray srt;
    for (int t = 1; t <= 3; ++t)
        srt += QString("%1\n00:00:0%1,000 --> 00:00:0%1,500\n%2\n\n").arg(t).arg(fLine(t, 1)).toUtf8();
    kelvotest::fLoad(w, kelvotest::fWrite(dir, "t.srt", srt));
    w->fAutoStar();
    w->tmrAuto->stop(); // ticks come from the test
    const qint64 kTick = 100'000'000;
    w->fAutoClokStep(kTick); // 1.1 s: title 1
    QCOMPARE(w->objRow1.text, fLine(1, 1));
    QTRY_VERIFY(fDrawn());
    QCOMPARE(fCaption(), QString("Next title: 2"));
    w->fAutoClokStep(5 * kTick); // 1.6 s: emptied, title 2 in play
    QVERIFY(w->objRow1.text.isEmpty());
    QTRY_VERIFY(fDrawn());
    QCOMPARE(fCaption(), QString("Next title: 2"));
    const QImage ahead = w->fraPrvw->imgFull;
    w->fAutoClokStep(5 * kTick); // 2.1 s: title 2
    QCOMPARE(w->objRow1.text, fLine(2, 1));
    QCoreApplication::processEvents();
    QCOMPARE(fAudience(), ahead);
    w->fAutoStar(); // paused
}

// On the operator's side of the grid window, clear of the table, and
// following the window; off, or with no file, it is not there.
void tst_preview::besideTheGridWindow()
{
    fLoad(4, 2);
    QTRY_VERIFY(fDrawn());
    QRect grid = w->diaGrid->geometry();
    QRect prvw = w->fraPrvw->geometry();
    QVERIFY(!prvw.intersects(grid));
    QVERIFY(!prvw.intersects(w->fraRows->geometry()));
    QCOMPARE(prvw.right(), grid.right());
    // The grid window in the lower half: the preview above it, the bar below.
    QVERIFY(grid.center().y() > w->winWind->height() / 2);
    QCOMPARE(prvw.bottom() + 1, grid.top());
    QVERIFY(w->winWind->rect().contains(prvw));

    w->diaGrid->fGridLink(); // unlinked, so it moves alone
    w->diaGrid->move(40, 200);
    QTRY_VERIFY(w->fraPrvw->geometry().top() == w->diaGrid->geometry().bottom() + 1);
    QCOMPARE(w->fraPrvw->geometry().right(), w->diaGrid->geometry().right());
    w->diaGrid->fGridLink();
    w->diaGrid->fRePosi();

    w->diaSett->chkPrvwShow->setChecked(false);
    QTRY_VERIFY(!w->fraPrvw->isVisible());
    w->diaSett->chkPrvwShow->setChecked(true);
    QTRY_VERIFY(w->fraPrvw->isVisible());
    w->fGridShow(false);
    QTRY_VERIFY(!w->fraPrvw->isVisible());
    w->fGridShow(true);
    QTRY_VERIFY(w->fraPrvw->isVisible());
}

// Both options are read from and written to the settings, and shown on the
// General page.
void tst_preview::optionsKeptInSettings()
{
    QVERIFY(w->diaSett->chkPrvwShow->isChecked());
    QVERIFY(!w->diaSett->chkPrvwBlin->isChecked());
    QCOMPARE(w->diaSett->chkPrvwShow->pos(), QPoint(360, 120));
    QCOMPARE(w->diaSett->chkPrvwBlin->pos(), QPoint(360, 140));
    // Their words on the page, in both languages; the caption follows.
    for (QRadioButton *lang : {w->diaSett->radLangOthe, w->diaSett->radLangEngl}) {
        lang->setChecked(true);
        w->fLAll();
        if (lang == w->diaSett->radLangOthe)
            QCOMPARE(w->diaSett->chkPrvwShow->text(), QString::fromUtf8("Aperçu du titre suivant"));
        for (QCheckBox *box : {w->diaSett->chkPrvwShow, w->diaSett->chkPrvwBlin}) {
            QCOMPARE(box->text(), w->fL(box->objectName()));
            QVERIFY2(box->geometry().right() < w->diaSett->tabSett->width()
                         && box->width() >= box->sizeHint().width(),
                     qPrintable(box->text()));
        }
    }
    QCOMPARE(w->diaSett->chkPrvwShow->text(), QString("Preview of the next title"));
    w->fConfConf("PrvwShow", "false");
    w->fConfConf("PrvwBlin", "true");
    QVERIFY(!w->gPrvwShow);
    QVERIFY(w->gPrvwBlin);
    QVERIFY(!w->diaSett->chkPrvwShow->isChecked());
    QVERIFY(w->diaSett->chkPrvwBlin->isChecked());
    QByteArray sWritten = writeSettings(w->fConfValues(), 4);
    QVERIFY(sWritten.contains("\r\nPrvwShow=false "));
    QVERIFY(sWritten.contains("\r\nPrvwBlin=true "));
    w->gConf = 0;
    w->fConfRead(); // the defaults: shown, not blind
    QVERIFY(w->gPrvwShow);
    QVERIFY(!w->gPrvwBlin);
    QVERIFY(w->diaSett->chkPrvwShow->isChecked());
}

// ---------------------------------------------------------------- blind cueing

void tst_preview::cueing_data()
{
    QTest::addColumn<Cue>("how");
    QTest::addColumn<bool>("blind");
    QTest::newRow("go to") << Cue::Goto << false;
    QTest::newRow("go to, blind") << Cue::Goto << true;
    QTest::newRow("find") << Cue::Find << false;
    QTest::newRow("find, blind") << Cue::Find << true;
    QTest::newRow("click") << Cue::Click << false;
    QTest::newRow("click, blind") << Cue::Click << true;
}

void tst_preview::cueing()
{
    QFETCH(Cue, how);
    QFETCH(bool, blind);
    fLoad(12, 2);
    w->diaSett->chkPrvwBlin->setChecked(blind);
    for (int i = 0; i < 5; ++i)
        fNext(); // title 3 on air
    QCOMPARE(w->objRow1.text, fLine(3, 1));
    const QBrush plain = w->griText->item(9, 3)->background();

    fCue(how, 9);
    QTRY_VERIFY(fDrawn());
    if (!blind) {
        // On air at once, as ever.
        QCOMPARE(w->griText->currentRow(), 9);
        QCOMPARE(w->objRow1.text, fLine(9, 1));
        QCOMPARE(fCaption(), QString("Next title: 10"));
        return;
    }
    // Armed: what is on air stays, the row is marked and previewed.
    QCOMPARE(w->griText->currentRow(), 3);
    QCOMPARE(w->objRow1.text, fLine(3, 1));
    QCOMPARE(w->objRow2.text, fLine(3, 2));
    QCOMPARE(fCaption(), QString("Armed title: 9"));
    QVERIFY(w->griText->item(9, 3)->background() != plain);
    QCOMPARE(w->griText->item(8, 3)->background(), plain);
    QCOMPARE(w->griText->item(10, 3)->background(), plain);
    const QImage ahead = w->fraPrvw->imgFull;

    // The next step puts it on air, exactly as previewed, and the mark goes.
    fNext();
    QCOMPARE(w->griText->currentRow(), 9);
    QCOMPARE(w->objRow1.text, fLine(9, 1));
    QCOMPARE(fAudience(), ahead);
    QCOMPARE(w->griText->item(9, 3)->background(), plain);
    QTRY_VERIFY(fDrawn());
    QCOMPARE(fCaption(), QString("Next title: 10"));
    // Stepping goes on from there.
    fNext();
    QVERIFY(w->objRow1.text.isEmpty());
    fNext();
    QCOMPARE(w->objRow1.text, fLine(10, 1));
}

// A click on the armed row takes the arm back; a click on a row's flag
// flags it and neither arms it nor puts it on air; a step back keeps an arm;
// turning the option off takes it back.
void tst_preview::armedRowClickedAgain()
{
    fLoad(12, 1);
    w->diaSett->chkPrvwBlin->setChecked(true);
    fNext(); // title 1
    fCue(Cue::Click, 6);
    QTRY_COMPARE(fCaption(), QString("Armed title: 6"));
    fCue(Cue::Click, 6);
    QCOMPARE(w->gPrvwArme, -1);
    QTRY_COMPARE(fCaption(), QString("Next title: 2"));

    diaGridC *t = w->griText;
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(7, 0)).center());
    QCOMPARE(t->item(7, 0)->text(), QString("I"));
    QCOMPARE(t->currentRow(), 1);
    QCOMPARE(w->gPrvwArme, -1);
    QCOMPARE(w->objRow1.text, fLine(1, 1));

    // A step back works as ever and keeps the arm.
    fCue(Cue::Goto, 8);
    QCOMPARE(w->gPrvwArme, 8);
    w->fButtPrev();
    QVERIFY(w->objRow1.text.isEmpty());
    QCOMPARE(w->gPrvwArme, 8);
    QTRY_COMPARE(fCaption(), QString("Armed title: 8"));
    w->diaSett->chkPrvwBlin->setChecked(false);
    QCOMPARE(w->gPrvwArme, -1);
    fNext();
    QCOMPARE(w->objRow1.text, fLine(1, 1)); // the step comes back to title 1, as ever
}

// With a SubRip file the timer keeps its ways under blind cueing: a click
// places the clock on the clicked title, which goes on air.
void tst_preview::timerKeepsItsWays()
{
    QByteArray srt;
    for (int t = 1; t <= 6; ++t)
        srt += QString("%1\n00:00:%2,000 --> 00:00:%3,000\n%4\n\n")
                   .arg(t)
                   .arg(t * 10)
                   .arg(t * 10 + 5)
                   .arg(fLine(t, 1))
                   .toUtf8();
    kelvotest::fLoad(w, kelvotest::fWrite(dir, "t.srt", srt));
    w->diaSett->chkPrvwBlin->setChecked(true);
    fCue(Cue::Click, 4);
    QCOMPARE(w->gPrvwArme, -1);
    QCOMPARE(w->griText->currentRow(), 4);
    QCOMPARE(w->objRow1.text, fLine(4, 1));
    QCOMPARE(w->labTime->text(), QString("00:00:40"));
}

KELVO_UI_TEST_MAIN(tst_preview)
#include "tst_preview.moc"
