#pragma once

// Whether the windowed part can show windows, found in this process: the X display DISPLAY
// names is connected to as Qt will connect to it, so a display that refuses us counts as none
// (Qt would abort on it), and no program (xhost) is started for the answer.

// True when _FORCE_HEADLESS is set or the X display cannot be connected to.
bool noUsableDisplay();
