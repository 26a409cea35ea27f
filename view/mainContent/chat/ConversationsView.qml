import QtQuick
import QtQuick.Layouts
import "../../vxComponents"

// A one-to-one chat: the partner's header above the conversation.
Rectangle {
    id: view
    objectName: "ConversationsView"

    readonly property alias chatView: chatView
    readonly property alias header: header

    color: VesmorTheme.background1

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SingleChatHeader {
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
