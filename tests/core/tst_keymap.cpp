// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyMap.h"

#include <QMetaEnum>
#include <QSet>
#include <QtTest>

using KeyMap::Command;

// Checks the keyboard map against a written-out list, documented(), from two sides. One test looks
// up each listed key and expects its command; another walks KeyMap::rows() and compares the whole
// set with the list, so a binding present on one side only fails. The remaining tests cover what
// such a list cannot show: keys and modifier sets that give None or Swallow, letters typed in
// lower case, and which commands go on while a key is held. A new binding therefore needs a row in
// the map and an entry in documented() together.
class TstKeyMap : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: it runs the _data slot first, then the test once per row.
    // Renaming one of a pair without the other leaves QFETCH with no data.
    void mapped_data();
    void mapped();
    void tableIsTheDocumentedMap();
    void unmapped_data();
    void unmapped();
    void lettersIgnoreCase_data();
    void lettersIgnoreCase();
    void repeats_data();
    void repeats();
};

namespace {

// Held as int so that they can be combined with | and put straight into the int columns of the
// test data; the tests turn them back into Qt::KeyboardModifiers for the lookup.
constexpr int kSh = Qt::ShiftModifier;
constexpr int kCt = Qt::ControlModifier;
constexpr int kKp = Qt::KeypadModifier;

// One key code with its exact set of modifiers. A keypad key with two Num Lock forms takes two
// entries, because Qt reports a different key code for each: keypad 8 is Key_8 or Key_Up.
struct Expected
{
    // Names the row in the output of mapped(); the comparison of the whole table builds its own
    // text with entry() and does not use it.
    const char *tag;
    int key;
    int mods;
    Command command;
};

// The documented map, one entry per key code: both Num Lock forms of each
// keypad key.
const QList<Expected> &documented()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid
    // for both tests that read it.
    static const QList<Expected> kList = {
        {"Space", Qt::Key_Space, 0, Command::PlayOrNext},
        {"Down", Qt::Key_Down, 0, Command::Next},
        {"Up", Qt::Key_Up, 0, Command::Prev},
        {"Right", Qt::Key_Right, 0, Command::JumpForward},
        {"Left", Qt::Key_Left, 0, Command::JumpBack},
        {"+", Qt::Key_Plus, 0, Command::Faster},
        {"P", Qt::Key_P, 0, Command::Faster},
        {"-", Qt::Key_Minus, 0, Command::Slower},
        {"M", Qt::Key_M, 0, Command::Slower},
        {"X", Qt::Key_X, 0, Command::ShowHide},
        {"Home", Qt::Key_Home, 0, Command::MoveLeft},
        {"End", Qt::Key_End, 0, Command::MoveRight},
        {"Page Up", Qt::Key_PageUp, 0, Command::MoveUp},
        {"Page Down", Qt::Key_PageDown, 0, Command::MoveDown},
        {"F1", Qt::Key_F1, 0, Command::Help},

        {"Shift and +", Qt::Key_Plus, kSh, Command::Faster},
        {"Shift+Home", Qt::Key_Home, kSh, Command::MoveLeftFast},
        {"Shift+End", Qt::Key_End, kSh, Command::MoveRightFast},
        {"Shift+Page Up", Qt::Key_PageUp, kSh, Command::MoveUpFast},
        {"Shift+Page Down", Qt::Key_PageDown, kSh, Command::MoveDownFast},

        {"Ctrl+C", Qt::Key_C, kCt, Command::ClearGrid},
        {"Ctrl+E", Qt::Key_E, kCt, Command::Edit},
        {"Ctrl+I", Qt::Key_I, kCt, Command::FileInfo},
        {"Ctrl+O", Qt::Key_O, kCt, Command::OpenFile},
        {"Ctrl+Q", Qt::Key_Q, kCt, Command::Quit},
        {"Ctrl+R", Qt::Key_R, kCt, Command::SavePerformed},
        {"Ctrl+S", Qt::Key_S, kCt, Command::Settings},
        {"Ctrl+T", Qt::Key_T, kCt, Command::TestCard},
        {"Ctrl+Z", Qt::Key_Z, kCt, Command::Undo},
        {"Ctrl+Left", Qt::Key_Left, kCt, Command::MoveLeft},
        {"Ctrl+Up", Qt::Key_Up, kCt, Command::MoveUp},
        {"Ctrl+Right", Qt::Key_Right, kCt, Command::MoveRight},
        {"Ctrl+Down", Qt::Key_Down, kCt, Command::MoveDown},

        {"keypad 0, Num Lock on", Qt::Key_0, kKp, Command::PlayOrNext},
        {"keypad 0, Num Lock off", Qt::Key_Insert, kKp, Command::PlayOrNext},
        {"keypad 2, Num Lock on", Qt::Key_2, kKp, Command::Next},
        {"keypad 2, Num Lock off", Qt::Key_Down, kKp, Command::Next},
        {"keypad 8, Num Lock on", Qt::Key_8, kKp, Command::Prev},
        {"keypad 8, Num Lock off", Qt::Key_Up, kKp, Command::Prev},
        {"keypad 6, Num Lock on", Qt::Key_6, kKp, Command::JumpForward},
        {"keypad 6, Num Lock off", Qt::Key_Right, kKp, Command::JumpForward},
        {"keypad 4, Num Lock on", Qt::Key_4, kKp, Command::JumpBack},
        {"keypad 4, Num Lock off", Qt::Key_Left, kKp, Command::JumpBack},
        {"keypad 7, Num Lock on", Qt::Key_7, kKp, Command::MoveLeft},
        {"keypad 7, Num Lock off", Qt::Key_Home, kKp, Command::MoveLeft},
        {"keypad 1, Num Lock on", Qt::Key_1, kKp, Command::MoveRight},
        {"keypad 1, Num Lock off", Qt::Key_End, kKp, Command::MoveRight},
        {"keypad 9, Num Lock on", Qt::Key_9, kKp, Command::MoveUp},
        {"keypad 9, Num Lock off", Qt::Key_PageUp, kKp, Command::MoveUp},
        {"keypad 3, Num Lock on", Qt::Key_3, kKp, Command::MoveDown},
        {"keypad 3, Num Lock off", Qt::Key_PageDown, kKp, Command::MoveDown},
        {"keypad ., Num Lock on", Qt::Key_Period, kKp, Command::ShowHide},
        {"keypad ., Num Lock off", Qt::Key_Delete, kKp, Command::ShowHide},
        {"keypad +", Qt::Key_Plus, kKp, Command::Faster},
        {"keypad -", Qt::Key_Minus, kKp, Command::Slower},
        {"keypad /", Qt::Key_Slash, kKp, Command::Flag},
    };
    return kList;
}

