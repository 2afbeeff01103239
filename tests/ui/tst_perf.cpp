// SPDX-License-Identifier: GPL-3.0-or-later
// The show as performed, in the real program: titles stepped by hand are
// saved beside the title file as a SubRip file that reads back clean, with
// the times of the steps; saving again asks first; the quit dialog saves
// it only when asked to.
#include "Kelvo_diaButt.h"
#include "Kelvo_diaSkin.h"
#include "Kelvo_winMain.h"
#include "SrtReader.h"
#include "TimeCode.h"
#include "kelvo_uishow.h"
#include "kelvo_uitest.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

struct ReadBack
{
    QStringList problems;
    QList<SrtTitle> titles;
};

ReadBack fReadBack(const QString &sPath)
{
    ReadBack r;
    SrtReader reader;
    reader.setProblemHandler([&](const QString &p) { r.problems << p; });
    reader.setTitleHandler([&](const SrtTitle &t) { r.titles << t; });
    reader.readFile(sPath);
    return r;
}

QByteArray fBytes(const QString &sPath)
{
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

} // namespace

class tst_perf : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void nothingRecordedYet();
    void tenStepsReadBack();
    void secondSaveAsks();
    void quitSavesOnlyWhenChosen_data();
    void quitSavesOnlyWhenChosen();
    void anotherFileAndTheDisplayToggle();

private:
    // Answers the message that follows a save with OK and returns its text.
    QString fSaveWith(const std::function<void()> &press, const QString &sFirst = "OK")
    {
        QString text;
        auto keep = [&text](QWidget *box) {
            for (QLabel *l : box->findChildren<QLabel *>())
                text += l->text() + "\n";
        };
        const QPointer<QTimer> first = kelvotest::fAnswerModal(sFirst, nullptr, keep);
        QPointer<QTimer> ok;
        if (sFirst != "OK")
            ok = kelvotest::fAnswerModal("OK", nullptr, keep);
        press();
        // A question answered No has no message after it.
        if (ok && sFirst == "No")
            ok->deleteLater();
        if (QApplication::activeModalWidget() || first)
            text += "(a box left unanswered)";
        return text;
    }
    void fCtrlR() { QTest::keyClick(w, Qt::Key_R, Qt::ControlModifier); }

    winMain *w = nullptr;
    QTemporaryDir dir;
    QString sShow, sRecord;
    QList<qint64> lisStep; // when each of the ten steps was taken, ms
};

void tst_perf::initTestCase()
{
    w = new winMain;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
    w->fWindLogoHide();
    QByteArray titles;
    for (int i = 1; i <= 8; ++i)
        titles += QString("Title %1%2\n").arg(i).arg(i % 2 ? "" : "\\second line").toUtf8();
    sShow = kelvotest::fWrite(dir, "show.txt", titles);
    sRecord = dir.path() + "/show.performed.srt";
    kelvotest::fLoad(w, sShow);
    QVERIFY(w->gManu);
}

void tst_perf::nothingRecordedYet()
{
    const QString text = fSaveWith([this] { fCtrlR(); });
    QVERIFY2(text.contains("no title has been on the air"), qPrintable(text));
    QVERIFY(!QFile::exists(sRecord));
    // Ctrl+R again while its message is up (keys reach the commands) opens
    // no second one.
    int iBoxes = 0;
    QPointer<QTimer> nested;
    kelvotest::fAnswerModal("OK", nullptr, [&](QWidget *) {
        ++iBoxes;
        nested = kelvotest::fAnswerModal("OK", nullptr, [&](QWidget *) { ++iBoxes; });
        fCtrlR();
    });
    fCtrlR();
    delete nested;
    QCOMPARE(iBoxes, 1);
    // The quit dialog is as it always was.
    QRect shape;
    bool bCheck = true;
    QTimer::singleShot(0, [&]() {
        QTRY_VERIFY(w->diaExit && w->diaExit->isVisible());
        shape = w->diaExit->geometry();
        bCheck = w->diaExit->findChild<QCheckBox *>() != nullptr;
        w->butExitCanc->click();
    });
    w->fWindExitDial();
    QCOMPARE(shape.height(), 150);
    QVERIFY(!bCheck);
    QVERIFY(!QFile::exists(sRecord));
}

// Ten steps at an uneven pace: five titles, each with the empty display
// after it.
void tst_perf::tenStepsReadBack()
{
    QElapsedTimer clock;
    clock.start();
    const int kPace[10] = {120, 60, 300, 45, 200, 90, 150, 70, 260, 110};
    for (int i = 0; i < 10; ++i) {
        lisStep << clock.elapsed();
        w->fButtNext();
        QTest::qWait(kPace[i]); // the operator's pace between two steps
    }
    const QString text = fSaveWith([this] { fCtrlR(); });
    QVERIFY2(text.contains(sRecord), qPrintable(text));

    const ReadBack r = fReadBack(sRecord);
    QCOMPARE(r.problems, QStringList());
    QCOMPARE(r.titles.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const SrtTitle &t = r.titles.at(i);
        QCOMPARE(t.lines[0], QString("Title %1").arg(i + 1));
        QCOMPARE(t.lines[1], (i + 1) % 2 ? QString() : QString("second line"));
        const qint64 iOn = lisStep.at(2 * i) - lisStep.first();
        const qint64 iOff = lisStep.at(2 * i + 1) - lisStep.first();
        QVERIFY2(qAbs(TimeCode::toMsecs(t.timeIn) - iOn) <= 20,
                 qPrintable(t.timeIn + " for a step at " + QString::number(iOn)));
        QVERIFY2(qAbs(TimeCode::toMsecs(t.timeOut) - iOff) <= 20,
                 qPrintable(t.timeOut + " for a step at " + QString::number(iOff)));
    }
}

