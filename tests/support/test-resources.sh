#!/bin/sh
# Writes the resources CTest shares out among the tests (cmake/VxTesting.cmake,
# "Tests side by side"): one unit of "busy" per processor this process may
# run on, and two of "browsers" (VX_TEST_BROWSERS).
#   test-resources.sh <file>
set -eu
processors=$(nproc)
mkdir -p "$(dirname "$1")"
cat >"$1.new" <<JSON
{"version": {"major": 1, "minor": 0},
 "local": [{"busy": [{"id": "processors", "slots": $processors}],
            "browsers": [{"id": "browsers", "slots": 2}]}]}
JSON
mv "$1.new" "$1"
