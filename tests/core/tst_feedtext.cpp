// SPDX-License-Identifier: GPL-3.0-or-later
// The web feed's message and the QR code of its address.
#include "FeedText.h"
#include "QrCode.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

class tst_feedtext : public QObject
{
    Q_OBJECT
private slots:
    void textSurvivesAsText_data();
    void textSurvivesAsText();
    void linesAndRuns();
    void longLineCut();
    void qrCode();
};

void tst_feedtext::textSurvivesAsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("quotes and backslash") << "say \"hi\" \\ bye";
    QTest::newRow("end of a script") << "</script><script>alert(1)</script>";
    QTest::newRow("markup") << "<img src=x onerror=alert(1)> &amp; &lt;";
    QTest::newRow("control characters") << QString("a\x01\tb\nc") + QChar(0x2028);
    QTest::newRow("accents and more") << QString::fromUtf8("Été – 東京 🎭");
}

void tst_feedtext::textSurvivesAsText()
{
    QFETCH(QString, text);
    const QByteArray sMess = feedMessage({{{text, false}}});
    // One line of JSON, whatever the text holds: a relay can pass it on by lines.
    QVERIFY(!sMess.contains('\n'));
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(sMess, &err);
    QCOMPARE(err.error, QJsonParseError::NoError);
    QCOMPARE(doc["lines"][0][0]["t"].toString(), text);
}

void tst_feedtext::linesAndRuns()
{
    const QByteArray sMess =
        feedMessage({{}, {{"sung", true}, {"", false}, {" and said", false}}, {}, {}});
    QCOMPARE(sMess, QByteArray(R"({"lines":[[],[{"i":true,"t":"sung"},{"t":" and said"}]]})"));
    // The empty display: no lines at all.
    QCOMPARE(feedMessage({{}, {}, {}, {}}), QByteArray(R"({"lines":[]})"));
    QCOMPARE(feedMessage({}), QByteArray(R"({"lines":[]})"));
    QVERIFY(!QJsonDocument::fromJson(feedBeat()).object().contains("lines"));
}

void tst_feedtext::longLineCut()
{
    const QString sLong(3 * kFeedLineMost, 'a');
    const QJsonDocument doc =
        QJsonDocument::fromJson(feedMessage({{{"b", true}, {sLong, false}, {"c", false}}}));
    const QJsonArray runs = doc["lines"][0].toArray();
    QCOMPARE(runs.size(), 2);
    QCOMPARE(runs[0]["t"].toString(), QString("b"));
    QCOMPARE(runs[1]["t"].toString().size(), kFeedLineMost - 1);
}

void tst_feedtext::qrCode()
{
    const QrCode code = qrEncode("http://192.168.100.200:8080/");
    // Version 3 at medium correction holds 42 bytes: 29 modules a side.
    QCOMPARE(code.size, 29);
    QCOMPARE(code.dark.size(), 29 * 29);
    // The three finder squares: a dark ring of 7, a light ring, a dark 3x3 core.
    for (const QPoint &o : {QPoint(0, 0), QPoint(22, 0), QPoint(0, 22)}) {
        for (int i = 0; i < 7; ++i) {
            QVERIFY(code.at(o.x() + i, o.y()));
            QVERIFY(code.at(o.x() + i, o.y() + 6));
            QVERIFY(code.at(o.x(), o.y() + i));
            QVERIFY(code.at(o.x() + 6, o.y() + i));
        }
        QVERIFY(!code.at(o.x() + 1, o.y() + 1));
        QVERIFY(code.at(o.x() + 3, o.y() + 3));
    }
    QVERIFY(qrEncode("").isEmpty());
    QVERIFY(qrEncode(QByteArray(4000, 'a')).isEmpty()); // past the largest code
}

QTEST_GUILESS_MAIN(tst_feedtext)
#include "tst_feedtext.moc"
