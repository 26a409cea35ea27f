#!/usr/bin/env python3
"""The build's version text, written by cmake/VxClientVersion.cmake: taken
from the git checkout the tree is, given by a release build, and the
generated source left untouched while the text stays the same."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
SCRIPT = os.path.join(ROOT, "cmake", "VxClientVersion.cmake")
GIT = shutil.which("git") or ""


def git(tree, *args):
    env = dict(os.environ, GIT_AUTHOR_NAME="t", GIT_AUTHOR_EMAIL="t@example.invalid",
               GIT_COMMITTER_NAME="t", GIT_COMMITTER_EMAIL="t@example.invalid")
    return subprocess.run([GIT, "-C", tree, *args], check=True, capture_output=True, text=True,
                          env=env).stdout.strip()


def checkout(tree, commits):
    os.makedirs(tree, exist_ok=True)
    git(tree, "init", "-q")
    for i in range(commits):
        with open(os.path.join(tree, "file.txt"), "a", encoding="utf-8") as f:
            f.write(f"{i}\n")
        git(tree, "add", "file.txt")
        git(tree, "commit", "-q", "-m", f"commit {i}")


def generate(tree, output, version="", git_executable=GIT):
    subprocess.run(["cmake", f"-DVERSION={version}", "-DDEVELOPMENT_MAJOR=120", f"-DGIT={git_executable}",
                    f"-DSOURCE_DIR={tree}", f"-DOUTPUT={output}", "-P", SCRIPT],
                   check=True, capture_output=True, text=True)
    with open(output, encoding="utf-8") as f:
        found = re.findall(r'return "([^"]*)";', f.read())
    return found[0] if len(found) == 1 else None


@unittest.skipUnless(GIT and shutil.which("cmake"), "needs git and cmake")
class ClientVersion(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp()
        self.output = os.path.join(self.work, "clientversion.cpp")

    def tearDown(self):
        shutil.rmtree(self.work)

    def test_texts(self):
        project = os.path.join(self.work, "project")
        checkout(project, 3)
        head = git(project, "rev-parse", "--short=9", "HEAD")
        plain = os.path.join(self.work, "plain")
        os.makedirs(plain)
        # An unpacked tree inside someone else's checkout is not that checkout.
        outer = os.path.join(self.work, "outer")
        checkout(outer, 2)
        inner = os.path.join(outer, "unpacked")
        os.makedirs(inner)
        cases = [
            ("git checkout", project, "", GIT, f"120.D3_{head}"),
            ("release build", project, "120.R5110_abc0c33ae", GIT, "120.R5110_abc0c33ae"),
            ("not a checkout", plain, "", GIT, "120.D0"),
            ("inside another checkout", inner, "", GIT, "120.D0"),
            ("no git", project, "", "", "120.D0"),
        ]
        for name, tree, version, git_executable, expected in cases:
            with self.subTest(name):
                self.assertEqual(generate(tree, self.output, version, git_executable), expected)

    def test_sourceIsRewrittenOnlyWhenTheTextChanges(self):
        project = os.path.join(self.work, "project")
        checkout(project, 1)
        first = generate(project, self.output)
        past = os.stat(self.output).st_mtime_ns - 10_000_000_000
        os.utime(self.output, ns=(past, past))
        self.assertEqual(generate(project, self.output), first)
        self.assertEqual(os.stat(self.output).st_mtime_ns, past)
        checkout(project, 1)
        second = generate(project, self.output)
        self.assertRegex(second, r"^120\.D2_[0-9a-f]{9}$")
        self.assertNotEqual(os.stat(self.output).st_mtime_ns, past)


if __name__ == "__main__":
    unittest.main()
