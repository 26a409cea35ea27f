import QtQuick
import QtQuick.Layouts
import "../../vxComponents"

// The separator above the first unread message.
Item {
    implicitHeight: 24

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 8
        Rectangle { Layout.fillWidth: true; height: 1; color: VesmorTheme.highlightRed }
        Text {
            objectName: "unreadText"
            text: qsTr("New Unread Messages")
            color: VesmorTheme.highlightRed
            font.pointSize: VesmorTheme.fontSmaller
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: VesmorTheme.highlightRed }
    }
}
