import QtQuick
import "../../vxComponents"

// A message that was deleted.
Item {
    property var message: null
    readonly property bool outbound: message !== null && message.outbound

    implicitHeight: label.implicitHeight + 16

    Rectangle {
        anchors.fill: label
        anchors.margins: -8
        radius: 8
        color: VesmorTheme.background2
    }
    Text {
        id: label
        objectName: "deletedText"
        x: parent.outbound ? parent.width - width - 18 : 18
        y: 8
        text: qsTr("This message was deleted.")
        font.italic: true
        color: VesmorTheme.text2
    }
}
