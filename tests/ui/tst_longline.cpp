// A title line far longer than the display: the program must go on answering.
// Only what a line can show is laid out; the grid keeps the whole line, and a
// line that fits, or only just overflows, is laid out whole.
#include "Kelvo_diaGrid.h"
#include "Kelvo_rowSkin.h"
#include "Kelvo_winMain.h"
#include "kelvo_uishow.h"
#include "kelvo_uitest.h"

#include "TitleLine.h"

#include <QMainWindow>
#include <QRegularExpression>
#include <QTemporaryDir>

class tst_longline : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void laidOutPart_data();
    void laidOutPart();

private:
    winMain *w = nullptr;
    QTemporaryDir dir;
};

void tst_longline::initTestCase()
{
    w = new winMain;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
    w->fWindLogoHide();
}

void tst_longline::laidOutPart_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<bool>("whole");
    QTest::newRow("a million letters") << "abcdefghij" << 100000 << false;
    QTest::newRow("a million in sections and comments")
        << "<i>lorem</i> <b>ipsum</b> <x>note</x> " << 27778 << false;
    QTest::newRow("twice the display's width") << "wide words " << 30 << true;
}

void tst_longline::laidOutPart()
{
    QFETCH(QString, unit);
    QFETCH(int, repeat);
    QFETCH(bool, whole);
    const QString sLong = unit.repeated(repeat);
    // The reader reports the too-wide line in a message box.
    kelvotest::fAnswerModal(w->fL("butOkOk"));
    kelvotest::fLoad(w, kelvotest::fWrite(dir, "long.txt",
                                          ("Short one\n" + sLong + "\nShort three\n").toUtf8()));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    w->fRowsDimH(1918);
    w->fRowsShow(1);
    w->griText->setCurrentCell(2, 3);
    QCoreApplication::processEvents();

    // The display's record and the grid keep the line whole ...
    QCOMPARE(w->objRow1.text.size(), sLong.trimmed().size());
    QCOMPARE(w->griText->item(2, 3)->text().size(), sLong.trimmed().size());
    // ... the display lays out no more than it can show, from the start ...
    auto *label = static_cast<rowLabe *>(w->fRowsLabe(1));
    const QString sLaid = label->docText.toPlainText();
    const QString sPlain = titleDisplayText(sLong).remove(QRegularExpression("<[^>]*>")).simplified();
    if (whole) {
        QCOMPARE(sLaid.simplified(), sPlain);
    } else {
        QVERIFY2(sLaid.size() < 20000, qPrintable(QString::number(sLaid.size())));
        QVERIFY(sLaid.size() > 100);
        QVERIFY(sPlain.startsWith(sLaid.simplified()));
    }
    // ... and has painted it.
    QCOMPARE(label->pixmap().size(), label->size());
    // The grid's cell is painted from the start of the line, not all of it.
    QStyleOptionViewItem opt;
    opt.text = w->griText->item(2, 3)->text();
    opt.font = w->griText->font();
    opt.rect = w->griText->visualItemRect(w->griText->item(2, 3));
    diaGridCell::fCellCut(opt);
    QVERIFY(opt.text.size() <= qMax<qsizetype>(256, sLong.size()));
    QVERIFY(sLong.trimmed().startsWith(opt.text));
    if (!whole)
        QVERIFY(opt.text.size() < 20000);
}

KELVO_UI_TEST_MAIN(tst_longline)
#include "tst_longline.moc"
