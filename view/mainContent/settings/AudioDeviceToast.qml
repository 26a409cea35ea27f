import QtQuick
import "../../vxComponents"

// New sound devices were found: "Yes" takes them as the devices to use,
// "No" only closes the offer. The controller's answer object comes in the
// toast's options as `callback`.
Toast {
    id: audioDeviceToast

    property var callback: null

    Row {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        spacing: 10

        Text {
            objectName: "audioDeviceYes"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Yes")
            font.underline: true
            color: audioDeviceToast.textColor
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    if (audioDeviceToast.callback)
                        audioDeviceToast.callback.success()
                    audioDeviceToast.removeToast()
                }
            }
        }

        Text {
            objectName: "audioDeviceNo"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("No")
            font.underline: true
            color: audioDeviceToast.textColor
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    if (audioDeviceToast.callback)
                        audioDeviceToast.callback.failure()
                    audioDeviceToast.removeToast()
                }
            }
        }
    }
}
