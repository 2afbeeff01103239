// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Tells whether the program opened or read a file: a picture that a text
// names must never be loaded by showing that text.

#include <QFile>
#include <QImage>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

namespace kelvotest {

class OpenWatch
{
public:
    // Makes sPath a small picture the toolkit would gladly draw, then
    // watches it.
    explicit OpenWatch(const QString &sPath) : path(sPath)
    {
        QImage pict(8, 8, QImage::Format_RGB32);
        pict.fill(Qt::red);
        pict.save(sPath, "PNG");
        fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd >= 0)
            wd = inotify_add_watch(fd, QFile::encodeName(sPath).constData(), IN_OPEN | IN_ACCESS);
    }
    ~OpenWatch()
    {
        if (fd >= 0)
            ::close(fd);
    }
    OpenWatch(const OpenWatch &) = delete;
    OpenWatch &operator=(const OpenWatch &) = delete;

    // Watching, and seeing: an open of our own is noticed (and forgotten).
    bool fWorks()
    {
        if (fd < 0 || wd < 0)
            return false;
        fOpened();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        file.close();
        return fOpened() > 0;
    }

    // Opens and reads of the file since the last call.
    int fOpened()
    {
        int n = 0;
        alignas(inotify_event) char buf[4096];
        for (;;) {
            const ssize_t got = ::read(fd, buf, sizeof buf);
            if (got <= 0)
                break;
            for (char *p = buf; p < buf + got;) {
                const auto *e = reinterpret_cast<const inotify_event *>(p);
                n += (e->mask & (IN_OPEN | IN_ACCESS)) ? 1 : 0;
                p += sizeof(inotify_event) + e->len;
            }
        }
        return n;
    }

    QString path;

private:
    int fd = -1;
    int wd = -1;
};

} // namespace kelvotest
