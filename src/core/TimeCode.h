// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// Time codes of SubRip files ("hh:mm:ss,mmm") and the play clock's read-out.
// Times are milliseconds since 00:00:00.000; -1 stands for a text that is not
// a time of day, and is earlier than every valid time.
namespace TimeCode {

constexpr int kDay = 24 * 60 * 60 * 1000; // the clock wraps here
constexpr int kInvalid = -1;

// Hours, minutes, seconds and milliseconds read from characters 0-1, 3-4, 6-7
// and 9-11, each as a decimal number (0 when it is not one); the separators
// are not looked at. Hours 99 turn the whole time into 00:00:00.000, so the
// trailing row's "99:99:99,999" gives 0. Any field out of the range of a time
// of day (hours above 23, minutes or seconds above 59, milliseconds above
// 999, or a negative one) gives kInvalid.
int toMsecs(QStringView code);

// The order key of a 12-character time code at offset iFrom of sText: its
// digits HHMMSSmmm read as one integer, fields taken as they stand (minute
// 75 passes). The caller has checked that those places hold digits.
int orderKey(QStringView sText, int iFrom);

// "hh:mm:ss,mmm" for 0 <= msecs; hours take more digits past 99 hours.
// A negative time gives "".
QString format(qint64 msecs);

// The clock read-out "hh:mm:ss" of a time of day; "" for kInvalid.
QString clockText(int msecs);

} // namespace TimeCode
