// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What the audience's devices are sent: the title on air as text, never as
// markup. Each display line is a list of runs of text; a run in italics
// says so, every other style is left to the device.
struct FeedRun
{
    QString text;
    bool italic = false;
};
using FeedLine = QList<FeedRun>;

// The most characters of one line a device is sent: more cannot be read on
// a phone, and a title file's runaway line must not be sent to every device.
constexpr qsizetype kFeedLineMost = 1000;

// The message for the title on air, one JSON object on one line:
// {"lines":[[{"t":"Hello "},{"t":"there","i":true}],[]]}. No lines: the
// display is empty or hidden. Runs longer than kFeedLineMost in sum are cut.
QByteArray feedMessage(const QList<FeedLine> &lines);

// The message a device is sent now and then while nothing changes, so that
// it can tell a live feed from a dead network.
QByteArray feedBeat();
