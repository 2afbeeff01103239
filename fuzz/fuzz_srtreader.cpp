// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to the SubRip reader, with the widest-lines table and its
// too-wide check switched on, and checks what it hands back.
#include "SrtReader.h"
#include "TextReader.h"
#include "TimeCode.h"
#include "WidestLines.h"
#include "fuzz_reader.h"

using fuzzreader::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzreader::Measured<SrtReader> target(data, size);
    SrtReader &reader = target.reader;

    int titles = 0;
    int stops = 0;
    int lastLine = 0;
    reader.setTitleHandler([&](const SrtTitle &t) {
        ++titles;
        check(t.gridRow == titles);
        check(!t.numberText.isEmpty());
        for (const QString &line : t.lines)
            check(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));
        // Lines follow one another: no gap before a line that is there.
        for (int i = 1; i < SrtTitle::kMaxLines; ++i)
            check(t.lines[i].isEmpty() || !t.lines[i - 1].isEmpty());
        // The clock takes any time text without failing.
        const int in = TimeCode::toMsecs(t.timeIn);
        check(in >= -1 && in < TimeCode::kDay);
    });
    reader.setProblemHandler([&](const QString &p) {
        check(!p.isEmpty() && !p.startsWith(u'|'));
        if (p.endsWith(QLatin1String("STOPPED BEFORE END OF FILE")))
            ++stops;
        const int at = p.indexOf(QLatin1String("(file line "));
        if (at > 0) {
            const int line = p.mid(at + 11, p.indexOf(u')', at) - at - 11).toInt();
            check(line >= lastLine && line >= 1);
            lastLine = line;
        }
    });
    int lastDone = 0;
    int total = -1;
    reader.setProgressHandler([&](int done, int count) {
        check(done == lastDone + 1);
        lastDone = done;
        total = count;
    });

    const SrtReadResult r = reader.readData(target.bytes);
    check(r.opened);
    check(r.titles == titles);
    check(stops <= 1 && r.complete == (stops == 0));
    check(r.linesPerTitle >= 1 && r.linesPerTitle <= SrtTitle::kMaxLines);
    check(lastDone <= r.totalLines && lastLine <= r.totalLines);
    check(total == -1 || total == r.totalLines);
    check(r.complete ? lastDone == r.totalLines : lastDone <= r.totalLines);
    // Both title readers see the same lines in the same bytes.
    TextReader text;
    const TextReadResult t = text.readData(target.bytes);
    check(t.totalLines == r.totalLines && t.titles == r.totalLines);
    check(t.encoding == r.encoding);
    return 0;
}