// Goes the opposite way to KeyMap::modsOf, giving real modifiers that belong to a set of the map.
// The table test checks the round trip for each row.
Qt::KeyboardModifiers modifiersOf(KeyMap::Mods mods)
{
    switch (mods) {
    case KeyMap::Mods::None: return Qt::NoModifier;
    case KeyMap::Mods::Shift: return Qt::ShiftModifier;
    case KeyMap::Mods::Ctrl: return Qt::ControlModifier;
    case KeyMap::Mods::Keypad: return Qt::KeypadModifier;
    // Other stands for no single modifier, so Alt serves as an example of it. The switch has no
    // default, which lets a compiler warn when a set is added to the enum.
    case KeyMap::Mods::Other: break;
    }
    return Qt::AltModifier;
}

} // namespace

void TstKeyMap::mapped_data()
{
    // The cells and the QFETCH calls must use the types declared here, which is why key codes and
    // modifiers travel as int.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<Command>("command");
    for (const Expected &e : documented())
        QTest::newRow(e.tag) << e.key << e.mods << e.command;
}

void TstKeyMap::mapped()
{
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(Command, command);
    QCOMPARE(KeyMap::command(key, Qt::KeyboardModifiers(mods)), command);
}

// "Keypad Key_8 Prev": one key code of the map, readable in a failure.
static QString entry(Qt::KeyboardModifiers mods, int key, Command command)
{
    // The modifiers pass through KeyMap::modsOf, so table rows and documented entries are spelled
    // alike and can be compared as plain strings. The arg overload with several strings fills the
    // places in one pass.
    return QString("%1 %2 %3")
        .arg(QMetaEnum::fromType<KeyMap::Mods>().valueToKey(int(KeyMap::modsOf(mods))),
             QMetaEnum::fromType<Qt::Key>().valueToKey(key),
             QMetaEnum::fromType<Command>().valueToKey(int(command)));
}

