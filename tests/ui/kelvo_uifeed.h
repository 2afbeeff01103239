// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A device of the web feed at the socket's level: the WebSocket handshake
// written by hand and the server's frames read as they come, so a test or
// a bench can choose how fast (or whether) it reads.
#include <QByteArray>
#include <QList>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kelvofeed {

// A blocking connection to 127.0.0.1:iPort that has done the handshake, or
// -1. iRecvBuf > 0: the kernel's receive buffer is that small (a device
// that reads slowly fills it at once).
inline int fOpen(int iPort, int iRecvBuf = 0)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (iRecvBuf > 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &iRecvBuf, sizeof iRecvBuf);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(quint16(iPort));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    const QByteArray hello = "GET /feed HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                             "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                             "Sec-WebSocket-Version: 13\r\n\r\n";
    if (::send(fd, hello.constData(), size_t(hello.size()), MSG_NOSIGNAL) != hello.size()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads what a device is sent: the handshake's answer first, then frames.
struct Reader
{
    QByteArray sBuf;
    bool bHead = false; // the answer to the handshake has been read

    // Takes bytes read; appends each whole text message to out.
    void fTake(const char *p, qsizetype n, QList<QByteArray> &out)
    {
        sBuf.append(p, n);
        if (!bHead) {
            const qsizetype iEnd = sBuf.indexOf("\r\n\r\n");
            if (iEnd < 0)
                return;
            bHead = sBuf.startsWith("HTTP/1.1 101");
            sBuf.remove(0, iEnd + 4);
            if (!bHead)
                return;
        }
        for (;;) {
            if (sBuf.size() < 2)
                return;
            const auto b0 = quint8(sBuf.at(0));
            quint64 iLen = quint8(sBuf.at(1)) & 0x7f;
            qsizetype iAt = 2;
            if (iLen == 126) {
                if (sBuf.size() < 4)
                    return;
                iLen = (quint64(quint8(sBuf.at(2))) << 8) | quint8(sBuf.at(3));
                iAt = 4;
            } else if (iLen == 127) {
                if (sBuf.size() < 10)
                    return;
                iLen = 0;
                for (int i = 0; i < 8; ++i)
                    iLen = (iLen << 8) | quint8(sBuf.at(2 + i));
                iAt = 10;
            }
            if (quint64(sBuf.size() - iAt) < iLen)
                return;
            if ((b0 & 0x0f) == 0x1)
                out.append(sBuf.mid(iAt, qsizetype(iLen)));
            sBuf.remove(0, iAt + qsizetype(iLen));
        }
    }
};

// Reads what is there within iMs; false when the connection is closed.
inline bool fRead(int fd, Reader &r, QList<QByteArray> &out, int iMs)
{
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, iMs) <= 0)
        return true;
    char buf[65536];
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0)
        return false;
    r.fTake(buf, n, out);
    return true;
}

// Sends one masked text frame, as a browser would.
inline bool fSend(int fd, const QByteArray &sText)
{
    QByteArray f;
    f.append(char(0x81));
    const quint8 mask[4] = {1, 2, 3, 4};
    if (sText.size() < 126) {
        f.append(char(0x80 | sText.size()));
    } else {
        f.append(char(0x80 | 126));
        f.append(char((sText.size() >> 8) & 0xff));
        f.append(char(sText.size() & 0xff));
    }
    f.append(reinterpret_cast<const char *>(mask), 4);
    for (qsizetype i = 0; i < sText.size(); ++i)
        f.append(char(sText.at(i) ^ mask[i % 4]));
    return ::send(fd, f.constData(), size_t(f.size()), MSG_NOSIGNAL) == f.size();
}

} // namespace kelvofeed
