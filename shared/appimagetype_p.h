#pragma once

// The AppImage type of a file, determined as libappimage's appimage_get_type determines it,
// without loading libappimage (the launcher's first step shares it, without Qt).

#include "common/appimagetype.h"

using skiffmate::appImageType;
