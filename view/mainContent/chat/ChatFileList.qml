import QtQuick
import QtQuick.Layouts
import "../../vxComponents"

// The files of the open conversation, newest first, with a filter.
Item {
    id: root
    objectName: "ChatFileList"

    readonly property var model: account.conversation.fileAssetModel
    readonly property alias list: list
    readonly property alias filterBox: filterBox

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        ChatFileFilterBox {
            id: filterBox
            Layout.fillWidth: true
            model: root.model
        }

        VxListView {
            id: list
            objectName: "fileList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.model
            delegate: ChatFileCell { width: list.width }

            Text {
                objectName: "emptyText"
                anchors.centerIn: parent
                visible: list.count === 0
                text: qsTr("There are no entries in files list")
                color: VesmorTheme.text2
            }
        }
    }
}
