#pragma once

// A base for classes that own something (a descriptor, a directory, a signal mask, a child
// process): a copy would own it twice, so neither copies nor assignments exist.

namespace skiffmate {

class NonCopyable {
protected:
    NonCopyable() = default;
    ~NonCopyable() = default;

public:
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;
};

} // namespace skiffmate
