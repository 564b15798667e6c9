#pragma once

// Shared pieces of the updater tests: fixture AppImages, zsyncmake, and the local
// update server (tests/support/update_server.py) as a scoped process.

#include "common/noncopyable.h"

#include <QByteArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

// Runs a program with an argument list and waits; true when it exited with status 0.
// Its output (both channels) goes to *output when given, to the test log otherwise on failure.
bool run(const QString& program, const QStringList& arguments, QString* output = nullptr);

// make_appimage.py with the 64-bit dynamic test runtime unless extra arguments name another.
bool makeAppImage(const QString& output, const QStringList& arguments);
QString runtimePath(const char* variable = "FIXTURE_RUNTIME_DYN64");

// Debian's zsyncmake: control file for file, with the given URL (relative or absolute).
bool zsyncmake(const QString& file, const QString& url, const QString& output);

QByteArray readFile(const QString& path);
bool writeFile(const QString& path, const QByteArray& data);
// All names in a directory, hidden ones included, sorted.
QStringList entries(const QString& directory);

class UpdateServer : skiffmate::NonCopyable {
public:
    // Serves root; extra arguments are update_server.py options (faults, TLS).
    explicit UpdateServer(const QString& root, const QStringList& arguments = {});
    ~UpdateServer();

    bool start();
    quint16 port() const { return _port; }
    QString baseUrl() const;
    QString url(const QString& path) const { return baseUrl() + QLatin1Char('/') + path; }
    // The server's counters ("requests", "range_requests", "bytes_sent").
    QJsonObject stats() const;

private:
    QString _root;
    QStringList _arguments;
    QString _statsFile;
    QProcess _process;
    quint16 _port = 0;
    bool _tls = false;
};

// A port on 127.0.0.1 that nothing listens on (bound once, then released).
quint16 closedPort();

} // namespace testsupport

namespace testsupport {

constexpr const char* APPIMAGE_NAME = "App-x86_64.AppImage";

// Version 1 and 2 of one AppImage carrying updateInformation, as dir/v1/<name> and
// dir/v2/<name>. Their payloads differ throughout (seeds 1 and 2), so even a delta download
// fetches nearly all of version 2. Extra arguments go to both builds.
bool makeVersions(const QString& dir, const QString& updateInformation, QString* v1, QString* v2,
                  const QStringList& arguments = {});

// Puts newVersion on the server: root/<name> and its control file root/<name>.zsync,
// whose URL is the relative "<name>".
bool publish(const QString& newVersion, const QString& root);

// makeVersions and publish together: version 1 points to the control file of version 2,
// which is published in root, the directory server serves.
bool makeServedVersions(const QString& dir, const UpdateServer& server, const QString& root, QString* v1, QString* v2,
                        const QStringList& arguments = {});

// A test CA (ca/ca.pem) and a server certificate for 127.0.0.1 signed by it
// (ca/server.pem, ca/server.key), made with openssl once per folder.
bool makeCertificates(const QString& ca);

} // namespace testsupport
