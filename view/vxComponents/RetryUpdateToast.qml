import QtQuick
import QtQuick.Controls
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// A failed update check the user asked for: "Retry" runs the check again,
// honouring the staged roll-out.
Toast {
    id: retryToast

    detailsPopupPath: "vxComponents/RetryUpdateToastPopup.qml"

    Row {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        spacing: 10

        Text {
            objectName: "retryLink"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Retry")
            font.underline: true
            color: retryToast.textColor
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    ToastController.removeByTag("UpdateInfo")
                    UpdateController.doCheck(true, false)
                }
            }
        }

        CloseToastButton {
            objectName: "closeRetryToast"
            anchors.verticalCenter: parent.verticalCenter
            onClicked: ToastController.removeByTag("UpdateInfo")
        }
    }
}
