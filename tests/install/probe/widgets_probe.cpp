// Built against the installed part of the integration library for graphical programs, through
// its CMake package and through pkg-config: what a window would show of an AppImage.

#include <sharedwidgets.h>

#include <QApplication>

#include <iostream>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    installMessageBoxes();
    const auto info = readAppImageInfo(argc > 1 ? QString::fromLocal8Bit(argv[1]) : "/nonexistent/Tool.AppImage");
    std::cout << "name=" << info.name.toStdString() << std::endl;
    std::cout << "icon=" << (info.icon.isNull() ? "none" : "read") << std::endl;
    return 0;
}
