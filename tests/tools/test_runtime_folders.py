#!/usr/bin/env python3
"""Every CTest entry of the build runs with an XDG_RUNTIME_DIR of its own: a
folder of mode 0700 that no other entry names, so that entries side by side
never meet in a keyring socket, a bus or a sound server.
    test_runtime_folders.py <ctest> <build folder>"""

import json
import os
import stat
import subprocess
import sys


def runtime_folder(test):
    """The XDG_RUNTIME_DIR the entry runs with, as CTest sets it: its
    ENVIRONMENT, then its ENVIRONMENT_MODIFICATION in order."""
    value = None
    properties = {p["name"]: p["value"] for p in test.get("properties", [])}
    for entry in properties.get("ENVIRONMENT", []):
        name, _, rest = entry.partition("=")
        if name == "XDG_RUNTIME_DIR":
            value = rest
    for entry in properties.get("ENVIRONMENT_MODIFICATION", []):
        name, _, rest = entry.partition("=")
        if name != "XDG_RUNTIME_DIR":
            continue
        op, _, operand = rest.partition(":")
        if op == "set":
            value = operand
        elif op in ("unset", "reset"):
            value = None
        else:
            value = (value or "") + operand if op.endswith("append") else operand + (value or "")
    return value


def main():
    ctest, build = sys.argv[1], sys.argv[2]
    listing = subprocess.run([ctest, "--show-only=json-v1"], cwd=build, check=True, capture_output=True,
                             text=True).stdout
    tests = json.loads(listing)["tests"]
    owners = {}
    faults = []
    for test in tests:
        folder = runtime_folder(test)
        if not folder:
            faults.append(f"{test['name']}: no runtime folder")
            continue
        owners.setdefault(os.path.realpath(folder), []).append(test["name"])
        if not os.path.isdir(folder):
            faults.append(f"{test['name']}: {folder} does not exist")
        elif stat.S_IMODE(os.stat(folder).st_mode) != 0o700:
            faults.append(f"{test['name']}: {folder} is not private (mode 0700)")
    for folder, names in sorted(owners.items()):
        if len(names) > 1:
            faults.append(f"{folder} is shared by {', '.join(sorted(names))}")
    if len(tests) < 2:
        faults.append(f"only {len(tests)} entries listed")
    for fault in faults:
        print(fault)
    print(f"{len(tests)} entries, {len(owners)} runtime folders")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
