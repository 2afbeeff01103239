// SPDX-License-Identifier: GPL-3.0-or-later
// The colour, font and file pickers: placement beside the control bar, what
// each hands back, the file filter, the ways of closing, drag and keys.
#include "Kelvo_diaSkin.h"
#include "Kelvo_messSkin.h"
#include "Kelvo_pickSkin.h"
#include "kelvo_uitest.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QToolButton>
#include <QTreeView>
#include <memory>

namespace {
using kelvotest::KeySink;
using kelvotest::Stage;

// The row value that lets one test body run over all three pickers. fMake turns it into a picker,
// and tests such as endings and keyboardOnly branch on it where the file picker or the handed-back
// type differs.
enum Kind { Colo, Font, File };

// The picker is a child of the stage's background. Tests that let it end hold it in a QPointer,
// because the file picker deletes itself afterwards and a plain pointer would dangle.
diaFileSkin *fFileMake(Stage &stage, const QString &title = "Open")
{
    return new diaFileSkin(&stage.back, stage.bar, title, "Folder", "File", "Type",
                           "File not found:", "OK");
}

// The caller owns the result until the picker ends. The starting values matter to other tests:
// keyboardOnly expects "#ffff00" to be the selected colour name.
pickSkin *fMake(Kind kind, Stage &stage)
{
    switch (kind) {
    case Colo:
        return new diaColoSkin(&stage.back, stage.bar, "Text colour", "#ffff00");
    case Font:
        return new diaFontSkin(&stage.back, stage.bar, "Font", QFont("DejaVu Sans", 20));
    case File:
        // File leaves the switch so that the function ends in a return whatever the value of kind.
        break;
    }
    return fFileMake(stage, "Open title file...");
}

// Direct children only, because the toolkit's dialog sits right inside the frame and may hold
// deeper dialogs of its own. Gives null when there is none.
QDialog *fDialOf(pickSkin *pick)
{
    return pick->findChild<QDialog *>(QString(), Qt::FindDirectChildrenOnly);
}

// Matches the whole text exactly, at any depth below the dialog, so it also checks the wording: a
// button with another text or a mnemonic "&" gives null.
QPushButton *fButt(QDialog *dial, const QString &sText)
{
    for (QPushButton *b : dial->findChildren<QPushButton *>())
        if (b->text() == sText)
            return b;
    return nullptr;
}

// Finds a button by what it does in the button box, so it works whatever its text is. The dialog
// must have a button box, since the result of the search is used at once.
QPushButton *fRole(QDialog *dial, QDialogButtonBox::ButtonRole role)
{
    auto *box = dial->findChild<QDialogButtonBox *>();
    for (QAbstractButton *b : box->buttons())
        if (box->buttonRole(b) == role)
            return qobject_cast<QPushButton *>(b);
    return nullptr;
}

// Sends the event straight to the widget and returns once it is handled. The global point is
// worked out from the widget's position at that moment, so the same local point means another
// place on the screen after the frame has moved.
void fMouse(QWidget *w, QEvent::Type type, QPoint local)
{
    // Qt reports a move with no causing button, while the held buttons still include the left one;
    // a drag is recognised by the latter.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, local, w->mapToGlobal(local), button, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Every signal a picker can emit, counted.
struct Spies
{
    QSignalSpy closed;
    // Held by pointer because the signal to watch depends on the picker's class, which is known
    // only inside the constructor.
    std::unique_ptr<QSignalSpy> chosen;
    // Make it after the picker is built, so only later signals count. The records belong to the
    // spies, so they can still be read once the picker has been deleted.
    explicit Spies(pickSkin *pick) : closed(pick, &pickSkin::sClosed)
    {
        if (auto *c = qobject_cast<diaColoSkin *>(pick))
            chosen.reset(new QSignalSpy(c, &diaColoSkin::sColorGet));
        else if (auto *f = qobject_cast<diaFontSkin *>(pick))
            chosen.reset(new QSignalSpy(f, &diaFontSkin::sFontGet));
        else
            chosen.reset(new QSignalSpy(qobject_cast<diaFileSkin *>(pick), &diaFileSkin::sFileGet));
    }
};

// A folder with title files and others, made the working folder while it lives.
struct Folder
{
    QTemporaryDir dir;
    // Initialised before the constructor body runs, so it holds the folder that was current before
    // the change.
    QString before = QDir::currentPath();
    Folder()
    {
        // Three names fit the filter "*.srt *.txt" (a.srt, b.txt and d.SRT, by its suffix in any
        // case). The other three must stay hidden: c.cfg, e.srt.bak, whose last suffix is bak, and
        // f, which has none.
        for (const char *name : {"a.srt", "b.txt", "c.cfg", "d.SRT", "e.srt.bak", "f"}) {
            QFile f(dir.filePath(name));
            f.open(QIODevice::WriteOnly);
            f.write("1\n");
        }
        QDir(dir.path()).mkdir("sub");
        // The file picker opens in the working folder, so this is what makes it list these files.
        QDir::setCurrent(dir.path());
    }
    // The body runs before the members are destroyed, so the process has left the temporary folder
    // by the time it is removed.
    ~Folder() { QDir::setCurrent(before); }
};

// Reads the rows as the view shows them, below its root index, so the dialog's name filter has
// been applied. The toolkit fills the list in the background, so callers must retry until the
// names they expect are there.
QStringList fListed(QFileDialog *dial)
{
    auto *view = dial->findChild<QTreeView *>("treeView");
    QStringList names;
    if (!view || !view->model())
        return names;
    const QModelIndex root = view->rootIndex();
    for (int i = 0; i < view->model()->rowCount(root); ++i)
        names << view->model()->index(i, 0, root).data().toString();
    // Sorted so that the result doesn't depend on the view's order. The sort is by character code,
    // which puts capitals before small letters.
    names.sort();
    return names;
}

// Any box of the toolkit's own that comes up: noted, and closed at once so
// that a test that sees one fails instead of hanging.
class ToolkitBoxes : public QObject
{
public:
    QStringList seen;
    // A filter on the application sees the events of its objects before they do, so a box is
    // caught without knowing beforehand who will open it.
    ToolkitBoxes() { qApp->installEventFilter(this); }
    ~ToolkitBoxes() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *box = qobject_cast<QMessageBox *>(watched)) {
                seen << box->text();
                // Queued, because the box is still being shown here; the rejection runs once its
                // own event loop is turning and ends that loop.
                QMetaObject::invokeMethod(box, &QDialog::reject, Qt::QueuedConnection);
            }
        // The base class returns false, so the event goes on and the box really appears before it
        // is closed.
        return QObject::eventFilter(watched, event);
    }
};

