import QtQuick
import QtQuick.Layouts
import net.vesmor.theme

// The softphone lost its SIP connection, or another client holds it.
Toast {
    detailsPopupPath: "vxComponents/SipConnectionLostToastPopup.qml"

    Row {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        spacing: 10

        LinkButton {
            id: reconnectButton
            objectName: "softphoneReconnectButton"
            textColor: VesmorTheme.text3
            hoverColor: VesmorTheme.highlightGrey
            text: SoftphoneController.thisClientRegistered || SoftphoneController.softphoneRegistrationErrorOccured
                  ? qsTr("Reconnect now") : qsTr("Answer incoming calls here")
            onClicked: {
                enabled = false
                unlockTimer.start()
                SoftphoneController.checkSoftphoneRegistration()
            }

            Timer {
                id: unlockTimer
                objectName: "softphoneReconnectTimer"
                interval: 3000
                onTriggered: reconnectButton.enabled = true
            }
        }
    }
}
