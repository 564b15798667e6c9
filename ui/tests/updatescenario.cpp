/*
 * Builds what one update test needs in a temporary directory: a version 1.0 AppImage and,
 * depending on the kind, a local HTTP server, a 2.0 build, its zsync description, signing keys or
 * a release list. The constructor does all the work, and the order matters: the server comes first
 * because its port goes into the addresses written afterwards, and keys come before the images
 * they sign. Each step returns an error text, empty on success; the first one that is not empty
 * ends the setup and is kept for error(). The destructor stops the helper processes before the
 * directory goes.
 */
#include "updatescenario.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>

namespace {

QString runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    // Both output channels end up in one text, so the error returned below carries what the tool
    // printed on either.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Waits without a time limit; false here also covers a program that could not be started. The
    // exit code only means something after a normal exit, so that is tested first.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + " " + arguments.join(' ') + " failed: " + QString::fromLocal8Bit(process.readAll());
    return {};
}

// A port nobody listens on: taken from the kernel, then given back.
quint16 unusedPort() {
    QTcpServer probe;
    // Port 0 lets the kernel choose. The number is read while the socket is still open; returning
    // destroys the socket and frees the port.
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

QString UpdateScenario::makeAppImage(const QString& output, int type, const QString& updateInformation,
                                     const QString& version, const QStringList& extraArguments) {
    // Small enough for the system area of a type-1 image as well.
    const auto runtime = qEnvironmentVariable("FIXTURE_RUNTIME_DYN64");
    QStringList arguments{qEnvironmentVariable("FIXTURE_MAKE_APPIMAGE"),
                          "--runtime",
                          runtime,
                          "--output",
                          output,
                          "--type",
                          QString::number(type),
                          "--version",
                          version,
                          "--name",
                          "Skiff Demo"};
    // Without update information the option is left out altogether instead of being passed with an
    // empty value.
    if (!updateInformation.isEmpty())
        arguments << "--update-info" << updateInformation;
    arguments << extraArguments;
    return runTool(qEnvironmentVariable("PYTHON3", "python3"), arguments);
}

UpdateScenario::UpdateScenario(Kind kind, int type) {
    if (!_dir.isValid()) {
        _error = "no temporary directory";
        return;
    }
    // The server's root directory; it has to exist before startServer() names it.
    QDir(_dir.path()).mkpath("www");
    _appImagePath = _dir.filePath("Skiff_Demo.AppImage");

    QString updateInformation;
    if (kind == SERVER_DOWN) {
        updateInformation = QString("zsync|http://127.0.0.1:%1/Skiff_Demo.AppImage.zsync").arg(unusedPort());
    } else if (kind == RELEASE_SOURCE) {
        // The server must be running before the release list is written, since the download
        // address in it contains the port. The type applies to the installed image only; the
        // offered one is always type 2.
        _error = startServer({});
        if (_error.isEmpty())
            _error = setUpReleaseSource();
        if (_error.isEmpty())
            _error = makeAppImage(_appImagePath, type, {}, "1.0");
        return;
    } else if (kind != NO_UPDATE_INFORMATION) {
        QStringList faults;
        if (kind == SERVER_STALLS)
            faults << "--stall-after"
                   << "0";
        _error = startServer(faults);
        if (!_error.isEmpty())
            return;
        updateInformation = QString("zsync|http://127.0.0.1:%1/Skiff_Demo.AppImage.zsync").arg(_port);
    }

    // Keys are needed before either image is built: signing() returns no arguments while there are
    // no fingerprints, and the images would come out unsigned.
    if (kind == KEY_CHANGE) {
        _error = makeKeys();
        if (!_error.isEmpty())
            return;
    }
    _error = makeAppImage(_appImagePath, type, updateInformation, "1.0", signing(0));
    // These kinds have no server that could offer anything, so the installed image is all they
    // need.
    if (!_error.isEmpty() || updateInformation.isEmpty() || kind == SERVER_DOWN)
        return;

    // The update description of the file the server offers: another build, or this one.
    auto offered = _appImagePath;
    // For UP_TO_DATE the installed file itself is described, so its checksum matches the
    // description and no 2.0 build is made.
    if (kind != UP_TO_DATE) {
        offered = _dir.filePath("www/Skiff_Demo-2.0.AppImage");
        _error = makeAppImage(offered, type, updateInformation, "2.0", signing(1));
        if (!_error.isEmpty())
            return;
    }
    // The relative address given with -u is resolved against that of the .zsync file, so it points
    // into www, whatever the port.
    _error = runTool("zsyncmake",
                     {"-o", _dir.filePath("www/Skiff_Demo.AppImage.zsync"), "-u", "Skiff_Demo-2.0.AppImage", offered});
}

QString UpdateScenario::setUpReleaseSource() {
    const QString offered = _dir.filePath("www/files/Skiff_Demo-2.0-x86_64.AppImage");
    QDir(_dir.path()).mkpath("www/files");
    QDir(_dir.path()).mkpath("www/github/repos/o/skiff/releases");
    QDir(_dir.path()).mkpath("data/skiffmate");
    const QString error = makeAppImage(offered, 2, {}, "2.0");
    if (!error.isEmpty())
        return error;
    const QString base = "http://127.0.0.1:" + _port;
    QFile releases(_dir.filePath("www/github/repos/o/skiff/releases/index.json"));
    QFile sources(_dir.filePath("data/skiffmate/release-sources.json"));
    if (!releases.open(QIODevice::WriteOnly) || !sources.open(QIODevice::WriteOnly))
        return "cannot write the release list or the sources";
    releases.write(QString(R"([{"tag_name": "v2.0", "draft": false, "prerelease": false, "assets": [
        {"name": "Skiff_Demo-2.0-x86_64.AppImage", "size": %1, "browser_download_url": "%2/files/Skiff_Demo-2.0-x86_64.AppImage"}]}])")
                       .arg(QFileInfo(offered).size())
                       .arg(base)
                       .toUtf8());
    // Kept under the name of the desktop entry inside the AppImage, as source set keeps it.
    sources.write(R"({"version": 1, "sources": [{"key": "desktop:skiff-demo.desktop", "source": "github:o/skiff"}]})");
    _environment << "XDG_DATA_HOME=" + _dir.filePath("data") << "SKIFFMATE_GITHUB_API_URL=" + base + "/github";
    return {};
}