// Makes missing parent folders as well, so "sub/inner.srt" works anywhere. A failed QVERIFY here
// leaves only this helper: the test is marked as failed, but its caller carries on.
void fTouch(const QString &sPath)
{
    QDir().mkpath(QFileInfo(sPath).path());
    QFile f(sPath);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("1\n");
}

QLineEdit *fNameLine(diaFileSkin *pick)
{
    return pick->diaFile->findChild<QLineEdit *>("fileNameEdit");
}

// The window made the active one and a widget in it given the focus at once,
// with no event handled between, so that no other test's window on the
// shared screen takes it away first.
bool fFocus(QWidget *w)
{
    QApplication::setActiveWindow(w->window());
    w->setFocus();
    return w->hasFocus();
}

// A name typed into the name line, which has the focus as it does while the
// operator types (without it the toolkit puts a selected file's bare name there).
bool fNameType(diaFileSkin *pick, const QString &sText)
{
    QLineEdit *edit = fNameLine(pick);
    if (!fFocus(edit))
        return false;
    edit->setText(sText);
    return true;
}

// Resolves links and "..", so two ways of writing one path compare equal, for instance when the
// temporary folder is reached through a link. The path must exist, as a missing one gives an empty
// string.
QString fCanon(const QString &sPath) { return QFileInfo(sPath).canonicalFilePath(); }
} // namespace

// Needed for addColumn and QFETCH to carry a Kind. The macro has to stand at global scope, hence
// its place after the unnamed namespace.
Q_DECLARE_METATYPE(Kind)

class tst_pickers : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs a slot once for each row made by the slot of the same name ending in _data, and
    // once if there is none. The two names must therefore be changed together.
    void placement_data();
    void placement();
    void colourStartsAndHandsBack_data();
    void colourStartsAndHandsBack();
    void fontStartsAndHandsBack_data();
    void fontStartsAndHandsBack();
    void fontOtherChoice();
    void fileLooks();
    void fileListsTitleFilesOnly();
    void fileChoice_data();
    void fileChoice();
    void fileRefusesMissingAndEntersFolders();
    void fileTypedName_data();
    void fileTypedName();
    void fileMissingName_data();
    void fileMissingName();
    void fileListDoubleClick();
    void fileChangesNothing();
    void endings_data();
    void endings();
    void keysPassedOn_data();
    void keysPassedOn();
    void drag_data();
    void drag();
    void keyboardOnly_data();
    void keyboardOnly();
};

// With the bar low on the screen the picker's lower edge rests on it: 1039 - 380 puts the colour
// picker's top at 659. With the bar near the top the picker starts 40 px below the bar's own top,
// at 60.
void tst_pickers::placement_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("barY");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("top");
    QTest::newRow("colour, bar at the bottom") << Colo << 1039 << QSize(500, 380) << 1039 - 380;
    QTest::newRow("font, bar at the bottom") << Font << 1039 << QSize(505, 395) << 1039 - 395;
    QTest::newRow("file, bar at the bottom") << File << 1039 << QSize(642, 307) << 1039 - 307;
    QTest::newRow("colour, bar at the top") << Colo << 20 << QSize(500, 380) << 20 + 40;
    QTest::newRow("file, bar at the top") << File << 20 << QSize(642, 307) << 20 + 40;
}

