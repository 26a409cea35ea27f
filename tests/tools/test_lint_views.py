#!/usr/bin/env python3
"""The view lint on small trees: what fails it and what it lets through."""

import json
import os
import subprocess
import tempfile
import unittest

LINT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "lint-views")

FORM = """import QtQuick
import QtQuick.Layouts
ColumnLayout {
    property var myAction: null
}
"""

PLAIN_TEXT = """import QtQuick as Q
Q.Text {
    textFormat: Q.Text.PlainText
}
"""

# (files of the tree besides Main.qml, expected line or None for a clean run)
CASES = [
    ("a sibling named like a module's type loses to the module",
     {"view/settings/Action.qml": FORM,
      "view/settings/ActionPopup.qml": "import QtQuick\nimport QtQuick.Controls\nPopup {\n    Action { myAction: null }\n}\n"},
     'Binding assigned to "myAction", but no property "myAction" exists'),
    ("the same clash is named as one",
     {"view/settings/Action.qml": FORM,
      "view/settings/ActionPopup.qml": "import QtQuick\nimport QtQuick.Controls\nPopup {\n    Action { myAction: null }\n}\n"},
     "view/settings/ActionPopup.qml: Action is QtQuick.Controls's, not ./Action.qml"),
    ("the folder imported after the modules wins",
     {"view/settings/Action.qml": FORM,
      "view/settings/ActionPopup.qml":
          "import QtQuick\nimport QtQuick.Controls\nimport \".\"\nPopup {\n    Action { myAction: null }\n}\n"},
     None),
    ("a folder's Text loses to Qt Quick's even where the properties match",
     {"view/parts/Text.qml": PLAIN_TEXT,
      "view/parts/Name.qml": "import QtQuick\nItem {\n    Text { text: \"x\" }\n}\n"},
     "view/parts/Name.qml: Text is QtQuick's, not ./Text.qml"),
    ("with Qt Quick qualified the folder's Text is the one",
     {"view/parts/Text.qml": PLAIN_TEXT,
      "view/parts/Name.qml": "import QtQuick as Q\nQ.Item {\n    Text { text: \"x\" }\n}\n"},
     None),
    ("an imported folder before Qt Quick loses to it",
     {"view/parts/Text.qml": PLAIN_TEXT,
      "view/call/Name.qml": "import \"../parts\"\nimport QtQuick\nItem {\n    Text { text: \"x\" }\n}\n"},
     "view/call/Name.qml: Text is QtQuick's, not ../parts/Text.qml"),
    ("an imported folder after Qt Quick wins",
     {"view/parts/Text.qml": PLAIN_TEXT,
      "view/call/Name.qml": "import QtQuick\nimport \"../parts\"\nItem {\n    Text { text: \"x\" }\n}\n"},
     None),
    ("a commented import counts for nothing",
     {"view/parts/Text.qml": PLAIN_TEXT,
      "view/parts/Name.qml": "import QtQuick\n// import \".\"\nItem {\n    Text { text: \"x\" }\n}\n"},
     "view/parts/Name.qml: Text is QtQuick's, not ./Text.qml"),
    ("Qt Quick's Text that does not say its format",
     {"view/call/Name.qml": "import QtQuick\nItem {\n    Text {\n        text: \"x\"\n"
                            "        Rectangle { Text { textFormat: Text.PlainText } }\n    }\n}\n"},
     "view/call/Name.qml:3: Qt Quick's Text without a textFormat"),
    ("Qt Quick's Text that says its format",
     {"view/call/Name.qml": "import QtQuick\nItem {\n    Text { text: \"{ x }\"; textFormat: Text.StyledText }\n}\n"},
     None),
    ("the folder's plain Text needs no format",
     {"view/parts/Text.qml": PLAIN_TEXT,
      "view/call/Name.qml": "import QtQuick\nimport \"../parts\"\nItem {\n    Text { text: \"x\" }\n}\n"},
     None),
    ("a type that resolves to nothing",
     {"view/Pane.qml": "import QtQuick\nItem {\n    NoSuchThing { }\n}\n"},
     "NoSuchThing was not found"),
    ("a binding to a property the type does not have",
     {"view/Pane.qml": "import QtQuick\nItem {\n    nosuch: 1\n}\n"},
     'Binding assigned to "nosuch", but no property "nosuch" exists'),
    ("a member the known type does not have",
     {"vesmor/TabButton.qml":
          "import QtQuick\nimport QtQuick.Templates as T\nT.TabButton {\n    id: control\n"
          "    opacity: control.highlighted ? 1 : 0.5\n}\n"},
     'Property "highlighted" not found'),
    ("an import that fails",
     {"view/Pane.qml": "import QtQuick\nimport net.vesmor.nosuch\nItem { }\n"},
     "Failed to import net.vesmor.nosuch"),
    ("controllers as context properties and members of a loaded view",
     {"view/Pane.qml": "import QtQuick\nItem {\n    width: MainFormController.width\n"
                       "    Loader { id: loader }\n    height: loader.item ? loader.item.ownHeight : 0\n}\n"},
     None),
    ("the program's style provides its own controls",
     {"vesmor/TouchButton.qml": "import QtQuick\nimport QtQuick.Templates as T\nT.Button { }\n",
      "view/Pane.qml": "import QtQuick\nimport QtQuick.Controls\nItem {\n    TouchButton { }\n}\n"},
     None),
]

# What the program publishes, as its set-up writes it (tst_viewdocumentsload).
PUBLISHED = {
    "contextProperties": [
        {"name": "JournalController", "class": "ui::JournalController",
         "members": ["objectName", "selectedEntry", "selectEntry", "entrySelected", "FilterAll", "Filter"]},
        {"name": "account", "class": "data::Account", "members": ["environment", "storeState", "StoreReady"]},
        {"name": "UserScript", "class": "QString"},
    ],
    "singletons": [{"name": "QmlProxyHelper", "module": "net.vesmor.qmlProxy", "class": "util::QmlProxyHelper",
                    "members": ["proxy"]}],
    "types": {"net.vesmor.theme": ["Vesmor"]},
}


