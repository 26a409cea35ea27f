#!/usr/bin/env bash
# check-pieces.sh <test program> <piece>...
#
# A test split into CTest entries (vx_add_test's PIECES) runs only the
# functions and rows its pieces name: a function or a row added later and
# named by none would never run. Fails naming each one; a piece is a
# function ("ringback") or one row of one ("everyLanguage:en-de").
set -uo pipefail
program=$1
shift
# Only lists the functions and their rows: no display needed.
listing=$(QT_QPA_PLATFORM=offscreen "$program" -datatags 2>/dev/null) || {
  echo "$program -datatags failed" >&2
  exit 1
}
missing=0
while read -r _ function tag; do
  [ -n "$function" ] || continue
  covered=0
  for piece in "$@"; do
    if [ "$piece" = "$function" ] || [ "$piece" = "$function:$tag" ]; then
      covered=1
      break
    fi
  done
  if [ "$covered" = 0 ]; then
    echo "runs in no CTest entry: $function${tag:+:$tag}" >&2
    missing=1
  fi
done <<<"$listing"
exit "$missing"
