#!/bin/sh
# Runs a test program in a private mount namespace, where it may mount over system
# directories without touching the machine. Unprivileged, the namespace comes with a user
# namespace that maps the caller to root. Exits 77 (skipped) where both are refused.
if unshare --mount --propagation private true 2>/dev/null; then
    exec unshare --mount --propagation private env SKIFFMATE_PRIVATE_MOUNT_NAMESPACE=1 "$@"
fi
if unshare --user --map-root-user --mount --propagation private true 2>/dev/null; then
    exec unshare --user --map-root-user --mount --propagation private \
        env SKIFFMATE_PRIVATE_MOUNT_NAMESPACE=1 "$@"
fi
echo "skipped: this machine refuses a private mount namespace (needs root or user namespaces)"
exit 77
