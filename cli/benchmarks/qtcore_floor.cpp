// The floor of a Qt Core program's start: the application object and one line out, what
// `skiffmate-cli --version` is measured against (bench_startup.py).

#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion("1");
    std::cout << "qtcore-floor " << QCoreApplication::applicationVersion().toStdString() << std::endl;
    return 0;
}
