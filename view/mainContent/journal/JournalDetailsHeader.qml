import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vxComponents"

// The head of an entry's details: back or close, the name, the unread
// badge and the read menu of annotatable entries.
Rectangle {
    id: header
    objectName: "JournalDetailsHeader"

    property var journalEntry: null
    readonly property bool miniMode: MainFormController.appState === "miniMode"
    readonly property bool unread: journalEntry !== null && journalEntry.annotatable && journalEntry.handled === 0
    readonly property string titleText: !journalEntry ? qsTr("Details")
                                        : journalEntry.displayName !== "" ? journalEntry.displayName
                                        : journalEntry.formattedNumberAndLocation !== "" ? journalEntry.formattedNumberAndLocation
                                                                                        : qsTr("Details")

    signal closeClicked()

    height: 50
    color: VesmorTheme.background2

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 6

        ImageButton {
            objectName: "detailsBackButton"
            visible: header.miniMode
            iconName: "chevron_left"
            iconColor: VesmorTheme.highlightRed
            tooltipText: qsTr("Back")
            onClicked: header.closeClicked()
        }
        Text {
            objectName: "detailsTitle"
            Layout.fillWidth: true
            text: header.titleText
            elide: Text.ElideRight
            color: VesmorTheme.text1
            font.pointSize: VesmorTheme.fontBig
        }
        UnreadMessagesBadge {
            objectName: "detailsUnreadBadge"
            badgeText: "i"
            visible: header.unread
            tooltipText: qsTr("Unhandled journal entry")
        }
        ImageButton {
            id: menuButton
            objectName: "detailsMenuButton"
            visible: header.journalEntry !== null && header.journalEntry.annotatable
            iconName: "more_vert"
            tooltipText: qsTr("Menu")
            onClicked: readMenu.popup()
        }
        ImageButton {
            objectName: "detailsCloseButton"
            visible: !header.miniMode
            iconName: "close"
            iconColor: VesmorTheme.highlightRed
            tooltipText: qsTr("Close")
            onClicked: header.closeClicked()
        }
    }

    Menu {
        id: readMenu
        objectName: "detailsReadMenu"
        MenuItem {
            objectName: "detailsToggleRead"
            enabled: account.isOnline
            text: header.unread ? qsTr("Mark read") : qsTr("Mark unread")
            onTriggered: JournalController.toggleHandled(header.journalEntry.name, header.unread)
        }
    }
}
