#pragma once

// Reads the signatures of AppImages through the updater library on a thread of its own, one
// after the other, as the window asks for them: verifying one may read the whole file, which
// neither the first paint nor the window's thread waits for. Each result is delivered queued
// to the window's thread, with the size and time of the file that was read, so that a result
// of a file replaced meanwhile can be told from a current one.

#include <appimage/update/qt-outcome.h>

#include <QDateTime>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

class SignatureReader : public QThread {
    Q_OBJECT

public:
    explicit SignatureReader(QObject* parent = nullptr);
    // Stops after the file being read and waits for the thread.
    ~SignatureReader() override;

    // Queues the file unless it is queued already; starts the thread on the first request.
    void request(const QString& path);

Q_SIGNALS:
    void read(const QString& path, qint64 size, const QDateTime& modified,
              const appimage::update::Signature& signature);

protected:
    void run() override;

private:
    QMutex _mutex;
    QWaitCondition _wake;
    QStringList _queue;  // guarded by _mutex
    QSet<QString> _known; // queued or being read, guarded by _mutex
    bool _stop = false;  // guarded by _mutex
};
