// SPDX-License-Identifier: GPL-3.0-or-later
// The display's lines painted ahead while it is empty between two titles:
// the step that shows the title then only swaps the pictures. What the
// audience sees must be exactly what painting afresh gives, and a change of
// style, geometry or text between the empty step and the title step must
// never show the picture painted before it. A title step also puts the
// display on the screen before the grid repaints.
#include "Kelvo_diaGrid.h"
#include "Kelvo_rowSkin.h"
#include "Kelvo_winMain.h"
#include "kelvo_uishow.h"
#include "kelvo_uitest.h"

#include <QMainWindow>
#include <QPaintEvent>
#include <QTableWidgetItem>
#include <QTemporaryDir>

namespace {
// The lines of title k of the fixture.
QStringList fLines(int k)
{
    return {QString("Title %1 first line").arg(k), QString("<i>second line %1</i>").arg(k),
            QString("third <b>line</b> %1").arg(k), QString("fourth line of title %1").arg(k)};
}

// Records the order in which widgets are painted.
class PaintOrder : public QObject
{
public:
    QList<QObject *> order;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            order.append(o);
        return false;
    }
};
} // namespace

class tst_prerender : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void stepSwapsPaintedAhead();
    void changeBetweenStepsNotStale_data();
    void changeBetweenStepsNotStale();
    void timerPaintsAhead();
    void displayBeforeGrid();
    void tooWideLineAhead();
    void plainSameAsDocument_data();
    void plainSameAsDocument();

private:
    rowLabe *fLabe(int k) const { return static_cast<rowLabe *>(w->fRowsLabe(k)); }
    // Line k of the picture the label keeps for a text, or a null picture.
    QPixmap fKept(int k, const QString &sText) const
    {
        for (const rowLabe::rowPict &pict : fLabe(k)->lisPict)
            if (pict.sKey.endsWith(fRowsTextSafe(sText) + "</p>"))
                return pict.pixPict;
        return {};
    }
    bool fReady(int iTitle) const
    {
        for (int k = 1; k <= 4; ++k)
            if (fKept(k, fLines(iTitle).at(k - 1)).isNull())
                return false;
        return true;
    }
    // What the display frame shows.
    QImage fShot() const { return w->fraRows->grab().toImage(); }
    // The lines painted afresh from the records as they are.
    QImage fFresh()
    {
        for (int k = 1; k <= 4; ++k) {
            fLabe(k)->fPictDrop();
            fLabe(k)->sKey.clear();
        }
        w->fRowsTextForm();
        return fShot();
    }
    void fStepNext()
    {
        w->fButtNext();
        QCoreApplication::processEvents();
    }

    winMain *w = nullptr;
    QTemporaryDir dir;
};

void tst_prerender::initTestCase()
{
    w = new winMain;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
    w->fWindLogoHide();
}

// Each case from a freshly read file with the step budget's display: full
// width, an outline and a turn, so that every stage of the painting is used.
void tst_prerender::init()
{
    QByteArray text;
    for (int k = 1; k <= 6; ++k)
        text += fLines(k).join("\\").toUtf8() + "\n";
    kelvotest::fLoad(w, kelvotest::fWrite(dir, "four.txt", text));
    w->fRowsDimH(1918);
    w->fRowsOutlThik(4);
    w->fRowsRota(0.5);
    w->fRowsShow(1);
    QCoreApplication::processEvents();
}

void tst_prerender::stepSwapsPaintedAhead()
{
    // The file's first title is painted ahead once the file is read.
    QTRY_VERIFY(fReady(1));
    fStepNext();
    QCOMPARE(w->objRow1.text, fLines(1).at(0));
    fStepNext(); // empty: title 2 is painted ahead
    QVERIFY(w->objRow1.text.isEmpty());
    QTRY_VERIFY(fReady(2));
    QList<qint64> ahead;
    for (int k = 1; k <= 4; ++k)
        ahead.append(fKept(k, fLines(2).at(k - 1)).cacheKey());

    fStepNext();
    QCOMPARE(w->objRow4.text, fLines(2).at(3));
    // The step took the pictures painted ahead ...
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(fLabe(k)->pixmap().cacheKey(), ahead.at(k - 1));
    // ... and they are what painting afresh shows, pixel for pixel.
    const QImage shown = fShot();
    QCOMPARE(fFresh(), shown);
}

