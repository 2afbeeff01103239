// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_webFeed.h"

#include "FeedText.h"

#include <QCryptographicHash>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QTcpServer>
#include <QThread>
#include <QTimer>
#include <QWebSocket>

#include <sys/resource.h>

namespace {
// Thousands of devices need as many descriptors: the soft limit is raised
// to the hard one, once.
void fFeedFiles()
{
    rlimit lim{};
    if (getrlimit(RLIMIT_NOFILE, &lim) == 0 && lim.rlim_cur < lim.rlim_max) {
        lim.rlim_cur = lim.rlim_max;
        setrlimit(RLIMIT_NOFILE, &lim);
    }
}

// The page allows its own script and style and nothing else: not even a
// title that got past the escaping could run or load anything.
QByteArray fFeedPolicy(const QByteArray &sPage)
{
    const qsizetype iFrom = sPage.indexOf("<script>");
    const qsizetype iTo = sPage.indexOf("</script>");
    QByteArray sScript;
    if (iFrom >= 0 && iTo > iFrom)
        sScript = sPage.mid(iFrom + 8, iTo - iFrom - 8);
    const QByteArray sHash =
        QCryptographicHash::hash(sScript, QCryptographicHash::Sha256).toBase64();
    return "default-src 'none'; style-src 'unsafe-inline'; script-src 'sha256-" + sHash
           + "'; connect-src ws: wss:; base-uri 'none'; form-action 'none'";
}
} // namespace

webFeed::webFeed(QObject *parent) : QObject(parent) {}

webFeed::~webFeed() { fFeedStop(); }

QString webFeed::fFeedStar(quint16 iPort, const QByteArray &sPage, const QByteArray &sTitle)
{
    fFeedStop();
    sLast = QString::fromUtf8(sTitle);
    if (iPort == 0)
        return {};
    fFeedFiles();
    auto *tcp = new QTcpServer;
    tcp->setMaxPendingConnections(256);
    // Every address: the devices are on the house's network, not this machine.
    if (!tcp->listen(QHostAddress::Any, iPort)) {
        const QString sWhy = tcp->errorString();
        delete tcp;
        return sWhy.isEmpty() ? QStringLiteral("cannot listen") : sWhy;
    }
    webServ = new QHttpServer(this);
    const QByteArray sPolicy = fFeedPolicy(sPage);
    webServ->route("/", QHttpServerRequest::Method::Get, [sPage, sPolicy]() {
        QHttpServerResponse page("text/html; charset=utf-8", sPage);
        page.setHeader("Content-Security-Policy", sPolicy);
        page.setHeader("Cache-Control", "no-store");
        page.setHeader("X-Content-Type-Options", "nosniff");
        page.setHeader("Referrer-Policy", "no-referrer");
        return page;
    });
    // The feed's own path: a handler that writes nothing lets the toolkit
    // hand the connection over as a WebSocket; a plain request is told so.
    webServ->route("/feed", [](const QHttpServerRequest &req, QHttpServerResponder &&resp) {
        if (req.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0)
            return;
        resp.write(QByteArrayLiteral("WebSocket only\n"), "text/plain",
                   QHttpServerResponder::StatusCode::UpgradeRequired);
    });
    webServ->bind(tcp);
    connect(webServ, &QAbstractHttpServer::newWebSocketConnection, this, &webFeed::fFeedJoin);
    tmrBeat = new QTimer(this);
    connect(tmrBeat, &QTimer::timeout, this, &webFeed::fFeedBeat);
    tmrBeat->start(kBeatMs);
    return {};
}

void webFeed::fFeedStop()
{
    const bool bHad = !hasDevi.isEmpty();
    for (auto it = hasDevi.begin(); it != hasDevi.end(); ++it) {
        QWebSocket *pSock = it.key();
        pSock->disconnect(this);
        pSock->abort();
        pSock->deleteLater();
    }
    hasDevi.clear();
    delete tmrBeat;
    tmrBeat = nullptr;
    delete webServ; // and the listening socket it was bound to
    webServ = nullptr;
    if (bHad)
        emit sDevices(0);
}

void webFeed::fFeedJoin()
{
    while (webServ && webServ->hasPendingWebSocketConnections()) {
        QWebSocket *pSock = webServ->nextPendingWebSocketConnection().release();
        if (!pSock)
            continue;
        if (hasDevi.size() >= kDeviceMost) {
            pSock->close(QWebSocketProtocol::CloseCodeGoingAway);
            pSock->deleteLater();
            continue;
        }
        pSock->setParent(this);
        // A device has nothing to say: a long message is cut off unread.
        pSock->setMaxAllowedIncomingFrameSize(512);
        pSock->setMaxAllowedIncomingMessageSize(512);
        pSock->setReadBufferSize(4096);
        Device &d = hasDevi[pSock];
        d.timFlood.start();
        connect(pSock, &QWebSocket::bytesWritten, this, [this, pSock]() { fFeedDrain(pSock); });
        connect(pSock, &QWebSocket::textMessageReceived, this,
                [this, pSock](const QString &s) { fFeedHear(pSock, s.size()); });
        connect(pSock, &QWebSocket::binaryMessageReceived, this,
                [this, pSock](const QByteArray &b) { fFeedHear(pSock, b.size()); });
        connect(pSock, &QWebSocket::disconnected, this, [this, pSock]() { fFeedLeft(pSock); });
        // The title on air at once, whatever came before.
        pSock->sendTextMessage(sLast);
        emit sDevices(int(hasDevi.size()));
    }
}

