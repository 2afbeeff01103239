// SPDX-License-Identifier: GPL-3.0-or-later
// Settings saved on a large screen, read on a small one (1280 x 720): the
// bar, the grid window and the display frame stay wholly on the screen.
#include "Kelvo_diaGrid.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_rowSkin.h"
#include "Kelvo_winMain.h"
#include "kelvo_uitest.h"

#include <QFile>
#include <QRegularExpression>
#include <QScreen>

class tst_smallscreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void largeScreenSettings_data();
    void largeScreenSettings();
};

namespace {
// The default settings with some values changed, as the program writes them.
QByteArray fSettings(const QMap<QString, QString> &values)
{
    QFile file(":/Help/Kelvo_Default.cfg");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QRegularExpression line("^" + QRegularExpression::escape(it.key()) + "=\\S*",
                                      QRegularExpression::MultilineOption);
        text.replace(line, it.key() + "=" + it.value());
    }
    return text.toUtf8();
}
} // namespace

void tst_smallscreen::initTestCase()
{
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 720));
}

void tst_smallscreen::largeScreenSettings_data()
{
    QTest::addColumn<QStringList>("pairs"); // key, value, key, value ...
    QTest::addColumn<QPoint>("menu");       // where the bar must be (its top)
    // Saved on 1920 x 1080: the bar at the bottom centre there.
    QTest::newRow("from 1920 x 1080")
        << QStringList{"Menu-X", "842", "Menu-Y", "1040", "MenuLink", "false", "Grid-X", "1",
                       "Grid-Y", "874", "Grid-W", "1918", "Rows-X", "1", "Rows-Y", "900"}
        << QPoint(842, 720 - 40);
    QTest::newRow("display far off")
        << QStringList{"Menu-X", "10", "Menu-Y", "20", "MenuLink", "false", "Rows-X", "3000",
                       "Rows-Y", "2000"}
        << QPoint(10, 20); // fits: kept
}

void tst_smallscreen::largeScreenSettings()
{
    QFETCH(QStringList, pairs);
    QFETCH(QPoint, menu);
    QMap<QString, QString> values;
    for (int i = 0; i + 1 < pairs.size(); i += 2)
        values.insert(pairs[i], pairs[i + 1]);
    QVERIFY(QDir().mkpath(QDir::homePath() + "/.kelvo")); // as an earlier run left it
    QFile file(QDir::homePath() + "/.kelvo/kelvo.cfg");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(fSettings(values));
    file.close();

    // The program started with them: they are read at the end of the splash.
    winMain v;
    v.show();
    v.fWindLogoHide();
    QCOMPARE(v.gConf, 1);
    const QRect screen(0, 0, 1280, 720);
    QVERIFY2(screen.contains(v.fraMenu->geometry()), qPrintable(QString("bar %1,%2 %3x%4")
        .arg(v.fraMenu->x()).arg(v.fraMenu->y()).arg(v.fraMenu->width()).arg(v.fraMenu->height())));
    // General settings centre the bar; its top is what was saved, brought onto the screen.
    QCOMPARE(v.fraMenu->pos(), QPoint((1280 - v.fraMenu->width()) / 2, menu.y()));
    QVERIFY(screen.contains(v.diaGrid->geometry()));
    QVERIFY2(screen.contains(v.fraRows->geometry()), qPrintable(QString("display %1,%2 %3x%4")
        .arg(v.fraRows->x()).arg(v.fraRows->y()).arg(v.fraRows->width()).arg(v.fraRows->height())));
}

int main(int argc, char **argv)
{
    kelvotest::fSandbox();
    // A screen of its own, whatever screen the other tests share.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KELVO_TEST_DATA "/screen_1280x720.json");
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    tst_smallscreen tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_smallscreen.moc"
