#!/bin/sh
# Runs a test in a network namespace that has only the loopback interface (no
# default route, no other address), which is also a mount namespace of its
# own (see in-mountns.sh): the test meets its servers on 127.0.0.1 the way a
# machine with no network but loopback would.
# Where the machine allows no user namespaces, the command runs as it is with
# VX_TEST_MOUNTNS=0 and VX_TEST_NETNS=0, and the test skips what needs them.
#   in-loopback-netns.sh <command> [args...]
if unshare -rmn true 2>/dev/null; then
  VX_TEST_MOUNTNS=1 VX_TEST_NETNS=1 exec unshare -rmn sh -c 'ip link set lo up && exec "$@"' sh "$@"
fi
echo "in-loopback-netns.sh: no network namespace possible here (unshare -rmn refused)" >&2
VX_TEST_MOUNTNS=0 VX_TEST_NETNS=0 exec "$@"
