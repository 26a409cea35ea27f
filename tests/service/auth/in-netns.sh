#!/bin/sh
# Runs a command in a network namespace of its own (through a user namespace,
# no privileges needed) that has the loopback interface and one more address,
# 10.77.0.1, that Qt does not treat as loopback: proxies are bypassed for
# loopback peers, so servers that must be reached through a proxy listen
# there. It is a mount namespace of its own too (see tests/support/
# in-mountns.sh), for the test CAs in the system trust store. Where the
# machine allows no user namespaces, the command runs as it is and sets
# VX_TEST_NETNS=0 and VX_TEST_MOUNTNS=0; the test then looks for another
# local address.
#   in-netns.sh <command> [args...]
if unshare -rmn true 2>/dev/null; then
  exec unshare -rmn sh -c '
    ip link set lo up && ip addr add 10.77.0.1/32 dev lo || exit 1
    VX_TEST_NETNS=1 VX_TEST_MOUNTNS=1 VX_TEST_SERVER_ADDRESS=10.77.0.1 exec "$@"
  ' sh "$@"
fi
echo "in-netns.sh: no network namespace possible here (unshare -rmn refused); running in the host's network" >&2
VX_TEST_NETNS=0 VX_TEST_MOUNTNS=0 exec "$@"
