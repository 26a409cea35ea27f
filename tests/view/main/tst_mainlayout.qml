import QtQuick
import QtTest
import "../../../view" as Views

Item {
    id: root
    width: 1400
    height: 700

    Component { id: layoutComponent; Views.MainLayout { } }

    TestCase {
        name: "MainLayout"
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

        function sourceOf(layout, loaderName) {
            return String(findNamed(layout, loaderName).source)
        }

        function init() {
            TestHelper.clearToasts()
        }

        function cleanup() { TestHelper.setWidth(1000) }

        function test_viewsRouteToTheirColumn_data() {
            return [
                { tag: "phonebook", view: "PhonebookView", path: "mainContent/phonebook/PhonebookView.qml" },
                { tag: "journal", view: "JournalFilterView", path: "mainContent/journal/JournalView.qml" },
                { tag: "team", view: "TeamView", path: "roster/TeamView.qml" },
                { tag: "doorbell", view: "DoorbellDetails", path: "roster/DoorbellDetails.qml" },
                { tag: "empty", view: "", path: "mainContent/StartView.qml" },
                { tag: "unknown", view: "NoSuchView", path: "mainContent/StartView.qml" },
                { tag: "user details without a chat", view: "UserDetailsView", path: "mainContent/StartView.qml" },
            ]
        }

        function test_viewsRouteToTheirColumn(data) {
            TestHelper.setWidth(1000)
            const layout = createTemporaryObject(layoutComponent, root)
            layout.openView("PhonebookDetailsView", "")
            layout.openView(data.view, "")
            verify(sourceOf(layout, "loaderCol2").endsWith("/view/" + data.path), sourceOf(layout, "loaderCol2"))
        }

        function test_rosterViewChangesNothing() {
            const layout = createTemporaryObject(layoutComponent, root)
            layout.openView("PhonebookView", "")
            layout.openView("RosterView", "")
            verify(sourceOf(layout, "loaderCol2").endsWith("mainContent/phonebook/PhonebookView.qml"))
        }

        function test_columnsFollowTheMode() {
            TestHelper.setWidth(1300)
            const layout = createTemporaryObject(layoutComponent, root)
            verify(findNamed(layout, "col3").visible)
            compare(layout.col3Width, VesmorTheme.columnWidth)
            verify(sourceOf(layout, "loaderCol3").endsWith("call/CallView.qml"))
            compare(findNamed(layout, "menuBar").width, VesmorTheme.menubarWidth)

            TestHelper.setWidth(700)
            verify(!findNamed(layout, "col3").visible)
            compare(sourceOf(layout, "loaderCol3"), "")
            compare(layout.col1Width, 0)
            verify(sourceOf(layout, "miniRosterLoader").endsWith("roster/RosterView.qml"))
            compare(findNamed(layout, "menuBar").height, VesmorTheme.menubarHeight)
            compare(MainFormController.currentView, "RosterView")

            TestHelper.setWidth(1000)
            verify(!findNamed(layout, "col3").visible)
            compare(layout.col1Width, VesmorTheme.columnWidth)
            compare(MainFormController.col1Width, VesmorTheme.columnWidth)
        }

        function test_refusalsAreToasts() {
            const layout = createTemporaryObject(layoutComponent, root)
            layout.selectFaxFile("123")
            compare(TestHelper.toastCount(), 1)
            layout.openPhonebookEntry(undefined, "", "")
            compare(TestHelper.toastCount(), 2)
        }
    }
}
