import QtQuick
import QtQuick.Layouts
import net.vesmor.theme
import "../../vxComponents"

// The start view's corner for the announcement site: a bell that turns red
// while the site has published something unseen, and the links to the
// announcement page, the blog and the help pages. The client shows no
// announcement text itself; the page opens in the browser.
ColumnLayout {
    id: root
    objectName: "announcements"

    readonly property bool hasNew: AnnouncementController.hasNew

    function openAnnouncements() {
        MainFormController.openUrlExternally(AnnouncementController.announcementPageUrl)
        AnnouncementController.markAsRead()
    }

    // Shown only when the build names an announcement site.
    visible: account.environment.isDesktop && AnnouncementController.configured
    spacing: 4

    Text {
        objectName: "caption"
        Layout.alignment: Qt.AlignHCenter
        text: qsTr("What's new?")
        color: VesmorTheme.text2
    }

    MaterialIcon {
        id: bell
        objectName: "bell"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 80
        Layout.preferredHeight: 80
        icon: root.hasNew ? "notifications_active" : "notifications"
        color: root.hasNew ? VesmorTheme.highlightRed : VesmorTheme.highlightGrey

        MouseArea {
            objectName: "bellArea"
            anchors.fill: parent
            enabled: root.hasNew
            cursorShape: root.hasNew ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: root.openAnnouncements()
        }
    }

    LinkButton {
        objectName: "newFeatureLink"
        Layout.alignment: Qt.AlignHCenter
        visible: root.hasNew
        text: qsTr("New feature available...")
        onClicked: root.openAnnouncements()
    }

    LinkButton {
        objectName: "learnMoreLink"
        Layout.alignment: Qt.AlignHCenter
        visible: AnnouncementController.blogPageUrl !== ""
        text: qsTr("Learn more...")
        onClicked: MainFormController.openUrlExternally(AnnouncementController.blogPageUrl)
    }

    LinkButton {
        objectName: "helpLink"
        Layout.alignment: Qt.AlignHCenter
        visible: AnnouncementController.helpPageUrl !== ""
        text: qsTr("Help")
        onClicked: MainFormController.openUrlExternally(AnnouncementController.helpPageUrl)
    }
}
