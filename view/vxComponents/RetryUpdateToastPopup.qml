import QtQuick
import QtQuick.Controls

// The details of a failed update check, with the same retry.
ToastPopup {
    id: popup

    Button {
        objectName: "retryButton"
        text: qsTr("Retry")
        onClicked: {
            popup.close()
            ToastController.removeByTag("UpdateInfo")
            UpdateController.doCheck(true, false)
        }
    }
}
