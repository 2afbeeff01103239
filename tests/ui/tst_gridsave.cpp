// SPDX-License-Identifier: GPL-3.0-or-later
// Edits not yet saved: the question before quitting and before opening
// another file (also while the timer plays and while the save picker is
// open), and saving the edited titles through the program's own picker, over
// an existing file, and to a place that cannot be written. The log: earlier
// blocks kept, and the grid's record written before another file replaces it.
#include "kelvo_uiedit.h"
#include "Kelvo_diaSkin.h"


using namespace kelvotest;

class tst_gridsave : public QObject, public EditRig
{
    Q_OBJECT
private slots:
    void initTestCase() { fStart(); }
    void cleanup() { fEnd(); }
    void quitAsks_data();
    void quitAsks();
    void quitAgainWhileSaving();
    void yesWhilePlaying_data();
    void yesWhilePlaying();
    void quitWhileSavePickerOpen_data();
    void quitWhileSavePickerOpen();
    void logKeepsEarlierBlocks();
    void logWrittenBeforeAnotherRead();
    void openAsks();
    void saveSubRip();
    void saveLatin1AsUtf8();
    void saveOverExisting();
    void saveUnwritable();
};

void tst_gridsave::quitAsks_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("No: the quit dialog next") << false;
    QTest::newRow("Yes: saved, then the quit dialog") << true;
}

void tst_gridsave::quitAsks()
{
    QFETCH(bool, save);
    fLoad(fWrite("quit.txt", fText()));
    fEdit(7, 4, "Hello");
    const QString out = dir.path() + "/quit-saved.txt";
    QFile::remove(out);
    if (save)
        fOnSave(out);
    QStringList order;
    Boxes answer(save ? "Yes" : "No");
    // The quit dialog, once it comes, is cancelled.
    QTimer *poll = fPoll();
    connect(poll, &QTimer::timeout, [&]() {
        if (w->diaExit && w->diaExit->isVisible()) {
            order << "quit dialog";
            poll->stop();
            w->butExitCanc->click();
        }
    });
    poll->start();
    w->fWindExitDial();
    QCOMPARE(answer.texts, QStringList{"The title file has been edited.|Save changes?"});
    QCOMPARE(order, QStringList{"quit dialog"});
    QVERIFY(!w->gExitDial);
    QCOMPARE(w->gGridSave, !save);
    QCOMPARE(QFile::exists(out), save);
    if (save)
        QVERIFY(fRead(out).contains("Seven\\Hello\n"));
}

void tst_gridsave::quitAgainWhileSaving()
{
    // Ctrl+Q while the save picker of the quit question is open cancels the
    // quit, as Ctrl+Q twice does; the picker closed with Escape saves nothing.
    fLoad(fWrite("again.txt", fText()));
    fEdit(7, 4, "Hello");
    bool bQuitDialog = false;
    QTimer *poll = fPoll();
    connect(poll, &QTimer::timeout, [&]() {
        if (w->diaExit && w->diaExit->isVisible()) {
            bQuitDialog = true;
            w->butExitCanc->click();
        }
        diaFileSkin *pick = fPicker();
        if (!pick || !w->gExitDial)
            return;
        QTest::keyClick(pick, Qt::Key_Q, Qt::ControlModifier);
        QTest::keyClick(pick, Qt::Key_Escape);
    });
    poll->start();
    Boxes yes("Yes");
    w->fWindExitDial();
    QCOMPARE(yes.texts.size(), 1);
    QVERIFY(!bQuitDialog);
    QVERIFY(!w->gExitDial);
    QVERIFY(!w->gSaveDial);
    QVERIFY(w->gGridSave);
}

void tst_gridsave::yesWhilePlaying_data()
{
    QTest::addColumn<bool>("quit"); // Ctrl+Q, else Ctrl+O
    QTest::newRow("quit") << true;
    QTest::newRow("open another file") << false;
}

