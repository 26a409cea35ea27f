import QtQuick
import QtTest
import "../../../../view/roster" as Roster

Item {
    id: root
    width: 420
    height: 500

    Component { id: logComponent; Roster.ExtensionSwitchLogList { width: 420; height: 500 } }

    TestCase {
        name: "ExtensionSwitchLog"
        when: windowShown

        function rows(view) {
            const found = []
            const items = view.list.contentItem.children
            for (let i = 0; i < items.length; ++i) {
                if (items[i].objectName === "extensionSwitchLogRow")
                    found.push(items[i])
            }
            found.sort(function(a, b) { return a.y - b.y })
            return found
        }

        function textOf(row, name) {
            for (let i = 0; i < row.children.length; ++i) {
                if (row.children[i].objectName === name)
                    return row.children[i].text
            }
            return undefined
        }

        // Newest first: who switched (the account itself, or the scheduler
        // for a source the roster does not know), on or off, and when.
        function test_rowsShowWhoWhenAndState() {
            const target = "telephony/extensionswitch-77"
            verify(TestHelper.addSwitchLog(target, "log-77-1", "users/nobody-known", false, 0))
            verify(TestHelper.addSwitchLog(target, "log-77-2", "self", true, 1700000000000))
            TestHelper.selectExtensionSwitch(target)
            const view = createTemporaryObject(logComponent, root)
            verify(view)
            tryVerify(function() { return rows(view).length === 2 }, 5000)
            const shown = rows(view)
            compare(textOf(shown[0], "logName"), "Own Account")
            compare(textOf(shown[0], "logState"), "switched on")
            compare(textOf(shown[0], "logTime"), Qt.formatDateTime(new Date(1700000000000), "dd.MM.yyyy hh:mm"))
            compare(textOf(shown[1], "logName"), "Vesmor System - Scheduler")
            compare(textOf(shown[1], "logState"), "switched off")
            compare(textOf(shown[1], "logTime"), Qt.formatDateTime(new Date(0), "dd.MM.yyyy hh:mm"))
        }
    }
}
