// SPDX-License-Identifier: GPL-3.0-or-later
// Desk control over Open Sound Control: a stage manager's cue system or a
// control surface sends the same commands as the keys, and hears back which
// title is on the display. The messages' wire form is liblo's; the socket is
// the toolkit's, bound to the one address the operator chose.
#include "Kelvo_winMain.h"

#include "Kelvo_diaButt.h"
#include "Kelvo_diaGrid.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_oscxWire.h"
#include "Kelvo_rowSkin.h"

#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkDatagram>
#include <QSpinBox>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QUdpSocket>

#include <cstdio>

namespace {
// Messages read at one go: a flood from the network waits its turn behind
// the display and the keys.
const int kOscxBurst = 64;
// A control surface shows a few words of a line; a line longer than a
// datagram could carry is cut here.
const int kOscxLineMost = 500;

// A display line as the audience reads it: no style tags, no comments.
QString fOscxLine(const QString &sText)
{
    if (sText.isEmpty())
        return QString();
    return QTextDocumentFragment::fromHtml(fRowsTextSafe(sText)).toPlainText().left(kOscxLineMost);
}
} // namespace

// ---------------------------------------------------------------- listening

void winMain::fOscxTake(int iPort, const QString &sAddr)
{
    if (iPort == gOscxPort && sAddr == gOscxAddr)
        return;
    gOscxPort = iPort;
    gOscxAddr = sAddr;
    fOscxBind();
}

void winMain::fOscxBind()
{
    delete sokOscx;
    sokOscx = nullptr;
    gOscxErro.clear();
    gOscxPeer.clear();
    gOscxLast.clear();
    if (gOscxPort > 0) {
        // Empty: every address of the machine, IPv4 and IPv6.
        QHostAddress host(QHostAddress::Any);
        if (!gOscxAddr.isEmpty() && !host.setAddress(gOscxAddr)) {
            gOscxErro = fL("msgOscxAddr");
        } else {
            auto *sok = new QUdpSocket(this);
            // Not shared: a port another program listens on is refused, not split.
            if (sok->bind(host, quint16(gOscxPort), QAbstractSocket::DontShareAddress)) {
                sokOscx = sok;
                connect(sok, &QUdpSocket::readyRead, this, &winMain::fOscxRead);
            } else {
                gOscxErro = sok->errorString();
                delete sok;
            }
        }
    }
    fOscxStat();
    if (gOscxErro.isEmpty())
        return;
    const QString sWhere = (gOscxAddr.isEmpty() ? QStringLiteral("*") : gOscxAddr) + ", port "
                           + QString::number(gOscxPort);
    // Told once the settings are in force, not inside their reading (the
    // message box writes it to the standard error too).
    const QString sMess = fL("msgOscxFail").arg(sWhere) + "|" + gOscxErro;
    QTimer::singleShot(0, this, [this, sMess]() { fWindMess(sMess, fL("butOkOk"), QString()); });
}

void winMain::fOscxStat()
{
    if (!diaSett || !diaSett->spiOscxPort)
        return;
    diaSettSkin *S = diaSett;
    {
        const QSignalBlocker block(S->spiOscxPort);
        S->spiOscxPort->setValue(gOscxPort);
    }
    if (S->ediOscxAddr->text() != gOscxAddr)
        S->ediOscxAddr->setText(gOscxAddr);
    S->ediOscxAddr->setPlaceholderText(fL("ediOscxAddr"));
    const char *sKey = gOscxPort == 0 ? "labOscxStatOff"
                       : sokOscx      ? "labOscxStatOn"
                                      : "labOscxStatFail";
    S->labOscxStat->setText(fL(sKey));
    S->labOscxStat->setToolTip(gOscxErro);
    S->labOscxStat->setStyleSheet(sokOscx || gOscxPort == 0 ? "color:#ffffff;" : "color:#ff5555;");
}

void winMain::fOscxSettPort(int iPort)
{
    gOscxPort = iPort;
    fOscxBind();
}

void winMain::fOscxSettAddr()
{
    const QString sAddr = diaSett->ediOscxAddr->text().trimmed();
    if (sAddr == gOscxAddr && (sokOscx || gOscxPort == 0))
        return;
    // The same address confirmed again after a failure: tried again.
    gOscxAddr = sAddr;
    fOscxBind();
}

// ---------------------------------------------------------------- commands

void winMain::fOscxNote(const QByteArray &address, const QByteArray &types, const QString &sWhy)
{
    const QString sLine = objOscx.note(address, types, sWhy);
    if (!sLine.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(sLine));
}

