#!/usr/bin/env python3
"""The layout check: on small checkouts of its own with the project's .clang-format."""

import os
import shutil
import subprocess
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
CHECKER = os.path.join(ROOT, "tools", "check-format")

LAID_OUT = "int answer()\n{\n    return 42;\n}\n"
# A statement longer than a line stays one literal.
LONG_LITERAL = ('const char *const statement =\n        "SELECT name, time, timeNanos, record, transcriptionMode, annotations '
                'FROM journal WHERE name = :name AND time > :since ORDER BY time DESC LIMIT 1";\n')
CASES = [
    # (name, text, reported)
    ("laid out", LAID_OUT, False),
    ("a long literal left whole", LONG_LITERAL, False),
    ("braces on the wrong lines", "int answer() {\n  return 42; }\n", True),
    ("a header with a tab", "#pragma once\nstruct A\n{\n\tint a;\n};\n", True),
]


class CheckFormat(unittest.TestCase):
    def run_in(self, files):
        with tempfile.TemporaryDirectory() as tree:
            shutil.copy(os.path.join(ROOT, ".clang-format"), tree)
            for name, text in files.items():
                with open(os.path.join(tree, name), "w", encoding="utf-8") as f:
                    f.write(text)
            subprocess.run(["git", "init", "-q", tree], check=True)
            subprocess.run(["git", "-C", tree, "add", "."], check=True)
            # An untracked file is not the checkout's source.
            with open(os.path.join(tree, "scratch.cpp"), "w", encoding="utf-8") as f:
                f.write("int  x ;\n")
            return subprocess.run([CHECKER, tree], capture_output=True, text=True)

    def test_each_case(self):
        for name, text, reported in CASES:
            with self.subTest(name):
                ext = ".h" if text.startswith("#pragma") else ".cpp"
                result = self.run_in({"a" + ext: text})
                self.assertEqual(result.returncode, 1 if reported else 0, result.stdout + result.stderr)
                self.assertEqual(("a" + ext) in result.stdout, reported, result.stdout)
                self.assertNotIn("scratch.cpp", result.stdout)

    def test_every_file_named(self):
        result = self.run_in({"good.cpp": LAID_OUT, "bad.cpp": "int f() { return 1; }\n", "worse.h": "int  g ;\n"})
        self.assertEqual(result.returncode, 1)
        self.assertIn("bad.cpp", result.stdout)
        self.assertIn("worse.h", result.stdout)
        self.assertNotIn("good.cpp", result.stdout)


if __name__ == "__main__":
    unittest.main()
