#!/usr/bin/env python3
"""Extraction and completeness check of the client's translations.

  translations.py update LUPDATE ROOT
      Extracts every translatable text of the program's sources into
      translations/client_<lang>.ts (texts gone from the sources are dropped)
      and fills the English file with the source texts (its numerus entries
      are written by hand like those of the other languages).

  translations.py check LUPDATE ROOT
      Extracts the current sources into a copy of the files and fails when a
      text has no finished translation in one of the languages, when a
      translation belongs to a text that is gone, when a translation lacks a
      placeholder or a markup tag of its source, when a plural entry has the
      wrong number of forms, or when lupdate could not place a text in its
      class (its translation would never be found at run time).
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LANGUAGES = ["en", "de", "fr", "es", "it", "nl"]
# Plural forms per language in Qt's order: each of these has one form for
# one and one for the rest.
PLURAL_FORMS = {"en": 2, "de": 2, "fr": 2, "es": 2, "it": 2, "nl": 2}
# The program's own sources (tests, benchmarks and tools are not shown).
SOURCES = ["desktop-app", "data", "service", "ui", "util", "cmd", "softphone",
           "headset", "platform", "view", "vesmor", "js", "Main.qml"]
PLACEHOLDER = re.compile(r"%L?[1-9]|%n")
TAG = re.compile(r"</?([a-zA-Z][a-zA-Z0-9]*)\b[^>]*>")
# lupdate's words for a text it could not give the class it belongs to.
MISPLACED = ("unknown namespace/class", "undeclared qualified class")


def ts_path(folder, lang):
    return os.path.join(folder, "client_%s.ts" % lang)


def run_lupdate(lupdate, root, files, extra):
    sources = [s for s in SOURCES if os.path.exists(os.path.join(root, s))]
    command = [lupdate, "-silent", "-locations", "none", "-I", root,
               "-extensions", "cpp,h,qml,js,mjs"] + extra + sources + ["-ts"] + files
    result = subprocess.run(command, cwd=root, capture_output=True, text=True)
    lines = [l for l in (result.stdout + result.stderr).splitlines() if l.strip()]
    if result.returncode != 0:
        sys.exit("lupdate failed:\n" + "\n".join(lines))
    return lines


def texts(node):
    """The translation's text, or the texts of its plural forms."""
    forms = node.findall("numerusform")
    if forms:
        return [f.text or "" for f in forms]
    return [node.text or ""]


def update(lupdate, root):
    folder = os.path.join(root, "translations")
    files = [ts_path(folder, lang) for lang in LANGUAGES]
    for line in run_lupdate(lupdate, root, files, ["-no-obsolete"]):
        print(line)
    english = ts_path(folder, "en")
    tree = ET.parse(english)
    for message in tree.getroot().iter("message"):
        translation = message.find("translation")
        if message.get("numerus") == "yes" or translation.get("type") != "unfinished":
            continue
        translation.text = message.find("source").text
        del translation.attrib["type"]
    write_ts(tree, english)
    # Once more through lupdate, which writes the file in its own layout.
    run_lupdate(lupdate, root, [english], ["-no-obsolete"])


def write_ts(tree, path):
    ET.indent(tree, space="    ")
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        f.write(ET.tostring(tree.getroot(), encoding="unicode"))
        f.write("\n")


def check_file(path, lang):
    faults = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.find("name").text
        for message in context.iter("message"):
            source = message.find("source").text or ""
            where = "%s: %s %r" % (lang, name, source)
            translation = message.find("translation")
            kind = translation.get("type")
            if kind in ("vanished", "obsolete"):
                faults.append(where + ": the text is gone from the sources (run the target update_translations)")
                continue
            if kind == "unfinished":
                faults.append(where + ": not translated")
                continue
            forms = texts(translation)
            if message.get("numerus") == "yes" and len(forms) != PLURAL_FORMS[lang]:
                faults.append(where + ": %d plural forms, %d wanted" % (len(forms), PLURAL_FORMS[lang]))
            wanted = sorted(set(PLACEHOLDER.findall(source)))
            tags = sorted(t.lower() for t in TAG.findall(source))
            for form in forms:
                if not form.strip():
                    faults.append(where + ": empty translation")
                    continue
                missing = [p for p in wanted if p not in form]
                if missing:
                    faults.append(where + ": %r lacks %s" % (form, " ".join(missing)))
                if sorted(t.lower() for t in TAG.findall(form)) != tags:
                    faults.append(where + ": %r has other markup than its source" % form)
    return faults


def check(lupdate, root):
    folder = os.path.join(root, "translations")
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for lang in LANGUAGES:
            copy = ts_path(scratch, lang)
            shutil.copyfile(ts_path(folder, lang), copy)
            copies.append(copy)
        faults = [l for l in run_lupdate(lupdate, root, copies, []) if any(w in l for w in MISPLACED)]
        for lang, copy in zip(LANGUAGES, copies):
            faults += check_file(copy, lang)
    if faults:
        print("\n".join(faults))
        print("%d faults in the translations" % len(faults))
        return 1
    print("translations complete in %s" % ", ".join(LANGUAGES))
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 4 or sys.argv[1] not in ("update", "check"):
        sys.exit(__doc__)
    if sys.argv[1] == "update":
        update(sys.argv[2], os.path.abspath(sys.argv[3]))
    else:
        sys.exit(check(sys.argv[2], os.path.abspath(sys.argv[3])))