void winMain::fOscxRead()
{
    if (!sokOscx)
        return;
    for (int i = 0; i < kOscxBurst && sokOscx->hasPendingDatagrams(); ++i) {
        const QNetworkDatagram d = sokOscx->receiveDatagram();
        if (!d.isValid())
            continue;
        const oscxWire w = fOscxWireRead(d.data());
        if (!w.sErro.isEmpty()) {
            fOscxNote(w.address, QByteArray(), w.sErro);
            continue;
        }
        OscRequest req = oscRequest(w.address, w.args);
        if (req.command == OscCommand::Go && gGridShow && req.title > griText->rowCount() - 2)
            req = {OscCommand::None, 0, 0, QStringLiteral("no title of that number")};
        if (req.command == OscCommand::None) {
            fOscxNote(w.address, oscTypes(w.args), req.problem);
            continue;
        }
        gOscxPeer = d.senderAddress().toString();
        gOscxPeerPort = quint16(d.senderPort());
        // Run from the event loop, as a key is: a command that asks a
        // question waits for its answer there, and the socket reads on.
        QMetaObject::invokeMethod(this, [this, req]() { fOscxRun(req); }, Qt::QueuedConnection);
    }
    if (sokOscx->hasPendingDatagrams())
        QTimer::singleShot(0, this, &winMain::fOscxRead);
}

void winMain::fOscxRun(const OscRequest &req)
{
    switch (req.command) {
    case OscCommand::Next: fButtNext(); break;
    case OscCommand::Previous: fButtPrev(); break;
    case OscCommand::Go:
        // What the go-to dialog does with a number confirmed; with no file
        // loaded there is nothing to go to.
        if (gGridShow && req.title <= griText->rowCount() - 2)
            griText->fGridJump(req.title, 3);
        break;
    case OscCommand::Blackout: fRowsShow(-1); break;
    case OscCommand::Clear: fClearGrid(); break;
    // Space: a SubRip file's timer starts; a text file steps on.
    case OscCommand::Play:
        if (!gAuto)
            fButtNext();
        else if (!gPlay)
            fAutoStar();
        break;
    // Space where it pauses; a text file has nothing to pause.
    case OscCommand::Pause:
        if (gAuto && gPlay)
            fAutoStar();
        break;
    case OscCommand::Faster: fAutoAcce(); break;
    case OscCommand::Slower: fAutoDece(); break;
    case OscCommand::Jump: objAuto.jumpBy(req.jumpMsec); break;
    case OscCommand::None: break;
    }
    // A desk that has just spoken hears what is on air, changed or not.
    fOscxTell(-1);
}

// ---------------------------------------------------------------- feedback

void winMain::fOscxTell(int iRows)
{
    if (iRows >= 0)
        gOscxAirx = iRows > 0 && iRows < gRowsMaxi ? iRows : 0;
    if (!sokOscx || gOscxPeer.isEmpty() || gOscxPend)
        return;
    gOscxPend = true;
    QTimer::singleShot(0, this, &winMain::fOscxSend);
}

// /kelvo/title N "line 1" .. "line 4": N the title on the display (0 none),
// each line as the audience reads it; a hidden display or line is empty.
void winMain::fOscxSend()
{
    gOscxPend = false;
    if (!sokOscx || gOscxPeer.isEmpty())
        return;
    QStringList sLines;
    for (int k = 1; k <= 4; ++k) {
        const QLabel *label = fRowsLabe(k);
        const bool bSeen = gRowsShow == 1 && label && !label->isHidden();
        sLines << (bSeen ? fOscxLine(fRowsObj(k).text) : QString());
    }
    const QByteArray bytes = fOscxWireTitle(gOscxAirx, sLines);
    if (bytes.isEmpty())
        return;
    // Once per change, and once to a desk that has just spoken.
    const QByteArray told =
        gOscxPeer.toUtf8() + ' ' + QByteArray::number(gOscxPeerPort) + ' ' + bytes;
    if (told == gOscxLast)
        return;
    gOscxLast = told;
    sokOscx->writeDatagram(bytes, QHostAddress(gOscxPeer), gOscxPeerPort);
}

// The General page's desk control: port (0 off), address (empty all) and
// whether it listens.
void winMain::fOscxCrea()
{
    diaSettSkin *S = diaSett;
    QWidget *P = S->tabGene;
    S->labOscxPort = fSettLabe(P, "labOscxPort", 10, 190, 200);
    S->spiOscxPort = new butSpin(P, 10, 212, 0, 65535, 1, gOscxPort);
    S->spiOscxPort->setObjectName("spiOscxPort");
    // Typed digits take effect once confirmed, not one by one.
    S->spiOscxPort->setKeyboardTracking(false);
    connect(S->spiOscxPort, &QSpinBox::valueChanged, this, &winMain::fOscxSettPort);
    const int iAddrX = S->spiOscxPort->x() + S->spiOscxPort->width() + 8;
    S->ediOscxAddr = new QLineEdit(gOscxAddr, P);
    S->ediOscxAddr->setObjectName("ediOscxAddr");
    S->ediOscxAddr->setStyleSheet(
        "background-color:#ffffff;color:#000000;border:1px solid #777777;");
    S->ediOscxAddr->setMaxLength(64);
    S->ediOscxAddr->setGeometry(iAddrX, 212, 130, S->spiOscxPort->height());
    connect(S->ediOscxAddr, &QLineEdit::editingFinished, this, &winMain::fOscxSettAddr);
    S->labOscxStat = new QLabel(P);
    S->labOscxStat->setObjectName("labOscxStat");
    const int iStatX = iAddrX + 130 + 8;
    S->labOscxStat->setGeometry(iStatX, 212, 340 - iStatX, S->spiOscxPort->height());
    fOscxStat();
}
