// SPDX-License-Identifier: GPL-3.0-or-later
// The web feed: the title on air sent to the audience's phones, its port and
// address on the settings window's General page, and the address as a QR
// code large enough to be scanned from the operator's screen.
#include "Kelvo_winMain.h"

#include "Kelvo_diaButt.h"
#include "Kelvo_diaSett.h"
#include "Kelvo_diaSkin.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_rowSkin.h"
#include "Kelvo_webFeed.h"

#include "FeedText.h"
#include "QrCode.h"

#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QNetworkInterface>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <cstdio>

namespace {
constexpr int kQrcoSide = 420;          // the QR code in its window, px
constexpr int kWebxPortMost = 65535;
const char *const kWebxAddrStyl = "color:#ffffff;";
const char *const kWebxErroStyl = "color:#ff5555;";

// Return in the port box takes the port typed; the box passes the key on
// to the show's commands as before.
class webxPortKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int iKey = static_cast<QKeyEvent *>(event)->key();
            if (iKey == Qt::Key_Return || iKey == Qt::Key_Enter)
                static_cast<QSpinBox *>(watched)->interpretText();
        }
        return false;
    }
};

// The code as a picture: dark modules on white with the quiet zone of four
// modules a reader needs, each module iScale pixels.
QImage fWebxQrcoImag(const QrCode &code, int iScale)
{
    const int iQuiet = 4;
    const int iSide = (code.size + 2 * iQuiet) * iScale;
    QImage img(iSide, iSide, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter paint(&img);
    for (int y = 0; y < code.size; ++y)
        for (int x = 0; x < code.size; ++x)
            if (code.at(x, y))
                paint.fillRect((x + iQuiet) * iScale, (y + iQuiet) * iScale, iScale, iScale,
                               Qt::black);
    return img;
}
} // namespace

// ---------------------------------------------------------------- the controls

void winMain::fWebxCrea()
{
    diaSettSkin *S = diaSett;
    QWidget *P = S->tabGene;
    labWebxPort = fSettLabe(P, "labWebxPort", 360, 190, 140);
    spiWebxPort = new butSpin(P, 360, 212, 0, kWebxPortMost, 1, gWebxPort);
    spiWebxPort->setObjectName("spiWebxPort");
    // A port typed digit by digit is taken once, when it is complete.
    spiWebxPort->setKeyboardTracking(false);
    spiWebxPort->installEventFilter(new webxPortKeys(spiWebxPort));
    spiWebxPort->fSpinFit();
    connect(spiWebxPort, &QSpinBox::valueChanged, this, &winMain::fWebxPort);
    labWebxAddr = new QLabel(P);
    labWebxAddr->setObjectName("labWebxAddr");
    labWebxAddr->setTextFormat(Qt::PlainText);
    labWebxAddr->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Why a port cannot be used may take two lines.
    labWebxAddr->setWordWrap(true);
    const int iX = spiWebxPort->x() + spiWebxPort->width() + 8;
    labWebxAddr->setGeometry(iX, 210, 645 - iX - 4, 28);
    butWebxQrco = fSettTool(P, "butWebxQrco", nullptr, 648, 212);
    // Its picture is a code itself, drawn small: no other sign says "scan me".
    butWebxQrco->setIcon(QIcon(QPixmap::fromImage(
        fWebxQrcoImag(qrEncode("http://kelvo/"), 1).scaled(16, 16, Qt::IgnoreAspectRatio,
                                                          Qt::FastTransformation))));
    connect(butWebxQrco, &QToolButton::clicked, this, &winMain::fWebxQrco);
    fWebxAddrShow();
}

void winMain::fWebxText()
{
    if (labWebxPort) {
        labWebxPort->setText(fL("labWebxPort"));
        labWebxPort->resize(qMax(140, labWebxPort->sizeHint().width()), labWebxPort->height());
    }
    if (butWebxQrco)
        butWebxQrco->setText(fL("butWebxQrco"));
    fWebxAddrShow();
}

void winMain::fWebxPort(int iPort)
{
    gWebxPort = iPort;
    fWebxBind();
}

// Settings read: the box shows the port, and the feed follows it.
void winMain::fWebxTake()
{
    if (spiWebxPort && spiWebxPort->value() != gWebxPort) {
        const QSignalBlocker block(spiWebxPort);
        spiWebxPort->setValue(gWebxPort);
    }
    fWebxBind();
}

void winMain::fWebxBind()
{
    if (gWebxPort < 0 || gWebxPort > kWebxPortMost)
        gWebxPort = 0;
    if (gWebxPort == gWebxBoun && gWebxErro.isEmpty())
        return;
    gWebxErro.clear();
    gWebxBoun = 0;
    if (gWebxPort == 0) {
        if (objWebx)
            objWebx->fHostStop();
    } else {
        if (!objWebx)
            objWebx = new webFeedHost(this);
        QFile page(":/Help/Kelvo_Feed.htm");
        page.open(QIODevice::ReadOnly);
        gWebxLast = fWebxMess();
        const QString sWhy = objWebx->fHostStar(quint16(gWebxPort), page.readAll(), gWebxLast);
        if (sWhy.isEmpty()) {
            gWebxBoun = gWebxPort;
        } else {
            gWebxErro = sWhy;
            std::fprintf(stderr, "kelvo: web feed port %d: %s\n", gWebxPort, qPrintable(sWhy));
        }
    }
    fWebxAddrShow();
    if (diaWebx)
        fWebxQrcoClos();
}

