import QtQuick
import QtQuick.Controls
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// Something takes effect only after a restart: a link restarts the client.
Toast {
    id: restartToast

    detailsPopupPath: "vxComponents/RestartToastPopup.qml"

    Row {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        spacing: 10

        Text {
            objectName: "restartLink"
            anchors.verticalCenter: parent.verticalCenter
            visible: account.environment.isDesktop
            text: qsTr("Restart")
            font.underline: true
            color: restartToast.textColor
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: MainFormController.restartApplication()
            }
        }

        CloseToastButton {
            anchors.verticalCenter: parent.verticalCenter
            onClicked: ToastController.removeRestartToast()
        }
    }
}