void tst_pickers::placement()
{
    QFETCH(Kind, kind);
    QFETCH(int, barY);
    QFETCH(QSize, size);
    QFETCH(int, top);
    Stage stage(barY);
    std::unique_ptr<pickSkin> pick(fMake(kind, stage));
    QVERIFY(pick->isVisible());
    // Centred across a 1920 px screen in whole pixels: the 500 px colour picker starts at 710, and
    // the 505 px font picker at 707, the half pixel dropped.
    QCOMPARE(pick->geometry(), QRect(QPoint((1920 - size.width()) / 2, top), size));
    // Equal smallest and largest sizes mean the frame cannot be resized.
    QCOMPARE(pick->minimumSize(), size);
    QCOMPARE(pick->maximumSize(), size);
    QCOMPARE(pick->parentWidget(), &stage.back);
    // The focus must already lie inside the picker when it opens, or the first keys typed would go
    // to the background.
    QVERIFY(pick->isAncestorOf(stage.back.focusWidget()));

    auto *clos = pick->findChild<QToolButton *>("butClos");
    QVERIFY(clos);
    QCOMPARE(clos->geometry(), QRect(size.width() - 22, 7, 16, 16));
    QCOMPARE(pick->labTitl->pos(), QPoint(0, 0));

    // The toolkit's dialog lies inside the frame, below the title line.
    QDialog *dial = fDialOf(pick.get());
    QVERIFY(dial);
    // A QDialog is a window of its own unless its flags are changed, so this shows that it was
    // truly embedded in the frame.
    QVERIFY(!dial->isWindow());
    QVERIFY(dial->isVisible());
    // Leaves 1 px of frame at the left, right and bottom and 30 px at the top: for 500 x 380 the
    // dialog is 498 x 349 and ends at 379.
    QCOMPARE(dial->geometry(), QRect(1, 30, size.width() - 2, size.height() - 31));
    // ... and its content fits there, nothing cut off at the frame's edges.
    const QSize need = dial->minimumSizeHint();
    QVERIFY2(need.width() <= dial->width() && need.height() <= dial->height(),
             qPrintable(QString("needs %1 x %2").arg(need.width()).arg(need.height())));
    // Only the dialog's own visible children are measured; deeper widgets have coordinates
    // relative to their own parents and would not compare.
    for (QWidget *w : dial->findChildren<QWidget *>())
        if (w->isVisible() && w->parentWidget() == dial)
            QVERIFY2(dial->rect().contains(w->geometry()), w->metaObject()->className());
}

void tst_pickers::colourStartsAndHandsBack_data()
{
    // start is the name given to the picker, shown the colour it opens with, chosen the colour
    // then set in the dialog, and handed the name of the colour that comes back.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QColor>("chosen");
    QTest::addColumn<QString>("handed");
    QTest::newRow("yellow") << "#ffff00" << "#ffff00" << QColor("#ffff00") << "#ffff00";
    // The numbers are the same colour in decimal: 18, 171 and 239 are 12, ab and ef in
    // hexadecimal.
    QTest::newRow("other colour chosen") << "#0055aa" << "#0055aa" << QColor(18, 171, 239)
                                         << "#12abef";
    // QColor::name() writes small letters, so #33FF33 comes back as #33ff33. A name that QColor
    // cannot read gives an invalid colour, whose name is #000000.
    QTest::newRow("unreadable name starts black") << "yellowish" << "#000000"
                                                  << QColor("#33FF33") << "#33ff33";
    QTest::newRow("empty name starts black") << "" << "#000000" << QColor("#000000")
                                             << "#000000";
}

void tst_pickers::colourStartsAndHandsBack()
{
    QFETCH(QString, start);
    QFETCH(QString, shown);
    QFETCH(QColor, chosen);
    QFETCH(QString, handed);
    Stage stage;
    // On the stack this must come after the stage, so that it is destroyed first; otherwise its
    // parent, the background, would try to delete it.
    diaColoSkin pick(&stage.back, stage.bar, "Text colour", start);
    QCOMPARE(pick.diaColo->currentColor().name(), shown);
    QVERIFY(pick.diaColo->testOption(QColorDialog::DontUseNativeDialog));
    QVERIFY(fButt(pick.diaColo, "Add to custom"));
    QVERIFY(fButt(pick.diaColo, "Cancel"));
    QPushButton *ok = fButt(pick.diaColo, "Confirm");
    QVERIFY(ok);
    QCOMPARE(ok->iconSize(), QSize(16, 16));

    Spies spies(&pick);
    pick.diaColo->setCurrentColor(chosen);
    ok->click();
    // A choice is reported by the chosen signal alone. sClosed stands for ending without one, so
    // an owner hears exactly one of the two.
    QCOMPARE(spies.closed.count(), 0);
    QCOMPARE(spies.chosen->count(), 1);
    const QColor got = spies.chosen->at(0).at(0).value<QColor>();
    QCOMPARE(got.name(), handed);
    QVERIFY(!pick.isVisible());
}

void tst_pickers::fontStartsAndHandsBack_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    // The toolkit alone would open a plain DejaVu font as its first listed style.
    QTest::newRow("sans") << "DejaVu Sans" << false << false;
    QTest::newRow("sans bold") << "DejaVu Sans" << true << false;
    QTest::newRow("sans italic") << "DejaVu Sans" << false << true;
    QTest::newRow("serif") << "DejaVu Serif" << false << false;
    QTest::newRow("serif bold italic") << "DejaVu Serif" << true << true;
}

