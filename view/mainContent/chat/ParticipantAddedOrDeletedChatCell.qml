import QtQuick
import "../../vxComponents"

// A centred line for members added to or removed from a group.
Item {
    property var message: null

    implicitHeight: label.implicitHeight + 8

    Text {
        id: label
        objectName: "participantText"
        anchors.centerIn: parent
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: parent.message ? parent.message.body : ""
        textFormat: Text.PlainText
        color: VesmorTheme.text2
        font.pointSize: VesmorTheme.fontSmaller
    }
}
