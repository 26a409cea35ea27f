#!/usr/bin/env bash
# Build benchmark: a clean clone of the checked-in tree built and tested the
# way CI does it (scripts/test), held to two cores and with an empty compiler
# cache; then the incremental build after an edit of one much-included header
# of each layer (proto, cmd, util, data, service, ui), with the cache the
# clean build filled. Prints seconds.
#
#   CORES=0,1      CPUs the builds may use (taskset list; "" for all)
#   REV=HEAD       commit to clone
#   TESTS=1        0: build only, no test run in the clean figure
#   KEEP=0         1: keep the clone and cache (path printed at the end)
#
# Other work on the machine slows every figure: compare runs made under the
# same load. The CPU time of the clean build (user + system, all processes)
# barely depends on other load; half of it is what two cores alone need.
# The build runs as CI's does (CI=true: line tables only, see
# scripts/build.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cores=${CORES-0,1}
rev=${REV:-HEAD}
tests=${TESTS:-1}

work=$(mktemp -d "${TMPDIR:-/tmp}/vx-buildbench.XXXXXX")
cleanup() { if [ "${KEEP:-0}" = 1 ]; then echo "kept: $work" >&2; else rm -rf "$work"; fi; }
trap cleanup EXIT

git clone -q --no-hardlinks "$root" "$work/src"
git -C "$work/src" checkout -q --detach "$rev"
mkdir -p "$work/ccache"
export CCACHE_DIR=$work/ccache
export CI=true

pin=()
if [ -n "$cores" ]; then pin=(taskset -c "$cores"); fi

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f", b - a }'; }

"$root/scripts/install-deps.sh"
log=$work/clean.log
cpu=$work/clean.cpu
timed=(/usr/bin/time -f "%U %S" -o "$cpu")
start=$(now)
if [ "$tests" = 1 ]; then
  "${pin[@]}" "${timed[@]}" "$work/src/scripts/test" >"$log" 2>&1 || { tail -40 "$log"; echo "scripts/test failed" >&2; exit 1; }
else
  "${pin[@]}" "${timed[@]}" "$work/src/scripts/build.sh" >"$log" 2>&1 || { tail -40 "$log"; echo "build failed" >&2; exit 1; }
fi
end=$(now)
what="scripts/test"
[ "$tests" = 1 ] || what="scripts/build.sh"
echo "clean $what, ${cores:-all} cores, empty cache: $(elapsed "$start" "$end") s (goal with tests on 2 cores: < 1500 s)"
echo "  CPU time of it: $(awk '{ printf "%.0f", $1 + $2 }' "$cpu") s (user + system; / 2 = the wall time two free cores need)"

# One edit per layer: a comment line appended to a header most files of the
# layer (and the layers above) include, so the compiler cache cannot answer.
headers=(
  proto/metatypes.h
  cmd/command.h
  util/random.h
  data/account.h
  service/registry.h
  ui/abstractcontroller.h
)
for header in "${headers[@]}"; do
  if [ ! -f "$work/src/$header" ]; then
    echo "incremental $header: missing"
    continue
  fi
  echo "// edited by the build benchmark" >>"$work/src/$header"
  start=$(now)
  "${pin[@]}" "$work/src/scripts/build.sh" >"$work/incremental.log" 2>&1 \
    || { tail -40 "$work/incremental.log"; echo "incremental build failed" >&2; exit 1; }
  end=$(now)
  steps=$(grep -c '^\[' "$work/incremental.log" || true)
  echo "incremental after editing $header: $(elapsed "$start" "$end") s ($steps build steps)"
done
