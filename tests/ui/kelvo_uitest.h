// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared set-up for the widget tests: a private home, working and runtime
// folder for every test program, so no test touches a real ~/.kelvo, and a
// helper that answers modal boxes by clicking a button by its text.

#include <QAbstractButton>
#include <QPointer>
#include <functional>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace kelvotest {

// The last block of a log: its lines after the block's heading, each with
// its line feed; "(missing)" when there is no log or no block.
inline QByteArray fLogBlock(const QString &sPath)
{
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly))
        return "(missing)";
    const QByteArray log = file.readAll();
    const qsizetype iHead = log.lastIndexOf("\n[Log] ");
    if (iHead < 0 && !log.startsWith("[Log] "))
        return "(missing)";
    const qsizetype iBody = log.indexOf('\n', iHead + 1);
    return iBody < 0 ? QByteArray() : log.mid(iBody + 1);
}

// Call first in main(), before the application object exists.
inline QTemporaryDir &fSandbox()
{
    static QTemporaryDir dir;
    static bool done = false;
    if (!done) {
        done = true;
        QDir(dir.path()).mkpath("home");
        QDir(dir.path()).mkpath("work");
        QDir(dir.path()).mkpath("run");
        QFile::setPermissions(dir.path() + "/run",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOME", (dir.path() + "/home").toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", (dir.path() + "/run").toLocal8Bit());
        QDir::setCurrent(dir.path() + "/work");
    }
    return dir;
}

// The button of the active modal box whose text is sText, or null.
// Makes a window the active one, as the operator's desktop does: the focus
// moves only in the active window, and a loaded display server may be slow
// to hand it over, so the application is told as well when it has not.
inline bool fActivate(QWidget *window)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        QApplication::setActiveWindow(window);
    return window->isActiveWindow();
}

// The widget takes the keys of its window: the program asked for it, whether
// or not the display server has handed the window the focus yet.
inline bool fHasKeys(const QWidget *widget)
{
    return widget->window()->focusWidget() == widget;
}

inline QAbstractButton *fModalButton(const QString &sText)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return nullptr;
    for (QAbstractButton *b : modal->findChildren<QAbstractButton *>())
        if (b->text() == sText)
            return b;
    return nullptr;
}

// Arranges for the next modal box to be answered with the button sText;
// *pSeen receives the box's widget (as it was when answered) for checks.
// Returns the poll so a test that may see no box can stop it.
inline QTimer *fAnswerModal(const QString &sText, QPointer<QWidget> *pSeen = nullptr,
                            std::function<void(QWidget *)> inspect = {})
{
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, sText, pSeen, inspect]() {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        QAbstractButton *b = fModalButton(sText);
        if (!b)
            return;
        if (pSeen)
            *pSeen = modal;
        if (inspect)
            inspect(modal);
        poll->stop();
        poll->deleteLater();
        b->click();
    });
    poll->start();
    return poll;
}

// A background that records the keys passed on to it.
class KeySink : public QWidget
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        // The modifier's own press (sent by QTest with a modifier) is not of interest.
        if (e->key() != Qt::Key_Control && e->key() != Qt::Key_Shift)
            keys.append(e->key());
    }
};

// A screen-sized background with a 236 x 40 control bar at (842, y).
struct Stage
{
    KeySink back;
    QFrame *bar;
    explicit Stage(int y = 1039)
    {
        back.setGeometry(0, 0, 1920, 1080);
        bar = new QFrame(&back);
        bar->setGeometry(842, y, 236, 40);
        back.show();
    }
};

} // namespace kelvotest

// Main for widget tests: sandbox first, then the usual QtTest main.
#define KELVO_UI_TEST_MAIN(TestObject)                                                   \
    int main(int argc, char **argv)                                                      \
    {                                                                                    \
        kelvotest::fSandbox();                                                           \
        QApplication app(argc, argv);                                                    \
        QApplication::setStyle("Fusion");                                                \
        TestObject tc;                                                                   \
        QTEST_SET_MAIN_SOURCE_PATH                                                       \
        return QTest::qExec(&tc, argc, argv);                                            \
    }
