#pragma once

// The directories whose AppImages run without a question, and whether a file lies in one,
// by the integration library's rules, without Qt.

#include "common/configfile.h"

#include <string>
#include <vector>

// The directory as Qt's QDir equality would find it equal to the file's absolute directory:
// the same text, or both exist and their canonical paths are the same, or neither exists and
// their absolute paths are the same.
bool isInDirectory(const std::string& file, const std::string& directory);

// "~" and "~/..." with the home directory ($HOME, "/" when it is empty); others unchanged.
std::string expandTilde(const std::string& path);

// The integration destination the settings name, or $HOME/Applications/.
std::string integrationDestination(const skiffmate::config::Settings& settings);

// The daemon's watched directories besides the destination: "/Applications", the
// "Applications" folders of mounted disks when monitor_mounted_filesystems is on, and the
// absolute additional_directories_to_watch.
std::vector<std::string> otherWatchedDirectories(const skiffmate::config::Settings& settings);
