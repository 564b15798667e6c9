#pragma once

// Where the launcher finds the programs it hands over to, installed or in a build tree.

#include <string>

// The binfmt interpreter: <prefix>/lib/x86_64-linux-gnu/skiffmate/binfmt-bypass-interpreter,
// or bin/binfmt-bypass/ of a build tree.
std::string interpreterPath();

// The launcher's windowed part: the same private directory, or beside the launcher in a
// build tree.
std::string windowedLauncherPath();
