// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The offscreen platform's virtual screens, changed while a test runs.

#include <QApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qwindowsysteminterface.h>

namespace kelvotest {

// Replaces the virtual screens by these, named as given, the first one
// primary; a name kept is the same screen (changing its geometry), a new name
// a screen plugged in. False where the platform cannot change them.
inline bool fScreens(const QList<QPair<QString, QRect>> &screens)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    using setConf = void (*)(const QJsonObject &, QPlatformNativeInterface *);
    auto set = native ? reinterpret_cast<setConf>(native->nativeResourceForIntegration(
                            "setConfiguration"))
                      : nullptr;
    if (!set)
        return false;
    QJsonArray list;
    for (const auto &s : screens)
        list.append(QJsonObject{{"name", s.first}, {"x", s.second.x()}, {"y", s.second.y()},
                                {"width", s.second.width()}, {"height", s.second.height()},
                                {"logicalDpi", 96}, {"logicalBaseDpi", 96}, {"dpr", 1}});
    set(QJsonObject{{"screens", list}}, native);
    // The toolkit hears of them now; the program follows in its own time.
    QWindowSystemInterface::flushWindowSystemEvents();
    return QGuiApplication::screens().size() == screens.size();
}

// Every part of the program that can stand on a screen: the background's
// children and every window of its own.
inline QList<QWidget *> fParts(QWidget *pBack)
{
    QList<QWidget *> parts;
    for (QObject *o : pBack->children())
        if (o->isWidgetType())
            parts << static_cast<QWidget *>(o);
    for (QWidget *top : QApplication::topLevelWidgets())
        if (!parts.contains(top))
            parts << top;
    return parts;
}

// A rectangle as "x,y wxh", for messages.
inline QString fRect(const QRect &r)
{
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace kelvotest
