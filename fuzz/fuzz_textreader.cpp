// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to the text title reader, with the widest-lines table and
// its too-wide check switched on, and checks what it hands back.
#include "TextReader.h"
#include "TitleFile.h"
#include "TitleLine.h"
#include "WidestLines.h"
#include "fuzz_reader.h"

using fuzzreader::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzreader::Measured<TextReader> target(data, size);
    TextReader &reader = target.reader;

    int titles = 0;
    reader.setTitleHandler([&](const TextTitle &t) {
        ++titles;
        for (const QString &line : t.grid)
            check(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));
        check(t.gridRow == titles && t.fileLine == titles);
        check(t.lineCount() >= 1 && t.lineCount() <= TextTitle::kMaxLines);
        check(t.display.size() == t.grid.size());
    });
    reader.setProblemHandler([&](const QString &p) {
        check(p == WidestLines::tooWideText(titles));
    });
    int lastDone = 0;
    reader.setProgressHandler([&](int done, int total) {
        check(done == lastDone + 1 && done <= total);
        lastDone = done;
    });

    const TextReadResult result = reader.readData(target.bytes);
    check(result.opened);
    check(result.titles == titles && result.totalLines == titles);
    // The one encoding decision and line count the progress bar gets.
    check(result.encoding == TitleFile::encoding(target.bytes));
    check(result.totalLines == TitleFile::lineCount(target.bytes));
    check(lastDone == result.totalLines);
    check(result.linesPerTitle >= 1 && result.linesPerTitle <= TextTitle::kMaxLines);
    for (int i = 1; i < WidestLines::kEntries; ++i)
        check(target.widest.lengs()[i] < target.widest.lengs()[i - 1] || target.widest.lengs()[i] == 0);

    // The whole input as one raw line, as a settings line would be formed.
    TitleLineForm form;
    const QString line = QString::fromLatin1(target.bytes);
    const QString formed = form.form(line);
    check(!formed.contains(QLatin1Char('\t')));
    titleDisplayText(formed);
    return 0;
}
