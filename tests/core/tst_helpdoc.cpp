// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in manual against the keyboard map: every key it names is a real
// key that does something, the keys of one table row give one command, and
// every binding of the map is in the manual.
#include "KeyMap.h"
#include "TitleFile.h"

#include <QFile>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QtTest>

namespace {
// KELVO_TEST_DATA must be a string literal given by the build, since it is joined to the rest of
// the path. The manual is read from the source tree, not from an installed copy.
const QString kManual = QStringLiteral(KELVO_TEST_DATA "/../../src/Help/Kelvo_Help_En.htm");

// Keys that the grid table and the windows take themselves; the keyboard
// map never sees them.
const QStringList kOwnKeys = {"!", "F3", "Ctrl+F", "Ctrl+G", "Esc", "Return", "Tab", "Shift+Tab"};

// One key name from the manual. The text is kept for the look-up in kOwnKeys and for failure
// messages; key and mods are what KeyMap::command() takes.
struct DocKey
{
    QString text;
    int key = 0;
    Qt::KeyboardModifiers mods;
};

// "Ctrl+O", "Shift+Page Up", "Keypad 2", "Down": the key code and modifiers
// they name; key 0 when the name is unknown.
DocKey fParse(const QString &sText)
{
    DocKey k{sText, 0, Qt::NoModifier};
    QString sName = sText;
    if (sName.startsWith("Ctrl+")) {
        k.mods = Qt::ControlModifier;
        sName = sName.mid(5);
    } else if (sName.startsWith("Shift+")) {
        k.mods = Qt::ShiftModifier;
        sName = sName.mid(6);
    } else if (sName.startsWith("Keypad ")) {
        k.mods = Qt::KeypadModifier;
        sName = sName.mid(7);
    }
    static const QHash<QString, int> kNames = {
        {"Space", Qt::Key_Space},       {"Down", Qt::Key_Down},   {"Up", Qt::Key_Up},
        {"Left", Qt::Key_Left},         {"Right", Qt::Key_Right}, {"Home", Qt::Key_Home},
        {"End", Qt::Key_End},           {"Page Up", Qt::Key_PageUp},
        {"Page Down", Qt::Key_PageDown}, {"Esc", Qt::Key_Escape}, {"Return", Qt::Key_Return},
        {"Tab", Qt::Key_Tab},
        {"+", Qt::Key_Plus},            {"-", Qt::Key_Minus},     {".", Qt::Key_Period},
        {"/", Qt::Key_Slash},           {"!", Qt::Key_Exclam},
    };
    static const QRegularExpression kFunc("^F([1-9]|1[0-2])$");
    if (kNames.contains(sName))
        k.key = kNames.value(sName);
    else if (const auto m = kFunc.match(sName); m.hasMatch())
        k.key = Qt::Key_F1 + m.captured(1).toInt() - 1;
    else if (sName.size() == 1 && sName[0] >= 'A' && sName[0] <= 'Z')
        k.key = Qt::Key_A + (sName[0].unicode() - 'A');
    else if (sName.size() == 1 && sName[0] >= '0' && sName[0] <= '9')
        k.key = Qt::Key_0 + (sName[0].unicode() - '0');
    return k;
}

QString fUnescape(QString s)
{
    // The ampersand comes last: "&amp;lt;" must end as the text "&lt;", and replacing it first
    // would turn it into "<".
    return s.replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
}

// The keys named in one table row, or in one paragraph or list item.
struct DocBlock
{
    bool bRow = false; // a table row: one command, given by its keys
    QList<DocKey> keys;
};

// A manual that cannot be opened gives an empty list, which initTestCase() turns into a failure.
QList<DocBlock> fManualKeys()
{
    QFile file(kManual);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString sHtml = QString::fromUtf8(file.readAll());
    // The lazy groups stop at the first closing tag, and the dot must match line breaks because a
    // row may span several lines. A paragraph inside a table row is consumed with the row and does
    // not become a block of its own.
    static const QRegularExpression kBlock("<tr[^>]*>(.*?)</tr>|<p[^>]*>(.*?)</p>|<li>(.*?)</li>",
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression kKbd("<kbd>(.*?)</kbd>");
    QList<DocBlock> blocks;
    for (auto it = kBlock.globalMatch(sHtml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        DocBlock block;
        // Only one of the three groups is filled in a match, so the whole match is used, both to
        // tell a row from the rest and to look for keys.
        block.bRow = m.captured(0).startsWith("<tr");
        for (auto k = kKbd.globalMatch(m.captured(0)); k.hasNext();)
            block.keys.append(fParse(fUnescape(k.next().captured(1)).trimmed()));
        // Text that names no key is dropped, so the count checked in initTestCase() is of blocks
        // with keys.
        if (!block.keys.isEmpty())
            blocks.append(block);
    }
    return blocks;
}

QString fName(KeyMap::Command c)
{
    return QString::fromLatin1(QMetaEnum::fromType<KeyMap::Command>().valueToKey(int(c)));
}
} // namespace

class tst_helpdoc : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyKeyDoesSomething();
    void rowKeysAgree();
    void everyBindingDocumented_data();
    void everyBindingDocumented();
    void sections_data();
    void sections();
    void encodingNames_data();
    void encodingNames();

private:
    // Filled once by initTestCase() and only read by the tests after it.
    QList<DocBlock> blocks;
};

// Qt Test runs this before the other slots and skips them when it fails. Without the check, an
// empty list would let everyKeyDoesSomething() and rowKeysAgree() pass with nothing compared.
void tst_helpdoc::initTestCase()
{
    blocks = fManualKeys();
    QVERIFY2(blocks.size() > 20, "the manual names its keys in <kbd>");
}

void tst_helpdoc::everyKeyDoesSomething()
{
    for (const DocBlock &block : blocks)
        for (const DocKey &k : block.keys) {
            // Comes before the kOwnKeys test, so those keys too must have a name that fParse()
            // knows.
            QVERIFY2(k.key != 0, qPrintable("unknown key name: " + k.text));
            if (kOwnKeys.contains(k.text))
                continue;
            const KeyMap::Command c = KeyMap::command(k.key, k.mods);
            QVERIFY2(c != KeyMap::Command::None && c != KeyMap::Command::Swallow,
                     qPrintable(k.text + " is named but maps nothing"));
        }
}

// A table row is one command: all its keys of the map give that command.
void tst_helpdoc::rowKeysAgree()
{
    for (const DocBlock &block : blocks) {
        if (!block.bRow)
            continue;
        // A key that maps nothing is entered under the name of None, so a row that mixes it with a
        // working key has two commands and fails.
        QMap<QString, QStringList> commands; // command -> the keys that give it
        for (const DocKey &k : block.keys)
            if (!kOwnKeys.contains(k.text))
                commands[fName(KeyMap::command(k.key, k.mods))] << k.text;
        QStringList sSeen;
        for (auto it = commands.cbegin(); it != commands.cend(); ++it)
            sSeen << it.value().join(" ") + " -> " + it.key();
        // None at all is allowed: a row may hold only keys from kOwnKeys.
        QVERIFY2(commands.size() <= 1, qPrintable("one row, several commands: " + sSeen.join("; ")));
    }
}

void tst_helpdoc::everyBindingDocumented_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    const QMetaEnum mods = QMetaEnum::fromType<KeyMap::Mods>();
    // Only the row's main key code is looked for, not keyNumOff: the manual's "Keypad 2" is parsed
    // to the digit's code, which is the form with Num Lock on.
    for (const KeyMap::Row &r : KeyMap::rows()) {
        const Qt::KeyboardModifiers m = r.mods == KeyMap::Mods::Shift  ? Qt::ShiftModifier
                                      : r.mods == KeyMap::Mods::Ctrl   ? Qt::ControlModifier
                                      : r.mods == KeyMap::Mods::Keypad ? Qt::KeypadModifier
                                                                       : Qt::NoModifier;
        const QString name = QString("%1 %2 -> %3")
                                 .arg(mods.valueToKey(int(r.mods)))
                                 .arg(QMetaEnum::fromType<Qt::Key>().valueToKey(r.key))
                                 .arg(fName(r.command));
        QTest::newRow(qPrintable(name)) << int(r.key) << int(m);
    }
}

