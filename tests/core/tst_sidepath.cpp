// SPDX-License-Identifier: GPL-3.0-or-later
// Files beside a title file: its log and its own settings.
#include "SidePath.h"

#include <QtTest>

// Checks that titleSidePath swaps the extension of a title file's path for another suffix, and
// what it gives where there is nothing to swap. Each row holds one path and the two results due
// for it, one per suffix.
class tst_sidepath : public QObject
{
    Q_OBJECT
private slots:
    void sidePath_data();
    void sidePath();
};

void tst_sidepath::sidePath_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("cfg");
    QTest::newRow("three-letter extension") << "/shows/show.txt" << "/shows/show.log" << "/shows/show.cfg";
    QTest::newRow("no extension") << "/shows/film" << "/shows/film.log" << "/shows/film.cfg";
    QTest::newRow("short name stays in its folder") << "/shows/ab" << "/shows/ab.log" << "/shows/ab.cfg";
    QTest::newRow("four-letter extension") << "/shows/wide.text" << "/shows/wide.log" << "/shows/wide.cfg";
    // Swapping .cfg for .cfg would give back the title file's own path, so the suffix is added to
    // the whole name instead.
    QTest::newRow("named like its settings") << "/shows/notes.cfg" << "/shows/notes.log" << "/shows/notes.cfg.cfg";
    QTest::newRow("named like its log") << "/shows/notes.log" << "/shows/notes.log.log" << "/shows/notes.cfg";
    QTest::newRow("two dots") << "/shows/archive.tar.srt" << "/shows/archive.tar.log" << "/shows/archive.tar.cfg";
    QTest::newRow("dot in a folder only") << "/shows/v1.2/film" << "/shows/v1.2/film.log" << "/shows/v1.2/film.cfg";
    // A dot that opens the name starts no extension, so ".srt" is kept whole and the suffix
    // follows it.
    QTest::newRow("name starting with its dot") << "/shows/.srt" << "/shows/.srt.log" << "/shows/.srt.cfg";
    QTest::newRow("relative") << "show.srt" << "show.log" << "show.cfg";
    QTest::newRow("none") << "" << "" << "";
}

void tst_sidepath::sidePath()
{
    QFETCH(QString, title);
    QFETCH(QString, log);
    QFETCH(QString, cfg);
    QCOMPARE(titleSidePath(title, ".log"), log);
    QCOMPARE(titleSidePath(title, ".cfg"), cfg);
}

QTEST_GUILESS_MAIN(tst_sidepath)
#include "tst_sidepath.moc"
