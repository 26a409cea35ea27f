import QtQuick
import QtQuick.Layouts
import "../../vxComponents"
import "../chat"

// A group chat: the group's header above the conversation.
Rectangle {
    id: view
    objectName: "GroupView"

    readonly property alias chatView: chatView
    readonly property alias header: header

    color: VesmorTheme.background1

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GroupHeader {
            id: header
            Layout.fillWidth: true
        }

        ChatView {
            id: chatView
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
