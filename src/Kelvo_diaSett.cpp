// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_diaSett.h"

#include <QTabWidget>

namespace {
// The style sheet names no selector, so the controls placed on the page inherit it too unless they
// set their own.
QWidget *fSettPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setStyleSheet("border:none;background-color:#151515;");
    return page;
}
} // namespace

// Left and top of -1: the frame places the window beside the control bar.
diaSettSkin::diaSettSkin(QWidget *parent, QFrame *menu, const QString &title,
                         const QStringList &pTabs)
    : diaSkin(parent, menu, title, kWidt, kHeig, -1, -1)
{
    tabSett = new QTabWidget(this);
    tabSett->setTabPosition(QTabWidget::North);
    // With a 690 by 310 window this is 686 by 276, leaving 1 px free at the right and 2 px at the
    // bottom.
    tabSett->setGeometry(3, 32, kWidt - 4, kHeig - 34);
    tabSett->setCursor(Qt::ArrowCursor);
    tabSett->setStyleSheet("border:none;");

    tabRows = fSettPage(tabSett);
    tabShed = fSettPage(tabSett);
    tabGene = fSettPage(tabSett);
    tabSave = fSettPage(tabSett);
    for (QWidget *page : {tabRows, tabShed, tabGene, tabSave})
        tabSett->addTab(page, QString());
    // Needs the tabs added first: the loop in it runs up to their count.
    fSettTabsText(pTabs);
}

void diaSettSkin::fSettTabsText(const QStringList &pTabs)
{
    // Stops at the shorter of the two: with three texts the fourth tab keeps its old one, and
    // surplus texts are ignored.
    for (int i = 0; i < tabSett->count() && i < pTabs.size(); ++i)
        tabSett->setTabText(i, pTabs.at(i));
}
