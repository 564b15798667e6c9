#!/bin/sh
# Runs a test program in a private mount namespace, where it may mount over system
# directories without touching the machine. Exits 77 (skipped) where that is refused.
if ! unshare --mount --propagation private true 2>/dev/null; then
    echo "skipped: this machine refuses a private mount namespace (needs root or user namespaces)"
    exit 77
fi
exec unshare --mount --propagation private env SKIFFMATE_PRIVATE_MOUNT_NAMESPACE=1 "$@"
