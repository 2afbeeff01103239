// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>

class QHttpServer;
class QThread;
class QTimer;
class QWebSocket;
class webFeedHost;

// A share of the web feed, in a thread of its own: writing a title to a
// socket costs some microseconds in the kernel, and thousands of devices are
// served by a few threads side by side, never by the one that paints the
// display. Each share listens on the same port; the system hands each new
// connection to one of them.
//
// Read-only: what a device sends is dropped, and a device that floods is
// closed. Each device has at most one title waiting: one that is behind
// gets the latest title once its buffer drains, never a backlog.
class webFeedPart : public QObject
{
    Q_OBJECT
public:
    // A device whose socket still holds this much unsent is behind.
    static constexpr qint64 kBehind = 1;
    // Behind this long without draining: the device is gone.
    static constexpr int kGoneMs = 60000;
    // What a device may send in a window of kFloodMs before it is closed.
    static constexpr int kFloodMs = 10000;
    static constexpr int kFloodMessages = 16;
    static constexpr qint64 kFloodBytes = 4096;
    // A device hears at least this often, or knows the feed is gone.
    static constexpr int kBeatMs = 15000;

    // From the GUI thread. A call or a title is handed over under a lock
    // of the part's own rather than in the queued call itself: the thread
    // checker sees that lock, not those of the toolkit.
    void fPartWait(const std::function<void()> &fnDo); // runs it in the part; waits
    void fPartPost(const QString &sTitle);  // the title on air changed; returns at once

    // In the part's thread:
    // Serves the page and the feed on the listening socket fd (taken over).
    bool fPartStar(int fd, const QByteArray &sPage, const QByteArray &sPolicy);
    void fPartSend(const QString &sTitle);  // the title on air changed
    void fPartDrop();                       // no more listening, every device let go
    qint64 fPartWaiting() const;            // unsent bytes held, its devices together

    std::atomic<int> iDevices{0};           // read from any thread
    QString sLast;                          // the title on air, as sent
    webFeedHost *pHost = nullptr;           // the host it belongs to

private:
    Q_INVOKABLE void fPartCall();           // runs what fPartWait handed over
    Q_INVOKABLE void fPartNext();           // sends what fPartPost handed over

    std::mutex mtxHand;                     // guards the three below
    std::function<void()> fnHand;           // the call the GUI thread waits for
    QString sNext;                          // the latest title not yet taken
    bool bNext = false;                     // sNext waits

    struct Device
    {
        bool bPend = false;                 // the latest title waits for the buffer to drain
        QElapsedTimer timBehind;            // behind since, when valid
        QElapsedTimer timFlood;             // start of the window input is counted in
        int iFloodMess = 0;
        qint64 iFloodByte = 0;
    };
    void fPartJoin();                       // devices that connected
    void fPartPush(QWebSocket *pSock, Device &d, const QString &sText);
    void fPartDrain(QWebSocket *pSock);     // its buffer went out
    void fPartHear(QWebSocket *pSock, qint64 iBytes); // it sent something
    void fPartLeft(QWebSocket *pSock);
    void fPartBeat();

    QHttpServer *webServ = nullptr;
    QHash<QWebSocket *, Device> hasDevi;
    QTimer *tmrBeat = nullptr;
};

// The web feed from the GUI thread's side: one page at "/" and a live
// stream of the title on air at "/feed", served from threads of its own.
// Every call returns at once but starting and stopping, which wait.
class webFeedHost : public QObject
{
    Q_OBJECT
public:
    // Devices at once; more are turned away until some leave.
    static constexpr int kDeviceMost = 5000;
    static constexpr int kParts = 4;           // threads that serve them

    explicit webFeedHost(QObject *parent = nullptr);
    ~webFeedHost() override;

    // Listens on every address at iPort; "" or why it cannot. The page and
    // the title on air go with it.
    QString fHostStar(quint16 iPort, const QByteArray &sPage, const QByteArray &sTitle);
    void fHostStop();                          // no more listening, every device let go
    void fHostSend(const QByteArray &sTitle);
    int fHostDevices() const;                  // devices connected now
    qint64 fHostWaiting() const;               // unsent bytes held for them; waits

    std::atomic<int> iAll{0};                  // devices connected, all parts

private:
    QList<QThread *> lisThre;                  // one per part
    QList<webFeedPart *> lisPart;
};
