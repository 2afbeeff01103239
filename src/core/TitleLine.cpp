// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleLine.h"

namespace {

// Each pair is replaced in its own left-to-right pass, so a run of three
// spaces becomes two and "<<<" becomes "<<", as files prepared for the
// program expect.
const char *const kPairs[][2] = {
    {"  ", " "}, {"( ", "("}, {" )", ")"}, {"[ ", "["}, {" ]", "]"},
    {"{ ", "{"}, {" }", "}"}, {"<<", "<"}, {">>", ">"},
};

// Closes a section opened on this line, or opens one closed on it.
// Returns true when the line held one tag of the pair without the other.
bool balance(QString &line, const QString &open, const QString &close, bool &state)
{
    const bool hasOpen = line.contains(open);
    const bool hasClose = line.contains(close);
    if (hasOpen && !hasClose) {
        line.append(close);
        state = true;
        return true;
    }
    if (hasClose && !hasOpen) {
        line.prepend(open);
        state = false;
        return true;
    }
    return false;
}

// True when no tab, pair or tag can be in the line, so forming it changes
// nothing but the carried tags: most lines of a film are like that.
bool plainLine(const QString &line)
{
    char16_t prev = 0;
    for (const QChar c : line) {
        switch (c.unicode()) {
        case u'\t': case u'(': case u')': case u'[': case u']':
        case u'{': case u'}': case u'<': case u'>':
            return false;
        case u' ':
            if (prev == u' ')
                return false;
            break;
        default:
            break;
        }
        prev = c.unicode();
    }
    return true;
}

} // namespace

QString TitleLineForm::form(const QString &raw)
{
    QString line = raw.trimmed();
    bool changed = false;
    if (!plainLine(line)) {
        line.replace(QLatin1Char('\t'), QLatin1Char(' '));
        for (const auto &pair : kPairs)
            line.replace(QLatin1String(pair[0]), QLatin1String(pair[1]));
        changed |= balance(line, QStringLiteral("<b>"), QStringLiteral("</b>"), m_bold);
        changed |= balance(line, QStringLiteral("<i>"), QStringLiteral("</i>"), m_italic);
        changed |= balance(line, QStringLiteral("<u>"), QStringLiteral("</u>"), m_underline);
    }

    // A line that opens or closes a section itself gets no carried tags.
    if (!changed) {
        if (m_bold)
            line = QStringLiteral("<b>") + line + QStringLiteral("</b>");
        if (m_italic)
            line = QStringLiteral("<i>") + line + QStringLiteral("</i>");
        if (m_underline)
            line = QStringLiteral("<u>") + line + QStringLiteral("</u>");
    }
    return line;
}

QString titleDisplayText(const QString &gridLine)
{
    static const char *const kTags[] = {"<b>", "</b>", "<i>", "</i>", "<u>", "</u>"};
    QString text = gridLine.trimmed();
    if (!text.contains(QLatin1Char('<')))
        return text;
    for (const char *tag : kTags)
        text.remove(QLatin1String(tag));
    return text;
}
