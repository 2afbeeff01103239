// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the fuzz targets of the two title readers share: a check that ends
// the run when it fails, and the input with a reader set up to read it.

#include "WidestLines.h"
#include "fuzz_check.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

namespace fuzzreader {

using fuzzcheck::check;

// The input as bytes, without a copy, and a reader with the widest-lines
// table and its too-wide check switched on: widths of 7 px a character on a
// screen 200 px wide, so that lines of more than 31 characters are too wide.
template <class Reader>
struct Measured
{
    const QByteArray bytes;
    Reader reader;
    WidestLines widest;

    Measured(const uint8_t *data, size_t size)
        : bytes(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)))
    {
        auto width = [](const QString &text) { return int(text.size()) * 7; };
        reader.setWidestLines(&widest, width, width, 200);
    }
};

} // namespace fuzzreader
