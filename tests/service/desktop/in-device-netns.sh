#!/bin/sh
# Runs a command in a network namespace of its own (through a user namespace,
# no privileges needed) that is linked by a veth pair to a second namespace,
# the "device network":
#   client side 10.77.0.1/24 (the command's namespace, one of its own addresses)
#   device side 10.77.0.2/24 (reached as a separate host on the local network)
# The command finds the device namespace in VX_TEST_DEVICE_NETNS (for
# nsenter --net=...) and the addresses in VX_TEST_CLIENT_ADDRESS and
# VX_TEST_DEVICE_ADDRESS. Where the machine allows no user or network
# namespaces, or no veth pair, the command runs with VX_TEST_NETNS=0 and
# skips what needs the device network.
#   in-device-netns.sh <command> [args...]
if unshare -rn true 2>/dev/null && command -v nsenter >/dev/null 2>&1 && command -v ip >/dev/null 2>&1; then
  exec unshare -rn sh -c '
    ip link set lo up
    unshare -n sleep 100000 &
    holder=$!
    trap "kill $holder 2>/dev/null" EXIT
    setup() {
      own=$(readlink /proc/self/ns/net)
      i=0
      while [ "$(readlink /proc/$holder/ns/net 2>/dev/null)" = "$own" ] || [ -z "$(readlink /proc/$holder/ns/net 2>/dev/null)" ]; do
        i=$((i + 1)); [ $i -gt 200 ] && return 1
        sleep 0.01
      done
      ip link add vxclient type veth peer name vxdevice &&
      ip link set vxdevice netns $holder &&
      ip addr add 10.77.0.1/24 dev vxclient &&
      ip link set vxclient up &&
      nsenter --net=/proc/$holder/ns/net sh -c "ip link set lo up && ip addr add 10.77.0.2/24 dev vxdevice && ip link set vxdevice up"
    }
    if ! setup; then
      echo "in-device-netns.sh: no device network possible here (veth pair refused)" >&2
      VX_TEST_NETNS=0 "$@"
      exit $?
    fi
    VX_TEST_NETNS=1 VX_TEST_DEVICE_NETNS=/proc/$holder/ns/net VX_TEST_CLIENT_ADDRESS=10.77.0.1 \
      VX_TEST_DEVICE_ADDRESS=10.77.0.2 "$@"
  ' sh "$@"
fi
echo "in-device-netns.sh: no network namespaces possible here; running in the host's network" >&2
VX_TEST_NETNS=0 exec "$@"
