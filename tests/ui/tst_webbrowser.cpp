// SPDX-License-Identifier: GPL-3.0-or-later
// The feed's page in a real browser: headless Chromium opens it, the show is
// stepped, and the page's text follows, read from its live document through
// the browser's debugging socket. Titles that look like markup stay text,
// the text size buttons work, and the page comes back by itself when the
// feed goes away and returns.
#include "Kelvo_diaButt.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_winMain.h"
#include "kelvo_uishow.h"
#include "kelvo_uitest.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWebSocket>

class tst_webbrowser : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pageFollowsSteps();
    void markupStaysText();
    void textSize();
    void comesBackAfterRestart();

private:
    QVariant fEval(const QString &sExpr); // the expression's value in the page
    QString fText() { return fEval("document.getElementById('t').innerText").toString(); }
    QByteArray fGet(const QUrl &url);

    winMain *w = nullptr;
    QTemporaryDir dirUser;   // the browser's profile
    QProcess proBrow;        // the browser we started, and only it
    QWebSocket sockDebu;     // its debugging socket for our page
    QNetworkAccessManager net;
    QHash<int, QJsonObject> hasRepl;
    int iNext = 0;
    int iPort = 0;
};

QByteArray tst_webbrowser::fGet(const QUrl &url)
{
    QNetworkReply *reply = net.get(QNetworkRequest(url));
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    reply->deleteLater();
    return reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
}

QVariant tst_webbrowser::fEval(const QString &sExpr)
{
    const int iId = ++iNext;
    const QJsonObject call{{"id", iId},
                           {"method", "Runtime.evaluate"},
                           {"params", QJsonObject{{"expression", sExpr}, {"returnByValue", true}}}};
    sockDebu.sendTextMessage(QString::fromUtf8(QJsonDocument(call).toJson(QJsonDocument::Compact)));
    QElapsedTimer t;
    t.start();
    while (!hasRepl.contains(iId) && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return hasRepl.take(iId)["result"].toObject()["result"].toObject()["value"].toVariant();
}

void tst_webbrowser::initTestCase()
{
    w = new winMain;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
    w->fWindLogoHide();
    kelvotest::fLoad(w, KELVO_TEST_DATA "/web_markup_in_titles.txt");
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        iPort = probe.serverPort();
    }
    w->spiWebxPort->setValue(iPort);
    QCOMPARE(w->gWebxBoun, iPort);

    const QString sBrow = QStandardPaths::findExecutable("chromium");
    QVERIFY2(!sBrow.isEmpty(), "chromium is not installed (bash tools/setup.sh test installs it)");
    const QString sPage = QString("http://127.0.0.1:%1/").arg(iPort);
    // Run as root, Chromium needs --no-sandbox; it only opens our own page here.
    // Its chatter (no system bus here, and the like) goes to a file of its own.
    proBrow.setProcessChannelMode(QProcess::MergedChannels);
    proBrow.setStandardOutputFile(dirUser.path() + "/browser.log");
    proBrow.start(sBrow, {"--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                          "--no-default-browser-check", "--disable-extensions",
                          "--remote-debugging-port=0", "--user-data-dir=" + dirUser.path(),
                          "--window-size=400,800", sPage});
    QVERIFY(proBrow.waitForStarted());
    // The port the browser chose, then our page's debugging socket.
    QFile active(dirUser.path() + "/DevToolsActivePort");
    QTRY_VERIFY_WITH_TIMEOUT(active.exists() && active.size() > 0, 30000);
    QVERIFY(active.open(QIODevice::ReadOnly));
    const int iDebu = active.readLine().trimmed().toInt();
    QVERIFY(iDebu > 0);
    QString sSock;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QJsonArray list = QJsonDocument::fromJson(
                fGet(QUrl(QString("http://127.0.0.1:%1/json/list").arg(iDebu)))).array();
            for (const QJsonValue &v : list)
                if (v["type"].toString() == "page" && v["url"].toString() == sPage)
                    sSock = v["webSocketDebuggerUrl"].toString();
            return !sSock.isEmpty();
        }(),
        30000);
    connect(&sockDebu, &QWebSocket::textMessageReceived, this, [this](const QString &s) {
        const QJsonObject o = QJsonDocument::fromJson(s.toUtf8()).object();
        if (o.contains("id"))
            hasRepl.insert(o["id"].toInt(), o);
    });
    sockDebu.open(QUrl(sSock));
    QTRY_COMPARE_WITH_TIMEOUT(sockDebu.state(), QAbstractSocket::ConnectedState, 10000);
    // The page has joined the feed.
    QTRY_COMPARE_WITH_TIMEOUT(fEval("document.getElementById('s').className").toString(),
                              QString("on"), 15000);
}

