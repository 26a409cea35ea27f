#!/usr/bin/env python3
"""The include checker on small trees: which includes it reports and how."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "check-layers")

# (including file, include line, other files of the tree, reported header or None)
CASES = [
    ("service/auth/proxyservice.cpp", '#include "ui/auth/proxycontroller.h"', [], "ui/auth/proxycontroller.h"),
    ("util/abstractdispatcher.cpp", '#include "data/account.h"', [], "data/account.h"),
    ("util/abstractdispatcher.cpp", '#include "service/connectionservice.h"', [], "service/connectionservice.h"),
    ("proto/json.h", '#  include <cmd/command.h>', [], "cmd/command.h"),
    ("ui/contacts/rostercontroller.cpp", '#include "desktop-app/kxapplication.h"', [], "desktop-app/kxapplication.h"),
    ("service/store/journalstore.cpp", '#include "../../ui/journal/journalcontroller.h"', ["ui/journal/journalcontroller.h"],
     "ui/journal/journalcontroller.h"),
    ("platform/linux/tray.cpp", '#include "ui/uiloader.h"', [], "ui/uiloader.h"),
    ("data/account.cpp", '#include "util/crypto.h"', [], None),
    ("service/registry.cpp", '#include "data/account.h"', [], None),
    # The platform, the softphone and the headsets above the service layer,
    # the headsets above the platform, the ui above all three, as their
    # libraries link.
    ("service/ipcservice.cpp", '#include "platform/screenlock.h"', [], "platform/screenlock.h"),
    ("service/audio/deviceservice.cpp", '#include "softphone/kxsoftphone.h"', [], "softphone/kxsoftphone.h"),
    ("service/headsetservice.cpp", '#include "headset/headsetmanager.h"', [], "headset/headsetmanager.h"),
    ("platform/usbmonitor.cpp", '#include "headset/headsetmanager.h"', [], "headset/headsetmanager.h"),
    ("headset/headsetmanager.cpp", '#include "ui/calls/softphonecontroller.h"', [], "ui/calls/softphonecontroller.h"),
    ("platform/screenlock.cpp", '#include "service/registry.h"', [], None),
    ("softphone/kxsoftphone.cpp", '#include "service/registry.h"', [], None),
    ("headset/headsetmanager.cpp", '#include "platform/usbmonitor.h"', [], None),
    ("ui/calls/softphonecontroller.cpp", '#include "softphone/kxsoftphone.h"', [], None),
    ("ui/headsets/headsetcontroller.cpp", '#include "headset/headsetmanager.h"', [], None),
    ("desktop-app/compositionroot.cpp", '#include "ui/uiloader.h"', [], None),
    ("service/store/rosterstore.cpp", '#include "../storeservice.h"', ["service/storeservice.h"], None),
    ("cmd/command.cpp", '#include "message.pb.h"', [], None),
    ("util/textutil.cpp", '#include <QString>', [], None),
    ("service/chat/chatservice.cpp", '// #include "ui/mainformcontroller.h"', [], None),
]

# Includes between areas (the folders of data/, service/ and ui/): reported
# after the offences, never a failure. (including file, include line, other
# files of the tree, report line's tail or None)
AREA_CASES = [
    ("ui/notifications/linuxpdfjobnotification.cpp", '#include "ui/fax/pdffaxjob.h"', ["ui/fax/pdffaxjob.h"],
     "area ui/notifications includes ui/fax/pdffaxjob.h of area ui/fax"),
    ("ui/notifications/linuxpdfjobnotification.cpp", '#include "../fax/pdffaxjob.h"', ["ui/fax/pdffaxjob.h"],
     "area ui/notifications includes ui/fax/pdffaxjob.h of area ui/fax"),
    ("ui/journal/journalcontroller.cpp", '#include "service/contacts/contactservice_p.h"',
     ["service/contacts/contactservice_p.h"],
     "area ui/journal includes service/contacts/contactservice_p.h of area service/contacts"),
    ("data/chat/group.cpp", '#include "data/contacts/rosteruser.cpp"', ["data/contacts/rosteruser.cpp"],
     "area data/chat includes data/contacts/rosteruser.cpp of area data/contacts"),
    ("ui/fax/faxcontroller.cpp", '#include "ui/fax/pdffaxjob.h"', ["ui/fax/pdffaxjob.h"], None),
    ("ui/fax/faxcontroller.cpp", '#include "pdffaxjob.h"', ["ui/fax/pdffaxjob.h"], None),
    ("ui/fax/faxcontroller.cpp", '#include "ui/abstractcontroller.h"', ["ui/abstractcontroller.h"], None),
    ("ui/journal/journalcontroller.cpp", '#include "data/contacts/rosteruser.h"', ["data/contacts/rosteruser.h"], None),
    ("service/journal/journalservice.cpp", '#include "service/store/journalstore.h"',
     ["service/store/journalstore.h"], None),
    ("service/store/whatsappstore.cpp", '#include "service/messenger/whatsappservice.h"',
     ["service/messenger/whatsappservice.h"], None),
    ("desktop-app/compositionroot.cpp", '#include "ui/fax/faxcontroller.h"', ["ui/fax/faxcontroller.h"], None),
    # A layer's root is a floor below its areas: a root file's include of an
    # area of its layer counts, by any spelling, and so does its include of
    # another area's private file; its own layer's root, the shared folders
    # and the other layers' public headers do not.
    ("ui/uiloader.cpp", '#include "ui/fax/faxcontroller.h"', ["ui/fax/faxcontroller.h"],
     "root file ui/uiloader.cpp includes ui/fax/faxcontroller.h of area ui/fax"),
    ("ui/textconverter.cpp", '#include "text/emojitables.h"', ["ui/text/emojitables.h"],
     "root file ui/textconverter.cpp includes ui/text/emojitables.h of area ui/text"),
    ("service/eventservice.h", '#include "service/chat/chatservice.h"', ["service/chat/chatservice.h"],
     "root file service/eventservice.h includes service/chat/chatservice.h of area service/chat"),
    ("ui/uiloader.cpp", '#include "service/contacts/contactservice_p.h"', ["service/contacts/contactservice_p.h"],
     "root file ui/uiloader.cpp includes service/contacts/contactservice_p.h of area service/contacts"),
    ("ui/uiloader.cpp", '#include "service/chat/chatservice.h"', ["service/chat/chatservice.h"], None),
    ("service/eventservice.cpp", '#include "service/store/rosterstore.h"', ["service/store/rosterstore.h"], None),
    ("service/eventservice.cpp", '#include "service/connectionservice.h"', ["service/connectionservice.h"], None),
    ("data/rosteruser.h", '#include "util/crypto.h"', ["util/crypto.h"], None),
    # The files declared above their layer's areas.
    ("ui/qmltypes.cpp", '#include "ui/journal/journalcontroller.h"', ["ui/journal/journalcontroller.h"], None),
    ("ui/clientcontroller.h", '#include "ui/chat/chatcontroller.h"', ["ui/chat/chatcontroller.h"], None),
    ("data/account.cpp", '#include "data/chat/conversation.h"', ["data/chat/conversation.h"], None),
]


def write(root, relpath, text=""):
    path = os.path.join(root, relpath)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def run(root, *options):
    result = subprocess.run([sys.executable, CHECKER, *options, root], capture_output=True, text=True)
    return result.returncode, result.stdout.splitlines()


class CheckLayers(unittest.TestCase):
    def test_each_include(self):
        for including, line, others, reported in CASES:
            with self.subTest(including=including, line=line), tempfile.TemporaryDirectory() as root:
                for other in others:
                    write(root, other)
                write(root, including, "#pragma once\n\n" + line + "\n")
                code, out = run(root)
                if reported is None:
                    self.assertEqual((code, out), (0, []))
                else:
                    self.assertEqual(code, 1)
                    self.assertEqual(len(out), 1, out)
                    self.assertTrue(out[0].startswith(f"{including}:3: includes {reported} "), out[0])

    def test_each_include_between_areas(self):
        for including, line, others, reported in AREA_CASES:
            with self.subTest(including=including, line=line), tempfile.TemporaryDirectory() as root:
                for other in others:
                    write(root, other)
                write(root, including, "#pragma once\n\n" + line + "\n")
                code, out = run(root)
                self.assertEqual(code, 0)
                self.assertEqual(out, [] if reported is None else [f"{including}:3: {reported}"])

    def test_offences_fail_and_come_before_the_report(self):
        with tempfile.TemporaryDirectory() as root:
            write(root, "ui/fax/pdffaxjob.h")
            write(root, "data/chat/group.cpp", '#include "ui/fax/pdffaxjob.h"\n')
            write(root, "ui/notifications/window.cpp", '#include "ui/fax/pdffaxjob.h"\n')
            code, out = run(root)
            self.assertEqual(code, 1)
            self.assertEqual(out, ["data/chat/group.cpp:1: includes ui/fax/pdffaxjob.h (layer ui above data)",
                                   "ui/notifications/window.cpp:1: area ui/notifications includes "
                                   "ui/fax/pdffaxjob.h of area ui/fax"])

    def test_every_offence_of_a_tree_is_listed(self):
        with tempfile.TemporaryDirectory() as root:
            write(root, "util/dispatcher.cpp", '#include "util/dispatcher.h"\n#include "data/account.h"\n'
                                               '#include "service/connectionservice.h"\n')
            write(root, "service/ipcservice.cpp", '#include "ui/mainformcontroller.h"\n')
            write(root, "ui/uiloader.cpp", '#include "service/registry.h"\n')
            code, out = run(root)
            self.assertEqual(code, 1)
            self.assertEqual([o.split(": includes")[0] for o in out],
                             ["util/dispatcher.cpp:2", "util/dispatcher.cpp:3", "service/ipcservice.cpp:1"])

    def test_two_areas_of_one_layer_that_include_each_other_fail(self):
        # (the tree's includes, pairs named, exit code, includes between
        # areas listed)
        cases = [
            ({"data/call/phonecall.cpp": "data/journal/label.h", "data/journal/journalentry.cpp": "data/call/chain.h"},
             ["areas data/call and data/journal include each other"], 1, 2),
            ({"service/auth/login.cpp": "service/connection/machine.h",
              "service/connection/machine.cpp": "service/auth/oauth.h",
              "service/journal/notes.cpp": "service/messenger/view.h",
              "service/messenger/sender.cpp": "service/journal/journal.h"},
             ["areas service/auth and service/connection include each other",
              "areas service/journal and service/messenger include each other"], 1, 4),
            # One direction is a report only.
            ({"service/connection/machine.cpp": "service/auth/oauth.h",
              "service/connection/transport.cpp": "service/auth/proxy.h"}, [], 0, 2),
            # Between layers it is no pair: the ui area's include of a
            # service area's private header is reported, the service
            # area includes nothing of the ui layer's area.
            ({"ui/journal/controller.cpp": "service/contacts/contacts_p.h",
              "service/contacts/contacts.cpp": "service/journal/journal.h"}, [], 0, 2),
            # A root file that includes an area which includes the root
            # file's header back: the area's include is no include between
            # areas, the pair fails all the same, whichever of the root
            # file's files the area names.
            ({"service/eventservice.cpp": "service/chat/chatservice.h",
              "service/chat/chatservice.cpp": "service/eventservice.h"},
             ["root file service/eventservice and area service/chat include each other"], 1, 1),
            ({"service/eventservice.h": "service/chat/chatoutbox.h",
              "service/chat/groupservice.cpp": "service/eventservice.h",
              "service/filetransferservice.cpp": "service/chat/chatservice.h",
              "service/chat/chatservice.h": "service/filetransferservice.h"},
             ["root file service/eventservice and area service/chat include each other",
              "root file service/filetransferservice and area service/chat include each other"], 1, 2),
            # The area uses another root file than the one that includes it:
            # no pair; nor are two root files that use each other.
            ({"service/eventservice.cpp": "service/chat/chatservice.h",
              "service/chat/chatservice.cpp": "service/connectionservice.h"}, [], 0, 1),
            ({"service/eventservice.cpp": "service/connectionservice.h",
              "service/connectionservice.cpp": "service/eventservice.h"}, [], 0, 0),
            # A file declared above its layer's areas is in no pair.
            ({"data/account.cpp": "data/chat/conversation.h", "data/chat/conversation.cpp": "data/account.h"},
             [], 0, 0),
        ]
        for includes, pairs, code, listed in cases:
            with self.subTest(includes=includes), tempfile.TemporaryDirectory() as root:
                for header in includes.values():
                    write(root, header)
                for including, header in includes.items():
                    os.makedirs(os.path.dirname(os.path.join(root, including)), exist_ok=True)
                    with open(os.path.join(root, including), "a", encoding="utf-8") as f:
                        f.write(f'#include "{header}"\n')
                got_code, out = run(root)
                self.assertEqual(got_code, code, out)
                self.assertEqual([o for o in out if "include each other" in o], pairs)
                self.assertEqual(len([o for o in out if " includes " in o]), listed, out)

    def test_more_includes_between_areas_than_the_limit_fail(self):
        with tempfile.TemporaryDirectory() as root:
            write(root, "ui/fax/pdffaxjob.h")
            write(root, "ui/video/stream.h")
            write(root, "ui/notifications/window.cpp", '#include "ui/fax/pdffaxjob.h"\n#include "ui/video/stream.h"\n')
            for limit, code in [("2", 0), ("1", 1), ("0", 1)]:
                with self.subTest(limit=limit):
                    result = subprocess.run([sys.executable, CHECKER, "--max-between-areas", limit, root],
                                            capture_output=True, text=True)
                    self.assertEqual(result.returncode, code)
                    self.assertEqual(len(result.stdout.splitlines()), 2)
                    self.assertIn(f"2 include(s) between areas, at most {limit} allowed", result.stderr)
                    self.assertEqual(f"more includes between areas than {limit}" in result.stderr, code == 1)


if __name__ == "__main__":
    unittest.main()
