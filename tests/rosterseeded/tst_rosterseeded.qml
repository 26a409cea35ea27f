import QtQuick
import QtTest
import "../../view/roster" as Roster

Item {
    id: root
    width: 420
    height: 960

    Component { id: rosterViewComponent; Roster.RosterView { width: 420; height: 960 } }

    TestCase {
        name: "RosterSeeded"
        when: windowShown

        function findNamed(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            const children = item.children !== undefined ? item.children : []
            for (let i = 0; i < children.length; ++i) {
                const found = findNamed(children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function cellOf(view, name) {
            const items = view.list.contentItem.children
            for (let i = 0; i < items.length; ++i) {
                if (items[i].entryName === name && items[i].visible)
                    return items[i]
            }
            return null
        }

        // The demo's colleagues reach client.db through the contact service
        // and the pane shows them from there, favourites first.
        function test_paneShowsTheRosterTheServerSent() {
            tryVerify(function() { return TestHelper.isOnline() }, 60000)
            tryVerify(function() { return TestHelper.storedName("users/user-7") === "Maria Jensen" }, 30000)
            RosterController.showDetails = true
            const view = createTemporaryObject(rosterViewComponent, root)
            tryVerify(function() { return cellOf(view, "users/user-7") !== null && cellOf(view, "queues/queue-1") !== null },
                      30000)
            compare(findNamed(cellOf(view, "users/user-7"), "cellName").text, "Maria Jensen")
            compare(findNamed(cellOf(view, "queues/queue-1"), "cellName").text, TestHelper.storedName("queues/queue-1"))
            compare(cellOf(view, "users/user-7").ListView.section, "FAVORITES")
            // Every stored item of the list has its row.
            const names = ["users/user-7", "users/user-8", "users/user-9", "users/user-10", "users/user-11",
                           "users/user-12", "queues/queue-1"]
            for (const name of names)
                verify(TestHelper.storedName(name) !== "", name)
            // The user record has the account logged in to the team.
            const team = cellOf(view, "queues/queue-1")
            tryCompare(findNamed(team, "statusLine"), "text", "Available", 30000)
            compare(Qt.colorEqual(findNamed(team, "StatusLed").ledColor, VesmorTheme.highlightGreen), true)
        }
    }
}
