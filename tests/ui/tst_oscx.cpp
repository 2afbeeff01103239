// SPDX-License-Identifier: GPL-3.0-or-later
// Desk control over OSC in a real winMain: desks made with liblo on this
// machine's loopback send the commands; the timer's commands on a SubRip
// file, where the feedback goes and what it says, a port that cannot be
// listened on, and the settings that say where to listen.
#include "Kelvo_diaButt.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_rowSkin.h"
#include "Kelvo_winMain.h"
#include "kelvo_uiedit.h"
#include "kelvo_uishow.h"
#include "kelvo_uitest.h"

#include <QLabel>
#include <QLineEdit>
#include <QNetworkDatagram>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QVariant>

#include <lo/lo.h>

#include <cstdlib>
#include <cstring>

namespace {
const qint64 kTick = 100 * 1000 * 1000; // one tick of real time, ns

QByteArray fBlock(int iNumb, const char *sTime, const QByteArray &sText)
{
    return QByteArray::number(iNumb) + "\n" + sTime + "\n" + sText + "\n\n";
}

// A desk on the loopback: sends messages built by liblo from its own port
// and reads what comes back as "N|line 1|line 2|line 3|line 4".
class Desk
{
public:
    Desk() { sok.bind(QHostAddress::LocalHost, 0); }

    void send(quint16 iPort, const char *path, const QList<QVariant> &args = {})
    {
        lo_message m = lo_message_new();
        for (const QVariant &a : args) {
            if (a.typeId() == QMetaType::Int)
                lo_message_add_int32(m, a.toInt());
            else if (a.typeId() == QMetaType::Float)
                lo_message_add_float(m, a.toFloat());
            else
                lo_message_add_string(m, a.toString().toUtf8().constData());
        }
        size_t iSize = 0;
        void *data = lo_message_serialise(m, path, nullptr, &iSize);
        sok.writeDatagram(static_cast<const char *>(data), qint64(iSize), QHostAddress::LocalHost,
                          iPort);
        std::free(data);
        lo_message_free(m);
    }

    // The next message heard within five seconds, or "(nothing)".
    QString hear()
    {
        if (!QTest::qWaitFor([this]() { return sok.hasPendingDatagrams(); }, 5000))
            return QStringLiteral("(nothing)");
        QByteArray data = sok.receiveDatagram().data();
        int iResult = 0;
        lo_message m = lo_message_deserialise(data.data(), size_t(data.size()), &iResult);
        if (!m)
            return QStringLiteral("(not OSC)");
        QStringList parts{QString::fromLatin1(lo_get_path(data.data(), data.size())) + ' '
                          + lo_message_get_types(m)};
        lo_arg **argv = lo_message_get_argv(m);
        const char *types = lo_message_get_types(m);
        // Arguments on 4-byte bounds: read as bytes, not through lo_arg.
        for (int k = 0; k < lo_message_get_argc(m); ++k) {
            const char *p = reinterpret_cast<const char *>(argv[k]);
            qint32 iValue = 0;
            std::memcpy(&iValue, p, sizeof iValue);
            parts << (types[k] == LO_INT32 ? QString::number(iValue) : QString::fromUtf8(p));
        }
        lo_message_free(m);
        return parts.join('|');
    }

    bool quiet() const { return !sok.hasPendingDatagrams(); }

private:
    QUdpSocket sok;
};

// A port free on the loopback just now.
quint16 fFreePort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}
} // namespace

class tst_oscx : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void timerCommands();
    void goPlacesTheClock();
    void feedbackGoesToTheLastDesk();
    void feedbackIsWhatTheAudienceReads();
    void floodWaitsItsTurn();
    void cannotListen_data();
    void cannotListen();
    void generalSettingsOnly();

private:
    QString fWrite(const QString &name, const QByteArray &bytes)
    {
        return kelvotest::fWrite(dir, name, bytes);
    }
    void fLoad(const QString &path) { kelvotest::fLoad(w, path); }
    void fLoadSrt()
    {
        fLoad(fWrite("show.srt", fBlock(1, "00:00:01,000 --> 00:00:01,500", "Alpha")
                                     + fBlock(2, "00:00:02,000 --> 00:00:02,250", "Beta")
                                     + fBlock(3, "00:10:00,000 --> 00:10:01,000", "Gamma")));
    }
    winMain *w = nullptr;
    quint16 iPort = 0;
    QTemporaryDir dir;
};

