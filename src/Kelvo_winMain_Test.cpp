// SPDX-License-Identifier: GPL-3.0-or-later
// The test card: a measuring grid of thin lines over the background, and red
// labels with the place and size of the display, the control bar and the grid
// window, to set up the projection by.
#include "Kelvo_winMain.h"

#include "Kelvo_diaGrid.h"
#include "Kelvo_menuSkin.h"
#include "Kelvo_rowSkin.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
// Brings the labels up to date whenever a part moves or changes size, by
// whatever road: a drag, a step, a settings file, the taskbar, a link.
class testWatc : public QObject
{
public:
    explicit testWatc(winMain *w) : QObject(w), m_w(w) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_w->gTest && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            m_w->fTestShow();
        return QObject::eventFilter(watched, event);
    }

private:
    winMain *m_w;
};

// 20 px on a screen side that is a multiple of 10, 16 on one that is a
// multiple of 8, else iElse.
int fTestBase(int iSize, int iElse)
{
    if (iSize % 10 == 0)
        return 20;
    if (iSize % 8 == 0)
        return 16;
    return iElse;
}

// The base spacing, or the smallest multiple of it that needs no more than
// the lines kept each way: the grid stays on round figures on a large screen.
int fTestSpac(int iSize, int iBase)
{
    int iS = iBase;
    while (iSize / iS + 1 > winMain::kTestMaxi)
        iS += iBase;
    return iS;
}

QLabel *fTestLine(QWidget *pBack, const QRect &at, bool bMidd)
{
    auto *line = new QLabel(pBack);
    line->setGeometry(at);
    line->setStyleSheet(bMidd ? "background-color:#888888;" : "background-color:#444444;");
    // The background under it keeps its pointer and its clicks.
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->show(); // with its sheet; lines made again for a new screen too
    return line;
}

QString fTestFigu(const QRect &r)
{
    return QString("x:%1 y:%2\nw:%3 h:%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A label shows its figures whole: it grows past its 60 x 30 when they need it.
void fTestLabe(QPushButton *pLabe, const QRect &r)
{
    pLabe->setText(fTestFigu(r));
    const QSize need = pLabe->fontMetrics().size(0, pLabe->text()) + QSize(6, 4);
    pLabe->resize(qMax(60, need.width()), qMax(30, need.height()));
    pLabe->raise();
}
} // namespace

void winMain::fTestCard(bool create)
{
    if (!create) {
        if (fraTestLine)
            fraTestLine->setVisible(gTest);
        return;
    }
    if (fraTestLine || !winWind)
        return;
    objTestWatc = new testWatc(this);
    // One sheet under everything on the background holds the lines: it is
    // shown or hidden in one go, so the card comes and goes within a frame.
    // fTestLays sizes it to the screen.
    fraTestLine = new QWidget(winWind);
    fraTestLine->setStyleSheet("background:transparent;");
    fraTestLine->setAttribute(Qt::WA_TransparentForMouseEvents);
    fraTestLine->lower();
    fraTestLine->hide();
    fTestLays();
}

// The lines for the screen as it is now; again after the screen changed.
void winMain::fTestLays()
{
    if (!fraTestLine)
        return;
    const int W = objWind.widt;
    const int H = objWind.heig;
    qDeleteAll(labTestHori);
    qDeleteAll(labTestVert);
    labTestHori.clear();
    labTestVert.clear();
    fraTestLine->setGeometry(0, 0, W, H);
    // The last line of a side lies on its last pixel, where the grid would
    // put it just past the screen.
    const int iBase = fTestBase(H, 20);
    gTestSpaH = fTestSpac(H, iBase);
    const int iH = H / gTestSpaH + 1;
    labTestHori.reserve(iH);
    for (int i = 0; i < iH; ++i)
        labTestHori.append(fTestLine(fraTestLine, QRect(0, qMin(i * gTestSpaH, H - 1), W, 1),
                                     i == iH / 2));
    gTestSpaV = fTestSpac(W, fTestBase(W, iBase));
    const int iV = W / gTestSpaV + 1;
    labTestVert.reserve(iV);
    for (int i = 0; i < iV; ++i)
        labTestVert.append(fTestLine(fraTestLine, QRect(qMin(i * gTestSpaV, W - 1), 0, 1, H),
                                     i == iV / 2));
}

void winMain::fTestWire(QWidget *pPart, QPushButton *pLabe)
{
    connect(pLabe, &QPushButton::clicked, this, &winMain::fTestTogg);
    if (objTestWatc)
        pPart->installEventFilter(objTestWatc);
}

void winMain::fTestTogg()
{
    gTest = !gTest;
    for (QWidget *part : std::initializer_list<QWidget *>{butTestGrid, butTestMenu, fraTestRows,
                                                         butTestRows})
        if (part)
            part->setVisible(gTest);
    fTestShow();
}

void winMain::fTestShow()
{
    fTestCard(false);
    if (!gTest)
        return;
    // The figures are those of the parts as they stand on the screen.
    if (diaGrid && butTestGrid)
        fTestLabe(butTestGrid, diaGrid->geometry());
    if (fraMenu && butTestMenu)
        fTestLabe(butTestMenu, fraMenu->geometry());
    if (fraRows) {
        const QRect rows = fraRows->geometry();
        if (fraTestRows)
            fraTestRows->setGeometry(rows.adjusted(-1, -1, 1, 1));
        if (butTestRows)
            fTestLabe(butTestRows, rows);
    }
}