QString winMain::fWebxAddr() const
{
    if (gWebxBoun == 0)
        return {};
    // The address a phone on the house's network reaches: this machine's
    // first address on a network that is up, else its own loopback.
    QString sHost = QStringLiteral("127.0.0.1");
    const auto faces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &face : faces) {
        const auto flags = face.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning)
            || (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &entry : face.addressEntries())
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) {
                sHost = entry.ip().toString();
                return QStringLiteral("http://%1:%2/").arg(sHost).arg(gWebxBoun);
            }
    }
    return QStringLiteral("http://%1:%2/").arg(sHost).arg(gWebxBoun);
}

void winMain::fWebxAddrShow()
{
    if (!labWebxAddr)
        return;
    const bool bErro = !gWebxErro.isEmpty();
    labWebxAddr->setStyleSheet(bErro ? kWebxErroStyl : kWebxAddrStyl);
    QString sText;
    if (bErro)
        sText = fL("msgWebxErro").arg(gWebxPort).arg(gWebxErro);
    else if (gWebxBoun != 0)
        sText = fWebxAddr();
    else
        sText = fL("labWebxNone");
    labWebxAddr->setText(sText);
    labWebxAddr->setToolTip(sText);
    butWebxQrco->setEnabled(gWebxBoun != 0);
}

// ---------------------------------------------------------------- the title on air

// Line iR as the audience reads it: the text the display draws, in runs,
// italics kept as a flag. A hidden line is no line.
FeedLine winMain::fWebxLine(int iR)
{
    FeedLine line;
    const objRows &R = fRowsObj(iR);
    const QLabel *label = fRowsLabe(iR);
    if (!label || label->isHidden() || R.text.isEmpty())
        return line;
    QTextDocument doc;
    doc.setHtml(fRowsTextSafe(R.text));
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b != doc.begin() && !line.isEmpty())
            line.append({QStringLiteral(" "), false});
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid())
                continue;
            const bool bItal = frag.charFormat().fontItalic();
            const QString sText = frag.text();
            if (!line.isEmpty() && line.last().italic == bItal)
                line.last().text += sText;
            else
                line.append({sText, bItal});
        }
    }
    // The display trims the ends too; only blanks are no text.
    if (!line.isEmpty() && line.first().text.trimmed().isEmpty() && line.size() == 1)
        line.clear();
    return line;
}

QByteArray winMain::fWebxMess()
{
    QList<FeedLine> lines;
    // The hidden display (X) shows nothing: nothing goes out.
    if (gRowsShow == 1)
        for (int k = 1; k <= 4; ++k)
            lines.append(fWebxLine(k));
    return feedMessage(lines);
}

// Called wherever the display's text or its visibility changes.
void winMain::fWebxSend()
{
    if (!objWebx || gWebxBoun == 0)
        return;
    // Style changes repaint the lines too: only a new text goes out.
    QString sKey = QString::number(gRowsShow);
    for (int k = 1; k <= 4; ++k) {
        const QLabel *label = fRowsLabe(k);
        sKey += label && !label->isHidden() ? u'|' : u'-';
        sKey += fRowsObj(k).text;
    }
    if (sKey == gWebxKey)
        return;
    gWebxKey = sKey;
    const QByteArray sMess = fWebxMess();
    if (sMess == gWebxLast)
        return;
    gWebxLast = sMess;
    // Sent once the step's pictures are on the screen: the feed's threads
    // then take nothing from the display's own painting.
    if (gWebxPend)
        return;
    gWebxPend = true;
    QTimer::singleShot(0, this, [this]() {
        gWebxPend = false;
        if (objWebx && gWebxBoun != 0)
            objWebx->fHostSend(gWebxLast);
    });
}

// ---------------------------------------------------------------- the QR code

void winMain::fWebxQrco()
{
    if (diaWebx) {
        fWebxQrcoClos();
        return;
    }
    const QString sAddr = fWebxAddr();
    const QrCode code = qrEncode(sAddr.toUtf8());
    if (code.isEmpty())
        return;
    const int iScale = qMax(1, kQrcoSide / (code.size + 8));
    const QImage img = fWebxQrcoImag(code, iScale);
    const int iW = img.width() + 20;
    const int iH = img.height() + 62;
    diaWebx = new diaSkin(winWind, fraMenu, fL("diaWebx"), iW, iH, -1, -1);
    diaWebx->setAttribute(Qt::WA_DeleteOnClose);
    connect(diaWebx, &diaSkin::sClosed, this, &winMain::fWebxQrcoClos);
    auto *pict = new QLabel(diaWebx);
    pict->setObjectName("labWebxQrco");
    pict->setPixmap(QPixmap::fromImage(img));
    pict->setGeometry(10, 32, img.width(), img.height());
    auto *addr = new QLabel(sAddr, diaWebx);
    addr->setTextFormat(Qt::PlainText);
    addr->setAlignment(Qt::AlignCenter);
    addr->setStyleSheet(kWebxAddrStyl);
    addr->setGeometry(0, 36 + img.height(), iW, 22);
    diaWebx->show();
    diaWebx->raise();
}

void winMain::fWebxQrcoClos()
{
    if (diaWebx) {
        diaWebx->disconnect(this);
        diaWebx->close();
    }
    diaWebx = nullptr;
}
