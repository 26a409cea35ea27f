# Sourced by the benchmarks that run the client on a display of their own:
# checks that a mount namespace can be made (the test CA is trusted through
# it), makes $work, starts Xvfb on $display and ends it, every process whose
# id is added to pids and $work at exit. $1 names the benchmark in messages.
if ! unshare -rm true 2>/dev/null; then
  echo "$1: this machine allows no mount namespace (unshare -rm), so the test CA cannot be trusted" >&2
  exit 1
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

display=:$((100 + RANDOM % 400))
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
