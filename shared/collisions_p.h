#pragma once

// What the collision scan keeps between scans.

// Drops the names remembered of every entry (when the last integration batch ends, so that
// an idle daemon keeps nothing per AppImage).
void forgetCollisionNames();
