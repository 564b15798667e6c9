#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// One AppImage to update and, where needed, a local update server for it, built with the
// fixture tooling (FIXTURE_* and PYTHON3 in the environment) in a private directory.
class UpdateScenario {
public:
    enum Kind {
        UPDATE_AVAILABLE, // the server describes a different file
        UP_TO_DATE,       // the server describes this very file
        NO_UPDATE_INFORMATION,
        SERVER_DOWN,   // nothing listens at the address in the update information
        SERVER_STALLS, // the server never sends the update description's body
        // no update information in the AppImage, but a release source set for it whose
        // GitHub stand-in offers a newer version
        RELEASE_SOURCE,
        // both versions signed with keys made for this run: the installed one by one key,
        // the offered one by another
        KEY_CHANGE,
    };

    // type: the AppImage type, 1 or 2.
    explicit UpdateScenario(Kind kind, int type = 2);
    ~UpdateScenario();

    UpdateScenario(const UpdateScenario&) = delete;
    UpdateScenario& operator=(const UpdateScenario&) = delete;

    // Empty when it could be set up; otherwise what went wrong.
    QString error() const { return _error; }
    QString appImagePath() const { return _appImagePath; }
    QString directory() const { return _dir.path(); }
    // NAME=value settings the program under test needs (the kept release sources and the
    // API's address for RELEASE_SOURCE).
    QStringList environment() const { return _environment; }

    // Builds an AppImage with the fixture builder; empty on success, else the reason.
    // extraArguments: further arguments of the fixture builder (signing).
    static QString makeAppImage(const QString& output, int type, const QString& updateInformation,
                                const QString& version, const QStringList& extraArguments = {});
    // For KEY_CHANGE: the fingerprints of the installed and the offered version's keys.
    QString installedFingerprint() const { return _fingerprints.value(0); }
    QString offeredFingerprint() const { return _fingerprints.value(1); }

private:
    QString startServer(const QStringList& extraArguments);
    QString setUpReleaseSource();
    QString makeKeys();
    QStringList signing(int key) const;

    QTemporaryDir _dir;
    QString _appImagePath;
    QString _error;
    std::unique_ptr<QProcess> _server;
    QString _port;
    QStringList _environment;
    QStringList _fingerprints;
};
