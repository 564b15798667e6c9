#pragma once

// Holds back SIGINT, SIGTERM and SIGHUP while a few steps that belong together run (files
// moved, then the menu entry rewritten): a signal that arrives meanwhile is noted by a
// handler and raised again once the holder goes out of scope, with the dispositions the
// program had before. Handlers are process-wide, so this holds on every thread, also in a
// program whose other threads leave these signals unblocked. One holder at a time.

#include "common/noncopyable.h"

#include <csignal>

namespace skiffmate {

class HeldSignals : skiffmate::NonCopyable {
public:
    HeldSignals() noexcept {
        pending() = 0;
        struct sigaction hold {};
        hold.sa_handler = &HeldSignals::note;
        sigfillset(&hold.sa_mask);
        for (int i = 0; i < count; ++i)
            sigaction(heldSignalNumbers[i], &hold, &_previous[i]);
    }
    ~HeldSignals() {
        for (int i = 0; i < count; ++i)
            sigaction(heldSignalNumbers[i], &_previous[i], nullptr);
        if (const int signal = pending())
            raise(signal);
    }

    // The first signal held back so far, 0 when none.
    static int held() noexcept { return pending(); }

private:
    static constexpr int count = 3;
    static constexpr int heldSignalNumbers[count] = {SIGINT, SIGTERM, SIGHUP};

    static volatile sig_atomic_t& pending() noexcept {
        static volatile sig_atomic_t signal = 0;
        return signal;
    }
    static void note(int signal) noexcept {
        if (pending() == 0)
            pending() = signal;
    }

    struct sigaction _previous[count] {};
};

} // namespace skiffmate
