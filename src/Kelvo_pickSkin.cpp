// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_pickSkin.h"

#include "Kelvo_messSkin.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTreeView>

namespace {
const char *const kConfirm = "Confirm";
const char *const kCancel = "Cancel";

QString fFami() { return QApplication::font().family(); }

// The dialog's own accept or reject button.
QPushButton *fDialButt(const QDialog *dial, QDialogButtonBox::ButtonRole role)
{
    for (const QDialogButtonBox *box : dial->findChildren<QDialogButtonBox *>())
        for (QAbstractButton *b : box->buttons())
            if (box->buttonRole(b) == role)
                return qobject_cast<QPushButton *>(b);
    return nullptr;
}

// The dialog's push button that the toolkit labels sText (in its own language).
QPushButton *fDialButtText(const QDialog *dial, const char *context, const char *sText)
{
    const QString text = QCoreApplication::translate(context, sText);
    for (QPushButton *b : dial->findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

void fButtDres(QPushButton *b, const QString &sText, const QString &sIcon, int iIcon,
               const QString &sStyl)
{
    if (!b)
        return;
    b->setText(sText);
    if (!sIcon.isEmpty())
        b->setIcon(QIcon(sIcon));
    b->setIconSize(QSize(iIcon, iIcon));
    b->setStyleSheet(sStyl);
}

// Accept and reject become "Confirm" and "Cancel" with the program's icons.
// Return confirms wherever the focus is but on Cancel: a button that takes
// Return while it has the focus stops being the default once the focus
// leaves it (inside a frame the dialog is not its window, which would hand
// the default back), so Confirm is the default and takes Return only so.
void fButtPair(const QDialog *dial, const QString &sStyl)
{
    QPushButton *ok = fDialButt(dial, QDialogButtonBox::AcceptRole);
    fButtDres(ok, kConfirm, ":/Imag/Kelvo_okok.png", 16, sStyl);
    if (ok) {
        ok->setAutoDefault(false);
        ok->setDefault(true);
    }
    fButtDres(fDialButt(dial, QDialogButtonBox::RejectRole), kCancel, ":/Imag/Kelvo_canc.png",
              16, sStyl);
}

const char *const kStylPair = "height:20px;width:70px;background-color:#151515;color:#ffffff;"
                              "border:1px solid #0055aa;border-radius:3px;text-align:left;"
                              "padding-left:2px;";

// The combo box rules shared by the font and file sheets; F is the font rule
// of the first one ("" for none).
QString fStylList(const QString &F)
{
    return "QComboBox {" + F + "background-color:#cccccc;color:#000000;border:none;}"
        + "QComboBox:editable {background-color:#aaaaaa;color:#000000;border:1px solid "
          "#555555;}"
        + "QComboBox:!editable {background-color:#aaaaaa;color:#000000;border:none;}"
        + "QComboBox QAbstractItemView {selection-background-color:#aaaaaa;color:#000000;"
          "border:none;}";
}

// The toolkit's colour dialog is laid out for a larger window than the
// picker's frame: tighten its spacing, leave out its screen colour grabber
// and lower the colour field until it fits the room inside the frame.
void fColoFit(QColorDialog *dial, const QSize &room)
{
    if (QPushButton *grab = fDialButtText(dial, "QColorDialog", "&Pick Screen Color")) {
        for (QBoxLayout *lay : dial->findChildren<QBoxLayout *>()) {
            const int at = lay->indexOf(grab);
            if (at < 0)
                continue;
            // The line under the grabber reports the cursor while grabbing.
            if (QLayoutItem *next = lay->itemAt(at + 1))
                if (auto *info = qobject_cast<QLabel *>(next->widget()))
                    info->hide();
        }
        grab->hide();
    }
    for (QLayout *lay : dial->findChildren<QLayout *>()) {
        const QMargins m = lay->contentsMargins();
        lay->setContentsMargins(qMin(m.left(), 3), qMin(m.top(), 3), qMin(m.right(), 3),
                                qMin(m.bottom(), 3));
        if (lay->spacing() > 4)
            lay->setSpacing(4);
    }
    if (QLayout *main = dial->layout())
        main->setSizeConstraint(QLayout::SetDefaultConstraint);
    dial->ensurePolished();

    QWidget *field = nullptr;
    for (QWidget *w : dial->findChildren<QWidget *>())
        if (w->inherits("QColorPicker") || w->inherits("QtPrivate::QColorPicker"))
            field = w;
    if (!field || !dial->layout())
        return;
    dial->layout()->activate();
    const QSize need = dial->layout()->totalMinimumSize();
    const int dW = qMax(0, need.width() - room.width());
    const int dH = qMax(0, need.height() - room.height());
    if (dW > 0 || dH > 0) {
        const QSize field0 = field->sizeHint();
        field->setFixedSize(qMax(100, field0.width() - dW), qMax(100, field0.height() - dH));
    }
}

// A font in the form the program keeps: family, size, weight and slant, no
// style name (a style name would override a later bold or italic, such as a
// <b> in a title).
QFont fFontPlai(const QFont &font)
{
    QFont plain(font);
    plain.setStyleName(QString());
    return plain;
}

// The family's style that matches the font's weight and slant: the dialog
// itself would fall back to the first style listed ("Oblique" for DejaVu Sans).
QString fFontStyl(const QFont &font)
{
    const QString family = font.family();
    const QStringList styles = QFontDatabase::styles(family);
    if (!font.styleName().isEmpty() && styles.contains(font.styleName()))
        return font.styleName();
    QString best;
    long bestScore = 0;
    for (const QString &style : styles) {
        const QFont f = QFontDatabase::font(family, style, 12);
        const bool slant = f.style() != QFont::StyleNormal;
        // Slant first, then weight, then the plainest name ("Bold" before "Condensed Bold").
        const long score = (slant != font.italic() ? 1000000L : 0L)
            + 100L * qAbs(int(f.weight()) - int(font.weight())) + style.size();
        if (best.isEmpty() || score < bestScore) {
            best = style;
            bestScore = score;
        }
    }
    return best;
}

QString fStylEdit()
{
    return "QLineEdit {background-color:#aaaaaa;color:#000000;border:none;"
           "selection-background-color:#0055aa;selection-color:#000000;}";
}
} // namespace

// ---------------------------------------------------------------- shared frame

pickSkin::pickSkin(QWidget *parent, QFrame *bar, const QString &title, int width, int height,
                   const QString &sStyl)
    : skinFrame(parent, bar)
{
    fSkinBuild(sStyl, title, fStylTitl(), width, height, -1, -1, true, true);
}

void pickSkin::fDialEmbe(QDialog *dial)
{
    dial->setWindowFlags(Qt::SubWindow);
    dial->setCursor(Qt::ArrowCursor);
    // Fills the frame below the title line, inside its one-pixel border.
    dial->setGeometry(1, 30, width() - 2, height() - 31);
    connect(dial, &QDialog::rejected, this, &pickSkin::fGridClos);
}

void pickSkin::fDialShow(QDialog *dial, QWidget *pFirst)
{
    dial->show();
    show();
    // Typing goes to the field at once, and Tab from there reaches the
    // dialog's other fields and buttons.
    if (pFirst)
        pFirst->setFocus(Qt::OtherFocusReason);
    else
        setFocus();
}

bool pickSkin::fPickEnd()
{
    // One signal per picker: only the first way out is reported, whatever
    // the dialog signals afterwards.
    if (bEnded)
        return false;
    bEnded = true;
    // Hidden, not closed: closing a visible dialog would reject it.
    if (QDialog *dial = fDial())
        dial->hide();
    close();
    return true;
}

void pickSkin::fGridClos()
{
    if (fPickEnd())
        emit sClosed();
}

void pickSkin::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() != Qt::NoButton)
        skinFrame::mouseMoveEvent(event);
}

