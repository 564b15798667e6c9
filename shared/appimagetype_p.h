#pragma once

// The AppImage type of a file, determined as libappimage's appimage_get_type determines it,
// without loading libappimage.

// 1 or 2, or -1 for a file that is no AppImage. fd is an open regular file; path names it
// in the warning about a type-1 AppImage without its magic bytes, which libappimage prints
// on standard error and which is kept word for word.
int appImageType(int fd, const char* path);
