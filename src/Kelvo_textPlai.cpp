// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_textPlai.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPointer>
#include <QToolTip>

void textPlai::fGuard()
{
    static QPointer<textPlai> guard;
    if (guard || !qApp)
        return;
    guard = new textPlai(qApp);
    qApp->installEventFilter(guard);
}

bool textPlai::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Polish:
        // Before the label is first laid out or painted, which is when a
        // rich text would load its pictures. The tooltip's own label shows
        // the escaped form below.
        if (auto *label = qobject_cast<QLabel *>(watched))
            if (label->textFormat() == Qt::AutoText && label->windowType() != Qt::ToolTip)
                label->setTextFormat(Qt::PlainText);
        break;
    case QEvent::ToolTip:
        if (auto *widget = qobject_cast<QWidget *>(watched); widget && !widget->toolTip().isEmpty()) {
            // Shown without a widget, as the tool buttons show theirs: one
            // shown for a widget takes the style sheets of its parents, which
            // would paint over the program's tooltip look.
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                               fTextPlaiTips(widget->toolTip()), nullptr);
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

QString fTextPlaiTips(const QString &sText)
{
    return "<p style='white-space:pre'>" + sText.toHtmlEscaped() + "</p>";
}
