#pragma once

// Small helpers shared by the zsync tests: a private temporary directory, whole-file
// reads and writes, deterministic data, running Debian's zsyncmake.

#include <cstdint>
#include <string>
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

// Runs zsyncmake on `file` and returns the control file's contents (blocksize 0: its default).
std::string zsyncmake(const std::string& file, unsigned blocksize = 0);

} // namespace zsynctest