// The table holds the documented map and nothing else, and no row is hidden
// behind an earlier one for the same key.
void TstKeyMap::tableIsTheDocumentedMap()
{
    // A list and not a set, so that a key entered twice is still visible in the size check at the
    // end.
    QStringList inTable;
    for (const KeyMap::Row &row : KeyMap::rows()) {
        // Must come before modifiersOf is used: a row for Other would be tried with Alt alone,
        // which cannot stand for all the sets Other covers.
        QVERIFY(row.mods != KeyMap::Mods::Other);
        // None and Swallow are results of a lookup that finds no binding, so a row may not carry
        // them.
        QVERIFY(row.command != Command::None && row.command != Command::Swallow);
        // Only keypad keys have a second form.
        QVERIFY(row.mods == KeyMap::Mods::Keypad || row.keyNumOff == KeyMap::kNoKey);
        const Qt::KeyboardModifiers mods = modifiersOf(row.mods);
        QCOMPARE(KeyMap::modsOf(mods), row.mods);
        // Both forms of a keypad key must give the row's command and count as separate entries, as
        // they do in documented(). A row for keypad 8 adds Key_8 and Key_Up, both with Prev.
        for (Qt::Key key : {row.key, row.keyNumOff}) {
            if (key == KeyMap::kNoKey)
                continue;
            // The lookup is asked, not just the row read: if an earlier row took the same key for
            // another command, that command would come back and the comparison would fail.
            QCOMPARE(KeyMap::command(key, mods), row.command);
            inTable << entry(mods, key, row.command);
        }
    }
    QStringList inDocs;
    for (const Expected &e : documented())
        inDocs << entry(Qt::KeyboardModifiers(e.mods), e.key, e.command);
    // As sets, the two sides compare whatever their order. The differences are taken both ways, so
    // a changed command shows up twice: the new binding as extra and the old one as missing.
    const QSet<QString> table(inTable.begin(), inTable.end()), docs(inDocs.begin(), inDocs.end());
    QStringList extra = (table - docs).values(), missing = (docs - table).values();
    // QSet gives its values in no fixed order; sorting keeps the failure message the same from run
    // to run.
    extra.sort();
    missing.sort();
    QVERIFY2(extra.isEmpty(), qPrintable("not documented: " + extra.join(", ")));
    QVERIFY2(missing.isEmpty(), qPrintable("not in the table: " + missing.join(", ")));
    // Catches what the lookup above lets through: two rows with the same key and the same command
    // make equal strings, which the set merges, so the list is longer.
    QCOMPARE(inTable.size(), table.size()); // no key twice
}

