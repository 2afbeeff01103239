// SPDX-License-Identifier: GPL-3.0-or-later
// The web feed as a device sees it: the title on air as text at connection
// and after every step, nothing that is not on air, no markup a title file
// could slip in, nothing a device sends reaching the show, a device that
// falls behind given the latest title and not a backlog, the port taken,
// refused and changed, and the feed's threads under devices that come and
// go, a port changed under them and the program closed on them.
#include "Kelvo_diaButt.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSkin.h"
#include "Kelvo_webFeed.h"
#include "Kelvo_winMain.h"
#include "kelvo_uifeed.h"
#include "kelvo_uishow.h"
#include "kelvo_uitest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWebSocket>

#include <vector>

namespace {
// A port nobody listens on now.
int fFreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The title in a message as a device would show it: its lines' runs
// joined, italic runs between underscores, lines one below the other.
QString fRead(const QByteArray &sMess)
{
    QStringList lines;
    const QJsonArray jLines = QJsonDocument::fromJson(sMess).object().value("lines").toArray();
    for (const QJsonValue &jLine : jLines) {
        QString sLine;
        for (const QJsonValue &jRun : jLine.toArray()) {
            const QString sText = jRun.toObject().value("t").toString();
            sLine += jRun.toObject().value("i").toBool() ? "_" + sText + "_" : sText;
        }
        lines.append(sLine);
    }
    return lines.join("\n");
}

// A browser's side of the feed: every title message it was sent.
struct Device
{
    QWebSocket sock;
    QList<QByteArray> lisMess;

    explicit Device(int iPort)
    {
        QObject::connect(&sock, &QWebSocket::textMessageReceived, &sock, [this](const QString &s) {
            if (s != "{}")
                lisMess.append(s.toUtf8());
        });
        sock.open(QUrl(QString("ws://127.0.0.1:%1/feed").arg(iPort)));
    }
    QString fLast() const { return lisMess.isEmpty() ? QString("(none)") : fRead(lisMess.last()); }
};

// A device at the socket's level that reads when asked.
struct RawDevice
{
    int fd = -1;
    kelvofeed::Reader r;
    QList<QByteArray> got;
};

// Gone without a goodbye: the feed learns it when it next writes.
void fReset(int fd)
{
    const linger hard{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    ::close(fd);
}

// Reads until a message holding sMark came, or the connection closed.
bool fReadTill(RawDevice &d, const QByteArray &sMark)
{
    QElapsedTimer t;
    t.start();
    while (d.got.isEmpty() || !d.got.last().contains(sMark)) {
        if (t.elapsed() > 20000 || !kelvofeed::fRead(d.fd, d.r, d.got, 50))
            return false;
    }
    return true;
}

// True once the server closed the connection (reads to its end).
bool fClosed(int fd)
{
    kelvofeed::Reader r;
    QList<QByteArray> got;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 20000)
        if (!kelvofeed::fRead(fd, r, got, 50))
            return true;
    return false;
}

QByteArray fTitle(const QByteArray &sText)
{
    return "{\"lines\":[[{\"t\":\"" + sText + "\"}]]}";
}
} // namespace

class tst_webfeed : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void followsSteps();
    void markupAsText_data();
    void markupAsText();
    void devicesCannotSteer();
    void behindGetsLatest();
    void portTakenAndChanged();
    void portTyped();
    void portFromSettings();
    void comeAndGoWhileStepping();
    void portChangedUnderDevices();
    void closedWithDevices();

private:
    void fPort(int iPort) { w->spiWebxPort->setValue(iPort); }
    void fRow(int iRows) { w->griText->setCurrentCell(iRows, 1); }
    winMain *w = nullptr;
    QTemporaryDir dir;
    int iPort = 0;
};

void tst_webfeed::initTestCase()
{
    w = new winMain;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
    w->fWindLogoHide();
    QCOMPARE(w->gWebxBoun, 0); // off until a port is set
    iPort = fFreePort();
    fPort(iPort);
    QCOMPARE(w->gWebxErro, QString());
    QCOMPARE(w->gWebxBoun, iPort);
}

