import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Rectangle {
    objectName: "ClientInitializationPane"
    color: VesmorTheme.background2

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 30

        Item { Layout.fillHeight: true }
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: parent.width / 3
            Layout.preferredHeight: Layout.preferredWidth
            running: true
        }
        Item { Layout.fillHeight: true }
    }
}
