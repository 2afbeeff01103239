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

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Thousands of devices need as many descriptors: the soft limit is raised
// to the hard one.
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

// ---------------------------------------------------------------- a share of the devices

void webFeedPart::fPartWait(const std::function<void()> &fnDo)
{
    {
        const std::lock_guard<std::mutex> lock(mtxHand);
        fnHand = fnDo;
    }
    QMetaObject::invokeMethod(this, "fPartCall", Qt::BlockingQueuedConnection);
    // What the call wrote is read after it: taken through the same lock.
    const std::lock_guard<std::mutex> lock(mtxHand);
}

void webFeedPart::fPartCall()
{
    const std::lock_guard<std::mutex> lock(mtxHand);
    if (fnHand)
        fnHand();
    fnHand = nullptr;
}

void webFeedPart::fPartPost(const QString &sTitle)
{
    {
        const std::lock_guard<std::mutex> lock(mtxHand);
        sNext = sTitle;
        bNext = true;
    }
    QMetaObject::invokeMethod(this, "fPartNext", Qt::QueuedConnection);
}

void webFeedPart::fPartNext()
{
    // Titles stepped faster than this part sends them: the latest goes out,
    // once; those between were never seen by anyone anyway.
    QString sTitle;
    {
        const std::lock_guard<std::mutex> lock(mtxHand);
        if (!bNext)
            return;
        sTitle = std::move(sNext);
        sNext = QString();
        bNext = false;
    }
    fPartSend(sTitle);
}

bool webFeedPart::fPartStar(int fd, const QByteArray &sPage, const QByteArray &sPolicy)
{
    fPartDrop();
    auto *tcp = new QTcpServer;
    tcp->setMaxPendingConnections(256);
    if (!tcp->setSocketDescriptor(fd)) {
        delete tcp;
        return false;
    }
    webServ = new QHttpServer(this);
    webServ->route("/", QHttpServerRequest::Method::Get | QHttpServerRequest::Method::Head,
                   [sPage, sPolicy]() {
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
    connect(webServ, &QAbstractHttpServer::newWebSocketConnection, this, &webFeedPart::fPartJoin);
    tmrBeat = new QTimer(this);
    connect(tmrBeat, &QTimer::timeout, this, &webFeedPart::fPartBeat);
    tmrBeat->start(kBeatMs);
    return true;
}

void webFeedPart::fPartJoin()
{
    webFeedHost *host = pHost;
    while (webServ && webServ->hasPendingWebSocketConnections()) {
        QWebSocket *pSock = webServ->nextPendingWebSocketConnection().release();
        if (!pSock)
            continue;
        if (host->iAll.load() >= webFeedHost::kDeviceMost) {
            pSock->close(QWebSocketProtocol::CloseCodeGoingAway);
            pSock->deleteLater();
            continue;
        }
        host->iAll.fetch_add(1);
        iDevices.fetch_add(1);
        pSock->setParent(this);
        // A device has nothing to say: a long message is cut off unread.
        pSock->setMaxAllowedIncomingFrameSize(512);
        pSock->setMaxAllowedIncomingMessageSize(512);
        pSock->setReadBufferSize(4096);
        Device &d = hasDevi[pSock];
        d.timFlood.start();
        connect(pSock, &QWebSocket::bytesWritten, this, [this, pSock]() { fPartDrain(pSock); });
        connect(pSock, &QWebSocket::textMessageReceived, this,
                [this, pSock](const QString &s) { fPartHear(pSock, s.size()); });
        connect(pSock, &QWebSocket::binaryMessageReceived, this,
                [this, pSock](const QByteArray &b) { fPartHear(pSock, b.size()); });
        connect(pSock, &QWebSocket::disconnected, this, [this, pSock]() { fPartLeft(pSock); });
        // The title on air at once, whatever came before.
        fPartPush(pSock, d, sLast);
    }
}

void webFeedPart::fPartSend(const QString &sTitle)
{
    sLast = sTitle;
    // A device whose peer is gone leaves within the push, and the table
    // moves its entries when one is taken out: the devices are walked from
    // a list of their own.
    const QList<QWebSocket *> lisSock = hasDevi.keys();
    for (QWebSocket *pSock : lisSock) {
        const auto it = hasDevi.find(pSock);
        if (it != hasDevi.end())
            fPartPush(pSock, *it, sLast);
    }
}

void webFeedPart::fPartPush(QWebSocket *pSock, Device &d, const QString &sText)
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
    // Out to the kernel now: left to the event loop, each socket would wait
    // for a pass of its own.
    pSock->flush();
}

void webFeedPart::fPartDrain(QWebSocket *pSock)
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

void webFeedPart::fPartHear(QWebSocket *pSock, qint64 iBytes)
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

void webFeedPart::fPartLeft(QWebSocket *pSock)
{
    if (hasDevi.remove(pSock) == 0)
        return;
    iDevices.fetch_sub(1);
    pHost->iAll.fetch_sub(1);
    pSock->disconnect(this);
    pSock->deleteLater();
}

void webFeedPart::fPartDrop()
{
    for (auto it = hasDevi.begin(); it != hasDevi.end(); ++it) {
        QWebSocket *pSock = it.key();
        pSock->disconnect(this);
        pSock->abort();
        pSock->deleteLater();
    }
    iDevices.fetch_sub(int(hasDevi.size()));
    pHost->iAll.fetch_sub(int(hasDevi.size()));
    hasDevi.clear();
    delete tmrBeat;
    tmrBeat = nullptr;
    delete webServ; // and the listening socket bound to it
    webServ = nullptr;
}

void webFeedPart::fPartBeat()
{
    const QString sBeat = QString::fromUtf8(feedBeat());
    const QList<QWebSocket *> lisSock = hasDevi.keys(); // as in fPartSend
    for (QWebSocket *pSock : lisSock) {
        const auto it = hasDevi.find(pSock);
        if (it == hasDevi.end())
            continue;
        // A device behind keeps its title waiting; the beat only checks it.
        if (it->bPend || pSock->bytesToWrite() >= kBehind)
            fPartPush(pSock, *it, sLast);
        else
            pSock->sendTextMessage(sBeat);
    }
}

qint64 webFeedPart::fPartWaiting() const
{
    qint64 iSum = 0;
    for (auto it = hasDevi.begin(); it != hasDevi.end(); ++it)
        iSum += it.key()->bytesToWrite();
    return iSum;
}

// ---------------------------------------------------------------- the host

namespace {
// A socket listening on every address at iPort, shared by the parts; -1 and
// errno when it cannot be had.
int fFeedListen(quint16 iPort, bool bShare)
{
    for (const int iFamily : {AF_INET6, AF_INET}) {
        const int fd = ::socket(iFamily, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0)
            continue;
        const int iOn = 1, iOff = 0;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &iOn, sizeof iOn);
        if (bShare)
            ::setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &iOn, sizeof iOn);
        int iBound = -1;
        if (iFamily == AF_INET6) {
            // IPv4 devices too, on the same socket.
            ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &iOff, sizeof iOff);
            sockaddr_in6 a{};
            a.sin6_family = AF_INET6;
            a.sin6_addr = in6addr_any;
            a.sin6_port = htons(iPort);
            iBound = ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
        } else {
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_ANY);
            a.sin_port = htons(iPort);
            iBound = ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
        }
        if (iBound == 0 && ::listen(fd, 512) == 0)
            return fd;
        const int iErr = errno;
        ::close(fd);
        errno = iErr;
        // Without IPv6 on this machine, IPv4 alone; any other failure stands.
        if (iFamily == AF_INET6 && iErr != EAFNOSUPPORT && iErr != EADDRNOTAVAIL)
            return -1;
    }
    return -1;
}
} // namespace

