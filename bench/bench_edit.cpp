// SPDX-License-Identifier: GPL-3.0-or-later
// Editing during a show, in the real program.
//
// 1. From confirming an edit to the corrected title on screen: a fresh
//    winMain, a 2,000-title text file of four-line titles, the display
//    1918 px wide with outline 4 and rotation 0.5 degrees, the grid window
//    showing, title 7 on display. Each edit goes as the operator's does:
//    Ctrl+E to the widget with the focus, the text typed into the green
//    dialog, then Return. Timed from that Return to the first repaint of the
//    window after which the changed display line has been painted, followed
//    by a round trip to the X server (as the step bench ends a step); beside
//    it, the whole confirm until the event loop is idle (the grid's repaint
//    of the edited row and its mark included). Every edit gives the line a
//    new text, so every one paints a new picture.
// 2. Saving a 10,000-title SubRip file (two-line titles) from the grid:
//    fFileWritSrtx to a new file and over that file again, as the save
//    command writes it (whole, through a temporary file and a rename).
// Usage: bench_edit [edits]. Needs X (xvfb-run -s "-screen 0 1920x1080x24").
#include "bench_show.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_winMain.h"

#include "TimeCode.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStyleFactory>
#include <QTableWidgetItem>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

QString fWriteSrt(const QString &dir, int titles)
{
    const QString path = dir + QString("/titles_%1.srt").arg(titles);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    QByteArray all;
    for (int i = 1; i <= titles; ++i)
        all += QString("%1\n%2 --> %3\n<i>Title %1, the first line</i>\nand its second line, a "
                       "little longer\n\n")
                   .arg(i)
                   .arg(TimeCode::format(i * 2000), TimeCode::format(i * 2000 + 1500))
                   .toUtf8();
    file.write(all);
    return path;
}

} // namespace

int main(int argc, char **argv)
{
    const int iEdits = argc > 1 ? qMax(2, atoi(argv[1])) : 200;
    QTemporaryDir sandbox;
    fSandboxHome(sandbox);
    BenchApp app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    winMain w;
    fShowStart(w);

    fOpenConfirmed(w, fWriteTextTitles(sandbox.path(), 2000));
    fStepLook(w);
    fIdle(200);
    for (int i = 0; i < 13; ++i) // title 7 on display
        w.fButtNext();
    w.griText->setCurrentCell(7, 3);
    fIdle(200);
    std::printf("edit confirmed (Return in the edit dialog) until the display shows it, fresh "
                "program, 2,000 titles of four lines, display %d px, outline %d, rotation %.1f, "
                "grid window %s, title %d on display\n",
                w.texRow1->width(), w.objRow1.outl, w.objRow1.rota,
                w.diaGrid->isVisible() ? "showing" : "NOT showing", w.griText->currentRow());

    PaintSpy spy({w.texRow1});
    std::vector<double> show, all;
    int iLate = 0, iWrong = 0;
    for (int i = 0; i < iEdits; ++i) {
        const QString sText = QString("<i>Title 7, corrected %1 times</i>").arg(i + 1);
        QElapsedTimer clock;
        qint64 before = 0;
        // Types and confirms once the dialog is up; the clock starts at Return.
        QTimer answer;
        answer.setInterval(0);
        QObject::connect(&answer, &QTimer::timeout, [&]() {
            QDialog *dia = w.diaEdit;
            if (!dia || !dia->isVisible() || !w.ediLine)
                return;
            answer.stop();
            w.ediLine->selectAll();
            QTest::keyClicks(w.ediLine, sText);
            before = w.texRow1->pixmap().cacheKey();
            spy.paints[0] = 0;
            app.fDone = [&]() {
                return w.texRow1->pixmap().cacheKey() != before && spy.paints[0] > 0;
            };
            app.dShow = -1;
            app.pClock = &clock;
            clock.start();
            QTest::keyClick(w.ediLine, Qt::Key_Return);
        });
        answer.start();
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : w.griText;
        QTest::keyClick(focus, Qt::Key_E, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        fServerSync();
        const double dAll = clock.nsecsElapsed() / 1e6;
        iLate += app.dShow < 0 ? 1 : 0;
        show.push_back(app.dShow >= 0 ? app.dShow : dAll);
        all.push_back(dAll);
        app.pClock = nullptr;
        app.fDone = nullptr;
        if (w.objRow1.text != sText)
            ++iWrong;
        fIdle(15);
    }
    fPrint("corrected title on screen", fFigures(show));
    fPrint("whole confirm, until the event loop is idle", fFigures(all));
    std::printf("  edits in the history: %d; edits whose line was painted only in the event "
                "loop's pass: %d; edits not on display: %d\n",
                w.gGridModi, iLate, iWrong);

    // ------------------------------------------------------------ saving
    const int iTitles = 10000;
    fOpenConfirmed(w, fWriteSrt(sandbox.path(), iTitles));
    QCoreApplication::processEvents();
    w.griText->item(5, 3)->setText("an edit");
    w.gGridSave = true;
    const QString out = sandbox.path() + "/saved.srt";
    std::printf("saving a %d-title SubRip file from the grid (fFileWritSrtx, written whole):\n",
                iTitles);
    std::vector<double> fresh, over;
    for (int i = 0; i < 10; ++i) {
        QFile::remove(out);
        QElapsedTimer clock;
        clock.start();
        const bool bOk = w.fFileWritSrtx(out);
        fresh.push_back(clock.nsecsElapsed() / 1e6);
        clock.restart();
        const bool bOver = w.fFileWritSrtx(out);
        over.push_back(clock.nsecsElapsed() / 1e6);
        if (!bOk || !bOver)
            std::printf("  write failed\n");
    }
    fPrint("a new file", fFigures(fresh));
    fPrint("over the same file", fFigures(over));
    std::printf("  %lld bytes, %d titles read into the grid\n",
                static_cast<long long>(QFileInfo(out).size()), w.gRowsMaxi - 1);
    return 0;
}
