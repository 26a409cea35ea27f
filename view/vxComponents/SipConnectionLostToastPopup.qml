import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// The details of the softphone's lost SIP connection; closes once the
// softphone is registered again.
ToastPopup {
    id: popup

    Button {
        id: reconnectButton
        objectName: "softphoneReconnectButton"
        text: SoftphoneController.thisClientRegistered || SoftphoneController.softphoneRegistrationErrorOccured
              ? qsTr("Reconnect now") : qsTr("Answer incoming calls here")
        onClicked: {
            enabled = false
            unlockTimer.start()
            SoftphoneController.checkSoftphoneRegistration()
        }

        Timer {
            id: unlockTimer
            interval: 3000
            onTriggered: reconnectButton.enabled = true
        }
    }

    Connections {
        target: SoftphoneController
        function onSipConnectionStateChanged(registered, thisClient) {
            if (registered)
                popup.close()
        }
    }
}
