import QtQuick
import QtTest
import "../../../view" as Views

Item {
    id: root
    width: 1400
    height: 700

    Component { id: layoutComponent; Views.MainLayout { } }

    SignalSpy { id: spy; target: MainFormController }

    TestCase {
        name: "MainMenu"
        when: windowShown

        function findNamed(item, name) {
            if (item.objectName === name)
                return item
            const children = item.children || []
            for (let i = 0; i < children.length; ++i) {
                const found = findNamed(children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function shownButtons(menu) {
            const shown = []
            for (let i = 0; i < menu.children.length; ++i) {
                if (menu.children[i].visible)
                    shown.push(menu.children[i])
            }
            return shown
        }

        function init() {
            spy.clear()
            spy.signalName = ""
        }

        function cleanup() {
            TestHelper.setWidth(1000)
            MainFormController.currentView = "RosterView"
        }

        function test_buttonsPerMode_data() {
            return [
                { tag: "mini", width: 700, names: ["ContactsButton", "CallButton", "JournalButton",
                                                    "PhonebookButton", "SearchButton", "SettingsButton"] },
                { tag: "normal", width: 1000, names: ["CallButton", "JournalButton", "PhonebookButton",
                                                       "SearchButton", "SettingsButton"] },
                { tag: "expanded", width: 1300, names: ["JournalButton", "PhonebookButton", "SearchButton",
                                                         "SettingsButton"] },
            ]
        }

        function test_buttonsPerMode(data) {
            TestHelper.setWidth(data.width)
            const layout = createTemporaryObject(layoutComponent, root)
            const menu = findNamed(layout, "MainMenu")
            const bar = findNamed(layout, "menuBar")
            const shown = shownButtons(menu)
            compare(shown.map(button => button.objectName), data.names)
            for (const button of shown) {
                if (data.tag === "mini") {
                    compare(button.width, bar.width / 6 - 0.1)
                    compare(button.height, bar.height)
                } else {
                    compare(button.width, bar.width)
                    compare(button.height, VesmorTheme.menubarHeight)
                }
            }
        }

        function test_selectedButtonsDoNothing_data() {
            return [
                { tag: "journal", button: "JournalButton", view: "JournalView", signal: "openJournal" },
                { tag: "phonebook", button: "PhonebookButton", view: "PhonebookView", signal: "openPhonebook" },
                { tag: "call", button: "CallButton", view: "CallView", signal: "closeAllDrawerIfNeccessary" },
            ]
        }

        function test_selectedButtonsDoNothing(data) {
            TestHelper.setWidth(1000)
            const layout = createTemporaryObject(layoutComponent, root)
            const button = findNamed(layout, data.button)
            spy.signalName = data.signal
            MainFormController.currentView = data.view
            verify(button.isSelected)
            mouseClick(button)
            compare(spy.count, 0)
            MainFormController.currentView = "StartView"
            verify(!button.isSelected)
            mouseClick(button)
            verify(spy.count >= 1)
        }

        function test_searchButtonAlwaysOpensTheStartPage() {
            TestHelper.setWidth(1000)
            const layout = createTemporaryObject(layoutComponent, root)
            const button = findNamed(layout, "SearchButton")
            spy.signalName = "openStart"
            MainFormController.currentView = "StartView"
            verify(button.isSelected)
            mouseClick(button)
            mouseClick(button)
            compare(spy.count, 2)
        }

        function test_settingsButtonWaitsForTheSettings() {
            const layout = createTemporaryObject(layoutComponent, root)
            const button = findNamed(layout, "SettingsButton")
            spy.signalName = "openSettings"
            MainFormController.settingsLoaded = false
            verify(!button.enabled)
            mouseClick(button)
            compare(spy.count, 0)
            MainFormController.settingsLoaded = true
            mouseClick(button)
            compare(spy.count, 1)
            MainFormController.settingsLoaded = false
        }

        function test_contactsButtonOpensTheRosterInMiniMode() {
            TestHelper.setWidth(700)
            const layout = createTemporaryObject(layoutComponent, root)
            layout.openPhonebook()
            MainFormController.currentView = "PhonebookView"
            // The bottom bar may lie outside the test window.
            findNamed(layout, "ContactsButton").clicked()
            compare(MainFormController.currentView, "RosterView")
            compare(String(findNamed(layout, "loaderCol2").source), "")
        }

        function test_unreadBadgeShowsTheUnreadConversations() {
            TestHelper.setWidth(700)
            const layout = createTemporaryObject(layoutComponent, root)
            const badge = findNamed(layout, "unreadBadge")
            RosterController.rosterProxyModel.filter = "ann"
            badge.clicked()
            compare(RosterController.selectedPredicate, "messages:unread")
            compare(RosterController.rosterProxyModel.filter, "")
            RosterController.selectedPredicate = ""
        }
    }
}
