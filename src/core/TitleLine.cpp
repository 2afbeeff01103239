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

// The six style tags, in the order they are balanced and removed.
const char *const kTags[] = {"<b>", "</b>", "<i>", "</i>", "<u>", "</u>"};

// The tag of kTags that begins at pText (holding n units), or -1.
int tagAt(const QChar *pText, qsizetype n)
{
    if (n < 3 || pText[0] != u'<')
        return -1;
    const bool bClose = pText[1] == u'/';
    const qsizetype iKind = bClose ? 2 : 1;
    if (n < iKind + 2 || pText[iKind + 1] != u'>')
        return -1;
    const int iBase = bClose ? 1 : 0;
    switch (pText[iKind].unicode()) {
    case u'b': return iBase;
    case u'i': return 2 + iBase;
    case u'u': return 4 + iBase;
    default: return -1;
    }
}

// Which of the six tags the line holds, one bit each in the order of kTags.
unsigned tagsIn(const QString &line)
{
    unsigned iBits = 0;
    const QChar *pText = line.constData();
    const qsizetype n = line.size();
    for (qsizetype i = line.indexOf(u'<'); i >= 0 && i < n; ++i) {
        if (pText[i] != u'<')
            continue;
        const int t = tagAt(pText + i, n - i);
        if (t >= 0)
            iBits |= 1u << t;
    }
    return iBits;
}

// Closes a section opened on this line, or opens one closed on it.
// Returns true when the line held one tag of the pair without the other.
bool balance(QString &line, unsigned iTags, int iKind, bool &state)
{
    const bool hasOpen = iTags & (1u << (2 * iKind));
    const bool hasClose = iTags & (1u << (2 * iKind + 1));
    if (hasOpen && !hasClose) {
        line.append(QLatin1String(kTags[2 * iKind + 1]));
        state = true;
        return true;
    }
    if (hasClose && !hasOpen) {
        line.prepend(QLatin1String(kTags[2 * iKind]));
        state = false;
        return true;
    }
    return false;
}

// True when a tab or one of the pairs is in the line: only then do the
// replacing passes change anything.
bool hasPairs(const QString &line)
{
    char16_t prev = 0;
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        if (u == u'\t')
            return true;
        switch (prev) {
        case u' ':
            if (u == u' ' || u == u')' || u == u']' || u == u'}')
                return true;
            break;
        case u'(': case u'[': case u'{':
            if (u == u' ')
                return true;
            break;
        case u'<': case u'>':
            if (u == prev)
                return true;
            break;
        default:
            break;
        }
        prev = u;
    }
    return false;
}

} // namespace

QString TitleLineForm::form(const QString &raw)
{
    QString line = raw.trimmed();
    if (hasPairs(line)) {
        line.replace(QLatin1Char('\t'), QLatin1Char(' '));
        for (const auto &pair : kPairs)
            line.replace(QLatin1String(pair[0]), QLatin1String(pair[1]));
    }
    // Adding the tags of one kind never makes a tag of another kind.
    const unsigned iTags = tagsIn(line);
    bool changed = false;
    if (iTags != 0) {
        changed |= balance(line, iTags, 0, m_bold);
        changed |= balance(line, iTags, 1, m_italic);
        changed |= balance(line, iTags, 2, m_underline);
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
    QString text = gridLine.trimmed();
    const qsizetype iFirst = text.indexOf(QLatin1Char('<'));
    if (iFirst < 0)
        return text;
    // Every tag taken out in one pass. Tags never overlap, so when no '<'
    // is left this is what taking out each kind in turn gives; otherwise a
    // '<' left over might close up with what follows once a later kind is
    // gone ("<</b>i>"), and the kinds are taken out in turn.
    QString sOne;
    sOne.reserve(text.size());
    const QChar *pText = text.constData();
    const qsizetype n = text.size();
    bool bLeft = false;
    sOne.append(pText, iFirst);
    for (qsizetype i = iFirst; i < n; ++i) {
        const int t = pText[i] == u'<' ? tagAt(pText + i, n - i) : -1;
        if (t >= 0) {
            i += qstrlen(kTags[t]) - 1;
            continue;
        }
        bLeft |= pText[i] == u'<';
        sOne.append(pText[i]);
    }
    if (!bLeft)
        return sOne;
    for (const char *tag : kTags)
        text.remove(QLatin1String(tag));
    return text;
}
