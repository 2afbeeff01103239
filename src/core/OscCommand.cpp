// SPDX-License-Identifier: GPL-3.0-or-later
#include "OscCommand.h"

#include <cmath>
#include <limits>

namespace {

// Turns one received message into a request, or into a refusal with its reason, and words the
// notes about refused messages. oscRequest finds the address in a fixed table, whose number flag
// decides how the arguments are checked, and converts the value only after its range is known. For
// a refused message, OscNotes::note builds a line from the address, the type tags and the reason,
// passing the first two through oscShown, and remembers it to hold back repeats.
struct Address
{
    const char *path;
    OscCommand command;
    bool number; // takes one number; otherwise no argument
};

const Address kAddresses[] = {
    {"/kelvo/next", OscCommand::Next, false},
    {"/kelvo/previous", OscCommand::Previous, false},
    {"/kelvo/go", OscCommand::Go, true},
    {"/kelvo/blackout", OscCommand::Blackout, false},
    {"/kelvo/clear", OscCommand::Clear, false},
    {"/kelvo/play", OscCommand::Play, false},
    {"/kelvo/pause", OscCommand::Pause, false},
    {"/kelvo/faster", OscCommand::Faster, false},
    {"/kelvo/slower", OscCommand::Slower, false},
    {"/kelvo/jump", OscCommand::Jump, true},
};

bool isNumber(char type)
{
    return type == 'i' || type == 'h' || type == 'f' || type == 'd';
}

// The command keeps its default None, which is how a caller tells a refusal from a request.
OscRequest refused(const char *problem)
{
    OscRequest r;
    r.problem = QString::fromLatin1(problem);
    return r;
}

} // namespace

OscRequest oscRequest(const QByteArray &address, const QList<OscArg> &args)
{
    const Address *found = nullptr;
    for (const Address &a : kAddresses)
        if (address == a.path) {
            found = &a;
            break;
        }
    if (!found)
        return refused("unknown address");
    if (!found->number) {
        if (!args.isEmpty())
            return refused("takes no argument");
        OscRequest r;
        r.command = found->command;
        return r;
    }
    if (args.size() != 1)
        return refused("takes one number");
    const OscArg &arg = args.first();
    if (!isNumber(arg.type))
        return refused("takes one number");
    const double dValue = arg.number;
    // This has to come before the range checks: a NaN compares false with everything, so it would
    // pass the jump limit and reach lround.
    if (!std::isfinite(dValue))
        return refused("not a number");
    OscRequest r;
    r.command = found->command;
    if (found->command == OscCommand::Go) {
        if (dValue != std::floor(dValue))
            return refused("title number not whole");
        // The range is checked before the cast, since converting a double outside int's range is
        // undefined. Whether the file has such a title is not known here.
        if (dValue < 1 || dValue > std::numeric_limits<int>::max())
            return refused("no title of that number");
        r.title = int(dValue);
    } else {
        if (std::fabs(dValue) > kOscJumpMost)
            return refused("jump longer than a day");
        // Rounding matters for 32-bit floats: 0.7 arrives as 0.69999999, which truncation would
        // make 699 ms instead of 700. The limit above keeps the product within 86,400,000, which
        // fits an int.
        r.jumpMsec = int(std::lround(dValue * 1000));
    }
    return r;
}

QByteArray oscTypes(const QList<OscArg> &args)
{
    QByteArray types(",");
    for (const OscArg &a : args)
        types += a.type;
    return types;
}

QString oscShown(const QByteArray &bytes)
{
    QString out;
    const int iMost = int(qMin<qsizetype>(bytes.size(), OscNotes::kAddressMost));
    for (int i = 0; i < iMost; ++i) {
        const auto c = static_cast<unsigned char>(bytes.at(i));
        // The backslash is escaped too, as \x5c, so that a written \x41 always stands for a real
        // byte and not for typed text.
        if (c >= 0x20 && c < 0x7f && c != '\\')
            out += QLatin1Char(char(c));
        else
            out += QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
    }
    if (bytes.size() > iMost)
        out += QStringLiteral("...");
    return out;
}

QString OscNotes::note(const QByteArray &address, const QByteArray &types, const QString &problem)
{
    if (m_full)
        return QString();
    // One arg() call with three texts fills all places in a single pass, so a "%3" inside an
    // address is not replaced.
    const QString sLine = QStringLiteral("kelvo: OSC message %1 %2 ignored: %3")
                              .arg(oscShown(address), oscShown(types), problem);
    if (m_seen.contains(sLine))
        return QString();
    // Known lines have returned above, so only the 33rd different line gets here with the set
    // full; it is replaced by the closing notice.
    if (m_seen.size() >= kMost) {
        m_full = true;
        return QStringLiteral("kelvo: further OSC messages ignored are not written");
    }
    m_seen.insert(sLine);
    return sLine;
}