void tst_gridsave::yesWhilePlaying()
{
    // A SubRip file playing: Yes to "Save changes?" brings the save picker,
    // the edits are saved and the timer plays on; then the quit dialog or
    // the file picker.
    QFETCH(bool, quit);
    fLoad(fWrite("playing.srt", fSrt(12)));
    fEdit(7, 4, "Hello");
    w->fAutoStar();
    QVERIFY(w->gPlay);
    const QString out = dir.path() + "/playing-saved.srt";
    QFile::remove(out);
    bool bPlayedOn = false;
    fOnSave(out, [&](diaFileSkin *) { bPlayedOn = w->gPlay; });
    QTimer *poll = fPoll();
    connect(poll, &QTimer::timeout, [&]() {
        if (w->diaExit && w->diaExit->isVisible())
            w->butExitCanc->click();
    });
    poll->start();
    Boxes yes("Yes");
    QTest::keyClick(w->griText, quit ? Qt::Key_Q : Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(yes.texts, QStringList{"The title file has been edited.|Save changes?"});
    QVERIFY(bPlayedOn);
    QVERIFY(fRead(out).contains("\nTitle 7\nHello\n"));
    QVERIFY(!w->gGridSave);
    QVERIFY(w->gPlay);
    if (quit) {
        QVERIFY(!w->gExitDial);
    } else {
        QVERIFY(w->gFileDial);
        w->fFileDial(); // closed again, nothing read
    }
}

void tst_gridsave::quitWhileSavePickerOpen_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("No: the quit dialog, the picker left as it was") << false;
    QTest::newRow("Yes: the open picker saves, then the quit dialog") << true;
}

void tst_gridsave::quitWhileSavePickerOpen()
{
    // The save picker opened from the grid's button; Ctrl+Q meanwhile asks
    // about the edits first, as it does with no picker open.
    QFETCH(bool, save);
    fLoad(fWrite("open-picker.txt", fText()));
    fEdit(7, 4, "Hello");
    const QString out = dir.path() + "/open-picker-saved.txt";
    QFile::remove(out);
    Boxes answer(save ? "Yes" : "No");
    bool bAskedFirst = false, bPickerUnder = false, bQuitDialog = false;
    QTimer *quitPoll = fPoll();
    connect(quitPoll, &QTimer::timeout, [&]() {
        if (!w->diaExit || !w->diaExit->isVisible())
            return;
        quitPoll->stop();
        bQuitDialog = true;
        bAskedFirst = answer.texts == QStringList{"The title file has been edited.|Save changes?"};
        bPickerUnder = w->gSaveDial;
        w->butExitCanc->click();
    });
    quitPoll->start();
    QTimer *pickPoll = fPoll();
    connect(pickPoll, &QTimer::timeout, [&]() {
        diaFileSkin *pick = fPicker();
        if (!pick)
            return;
        pickPoll->stop();
        // Yes: the operator goes on with the picker that is open.
        if (save)
            fOnSave(out);
        QTest::keyClick(pick, Qt::Key_Q, Qt::ControlModifier);
        if (!save && fPicker())
            QTest::keyClick(fPicker(), Qt::Key_Escape);
    });
    pickPoll->start();
    w->fGridSave();
    QVERIFY(bQuitDialog);
    QVERIFY(bAskedFirst);
    QCOMPARE(answer.texts.size(), 1);
    QCOMPARE(bPickerUnder, !save);
    QCOMPARE(QFile::exists(out), save);
    QCOMPARE(w->gGridSave, !save);
    if (save)
        QVERIFY(fRead(out).contains("Seven\\Hello\n"));
    QVERIFY(!w->gExitDial);
    QVERIFY(!w->gSaveDial);
}

void tst_gridsave::logKeepsEarlierBlocks()
{
    // A log of an earlier show (and the operator's own note at its end,
    // without a line end) stays; each quit adds a block under its heading.
    fLoad(fWrite("kept.txt", fText()));
    const QString log = dir.path() + "/kept.log";
    const QByteArray before = "[Log] 2026-12-31 20:00:00 kept.txt\n"
                              "[Flag] Row 3 Col 1 : Text [Title 3...]\n\nfix title 3";
    QVERIFY(!fWrite("kept.log", before).isEmpty());
    w->griText->setCurrentCell(5, 3);
    QTest::keyClick(w->griText, Qt::Key_Exclam);
    w->fFileLogx();
    fEdit(7, 4, "Hello");
    w->fFileLogx();

    const QByteArray written = fRead(log);
    QVERIFY(written.startsWith(before + "\n\n"));
    const QList<QByteArray> blocks = written.mid(before.size() + 2).split('\n');
    static const QRegularExpression heading(
        "\\A\\[Log\\] \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d kept\\.txt\\z");
    QCOMPARE(blocks.size(), 7);
    QVERIFY2(heading.match(QString::fromUtf8(blocks.at(0))).hasMatch(), blocks.at(0));
    QCOMPARE(blocks.at(1), QByteArray("[Flag] Row 5 Col 1 : Text [Title 5...]"));
    QCOMPARE(blocks.at(2), QByteArray());
    QVERIFY2(heading.match(QString::fromUtf8(blocks.at(3))).hasMatch(), blocks.at(3));
    QCOMPARE(blocks.at(4), QByteArray("[Flag] Row 5 Col 1 : Text [Title 5...]"));
    QCOMPARE(blocks.at(5), QByteArray("[Edit] Row 7 Col 2 : [Helo]? [Hello]"));
    QCOMPARE(blocks.at(6), QByteArray());
    // Written whole through a copy of our own: nothing else beside it.
    QCOMPARE(QDir(dir.path()).entryList({"*kept*"}, QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{"kept.log", "kept.txt"}));
}

