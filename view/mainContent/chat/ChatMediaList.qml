import QtQuick
import QtQuick.Layouts
import "../../vxComponents"

// The pictures of the open conversation, newest first, with a filter.
Item {
    id: root
    objectName: "ChatMediaList"

    readonly property var model: account.conversation.mediaModel
    readonly property alias list: list
    readonly property alias filterBox: filterBox

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        ChatMediaFilterBox {
            id: filterBox
            Layout.fillWidth: true
            model: root.model
        }

        GridView {
            id: list
            objectName: "mediaGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            cellWidth: Math.max(120, width / Math.max(1, Math.floor(width / 160)))
            cellHeight: cellWidth + 30
            model: root.model
            delegate: ChatMediaCell {
                width: list.cellWidth
                height: list.cellHeight
            }

            Text {
                objectName: "emptyText"
                anchors.centerIn: parent
                visible: list.count === 0
                text: qsTr("There are no entries in media list")
                color: VesmorTheme.text2
            }
        }
    }
}
