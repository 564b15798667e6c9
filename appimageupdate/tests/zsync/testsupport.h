#pragma once

// Small helpers shared by the zsync tests: a private temporary directory, whole-file
// reads and writes, deterministic data, running Debian's zsyncmake, and std::string
// values printed in QtTest's failure messages.

#include <QtTest>

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

namespace zsynctest {

class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    const std::string& path() const { return _path; }
    std::string file(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& data);

// Reproducible pseudo-random bytes.
std::string randomData(size_t size, uint32_t seed);

// Runs a program from an argument vector and returns its exit status (-1 when it could not run).
int run(const std::vector<std::string>& argv);

// The update test server (tests/support/update_server.py) serving `root` on a free port of
// 127.0.0.1, stopped when the object goes away.
class UpdateServer {
public:
    UpdateServer(const std::string& script, const std::string& root, const std::vector<std::string>& options = {});
    ~UpdateServer();
    UpdateServer(const UpdateServer&) = delete;
    UpdateServer& operator=(const UpdateServer&) = delete;
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + "/" + path; }

private:
    pid_t _pid = -1;
    int _port = 0;
};

// Runs zsyncmake on `file` and returns the control file's contents (blocksize 0: its default).
std::string zsyncmake(const std::string& file, unsigned blocksize = 0);

} // namespace zsynctest

namespace QTest {
template <>
inline char* toString(const std::string& s) {
    return QTest::toString(QByteArray::fromStdString(s));
}
} // namespace QTest
