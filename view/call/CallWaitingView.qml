import QtQuick
import net.vesmor.theme
import "../vxComponents"

// A second inbound call while another runs: hold the others and accept,
// or decline.
Item {
    id: waiting
    objectName: "CallWaitingView"

    readonly property var calls: account.calls
    readonly property var callProxy: calls.waitingCall
    readonly property var call: callProxy.item ? callProxy.item : null
    readonly property var device: call && call.preferredDevice.item ? call.preferredDevice.item : null
    readonly property bool blocked: MainFormController.callButtonsBlocked
    readonly property var proxyModel: PhonecallListController.callListProxyModel
    readonly property real waitingId: call ? call.id : -1
    readonly property alias holdAndAcceptButton: holdAccept
    readonly property alias declineButton: decline

    function resetProxy() {
        proxyModel.activeCallId = waitingId
        proxyModel.filterMode = 0
    }

    onWaitingIdChanged: resetProxy()
    Component.onCompleted: resetProxy()
    Connections {
        target: waiting.calls
        function onActiveCallChanged() { waiting.resetProxy() }
    }

    Column {
        anchors.fill: parent

        CallList {
            id: others
            width: parent.width
            height: Math.min(contentHeight, waiting.height / 3)
            detailed: false
            phonecallListProxyModel: waiting.proxyModel
        }

        ViewHeader {
            id: header
            width: parent.width
            title: qsTr("Call waiting")
        }

        RingingCall {
            width: parent.width
            height: Math.max(implicitHeight, waiting.height - others.height - header.height - extra.height - 90)
            phonecallProxy: waiting.callProxy
        }

        Loader {
            id: extra
            width: parent.width
            height: item ? item.implicitHeight : 0
            source: "AdditionalIncomingCallButtons.qml"
            onLoaded: {
                item.phonecallProxy = Qt.binding(() => waiting.callProxy)
                item.showMuteButton = false
            }
        }
    }

    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20

        TextButton {
            id: holdAccept
            objectName: "holdAndAcceptButton"
            width: waiting.width / 3
            height: 50
            radius: 5
            visible: waiting.device !== null && waiting.device.isSoftphone && waiting.device.hasCapability("offhook")
                     && !waiting.calls.isSystemCallInvolved && !waiting.calls.allRinging
            buttonEnabled: !waiting.blocked
            backgroundColor: VesmorTheme.highlightGreen
            iconName: "phone_paused"
            iconColor: "white"
            tooltip: qsTr("Hold and Accept")
            onClicked: {
                if (!buttonEnabled)
                    return
                MainFormController.restartCallButtonsCooldownTimer()
                waiting.call.doAccept()
            }
        }
        TextButton {
            id: decline
            objectName: "declineButton"
            width: waiting.width / 3
            height: 50
            radius: 5
            visible: waiting.call !== null
            buttonEnabled: !waiting.blocked
            backgroundColor: VesmorTheme.highlightRed
            iconName: "call_end"
            iconColor: "white"
            tooltip: qsTr("Decline")
            onClicked: {
                if (!buttonEnabled)
                    return
                MainFormController.restartCallButtonsCooldownTimer()
                waiting.call.doHangup()
            }
        }
    }
}
