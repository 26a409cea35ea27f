import QtQuick
import QtQuick.Layouts
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// A mode button of the journal list with the unread badge of its mode; the
// active one is drawn in the theme's red.
Rectangle {
    id: button

    property string text: ""
    property bool active: false
    property int unread: 0

    signal clicked()

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 30
    radius: 4
    color: active ? VesmorTheme.highlightRed : (mouse.containsMouse ? VesmorTheme.highlightHover : VesmorTheme.background2)

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Text {
            objectName: "buttonText"
            text: button.text
            color: button.active ? VesmorTheme.text3 : VesmorTheme.text1
        }
        UnreadMessagesBadge {
            objectName: "modeBadge"
            unreadMessages: button.unread
            invertColors: button.active
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
