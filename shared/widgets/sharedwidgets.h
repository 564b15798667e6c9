#pragma once

// The integration library's part for graphical programs: message boxes for its messages and
// questions, what a window shows of an AppImage, fallback icons for themed buttons and the
// permission gate. Includes the whole integration library as well.

#include "appimageinfo.h"
#include "fallbackicons.h"
#include "messageboxes.h"
#include "permissiongate.h"
#include "shared.h"