void tst_pickers::fontStartsAndHandsBack()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    Stage stage;
    QFont start(family, 20);
    start.setBold(bold);
    start.setItalic(italic);
    diaFontSkin pick(&stage.back, stage.bar, "Font", start);
    QCOMPARE(pick.diaFont->currentFont().family(), family);
    QCOMPARE(pick.diaFont->currentFont().pointSize(), 20);
    QCOMPARE(pick.diaFont->currentFont().bold(), bold);
    QCOMPARE(pick.diaFont->currentFont().italic(), italic);
    QVERIFY(pick.diaFont->testOption(QFontDialog::DontUseNativeDialog));
    QVERIFY(!pick.diaFont->isSizeGripEnabled());
    QVERIFY(fButt(pick.diaFont, "Cancel"));
    QPushButton *ok = fButt(pick.diaFont, "Confirm");
    QVERIFY(ok);

    // Confirmed unchanged: the same font comes back.
    Spies spies(&pick);
    ok->click();
    QCOMPARE(spies.closed.count(), 0);
    QCOMPARE(spies.chosen->count(), 1);
    const QFont got = spies.chosen->at(0).at(0).value<QFont>();
    QCOMPARE(got.family(), family);
    QCOMPARE(got.pointSize(), 20);
    QCOMPARE(got.bold(), bold);
    QCOMPARE(got.italic(), italic);
    QVERIFY(!pick.isVisible());

    // No style name rides along, so a later bold (a <b> in a title) still takes.
    QCOMPARE(got.styleName(), QString());
    // Rows that start bold have nothing to gain from setBold, so only the others are tried.
    if (!bold) {
        QFont boldened(got);
        boldened.setBold(true);
        const QString text = "Hello wonderful world";
        // The bold DejaVu faces are wider than the plain ones, so a longer line proves that a bold
        // face was really found, where bold() would only repeat the request.
        QVERIFY(QFontMetrics(boldened).horizontalAdvance(text)
                > QFontMetrics(got).horizontalAdvance(text));
    }
}

void tst_pickers::fontOtherChoice()
{
    Stage stage;
    diaFontSkin pick(&stage.back, stage.bar, "Font", QFont("DejaVu Serif", 20));
    Spies spies(&pick);
    // Family, size and weight all differ from the starting font, so none of them can pass by being
    // left as it was.
    QFont wanted("DejaVu Sans Mono", 31);
    wanted.setBold(true);
    pick.diaFont->setCurrentFont(wanted);
    fButt(pick.diaFont, "Confirm")->click();
    QCOMPARE(spies.chosen->count(), 1);
    const QFont got = spies.chosen->at(0).at(0).value<QFont>();
    QCOMPARE(got.family(), QString("DejaVu Sans Mono"));
    QCOMPARE(got.pointSize(), 31);
    QVERIFY(got.bold());
    QVERIFY(!got.italic());
}

void tst_pickers::fileLooks()
{
    Folder folder;
    Stage stage;
    // Held by QPointer, so the delete at the end does nothing if the picker has already gone.
    QPointer<diaFileSkin> pick = fFileMake(stage, "Open title file...");
    QFileDialog *dial = pick->diaFile;
    QCOMPARE(pick->labTitl->text(), QString("Open title file..."));
    QVERIFY(dial->testOption(QFileDialog::DontUseNativeDialog));
    QCOMPARE(dial->fileMode(), QFileDialog::ExistingFile);
    QCOMPARE(dial->acceptMode(), QFileDialog::AcceptOpen);
    QCOMPARE(dial->viewMode(), QFileDialog::Detail);
    QVERIFY(!dial->isSizeGripEnabled());
    // The 307 px frame less the 30 px title line and the 1 px lower edge.
    QCOMPARE(dial->height(), 276);
    QCOMPARE(dial->nameFilters(), QStringList({"Supported (*.srt *.txt)"}));
    QCOMPARE(dial->labelText(QFileDialog::LookIn), QString("Folder"));
    QCOMPARE(dial->labelText(QFileDialog::FileName), QString("File"));
    QCOMPARE(dial->labelText(QFileDialog::FileType), QString("Type"));
    // labelText only gives back the setting; the label widgets are read as well to see that the
    // texts reached the screen.
    QCOMPARE(dial->findChild<QLabel *>("lookInLabel")->text(), QString("Folder"));
    QCOMPARE(dial->findChild<QLabel *>("fileNameLabel")->text(), QString("File"));
    QCOMPARE(dial->findChild<QLabel *>("fileTypeLabel")->text(), QString("Type"));

    // The buttons keep their own texts, also after the selection has changed.
    QPushButton *ok = fRole(dial, QDialogButtonBox::AcceptRole);
    QPushButton *cancel = fRole(dial, QDialogButtonBox::RejectRole);
    QCOMPARE(ok->text(), QString("Confirm"));
    QCOMPARE(cancel->text(), QString("Cancel"));
    dial->findChild<QLineEdit *>("fileNameEdit")->setText("b.txt");
    QTRY_COMPARE(ok->text(), QString("Confirm"));
    // A folder is the harder case: the toolkit relabels its accept button according to whether a
    // file or a folder is selected.
    dial->selectFile("sub");
    QTRY_COMPARE(ok->text(), QString("Confirm"));
    QCOMPARE(cancel->text(), QString("Cancel"));
    delete pick;
}

void tst_pickers::fileListsTitleFilesOnly()
{
    Folder folder;
    Stage stage;
    // A picker that went elsewhere does not change where the next one starts.
    {
        QPointer<diaFileSkin> first = fFileMake(stage);
        // The toolkit can carry the last folder shown over to its next file dialog, which would
        // otherwise open in the home folder here.
        first->diaFile->setDirectory(QDir::homePath());
        delete first;
    }
    QPointer<diaFileSkin> pick = fFileMake(stage);
    QCOMPARE(QFileInfo(pick->diaFile->directory().absolutePath()).canonicalFilePath(),
             QFileInfo(folder.dir.path()).canonicalFilePath());
    // Folders to move about in, and the title files whatever the case of their suffix.
    QTRY_COMPARE(fListed(pick->diaFile), QStringList({"a.srt", "b.txt", "d.SRT", "sub"}));
    delete pick;
}

