// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>

class QHttpServer;
class QTcpServer;
class QTimer;
class QWebSocket;

// The web feed: one page at "/" and a live stream of the title on air to
// every device that opens it. It runs in a thread of its own, so that
// writing to thousands of devices never holds up the display or a key;
// winMain talks to it by queued calls only (webFeedHost).
//
// Read-only: what a device sends is dropped, and a device that floods is
// closed. Each device has at most one title waiting: one that is behind
// gets the latest title once its buffer drains, never a backlog.
class webFeed : public QObject
{
    Q_OBJECT
public:
    // A device whose socket still holds this much unsent is behind.
    static constexpr qint64 kBehind = 1;
    // Behind this long without draining: the device is gone.
    static constexpr int kGoneMs = 60000;
    // Devices at once; more are turned away until some leave.
    static constexpr int kDeviceMost = 5000;
    // What a device may send in a window of kFloodMs before it is closed.
    static constexpr int kFloodMs = 10000;
    static constexpr int kFloodMessages = 16;
    static constexpr qint64 kFloodBytes = 4096;
    // A device hears at least this often, or knows the feed is gone.
    static constexpr int kBeatMs = 15000;

    explicit webFeed(QObject *parent = nullptr);
    ~webFeed() override;

    // In the feed's thread. Listens on every address at iPort (0: stops);
    // "" or why it cannot. The page and the title on air go with it.
    QString fFeedStar(quint16 iPort, const QByteArray &sPage, const QByteArray &sTitle);
    void fFeedStop();
    void fFeedSend(const QByteArray &sTitle); // the title on air changed
    int fFeedDevices() const { return int(hasDevi.size()); }
    qint64 fFeedWaiting() const;              // unsent bytes held, all devices together

signals:
    void sDevices(int iDevices);              // devices connected, after each change

private:
    struct Device
    {
        bool bPend = false;                   // the latest title waits for the buffer to drain
        QElapsedTimer timBehind;              // behind since, when valid
        QElapsedTimer timFlood;               // start of the window input is counted in
        int iFloodMess = 0;
        qint64 iFloodByte = 0;
    };
    void fFeedJoin();                         // devices that connected
    void fFeedPush(QWebSocket *pSock, Device &d, const QString &sText);
    void fFeedDrain(QWebSocket *pSock);       // its buffer went out
    void fFeedHear(QWebSocket *pSock, qint64 iBytes); // it sent something
    void fFeedLeft(QWebSocket *pSock);
    void fFeedBeat();

    QHttpServer *webServ = nullptr;
    QTimer *tmrBeat = nullptr;
    QHash<QWebSocket *, Device> hasDevi;
    QString sLast;                            // the title on air, as sent
};

// The feed's thread and the one object in it, from the GUI thread's side.
class webFeedHost : public QObject
{
    Q_OBJECT
public:
    explicit webFeedHost(QObject *parent = nullptr);
    ~webFeedHost() override;

    QString fHostStar(quint16 iPort, const QByteArray &sPage, const QByteArray &sTitle); // waits
    void fHostStop();                          // waits
    void fHostSend(const QByteArray &sTitle);  // does not wait
    int fHostDevices() const { return iDevices; }
    webFeed *fHostFeed() const { return objFeed; }

signals:
    void sDevices(int iDevices);

private:
    class QThread *thrFeed = nullptr;
    webFeed *objFeed = nullptr;
    int iDevices = 0;
};
