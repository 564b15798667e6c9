// One top-level handler per program for the errors nobody below handles.

#include "programmain.h"
#include "standarderror_p.h"

#include <exception>
#include <iostream>

int runProgramMain(const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        standarderror::error(error.what());
        return 1;
    }
}
