// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBitArray>
#include <QByteArray>

// A QR code's modules, row by row: size x size, true for dark. Empty when
// the text does not fit in a code. The picture is the caller's.
struct QrCode
{
    int size = 0;
    QBitArray dark;

    bool isEmpty() const { return size == 0; }
    bool at(int x, int y) const { return dark.testBit(y * size + x); }
};

// The code of a text (an address), at the medium error correction a screen
// photographed by a phone reads well with.
QrCode qrEncode(const QByteArray &text);
