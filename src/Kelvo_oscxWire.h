// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "OscCommand.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The wire form of the desk's messages, read and written by liblo.

// One datagram as read: its address and arguments, or why it is not read
// (sErro; the address is then "#bundle" for a bundle, else empty).
struct oscxWire
{
    QByteArray address;
    QList<OscArg> args;
    QString sErro;
};

oscxWire fOscxWireRead(QByteArray data);

// The datagram of "/kelvo/title N line1 .. line4"; empty if liblo cannot
// make it.
QByteArray fOscxWireTitle(int iTitle, const QStringList &sLines);