// The dialog inside is used from the keyboard too: Tab reaches its buttons,
// and the focus goes where fDialShow puts it.
void pickSkin::showEvent(QShowEvent *event) { QFrame::showEvent(event); }

// ---------------------------------------------------------------- colour

diaColoSkin::diaColoSkin(QWidget *parent, QFrame *bar, const QString &title,
                         const QString &sColo)
    : pickSkin(parent, bar, title, 500, 380, fStylFram())
{
    diaColo = new QColorDialog(this);
    diaColo->setOption(QColorDialog::DontUseNativeDialog);
    fDialEmbe(diaColo);
    const QColor colour(sColo);
    diaColo->setCurrentColor(colour.isValid() ? colour : QColor(Qt::black));
    connect(diaColo, &QColorDialog::colorSelected, this, &diaColoSkin::fColorGet);

    fButtDres(fDialButtText(diaColo, "QColorDialog", "&Add to Custom Colors"), "Add to custom",
              QString(), 0,
              "height:20px;width:90px;background-color:#151515;color:#555555;border:none;"
              "padding-left:2px;");
    fButtPair(diaColo, kStylPair);

    diaColo->setStyleSheet("QColorDialog {background-color:#151515;border:none;}"
                           "QWidget {border:none;}"
                           "QLabel {background-color:#151515;}"
                           "QSpinBox {height:24px;color:#ffffff;border:1px solid #777777;"
                           "background-color:#eeeeee;color:#000000;}"
                           "QFocusFrame {border:1px solid #eeeeee;}");
    fColoFit(diaColo, QSize(width() - 2, height() - 31));
    diaColo->setGeometry(1, 30, width() - 2, height() - 31);
    // The colour's name ("#rrggbb"), selected: a name typed takes its place.
    QLineEdit *name = nullptr;
    for (QLineEdit *edit : diaColo->findChildren<QLineEdit *>())
        if (!qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
            name = edit;
    fDialShow(diaColo, name);
    if (name)
        name->selectAll();
}

void diaColoSkin::fColorGet(const QColor &colour)
{
    if (fPickEnd())
        emit sColorGet(colour);
}

QDialog *diaColoSkin::fDial() const { return diaColo; }

// ---------------------------------------------------------------- font

diaFontSkin::diaFontSkin(QWidget *parent, QFrame *bar, const QString &title, const QFont &font)
    : pickSkin(parent, bar, title, 505, 395,
               "background-color:#151515;color:#ffffff;border:1px solid #0055aa;"
               "border-radius:3px;")
{
    const QString F = fFami();
    const QString sFont = "font:normal 11px " + F + ";";
    diaFont = new QFontDialog(this);
    diaFont->setOption(QFontDialog::DontUseNativeDialog);
    diaFont->setSizeGripEnabled(false);
    fDialEmbe(diaFont);
    QFont start(font);
    start.setStyleName(fFontStyl(font));
    diaFont->setCurrentFont(start);
    connect(diaFont, &QFontDialog::fontSelected, this, &diaFontSkin::fFontGet);

    fButtPair(diaFont, sFont + kStylPair);

    diaFont->setStyleSheet("QFontDialog {background-color:#151515;border:none;}"
                           "QWidget {border:none;}"
                           "QLabel {" + sFont + "background-color:#151515;}"
                           "QGroupBox {margin-top:7px;border:1px solid #555555;}"
                           "QGroupBox::title {" + sFont
                           + "subcontrol-origin:margin;subcontrol-position:top left;"
                             "border:none;}"
                           + fStylList(sFont) + "QAbstractScrollArea {" + sFont
                           + "background-color:#cccccc;color:#000000;border:1px solid "
                             "#aaaaaa;}"
                           + fStylEdit());
    // The list of families: a name typed there picks the family.
    fDialShow(diaFont, diaFont->findChild<QListView *>());
}

void diaFontSkin::fFontGet(const QFont &font)
{
    if (fPickEnd())
        emit sFontGet(fFontPlai(font));
}

QDialog *diaFontSkin::fDial() const { return diaFont; }

// ---------------------------------------------------------------- file dialog

diaFileC::diaFileC(QWidget *parent, const QString &sFilt, bool bSave)
    : QFileDialog(parent, QString(), QString(), sFilt), bFileSave(bSave)
{
    setOption(QFileDialog::DontUseNativeDialog);
    // Nothing is deleted, renamed or moved from the picker, and none of the
    // toolkit's questions about it come up in front of the audience.
    setOption(QFileDialog::ReadOnly);
    // A recent folder that has gone (a card taken out) would bring up the
    // toolkit's own "not found" box when chosen from the folder list.
    QStringList sKept;
    for (const QString &sFold : history())
        if (QFileInfo(sFold).isDir())
            sKept << sFold;
    setHistory(sKept);

    // The names are judged for opening one existing file, or for naming
    // one to write.
    setFileMode(bSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    setAcceptMode(bSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);

    texFileName = findChild<QLineEdit *>("fileNameEdit");
    // After the toolkit's own judgement of the typed name, which this
    // connection follows.
    if (texFileName)
        connect(texFileName, &QLineEdit::textChanged, this, &diaFileC::fFileOkok);
    fFileButt();
}

QPushButton *diaFileC::fFileButt()
{
    // The toolkit makes its buttons anew whenever the accept mode is set.
    if (!butFileOkok) {
        butFileOkok = fDialButt(this, QDialogButtonBox::AcceptRole);
        if (butFileOkok)
            butFileOkok->installEventFilter(this);
    }
    return butFileOkok;
}

QString diaFileC::fFilePath(const QString &sTyped) const
{
    const QDir shown = directory();
    // "~" is the home folder, as in the toolkit, unless the folder shown
    // holds a name that starts with it.
    if ((sTyped == "~" || sTyped.startsWith("~/")) && !QFileInfo::exists(shown.filePath(sTyped)))
        return QDir::cleanPath(QDir::homePath() + sTyped.mid(1));
    return QDir::cleanPath(shown.absoluteFilePath(sTyped));
}

void diaFileC::accept()
{
    QString sTyped = texFileName ? texFileName->text() : QString();
    if (sTyped.isEmpty()) {
        // Nothing typed: the file selected in the list, if any.
        const QStringList sSel = selectedFiles();
        if (sSel.size() != 1)
            return;
        sTyped = sSel.first();
    }
    const QString sPath = fFilePath(sTyped);
    const QFileInfo info(sPath);
    if (info.isDir()) {
        setDirectory(sPath);
        if (texFileName)
            texFileName->clear();
        return;
    }
    if (bFileSave) {
        // A new name is taken as it is; an existing file only once the
        // operator agrees, else back to the name line.
        const QPointer<diaFileC> self(this);
        if (info.exists() && fFileRepl && !fFileRepl(sPath)) {
            if (self && texFileName && isVisible()) {
                texFileName->setFocus();
                texFileName->selectAll();
            }
            return;
        }
        if (!self)
            return;
        emit filesSelected(QStringList(sPath));
        emit fileSelected(sPath);
        QDialog::accept();
        return;
    }
    if (!info.isFile()) {
        const QPointer<diaFileC> self(this);
        emit sFileMiss(sPath);
        // Back in the name line, the name ready to be put right.
        if (self && texFileName && isVisible()) {
            texFileName->setFocus();
            texFileName->selectAll();
        }
        return;
    }
    emit filesSelected(QStringList(sPath));
    emit fileSelected(sPath);
    QDialog::accept();
}

void diaFileC::fFileOkok()
{
    // The toolkit reads a name with a double quote as a list of quoted names
    // and greys the button for it; such a name is judged here as one name.
    QPushButton *ok = fFileButt();
    if (bFileSave || !texFileName || !ok || !texFileName->text().contains(QLatin1Char('"')))
        return;
    const QFileInfo info(fFilePath(texFileName->text()));
    const bool bOk = info.isFile() || info.isDir();
    if (ok->isEnabled() != bOk)
        ok->setEnabled(bOk);
}

bool diaFileC::eventFilter(QObject *watched, QEvent *event)
{
    // The toolkit judges the name again whenever the folder or the selection
    // changes: have the last word.
    if (event->type() == QEvent::EnabledChange && watched == butFileOkok)
        fFileOkok();
    return QFileDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- file

diaFileSkin::diaFileSkin(QWidget *parent, QFrame *bar, const QString &title,
                         const QString &sFold, const QString &sName, const QString &sType,
                         const QString &sMiss, const QString &sOkok, const objFileSave *pSave)
    : pickSkin(parent, bar, title, 642, 307, fStylFram()), sMissMess(sMiss), sMissOkok(sOkok)
{
    setAttribute(Qt::WA_DeleteOnClose);
    diaFile = new diaFileC(this, pSave ? pSave->sFilt : QString("Supported (*.srt *.txt)"),
                           pSave != nullptr);
    fDialEmbe(diaFile);
    if (pSave) {
        // Where the file to write starts: the folder of sStart, its name typed.
        const QFileInfo start(pSave->sStart);
        diaFile->setDirectory(start.absolutePath().isEmpty() || !start.absoluteDir().exists()
                                  ? QDir::currentPath()
                                  : start.absolutePath());
        if (!pSave->sStart.isEmpty())
            diaFile->selectFile(start.fileName());
        const objFileSave save = *pSave;
        diaFile->fFileRepl = [this, save](const QString &sPath) {
            messSkin box;
            return box.fMess(parWin, parMen, save.sRepl + "|" + sPath, save.sYeYe, save.sNoNo);
        };
    } else {
        // Always the working folder, whatever folder the toolkit remembers.
        diaFile->setDirectory(QDir::currentPath());
    }
    diaFile->setLabelText(QFileDialog::LookIn, sFold);
    diaFile->setLabelText(QFileDialog::FileName, sName);
    diaFile->setLabelText(QFileDialog::FileType, sType);
    diaFile->setLabelText(QFileDialog::Accept, "Ouvrir");
    diaFile->setLabelText(QFileDialog::Reject, "Abandon");
    diaFile->setSizeGripEnabled(false);
    diaFile->setViewMode(QFileDialog::Detail);
    diaFile->setFixedHeight(276);
    connect(diaFile, &QFileDialog::fileSelected, this, &diaFileSkin::fFileGet);
    connect(diaFile, &diaFileC::sFileMiss, this, &diaFileSkin::fFileMiss);

    fButtPair(diaFile, kStylPair);
    // The dialog puts its accept label (or "&Open" on a folder) back on the
    // button whenever the selection changes; keep the button reading
    // "Confirm". A new text asks the button box for a new layout and the
    // button for a repaint: either puts it right.
    if (QPushButton *ok = fDialButt(diaFile, QDialogButtonBox::AcceptRole)) {
        butFileOkok = ok;
        ok->installEventFilter(this);
        if (QWidget *box = ok->parentWidget())
            box->installEventFilter(this);
    }

    diaFile->setStyleSheet("QFileDialog {background-color:#151515;border:none;}"
                           "QWidget {border:none;}"
                           "QLabel {background-color:#151515;border:none;}"
                           + fStylList(QString())
                           + "QHeaderView::section:horizontal {background-color:#aaaaaa;"
                             "color:#000000;border:none;}"
                             "QAbstractScrollArea {background-color:#cccccc;color:#000000;"
                             "border:1px solid #aaaaaa;}"
                           + fStylEdit());
    // Places and columns sized for the small font and the frame, whatever
    // the toolkit remembers from an earlier run: kinds and dates read whole.
    if (auto *split = diaFile->findChild<QSplitter *>("splitter"))
        split->setSizes({100, 530});
    if (auto *tree = diaFile->findChild<QTreeView *>("treeView")) {
        QHeaderView *head = tree->header();
        const int widths[] = {196, 64, 116, 136};
        for (int i = 0; i < 4 && i < head->count(); ++i)
            head->resizeSection(i, widths[i]);
    }
    fDialShow(diaFile, diaFile->findChild<QLineEdit *>("fileNameEdit"));
}

void diaFileSkin::fFileGet(const QString &sFile)
{
    if (fPickEnd())
        emit sFileGet(sFile);
}

void diaFileSkin::fFileMiss(const QString &sPath)
{
    // The program's own notice beside the bar; the picker stays open.
    messSkin box;
    box.fMess(parWin, parMen, sMissMess + "|" + sPath, sMissOkok, "");
}

QDialog *diaFileSkin::fDial() const { return diaFile; }

bool diaFileSkin::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Paint || type == QEvent::LayoutRequest) && butFileOkok
        && butFileOkok->text() != QLatin1String(kConfirm))
        butFileOkok->setText(kConfirm);
    return QFrame::eventFilter(watched, event);
}