void tst_webfeed::followsSteps()
{
    kelvotest::fLoad(w, kelvotest::fWrite(dir, "two.txt",
                                          "One <a note for the operator>\\first\nTwo\\second\n"));
    Device d(iPort);
    QTRY_COMPARE(d.lisMess.size(), 1); // the leading empty row: nothing on air
    QCOMPARE(d.fLast(), QString());
    w->fButtNext();
    QTRY_COMPARE(d.fLast(), QString("One\nfirst"));
    w->fButtNext(); // the empty display between titles
    QTRY_COMPARE(d.fLast(), QString());
    w->fButtNext();
    QTRY_COMPARE(d.fLast(), QString("Two\nsecond"));
    // The hidden display sends nothing; shown again, the title is back.
    w->fRowsShow(-1);
    QTRY_COMPARE(d.fLast(), QString());
    w->fRowsShow(-1);
    QTRY_COMPARE(d.fLast(), QString("Two\nsecond"));
    // A device that comes now gets the title on air at once.
    Device late(iPort);
    QTRY_COMPARE(late.fLast(), QString("Two\nsecond"));
    // A style change repaints the lines but sends nothing new.
    const qsizetype iSeen = d.lisMess.size();
    w->fRowsHoriLef0();
    Device sync(iPort); // connected after the change: the feed has done it
    QTRY_COMPARE(sync.lisMess.size(), 1);
    QCOMPARE(d.lisMess.size(), iSeen);
    w->fRowsHoriCen0();
}

void tst_webfeed::markupAsText_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("shown");
    QTest::newRow("two lines") << 1 << "Plain one\nits second line";
    QTest::newRow("script tags are comments") << 2 << "alert(1)Hello";
    QTest::newRow("picture tag, entity") << 3 << "Tom & Jerry";
    QTest::newRow("escaped markup stays text")
        << 4 << "<b>not bold</b> <img src=x onerror=alert(3)>";
    QTest::newRow("cue left out") << 5 << "A cue between";
    QTest::newRow("italics as a flag") << 6 << "_sung_ and said";
}

void tst_webfeed::markupAsText()
{
    QFETCH(int, row);
    QFETCH(QString, shown);
    if (w->gFile != QString(KELVO_TEST_DATA "/web_markup_in_titles.txt"))
        kelvotest::fLoad(w, KELVO_TEST_DATA "/web_markup_in_titles.txt");
    Device d(iPort);
    QTRY_VERIFY(!d.lisMess.isEmpty());
    fRow(row);
    QTRY_COMPARE(d.fLast(), shown);
    // Nothing in the message is markup: each run is a string of its own.
    const QByteArray sMess = d.lisMess.last();
    QVERIFY(QJsonDocument::fromJson(sMess).isObject());
    fRow(0);
    QTRY_COMPARE(d.fLast(), QString());
}

