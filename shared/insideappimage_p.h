#pragma once

// Files inside an AppImage for what a window shows of it: read with the updater library's
// image reader, which maps no GUI or image library; through libappimage (whose module costs
// tens of milliseconds to load) only where that reader cannot open the image, such as one
// with a compression it lacks.

#include <QByteArray>
#include <QString>

#include <memory>

class InsideAppImage {
public:
    explicit InsideAppImage(const QString& pathToAppImage);
    ~InsideAppImage();
    InsideAppImage(const InsideAppImage&) = delete;
    InsideAppImage& operator=(const InsideAppImage&) = delete;

    // The path of the top-level desktop entry (AppImages carry exactly one beside their
    // AppRun), or empty.
    QString desktopEntry();

    // The file's contents, links followed; empty when it cannot be read or exceeds maxSize.
    QByteArray read(const QString& pathInside, unsigned long maxSize);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