void tst_oscx::initTestCase()
{
    w = new winMain;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
    w->fWindLogoHide();
}

// Each test listens afresh on the loopback.
void tst_oscx::init()
{
    iPort = fFreePort();
    w->fOscxTake(iPort, "127.0.0.1");
    QVERIFY(w->sokOscx);
}

// Play and pause do what Space does where it starts or pauses, and never
// the other; speed and jumps as their keys.
void tst_oscx::timerCommands()
{
    fLoadSrt();
    Desk desk;
    desk.send(iPort, "/kelvo/play");
    QTRY_VERIFY(w->gPlay);
    desk.send(iPort, "/kelvo/play");
    desk.send(iPort, "/kelvo/faster");
    QTRY_COMPARE(w->objAuto.offset(), 1);
    QVERIFY2(w->gPlay, "a second play does not pause");
    // The ticks from the test from here on.
    w->tmrAuto->stop();
    desk.send(iPort, "/kelvo/jump", {QVariant(-0.5f)});
    QTRY_COMPARE(w->objAuto.pendingJump(), -500);
    const int iBefore = w->objAuto.position();
    w->fAutoClokStep(kTick);
    // The jump, and one tick of 100 ms at 1 % faster.
    QCOMPARE(w->objAuto.position(), iBefore - 500 + 101);
    QCOMPARE(w->labJump->text(), QStringLiteral("-0.5"));

    desk.send(iPort, "/kelvo/pause");
    QTRY_VERIFY(!w->gPlay);
    desk.send(iPort, "/kelvo/pause");
    desk.send(iPort, "/kelvo/jump", {QVariant(2)});
    desk.send(iPort, "/kelvo/slower");
    desk.send(iPort, "/kelvo/slower");
    desk.send(iPort, "/kelvo/slower");
    QTRY_COMPARE(w->objAuto.offset(), -2);
    QVERIFY2(!w->gPlay, "a second pause does not start");
    QCOMPARE(w->objAuto.pendingJump(), 0); // paused: no jump
}

// Go to under the timer: the title on air and the clock on its time in, as
// the go-to dialog leaves it.
void tst_oscx::goPlacesTheClock()
{
    fLoadSrt();
    Desk desk;
    desk.send(iPort, "/kelvo/go", {QVariant(2)});
    QCOMPARE(desk.hear(), QStringLiteral("/kelvo/title issss|2|Beta|||"));
    QCOMPARE(w->griText->currentRow(), 2);
    QCOMPARE(w->objAuto.position(), 2000);
    // Past the last title: nothing moves, nothing is heard.
    desk.send(iPort, "/kelvo/go", {QVariant(4)});
    desk.send(iPort, "/kelvo/go", {QVariant(3.0f)});
    QCOMPARE(desk.hear(), QStringLiteral("/kelvo/title issss|3|Gamma|||"));
}

// The feedback goes to the desk that sent the last command, whoever steps.
void tst_oscx::feedbackGoesToTheLastDesk()
{
    fLoad(fWrite("show.txt", "One\nTwo\nThree\n"));
    Desk a, b;
    a.send(iPort, "/kelvo/next");
    QCOMPARE(a.hear(), QStringLiteral("/kelvo/title issss|1|One|||"));
    b.send(iPort, "/kelvo/next");
    QCOMPARE(b.hear(), QStringLiteral("/kelvo/title issss|0||||"));
    w->fButtNext(); // the keyboard's step
    QCOMPARE(b.hear(), QStringLiteral("/kelvo/title issss|2|Two|||"));
    // A, silent meanwhile, hears nothing until it speaks: then where the show is.
    QVERIFY(a.quiet());
    a.send(iPort, "/kelvo/faster");
    QCOMPARE(a.hear(), QStringLiteral("/kelvo/title issss|2|Two|||"));
    QVERIFY(b.quiet());
}

// Style tags and comments are not read out; a hidden display sends its
// title's number with empty lines.
void tst_oscx::feedbackIsWhatTheAudienceReads()
{
    // Listening on every address: an IPv4 desk is answered all the same.
    w->fOscxTake(iPort, QString());
    QVERIFY(w->sokOscx);
    fLoad(fWrite("tags.txt", "<i>Un</i> <cue 12> &amp; deux\\<b>Trois</b>\n"));
    Desk desk;
    desk.send(iPort, "/kelvo/next");
    QCOMPARE(desk.hear(), QStringLiteral("/kelvo/title issss|1|Un & deux|Trois||"));
    desk.send(iPort, "/kelvo/blackout");
    QCOMPARE(desk.hear(), QStringLiteral("/kelvo/title issss|1||||"));
    QVERIFY(!w->fraRows->isVisible());
    w->fRowsShow(-1); // the X key
    QCOMPARE(desk.hear(), QStringLiteral("/kelvo/title issss|1|Un & deux|Trois||"));
}