webFeedHost::webFeedHost(QObject *parent) : QObject(parent)
{
    fFeedFiles();
    for (int i = 0; i < kParts; ++i) {
        auto *thread = new QThread(this);
        thread->setObjectName(QStringLiteral("webFeed%1").arg(i + 1));
        auto *part = new webFeedPart;
        part->pHost = this;
        part->moveToThread(thread);
        connect(thread, &QThread::finished, part, &QObject::deleteLater);
        thread->start();
        lisThre.append(thread);
        lisPart.append(part);
    }
}

webFeedHost::~webFeedHost()
{
    fHostStop();
    for (QThread *thread : lisThre) {
        thread->quit();
        thread->wait();
    }
}

QString webFeedHost::fHostStar(quint16 iPort, const QByteArray &sPage, const QByteArray &sTitle)
{
    fHostStop();
    // Asked alone first: a port another program holds, even one that shares
    // its ports, is refused rather than split with it.
    const int fdTry = fFeedListen(iPort, false);
    if (fdTry < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    ::close(fdTry);
    const QByteArray sPolicy = fFeedPolicy(sPage);
    for (webFeedPart *part : lisPart) {
        const int fd = fFeedListen(iPort, true);
        if (fd < 0) {
            const QString sWhy = QString::fromLocal8Bit(std::strerror(errno));
            fHostStop();
            return sWhy;
        }
        bool bDone = false;
        part->fPartWait([&]() {
            part->sLast = QString::fromUtf8(sTitle); // its own, as in fHostSend
            bDone = part->fPartStar(fd, sPage, sPolicy);
        });
        if (!bDone) {
            ::close(fd);
            fHostStop();
            return QStringLiteral("cannot listen");
        }
    }
    return {};
}

void webFeedHost::fHostStop()
{
    for (webFeedPart *part : lisPart)
        part->fPartWait([part]() { part->fPartDrop(); });
}

void webFeedHost::fHostSend(const QByteArray &sTitle)
{
    // Each part its own copy: no count of references shared between threads.
    for (webFeedPart *part : lisPart)
        part->fPartPost(QString::fromUtf8(sTitle));
}

int webFeedHost::fHostDevices() const { return iAll.load(); }

qint64 webFeedHost::fHostWaiting() const
{
    qint64 iSum = 0;
    for (webFeedPart *part : lisPart)
        part->fPartWait([part, &iSum]() { iSum += part->fPartWaiting(); });
    return iSum;
}