void tst_gridsave::logWrittenBeforeAnotherRead()
{
    // Flags and edits of a file are logged when another file replaces it,
    // and when the same file is read again; a file that cannot be read
    // replaces nothing, and the titles still loaded are logged once, at quit.
    const QString first = fWrite("first.txt", fText());
    fLoad(first);
    fEdit(7, 4, "Hello");
    w->griText->setCurrentCell(2, 3);
    QTest::keyClick(w->griText, Qt::Key_Exclam);
    {
        Boxes ok("OK"); // "Can't read file"
        fAnswerModal("Confirm"); // the settings choice
        w->fFileDialRepo(dir.path() + "/missing.txt");
        QCOMPARE(ok.texts.size(), 1);
    }
    QVERIFY(!QFile::exists(dir.path() + "/first.log"));
    QCOMPARE(w->gFile, first);

    fLoad(fWrite("second.txt", fText()));
    QCOMPARE(fLogBlock(dir.path() + "/first.log"),
             QByteArray("[Flag] Row 2 Col 1 : Text [Title 2...]\n"
                        "[Edit] Row 7 Col 2 : [Helo]? [Hello]\n"));
    QCOMPARE(fRead(dir.path() + "/first.log").count("[Log] "), 1);
    QVERIFY(!QFile::exists(dir.path() + "/second.log"));

    w->griText->setCurrentCell(4, 3);
    QTest::keyClick(w->griText, Qt::Key_Exclam);
    fLoad(dir.path() + "/second.txt");
    QCOMPARE(fLogBlock(dir.path() + "/second.log"),
             QByteArray("[Flag] Row 4 Col 1 : Text [Title 4...]\n"));
    // Read anew: nothing of it left to log twice.
    w->fFileLogx();
    QCOMPARE(fRead(dir.path() + "/second.log").count("[Log] "), 1);
    QCOMPARE(fRead(dir.path() + "/first.log").count("[Log] "), 1);

    // Settings loaded again read the file again: its edits are logged
    // before the reset forgets them, once.
    fEdit(7, 4, "Hello");
    {
        Boxes confirm("Confirm");
        Boxes no("No");
        w->fSettBaseDial();
        QCOMPARE(no.texts, QStringList{"The title file has been edited.|Save changes?"});
    }
    QCOMPARE(fLogBlock(dir.path() + "/second.log"),
             QByteArray("[Edit] Row 7 Col 2 : [Helo]? [Hello]\n"));
    QCOMPARE(fRead(dir.path() + "/second.log").count("[Log] "), 2);
    w->fFileLogx();
    QCOMPARE(fRead(dir.path() + "/second.log").count("[Log] "), 2);
}

void tst_gridsave::openAsks()
{
    fLoad(fWrite("open.txt", fText()));
    fEdit(7, 4, "Hello");
    {
        Boxes no("No");
        w->fFileDial();
        // Only the save question: the close question is not asked too.
        QCOMPARE(no.texts, QStringList{"The title file has been edited.|Save changes?"});
    }
    QVERIFY(w->gFileDial);
    QTRY_VERIFY(w->diaFile && w->diaFile->isVisible());
    w->fFileDial(); // closed again, nothing read
    QVERIFY(!w->gFileDial);
    QCOMPARE(fCell(7, 4), QString("Hello"));
    QVERIFY(w->gGridSave);
}

