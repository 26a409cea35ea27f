import QtQuick
import QtTest
import "../../../../view/roster" as Roster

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

        function entryNamed(menu, objectName, text) {
            for (let i = 0; i < menu.count; ++i) {
                const entry = menu.itemAt(i)
                if (entry && entry.objectName === objectName && entry.text === text)
                    return entry
            }
            return null
        }

        // Clicks the menu entry of that text once the open menu has laid its
        // entries out one below the other: before that they all sit at the
        // top, and a click there reaches whichever entry lies uppermost. The
        // entry is looked up right before the click, as a refreshed model
        // replaces the entries. Returns whether it was checked before.
        function clickEntry(menu, objectName, text) {
            tryVerify(function() {
                for (let i = 1; i < menu.count; ++i) {
                    if (menu.itemAt(i).y <= menu.itemAt(i - 1).y)
                        return false
                }
                return menu.opened && entryNamed(menu, objectName, text) !== null
            }, 5000, text)
            const entry = entryNamed(menu, objectName, text)
            const wasChecked = entry.checked
            mouseClick(entry)
            return wasChecked
        }

        function countOf(list, value) {
            return list.filter(function(each) { return each === value }).length
        }

        // A status text goes to the server as typed; choosing a status
        // profile sends the profile with an empty status text, and the line
        // shows the profile the server then reports for the own contact.
        function test_profileMenuChangesTheProfileOnTheServer() {
            tryVerify(function() { return TestHelper.isOnline() }, 60000)
            const view = createTemporaryObject(rosterViewComponent, root)
            const combo = findNamed(view.list.headerItem, "headerProfileCombo")
            verify(combo !== null)
            const field = findNamed(combo, "statusTextField")
            const glyph = findNamed(combo, "profileStatusIcon")
            tryVerify(function() { return combo.enabled && field.enabled }, 30000)

            // Sent as plain text on a single line.
            const textBefore = countOf(TestHelper.ownContactChanges(), "-|Back at two")
            field.forceActiveFocus()
            field.text = "Back at <b>two</b>"
            keyClick(Qt.Key_Return)
            tryCompare(field, "text", "Back at two", 30000)
            compare(countOf(TestHelper.ownContactChanges(), "-|Back at two"), textBefore + 1)
            compare(account.statusText, "Back at two")

            // The menu is made when first opened.
            verify(combo.menu === null)
            combo.openMenu()
            const menu = combo.menu
            tryVerify(function() { return menu.opened }, 5000)
            // Only the system profiles: this user may keep none of their own.
            tryCompare(menu, "count", 2, 30000)
            const entry = entryNamed(menu, "profileEntry", "DND")
            verify(entry !== null)
            const entryIcon = findNamed(entry, "profileEntryIcon")
            verify(glyph.icon !== entryIcon.icon)
            const dndIcon = entryIcon.icon
            const dndColor = entryIcon.color
            const dndBefore = countOf(TestHelper.ownContactChanges(), "system/profiles/profile-2|")
            clickEntry(menu, "profileEntry", "DND")
            tryVerify(function() { return !menu.visible }, 5000)
            tryCompare(field, "text", "DND", 30000)
            compare(countOf(TestHelper.ownContactChanges(), "system/profiles/profile-2|"), dndBefore + 1)
            compare(account.statusText, "")
            compare(glyph.icon, dndIcon)
            compare(Qt.colorEqual(glyph.color, dndColor), true)

            // Back to Available: the line follows the next report as well.
            menu.open()
            tryVerify(function() { return menu.opened }, 5000)
            const availableIcon = findNamed(entryNamed(menu, "profileEntry", "Available"), "profileEntryIcon").icon
            clickEntry(menu, "profileEntry", "Available")
            tryCompare(field, "text", "Available", 30000)
            compare(glyph.icon, availableIcon)
        }

        // The header's recent locations come from the places the user was
        // in; choosing one asks the server, and the link and the checked
        // entry follow what the server then reports.
        function test_locationChooserChangesTheLocationOnTheServer() {
            tryVerify(function() { return TestHelper.isOnline() }, 60000)
            const view = createTemporaryObject(rosterViewComponent, root)
            const header = view.list.headerItem
            const link = findNamed(header, "headerLocation")
            tryVerify(function() { return TestHelper.knowsLocation("Meeting room 1") && TestHelper.knowsLocation("Home office") },
                      30000)
            // Two places visited, the later one current.
            TestHelper.enterLocation("Meeting room 1")
            tryCompare(link, "text", "Meeting room 1", 30000)
            TestHelper.enterLocation("Home office")
            tryCompare(link, "text", "Home office", 30000)
            tryCompare(header, "recentLocationCount", 3, 30000)
            verify(link.visible && link.enabled)

            const cases = [
                { choose: "Meeting room 1", request: "locations/location-11", shown: "Meeting room 1" },
                { choose: "No Location", request: "logout", shown: "Office" },
                { choose: "Home office", request: "locations/location-12", shown: "Home office" }
            ]
            // The menu is made when first opened.
            verify(header.locationMenu === null)
            for (const each of cases) {
                const before = countOf(TestHelper.locationRequests(), each.request)
                link.clicked()
                const menu = header.locationMenu
                tryVerify(function() { return menu.opened }, 5000)
                verify(!clickEntry(menu, "locationEntry", each.choose), each.choose)
                tryVerify(function() { return !menu.visible }, 5000)
                tryCompare(link, "text", each.shown, 30000)
                compare(countOf(TestHelper.locationRequests(), each.request), before + 1, each.choose)
                link.clicked()
                tryVerify(function() { return menu.opened }, 5000)
                tryVerify(function() {
                    const entry = entryNamed(menu, "locationEntry", each.choose)
                    return entry !== null && entry.checked
                }, 30000, each.choose)
                menu.close()
                tryVerify(function() { return !menu.visible }, 5000)
            }
        }
    }
}
