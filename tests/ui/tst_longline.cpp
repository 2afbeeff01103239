// SPDX-License-Identifier: GPL-3.0-or-later
// A title line far longer than the display: the program must go on answering.
// Only what a line can show is laid out; the grid keeps the whole line, and a
// line that fits, or only just overflows, is laid out whole. Every line on
// the display is seen whole: an edit gets the room loading would give it, and
// a line still too wide for its display line is drawn smaller, on one line,
// inside the frame.
#include "Kelvo_diaGrid.h"
#include "Kelvo_rowSkin.h"
#include "Kelvo_winMain.h"
#include "kelvo_uiedit.h"
#include "kelvo_uishow.h"
#include "kelvo_uitest.h"

#include "TitleLine.h"

#include <QMainWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>

using kelvotest::EditRig;

class tst_longline : public QObject, public EditRig
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        fStart();
        // These look into the line's own document, which the operator's
        // preview uses too, to paint the next title ahead.
        w->fPrvwShow(0);
    }
    void cleanup() { fEnd(); }
    void laidOutPart_data();
    void laidOutPart();
    void tagHeavyLine();
    void editOnAirAsLoaded();
    void tooWideSeenWhole_data();
    void tooWideSeenWhole();

private:
    // Title 2 of a three-title file put on the display.
    void fShowTitle(const QString &sLine)
    {
        kelvotest::fLoad(w, fWrite("titles.txt", ("A partridge\n" + sLine + "\nThree french hens\n")
                                                     .toUtf8()));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        w->fRowsShow(1);
        w->griText->setCurrentCell(2, 3);
        QCoreApplication::processEvents();
        QCOMPARE(w->objRow1.text, w->griText->item(2, 3)->text());
    }
    rowLabe *fLabe() const { return static_cast<rowLabe *>(w->fRowsLabe(1)); }
    // What the display frame shows of line 1.
    QImage fShot() const
    {
        return w->fraRows->grab(w->fRowsLabe(1)->geometry()).toImage();
    }
    // The lines the document of line 1 was laid out in.
    int fLaidLines() const
    {
        int n = 0;
        for (QTextBlock b = fLabe()->docText.begin(); b.isValid(); b = b.next())
            n += b.layout()->lineCount();
        return n;
    }
};

namespace {
// The bounding box of every pixel that is not the background's colour.
QRect fInk(const QImage &img, QColor back)
{
    const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
    const QRgb bg = back.rgb();
    QRect ink;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if ((line[x] & 0xffffff) != (bg & 0xffffff))
                ink |= QRect(x, y, 1, 1);
    }
    return ink;
}

// No ink on the outermost pixels: nothing of the letters is cut away.
bool fInside(const QRect &ink, QSize size)
{
    return !ink.isEmpty() && ink.left() >= 1 && ink.top() >= 1 && ink.right() <= size.width() - 2
        && ink.bottom() <= size.height() - 2;
}

