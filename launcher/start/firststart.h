#pragma once

// The launcher's very first start writes the default configuration file, as the windowed
// part does; the interpreter leaves that start to the launcher.

// Writes the default configuration file when there is none yet, with the directories above it.
void createConfigFileOnFirstStart();