def item(body, imports=""):
    return "import QtQuick\n%sItem {\n%s\n}\n" % (imports, body)


# (case, the document view/Pane.qml, expected line or None for a clean run)
PUBLISHED_CASES = [
    ("a member the published object does not have",
     item("    function open(id) { JournalController.selectEntryByEventId(id) }"),
     "view/Pane.qml:3: JournalController (ui::JournalController) has no member selectEntryByEventId"),
    ("a member read through optional chaining",
     item("    property var entry: JournalController?.selectedEntryy"),
     "JournalController (ui::JournalController) has no member selectedEntryy"),
    ("the published account's missing member",
     item("    visible: account.environment && account.noSuchFlag"),
     "account (data::Account) has no member noSuchFlag"),
    ("members the objects have: properties, slots, signals, enums and QObject's; strings and comments",
     item("    // JournalController.nosuch()\n"
          "    property string hint: \"JournalController.nosuch\"\n"
          "    property var e: JournalController.selectedEntry\n"
          "    property int f: JournalController.FilterAll + JournalController.Filter.FilterAll\n"
          "    property bool ready: account.storeState === account.StoreReady && account.environment !== null\n"
          "    Component.onCompleted: { JournalController.selectEntry(0); JournalController.toString() }\n"
          "    Connections { target: JournalController; function onEntrySelected() {} }\n"
          "    property string n: JournalController.objectName + UserScript.toString()"),
     None),
    ("a guard of a name the program always publishes",
     item("    visible: typeof JournalController !== \"undefined\" && JournalController.selectedEntry"),
     "view/Pane.qml:3: typeof JournalController: the program always publishes JournalController"),
    ("a guard of a published value",
     item("    visible: typeof UserScript === \"string\""),
     "typeof UserScript: the program always publishes UserScript"),
    ("a guard of a name the program never publishes",
     item("    function call(n) { if (typeof(CallController) !== \"undefined\") CallController.call(n) }"),
     "view/Pane.qml:3: typeof CallController: the program publishes no CallController"),
    ("another platform's controller, guarded",
     item("    visible: Qt.platform.os === \"windows\" && typeof OutlookController !== \"undefined\"\n"
          "             && OutlookController.outlookInstalled === true"),
     None),
    ("names that are not published: ids, parameters, locals, attached, enums, types and globals",
     item("    id: journal\n"
          "    property var entry: journal.nosuch\n"
          "    property int format: Text.PlainText + (ListView.view ? ListView.view.count : 0)\n"
          "    property var theme: Vesmor.NoSuchColour\n"
          "    function pick(JournalController, modelData) {\n"
          "        const account = { x: 1 }\n"
          "        return typeof modelData !== \"undefined\" && typeof Qt !== \"undefined\" && typeof Math\n"
          "               && typeof Vesmor !== \"undefined\" && JournalController.nosuch && account.nosuch\n"
          "               && Math.floor(1) && JSON.stringify({}) && typeof Item !== \"undefined\" && journal.x.JournalController\n"
          "    }",
          "import net.vesmor.theme\n"),
     None),
    ("a singleton of an imported module of the program",
     item("    property var p: QmlProxyHelper.noSuchProxy", "import net.vesmor.qmlProxy\n"),
     "QmlProxyHelper (util::QmlProxyHelper) has no member noSuchProxy"),
    ("a singleton's name without its module is not the singleton",
     item("    property var p: QmlProxyHelper.noSuchProxy"),
     None),
]


def write(root, relpath, text):
    path = os.path.join(root, relpath)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def lint(files):
    with tempfile.TemporaryDirectory() as root:
        write(root, "Main.qml", "import QtQuick\nItem { }\n")
        style = {"vesmor/qmldir": "module vesmor\nimport QtQuick.Controls.Universal auto\n"}
        for name in files:
            if name.startswith("vesmor/"):
                type_name = os.path.basename(name)[:-4]
                style["vesmor/qmldir"] += "%s 6.0 %s.qml\n" % (type_name, type_name)
        for name, text in {**style, **files}.items():
            write(root, name, text)
        result = subprocess.run([LINT, "--work", os.path.join(root, "work"), root], capture_output=True, text=True)
        return result.returncode, result.stdout.replace(root + "/", "")


def lint_published(document):
    with tempfile.TemporaryDirectory() as root:
        write(root, "Main.qml", "import QtQuick\nItem { }\n")
        write(root, "view/Pane.qml", document)
        write(root, "published.json", json.dumps(PUBLISHED))
        result = subprocess.run([LINT, "--published", os.path.join(root, "published.json"), root],
                                capture_output=True, text=True)
        return result.returncode, result.stdout.replace(root + "/", "")


class LintViews(unittest.TestCase):
    def check(self, cases, run, one_finding=False):
        for name, source, expected in cases:
            with self.subTest(name):
                code, output = run(source)
                if expected is None:
                    self.assertEqual(code, 0, output)
                    self.assertEqual(output.strip(), "")
                else:
                    self.assertEqual(code, 1, output)
                    self.assertIn(expected, output)
                    if one_finding:
                        # Nothing else in the case is a finding.
                        self.assertEqual(len(output.strip().splitlines()), 1, output)

    def test_cases(self):
        self.check(CASES, lint)

    def test_published_names(self):
        self.check(PUBLISHED_CASES, lint_published, one_finding=True)


if __name__ == "__main__":
    unittest.main()
