#pragma once

// One top-level handler per program for the errors nobody below handles.

#include <functional>

// Runs a program's main body and turns a standard exception escaping it (getOwnBinaryPath,
// isHeadless and additionalAppImagesLocations raise them for conditions nobody handles) into
// the line "[Skiffmate] Error: <message>" on standard error and exit status 1, instead of a
// crash through std::terminate. Use as: int main(...) { return runProgramMain([&] { ... }); }
int runProgramMain(const std::function<int()>& body);
