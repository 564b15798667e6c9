#pragma once

// The deleter for a std::unique_ptr that owns a C library's handle: it hands the pointer
// to the library's own release function, so that each kind of handle needs one line.

namespace skiffmate {

template <auto release>
struct ReleaseWith {
    template <typename T>
    void operator()(T* handle) const {
        release(handle);
    }
};

} // namespace skiffmate
