#!/usr/bin/env bash
# Writes the seeds of fuzz/seeds/<target>/*.textproto (server frames in the
# protocol's text format) into fuzz/corpus/<target>/ as the targets read
# them: the frame's bytes, then the byte that the input reads last and that
# makes the target take the rest as a raw frame (1).
#
#   fuzz/seeds/encode.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
for dir in "$root"/fuzz/seeds/*/; do
  target=$(basename "$dir")
  for source in "$dir"*.textproto; do
    out="$root/fuzz/corpus/$target/$(basename "$source" .textproto).bin"
    grep -v '^#' "$source" | protoc -I"$root/proto" --encode=vx.proto.message.ServerMessage \
      "$root/proto/message.proto" >"$out"
    printf '\001' >>"$out"
  done
done
