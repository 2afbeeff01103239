// SPDX-License-Identifier: GPL-3.0-or-later
#include "QrCode.h"

#include <qrencode.h>

QrCode qrEncode(const QByteArray &text)
{
    QrCode code;
    if (text.isEmpty())
        return code;
    QRcode *q = QRcode_encodeString8bit(text.constData(), 0, QR_ECLEVEL_M);
    if (!q)
        return code;
    code.size = q->width;
    code.dark.resize(q->width * q->width);
    // Bit 0 of each module byte is its colour; the others say what it is for.
    for (int i = 0; i < q->width * q->width; ++i)
        code.dark.setBit(i, q->data[i] & 1);
    QRcode_free(q);
    return code;
}