// Holds the lookups near the edges of the map, many of them a mapped key with the wrong modifiers.
// The expected command is a column because some rows want Swallow instead of None.
void TstKeyMap::unmapped_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<Command>("command");
    const int alt = Qt::AltModifier, meta = Qt::MetaModifier;

    // Each set of modifiers has its own keys.
    QTest::newRow("Shift+Left") << int(Qt::Key_Left) << kSh << Command::None;
    QTest::newRow("Shift+Down") << int(Qt::Key_Down) << kSh << Command::None;
    QTest::newRow("Shift+X") << int(Qt::Key_X) << kSh << Command::None;
    // P alone is Faster and so is + with Shift, but Shift does not carry over to P: the + has its
    // own Shift entry because many layouts need Shift to type it.
    QTest::newRow("Shift+P") << int(Qt::Key_P) << kSh << Command::None;
    QTest::newRow("Shift+Space") << int(Qt::Key_Space) << kSh << Command::None;
    // The one row here that expects a real command: Ctrl+Up moves the text as Page Up does, where
    // Up alone is Prev.
    QTest::newRow("Ctrl+Up like Page Up") << int(Qt::Key_Up) << kCt << Command::MoveUp;
    QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << kCt << Command::None;
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << kCt << Command::None;
    QTest::newRow("O alone") << int(Qt::Key_O) << 0 << Command::None;
    QTest::newRow("keypad X") << int(Qt::Key_X) << kKp << Command::None;
    QTest::newRow("keypad Space") << int(Qt::Key_Space) << kKp << Command::None;
    // The same code with the keypad modifier is Next, so only the modifier tells the two digits
    // apart.
    QTest::newRow("digit 2 off the keypad") << int(Qt::Key_2) << 0 << Command::None;
    QTest::newRow("/ off the keypad") << int(Qt::Key_Slash) << 0 << Command::None;
    QTest::newRow("Delete off the keypad") << int(Qt::Key_Delete) << 0 << Command::None;

    // Keypad keys that carry nothing.
    QTest::newRow("keypad 5, Num Lock on") << int(Qt::Key_5) << kKp << Command::None;
    QTest::newRow("keypad 5, Num Lock off") << int(Qt::Key_Clear) << kKp << Command::None;
    QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << kKp << Command::None;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << kKp << Command::None;
    QTest::newRow("no key code on the keypad") << int(KeyMap::kNoKey) << kKp << Command::None;
    // Rows outside the keypad hold kNoKey as their second form. A lookup that compared it like a
    // real code would match the first such row and return its command.
    QTest::newRow("no key code") << int(KeyMap::kNoKey) << 0 << Command::None;

    // Other sets of modifiers map nothing.
    QTest::newRow("Alt+X") << int(Qt::Key_X) << alt << Command::None;
    QTest::newRow("Ctrl+Shift+X") << int(Qt::Key_X) << (kCt | kSh) << Command::None;
    QTest::newRow("Meta+X") << int(Qt::Key_X) << meta << Command::None;
    // Ctrl+Q quits, so this fails if the lookup merely tests whether Ctrl is among the modifiers
    // instead of comparing the whole set.
    QTest::newRow("Ctrl+Alt+Q") << int(Qt::Key_Q) << (kCt | alt) << Command::None;
    QTest::newRow("Shift and keypad 2") << int(Qt::Key_2) << (kSh | kKp) << Command::None;
    QTest::newRow("Ctrl and keypad +") << int(Qt::Key_Plus) << (kCt | kKp) << Command::None;
    QTest::newRow("Ctrl+Shift+Home") << int(Qt::Key_Home) << (kCt | kSh) << Command::None;

    // ... except Return, Enter and Tab, which are swallowed there ...
    QTest::newRow("Ctrl+Shift+Return") << int(Qt::Key_Return) << (kCt | kSh) << Command::Swallow;
    QTest::newRow("Alt+Return") << int(Qt::Key_Return) << alt << Command::Swallow;
    // Keypad and Shift together make an Other set, so Enter is swallowed; with the keypad modifier
    // alone, as in the row further up, it gives None.
    QTest::newRow("Shift and keypad Enter") << int(Qt::Key_Enter) << (kSh | kKp) << Command::Swallow;
    QTest::newRow("Alt+Tab") << int(Qt::Key_Tab) << alt << Command::Swallow;
    QTest::newRow("Ctrl+Alt+Tab") << int(Qt::Key_Tab) << (kCt | alt) << Command::Swallow;

    // ... and only there.
    QTest::newRow("Return") << int(Qt::Key_Return) << 0 << Command::None;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << Command::None;
    QTest::newRow("Shift+Return") << int(Qt::Key_Return) << kSh << Command::None;
    QTest::newRow("Shift+Tab") << int(Qt::Key_Tab) << kSh << Command::None;
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << kCt << Command::None;
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << kCt << Command::None;
    // Alt makes this an Other set too, but Escape is not one of the swallowed keys, so it stays
    // None.
    QTest::newRow("Escape with Alt") << int(Qt::Key_Escape) << alt << Command::None;
}