void tst_pickers::fileChoice_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("subrip") << "a.srt";
    QTest::newRow("text") << "b.txt";
    QTest::newRow("upper-case suffix") << "d.SRT";
}

void tst_pickers::fileChoice()
{
    QFETCH(QString, typed);
    Folder folder;
    Stage stage;
    QPointer<diaFileSkin> pick = fFileMake(stage);
    Spies spies(pick);
    pick->diaFile->findChild<QLineEdit *>("fileNameEdit")->setText(typed);
    QPushButton *ok = fRole(pick->diaFile, QDialogButtonBox::AcceptRole);
    // The button is enabled only when the dialog has matched the name against its list, which is
    // filled in the background, so the test has to wait for it.
    QTRY_VERIFY(ok->isEnabled());
    ok->click();
    QCOMPARE(spies.closed.count(), 0);
    QCOMPARE(spies.chosen->count(), 1);
    const QString path = spies.chosen->at(0).at(0).toString();
    QVERIFY(QFileInfo(path).isAbsolute());
    QCOMPARE(QFileInfo(path).canonicalFilePath(),
             QFileInfo(folder.dir.filePath(typed)).canonicalFilePath());
    // The file picker goes away once it has ended.
    QTRY_VERIFY(pick.isNull());
    // Counted again after the deletion, as tearing the picker down must not report a second
    // ending.
    QCOMPARE(spies.closed.count(), 0);
    QCOMPARE(spies.chosen->count(), 1);
}

void tst_pickers::fileRefusesMissingAndEntersFolders()
{
    Folder folder;
    Stage stage;
    QPointer<diaFileSkin> pick = fFileMake(stage);
    Spies spies(pick);
    QLineEdit *edit = pick->diaFile->findChild<QLineEdit *>("fileNameEdit");
    QPushButton *ok = fRole(pick->diaFile, QDialogButtonBox::AcceptRole);

    // A name that is not there cannot be confirmed.
    edit->setText("missing.srt");
    QTRY_VERIFY(!ok->isEnabled());
    // A click on a disabled button does nothing, so the picker must still be there.
    ok->click();
    QVERIFY(pick->isVisible());
    // Return in the name line still tries; the program's own box says the file is not there.
    bool notice = false;
    // Must be set up before Return is pressed: the box is modal and comes up inside the key press,
    // and notice is checked straight after it.
    kelvotest::fAnswerModal("OK", nullptr, [&notice](QWidget *) { notice = true; });
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(notice);
    QVERIFY(pick->isVisible());

    // Confirming a folder goes into it.
    edit->setText("sub");
    QTRY_VERIFY(ok->isEnabled());
    ok->click();
    QTRY_COMPARE(QFileInfo(pick->diaFile->directory().absolutePath()).canonicalFilePath(),
                 QFileInfo(folder.dir.filePath("sub")).canonicalFilePath());
    QVERIFY(pick->isVisible());
    QCOMPARE(spies.closed.count(), 0);
    QCOMPARE(spies.chosen->count(), 0);
    delete pick;
}

void tst_pickers::fileTypedName_data()
{
    // shown: the folder the picker shows; typed: "@" stands for the title
    // folder's full path; chosen: the file handed back ("~" the home
    // folder), or entered: the folder gone into ("." the title folder).
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("entered");
    // Just one of chosen and entered is filled in a row; the test takes an empty chosen to mean
    // that a folder is entered.
    QTest::newRow("quote in the name") << "" << "say \"hi\".srt" << "say \"hi\".srt" << "";
    // This is one file whose name holds the quotes. The toolkit by itself reads quoted names as a
    // list, and a.srt and b.txt both exist in the folder, so splitting would find the wrong files.
    QTest::newRow("quoted names are one name")
        << "" << "\"a.srt\" \"b.txt\"" << "\"a.srt\" \"b.txt\"" << "";
    QTest::newRow("relative to the folder shown") << "sub" << "inner.srt" << "sub/inner.srt" << "";
    // The way up is taken from the folder shown, not the working folder: sub/../b.txt is b.txt in
    // the title folder.
    QTest::newRow("up from the folder shown") << "sub" << "../b.txt" << "b.txt" << "";
    QTest::newRow("full path") << "sub" << "@/a.srt" << "a.srt" << "";
    QTest::newRow("home folder") << "" << "~/kelvo_home.srt" << "~/kelvo_home.srt" << "";
    QTest::newRow("folder with a quote") << "" << "my \"docs\"" << "" << "my \"docs\"";
    QTest::newRow("parent folder") << "sub" << ".." << "" << ".";
}

