#pragma once

// Whether there is surely no display to ask on, found without starting a program.

// True when no window can be shown: _FORCE_HEADLESS is set, DISPLAY is unset or empty, or
// nothing listens on the local X server socket DISPLAY names. False when a server listens, or
// when DISPLAY names a display elsewhere (over the network): the windowed part then decides
// as it always does.
bool surelyHeadless();
