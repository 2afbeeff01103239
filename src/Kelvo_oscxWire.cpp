// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_oscxWire.h"

#include <lo/lo.h>

#include <cstdlib>
#include <cstring>

namespace {
// Turns datagrams into oscxWire values and title lines into a datagram, both through liblo.
// Reading ends early with sErro set for a bundle or for bytes liblo refuses; otherwise it fills
// the address and the arguments in order.
template <class T>
T fOscxWireCopy(const char *p)
{
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}
} // namespace

// Takes its own copy because liblo wants a writable buffer.
oscxWire fOscxWireRead(QByteArray data)
{
    oscxWire w;
    if (data.startsWith("#bundle")) {
        w.address = "#bundle";
        w.sErro = QStringLiteral("bundles are not read");
        return w;
    }
    int iResult = 0;
    lo_message m = lo_message_deserialise(data.data(), size_t(data.size()), &iResult);
    if (!m) {
        w.sErro = QStringLiteral("not an OSC message (liblo %1)").arg(iResult);
        return w;
    }
    w.address = lo_get_path(data.data(), data.size());
    const char *types = lo_message_get_types(m);
    lo_arg **argv = lo_message_get_argv(m);
    const int argc = lo_message_get_argc(m);
    for (int k = 0; k < argc; ++k) {
        OscArg a;
        a.type = types[k];
        // The arguments lie in the message on 4-byte bounds, not as lo_arg
        // would be aligned: copied out, never read through the union.
        const char *p = reinterpret_cast<const char *>(argv[k]);
        switch (a.type) {
        case LO_INT32: a.number = fOscxWireCopy<qint32>(p); break;
        // A double holds whole numbers exactly up to 2^53; 9007199254740993 becomes
        // 9007199254740992.
        case LO_INT64: a.number = double(fOscxWireCopy<qint64>(p)); break;
        case LO_FLOAT: a.number = fOscxWireCopy<float>(p); break;
        case LO_DOUBLE: a.number = fOscxWireCopy<double>(p); break;
        // Other types still get an entry, so positions in args match the message; only the type
        // letter is set.
        default: break;
        }
        w.args.append(a);
    }
    // Freed only now, since types and argv point into the message.
    lo_message_free(m);
    return w;
}

QByteArray fOscxWireTitle(int iTitle, const QStringList &sLines)
{
    lo_message m = lo_message_new();
    lo_message_add_int32(m, iTitle);
    for (const QString &s : sLines)
        lo_message_add_string(m, s.toUtf8().constData());
    size_t iSize = 0;
    // With no buffer given, liblo allocates one; the bytes are copied into the QByteArray before
    // std::free releases it.
    void *data = lo_message_serialise(m, "/kelvo/title", nullptr, &iSize);
    lo_message_free(m);
    if (!data)
        return {};
    const QByteArray bytes(static_cast<const char *>(data), qsizetype(iSize));
    std::free(data);
    return bytes;
}