void tst_pickers::fileTypedName()
{
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QFETCH(QString, entered);
    Folder folder;
    for (const char *name : {"say \"hi\".srt", "\"a.srt\" \"b.txt\"", "sub/inner.srt"})
        fTouch(folder.dir.filePath(name));
    QDir(folder.dir.path()).mkdir("my \"docs\"");
    const QString home = QDir::homePath() + "/kelvo_home.srt";
    fTouch(home);
    // Turns a row's expectation into a full path: "~/kelvo_home.srt" loses its "~" and gets the
    // home folder in front, while other names are taken from the title folder.
    const auto fWhere = [&](const QString &s) {
        return s.startsWith("~/") ? QDir::homePath() + s.mid(1) : folder.dir.filePath(s);
    };

    Stage stage;
    ToolkitBoxes boxes;
    QPointer<diaFileSkin> pick = fFileMake(stage);
    Spies spies(pick);
    if (!shown.isEmpty())
        pick->diaFile->setDirectory(folder.dir.filePath(shown));
    // The temporary folder's path is known only now, so the row holds "@": "@/a.srt" becomes that
    // path followed by "/a.srt".
    if (typed.startsWith("@"))
        typed = folder.dir.path() + typed.mid(1);
    QVERIFY(fNameType(pick, typed));
    QPushButton *ok = fRole(pick->diaFile, QDialogButtonBox::AcceptRole);
    QTRY_VERIFY(ok->isEnabled());
    ok->click();

    QCOMPARE(boxes.seen, QStringList());
    QCOMPARE(spies.closed.count(), 0);
    if (!chosen.isEmpty()) {
        QCOMPARE(spies.chosen->count(), 1);
        const QString path = spies.chosen->at(0).at(0).toString();
        QVERIFY(QFileInfo(path).isAbsolute());
        // No "." or ".." may be left in what is handed back, so "../b.txt" typed in sub arrives as
        // the plain path of b.txt.
        QCOMPARE(path, QDir::cleanPath(path));
        QCOMPARE(fCanon(path), fCanon(fWhere(chosen)));
        QTRY_VERIFY(pick.isNull());
    } else {
        QCOMPARE(spies.chosen->count(), 0);
        QTRY_COMPARE(fCanon(pick->diaFile->directory().absolutePath()),
                     fCanon(folder.dir.filePath(entered)));
        // The folder's name must not stay behind, or the next confirmation would look for it
        // inside the folder just entered.
        QCOMPARE(fNameLine(pick)->text(), QString());
        QVERIFY(pick->isVisible());
        delete pick;
    }
    QFile::remove(home);
}

void tst_pickers::fileMissingName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("not there") << "missing.srt";
    // a.srt is there; the name with its quotes is not.
    QTest::newRow("quoted name") << "\"a.srt\"";
    QTest::newRow("quote inside") << "x\"y.srt";
    QTest::newRow("folder not there") << "nowhere/a.srt";
}

void tst_pickers::fileMissingName()
{
    QFETCH(QString, typed);
    Folder folder;
    Stage stage;
    ToolkitBoxes boxes;
    QPointer<diaFileSkin> pick = fFileMake(stage);
    Spies spies(pick);
    QLineEdit *edit = fNameLine(pick);
    QVERIFY(fNameType(pick, typed));
    QTRY_VERIFY(!fRole(pick->diaFile, QDialogButtonBox::AcceptRole)->isEnabled());

    // The program's own box, on the background beside the bar, names the file.
    bool skinned = false;
    QWidget *owner = nullptr;
    QString text;
    QPointer<QTimer> poll = kelvotest::fAnswerModal("OK", nullptr, [&](QWidget *w) {
        // Only the program's own kind of box sets skinned, so another modal box leaves it false
        // and the test fails below.
        if (auto *box = qobject_cast<messSkin *>(w)) {
            skinned = true;
            // Copied out while the box is up, because it may be gone by the time the key press
            // returns.
            owner = box->parentWidget();
            text = box->labMess->text();
        }
    });
    QTest::keyClick(edit, Qt::Key_Return);
    // The answering timer may have ended by itself; the QPointer is then null and this does
    // nothing. If no box came, it stops the timer from answering a later one.
    delete poll;
    QVERIFY(skinned);
    QCOMPARE(owner, &stage.back);
    // The full path is shown, built from the folder on view: "nowhere/a.srt" is reported below the
    // title folder although that subfolder doesn't exist.
    QCOMPARE(text, "File not found:\n" + QDir::cleanPath(folder.dir.filePath(typed)));
    QCOMPARE(boxes.seen, QStringList());

    // The picker stays, with the name as typed, to be put right.
    QVERIFY(pick->isVisible());
    QCOMPARE(edit->text(), typed);
    QCOMPARE(spies.closed.count(), 0);
    QCOMPARE(spies.chosen->count(), 0);
    delete pick;
}

void tst_pickers::fileListDoubleClick()
{
    // A file chosen in the list, by its whole name, however the name line was left.
    Folder folder;
    fTouch(folder.dir.filePath("say \"hi\".srt"));
    Stage stage;
    ToolkitBoxes boxes;
    QPointer<diaFileSkin> pick = fFileMake(stage);
    Spies spies(pick);
    // A half-typed name that matches no file but begins like b.txt, left there to show that the
    // double click goes by the list alone.
    QVERIFY(fNameType(pick, "b.t"));
    auto *view = pick->diaFile->findChild<QTreeView *>("treeView");
    QTRY_VERIFY(fListed(pick->diaFile).contains("say \"hi\".srt"));
    // Looked up only after the wait above, because a QModelIndex is good only until the model
    // changes.
    QModelIndex item;
    const QModelIndex root = view->rootIndex();
    for (int i = 0; i < view->model()->rowCount(root); ++i)
        if (view->model()->index(i, 0, root).data().toString() == "say \"hi\".srt")
            item = view->model()->index(i, 0, root);
    // The row has to be in view, since the clicks go to its place in the viewport.
    view->scrollTo(item);
    const QPoint at = view->visualRect(item).center();
    // A real double click begins with a single one, which also selects the row.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_COMPARE(spies.chosen->count(), 1);
    QCOMPARE(fCanon(spies.chosen->at(0).at(0).toString()),
             fCanon(folder.dir.filePath("say \"hi\".srt")));
    QCOMPARE(boxes.seen, QStringList());
    QCOMPARE(spies.closed.count(), 0);
}