void tst_prerender::changeBetweenStepsNotStale_data()
{
    QTest::addColumn<QString>("change");
    for (const char *c : {"outline", "rotation", "width", "height", "text colour", "background",
                          "font", "alignment", "second line italic", "grid cell edited",
                          "settings read"})
        QTest::newRow(c) << QString(c);
}

void tst_prerender::changeBetweenStepsNotStale()
{
    QFETCH(QString, change);
    fStepNext();
    fStepNext(); // empty, title 2 painted ahead
    QTRY_VERIFY(fReady(2));
    QList<qint64> ahead;
    for (int k = 1; k <= 4; ++k)
        ahead.append(fKept(k, fLines(2).at(k - 1)).cacheKey());

    // The change, while the display is empty.
    auto all = [&](auto set) {
        for (int k = 0; k <= 4; ++k)
            set(w->fRowsObj(k));
        w->fRowsAdapt();
    };
    if (change == "outline")
        w->fRowsOutlThik(2);
    else if (change == "rotation")
        w->fRowsRota(-1.0);
    else if (change == "width")
        w->fRowsDimH(1500);
    else if (change == "height")
        w->fRowsDimV(44);
    else if (change == "text colour")
        all([](objRows &R) { R.colF = QColor("#ff0000"); });
    else if (change == "background")
        all([](objRows &R) { R.colB = QColor("#000080"); });
    else if (change == "font")
        all([](objRows &R) { R.font.setPointSize(R.font.pointSize() + 4); });
    else if (change == "alignment")
        all([](objRows &R) { R.hori = -1; });
    else if (change == "second line italic")
        w->fRowsItal(2);
    else if (change == "grid cell edited")
        w->griText->item(2, 3)->setText("An edited first line");
    else if (change == "settings read") {
        // The compiled-in defaults (no outline, no turn) read alone: the
        // load button would read the title file again as well.
        w->gConf = 0;
        w->fConfRead();
    }
    QCoreApplication::processEvents();

    fStepNext();
    QCOMPARE(w->griText->currentRow(), 2);
    const QImage shown = fShot();
    // Not the picture painted before the change, for a line the change touches ...
    bool bStale = true;
    for (int k = 1; k <= 4; ++k)
        bStale = bStale && fLabe(k)->pixmap().cacheKey() == ahead.at(k - 1);
    QVERIFY(!bStale);
    // ... but exactly what painting afresh gives.
    QCOMPARE(fFresh(), shown);
    w->fRowsItal(0);
}

// The timer paints the next title ahead when a title's time is over.
void tst_prerender::timerPaintsAhead()
{
    QByteArray srt;
    for (int k = 1; k <= 4; ++k)
        srt += QString("%1\n00:00:0%1,000 --> 00:00:0%1,500\n%2\n\n")
                   .arg(k)
                   .arg(fLines(k).join("\n"))
                   .toUtf8();
    kelvotest::fLoad(w, kelvotest::fWrite(dir, "four.srt", srt));
    QCoreApplication::processEvents();
    // Ticks come from the test: each fAutoClokStep is a tick after the time given.
    w->fAutoStar();
    w->tmrAuto->stop();
    const qint64 kTick = 100'000'000;
    w->fAutoClokStep(kTick); // 1.1 s: title 1 shown
    QCOMPARE(w->objRow1.text, fLines(1).at(0));
    w->fAutoClokStep(5 * kTick); // 1.6 s: past its time out, emptied
    QVERIFY(w->objRow1.text.isEmpty());
    QCOMPARE(w->gRows, 2);
    QTRY_VERIFY(fReady(2));
    w->fAutoClokStep(5 * kTick); // 2.1 s: title 2 shown
    QCOMPARE(w->objRow1.text, fLines(2).at(0));
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(fLabe(k)->pixmap().cacheKey(), fKept(k, fLines(2).at(k - 1)).cacheKey());
    w->fAutoStar(); // paused
    const QImage shown = fShot();
    QCOMPARE(fFresh(), shown);
}

