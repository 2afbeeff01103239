#include "Kelvo_winMain.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    // The name of the desktop entry and of the icon the package installs;
    // run from the build folder, where no icon is installed, there is none.
    QGuiApplication::setDesktopFileName("org.kelvo.Kelvo");
    QApplication::setWindowIcon(QIcon::fromTheme("org.kelvo.Kelvo"));
    winMain main;
    main.show();
    return app.exec();
}