void TstKeyMap::unmapped()
{
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(Command, command);
    QCOMPARE(KeyMap::command(key, Qt::KeyboardModifiers(mods)), command);
}

void TstKeyMap::lettersIgnoreCase_data()
{
    // Only lower case letters a to z belong in this column, since the test works out the upper
    // case form by arithmetic.
    QTest::addColumn<char>("letter");
    QTest::addColumn<int>("mods");
    QTest::addColumn<Command>("command");
    QTest::newRow("x") << 'x' << 0 << Command::ShowHide;
    QTest::newRow("p") << 'p' << 0 << Command::Faster;
    QTest::newRow("m") << 'm' << 0 << Command::Slower;
    QTest::newRow("Ctrl+o") << 'o' << kCt << Command::OpenFile;
    QTest::newRow("Ctrl+q") << 'q' << kCt << Command::Quit;
    QTest::newRow("Ctrl+c") << 'c' << kCt << Command::ClearGrid;
}

// A typed letter comes with the same key code in either case, so both cases
// give the same command.
void TstKeyMap::lettersIgnoreCase()
{
    QFETCH(char, letter);
    QFETCH(int, mods);
    QFETCH(Command, command);
    const Qt::Key lower = QTest::asciiToKey(letter);
    // For 'x' this is 120 - 97 + 65 = 88, which is 'X'.
    const Qt::Key upper = QTest::asciiToKey(char(letter - 'a' + 'A'));
    QCOMPARE(lower, upper);
    // One lookup is enough for both cases, as the two key codes have just been found equal.
    QCOMPARE(KeyMap::command(lower, Qt::KeyboardModifiers(mods)), command);
}

// Each command appears once over both loops, so its enum name serves as a unique row name.
void TstKeyMap::repeats_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<bool>("repeats");
    // The small adjustments go on while their key is held ...
    for (Command c : {Command::MoveLeft, Command::MoveRight, Command::MoveUp, Command::MoveDown,
                      Command::MoveLeftFast, Command::MoveRightFast, Command::MoveUpFast,
                      Command::MoveDownFast, Command::JumpForward, Command::JumpBack,
                      Command::Faster, Command::Slower})
        QTest::newRow(QMetaEnum::fromType<Command>().valueToKey(int(c))) << c << true;
    // ... what changes the show or opens a window acts once per press.
    for (Command c : {Command::PlayOrNext, Command::Next, Command::Prev, Command::ShowHide,
                      Command::ClearGrid, Command::Help, Command::Edit, Command::FileInfo,
                      Command::OpenFile, Command::Quit, Command::Settings, Command::TestCard,
                      Command::Undo, Command::Flag})
        QTest::newRow(QMetaEnum::fromType<Command>().valueToKey(int(c))) << c << false;
}

void TstKeyMap::repeats()
{
    QFETCH(Command, command);
    QFETCH(bool, repeats);
    QCOMPARE(KeyMap::repeats(command), repeats);
}

// Lookups need only key codes, so a QCoreApplication is enough and the tests run without a
// display. The moc output is included below because the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(TstKeyMap)
#include "tst_keymap.moc"