void tst_gridsave::saveSubRip()
{
    // Numbered from 10: saved numbered from 1, as SubRip whatever the
    // name's extension, and read again it gives the same grid.
    fLoad(fWrite("ten.srt", fSrt(3, 10)));
    fEdit(2, 3, "Deux");
    fEdit(3, 2, "00:00:03,900");
    const QString out = dir.path() + "/ten-saved.txt";
    QString title, name, folder, filter;
    fOnSave(out, [&](diaFileSkin *pick) {
        title = pick->labTitl->text();
        name = pick->diaFile->findChild<QLineEdit *>("fileNameEdit")->text();
        folder = pick->diaFile->directory().absolutePath();
        filter = pick->diaFile->nameFilters().join(';');
    });
    w->fGridSave();
    QCOMPARE(title, QString("Save title file"));
    QCOMPARE(name, QString("ten.srt"));
    QCOMPARE(folder, QFileInfo(dir.path()).absoluteFilePath());
    QCOMPARE(filter, QString("Supported (*.srt *.txt)"));
    QCOMPARE(fRead(out), QByteArray("1\n00:00:01,000 --> 00:00:01,800\nTitle 1\nSecond 1\n\n"
                                    "2\n00:00:02,000 --> 00:00:02,800\nDeux\nSecond 2\n\n"
                                    "3\n00:00:03,000 --> 00:00:03,900\nTitle 3\nSecond 3\n\n"));
    QVERIFY(!w->gGridSave);
    QVERIFY(!w->gSaveDial);
    QCOMPARE(w->winFram->focusWidget(), static_cast<QWidget *>(w->griText));
    // The icons follow the history, which the save leaves as it is.
    QCOMPARE(w->gGridModi, 2);
    QVERIFY(fIconIs(w->butGridSave, ":/Imag/Kelvo_save_enab.png"));
    {
        // Nothing more to save until the next edit.
        Boxes boxes;
        w->fGridSave();
        QVERIFY(!w->gSaveDial);
    }

    const QStringList grid = fGridTexts();
    const QString copy = dir.path() + "/ten-copy.srt";
    QVERIFY(QFile::copy(out, copy));
    fLoad(copy);
    QCOMPARE(fGridTexts(), grid);
    QVERIFY(w->gFileErro.isEmpty());
}

void tst_gridsave::saveLatin1AsUtf8()
{
    // A copy: the log of its edit goes beside the file read.
    QFile latin1(QStringLiteral(KELVO_TEST_DATA "/txt_cafe_latin1.txt"));
    QVERIFY(latin1.open(QIODevice::ReadOnly));
    fLoad(fWrite("cafe.txt", latin1.readAll()));
    fEdit(3, 3, "Naive");
    const QString out = dir.path() + "/cafe-saved.txt";
    fOnSave(out);
    w->fGridSave();
    QCOMPARE(fRead(out), QString::fromUtf8("café\\crème brûlée\n<i>Déjà vu</i>\nNaive\n").toUtf8());
}

void tst_gridsave::saveOverExisting()
{
    // The program's own question before a file is replaced; No leaves it
    // and the picker open, Yes replaces it. Over the loaded file itself too.
    const QString path = fWrite("over.txt", fText(3));
    fLoad(path);
    fEdit(2, 3, "Two");
    QStringList asked;
    bool bStayed = false, bKept = false;
    QTimer *poll = fPoll();
    connect(poll, &QTimer::timeout, [&]() {
        diaFileSkin *pick = fPicker();
        if (!pick)
            return;
        poll->stop();
        QAbstractButton *ok = fConfirm(pick);
        // The loaded file's name is typed in already.
        {
            Boxes no("No");
            ok->click();
            asked << no.texts;
        }
        bStayed = pick->isVisible();
        bKept = fRead(path) == fText(3);
        Boxes yes("Yes");
        ok->click();
        asked << yes.texts;
    });
    poll->start();
    w->fGridSave();
    QCOMPARE(asked, QStringList({"This file exists already.|Replace it?|" + path,
                                 "This file exists already.|Replace it?|" + path}));
    QVERIFY(bStayed);
    QVERIFY(bKept);
    QCOMPARE(fRead(path), QByteArray("Title 1\\Second 1\nTwo\\Second 2\nTitle 3\\Second 3\n"));
    QVERIFY(!w->gGridSave);
}

void tst_gridsave::saveUnwritable()
{
    fLoad(fWrite("stuck.txt", fText()));
    fEdit(7, 4, "Hello");
    const QString out = dir.path() + "/gone/stuck.txt";
    const QStringList grid = fGridTexts();
    fOnSave(out);
    Boxes boxes;
    w->fGridSave();
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().startsWith("Can't write title file:|" + out + "|"),
             qPrintable(boxes.texts.first()));
    QVERIFY(boxes.texts.first().size() > QString("Can't write title file:|" + out + "|").size());
    QVERIFY(!QFile::exists(out));
    // Still unsaved: asked again before quitting or opening; nothing else changed.
    QVERIFY(w->gGridSave);
    QCOMPARE(w->gGridModi, 1);
    QCOMPARE(fGridTexts(), grid);
    QCOMPARE(fCell(7, 0), QString("E"));
}

KELVO_UI_TEST_MAIN(tst_gridsave)
#include "tst_gridsave.moc"
