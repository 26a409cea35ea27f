import QtQuick
import net.vesmor.theme
import "../vxComponents"

// An inbound call while no other call runs: accept or decline.
Item {
    id: incoming
    objectName: "IncomingCall"

    readonly property var callProxy: account.calls.activeCall
    readonly property var call: callProxy.item ? callProxy.item : null
    readonly property var device: call && call.preferredDevice.item ? call.preferredDevice.item : null
    readonly property var selected: account.devices.selectedDevice.item ? account.devices.selectedDevice.item : null
    readonly property bool blocked: MainFormController.callButtonsBlocked
    readonly property bool canAccept: device !== null && device.hasCapability("offhook") && selected !== null
                                      && device.name === selected.name && !blocked
    readonly property alias acceptButton: accept
    readonly property alias declineButton: decline

    Connections {
        target: incoming.call
        function onStateChanged() { MainFormController.openCall() }
        function onFinished(missed) {
            if (missed && account.environment.isDesktop && MainFormController.appState !== "expandedMode")
                MainFormController.goBack()
        }
    }

    ViewHeader {
        id: header
        width: parent.width
        title: qsTr("Incoming Call")
        showCloseButton: MainFormController.appState === "normalMode"
        onCloseButtonClicked: MainFormController.goBack()
    }

    RingingCall {
        anchors.top: header.bottom
        anchors.bottom: extra.top
        width: parent.width
        phonecallProxy: incoming.callProxy
    }

    Loader {
        id: extra
        anchors.bottom: row.top
        anchors.bottomMargin: 10
        width: parent.width
        height: item ? item.implicitHeight : 0
        source: "AdditionalIncomingCallButtons.qml"
        onLoaded: {
            item.phonecallProxy = Qt.binding(() => incoming.callProxy)
            item.showMuteButton = Qt.binding(() => account.environment.isDesktop && incoming.device !== null
                                                   && incoming.device.isSoftphone)
        }
    }

    Row {
        id: row
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20

        TextButton {
            id: accept
            objectName: "acceptButton"
            width: incoming.width / 3
            height: 50
            radius: 5
            visible: buttonEnabled
            buttonEnabled: incoming.canAccept
            backgroundColor: VesmorTheme.highlightGreen
            iconName: "phone"
            iconColor: "white"
            tooltip: qsTr("Accept incoming call")
            onClicked: {
                if (!buttonEnabled)
                    return
                MainFormController.restartCallButtonsCooldownTimer()
                incoming.call.doAccept()
            }
        }
        TextButton {
            id: decline
            objectName: "declineButton"
            width: incoming.width / 3
            height: 50
            radius: 5
            visible: buttonEnabled
            buttonEnabled: incoming.call !== null && !incoming.blocked
            backgroundColor: VesmorTheme.highlightRed
            iconName: "call_end"
            iconColor: "white"
            tooltip: qsTr("Decline incoming call")
            onClicked: {
                if (!buttonEnabled)
                    return
                MainFormController.restartCallButtonsCooldownTimer()
                incoming.call.doHangup()
            }
        }
    }
}