// Two signing keys made for this run in a GnuPG home of the scenario's own.
QString UpdateScenario::makeKeys() {
    const QString home = _dir.filePath("gnupg");
    // Access for the owner alone, as gpg warns about a home directory that others can enter.
    if (!QDir().mkpath(home) || !QFile::setPermissions(home, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                 QFileDevice::ExeOwner))
        return "cannot make the GnuPG home";
    // The order decides the roles: A lands at index 0 and signs the installed version, B at index
    // 1 and signs the offered one.
    for (const QString name : {"A", "B"}) {
        const QString error = runTool("gpg", {"--homedir", home, "--batch", "--passphrase", "", "--quick-gen-key",
                                             QString("Key %1 <%1@example.org>").arg(name), "ed25519", "sign", "never"});
        if (!error.isEmpty())
            return error;
        QProcess listing;
        listing.start("gpg", {"--homedir", home, "--batch", "--with-colons", "--list-keys", name + "@example.org"});
        listing.waitForFinished(-1);
        for (const auto& line : QString::fromLatin1(listing.readAllStandardOutput()).split('\n')) {
            if (line.startsWith("fpr:")) {
                // In gpg's colon format the fingerprint is the tenth field, index 9:
                // "fpr:::::::::ABCD:" gives "ABCD". Only the first such line is taken; a subkey's
                // line further down would shift the second key's index.
                _fingerprints << line.section(':', 9, 9);
                break;
            }
        }
    }
    // The listing's exit status is not looked at; a listing that yields nothing shows up here as a
    // missing fingerprint.
    return _fingerprints.size() == 2 ? QString() : "no fingerprints of the keys made";
}

// Gives no arguments when no keys were made, so the constructor can pass the result on for each
// kind without asking which it is.
QStringList UpdateScenario::signing(int key) const {
    if (key >= _fingerprints.size())
        return {};
    return {"--sign", _fingerprints[key], "--gnupghome", _dir.filePath("gnupg")};
}

UpdateScenario::~UpdateScenario() {
    // gpg leaves an agent running for its home directory. It is ended here, while the directory
    // still exists: _dir is removed only after this body.
    if (!_fingerprints.isEmpty())
        QProcess::execute("gpgconf", {"--homedir", _dir.filePath("gnupg"), "--kill", "all"});
    // Null when the kind needs no server or the setup stopped before starting one. Waiting after
    // the kill makes sure the process is gone before its root directory is deleted.
    if (_server) {
        _server->kill();
        _server->waitForFinished(-1);
    }
}

QString UpdateScenario::startServer(const QStringList& extraArguments) {
    const auto script = qEnvironmentVariable("UPDATE_SERVER_SCRIPT");
    _server = std::make_unique<QProcess>();
    // Errors go straight to the test's own error output, while standard output stays readable here
    // for the port line.
    _server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    _server->start(qEnvironmentVariable("PYTHON3", "python3"),
                   QStringList{script, "--root", _dir.filePath("www"), "--port", "0"} + extraArguments);
    // The server prints its port once it accepts connections.
    while (!_server->canReadLine()) {
        // False when the process could not start or ended without printing a line; otherwise this
        // waits as long as it takes.
        if (!_server->waitForReadyRead(-1))
            return "update server " + script + " did not start";
    }
    // The line break is trimmed off, since the port is pasted into addresses as it is.
    _port = QString::fromLatin1(_server->readLine().trimmed());
    return {};
}
