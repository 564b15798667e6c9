#pragma once

// Reads the signatures of AppImages through the updater library on a thread of its own, one
// after the other, as the window asks for them: verifying one may read the whole file, which
// neither the first paint nor the window's thread waits for. Each result is delivered queued
// to the window's thread, with the size and time of the file that was read, so that a result
// of a file replaced meanwhile can be told from a current one.

#include <appimage/update/qt-outcome.h>

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>

class SignatureReader : public QObject {
    Q_OBJECT

Q_SIGNALS:
    void read(const QString& path, qint64 size, const QDateTime& modified,
              const appimage::update::Signature& signature);

public:
    explicit SignatureReader(QObject* parent = nullptr);
    // Drops what is still queued, stops the reading under way and waits for it.
    ~SignatureReader() override;

    void request(const QString& path); // queued behind the files asked for before

private:
    std::atomic<bool> _stopping{false};
    QThreadPool _thread; // of one thread, so that files are read one at a time
};
