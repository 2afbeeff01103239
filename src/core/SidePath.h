// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A file that lives beside the title file (its log, its own settings): the
// title path with the extension of its file name (from the last dot on)
// replaced by sExtension (".log", ".cfg"); a name without an extension gets
// sExtension appended. The side file is always in the title file's folder.
// When it would name the title file itself (a title file called "show.log"
// asked for its log), sExtension is put after the whole title path instead,
// so writing beside it never replaces the titles. Empty when no title file
// is given.
QString titleSidePath(const QString &sTitleFile, const QString &sExtension);
