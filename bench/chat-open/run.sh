#!/usr/bin/env bash
# Chat-open benchmark: a click on a colleague in the roster to the
# conversation drawn. The client signed in to the test server with the
# demo's data, on a display of its own (Xvfb, Mesa's software OpenGL), with a
# private session bus and keyring; clickwatch sends real pointer clicks
# (XTest) on COUNT colleagues (default 8) one after the other and times each
# from the button's release (the roster opens on the click, which is the
# release) to the first frame after which the conversation's column stays as
# it is. RUNS starts (default 5); prints the first conversation after the
# start (median over the starts), the median and p90 of the later ones and
# the resident memory before the first and after the last click, with the
# load. BEFORE=<build folder> measures that tree's client too, run for run
# in turn with this one (e.g. BEFORE=/work/main/build); MEMORY=1 prints each
# client's memory (bench/idle/memory.py) after its clicks; HOLD=<s> keeps it
# that long on its display, for a look. Goal: first and p90 under 100 ms.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build}
runs=${RUNS:-5}
count=${COUNT:-8}
settle=${SETTLE:-5}
if [ -z "${SKIP_BUILD:-}" ]; then
  "$root/scripts/install-deps.sh"
  "$root/scripts/build.sh" --target vesmor_Client vx_testserver_app
fi
. "$root/bench/support/display-session.sh" "chat-open"
. "$root/bench/support/client-session.sh" "chat-open"

# One start of the client of build folder $2 against a test server of its
# own; appends "<tree> <click> <ms from release> <ms from press> <rss kB>" to
# $work/clicks.
one_run() { # tree name, build folder, run number
  local tree=$1 tbuild=$2 run=$work/$1-$3
  mkdir -p "$run/home" "$run/user" "$run/xdg" "$run/bin" "$run/certs"; chmod 700 "$run/xdg"
  start_demo_server "$run"
  sed -e "s/SETTLE_S \*/$settle */; s/COUNT$/$count/" "$root/bench/chat-open/probe.qml" >"$run/probe.qml"
  local pid
  start_client "$run" "$tbuild" "$run/probe.qml"
  wait_line "$run/client.out" 'CHATOPEN ready' "$pid" 180 || {
    echo "chat-open: the client did not show the roster ($tree); it printed last:" >&2; tail -20 "$run/client.out" >&2; exit 1; }
  local region points
  region=$(sed -n 's/.*CHATOPEN region //p' "$run/client.out" | head -1)
  mapfile -t points < <(sed -n 's/.*CHATOPEN point //p' "$run/client.out")
  DISPLAY=$display "$clickwatch" -p "$pid" -q 700 -F "${SPAN:-1.5}" -R "$region" ${SHOTS:+-S "$SHOTS-$tree-$3"} \
    "${points[@]}" >"$run/clicks.out"
  if [ -n "${VERBOSE:-}" ]; then grep -h 'CHATOPEN' "$run/client.out" >&2; fi
  if [ -n "${MEMORY:-}" ]; then echo "$tree, start $3, after $count conversations:"; "$root/bench/idle/memory.py" "$pid" 8; fi
  if [ -n "${HOLD:-}" ]; then echo "HOLD display=$display pid=$pid" >&2; sleep "$HOLD"; fi
  kill "$pid" 2>/dev/null || true
  kill "$server" 2>/dev/null || true
  awk -v tree="$tree" '{
      for (i = 1; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
      if (v["drawn_ms"] < 0) { print "chat-open: click " v["click"] " (" v["label"] ") drew nothing" > "/dev/stderr"; next }
      printf "%s %d %.1f %.1f %d %s\n", tree, v["click"], v["drawn_ms"] - v["release_ms"], v["drawn_ms"], v["rss_kb"], v["label"]
    }' "$run/clicks.out" >>"$work/clicks"
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
for i in $(seq "$runs"); do
  for t in "${trees[@]}"; do one_run "${t%%:*}" "${t#*:}" "$i"; done
done
if [ -n "${VERBOSE:-}" ]; then cat "$work"/*/clicks.out "$work/clicks" 2>/dev/null; fi
pick() { # quantile in [0,1] of the numbers on stdin (nearest rank)
  sort -g | awk -v q="$1" '{ a[NR] = $1 } END { if (NR == 0) { print "-"; exit } r = int(q * NR + 0.999999); if (r < 1) r = 1; print a[r] }'
}
for t in "${trees[@]}"; do
  tree=${t%%:*}
  first=$(awk -v t="$tree" '$1 == t && $2 == 1 { print $3 }' "$work/clicks" | pick 0.5)
  firstp=$(awk -v t="$tree" '$1 == t && $2 == 1 { print $4 }' "$work/clicks" | pick 0.5)
  firstworst=$(awk -v t="$tree" '$1 == t && $2 == 1 { print $3 }' "$work/clicks" | pick 1)
  med=$(awk -v t="$tree" '$1 == t && $2 > 1 { print $3 }' "$work/clicks" | pick 0.5)
  p90=$(awk -v t="$tree" '$1 == t && $2 > 1 { print $3 }' "$work/clicks" | pick 0.9)
  medp=$(awk -v t="$tree" '$1 == t && $2 > 1 { print $4 }' "$work/clicks" | pick 0.5)
  p90p=$(awk -v t="$tree" '$1 == t && $2 > 1 { print $4 }' "$work/clicks" | pick 0.9)
  later=$(awk -v t="$tree" '$1 == t && $2 > 1' "$work/clicks" | wc -l)
  over=$(awk -v t="$tree" '$1 == t && $2 > 1 && $3 >= 100' "$work/clicks" | wc -l)
  rss0=$(awk -v t="$tree" '$1 == t && $2 == 1 { print $5 }' "$work/clicks" | pick 0.5)
  lastc=$(awk -v t="$tree" '$1 == t && $2 > m { m = $2 } END { print m + 0 }' "$work/clicks")
  rssn=$(awk -v t="$tree" -v c="$lastc" '$1 == t && $2 == c { print $5 }' "$work/clicks" | pick 0.5)
  printf '%s (%s): first conversation %s ms (worst of %d starts %s), later ones median %s ms, p90 %s ms (%d of %d at 100 ms or more); from the press: %s / %s / %s ms; %s MiB resident after the first click, %s MiB after the last\n' \
    "$tree" "${t#*:}" "$first" "$runs" "$firstworst" "$med" "$p90" "$over" "$later" "$firstp" "$medp" "$p90p" \
    "$(awk -v k="$rss0" 'BEGIN { printf "%.1f", k / 1024 }')" "$(awk -v k="$rssn" 'BEGIN { printf "%.1f", k / 1024 }')"
  awk -v f="$first" -v p="$p90" 'BEGIN { printf "  goal: first and p90 under 100 ms: %s\n", (f < 100 && p < 100) ? "met" : "MISSED" }'
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
