// SPDX-License-Identifier: GPL-3.0-or-later
// The web feed under load, on this machine's loopback: a title every 0.6 s
// for a minute, first with no device, then with 2,000 devices connected at
// once from a second process (this program again, as "devices"), and a few
// stalled devices that never read. Printed: the time from each step to the
// last device receiving it (median, 99th percentile, worst), the program's
// CPU and memory in both runs, and the display's step times in both, so the
// step budget can be checked with the devices there.
//
//   bench_webfeed [seconds] [devices] [stalled]     (60, 2000, 20)
#include "bench_show.h"

#include "Kelvo_diaGrid.h"
#include "Kelvo_webFeed.h"
#include "kelvo_uifeed.h"

#include <QLabel>
#include <QProcess>
#include <QStyleFactory>
#include <QTcpServer>

#include <sys/epoll.h>
#include <sys/resource.h>
#include <time.h>

#include <map>

namespace {
// Nanoseconds on the system-wide monotonic clock. The program and the devices process both read
// it, so main can subtract a step's time in one from a receive time in the other.
qint64 fMono()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Raises the soft limit on open files to the hard one, since each device holds a socket of its
// own: 2,000 of them do not fit under a soft limit of 1,024.
void fFilesMost()
{
    rlimit lim{};
    if (getrlimit(RLIMIT_NOFILE, &lim) == 0) {
        lim.rlim_cur = lim.rlim_max;
        setrlimit(RLIMIT_NOFILE, &lim);
    }
}

// User plus system time of the whole process, all threads together, so work done off the GUI
// thread counts too.
double fCpuSec()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

// Resident memory in kB, or -1 when it cannot be read. A line such as "VmRSS:   51200 kB" loses
// its first six characters and the blanks, and the part before the next blank, 51200, is the
// figure.
long fRssKb()
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// The step a message belongs to: title k is step 2k - 1, the empty display
// after it step 2k; -1 for the beat.
int fStepOf(const QByteArray &sMess, int iLastTitle)
{
    // The number ends at the comma that fWriteSteps puts after it: "Step 12, first line" gives 12,
    // which is step 23.
    const qsizetype i = sMess.indexOf("Step ");
    if (i >= 0)
        return 2 * sMess.mid(i + 5, 8).split(',').first().toInt() - 1;
    // An empty display carries no number, so it is counted as the step after this device's last
    // title: after 23 comes 24. Before a first title the result is 0, which main drops.
    if (sMess.contains("\"lines\":[]"))
        return iLastTitle + 1;
    return -1;
}

// ---------------------------------------------------------------- the devices

int fDevices(int iPort, int iDevices, int iStalled, const QString &sOut)
{
    // The devices' side: connects, prints "ready" once each device has had its first message,
    // notes arrivals until something happens on standard input, then writes one line per step to
    // sOut for main to read.
    fFilesMost();
    std::vector<int> fds;
    std::vector<kelvofeed::Reader> readers(static_cast<size_t>(iDevices));
    std::vector<int> lastTitle(size_t(iDevices), -1);
    std::vector<bool> seen(size_t(iDevices), false);
    for (int i = 0; i < iDevices; ++i) {
        const int fd = kelvofeed::fOpen(iPort);
        if (fd < 0) {
            std::fprintf(stderr, "device %d could not connect\n", i);
            return 1;
        }
        fds.push_back(fd);
    }
    std::vector<int> stalled;
    // These sockets stay open but are left out of the epoll set, so what the feed sends them is
    // not taken up.
    for (int i = 0; i < iStalled; ++i)
        stalled.push_back(kelvofeed::fOpen(iPort, 2048)); // never read

    const int ep = epoll_create1(EPOLL_CLOEXEC);
    for (int i = 0; i < iDevices; ++i) {
        epoll_event e{};
        e.events = EPOLLIN;
        // The event carries the device's index, not its descriptor, so it leads straight to that
        // device's reader, last title and seen flag. Standard input gets 0xffffffff below, a value
        // outside the device indexes.
        e.data.u32 = quint32(i);
        epoll_ctl(ep, EPOLL_CTL_ADD, fds[size_t(i)], &e);
    }
    // Per step: receive time of the last device, and how many received it.
    std::map<int, std::pair<qint64, int>> steps;
    int iSeen = 0;
    bool bReady = false;
    char buf[65536];
    std::vector<epoll_event> evs(256);
    const int fdIn = 0;
    epoll_event eIn{};
    eIn.events = EPOLLIN;
    eIn.data.u32 = 0xffffffff;
    epoll_ctl(ep, EPOLL_CTL_ADD, fdIn, &eIn);
    for (;;) {
        const int n = epoll_wait(ep, evs.data(), int(evs.size()), 1000);
        // Taken once per wake-up, before anything is read, so the parsing of this batch does not
        // add to its own receive times.
        const qint64 iNow = fMono();
        bool bQuit = false;
        for (int k = 0; k < n; ++k) {
            const quint32 id = evs[size_t(k)].data.u32;
            if (id == 0xffffffff) {
                // Input or its closing both mean stop. The text is not read, and the rest of the
                // batch is still handled before the loop ends.
                bQuit = true;
                continue;
            }
            const ssize_t got = ::recv(fds[id], buf, sizeof buf, 0);
            if (got <= 0) {
                // A closed or failed socket stays readable, so left in the set it would wake the
                // loop again and again.
                epoll_ctl(ep, EPOLL_CTL_DEL, fds[id], nullptr);
                continue;
            }
            QList<QByteArray> messages;
            // TCP keeps no message bounds: one read may bring part of a message or several, which
            // is why each device has its own reader that lives across reads.
            readers[id].fTake(buf, got, messages);
            for (const QByteArray &m : messages) {
                // The first message answers the connection and not a step, so it counts only
                // towards "ready".
                if (!seen[id]) { // the title on air at connection
                    seen[id] = true;
                    ++iSeen;
                    continue;
                }
                const int iStep = fStepOf(m, lastTitle[id]);
                if (iStep < 0)
                    continue;
                // Odd steps are titles. The number is kept so that the empty display that follows
                // can be numbered from it.
                if (iStep % 2 == 1)
                    lastTitle[id] = iStep;
                // Keeps the latest arrival and the count: three devices at 10, 14 and 12 ms leave
                // 14 ms and 3.
                auto &s = steps[iStep];
                s.first = qMax(s.first, iNow);
                s.second += 1;
            }
        }
        // Standard output is a pipe here and so is buffered in blocks; without the flush the
        // parent would go on waiting for this line.
        if (!bReady && iSeen == iDevices) {
            bReady = true;
            std::printf("ready\n");
            std::fflush(stdout);
        }
        if (bQuit)
            break;
    }
    QFile out(sOut);
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    for (const auto &[iStep, s] : steps)
        out.write(QByteArray::number(iStep) + " " + QByteArray::number(s.first) + " "
                  + QByteArray::number(s.second) + "\n");
    return 0;
}

// ---------------------------------------------------------------- the program


// One key Down, timed until its lines are on screen.
double fStep(BenchApp &app, winMain &w, PaintSpy &spy, qint64 &iMono)
{
    // The spy is armed and the clock handed over before the key is pressed, because the lines may
    // be painted while the key press is still being handled.
    spy.fArm();
    app.fDone = [&]() { return spy.fPainted(); };
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : w.winWind;
    QElapsedTimer clock;
    app.dShow = -1;
    app.pClock = &clock;
    // The start from which main measures the devices' delays, taken just before the key goes out.
    iMono = fMono();
    clock.start();
    QTest::keyPress(focus, Qt::Key_Down);
    QCoreApplication::processEvents();
    fServerSync();
    const double dAll = clock.nsecsElapsed() / 1e6;
    // A negative dShow means no paint of the changed lines was noted; the time of the whole step
    // then stands in.
    const double dShow = app.dShow >= 0 ? app.dShow : dAll;
    // The application object outlives this call, while the clock and the spy's callback refer to
    // locals and arguments of it, so both are cleared before returning.
    app.pClock = nullptr;
    app.fDone = nullptr;
    QTest::keyRelease(focus, Qt::Key_Down);
    return dShow;
}

struct Run
{
    std::vector<double> titleShow, emptyShow;
    std::vector<qint64> stepAt; // CLOCK_MONOTONIC of each step, from step 1
    double dCpuPct = 0;
    long iRssKb = 0;
};

// One run of steps at a fixed pace. main calls it twice, without and with devices, so that the two
// results can be compared.
Run fShow(BenchApp &app, winMain &w, PaintSpy &spy, int iSeconds)
{
    Run r;
    // Both runs start from the first row with the same flags, so step 1 shows title 1 each time.
    // The step numbers in fStepOf rest on this.
    w.griText->setCurrentCell(0, 1);
    w.gShow = false;
    w.gShowButt = true;
    fIdle(300);
    // One step per 0.6 s: 60 s give 100 steps, 50 titles and 50 empty displays.
    const int iSteps = iSeconds * 10 / 6;
    const double dCpu0 = fCpuSec();
    QElapsedTimer wall;
    wall.start();
    for (int i = 0; i < iSteps; ++i) {
        // Asked before the key is sent, as the step itself changes this state.
        const bool bTitle = w.gShow || (w.gManu && w.griText->currentRow() == 0);
        qint64 iAt = 0;
        const double d = fStep(app, w, spy, iAt);
        (bTitle ? r.titleShow : r.emptyShow).push_back(d);
        r.stepAt.push_back(iAt);
        // The next step 0.6 s after this one began.
        const qint64 iWait = (i + 1) * 600 - wall.elapsed();
        // The due time counts from the start of the run, so one slow step does not delay the later
        // ones. After the fifth step the next is due at 3,000 ms; at 2,450 ms the wait is 550 ms,
        // and when already late there is none.
        if (iWait > 0)
            fIdle(int(iWait));
    }
    // 100 % is one core kept busy for the whole run, so several threads together can exceed it.
    r.dCpuPct = 100.0 * (fCpuSec() - dCpu0) / (wall.nsecsElapsed() / 1e9);
    r.iRssKb = fRssKb();
    return r;
}

// Nearest-rank percentile, with p above 0: of 100 sorted values, 99 picks the 99th and 100 the
// largest. The vector is passed by value because it is sorted here.
double fPercentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t i = size_t(std::ceil(p / 100.0 * double(v.size()))) - 1;
    return v[std::min(i, v.size() - 1)];
}

