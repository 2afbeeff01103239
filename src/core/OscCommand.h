// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

// The commands a desk sends over Open Sound Control, each the same command
// as its key, and what is written of the messages that are ignored.

enum class OscCommand {
    None,      // the message is ignored
    Next,      // /kelvo/next: next title or empty title (Down)
    Previous,  // /kelvo/previous (Up)
    Go,        // /kelvo/go N: title N as the grid numbers it (Ctrl+G)
    Blackout,  // /kelvo/blackout: hide or show the display (X)
    Clear,     // /kelvo/clear: the file back at its beginning, asked first (Ctrl+C)
    Play,      // /kelvo/play: the timer started; a text file steps on (Space)
    Pause,     // /kelvo/pause: the timer paused
    Faster,    // /kelvo/faster: timer speed up by 1 % (+)
    Slower,    // /kelvo/slower (-)
    Jump,      // /kelvo/jump S: the timer's clock moved by S seconds, signed
};

// One argument as it came: its type tag and, for the numeric tags (i, h, f,
// d), its value.
struct OscArg
{
    char type = 0;
    double number = 0;
};

struct OscRequest
{
    OscCommand command = OscCommand::None;
    int title = 0;     // Go: the title's number
    int jumpMsec = 0;  // Jump: milliseconds, signed
    QString problem;   // None: why the message is ignored, in a few words
};

// The longest jump a desk may ask for: a day, the clock's whole round.
constexpr double kOscJumpMost = 86400.0;

// Reads one message. The address must be one of the commands' exactly: OSC
// patterns ("/kelvo/*") name no command here, so that one stray message
// cannot fire every command at once. A number is accepted as any of the
// numeric tags (desks differ in what they send), a title number only when
// it is whole.
OscRequest oscRequest(const QByteArray &address, const QList<OscArg> &args);

// The type tags of args, as a message writes them: ",if".
QByteArray oscTypes(const QList<OscArg> &args);

// A message ignored is written once to the standard error: one line per
// address, type tags and problem in a run, so a desk that repeats a wrong
// message, or a flood of junk from the network, cannot fill the log; after
// kMost different lines one more says that the rest go unwritten.
class OscNotes
{
public:
    static constexpr int kMost = 32;
    static constexpr int kAddressMost = 80; // bytes of an address shown

    // The line to write (no line end), or "" when it is not to be written.
    QString note(const QByteArray &address, const QByteArray &types, const QString &problem);

private:
    QSet<QString> m_seen;
    bool m_full = false;
};

// An address as a line of text shows it: printable ASCII as it stands,
// every other byte as \xNN, cut after OscNotes::kAddressMost bytes.
QString oscShown(const QByteArray &bytes);
