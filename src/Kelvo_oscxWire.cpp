// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_oscxWire.h"

#include <lo/lo.h>

#include <cstdlib>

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
        switch (a.type) {
        case LO_INT32: a.number = argv[k]->i; break;
        case LO_INT64: a.number = double(argv[k]->h); break;
        case LO_FLOAT: a.number = argv[k]->f; break;
        case LO_DOUBLE: a.number = argv[k]->d; break;
        default: break;
        }
        w.args.append(a);
    }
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
    void *data = lo_message_serialise(m, "/kelvo/title", nullptr, &iSize);
    lo_message_free(m);
    if (!data)
        return {};
    const QByteArray bytes(static_cast<const char *>(data), qsizetype(iSize));
    std::free(data);
    return bytes;
}