// A text file of four-line titles; each names its number, as the devices read it.
QString fWriteSteps(const QString &dir, int iTitles)
{
    const QString path = dir + "/steps.txt";
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // fStepOf depends on this wording: "Step ", the number, then a comma, in the first line only.
    // A backslash parts the lines of a title.
    for (int i = 1; i <= iTitles; ++i)
        file.write(QString("<i>Step %1, first line of four</i>\\Second line, %1, a little longer\\"
                           "Third line with <b>bold</b> words\\Fourth and last line %1\n")
                       .arg(i)
                       .toUtf8());
    return path;
}
} // namespace

int main(int argc, char **argv)
{
    // The devices role is settled before an application object or window exists, so the second
    // process is sockets only. It exits with 2 when arguments are missing.
    if (argc > 1 && QByteArray(argv[1]) == "devices")
        return argc > 5 ? fDevices(atoi(argv[2]), atoi(argv[3]), atoi(argv[4]), argv[5]) : 2;
    const int iSeconds = argc > 1 ? qMax(6, atoi(argv[1])) : 60;
    const int iDevices = argc > 2 ? qMax(1, atoi(argv[2])) : 2000;
    const int iStalled = argc > 3 ? qMax(0, atoi(argv[3])) : 20;

    QTemporaryDir sandbox;
    fSandboxHome(sandbox);
    BenchApp app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    winMain w;
    fShowStart(w);
    // Two titles per second of show, more than the run gets through: 60 s write 120 titles and
    // show 50.
    fOpenConfirmed(w, fWriteSteps(sandbox.path(), iSeconds * 2));
    fStepLook(w);
    int iPort = 0;
    {
        QTcpServer probe;
        // Port 0 lets the system pick a free port. The probe goes out of scope at the end of this
        // block, which frees the port for the feed to listen on.
        probe.listen(QHostAddress::LocalHost, 0);
        iPort = probe.serverPort();
    }
    w.fWebxPort(iPort);
    if (w.gWebxBoun != iPort) {
        std::fprintf(stderr, "the feed could not listen on %d: %s\n", iPort, qPrintable(w.gWebxErro));
        return 1;
    }
    fIdle(200);
    const long iRss0 = fRssKb();
    PaintSpy spy({w.texRow1, w.texRow2, w.texRow3, w.texRow4});
    std::printf("web feed: a step every 0.6 s for %d s, 4-line titles, display %d px, outline %d, "
                "rotation %.1f, grid window %s\n",
                iSeconds, w.texRow1->width(), w.objRow1.outl, w.objRow1.rota,
                w.diaGrid->isVisible() ? "showing" : "NOT showing");

    // Runs before the devices process is started, so its CPU, memory and step times hold nothing
    // of theirs.
    const Run alone = fShow(app, w, spy, iSeconds);

    QProcess devices;
    const QString sOut = sandbox.path() + "/received.txt";
    devices.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    devices.start(QCoreApplication::applicationFilePath(),
                  {"devices", QString::number(iPort), QString::number(iDevices),
                   QString::number(iStalled), sOut});
    QElapsedTimer join;
    join.start();
    // Ends with the first line of output, with the child's exit or after two minutes; in the last
    // two cases the check below finds no "ready".
    while (!devices.canReadLine() && devices.state() != QProcess::NotRunning && join.elapsed() < 120000)
        fIdle(50);
    if (!devices.readLine().startsWith("ready")) {
        std::fprintf(stderr, "the devices did not all connect\n");
        return 1;
    }
    std::printf("  %d devices connected in %.1f s (%d in the program), and %d stalled ones\n",
                iDevices, join.elapsed() / 1000.0, w.objWebx->fHostDevices(), iStalled);
    fIdle(500);
    const long iRssJoin = fRssKb();
    const Run crowd = fShow(app, w, spy, iSeconds);
    // Gives the last step's messages time to arrive before the devices are told to stop.
    fIdle(1000);
    // Read while the stalled devices are still connected, since the figure is what is held for
    // them.
    const qint64 iWaiting = w.objWebx->fHostWaiting();
    devices.write("quit\n");
    devices.closeWriteChannel();
    // The results file is written only after the devices leave their loop, so it is read once they
    // have exited.
    devices.waitForFinished(30000);

    // Step to the last device, from both sides' monotonic clocks.
    QFile got(sOut);
    got.open(QIODevice::ReadOnly);
    std::vector<double> late, lateTitle;
    int iShort = 0; // steps some device never received
    for (const QByteArray &line : got.readAll().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() < 3)
            continue;
        const int iStep = f[0].toInt();
        // Drops step 0 and numbers beyond this run. Step k was sent at stepAt[k - 1], so step 23
        // is compared with entry 22.
        if (iStep < 1 || iStep > int(crowd.stepAt.size()))
            continue;
        const double ms = (f[1].toLongLong() - crowd.stepAt[size_t(iStep - 1)]) / 1e6;
        late.push_back(ms);
        if (iStep % 2 == 1)
            lateTitle.push_back(ms);
        if (f[2].toInt() < iDevices)
            ++iShort;
    }
    std::printf("  step to the last of %d devices, %zu steps (titles and empty displays):\n",
                iDevices, late.size());
    std::printf("    median %.2f ms  99th percentile %.2f ms  worst %.2f ms   (titles only: median "
                "%.2f, 99th %.2f, worst %.2f)\n",
                fPercentile(late, 50), fPercentile(late, 99), fPercentile(late, 100),
                fPercentile(lateTitle, 50), fPercentile(lateTitle, 99), fPercentile(lateTitle, 100));
    std::printf("    steps not received by every device: %d of %zu; budget: 99th percentile 50 ms\n",
                iShort, crowd.stepAt.size());
    std::printf("    held for the stalled devices at the end: %.1f kB in all (one title each at most)\n",
                iWaiting / 1024.0);
    std::printf("  the program (all threads):\n");
    std::printf("    %-34s CPU %5.1f %%   memory %6.1f MB\n", "no device:", alone.dCpuPct,
                alone.iRssKb / 1024.0);
    std::printf("    %-34s CPU %5.1f %%   memory %6.1f MB (%.1f MB when they had joined)\n",
                qPrintable(QString("%1 devices + %2 stalled:").arg(iDevices).arg(iStalled)),
                crowd.dCpuPct, crowd.iRssKb / 1024.0, iRssJoin / 1024.0);
    std::printf("    before either run: %.1f MB\n", iRss0 / 1024.0);
    std::printf("  the display's steps, until the lines are on screen:\n");
    fPrint("title steps, no device", fFigures(alone.titleShow));
    fPrint("title steps, with the devices", fFigures(crowd.titleShow));
    fPrint("empty steps, no device", fFigures(alone.emptyShow));
    fPrint("empty steps, with the devices", fFigures(crowd.emptyShow));
    std::printf("  budget for title steps: worst 8 ms, unchanged by the devices\n");
    return 0;
}