// A title step paints the display while the step runs, before the grid's
// repaint that the step causes.
void tst_prerender::displayBeforeGrid()
{
    fStepNext();
    fStepNext();
    QTRY_VERIFY(fReady(2));
    QWidget *view = w->griText->viewport();
    // The grid shares the display's window, so a repaint of the display also
    // paints whatever of the grid an earlier step left pending (a machine
    // under load may not have painted it yet): paint that first.
    view->repaint();
    PaintOrder spy;
    w->texRow1->installEventFilter(&spy);
    view->installEventFilter(&spy);
    w->fButtNext();
    QVERIFY(spy.order.contains(w->texRow1));
    QVERIFY(!spy.order.contains(view));
    QTRY_VERIFY(spy.order.contains(view));
    QVERIFY(spy.order.indexOf(w->texRow1) < spy.order.indexOf(view));
    w->texRow1->removeEventFilter(&spy);
    view->removeEventFilter(&spy);
}

// A line too wide for the display is painted ahead as the step shows it:
// smaller, on one line, its ink clear of the line's edges.
void tst_prerender::tooWideLineAhead()
{
    const QString sWide = QString("a line far too wide for the display, ").repeated(8).trimmed();
    w->fRowsRota(0.0);
    w->griText->item(2, 3)->setText(sWide);
    fStepNext();
    fStepNext(); // empty, title 2 painted ahead
    QTRY_VERIFY(!fKept(1, sWide).isNull());
    const QPixmap ahead = fKept(1, sWide);
    fStepNext();
    QCOMPARE(w->objRow1.text, sWide);
    QCOMPARE(fLabe(1)->pixmap().cacheKey(), ahead.cacheKey());
    const QImage shown = fShot();
    QCOMPARE(fFresh(), shown);

    const QImage line = ahead.toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb back = w->objRow1.colB.rgb() & 0xffffff;
    QRect ink;
    for (int y = 0; y < line.height(); ++y)
        for (int x = 0; x < line.width(); ++x)
            if ((line.pixel(x, y) & 0xffffff) != back)
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.top() >= 1 && ink.bottom() <= line.height() - 2 && ink.left() >= 1
                 && ink.right() <= line.width() - 2,
             qPrintable(QString("%1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
}

// A plain title is laid out without a rich-text document; what the audience
// sees is the same, pixel for pixel, as the document gives. Titles with
// markup, and lines that must wrap or shrink, still go through the document.
void tst_prerender::plainSameAsDocument_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("style"); // b, i, u
    QTest::addColumn<int>("outline");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<int>("hori");
    QTest::addColumn<int>("vert");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("plain"); // laid out without the document
    const QString sans("DejaVu Sans"), serif("DejaVu Serif"), mono("DejaVu Sans Mono");
    QTest::newRow("centred") << "Where were you going now?" << sans << 22 << "" << 0 << 0.0 << 0 << 0 << 1918 << true;
    QTest::newRow("step look") << "Don't look back, Maybe tomorrow" << sans << 22 << "" << 4 << 0.5 << 0 << 0 << 1918 << true;
    QTest::newRow("left top") << "I never said that" << serif << 30 << "" << 2 << 0.0 << -1 << 1 << 1200 << true;
    QTest::newRow("right bottom") << "the house is on fire." << mono << 18 << "" << 0 << 0.0 << 1 << -1 << 900 << true;
    QTest::newRow("bold italic underlined") << "and nobody knows why." << sans << 26 << "biu" << 3 << 0.0 << 0 << 0 << 1500 << true;
    QTest::newRow("turned left, bold") << "It will rain again" << serif << 40 << "b" << 4 << -1.0 << -1 << 0 << 1918 << true;
    QTest::newRow("taller than its line") << "Quite large letters" << sans << 60 << "" << 0 << 0.0 << 0 << 0 << 1918 << true;
    QTest::newRow("Cyrillic and Greek") << QString::fromUtf8("Привет, мир · Καλημέρα κόσμε") << sans << 22 << "i" << 4 << 0.5 << 0 << 0 << 1918 << true;
    QTest::newRow("Chinese") << QString::fromUtf8("你好，世界。明天见") << sans << 24 << "" << 2 << 0.0 << 0 << 0 << 1918 << true;
    QTest::newRow("accents and digits") << QString::fromUtf8("Déjà vu à 20 h 30, «ça» !") << serif << 22 << "" << 0 << 0.1 << 1 << 0 << 1000 << true;
    QTest::newRow("wholly in italics") << "<i>Maybe tomorrow it will rain</i>" << sans << 22 << "" << 4 << 0.5 << 0 << 0 << 1918 << true;
    QTest::newRow("bold italic tags, underlined font") << "<b><i>nobody knows why.</i></b>" << serif << 28 << "u" << 2 << 0.0 << 1 << -1 << 1400 << true;
    QTest::newRow("italic tag, italic font") << "<i>Where were you?</i>" << sans << 22 << "i" << 0 << 0.0 << -1 << 1 << 1918 << true;
    // through the document
    QTest::newRow("italics in part") << "<i>in italics</i> and not" << sans << 22 << "" << 0 << 0.0 << 0 << 0 << 1918 << false;
    QTest::newRow("tags not nested") << "<b><i>crossed</b></i>" << sans << 22 << "" << 0 << 0.0 << 0 << 0 << 1918 << false;
    QTest::newRow("shrinks to fit") << QString("a line far too wide for the display, ").repeated(6).trimmed() << sans << 22 << "" << 4 << 0.0 << 0 << 0 << 800 << false;
    QTest::newRow("greater-than") << "a > b" << sans << 22 << "" << 0 << 0.0 << 0 << 0 << 1918 << false;
    QTest::newRow("two blanks") << "two  blanks" << sans << 22 << "" << 0 << 0.0 << 0 << 0 << 1918 << false;
    QTest::newRow("right to left") << QString::fromUtf8("שלום עולם") << sans << 22 << "" << 0 << 0.0 << -1 << 0 << 1918 << false;
}

void tst_prerender::plainSameAsDocument()
{
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(int, size);
    QFETCH(QString, style);
    QFETCH(int, outline);
    QFETCH(double, rotation);
    QFETCH(int, hori);
    QFETCH(int, vert);
    QFETCH(int, width);
    QFETCH(bool, plain);
    w->fRowsDimH(width);
    w->fRowsOutlThik(outline);
    w->fRowsRota(rotation);
    objRows &R = w->fRowsObj(1);
    R.font = QFont(family);
    R.font.setPointSize(size);
    R.font.setBold(style.contains('b'));
    R.font.setItalic(style.contains('i'));
    R.font.setUnderline(style.contains('u'));
    R.hori = hori;
    R.vert = vert;
    R.text = text;
    rowLabe *label = fLabe(1);
    auto paint = [&](bool bPlai) {
        label->bPlai = bPlai;
        label->fPictDrop();
        label->sKey.clear();
        label->sBody.clear(); // the document holds nothing of this text yet
        w->fRowsTextDraw(1);
        return label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage fast = paint(true);
    // The document was not used, or was, as the text asks.
    QCOMPARE(label->sBody.isEmpty(), plain);
    const QImage doc = paint(false);
    label->bPlai = true;
    QVERIFY(!label->sBody.isEmpty());
    QCOMPARE(fast.size(), QSize(width, label->height()));
    // Something is drawn, and the same.
    QImage back(fast.size(), QImage::Format_RGB32);
    back.fill(R.colB);
    QVERIFY(fast != back);
    QCOMPARE(fast, doc);
}

KELVO_UI_TEST_MAIN(tst_prerender)
#include "tst_prerender.moc"
