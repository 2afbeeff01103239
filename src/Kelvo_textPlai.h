// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

// Interface texts come from a language file the operator may have been
// given: they are shown as they stand, never read as markup that could make
// the program load a picture or a file. Watches every widget of the
// application: a label left to guess its format (the toolkit's default)
// shows plain text, and a widget's tooltip is shown escaped. A label that
// means markup says so with Qt::RichText.
class textPlai : public QObject
{
    Q_OBJECT
public:
    // Installed once on the running application, before any widget exists.
    static void fGuard();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

// The form of a plain text that a tooltip shows literally, on one line.
QString fTextPlaiTips(const QString &sText);
