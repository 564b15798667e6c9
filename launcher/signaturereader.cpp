#include "signaturereader.h"

#include <QFileInfo>
#include <QMutexLocker>

SignatureReader::SignatureReader(QObject* parent) : QThread(parent) {
    appimage::update::registerOutcomeTypes();
}

SignatureReader::~SignatureReader() {
    {
        QMutexLocker lock(&_mutex);
        _stop = true;
        _wake.wakeAll();
    }
    wait();
}

void SignatureReader::request(const QString& path) {
    {
        QMutexLocker lock(&_mutex);
        if (_known.contains(path))
            return;
        _known.insert(path);
        _queue.append(path);
        _wake.wakeAll();
    }
    if (!isRunning())
        start(QThread::LowPriority);
}

void SignatureReader::run() {
    for (;;) {
        QString path;
        {
            QMutexLocker lock(&_mutex);
            while (_queue.isEmpty() && !_stop)
                _wake.wait(&_mutex);
            if (_stop)
                return;
            path = _queue.takeFirst();
        }
        // the file's identity before reading: a later change shows as a newer time or size
        const QFileInfo file(path);
        const qint64 size = file.size();
        const QDateTime modified = file.lastModified();
        const auto signature = appimage::update::readSignature(path.toStdString());
        {
            QMutexLocker lock(&_mutex);
            // asked again after this reading: the next request reads it anew
            _known.remove(path);
        }
        Q_EMIT read(path, size, modified, signature);
    }
}
