#pragma once

// libappimage's operations in a helper process (skiffmate-libappimage-helper, in the private
// library directory), for programs that run for long (runLibAppImageInHelperProcess): such a
// program then never maps libappimage. One helper serves all operations of an integration
// batch and ends with the last batch; an operation outside a batch has a helper of its own.
// A helper that cannot start or ends during an operation is reported by a
// "[Skiffmate] Warning: " line; the operation then fails as libappimage's do, and whatever it
// wrote stays in the staging directory its caller discards.

#include "libappimagewire_p.h"

#include <optional>

namespace libappimagehelper {

bool enabled();

// The result fields after "result", or nothing when the helper failed (reported).
std::optional<libappimagewire::Message> call(const libappimagewire::Message& request);

// Batches (IntegrationBatch): the helper ends when the last one does.
void beginBatch();
void endBatch();

} // namespace libappimagehelper
