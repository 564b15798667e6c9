#pragma once

// The type-2 AppImage digest exactly as libappimage computes it, with large reads.

#include <array>
#include <atomic>
#include <optional>

using Md5Digest = std::array<char, 16>;

// libappimage's appimage_type2_digest_md5 of the file open at fd. Nothing when the result
// would depend on bytes libappimage leaves undefined, or when the three sections are missing,
// repeated or outside the file: the caller then asks libappimage itself. Also nothing once
// *cancel is set, which stops the reading within a megabyte.
std::optional<Md5Digest> type2DigestMd5(int fd, const std::atomic<bool>* cancel = nullptr);
