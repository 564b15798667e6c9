// One top-level handler per program for the errors nobody below handles.

#include "programmain.h"

#include <exception>
#include <iostream>

int runProgramMain(const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        std::cerr << "[Skiffmate] Error: " << error.what() << std::endl;
        return 1;
    }
}
