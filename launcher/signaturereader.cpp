#include "signaturereader.h"

#include <QFileInfo>

SignatureReader::SignatureReader(QObject* parent) : QObject(parent) {
    appimage::update::registerOutcomeTypes();
    _thread.setMaxThreadCount(1);
}

SignatureReader::~SignatureReader() {
    _stopping = true;
    _thread.clear();
    _thread.waitForDone();
}

void SignatureReader::request(const QString& path) {
    _thread.start([this, path] {
        // the file's identity before reading: a later change shows as a newer time or size
        const QFileInfo file(path);
        const qint64 size = file.size();
        const QDateTime modified = file.lastModified();
        const auto signature = appimage::update::readSignature(path.toStdString(), &_stopping);
        if (!_stopping)
            Q_EMIT read(path, size, modified, signature);
    });
}
