// Built by the install test with nothing but "pkg-config --cflags --libs": uses the installed
// integration library and the installed updater library.

#include <appimage/update.h>
#include <shared.h>

#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    appimage::update::Updater updater(argc > 1 ? argv[1] : "/nonexistent/Tool.AppImage");
    const auto check = updater.check();
    std::cout << "privateLibDirPath=" << privateLibDirPath("ui").toStdString() << std::endl;
    std::cout << "check=" << appimage::update::toString(check.status) << std::endl;
    return 0;
}
