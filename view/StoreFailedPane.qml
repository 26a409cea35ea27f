import QtQuick
import QtQuick.Layouts
import "vxComponents"

Rectangle {
    objectName: "StoreFailedPane"
    color: VesmorTheme.background1

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: VesmorTheme.appMiniWidth - 20
        spacing: 15

        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            color: VesmorTheme.text1
            font.pointSize: VesmorTheme.fontBigger
            text: qsTr("Updating database failed, please inform your administrator")
        }
    }
}
