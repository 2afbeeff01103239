// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to the language file reader and checks the table it
// builds: keys and texts paired, within their columns, first key wins.
#include "fuzz_check.h"
#include "LangCheck.h"
#include "LangFile.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

using fuzzcheck::check;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const LangTable table = parseLangFile(bytes);
    check(table.codes.size() == table.texts.size());
    check(table.name.size() <= 17);
    for (int i = 0; i < table.size(); ++i) {
        const QString &key = table.codes.at(i);
        const QString &text = table.texts.at(i);
        check(key.size() <= 19 && key == key.trimmed());
        check(text.size() <= 99 && text == text.trimmed());
        // every line end ends an entry, a lone carriage return too
        check(!key.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\r')));
        if (i < 64)
            check(table.lookup(key) == table.texts.at(table.codes.indexOf(key)));
    }
    const QString missing = QStringLiteral("\x01no such key");
    check(table.lookup(missing) == missing);

    // the device entry point reads the same table
    QBuffer buffer(&bytes);
    LangTable fromDevice;
    check(readLangFile(buffer, &fromDevice));
    check(fromDevice.codes == table.codes && fromDevice.texts == table.texts);

    // A file the check passes is one whose entries read as written: a name,
    // keys of one word, and every key asked for present.
    const QStringList asked = table.codes.mid(0, 3);
    const LangFault fault = langFileCheck(bytes, asked);
    check(fault.line >= 0 && fault.sKey.isEmpty() != asked.contains(fault.sKey));
    check(fault.bad() == !fault.sWhy.isEmpty());
    if (!fault.bad()) {
        check(!table.name.isEmpty());
        for (const QString &key : table.codes)
            check(!key.contains(QLatin1Char(' ')) && !key.contains(QLatin1Char('\t')));
    }
    return 0;
}
