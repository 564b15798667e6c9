// Signals held back over a few steps: nothing ends the process in between, the first one
// held ends it afterwards as it would have, and a program's own handler gets it back.

#include "common/heldsignals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <thread>
#include <utility>

#include <sys/wait.h>
#include <unistd.h>

namespace {

volatile sig_atomic_t ownHandlerSaw = 0;
void ownHandler(int signal) {
    ownHandlerSaw = signal;
}

// Runs body in a child, which may write to the descriptor it is given; its exit status (or
// 128 + the signal that ended it) and what it wrote.
template <typename Body>
std::pair<int, std::string> inChild(Body body) {
    int channel[2];
    if (pipe(channel) != 0)
        return {-1, {}};
    const pid_t child = fork();
    switch (child) {
        case -1:
            return {-1, {}};
        case 0:
            close(channel[0]);
            _exit(body(channel[1]));
        default:
            break;
    }
    close(channel[1]);
    std::string written;
    char buffer[64];
    ssize_t n;
    while ((n = read(channel[0], buffer, sizeof buffer)) != 0) {
        if (n > 0)
            written.append(buffer, size_t(n));
    }
    close(channel[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    return {WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status), written};
}

TEST(HeldSignals, HeldThenRaisedWithThePreviousDisposition) {
    const struct {
        int sent[2]; // 0: none
        bool ownHandler;
        bool fromThread;
        int expected;
    } cases[] = {
        {{0, 0}, false, false, 3},
        {{SIGTERM, 0}, false, false, 128 + SIGTERM},
        {{SIGINT, SIGTERM}, false, false, 128 + SIGINT},
        {{SIGHUP, 0}, false, true, 128 + SIGHUP},
        {{SIGTERM, 0}, true, false, 40 + SIGTERM},
    };
    for (const auto& c : cases) {
        const auto [status, written] = inChild([&c](int out) {
            if (c.ownHandler)
                std::signal(SIGTERM, ownHandler);
            {
                const skiffmate::HeldSignals held;
                for (const int signal : c.sent) {
                    if (signal == 0)
                        continue;
                    // Sent to the process from another thread, as a terminal or kill would.
                    if (c.fromThread)
                        std::thread([signal] { kill(getpid(), signal); }).join();
                    else
                        kill(getpid(), signal);
                }
                // Still here, with the first one noted: the steps after it run.
                if (skiffmate::HeldSignals::held() != c.sent[0])
                    return 2;
                if (write(out, "done", 4) != 4)
                    return 4;
            }
            return ownHandlerSaw ? 40 + int(ownHandlerSaw) : 3;
        });
        EXPECT_EQ(status, c.expected) << c.sent[0] << " " << c.sent[1];
        EXPECT_EQ(written, "done") << c.sent[0] << " " << c.sent[1];
    }
}

} // namespace
