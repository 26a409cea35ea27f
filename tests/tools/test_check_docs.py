#!/usr/bin/env python3
"""The document checker: on small trees of its own, and on the checkout."""

import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
CHECKER = os.path.join(ROOT, "tools", "check-docs")

# (a line of README.md, reported or not); the fixture tree has
# scripts/run, service/chat/chatservice.cpp declaring "userDir" and
# tests/support/mountns.h.
CASES = [
    ("Start it with `scripts/run`.", False),
    ("Start it with `scripts/start`.", True),
    ("See `service/chat/chatservice.cpp` and `mountns.h`.", False),
    ("See `service/chat/groupservice.cpp`.", True),
    ("See `nosuchfile.cpp`.", True),
    ("Read [the tests](tests/support/mountns.h).", False),
    ("Read [the tests](tests/nowhere.md).", True),
    ("Read [the site](https://example.invalid/x.md).", False),
    ("`vesmor_Client --userDir DIR`", False),
    ("`vesmor_Client --userFolder DIR`", True),
    ("    scripts/run --userDir /tmp/x", False),
    ("    scripts/run --noSuchOption", True),
    ("    sudo udevadm trigger --subsystem-match=hidraw", False),
    ("Output lands in `build/screenshots/`, one `client_<lang>.ts` each.", False),
]


def write(root, relpath, text=""):
    path = os.path.join(root, relpath)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class CheckDocs(unittest.TestCase):
    def run_checker(self, root):
        return subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True)

    def test_cases(self):
        for line, reported in CASES:
            with self.subTest(line=line), tempfile.TemporaryDirectory() as root:
                write(root, "scripts/run", "#!/bin/sh\n")
                write(root, "service/chat/chatservice.cpp", 'option(QStringLiteral("userDir"));\n')
                write(root, "tests/support/mountns.h")
                write(root, "README.md", "# Title\n\n" + line + "\n")
                result = self.run_checker(root)
                self.assertEqual(result.returncode != 0, reported, result.stdout)
                if reported:
                    self.assertIn("README.md:3:", result.stdout)

    def test_the_checkout_names_only_what_exists(self):
        result = self.run_checker(ROOT)
        self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == "__main__":
    unittest.main()
