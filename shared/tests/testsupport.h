#pragma once

// Helpers shared by the integration library's tests.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <cstdio>
#include <iostream>
#include <optional>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

// Sets (or, with nullopt, removes) an environment variable for the lifetime of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<QByteArray>& value) : _name(name) {
        if (qEnvironmentVariableIsSet(name))
            _old = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedEnv() {
        if (_old)
            qputenv(_name, *_old);
        else
            qunsetenv(_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* _name;
    std::optional<QByteArray> _old;
};

// Collects what is written to file descriptor 2 (std::cerr and stdio alike) while it lives.
class StderrCapture {
public:
    StderrCapture() {
        if (!_file.open())
            throw std::runtime_error("cannot create capture file");
        std::cerr.flush();
        std::fflush(stderr);
        _saved = ::dup(STDERR_FILENO);
        ::dup2(_file.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { restore(); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Ends the capture and returns everything written.
    QByteArray text() {
        restore();
        _file.seek(0);
        return _file.readAll();
    }

private:
    void restore() {
        if (_saved < 0)
            return;
        std::cerr.flush();
        std::fflush(stderr);
        ::dup2(_saved, STDERR_FILENO);
        ::close(_saved);
        _saved = -1;
    }

    QTemporaryFile _file;
    int _saved = -1;
};

inline void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A small executable shell script (the interpreter named by absolute path, so it runs
// whatever PATH holds).
inline void writeScript(const QString& path, const QByteArray& body) {
    writeFile(path, "#!/bin/sh\n" + body);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                    QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                    QFileDevice::ExeOther);
}

// Builds a fixture AppImage with the test tooling's builder; options as make_appimage.py
// takes them. Returns false (with the builder's output on stderr) when it fails.
inline bool makeFixtureAppImage(const QString& output, const QString& runtimeVariable, const QStringList& options) {
    const auto python = qEnvironmentVariable("PYTHON3", "python3");
    const auto builder = qEnvironmentVariable("FIXTURE_MAKE_APPIMAGE");
    const auto runtime = qEnvironmentVariable(runtimeVariable.toLatin1().constData());
    if (builder.isEmpty() || runtime.isEmpty())
        return false;

    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(python, QStringList{builder, "--runtime", runtime, "--output", output} + options);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