void tst_webfeed::devicesCannotSteer()
{
    kelvotest::fLoad(w, kelvotest::fWrite(dir, "steer.txt", "One\nTwo\nThree\n"));
    fRow(2);
    Device loud(iPort), quiet(iPort);
    QTRY_COMPARE(loud.fLast(), QString("Two"));
    QTRY_COMPARE(quiet.fLast(), QString("Two"));
    // Whatever a device says, the show stays where it is.
    for (const QString &s : {QString("next"), QString("{\"lines\":[[{\"t\":\"forged\"}]]}"),
                             QString("\x1b[2J"), QString(400, 'x')})
        loud.sock.sendTextMessage(s);
    loud.sock.sendBinaryMessage(QByteArray(300, '\0'));
    // The answer to a ping comes after the feed has read all that came before.
    QSignalSpy pong(&loud.sock, &QWebSocket::pong);
    loud.sock.ping();
    QTRY_COMPARE(pong.count(), 1);
    QCOMPARE(loud.sock.state(), QAbstractSocket::ConnectedState);
    QCOMPARE(w->griText->currentRow(), 2);
    QCOMPARE(quiet.fLast(), QString("Two"));
    // A flood closes the one that floods, and nobody else.
    for (int i = 0; i < 40; ++i)
        loud.sock.sendTextMessage("again");
    QTRY_COMPARE(loud.sock.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(w->griText->currentRow(), 2);
    fRow(3);
    QTRY_COMPARE(quiet.fLast(), QString("Three"));
    QCOMPARE(quiet.sock.state(), QAbstractSocket::ConnectedState);
}

void tst_webfeed::behindGetsLatest()
{
    // A device that does not read: its kernel buffer is small and full.
    const int fd = kelvofeed::fOpen(iPort, 2048);
    QVERIFY(fd >= 0);
    QTRY_COMPARE(w->objWebx->fHostDevices(), 1);
    // More than the system would hold for a socket (4 MB here): the rest
    // waits in the program, unless only the latest title is kept.
    const int iMost = 1000;
    const QByteArray sFill(16000, 'x');
    for (int i = 0; i < iMost; ++i)
        w->objWebx->fHostSend("{\"lines\":[[{\"t\":\"" + QByteArray::number(i) + " " + sFill
                              + "\"}]]}");
    // Each part of the feed has handled every title once this returns.
    const qint64 iWait = w->objWebx->fHostWaiting();
    // Held for it: a title or two, never the 16 MB sent meanwhile.
    QVERIFY2(iWait < 3 * 16100, qPrintable(QString::number(iWait)));

    // Once it reads, it is given the latest title, having missed those between.
    kelvofeed::Reader r;
    QList<QByteArray> got;
    QElapsedTimer t;
    t.start();
    const QByteArray sLast = "\"" + QByteArray::number(iMost - 1) + " ";
    while ((got.isEmpty() || !got.last().contains(sLast)) && t.elapsed() < 20000)
        QVERIFY(kelvofeed::fRead(fd, r, got, 50));
    ::close(fd);
    QVERIFY(!got.isEmpty());
    QVERIFY(got.last().contains(sLast));
    QVERIFY2(got.size() < iMost / 2, qPrintable(QString::number(got.size())));
    QTRY_COMPARE(w->objWebx->fHostDevices(), 0);
}

void tst_webfeed::portTakenAndChanged()
{
    QTcpServer taken;
    QVERIFY(taken.listen(QHostAddress::Any, 0));
    fPort(taken.serverPort());
    QCOMPARE(w->gWebxBoun, 0);
    QVERIFY(!w->gWebxErro.isEmpty());
    QVERIFY2(w->labWebxAddr->text().contains(QString::number(taken.serverPort())),
             qPrintable(w->labWebxAddr->text()));
    QVERIFY(!w->butWebxQrco->isEnabled());

    // Another port: the feed moves there and the old one is let go.
    const int iOld = iPort;
    fPort(iOld);
    QCOMPARE(w->gWebxBoun, iOld);
    iPort = fFreePort();
    fPort(iPort);
    QCOMPARE(w->gWebxBoun, iPort);
    QCOMPARE(w->gWebxErro, QString());
    QVERIFY(w->labWebxAddr->text().endsWith(QString(":%1/").arg(iPort)));
    QVERIFY(w->butWebxQrco->isEnabled());
    Device moved(iPort);
    QTRY_COMPARE(moved.sock.state(), QAbstractSocket::ConnectedState);
    QTcpServer again;
    QVERIFY(again.listen(QHostAddress::Any, quint16(iOld)));

    // The QR code of the address opens and closes.
    w->butWebxQrco->click();
    QVERIFY(w->diaWebx);
    w->butWebxQrco->click();
    QTRY_VERIFY(!w->diaWebx);
}

void tst_webfeed::portTyped()
{
    // The operator types a port, digit by digit, and presses Return: the
    // feed moves there once, not to each number on the way.
    const int iNew = fFreePort();
    w->spiWebxPort->setFocus();
    w->spiWebxPort->selectAll();
    QTest::keyClicks(w->spiWebxPort, QString::number(iNew));
    QCOMPARE(w->gWebxBoun, iPort);
    QTest::keyClick(w->spiWebxPort, Qt::Key_Return);
    QCOMPARE(w->gWebxBoun, iNew);
    iPort = iNew;
}

void tst_webfeed::portFromSettings()
{
    // The general settings' port takes effect and shows; a title file's own
    // settings and the defaults leave the feed where it is; a port out of
    // range in the general settings turns it off.
    const int iNew = fFreePort();
    auto write = [](const QString &sPath, const QByteArray &bytes) {
        QFile file(sPath);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    const QString sShow = kelvotest::fWrite(dir, "own.txt", "One\n");
    QVERIFY(write(sShow.left(sShow.size() - 4) + ".cfg", "WebPort=1\r\n"));
    QVERIFY(write(w->fConfPath(1), "WebPort=" + QByteArray::number(iNew) + "\r\n"));
    w->gFile = sShow;
    w->gConf = 1;
    w->fConfRead();
    QCOMPARE(w->gWebxBoun, iNew);
    QCOMPARE(w->spiWebxPort->value(), iNew);
    for (int iConf : {2, 0}) {
        w->gConf = iConf;
        w->fConfRead();
        QCOMPARE(w->gWebxBoun, iNew);
    }
    QVERIFY(write(w->fConfPath(1), "WebPort=70000\r\n"));
    w->gConf = 1;
    w->fConfRead();
    QCOMPARE(w->gWebxBoun, 0);
    QCOMPARE(w->spiWebxPort->value(), 0);
    QCOMPARE(w->labWebxAddr->text(), w->fL("labWebxNone"));
    QFile::remove(w->fConfPath(1));
    iPort = iNew;
}

void tst_webfeed::comeAndGoWhileStepping()
{
    // Hundreds of devices, each round a burst of titles with half of them
    // vanishing and new ones coming meanwhile: the feed writes to devices
    // that are gone, and each of them leaves in the middle of a send.
    iPort = fFreePort(); // the settings left the feed off
    fPort(iPort);
    QCOMPARE(w->gWebxBoun, iPort);
    std::vector<RawDevice> devs(300);
    for (RawDevice &d : devs) {
        d.fd = kelvofeed::fOpen(iPort);
        QVERIFY(d.fd >= 0);
    }
    QTRY_COMPARE_WITH_TIMEOUT(w->objWebx->fHostDevices(), int(devs.size()), 20000);
    for (int iRound = 0; iRound < 4; ++iRound) {
        for (int i = 0; i < 200; ++i)
            w->objWebx->fHostSend(fTitle("burst " + QByteArray::number(i)));
        std::vector<RawDevice> kept;
        for (size_t i = 0; i < devs.size(); ++i) {
            if (i % 2)
                fReset(devs[i].fd);
            else
                kept.push_back(std::move(devs[i]));
        }
        for (int i = 0; i < 40; ++i) {
            kept.emplace_back();
            kept.back().fd = kelvofeed::fOpen(iPort);
            QVERIFY(kept.back().fd >= 0);
        }
        devs = std::move(kept);
        const QByteArray sMark = "round " + QByteArray::number(iRound);
        w->objWebx->fHostSend(fTitle(sMark));
        // Everyone still there ends on the last title; the gone are gone.
        for (RawDevice &d : devs)
            QVERIFY2(fReadTill(d, sMark), qPrintable(QString("device %1").arg(d.fd)));
        QTRY_COMPARE_WITH_TIMEOUT(w->objWebx->fHostDevices(), int(devs.size()), 20000);
    }
    for (RawDevice &d : devs)
        ::close(d.fd);
    QTRY_COMPARE_WITH_TIMEOUT(w->objWebx->fHostDevices(), 0, 20000);
}

void tst_webfeed::portChangedUnderDevices()
{
    // The operator moves the feed while devices are on it: they are let go
    // (a page reconnects by itself), the old port is free, the new one
    // serves the title on air.
    kelvotest::fLoad(w, kelvotest::fWrite(dir, "move.txt", "One\nTwo\n"));
    fRow(1);
    Device d1(iPort), d2(iPort);
    RawDevice raw;
    raw.fd = kelvofeed::fOpen(iPort);
    QVERIFY(raw.fd >= 0);
    QTRY_COMPARE(d1.fLast(), QString("One"));
    QTRY_COMPARE(d2.fLast(), QString("One"));
    QTRY_COMPARE(w->objWebx->fHostDevices(), 3);
    const int iOld = iPort;
    iPort = fFreePort();
    fPort(iPort);
    QCOMPARE(w->gWebxBoun, iPort);
    QCOMPARE(w->objWebx->fHostDevices(), 0);
    QTRY_COMPARE(d1.sock.state(), QAbstractSocket::UnconnectedState);
    QTRY_COMPARE(d2.sock.state(), QAbstractSocket::UnconnectedState);
    QVERIFY(fClosed(raw.fd));
    ::close(raw.fd);
    QTcpServer old;
    QVERIFY(old.listen(QHostAddress::Any, quint16(iOld)));
    fRow(2);
    Device d3(iPort);
    QTRY_COMPARE(d3.fLast(), QString("Two"));
    QCOMPARE(w->objWebx->fHostDevices(), 1);
}

void tst_webfeed::closedWithDevices()
{
    // The program closes while devices listen, one is half way through its
    // handshake and a step's title is on its way: every device is let go,
    // and nothing is left running.
    kelvotest::fLoad(w, kelvotest::fWrite(dir, "last.txt", "One\nTwo\n"));
    fRow(1);
    std::vector<RawDevice> devs(20);
    for (RawDevice &d : devs) {
        d.fd = kelvofeed::fOpen(iPort);
        QVERIFY(d.fd >= 0);
    }
    QTRY_COMPARE(w->objWebx->fHostDevices(), int(devs.size()));
    const int fdHalf = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(quint16(iPort));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    QCOMPARE(::connect(fdHalf, reinterpret_cast<sockaddr *>(&a), sizeof a), 0);
    const QByteArray sHalf = "GET /feed HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n";
    QCOMPARE(::send(fdHalf, sHalf.constData(), size_t(sHalf.size()), MSG_NOSIGNAL), sHalf.size());
    for (int i = 0; i < 100; ++i)
        w->objWebx->fHostSend(fTitle("closing " + QByteArray::number(i)));
    fRow(2);
    QPointer<webFeedHost> host = w->objWebx;
    delete w;
    w = nullptr;
    QVERIFY(!host);
    for (RawDevice &d : devs) {
        QVERIFY(fClosed(d.fd));
        ::close(d.fd);
    }
    QVERIFY(fClosed(fdHalf));
    ::close(fdHalf);
    // Nobody listens any more.
    QTcpServer again;
    QVERIFY(again.listen(QHostAddress::Any, quint16(iPort)));
}

KELVO_UI_TEST_MAIN(tst_webfeed)
#include "tst_webfeed.moc"