void tst_perf::secondSaveAsks()
{
    const QByteArray first = fBytes(sRecord);
    w->fButtNext(); // title 6 on the air
    QTest::qWait(30);
    // No: the file stays as it was.
    fSaveWith([this] { w->butGridPerf->click(); }, "No");
    QCOMPARE(fBytes(sRecord), first);
    // Yes: replaced by the whole record, the title on the air ending at the save.
    const QString text = fSaveWith([this] { w->butGridPerf->click(); }, "Yes");
    QVERIFY2(text.contains(sRecord), qPrintable(text));
    const ReadBack r = fReadBack(sRecord);
    QCOMPARE(r.problems, QStringList());
    QCOMPARE(r.titles.size(), 6);
    QCOMPARE(r.titles.last().lines[0], QString("Title 6"));
    QVERIFY(fBytes(sRecord).startsWith(first));
}

void tst_perf::quitSavesOnlyWhenChosen_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::newRow("not chosen") << false;
    QTest::newRow("chosen") << true;
}

void tst_perf::quitSavesOnlyWhenChosen()
{
    QFETCH(bool, chosen);
    QFile::remove(sRecord);
    QVERIFY(!QFile::exists(sRecord));
    // A quit ends the program with the dialog's flag set: here the run goes on.
    w->gExitDial = false;
    bool bOffered = false, bTicked = true;
    QPoint confirm;
    QRect shape, check;
    QTimer::singleShot(0, [&]() {
        QTimer::singleShot(0, [&]() {
            QTRY_VERIFY(w->diaExit && w->diaExit->isVisible());
            bOffered = w->chkExitPerf && w->chkExitPerf->isVisible();
            bTicked = bOffered && w->chkExitPerf->isChecked();
            confirm = w->butExitExit->pos();
            shape = w->diaExit->geometry();
            check = bOffered ? w->chkExitPerf->geometry() : QRect();
            if (chosen && bOffered) {
                w->chkExitPerf->click();
                kelvotest::fAnswerModal("OK");
            }
            w->butExitExit->click();
        });
        w->fWindExitDial();
    });
    // The quit ends the application's loop, as it ends the program's.
    QCOMPARE(QCoreApplication::exec(), 0);
    QTRY_VERIFY(!w->diaExit);
    QVERIFY(bOffered);
    QVERIFY(!bTicked); // off until the operator ticks it
    // Where it always was, the choice under the buttons and inside the frame.
    QCOMPARE(confirm, QPoint(73, 110));
    QCOMPARE(shape.size(), QSize(300, 150));
    QVERIFY2(check.top() >= 130 && check.bottom() < 150, qPrintable(QString::number(check.bottom())));
    QCOMPARE(QFile::exists(sRecord), chosen);
    if (chosen) {
        const ReadBack r = fReadBack(sRecord);
        QCOMPARE(r.problems, QStringList());
        QCOMPARE(r.titles.size(), 6);
    }
}

// Another file keeps the last record until one of its own titles goes on
// the air; hidden by X and shown again, a title is seen twice.
void tst_perf::anotherFileAndTheDisplayToggle()
{
    const QString sOther = kelvotest::fWrite(dir, "other.srt",
                                             "1\n00:00:01,000 --> 00:00:02,000\nFirst\n\n"
                                             "2\n00:00:03,000 --> 00:00:04,000\nSecond\n");
    const QString sOtherRecord = dir.path() + "/other.performed.srt";
    kelvotest::fLoad(w, sOther);
    QVERIFY(w->gAuto);
    // Saved before a title of the new file was seen: the show before.
    QString text = fSaveWith([this] { fCtrlR(); }, QFile::exists(sRecord) ? "Yes" : "OK");
    QVERIFY2(text.contains(sRecord), qPrintable(text));
    QVERIFY(!QFile::exists(sOtherRecord));

    w->fButtNext(); // a SubRip file: the first step empties
    w->fButtNext(); // First
    QTest::qWait(40);
    w->fRowsShow(-1);
    QTest::qWait(40);
    w->fRowsShow(-1);
    QTest::qWait(40);
    w->fButtNext();
    text = fSaveWith([this] { w->butGridPerf->click(); });
    QVERIFY2(text.contains(sOtherRecord), qPrintable(text));
    const ReadBack r = fReadBack(sOtherRecord);
    QCOMPARE(r.problems, QStringList());
    QCOMPARE(r.titles.size(), 2);
    QCOMPARE(r.titles.at(0).lines[0], QString("First"));
    QCOMPARE(r.titles.at(1).lines[0], QString("First"));
    QCOMPARE(r.titles.at(0).timeIn, QString("00:00:00,000"));
    QVERIFY(TimeCode::toMsecs(r.titles.at(1).timeIn) - TimeCode::toMsecs(r.titles.at(0).timeOut)
            >= 30);
}

KELVO_UI_TEST_MAIN(tst_perf)
#include "tst_perf.moc"
