// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures compiled in under :/Imag/: every name the program uses is
// there, at the size its widget or style sheet shows it, and drawn.

#include <QImage>
#include <QtTest>

namespace {

struct Size
{
    const char *name;
    int w, h;
};

// name, width, height as the widgets show them: tool buttons L 32, M 25,
// R 62 x 32; indicators, push-button and small tool-button icons 16; scroll
// arrows 12 px along 10 px bars; spin arrows 9 x 7; cursors 32.
const Size kPictures[] = {
    {"acce", 32, 32},      {"dece", 32, 32},      {"upup", 32, 32},
    {"down", 32, 32},      {"jump", 32, 32},      {"jump_back", 32, 32},
    {"roll_open", 32, 32}, {"roll_clos", 32, 32}, {"play", 62, 32},
    {"paus", 62, 32},      {"exit", 25, 25},      {"file", 25, 25},
    {"help_enab", 25, 25}, {"help_disa", 25, 25}, {"sett_enab", 25, 25},
    {"sett_disa", 25, 25}, {"info_enab", 25, 25}, {"info_disa", 25, 25},
    {"save_enab", 25, 25}, {"save_disa", 25, 25}, {"edit_enab", 25, 25},
    {"edit_disa", 25, 25}, {"undo_enab", 25, 25}, {"undo_disa", 25, 25},
    {"goto_enab", 25, 25}, {"goto_disa", 25, 25}, {"find_enab", 25, 25},
    {"find_disa", 25, 25}, {"clea", 25, 25},      {"link_done", 25, 25},
    {"link_none", 25, 25}, {"okok", 16, 16},      {"canc", 16, 16},
    {"clos", 16, 16},      {"clos_over", 16, 16}, {"butY", 16, 16},
    {"butN", 16, 16},      {"chck_chck", 16, 16}, {"chck_unch", 16, 16},
    {"cent", 16, 16},      {"xupx", 16, 16},      {"xdow", 16, 16},
    {"xlef", 16, 16},      {"xrig", 16, 16},      {"hori_left", 16, 16},
    {"hori_cent", 16, 16}, {"hori_righ", 16, 16}, {"vert_topy", 16, 16},
    {"vert_cent", 16, 16}, {"vert_bott", 16, 16}, {"colo", 16, 16},
    {"font", 16, 16},      {"test", 16, 16},      {"sett_save", 16, 16},
    {"sett_load", 16, 16}, {"base", 16, 16},      {"flag", 16, 16},
    {"edit", 16, 16},      {"info_goto", 16, 16}, {"scro_upup", 10, 12},
    {"scro_down", 10, 12}, {"scro_left", 12, 10}, {"scro_righ", 12, 10},
    {"spin_upup", 9, 7},   {"spin_down", 9, 7},   {"spin_upup_disa", 9, 7},
    {"spin_down_disa", 9, 7}, {"curV", 32, 32},   {"curH", 32, 32},
    {"size", 32, 32},      {"size_vert", 32, 32}, {"logo", 480, 160},
};

QString path(const QString &name)
{
    return QString(":/Imag/Kelvo_%1.png").arg(name);
}

// The lightest channel of the lightest pixel that is at least half opaque.
int lightest(const QImage &img)
{
    const QImage a = img.convertToFormat(QImage::Format_ARGB32);
    int best = -1;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor c = a.pixelColor(x, y);
            if (c.alpha() >= 128)
                best = qMax(best, qMax(c.red(), qMax(c.green(), c.blue())));
        }
    return best;
}

} // namespace

class TstPictures : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void disabledIsDimmed_data();
    void disabledIsDimmed();
    void middleOfMarksIsDrawn_data();
    void middleOfMarksIsDrawn();
    void logoIsOpaqueBlackGround();
};

void TstPictures::sizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    for (const Size &s : kPictures)
        QTest::newRow(s.name) << QString(s.name) << s.w << s.h;
}

// Present, of its size, with something drawn, and (all but the logo) on a
// transparent ground.
void TstPictures::sizes()
{
    QFETCH(QString, name);
    QFETCH(int, w);
    QFETCH(int, h);

    QImage img(path(name));
    QVERIFY2(!img.isNull(), qPrintable(path(name)));
    QCOMPARE(img.size(), QSize(w, h));
    QVERIFY(lightest(img) >= 0);
    if (name != "logo") {
        QVERIFY(img.hasAlphaChannel());
        QCOMPARE(img.pixelColor(0, 0).alpha(), 0);
    }
}

void TstPictures::disabledIsDimmed_data()
{
    QTest::addColumn<QString>("stem");
    for (const char *s : {"help", "sett", "info", "save", "edit", "undo", "goto", "find"})
        QTest::newRow(s) << QString(s);
}

// On the dark theme a disabled button shows the same symbol in #555555,
// while the enabled one has light strokes.
void TstPictures::disabledIsDimmed()
{
    QFETCH(QString, stem);
    const QImage on(path(stem + "_enab")), off(path(stem + "_disa"));
    QVERIFY(!on.isNull() && !off.isNull());
    QCOMPARE(off.size(), on.size());
    // #555555 give or take the rounding of antialiased edges
    QVERIFY2(qAbs(lightest(off) - 0x55) <= 2, qPrintable(QString::number(lightest(off), 16)));
    QVERIFY2(lightest(on) >= 0xc0, qPrintable(QString::number(lightest(on), 16)));
}

void TstPictures::middleOfMarksIsDrawn_data()
{
    QTest::addColumn<QString>("name");
    for (const char *s : {"curV", "curH", "size", "size_vert", "cent"})
        QTest::newRow(s) << QString(s);
}

// Cursors take their hot spot from the middle of the picture, and the centre
// marker is placed by its middle: the point they stand for is drawn there.
void TstPictures::middleOfMarksIsDrawn()
{
    QFETCH(QString, name);
    const QImage img(path(name));
    QVERIFY(!img.isNull());
    QVERIFY(img.pixelColor(img.width() / 2, img.height() / 2).alpha() >= 200);
}

void TstPictures::logoIsOpaqueBlackGround()
{
    const QImage img(path("logo"));
    QVERIFY(!img.isNull());
    for (const QPoint &p : {QPoint(0, 0), QPoint(img.width() - 1, 0), QPoint(0, img.height() - 1),
                            QPoint(img.width() - 1, img.height() - 1)})
        QCOMPARE(img.pixelColor(p), QColor(Qt::black));
    QVERIFY(lightest(img) >= 0xc0); // the word is light on it
}

QTEST_GUILESS_MAIN(TstPictures)
#include "tst_pictures.moc"
