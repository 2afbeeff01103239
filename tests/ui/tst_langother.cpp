// SPDX-License-Identifier: GPL-3.0-or-later
// The other language: the French texts and manual the program holds when the
// working folder has no language file of its own, the working folder's file
// when it has one, and English with a message naming the first bad line
// when that file is not in the format.
#include "Kelvo_diaButt.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_diaSkin.h"
#include "Kelvo_messSkin.h"
#include "Kelvo_winMain.h"
#include "kelvo_uilang.h"
#include "kelvo_uitest.h"

#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>

namespace {
const QString kLang = QStringLiteral("Kelvo_Lang.txt"); // in the working folder

// A whole language file: the quit button's text changed.
QByteArray fSwedish()
{
    return kelvotest::fLangWhole("[Svenska]\nbutExit             Avsluta\n");
}

void fPut(const QByteArray &bytes)
{
    QFile file(kLang);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

class tst_langother : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void frenchHeld();
    void workingFolderWins();
    void outOfFormat_data();
    void outOfFormat();

private:
    void fOther(bool bOn)
    {
        (bOn ? w->diaSett->radLangOthe : w->diaSett->radLangEngl)->setChecked(true);
        w->fLAll();
    }
    QString fManual()
    {
        w->fHelpDial();
        const QString s = w->texHelp ? w->texHelp->toPlainText() : QString();
        w->fHelpShut();
        if (!QTest::qWaitFor([this] { return !w->diaHelp; }))
            return QString();
        return s;
    }
    winMain *w = nullptr;
};

void tst_langother::initTestCase()
{
    QFile::remove(kLang);
    w = new winMain;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
    w->fWindLogoHide();
}

void tst_langother::cleanup()
{
    fOther(false);
    QFile::remove(kLang);
    QCOMPARE(w->butExit->text(), QString("Quit [Ctrl+Q]"));
}

void tst_langother::frenchHeld()
{
    // Offered by its name from the start, no file needed.
    QVERIFY(w->diaSett->radLangOthe->isEnabled());
    QCOMPARE(w->diaSett->radLangOthe->text(), QString("Français"));
    QPointer<QTimer> poll = kelvotest::fAnswerModal("OK");
    fOther(true);
    QVERIFY(poll); // no message
    delete poll;
    QCOMPARE(w->butExit->text(), QString("Quitter [Ctrl+Q]"));
    QCOMPARE(w->diaSett->tabSett->tabText(0), QString("Affichage"));
    const QString manual = fManual();
    QVERIFY2(manual.contains("Formats de fichiers pris en charge"), qPrintable(manual.left(300)));
    QVERIFY(!manual.contains("Supported file formats:"));
    fOther(false);
    QVERIFY(fManual().contains("Supported file formats:"));
}

void tst_langother::workingFolderWins()
{
    fPut(fSwedish());
    fOther(true);
    QCOMPARE(w->butExit->text(), QString("Avsluta"));
    QCOMPARE(w->diaSett->radLangOthe->text(), QString("Svenska"));
    // Its manual is not the French one: without a Kelvo_Help.htm, English.
    QVERIFY(fManual().contains("Supported file formats:"));
}

void tst_langother::outOfFormat_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said");
    const QByteArray good = fSwedish();
    QByteArray tab = good;
    tab.replace("butExit             Avsluta", "butExit\tAvsluta");
    const int tabLine = int(good.left(good.indexOf("butExit ")).count('\n')) + 1;
    QTest::newRow("a tab") << tab << "Kelvo_Lang.txt, line " + QString::number(tabLine)
                                         + ": a tab; the columns are lined up with blanks";
    QByteArray lacks = good;
    lacks.replace("\nbutOkOk             OK\n", "\n");
    QVERIFY(!lacks.contains("butOkOk"));
    QTest::newRow("a key missing") << lacks << "Kelvo_Lang.txt: no line for the key butOkOk";
    QTest::newRow("no header") << good.mid(good.indexOf('\n') + 1)
                               << "Kelvo_Lang.txt, line 1: not the language's name in square "
                                  "brackets, 17 characters at most, as in [English]";
}

void tst_langother::outOfFormat()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    fPut(bytes);
    QString message;
    bool onBackground = false;
    kelvotest::fAnswerModal("OK", nullptr, [&](QWidget *box) {
        if (auto *m = qobject_cast<messSkin *>(box)) {
            message = m->labMess->text();
            onBackground = m->parentWidget() == w->winWind;
        }
    });
    fOther(true);
    QCOMPARE(message, "Language file not in the format, English is shown:\n" + said);
    QVERIFY(onBackground);
    // English, never the keys nor the file's half-right texts.
    QCOMPARE(w->butExit->text(), QString("Quit [Ctrl+Q]"));
    QCOMPARE(w->texPuls->text(), QString("Speed"));
    QCOMPARE(w->diaSett->tabSett->tabText(0), QString("Display"));
    QCOMPARE(w->gLang, 1); // the operator's choice stays
}

KELVO_UI_TEST_MAIN(tst_langother)
#include "tst_langother.moc"
