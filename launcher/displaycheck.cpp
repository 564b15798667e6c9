#include "displaycheck.h"

#include <QtGlobal>

#include <xcb/xcb.h>

bool noUsableDisplay() {
    if (qEnvironmentVariableIsSet("_FORCE_HEADLESS"))
        return true;
    // a failed connection is an object too, which says so and must be freed
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool refused = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    return refused;
}