// Junk from the network is read a burst at a time between the program's
// own events; a command behind it is still carried out. (As many as the
// socket's buffer holds: past that the system drops datagrams, ours too.)
void tst_oscx::floodWaitsItsTurn()
{
    fLoad(fWrite("show.txt", "One\nTwo\n"));
    QUdpSocket junk;
    for (int i = 0; i < 120; ++i)
        junk.writeDatagram(QByteArray(64, char(i)), QHostAddress::LocalHost, iPort);
    Desk desk;
    desk.send(iPort, "/kelvo/next");
    QCOMPARE(desk.hear(), QStringLiteral("/kelvo/title issss|1|One|||"));
    QCOMPARE(kelvotest::fShown(w), QStringLiteral("One"));
}

void tst_oscx::cannotListen_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("taken");
    QTest::newRow("port in use") << "127.0.0.1" << true;
    QTest::newRow("not an address") << "kelvo.local" << false;
    QTest::newRow("not this machine's") << "192.0.2.1" << false;
}

// A clear message, no socket, the settings window says so; the operator's
// next choice listens again.
void tst_oscx::cannotListen()
{
    QFETCH(QString, address);
    QFETCH(bool, taken);
    const quint16 iWant = fFreePort();
    QUdpSocket other;
    if (taken)
        QVERIFY(other.bind(QHostAddress::LocalHost, iWant));
    {
        kelvotest::Boxes boxes;
        w->fOscxTake(iWant, address);
        QTRY_COMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().startsWith(
                     QString("Desk control (OSC) cannot listen on %1, port %2:|")
                         .arg(address)
                         .arg(iWant)),
                 qPrintable(boxes.texts.first()));
    }
    QVERIFY(!w->sokOscx);
    diaSettSkin *S = w->diaSett;
    QCOMPARE(S->labOscxStat->text(), QStringLiteral("Not listening"));
    QCOMPARE(S->spiOscxPort->value(), int(iWant));
    QCOMPARE(S->ediOscxAddr->text(), address);

    // Through the settings window: another port, or an address of this machine.
    if (taken) {
        S->spiOscxPort->setValue(fFreePort());
    } else {
        S->ediOscxAddr->setText("::1");
        emit S->ediOscxAddr->editingFinished();
    }
    QVERIFY(w->sokOscx);
    QCOMPARE(S->labOscxStat->text(), QStringLiteral("Listening"));
    // Port 0 is off.
    S->spiOscxPort->setValue(0);
    QVERIFY(!w->sokOscx);
    QCOMPARE(S->labOscxStat->text(), QStringLiteral("Off"));
}

// Where to listen is the machine's: the general settings say it, never a
// title file's settings or the defaults, which a show opens with.
void tst_oscx::generalSettingsOnly()
{
    const quint16 iGene = fFreePort();
    QFile gene(w->fConfPath(1));
    QVERIFY(gene.open(QIODevice::WriteOnly));
    gene.write("OscPort=" + QByteArray::number(iGene) + "\r\nOscAddr=127.0.0.1\r\n");
    gene.close();
    const QString sShow = fWrite("own.txt", "One\n");
    QFile own(sShow.left(sShow.size() - 4) + ".cfg");
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.write("OscPort=1\r\nOscAddr=::1\r\n");
    own.close();
    w->gFile = sShow;

    for (int iConf : {2, 0}) {
        w->gConf = iConf;
        w->fConfRead();
        QCOMPARE(w->gOscxPort, int(iPort));
        QCOMPARE(w->gOscxAddr, QStringLiteral("127.0.0.1"));
        QVERIFY(w->sokOscx);
    }
    w->gConf = 1;
    w->fConfRead();
    QCOMPARE(w->gOscxPort, int(iGene));
    QVERIFY(w->sokOscx);
    QCOMPARE(w->sokOscx->localPort(), iGene);
    QCOMPARE(w->diaSett->spiOscxPort->value(), int(iGene));
    gene.remove();
}

KELVO_UI_TEST_MAIN(tst_oscx)
#include "tst_oscx.moc"
