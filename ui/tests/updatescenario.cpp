#include "updatescenario.h"

#include <QDir>
#include <QTcpServer>

namespace {

QString runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + " " + arguments.join(' ') + " failed: " + QString::fromLocal8Bit(process.readAll());
    return {};
}

// A port nobody listens on: taken from the kernel, then given back.
quint16 unusedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

QString UpdateScenario::makeAppImage(const QString& output, int type, const QString& updateInformation,
                                     const QString& version) {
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
    if (!updateInformation.isEmpty())
        arguments << "--update-info" << updateInformation;
    return runTool(qEnvironmentVariable("PYTHON3", "python3"), arguments);
}

UpdateScenario::UpdateScenario(Kind kind, int type) {
    if (!_dir.isValid()) {
        _error = "no temporary directory";
        return;
    }
    QDir(_dir.path()).mkpath("www");
    _appImagePath = _dir.filePath("Skiff_Demo.AppImage");

    QString updateInformation;
    if (kind == SERVER_DOWN) {
        updateInformation = QString("zsync|http://127.0.0.1:%1/Skiff_Demo.AppImage.zsync").arg(unusedPort());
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

    _error = makeAppImage(_appImagePath, type, updateInformation, "1.0");
    if (!_error.isEmpty() || updateInformation.isEmpty() || kind == SERVER_DOWN)
        return;

    // The update description of the file the server offers: another build, or this one.
    auto offered = _appImagePath;
    if (kind != UP_TO_DATE) {
        offered = _dir.filePath("www/Skiff_Demo-2.0.AppImage");
        _error = makeAppImage(offered, type, updateInformation, "2.0");
        if (!_error.isEmpty())
            return;
    }
    _error = runTool("zsyncmake",
                     {"-o", _dir.filePath("www/Skiff_Demo.AppImage.zsync"), "-u", "Skiff_Demo-2.0.AppImage", offered});
}

UpdateScenario::~UpdateScenario() {
    if (_server) {
        _server->kill();
        _server->waitForFinished(-1);
    }
}

QString UpdateScenario::startServer(const QStringList& extraArguments) {
    const auto script = qEnvironmentVariable("UPDATE_SERVER_SCRIPT");
    _server = std::make_unique<QProcess>();
    _server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    _server->start(qEnvironmentVariable("PYTHON3", "python3"),
                   QStringList{script, "--root", _dir.filePath("www"), "--port", "0"} + extraArguments);
    // The server prints its port once it accepts connections.
    while (!_server->canReadLine()) {
        if (!_server->waitForReadyRead(-1))
            return "update server " + script + " did not start";
    }
    _port = QString::fromLatin1(_server->readLine().trimmed());
    return {};
}