void tst_pickers::fileChangesNothing()
{
    Folder folder;
    Stage stage;
    ToolkitBoxes boxes;

    // Delete on a listed file neither asks nor deletes.
    QPointer<diaFileSkin> pick = fFileMake(stage);
    auto *view = pick->diaFile->findChild<QTreeView *>("treeView");
    QTRY_VERIFY(fListed(pick->diaFile).contains("a.srt"));
    const QModelIndex root = view->rootIndex();
    for (int i = 0; i < view->model()->rowCount(root); ++i) {
        const QModelIndex at = view->model()->index(i, 0, root);
        if (at.data().toString() == "a.srt")
            view->selectionModel()->select(at, QItemSelectionModel::ClearAndSelect
                                                   | QItemSelectionModel::Rows);
    }
    // Without a selected file, Delete would have nothing to act on and the checks below would pass
    // for the wrong reason.
    QCOMPARE(view->selectionModel()->selectedRows().size(), 1);
    // Through the window, as a real key comes, so that the view's shortcuts see it.
    QVERIFY(fFocus(view));
    QTest::keyClick(pick->window()->windowHandle(), Qt::Key_Delete);
    // Lets anything the key has queued, such as a question box, come up before seen is looked at.
    QCoreApplication::processEvents();
    QCOMPARE(boxes.seen, QStringList());
    QVERIFY(QFile::exists(folder.dir.filePath("a.srt")));

    // A recent folder that has gone is not offered by the next picker.
    QString gone;
    {
        // Lives only in this block: the folder is still there while the history is set and
        // checked, and is removed at the closing brace, before the next picker is built.
        QTemporaryDir dir;
        gone = dir.path();
        pick->diaFile->setHistory({gone, folder.dir.path()});
        QVERIFY(pick->diaFile->history().contains(gone));
        delete pick; // the toolkit keeps the history for its next dialog
    }
    pick = fFileMake(stage);
    QVERIFY(pick->diaFile->history().contains(folder.dir.path()));
    QVERIFY(!pick->diaFile->history().contains(gone));
    delete pick;
}

void tst_pickers::endings_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("how");
    // Three pickers by five ways of ending give fifteen rows.
    for (Kind kind : {Colo, Font, File}) {
        const char *name = kind == Colo ? "colour" : kind == Font ? "font" : "file";
        for (const char *how : {"escape", "escape in dialog", "close button", "cancel button",
                                "owner closes"})
            QTest::addRow("%s, %s", name, how) << kind << QString(how);
    }
}

void tst_pickers::endings()
{
    QFETCH(Kind, kind);
    QFETCH(QString, how);
    Folder folder;
    Stage stage;
    QPointer<pickSkin> pick = fMake(kind, stage);
    QDialog *dial = fDialOf(pick);
    Spies spies(pick);
    if (how == "escape")
        QTest::keyClick(pick, Qt::Key_Escape);
    else if (how == "escape in dialog")
        QTest::keyClick(dial, Qt::Key_Escape);
    else if (how == "close button")
        pick->findChild<QToolButton *>("butClos")->click();
    else if (how == "cancel button")
        fRole(dial, QDialogButtonBox::RejectRole)->click();
    else
        pick->close(); // the open command again: closes without a word

    // sClosed tells the owner that the user ended the picker. An owner that closes it itself
    // already knows, so nothing is sent.
    const int expected = how == "owner closes" ? 0 : 1;
    QCOMPARE(spies.closed.count(), expected);
    QCOMPARE(spies.chosen->count(), 0);
    // Escape is used up by the picker; passed on, it would also act on the background's own keys.
    QVERIFY(!stage.back.keys.contains(Qt::Key_Escape));
    // The file picker deletes itself a little later, hence the wait. The other two are only hidden
    // and stay with whoever made them, so the test deletes them.
    if (kind == File) {
        QTRY_VERIFY(pick.isNull());
    } else {
        QVERIFY(!pick->isVisible());
        QVERIFY(!dial->isVisible());
        delete pick;
    }
    QCOMPARE(spies.closed.count(), expected);
}

void tst_pickers::keysPassedOn_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("colour") << Colo;
    QTest::newRow("font") << Font;
    QTest::newRow("file") << File;
}