void webFeed::fFeedSend(const QByteArray &sTitle)
{
    sLast = QString::fromUtf8(sTitle);
    for (auto it = hasDevi.begin(); it != hasDevi.end();) {
        QWebSocket *pSock = it.key();
        Device &d = it.value();
        ++it; // the push may let the device go
        fFeedPush(pSock, d, sLast);
    }
}

void webFeed::fFeedPush(QWebSocket *pSock, Device &d, const QString &sText)
{
    if (pSock->bytesToWrite() >= kBehind) {
        // Behind: only the latest title waits, sent when the buffer drains.
        d.bPend = true;
        if (!d.timBehind.isValid())
            d.timBehind.start();
        else if (d.timBehind.elapsed() > kGoneMs)
            pSock->abort();
        return;
    }
    d.bPend = false;
    d.timBehind.invalidate();
    pSock->sendTextMessage(sText);
}

void webFeed::fFeedDrain(QWebSocket *pSock)
{
    const auto it = hasDevi.find(pSock);
    if (it == hasDevi.end() || pSock->bytesToWrite() > 0)
        return;
    it->timBehind.invalidate();
    if (it->bPend) {
        it->bPend = false;
        pSock->sendTextMessage(sLast);
    }
}

void webFeed::fFeedHear(QWebSocket *pSock, qint64 iBytes)
{
    // Nothing a device sends is read: it is counted, and a flood closes it.
    const auto it = hasDevi.find(pSock);
    if (it == hasDevi.end())
        return;
    Device &d = *it;
    if (d.timFlood.elapsed() > kFloodMs) {
        d.timFlood.start();
        d.iFloodMess = 0;
        d.iFloodByte = 0;
    }
    d.iFloodMess += 1;
    d.iFloodByte += iBytes;
    if (d.iFloodMess > kFloodMessages || d.iFloodByte > kFloodBytes)
        pSock->close(QWebSocketProtocol::CloseCodePolicyViolated);
}

void webFeed::fFeedLeft(QWebSocket *pSock)
{
    if (hasDevi.remove(pSock) == 0)
        return;
    pSock->disconnect(this);
    pSock->deleteLater();
    emit sDevices(int(hasDevi.size()));
}

void webFeed::fFeedBeat()
{
    const QString sBeat = QString::fromUtf8(feedBeat());
    for (auto it = hasDevi.begin(); it != hasDevi.end();) {
        QWebSocket *pSock = it.key();
        Device &d = it.value();
        ++it;
        // A device behind keeps its title waiting; the beat only checks it.
        if (d.bPend || pSock->bytesToWrite() >= kBehind)
            fFeedPush(pSock, d, sLast);
        else
            pSock->sendTextMessage(sBeat);
    }
}

qint64 webFeed::fFeedWaiting() const
{
    qint64 iSum = 0;
    for (auto it = hasDevi.begin(); it != hasDevi.end(); ++it)
        iSum += it.key()->bytesToWrite();
    return iSum;
}

// ---------------------------------------------------------------- the GUI thread's side

webFeedHost::webFeedHost(QObject *parent) : QObject(parent)
{
    thrFeed = new QThread(this);
    thrFeed->setObjectName(QStringLiteral("webFeed"));
    objFeed = new webFeed;
    objFeed->moveToThread(thrFeed);
    connect(thrFeed, &QThread::finished, objFeed, &QObject::deleteLater);
    connect(objFeed, &webFeed::sDevices, this, [this](int n) {
        iDevices = n;
        emit sDevices(n);
    });
    thrFeed->start();
}

webFeedHost::~webFeedHost()
{
    fHostStop();
    thrFeed->quit();
    thrFeed->wait();
}

QString webFeedHost::fHostStar(quint16 iPort, const QByteArray &sPage, const QByteArray &sTitle)
{
    QString sWhy;
    QMetaObject::invokeMethod(objFeed, [&]() { sWhy = objFeed->fFeedStar(iPort, sPage, sTitle); },
                              Qt::BlockingQueuedConnection);
    return sWhy;
}

void webFeedHost::fHostStop()
{
    QMetaObject::invokeMethod(objFeed, [this]() { objFeed->fFeedStop(); },
                              Qt::BlockingQueuedConnection);
}

void webFeedHost::fHostSend(const QByteArray &sTitle)
{
    QMetaObject::invokeMethod(objFeed, [feed = objFeed, sTitle]() { feed->fFeedSend(sTitle); },
                              Qt::QueuedConnection);
}
