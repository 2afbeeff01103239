// SPDX-License-Identifier: GPL-3.0-or-later
// The readers' width of a title line (sums of kept advances and pair
// adjustments) against the laid-out width, on the test files' lines and on
// generated lines, in the grid and display fonts and others, regular, bold
// and italic, small and large. The two must agree to the pixel: the widest
// lines size the display and the grid.
#include "Kelvo_fileRead.h"
#include "kelvo_uitest.h"

#include "TitleLine.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRandomGenerator>

class tst_linewidth : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sameAsLaidOut_data();
    void sameAsLaidOut();

private:
    QStringList corpus;
};

namespace {
// Words that meet every path: plain Latin, kerned capitals, joined pairs
// (ff, fi, fl, the hooked f), accents up to Latin Extended-B, punctuation,
// tags, and characters that are laid out whole (quotes, dashes, Greek,
// Cyrillic, CJK, soft hyphen, tab, C1 control).
const char *const kWords[] = {
    "AVATAR", "WAVY", "Toyota", "L'Yeux", "-Jo", "office", "fluffy", "affine", "flask", "shelf",
    "fjord", "Effi", "ﬁne", "ƒi", "ƒƒl", "ÀÉÎÕÜ", "àéîõü", "Ça", "va?", "Ærø", "Łódź", "straße",
    "œuvre", "șțăâî", "Ǆemal", "ij", "...", "WWWWWWWW", "a", "never", "tomorrow", "<i>x</i>",
    "<b>Listen</b>", "<u>soothes</u>", "<stage cue>", "Where", "were", "you", "night?", "café.",
    "- Then", "T.V.", "AT&T", "P.S.", "Mr.", "o'clock", "12:30", "1,000", "50%", "$5", "(a)",
    "[x]", "{y}", "«Oui»", "¿Qué?", "¡Ya!", "a\u00a0b", "“quoted”", "it’s", "—", "Ωμέγα",
    "Привет", "日本", "soft\u00adhyphen", "tab\there", "x\u0085y", "Th", "st", "ct", "Qu",
    "VAVA", "Yo", "P,", "F.", "LT", "ty", "\"", "'",
};
} // namespace

void tst_linewidth::initTestCase()
{
    // Every line of the test files, as read, in grid form and as displayed.
    const QDir data(KELVO_TEST_DATA);
    for (const QString &name : data.entryList({"*.txt", "*.srt"}, QDir::Files)) {
        QFile file(data.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        TitleLineForm form;
        for (const QString &text : {QString::fromUtf8(bytes), QString::fromLatin1(bytes)})
            for (const QString &line : text.split('\n'))
                for (const QString &part : line.trimmed().split('\\')) {
                    const QString grid = form.form(part);
                    corpus << part << grid << titleDisplayText(grid);
                }
    }
    // Generated lines of 1 to 12 words, with single and double spaces.
    QRandomGenerator gen(20240611);
    for (int l = 0; l < 3000; ++l) {
        QString line;
        for (int k = 1 + gen.bounded(12); k > 0; --k) {
            if (!line.isEmpty())
                line += gen.bounded(10) == 0 ? "  " : " ";
            line += QString::fromUtf8(kWords[gen.bounded(int(std::size(kWords)))]);
        }
        corpus << line;
    }
    corpus << "" << " " << "  lead and trail  " << QString(300, 'W') << "fi fi fi";
}

void tst_linewidth::sameAsLaidOut_data()
{
    QTest::addColumn<QFont>("font");
    const QString family = QApplication::font().family();
    auto add = [](const QString &name, QFont font) { QTest::newRow(qPrintable(name)) << font; };
    // The grid and display fonts as the program starts with them.
    add("grid font, 9 pt", QFont(family, 9));
    add("display font, 22 pt", QFont(family, 22));
    for (const QString &fam : {family, QString("DejaVu Serif"), QString("DejaVu Sans Mono")})
        for (int pixels : {11, 30, 120})
            for (int face = 0; face < 4; ++face) {
                QFont font(fam);
                font.setPixelSize(pixels);
                font.setBold(face & 1);
                font.setItalic(face & 2);
                add(QString("%1 %2 px%3%4")
                        .arg(QFontInfo(font).family())
                        .arg(pixels)
                        .arg(face & 1 ? " bold" : "")
                        .arg(face & 2 ? " italic" : ""),
                    font);
            }
}

void tst_linewidth::sameAsLaidOut()
{
    QFETCH(QFont, font);
    fileWidth width(font);
    const QFontMetrics laid(font);
    QStringList differ;
    // Twice: the first pass fills the kept advances, the second uses them.
    for (int pass = 0; pass < 2; ++pass)
        for (const QString &line : std::as_const(corpus)) {
            const int exact = line.isEmpty() ? 0 : laid.horizontalAdvance(line);
            const int fast = width.width(line);
            if (fast != exact)
                differ << QString("%1 for %2: '%3'").arg(fast).arg(exact).arg(line);
        }
    QVERIFY2(differ.isEmpty(), qPrintable(QString("%1 lines differ, e.g.\n").arg(differ.size())
                                          + differ.mid(0, 8).join('\n')));
}

KELVO_UI_TEST_MAIN(tst_linewidth)
#include "tst_linewidth.moc"