void tst_pickers::keysPassedOn()
{
    QFETCH(Kind, kind);
    Folder folder;
    Stage stage;
    QPointer<pickSkin> pick = fMake(kind, stage);
    Spies spies(pick);
    QTest::keyClick(pick, Qt::Key_X);
    QTest::keyClick(pick, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(pick, Qt::Key_F5);
    // A key the dialog itself does not use reaches the frame and goes on too.
    QTest::keyClick(fDialOf(pick), Qt::Key_F6);
    // The background notes the key codes in the order they came. Ctrl+O appears as plain O because
    // modifiers are not part of the list.
    QCOMPARE(stage.back.keys,
             QList<int>({int(Qt::Key_X), int(Qt::Key_O), int(Qt::Key_F5), int(Qt::Key_F6)}));
    QVERIFY(pick->isVisible());
    QCOMPARE(spies.closed.count(), 0);
    QCOMPARE(spies.chosen->count(), 0);
    delete pick;
}

void tst_pickers::drag_data() { keysPassedOn_data(); }

void tst_pickers::drag()
{
    QFETCH(Kind, kind);
    Folder folder;
    Stage stage;
    QPointer<pickSkin> pick = fMake(kind, stage);
    const QPoint start = pick->pos();

    // Only every second move event moves the frame, by the whole distance.
    fMouse(pick, QEvent::MouseButtonPress, QPoint(50, 10));
    // Pressed at x 50 and moved to x 60, the pointer has gone 10 px. The first move is passed
    // over, and the second, at the same point, shifts the frame by the full 10.
    fMouse(pick, QEvent::MouseMove, QPoint(60, 10));
    QCOMPARE(pick->pos(), start);
    fMouse(pick, QEvent::MouseMove, QPoint(60, 10));
    QCOMPARE(pick->pos(), start + QPoint(10, 0));

    // Kept on the screen: 1 px inside left and top, flush with right and bottom.
    fMouse(pick, QEvent::MouseButtonPress, QPoint(50, 10));
    fMouse(pick, QEvent::MouseMove, QPoint(-3000, -3000));
    fMouse(pick, QEvent::MouseMove, QPoint(-3000, -3000));
    QCOMPARE(pick->pos(), QPoint(1, 1));
    // A new press is needed, as the frame now lies in the corner and local points map to other
    // places on the screen.
    fMouse(pick, QEvent::MouseButtonPress, QPoint(50, 10));
    fMouse(pick, QEvent::MouseMove, QPoint(5000, 5000));
    fMouse(pick, QEvent::MouseMove, QPoint(5000, 5000));
    // The limits are 1919 and 1079, so the 500 x 380 colour picker stops at 1419, 699.
    QCOMPARE(pick->x() + pick->width(), 1919);
    QCOMPARE(pick->y() + pick->height(), 1079);

    // Moves without a button held (hovering) do not drag.
    const QPoint here = pick->pos();
    // Four moves, as a pair is what it takes to move the frame. fMouse is no use here because it
    // reports the left button as held.
    for (int i = 0; i < 4; ++i) {
        QMouseEvent hover(QEvent::MouseMove, QPointF(10, 10), pick->mapToGlobal(QPointF(-200, -200)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pick, &hover);
    }
    QCOMPARE(pick->pos(), here);
    delete pick;
}

// Each picker is used from the keyboard alone: it opens with the focus in
// its first field, what is typed there and Return make the choice, and Tab
// goes round its fields and buttons without leaving it.
void tst_pickers::keyboardOnly_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("field"); // the class of the field that has the focus
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    // The old name is selected when the picker opens, so the typed one replaces it instead of
    // being added to it.
    QTest::newRow("colour: its name, selected") << Colo << "QLineEdit" << "#12abef" << "#12abef";
    // Typing in the list searches by the beginning of the name; "DejaVu Se" is just long enough to
    // tell DejaVu Serif from DejaVu Sans.
    QTest::newRow("font: its family list") << Font << "QFontListView" << "DejaVu Se"
                                           << "DejaVu Serif";
    QTest::newRow("file: its name line") << File << "QLineEdit" << "b.txt" << "b.txt";
}

void tst_pickers::keyboardOnly()
{
    QFETCH(Kind, kind);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    Folder folder;
    Stage stage;
    QPointer<pickSkin> pick = fMake(kind, stage);
    // Focus moves with Tab only in an active window, and QApplication::focusWidget() would
    // otherwise give null.
    QVERIFY(kelvotest::fActivate(&stage.back));
    QWidget *first = stage.back.focusWidget();
    QVERIFY(first && pick->isAncestorOf(first));
    QCOMPARE(first->metaObject()->className(), field.toLatin1());
    if (kind == File)
        QCOMPARE(first->objectName(), QString("fileNameEdit"));
    if (kind == Colo)
        QCOMPARE(qobject_cast<QLineEdit *>(first)->selectedText(), QString("#ffff00"));
    QTest::keyClicks(first, typed);

    // Round the dialog and back: its buttons are on the way.
    QDialog *dial = fDialOf(pick);
    QSet<QWidget *> reached;
    // Checked after every step, so a single Tab that leaves the picker fails the test, even if the
    // next one would come back.
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        QVERIFY(now && pick->isAncestorOf(now));
        reached << now;
    }
    QVERIFY(reached.contains(fRole(dial, QDialogButtonBox::AcceptRole)));
    QVERIFY(reached.contains(fRole(dial, QDialogButtonBox::RejectRole)));
    QVERIFY(reached.contains(first));
    // Return has to be pressed in the first field. The loop is sure to end, as the check above has
    // shown that this field lies on the way round.
    while (QApplication::focusWidget() != first)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);

    // Made only now, so that the single choice counted below is the one Return makes.
    Spies spies(pick);
    QTest::keyClick(first, Qt::Key_Return);

    QCOMPARE(spies.closed.count(), 0);
    QCOMPARE(spies.chosen->count(), 1);
    const QVariant got = spies.chosen->at(0).at(0);
    // Each picker hands back its own type, so the value is unpacked by kind: a colour, a font, or
    // a path as text.
    if (kind == Colo)
        QCOMPARE(got.value<QColor>().name(), chosen);
    else if (kind == Font)
        QCOMPARE(got.value<QFont>().family(), chosen);
    else
        QCOMPARE(fCanon(got.toString()), fCanon(folder.dir.filePath(chosen)));
    delete pick;
}

KELVO_UI_TEST_MAIN(tst_pickers)
#include "tst_pickers.moc"
