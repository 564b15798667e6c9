#include "testsupport.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <spawn.h>
#include <sys/wait.h>
#include <cerrno>

extern char** environ;

namespace zsynctest {

TemporaryDirectory::TemporaryDirectory()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/zsync-test-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data()))
        throw std::runtime_error("mkdtemp failed");
    _path = name.data();
}

TemporaryDirectory::~TemporaryDirectory()
{
    run({"rm", "-rf", "--", _path});
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& data)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), std::streamsize(data.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::string randomData(size_t size, uint32_t seed)
{
    std::mt19937 generator(seed);
    std::string data(size, '\0');
    for (char& c : data)
        c = char(generator() & 0xff);
    return data;
}

int run(const std::vector<std::string>& argv)
{
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
        return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string zsyncmake(const std::string& file, unsigned blocksize)
{
    const std::string output = file + ".zsync";
    const std::string name = file.substr(file.rfind('/') + 1);
    std::vector<std::string> argv = {"zsyncmake", "-u", name, "-o", output};
    if (blocksize)
        argv.insert(argv.end(), {"-b", std::to_string(blocksize)});
    argv.push_back(file);
    if (run(argv) != 0)
        throw std::runtime_error("zsyncmake failed for " + file);
    return readFile(output);
}

} // namespace zsynctest
