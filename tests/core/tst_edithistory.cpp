// SPDX-License-Identifier: GPL-3.0-or-later
// The history of a show's edits: as long as the show, undone latest first,
// and listed in the log in the form the log gives them.
#include "EditHistory.h"
#include "LogFile.h"

#include <QtTest>

class tst_edithistory : public QObject
{
    Q_OBJECT
private slots:
    void growsWithoutLimit();
    void logLinesFromHistory_data();
    void logLinesFromHistory();
};

void tst_edithistory::growsWithoutLimit()
{
    // Far more edits than a show of fixed room had (98): none refused, and
    // undo gives every one back, latest first, then nothing.
    EditHistory history;
    const int n = 1000;
    for (int i = 1; i <= n; ++i)
        history.record({i, 3, i, QString("old %1").arg(i), QString("new %1").arg(i), ""});
    QCOMPARE(history.count(), n);
    QCOMPARE(history.logEdits().size(), n);
    QCOMPARE(history.logEdits().first().oldText, QString("old 1"));
    for (int i = n; i >= 1; --i) {
        EditEntry e;
        QVERIFY(history.undo(&e));
        QCOMPARE(e.row, i);
        QCOMPARE(e.oldText, QString("old %1").arg(i));
        QCOMPARE(history.count(), i - 1);
    }
    EditEntry none{7, 3, 7, "kept", "kept", "I"};
    QVERIFY(!history.undo(&none));
    QCOMPARE(none.oldText, QString("kept"));
    QVERIFY(history.isEmpty());
}

void tst_edithistory::logLinesFromHistory_data()
{
    QTest::addColumn<bool>("srt");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("text file: title lines counted from 1")
        << false
        << QStringList{"[Edit] Row 7 Col 2 : [Helo]? [Hello]", "[Edit] Row 7 Col 1 : [Sven]? [Seven]",
                       "[Edit] Row 9 Col 4 : [x]? [x]"};
    QTest::newRow("SubRip file: grid columns, a time out is 2")
        << true
        << QStringList{"[Edit] Row 7 Col 4 : [Helo]? [Hello]", "[Edit] Row 7 Col 3 : [Sven]? [Seven]",
                       "[Edit] Row 9 Col 6 : [x]? [x]", "[Edit] Row 12 Col 2 : [00:01:02,000]? [00:01:03,000]"};
}

void tst_edithistory::logLinesFromHistory()
{
    // Two edits of title 7, oldest first; an edit that gave the text back
    // as it was; an undone edit of title 3 is gone. Row 12's time out is
    // logged for a SubRip file only (a text file's row 12 has no mark here).
    QFETCH(bool, srt);
    QFETCH(QStringList, lines);
    EditHistory history;
    history.record({7, 4, 7, "Helo", "Hello", ""});
    history.record({7, 3, 7, "Sven", "Seven", "E"});
    history.record({9, 6, 9, "x", "x", ""});
    if (srt)
        history.record({12, 2, 12, "00:01:02,000", "00:01:03,000", ""});
    history.record({3, 3, 3, "Three", "Drei", ""});
    EditEntry undone;
    QVERIFY(history.undo(&undone));
    QCOMPARE(undone.row, 3);

    QList<LogRow> rows;
    for (int r = 0; r < 15; ++r)
        rows.append({r == 7 || r == 9 || (srt && r == 12) ? "E" : "", QString::number(r),
                     QString("Title %1").arg(r)});
    QCOMPARE(logLines(QString(), rows, history.logEdits(), srt), lines);
}

QTEST_GUILESS_MAIN(tst_edithistory)
#include "tst_edithistory.moc"