void tst_helpdoc::everyBindingDocumented()
{
    QFETCH(int, key);
    QFETCH(int, mods);
    bool bFound = false;
    // Key and modifiers must both agree: a manual that names only "Up" does not document Ctrl+Up.
    for (const DocBlock &block : blocks)
        for (const DocKey &k : block.keys)
            bFound = bFound || (k.key == key && int(k.mods) == mods);
    QVERIFY2(bFound, "the manual does not name this key");
}

void tst_helpdoc::sections_data()
{
    QTest::addColumn<QString>("text");
    for (const char *s : {"Controls:", "Settings:", "Supported file formats:", "kelvo.cfg",
                          ".kelvo", "Kelvo_Help.htm", "Kelvo_Lang.txt"})
        QTest::newRow(s) << QString(s);
}

void tst_helpdoc::sections()
{
    QFETCH(QString, text);
    QFile file(kManual);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The search runs over the raw HTML, so a tag or an escaped character inside one of these
    // texts would make it fail.
    QVERIFY(QString::fromUtf8(file.readAll()).contains(text));
}

// Every name the file info window can show for an encoding is explained, in
// the quotes the window's text is given in.
void tst_helpdoc::encodingNames_data()
{
    QTest::addColumn<QString>("name");
    for (TitleEncoding e : {TitleEncoding::Ansi, TitleEncoding::Utf8, TitleEncoding::Utf8Bom,
                            TitleEncoding::Utf16Le, TitleEncoding::Utf16Be,
                            TitleEncoding::Utf32Le, TitleEncoding::Utf32Be})
        QTest::newRow(qPrintable(titleEncodingName(e))) << titleEncodingName(e);
}

void tst_helpdoc::encodingNames()
{
    QFETCH(QString, name);
    QFile file(kManual);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Names may break across the source's lines.
    const QString sText = QString::fromUtf8(file.readAll()).simplified();
    QVERIFY2(sText.contains('"' + name + '"'), qPrintable(name));
}

QTEST_GUILESS_MAIN(tst_helpdoc)
#include "tst_helpdoc.moc"