QString fRect(const QRect &r, QSize size)
{
    return QString("ink %1,%2 %3x%4 in %5x%6")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(size.width())
        .arg(size.height());
}
} // namespace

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
    kelvotest::fLoad(w, fWrite("long.txt",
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

// Style tags by the ten thousand before a few words: the step onto it
// lays out the words, in bold, with a handful of tags.
void tst_longline::tagHeavyLine()
{
    // Through the line's document, which shows what the tags came to (a
    // line wholly in bold is otherwise laid out without it).
    fLabe()->bPlai = false;
    fShowTitle(QString("<b>").repeated(30000) + "two turtle doves");
    fLabe()->bPlai = true;
    QCOMPARE(fLabe()->docText.toPlainText(), QString("two turtle doves"));
    QVERIFY2(fLabe()->sBody.count("<b>") <= 2, qPrintable(fLabe()->sBody.left(200)));
    QCOMPARE(fLabe()->sBody.count("<b>"), fLabe()->sBody.count("</b>"));
    QVERIFY(fLabe()->sBody.contains("<b>two turtle doves</b>"));
}

// An edit on air longer than the file's widest line: the display takes the
// width loading the edited file gives it, and shows the line as that file
// shows it, pixel for pixel, inside the frame.
void tst_longline::editOnAirAsLoaded()
{
    const QString sEdit = "two turtle doves, two turtle doves";
    fShowTitle(sEdit);
    const QImage loaded = fShot();
    const int iLoaded = w->fraRows->iW;

    fShowTitle("Two turtle doves");
    QVERIFY(w->fraRows->iW < iLoaded);
    fEdit(2, 3, sEdit);
    QTRY_COMPARE(w->objRow1.text, sEdit);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCoreApplication::processEvents();
    QCOMPARE(w->fraRows->iW, iLoaded);
    const QImage shown = fShot();
    const QRect ink = fInk(shown, w->objRow1.colB);
    QVERIFY2(fInside(ink, shown.size()), qPrintable(fRect(ink, shown.size())));
    QCOMPARE(fLaidLines(), 1);
    QCOMPARE(shown, loaded);

    // A shorter edit leaves the display as wide as it is.
    fEdit(2, 3, "Two doves");
    QTRY_COMPARE(w->objRow1.text, QString("Two doves"));
    QCOMPARE(w->fraRows->iW, iLoaded);
}

// A line wider than its display line, however it got there: smaller, on
// one line, the whole of it inside the frame, across the frame's width and
// shorter than the same words at full size.
void tst_longline::tooWideSeenWhole_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("outl");
    QTest::newRow("edit wider than the screen") << "edit" << 0;
    QTest::newRow("edit wider than the screen, outline 4") << "edit" << 4;
    QTest::newRow("read wider than the screen") << "read" << 0;
    QTest::newRow("display narrowed by the operator") << "narrow" << 0;
    QTest::newRow("display narrowed, outline 6") << "narrow" << 6;
}

void tst_longline::tooWideSeenWhole()
{
    QFETCH(QString, how);
    QFETCH(int, outl);
    const QString sWide = QString("two turtle doves, ").repeated(12).trimmed();
    const QString sFits = "two turtle doves, two";
    // The same words at full size, in the display as it will be.
    fShowTitle(sFits);
    if (how == "narrow")
        w->fRowsDimH(700);
    w->fRowsOutlThik(outl);
    QCoreApplication::processEvents();
    const QRect full = fInk(fShot(), w->objRow1.colB);
    QVERIFY(fInside(full, fShot().size()));

    if (how == "edit") {
        fEdit(2, 3, sWide);
        QTRY_COMPARE(w->objRow1.text, sWide);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(w->fraRows->iW, w->objWind.basW);
    } else if (how == "read") {
        // The reader reports the too-wide line in a message box.
        kelvotest::fAnswerModal(w->fL("butOkOk"));
        fShowTitle(sWide);
        w->fRowsOutlThik(outl);
        QCOMPARE(w->fraRows->iW, w->objWind.basW);
    } else {
        w->griText->item(2, 3)->setText(sWide);
        w->griText->setCurrentCell(3, 3);
        w->griText->setCurrentCell(2, 3);
        QCOMPARE(w->objRow1.text, sWide);
        QCOMPARE(w->fraRows->iW, 700);
    }
    QCoreApplication::processEvents();
    const QImage shown = fShot();
    const QRect ink = fInk(shown, w->objRow1.colB);
    const QString sInk = fRect(ink, shown.size()) + ", full size " + fRect(full, shown.size());
    QVERIFY2(fInside(ink, shown.size()), qPrintable(sInk));
    QCOMPARE(fLaidLines(), 1);
    QCOMPARE(fLabe()->docText.toPlainText(), sWide);
    QVERIFY2(ink.width() > shown.width() * 4 / 5, qPrintable(sInk));
    QVERIFY2(ink.height() < full.height() && ink.height() > full.height() / 4, qPrintable(sInk));
    // Still in the middle of its line.
    QVERIFY2(qAbs(ink.center().y() - full.center().y()) <= 2, qPrintable(sInk));
}

KELVO_UI_TEST_MAIN(tst_longline)
#include "tst_longline.moc"
