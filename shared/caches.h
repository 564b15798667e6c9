#pragma once

// Refresh of the desktop's caches over the user's data directory.

// Runs the installed desktop, icon and MIME cache tools on the data directory. Always true.
bool updateDesktopDatabaseAndIconCaches();
