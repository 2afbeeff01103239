// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any datagram to the desk control's reader, as the network would:
// liblo's reading, the command it asks for, and the line written of it.
#include "fuzz_check.h"
#include "Kelvo_oscxWire.h"
#include "OscCommand.h"

#include <cstdint>
#include <cstdlib>

namespace {

using fuzzcheck::check;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static OscNotes notes;
    const oscxWire w = fOscxWireRead(QByteArray(reinterpret_cast<const char *>(data),
                                                qsizetype(size)));
    if (!w.sErro.isEmpty()) {
        check(w.args.isEmpty());
        notes.note(w.address, QByteArray(), w.sErro);
        return 0;
    }
    const OscRequest r = oscRequest(w.address, w.args);
    check((r.command == OscCommand::None) != r.problem.isEmpty());
    if (r.command == OscCommand::Go)
        check(r.title >= 1);
    if (r.command == OscCommand::Jump)
        check(r.jumpMsec >= -kOscJumpMost * 1000 && r.jumpMsec <= kOscJumpMost * 1000);
    const QString sLine = notes.note(w.address, oscTypes(w.args), r.problem);
    // One line, whatever the bytes: nothing that could end it or steer a terminal.
    for (const QChar c : sLine)
        check(c.unicode() >= 0x20 && c.unicode() < 0x7f);
    return 0;
}
