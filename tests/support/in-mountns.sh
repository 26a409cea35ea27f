#!/bin/sh
# Runs a test in a mount namespace of its own (through a user namespace, no
# privileges needed), where it may bind files over /etc/os-release or
# /etc/nsswitch.conf and make folders read-only without touching the host.
# Where the machine allows no user namespaces, the command runs as it is with
# VX_TEST_MOUNTNS=0 and the test skips what needs mounts.
#   in-mountns.sh <command> [args...]
if unshare -rm true 2>/dev/null; then
  VX_TEST_MOUNTNS=1 exec unshare -rm "$@"
fi
echo "in-mountns.sh: no mount namespace possible here (unshare -rm refused)" >&2
VX_TEST_MOUNTNS=0 exec "$@"