void tst_webbrowser::cleanupTestCase()
{
    sockDebu.close();
    if (proBrow.state() != QProcess::NotRunning) {
        proBrow.terminate();
        if (!proBrow.waitForFinished(5000)) {
            proBrow.kill();
            proBrow.waitForFinished(5000);
        }
    }
    // The profile holds files made read-only; they go with the folder.
    QProcess::execute("chmod", {"-R", "u+w", dirUser.path()});
}

void tst_webbrowser::pageFollowsSteps()
{
    w->griText->setCurrentCell(0, 1);
    QTRY_COMPARE(fText(), QString());
    w->fButtNext();
    QTRY_COMPARE(fText(), QString("Plain one\nits second line"));
    w->fButtNext();
    QTRY_COMPARE(fText(), QString());
    w->fButtNext();
    QTRY_COMPARE(fText(), QString("alert(1)Hello"));
    w->fRowsShow(-1); // hidden: nothing on the phone either
    QTRY_COMPARE(fText(), QString());
    w->fRowsShow(-1);
    QTRY_COMPARE(fText(), QString("alert(1)Hello"));
}

void tst_webbrowser::markupStaysText()
{
    w->griText->setCurrentCell(3, 1);
    QTRY_COMPARE(fText(), QString("Tom & Jerry"));
    w->griText->setCurrentCell(4, 1);
    QTRY_COMPARE(fText(), QString("<b>not bold</b> <img src=x onerror=alert(3)>"));
    // Shown as typed: no element came of it, and no script but the page's.
    QCOMPARE(fEval("document.querySelectorAll('#t img, #t b').length").toInt(), 0);
    QCOMPARE(fEval("document.scripts.length").toInt(), 1);
    w->griText->setCurrentCell(6, 1);
    QTRY_COMPARE(fText(), QString("sung and said"));
    QCOMPARE(fEval("document.querySelector('#t .i').textContent").toString(), QString("sung"));
    QCOMPARE(fEval("getComputedStyle(document.querySelector('#t .i')).fontStyle").toString(),
             QString("italic"));
}

void tst_webbrowser::textSize()
{
    const QString sSize = "parseFloat(getComputedStyle(document.getElementById('t')).fontSize)";
    const double dBase = fEval(sSize).toDouble();
    QVERIFY(dBase > 20); // large on a phone-sized window
    fEval("document.getElementById('p').click()");
    QTRY_VERIFY(fEval(sSize).toDouble() > dBase * 1.1);
    fEval("document.getElementById('m').click(); document.getElementById('m').click()");
    QTRY_VERIFY(fEval(sSize).toDouble() < dBase * 0.9);
    fEval("document.getElementById('p').click()");
    QTRY_COMPARE(qRound(fEval(sSize).toDouble()), qRound(dBase));
}

void tst_webbrowser::comesBackAfterRestart()
{
    w->griText->setCurrentCell(1, 1);
    QTRY_COMPARE(fText(), QString("Plain one\nits second line"));
    // The feed stops, as when the program quits: the page shows nothing.
    w->spiWebxPort->setValue(0);
    QTRY_COMPARE(fText(), QString());
    QTRY_COMPARE(fEval("document.getElementById('s').className").toString(), QString());
    // The show went on meanwhile; the feed is back: so is the title on air.
    w->griText->setCurrentCell(3, 1);
    w->spiWebxPort->setValue(iPort);
    QCOMPARE(w->gWebxBoun, iPort);
    QTRY_COMPARE_WITH_TIMEOUT(fText(), QString("Tom & Jerry"), 15000);
}

KELVO_UI_TEST_MAIN(tst_webbrowser)
#include "tst_webbrowser.moc"
