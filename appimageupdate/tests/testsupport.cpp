/*
 * Runs the outside programs the updater tests depend on and handles their files. One-off tools go
 * through run(), which waits for them to end, while UpdateServer keeps its process alive from
 * start() until the destructor. makeServedVersions() joins the two and needs a started server,
 * since the server's URL is built into both AppImages before publish() puts version 2 into the
 * served folder.
 */
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTemporaryFile>
#include <QtTest>

namespace testsupport {

bool run(const QString& program, const QStringList& arguments, QString* output) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Waits up to two minutes. The result is also false when the program could not be started at
    // all.
    if (!process.waitForFinished(120000)) {
        qWarning() << "did not finish:" << program << arguments << process.errorString();
        process.kill();
        // Lets the killed process end before the QProcess object is destroyed.
        process.waitForFinished();
        return false;
    }
    const QString text = QString::fromLocal8Bit(process.readAll());
    if (output)
        *output = text;
    // Both tests are needed, because the exit code means nothing after a crash.
    const bool ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!ok && !output)
        qWarning().noquote() << program << arguments.join(' ') << "failed:\n" << text;
    return ok;
}

QString runtimePath(const char* variable) {
    return qEnvironmentVariable(variable);
}

bool makeAppImage(const QString& output, const QStringList& arguments) {
    QStringList all{qEnvironmentVariable("FIXTURE_MAKE_APPIMAGE")};
    // A caller's own --runtime takes the place of the default one.
    if (!arguments.contains(QStringLiteral("--runtime")))
        all << QStringLiteral("--runtime") << runtimePath();
    all << QStringLiteral("--output") << output << arguments;
    return run(qEnvironmentVariable("PYTHON3", QStringLiteral("python3")), all);
}

bool zsyncmake(const QString& file, const QString& url, const QString& output) {
    return run(QStringLiteral(ZSYNCMAKE_PROGRAM), {QStringLiteral("-u"), url, QStringLiteral("-o"), output, file});
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives an empty array, just like an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

QStringList entries(const QString& directory) {
    // QDir::System is not among the filters, so FIFOs and other special files are missing from the
    // list.
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

UpdateServer::UpdateServer(const QString& root, const QStringList& arguments)
    : _root(root), _arguments(arguments), _tls(arguments.contains(QStringLiteral("--tls-cert"))) {}

UpdateServer::~UpdateServer() {
    // Asks the server to end and kills it after 30 seconds. Nothing happens here if it was never
    // started or has already stopped.
    if (_process.state() != QProcess::NotRunning) {
        _process.terminate();
        if (!_process.waitForFinished(30000)) {
            _process.kill();
            _process.waitForFinished();
        }
    }
    if (!_statsFile.isEmpty())
        QFile::remove(_statsFile);
}

bool UpdateServer::start() {
    // Used only to reserve a unique name. With automatic removal off the file outlives this
    // object, and the destructor deletes it.
    QTemporaryFile stats(QDir::tempPath() + QStringLiteral("/update-server-stats-XXXXXX"));
    if (!stats.open())
        return false;
    stats.setAutoRemove(false);
    _statsFile = stats.fileName();
    _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    _process.start(qEnvironmentVariable("PYTHON3", QStringLiteral("python3")),
                   QStringList{QStringLiteral(UPDATE_SERVER_SCRIPT), QStringLiteral("--root"), _root,
                               QStringLiteral("--stats-file"), _statsFile}
                       << _arguments);
    // The server prints its port once it accepts connections.
    while (!_process.canReadLine()) {
        // Output may arrive in pieces, hence the loop until a whole line is there. It gives up
        // when the process ends or stays silent for 60 seconds.
        if (!_process.waitForReadyRead(60000))
            return false;
    }
    // Text that is not a number becomes 0, which counts as a failed start.
    _port = static_cast<quint16>(_process.readLine().trimmed().toUInt());
    return _port != 0;
}

QString UpdateServer::baseUrl() const {
    return QStringLiteral("%1://127.0.0.1:%2").arg(_tls ? QStringLiteral("https") : QStringLiteral("http")).arg(_port);
}

QJsonObject UpdateServer::stats() const {
    // A missing or unreadable file yields an empty object rather than an error.
    return QJsonDocument::fromJson(readFile(_statsFile)).object();
}

quint16 closedPort() {
    QTcpServer server;
    // Port 0 lets the system choose a free port; a returned 0 means that failed.
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

} // namespace testsupport

namespace testsupport {

bool makeVersions(const QString& dir, const QString& updateInformation, QString* v1, QString* v2,
                  const QStringList& arguments) {
    // The version also serves as the seed, which is what makes the two payloads differ.
    for (const QString& version : {QStringLiteral("1"), QStringLiteral("2")}) {
        const QString folder = dir + QStringLiteral("/v") + version;
        if (!QDir().mkpath(folder))
            return false;
        const QString path = folder + QLatin1Char('/') + QLatin1String(APPIMAGE_NAME);
        if (!makeAppImage(path,
                          QStringList{QStringLiteral("--name"), QStringLiteral("App"), QStringLiteral("--version"),
                                      version, QStringLiteral("--seed"), version, QStringLiteral("--payload-size"),
                                      QStringLiteral("1048576"), QStringLiteral("--update-info"), updateInformation}
                              << arguments))
            return false;
        *(version == QLatin1String("1") ? v1 : v2) = path;
    }
    return true;
}

bool makeCertificates(const QString& ca) {
    // server.pem is written by the last of the three commands, so its presence means the earlier
    // files exist too.
    if (QFile::exists(ca + "/server.pem"))
        return true;
    QDir().mkpath(ca);
    const QString openssl = QStringLiteral(OPENSSL_PROGRAM);
    const QString extensions = ca + "/san.cnf";
    writeFile(extensions, "subjectAltName=IP:127.0.0.1,DNS:localhost\n");
    // The order is fixed: the CA must exist before it can sign, and so must the server's request.
    return run(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                         "/CN=Skiffmate Test CA", "-keyout", ca + "/ca.key", "-out", ca + "/ca.pem"}) &&
           run(openssl, {"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout",
                         ca + "/server.key", "-out", ca + "/server.csr"}) &&
           run(openssl, {"x509", "-req", "-in", ca + "/server.csr", "-CA", ca + "/ca.pem", "-CAkey", ca + "/ca.key",
                         "-CAcreateserial", "-days", "2", "-extfile", extensions, "-out", ca + "/server.pem"});
}

bool publish(const QString& newVersion, const QString& root) {
    const QString target = root + QLatin1Char('/') + QLatin1String(APPIMAGE_NAME);
    // QFile::copy does not overwrite, so an earlier version has to be removed first.
    QFile::remove(target);
    return QDir().mkpath(root) && QFile::copy(newVersion, target) &&
           zsyncmake(target, QLatin1String(APPIMAGE_NAME), target + QStringLiteral(".zsync"));
}

bool makeServedVersions(const QString& dir, const UpdateServer& server, const QString& root, QString* v1, QString* v2,
                        const QStringList& arguments) {
    // makeVersions() must come first, because it sets *v2, which publish() then reads; if it
    // fails, nothing is published.
    return makeVersions(dir, "zsync|" + server.url(QLatin1String(APPIMAGE_NAME) + QStringLiteral(".zsync")), v1, v2,
                        arguments) &&
           publish(*v2, root);
}

} // namespace testsupport
