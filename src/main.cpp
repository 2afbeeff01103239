// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kelvo_winMain.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QStyleFactory>

#include <cstdio>
#include <cstring>

namespace {

// The options the program knows; the toolkit's own (-platform, -display ...)
// are taken by the application object before these are read.
void fArgsDefine(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        "Projects titles (subtitles or surtitles) live, one at a time, during a screening or a "
        "stage performance. The operator steps through a text (.txt) or SubRip (.srt) title file "
        "with the keyboard, a numeric keypad or a timer.\n\n"
        "Given a title file, the program opens it once its logo has gone, as the Open command "
        "(Ctrl+O) would: the operator first chooses the settings it opens with. "
        "Press F1 in the program for its manual.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("FILE", "Title file to open: a .txt or a SubRip .srt file.",
                                 "[FILE]");
}

// --help and --version print and end the program before any window: they
// need no display, so they work from a text console and at build time.
bool fArgsInfoOnly(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const char *s = argv[i];
        if (std::strcmp(s, "--") == 0)
            return false;
        for (const char *info : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
            if (std::strcmp(s, info) == 0)
                return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName("kelvo");
    QCoreApplication::setApplicationVersion(KELVO_VERSION);
    QCommandLineParser parser;
    fArgsDefine(parser);
    if (fArgsInfoOnly(argc, argv)) {
        QCoreApplication info(argc, argv);
        parser.process(info); // prints and exits
        return 0;
    }

    QApplication app(argc, argv);
    // Unknown options end the program with their error: nothing starts on a
    // mistyped command line.
    parser.process(app);
    const QStringList sArgs = parser.positionalArguments();
    if (sArgs.size() > 1) {
        std::fprintf(stderr, "kelvo: one title file at most (%lld given)\n",
                     static_cast<long long>(sArgs.size()));
        return 1;
    }
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    // The name of the desktop entry and of the icon the package installs;
    // run from the build folder, where no icon is installed, there is none.
    QGuiApplication::setDesktopFileName("org.kelvo.Kelvo");
    QApplication::setWindowIcon(QIcon::fromTheme("org.kelvo.Kelvo"));
    winMain main;
    main.show();
    if (!sArgs.isEmpty())
        main.fFileArgs(sArgs.first());
    return app.exec();
}
