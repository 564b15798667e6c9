#pragma once

// Owner of a posix_spawn file-action list, for running programs from argument vectors.

#include <spawn.h>

class SpawnFileActions {
public:
    SpawnFileActions() { posix_spawn_file_actions_init(&_actions); }
    ~SpawnFileActions() { posix_spawn_file_actions_destroy(&_actions); }
    SpawnFileActions(const SpawnFileActions&) = delete;
    SpawnFileActions& operator=(const SpawnFileActions&) = delete;

    posix_spawn_file_actions_t* get() { return &_actions; }

private:
    posix_spawn_file_actions_t _actions{};
};
