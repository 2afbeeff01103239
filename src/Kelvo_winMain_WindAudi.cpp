// SPDX-License-Identifier: GPL-3.0-or-later
// The audience screen: with a projector beside the operator's screen, the
// display and its background cover the projector alone, and the bar, the
// grid and every window stay on the operator's screen. The screen is known
// by its name; while it is not plugged in the display stands on the
// operator's screen, and it goes back when the screen comes back.
#include "Kelvo_winMain.h"

#include "Kelvo_diaSett.h"
#include "Kelvo_moveSkin.h"
#include "Kelvo_rowSkin.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>

winMain::objScrnLays winMain::fWindAudiLays() const
{
    objScrnLays lays;
    QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return lays;
    lays.scrn = primary;
    lays.oper = primary->virtualGeometry();
    lays.audi = lays.oper;
    if (gWindScrnAudi.isEmpty())
        return lays;

    const QList<QScreen *> screens = QGuiApplication::screens();
    QScreen *audi = nullptr;
    for (QScreen *s : screens)
        if (s->name() == gWindScrnAudi) {
            audi = s;
            break;
        }
    lays.gone = !audi;
    // The operator keeps the primary screen unless the audience has it; then
    // the first other one. On one screen everything shares it.
    QScreen *oper = primary;
    if (audi == primary)
        for (QScreen *s : screens)
            if (s != audi) {
                oper = s;
                break;
            }
    lays.scrn = oper;
    lays.oper = oper->geometry();
    lays.audi = lays.oper;
    if (audi && audi != oper) {
        lays.audi = audi->geometry();
        lays.two = true;
    }
    return lays;
}

void winMain::fWindAudiPlac(const objScrnLays &lays)
{
    gWindAudiOrig = lays.oper.topLeft();
    fMoveAreaTake(lays.oper);

    if (lays.two && !winAudi) {
        // A window of its own that never takes the keyboard from the
        // operator's windows; keys that still reach it go to the commands.
        winAudi = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint |
                                           Qt::WindowStaysOnTopHint |
                                           Qt::WindowDoesNotAcceptFocus);
        winAudi->setObjectName("winAudi");
        winAudi->setContentsMargins(0, 0, 0, 0);
        winAudi->setCursor(winWind->cursor());
        winAudi->installEventFilter(this);
    }
    QWidget *pBack = lays.two ? winAudi : winWind;
    // The display and what belongs to it go with the picture: the test
    // card's lines under everything, the display's outline under it.
    for (QWidget *part : std::initializer_list<QWidget *>{fraTestLine, fraTestRows, fraRows,
                                                           butRowsCent}) {
        if (!part || part->parentWidget() == pBack)
            continue;
        const bool bShown = !part->isHidden();
        part->setParent(pBack);
        part->setVisible(bShown);
    }
    // Under everything else on the background, as they were made: the test
    // card's lines lowest, then the display's outline, the display, its
    // centre marker.
    for (QWidget *part : std::initializer_list<QWidget *>{butRowsCent, fraRows, fraTestRows,
                                                           fraTestLine})
        if (part)
            part->lower();
    if (!winAudi)
        return;
    fWindAudiStyl();
    if (!lays.two)
        winAudi->hide(); // fWindScrnBack covers the screen with it otherwise
}

void winMain::fWindAudiSays(const objScrnLays &lays)
{
    // Once for every time it goes missing, however often the screens change
    // meanwhile.
    if (lays.gone && !gWindAudiGone)
        qWarning("kelvo: the audience screen \"%s\" is not plugged in: the display is on the "
                 "operator's screen until it is",
                 qPrintable(gWindScrnAudi));
    gWindAudiGone = lays.gone;
}

void winMain::fWindAudiStyl()
{
    if (winAudi && winAudi->styleSheet() != winWind->styleSheet())
        winAudi->setStyleSheet(winWind->styleSheet());
}

bool winMain::fWindAudiOver(const QWidget *pOver) const
{
    return winAudi && pOver && (pOver == winAudi || winAudi->isAncestorOf(pOver));
}

void winMain::fWindAudiList()
{
    if (!diaSett || !diaSett->cmbScrnAudi)
        return;
    QComboBox *C = diaSett->cmbScrnAudi;
    const QSignalBlocker block(C);
    C->clear();
    C->addItem(fL("cmbScrnWhol"), QString());
    bool bSeen = gWindScrnAudi.isEmpty();
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *s : screens) {
        const QSize size = s->geometry().size();
        C->addItem(QString("%1 %2x%3").arg(s->name()).arg(size.width()).arg(size.height()),
                   s->name());
        bSeen = bSeen || s->name() == gWindScrnAudi;
    }
    // The choice stays in the list while its screen is unplugged.
    if (!bSeen)
        C->addItem(gWindScrnAudi + " " + fL("cmbScrnGone"), gWindScrnAudi);
    C->setCurrentIndex(qMax(0, C->findData(gWindScrnAudi)));
    // The list as wide as its longest entry, however narrow the box.
    C->view()->setMinimumWidth(C->view()->sizeHintForColumn(0) + 8);
}

void winMain::fWindAudiChoo(int iItem)
{
    if (!diaSett || !diaSett->cmbScrnAudi)
        return;
    const QString sName = diaSett->cmbScrnAudi->itemData(iItem).toString();
    if (sName == gWindScrnAudi)
        return;
    gWindScrnAudi = sName;
    gWindAudiGone = false;
    fWindScrn();
    fWindAudiList();
}
