// SPDX-License-Identifier: GPL-3.0-or-later
#include "FeedText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Builds the JSON messages for the devices: each display line becomes an array of runs that share
// one character budget, and the beat is an empty object.
QByteArray feedMessage(const QList<FeedLine> &lines)
{
    QJsonArray jLines;
    for (const FeedLine &line : lines) {
        QJsonArray jRuns;
        qsizetype iLeft = kFeedLineMost;
        for (const FeedRun &run : line) {
            if (iLeft <= 0)
                break;
            if (run.text.isEmpty())
                continue;
            QJsonObject jRun{{QStringLiteral("t"), run.text.left(iLeft)}};
            if (run.italic)
                jRun.insert(QStringLiteral("i"), true);
            // Subtracts the run's full length, not the cut one: with 10 left, a 50-character run
            // sends 10 and leaves -40, which ends the line.
            iLeft -= run.text.size();
            jRuns.append(jRun);
        }
        jLines.append(jRuns);
    }
    // Empty lines at the end carry nothing a device would show.
    while (!jLines.isEmpty() && jLines.last().toArray().isEmpty())
        jLines.removeLast();
    return QJsonDocument(QJsonObject{{QStringLiteral("lines"), jLines}})
        .toJson(QJsonDocument::Compact);
}

QByteArray feedBeat() { return QByteArrayLiteral("{}"); }
