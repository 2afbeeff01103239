#pragma once

#include <QString>

// A file that lives beside the title file (its log, its own settings): the
// title path with its last four characters, the extension, replaced by
// sExtension (".log", ".cfg"). When that would name the title file itself
// (a title file called "show.log" asked for its log), sExtension is put
// after the whole title path instead, so writing beside it never replaces
// the titles. Empty when no title file is given.
QString titleSidePath(const QString &sTitleFile, const QString &sExtension);
