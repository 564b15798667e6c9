#pragma once

// Which AppImages "check" and "update" work on: the paths given, or with --all every
// integrated AppImage that still exists and carries update information.

#include "commandparser.h"

#include <QStringList>

#include <optional>

// Adds --all and --jobs to the command.
void addTargetOptions(CommandParser& command);

struct Targets {
    QStringList paths; // without duplicates (same file), in the order given
    int parallelJobs = 1;
    bool all = false;
};

// Parses the command's arguments and returns the targets; or an exit status after --help, a
// usage error or a missing file (reported).
std::optional<Targets> selectTargets(CommandParser& command, const QStringList& arguments, int& exitStatus);

// How many AppImages are checked or updated at once unless --jobs says otherwise.
constexpr int DEFAULT_PARALLEL_JOBS = 4;
constexpr int MAX_PARALLEL_JOBS = 16;
