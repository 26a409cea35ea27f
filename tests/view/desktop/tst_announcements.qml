import QtQuick
import QtTest
import "../../../view/mainContent/start" as Start

Item {
    id: root
    width: 600
    height: 500

    Component { id: viewComponent; Start.Announcements { } }

    TestCase {
        name: "Announcements"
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

        function init() {
            TestHelper.setAnnouncementFeed(true)
            AnnouncementController.markAsRead()
            TestHelper.clearOpenedUrls()
        }

        function cleanup() {
            TestHelper.setAnnouncementFeed(true)
        }

        function test_hiddenWithoutAnnouncementSite() {
            const view = createTemporaryObject(viewComponent, root)
            verify(view.visible)
            TestHelper.setAnnouncementFeed(false)
            verify(!AnnouncementController.configured)
            verify(!view.visible)
        }

        function test_bellIsGreyAndInertWithoutNews() {
            const view = createTemporaryObject(viewComponent, root)
            verify(view.visible)
            compare(findNamed(view, "caption").text, "What's new?")
            const bell = findNamed(view, "bell")
            compare(bell.icon, "notifications")
            compare(bell.color, VesmorTheme.highlightGrey)
            verify(!findNamed(view, "newFeatureLink").visible)
            verify(!findNamed(view, "bellArea").enabled)
            mouseClick(bell)
            compare(TestHelper.openedUrls(), [])
        }

        function test_newsTurnTheBellRedUntilOpened_data() {
            return [{ tag: "bell", target: "bell" }, { tag: "link", target: "newFeatureLink" }]
        }

        function test_newsTurnTheBellRedUntilOpened(data) {
            TestHelper.setAnnouncementsUnseen()
            verify(AnnouncementController.hasNew)
            const view = createTemporaryObject(viewComponent, root)
            const bell = findNamed(view, "bell")
            compare(bell.icon, "notifications_active")
            compare(bell.color, VesmorTheme.highlightRed)
            verify(findNamed(view, "newFeatureLink").visible)
            compare(findNamed(view, "bellArea").cursorShape, Qt.PointingHandCursor)

            mouseClick(findNamed(view, data.target))
            compare(TestHelper.openedUrls(), [AnnouncementController.announcementPageUrl])
            verify(!AnnouncementController.hasNew)
            compare(bell.icon, "notifications")
            verify(!findNamed(view, "newFeatureLink").visible)
        }

        function test_blogAndHelpLinksAlwaysOpenTheirPages() {
            const view = createTemporaryObject(viewComponent, root)
            mouseClick(findNamed(view, "learnMoreLink"))
            mouseClick(findNamed(view, "helpLink"))
            compare(TestHelper.openedUrls(), [AnnouncementController.blogPageUrl, AnnouncementController.helpPageUrl])
            verify(!AnnouncementController.hasNew)
        }
    }
}
