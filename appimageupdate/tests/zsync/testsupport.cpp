/*
 * Test support built on child processes and plain file streams. The argument-vector runner also
 * empties the temporary directory on destruction and starts zsyncmake, whose output is then read
 * back as a string. The server object spawns its own child instead, because it must read the
 * child's standard output while it keeps running. Setup failures throw std::runtime_error; the
 * runner itself reports through its return value.
 */
#include "testsupport.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zsynctest {

TemporaryDirectory::TemporaryDirectory() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/zsync-test-XXXXXX";
    // mkdtemp replaces the trailing XXXXXX in place, so it needs a writable, null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data()))
        throw std::runtime_error("mkdtemp failed");
    _path = name.data();
}

TemporaryDirectory::~TemporaryDirectory() {
    run({"rm", "-rf", "--", _path});
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // The check below also catches a failed open, since writing to an unopened stream fails too.
    out.write(data.data(), std::streamsize(data.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::string randomData(size_t size, uint32_t seed) {
    // The standard fixes this generator's sequence, so a seed gives the same bytes with every
    // library.
    std::mt19937 generator(seed);
    std::string data(size, '\0');
    for (char& c : data)
        c = char(generator() & 0xff);
    return data;
}

int run(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
        return -1;
    int status = 0;
    // A signal can interrupt the wait, so only other errors end it. A child killed by a signal
    // also yields -1 below.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

UpdateServer::UpdateServer(const std::string& script, const std::string& root,
                           const std::vector<std::string>& options) {
    int pipeFds[2];
    // Close-on-exec keeps both pipe ends out of the child; the dup2 copy on its standard output
    // stays open.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe2 failed");
    std::vector<std::string> argv = {"python3", script, "--root", root, "--port", "0"};
    argv.insert(argv.end(), options.begin(), options.end());
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    const int spawned = posix_spawnp(&_pid, "python3", &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    // The server prints its port once it listens.
    std::string line;
    char c;
    // With the parent's write end closed, a server that exits early gives end of file here instead
    // of blocking forever.
    while (spawned == 0 && line.size() < 16) {
        const ssize_t n = ::read(pipeFds[0], &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || c == '\n')
            break;
        line += c;
    }
    ::close(pipeFds[0]);
    _port = std::atoi(line.c_str());
    if (spawned != 0 || _port <= 0) {
        // A throwing constructor never runs its destructor, so this call stops and reaps a child
        // that started without reporting a usable port.
        this->~UpdateServer();
        throw std::runtime_error("the update test server did not start");
    }
}

UpdateServer::~UpdateServer() {
    if (_pid > 0) {
        ::kill(_pid, SIGTERM);
        int status = 0;
        while (::waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

std::string zsyncmake(const std::string& file, unsigned blocksize) {
    const std::string output = file + ".zsync";
    // For "/tmp/a/new.bin" this gives "new.bin"; without a slash, npos + 1 wraps to 0 and keeps
    // the whole name.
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
