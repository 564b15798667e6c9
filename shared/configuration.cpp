// The per-user configuration file and the integration destination.

#include "configuration.h"

#include "configfileformat_p.h"

#include "common/configfile.h"
#include "common/regularfile.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <memory>

namespace {

QString destinationFromEnvironment() {
    // HOME as the program found it, not QDir::homePath(), which falls back to the
    // password database.
    return QString::fromLocal8Bit(qgetenv("HOME")) + "/Applications/";
}

} // namespace

const QString DEFAULT_INTEGRATION_DESTINATION = destinationFromEnvironment();

QString getConfigFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + "/skiffmate.cfg";
}

void createConfigFile(int askToMove, const QString& destination, int enableDaemon,
                      const QStringList& additionalDirsToWatch, int monitorMountedFilesystems) {
    QFile file(getConfigFilePath());
    // Nothing is reported: a configuration directory that cannot be written simply gets
    // no file.
    if (!file.open(QIODevice::WriteOnly))
        return;
    const auto text =
        skiffmate::config::defaultText(askToMove, destination.toStdString(), enableDaemon,
                                       additionalDirsToWatch.join(':').toStdString(), monitorMountedFilesystems);
    file.write(text.data(), static_cast<qint64>(text.size()));
}

QSettings* getConfig(QObject* parent) {
    // QSettings opens the file itself and would wait forever in open() on a FIFO: anything but a
    // regular file is looked at first without blocking, refused with a warning, and the
    // settings object gets no file, so the defaults apply.
    auto path = getConfigFilePath();
    const auto encoded = QFile::encodeName(path);
    if (!skiffmate::openRegularFile(encoded.constData()).valid() && errno == EINVAL) {
        skiffmate::config::warnNotRegular(encoded.constData());
        path.clear();
    }
    // Nothing is set here, not even an expanded "~": QSettings keeps a change its writer
    // declined in its cache of the file, and a later settings object on the same file would
    // write that stale value over whatever was saved in between.
    return new QSettings(path, configFileFormat(), parent);
}

QString settingsText(const QVariant& value) {
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(',');
    return value.toString();
}

QString expandTilde(QString path) {
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/"))) {
        path.remove(0, 1);
        path.prepend(QDir::homePath());
    }
    return path;
}

QDir integratedAppImagesDestination() {
    const std::unique_ptr<QSettings> config(getConfig());
    static const QString key = skiffmate::config::keys::destination.path;

    // An empty value would be the working directory, wherever the program was started.
    if (config->contains(key) && !settingsText(config->value(key)).trimmed().isEmpty())
        return QDir(expandTilde(settingsText(config->value(key))));

    return QDir(DEFAULT_INTEGRATION_DESTINATION);
}
