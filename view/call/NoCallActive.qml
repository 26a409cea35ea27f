import QtQuick
import net.vesmor.theme
import "../vxComponents"
import "../../js/SessionManagement.js" as Session

// The idle call column: forwarding and audio state, the dial pad and the
// voicemail, fax, redial and start buttons.
Item {
    id: idle
    objectName: "NoCallActive"

    readonly property var env: account.environment
    readonly property var selected: account.devices.selectedDevice.item ? account.devices.selectedDevice.item : null
    readonly property var followMe: FollowMeController
    readonly property bool followMeOff: followMe !== null && (followMe.internalOff === true || followMe.externalOff === true
                                                             || followMe.queueOff === true)
    readonly property string redirection: account.phoneState.item ? account.phoneState.item.redirection : ""
    readonly property bool hasAudioController: DesktopAudioController !== null
    readonly property alias dialpad: dialpad
    readonly property alias startButton: startButton

    function lastOutgoingNumber() {
        return JournalController.lastOutgoingNumber()
    }

    function redial() { dialpad.phoneNumber = lastOutgoingNumber() }

    function dial(number) {
        if (number === "")
            return
        if (account.devices.isDeviceSelected || env.isMobile) {
            dialpad.phoneNumber = ""
            selected.doDial(number)
        } else {
            ToastController.warningQml(idle.objectName, qsTr("No device selected, can't dial"))
        }
    }

    function sendFax() {
        if (account.isOffline) {
            ToastController.warningQml(idle.objectName, qsTr("Can not send fax. You're offline"), "offlineSendFax")
            return
        }
        MainFormController.selectFaxFile()
    }

    Component.onCompleted: dialpad.phoneNumber = Session.gets("CallView", "DialTextField")
    Component.onDestruction: Session.set("CallView", "DialTextField", dialpad.phoneNumber)

    Connections {
        target: MainFormController
        function onInsertNumberToDialpad(number) { dialpad.phoneNumber = number }
    }

    Row {
        id: topRow
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 10
        spacing: 5
        height: 40

        Loader {
            width: 180
            height: 40
            active: dialpad.phoneNumber !== ""
            source: "qrc:/view/call/OutboundRulesComboBox.qml"
        }
        TextButton {
            objectName: "phoneMenuButton"
            width: 40
            height: 40
            iconName: "settings"
            iconColor: VesmorTheme.highlightRed
            tooltip: qsTr("Phone menu")
            buttonEnabled: MainFormController.settingsLoaded
            onClicked: if (buttonEnabled) MainFormController.openSettings("redirection")
        }
        TextButton {
            objectName: "closeButton"
            width: 40
            height: 40
            visible: MainFormController.appState === "normalMode"
            buttonEnabled: true
            iconName: "close"
            tooltip: qsTr("Close")
            onClicked: MainFormController.goBack()
        }
    }

    Column {
        id: infoBlock
        objectName: "infoBlock"
        anchors.top: topRow.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 15
        spacing: 6
        visible: dialpad.phoneNumber === ""
        height: visible ? implicitHeight : 0

        Rectangle {
            objectName: "infoMark"
            width: 20
            height: 20
            radius: 3
            color: VesmorTheme.highlightYellow
            visible: idle.redirection !== "" || idle.followMeOff
            Text {
                anchors.centerIn: parent
                text: "i"
                font.bold: true
                color: VesmorTheme.text3
            }
        }
        CallRedirectionInfo {
            width: parent.width
            visible: idle.redirection !== ""
            redirectionText: idle.redirection
        }
        Loader {
            objectName: "followMeInfoLoader"
            width: parent.width
            active: idle.followMeOff
            source: "FollowMeInfo.qml"
        }

        // The call audio devices of the built-in softphone.
        Column {
            objectName: "audioRows"
            width: parent.width
            spacing: 4
            visible: idle.env.isDesktop && idle.selected !== null && idle.selected.isIntegratedSoftphone
                     && idle.hasAudioController && !idle.env.isRdpMode
            readonly property var microphone: idle.hasAudioController ? DesktopAudioController.microphone : null
            readonly property var speaker: idle.hasAudioController ? DesktopAudioController.speaker : null

            Row {
                spacing: 5
                visible: idle.hasAudioController && DesktopAudioController.sameDevice && parent.microphone !== null
                MaterialIcon { width: 16; height: 16; icon: "mic" }
                Text { text: "/"; color: VesmorTheme.text2 }
                MaterialIcon { width: 16; height: 16; icon: "volume_up" }
                LinkButton {
                    objectName: "sameDeviceLink"
                    text: parent.parent.microphone ? parent.parent.microphone.caption : ""
                    onClicked: MainFormController.openSettings("audio")
                }
            }
            Row {
                spacing: 5
                visible: idle.hasAudioController && !DesktopAudioController.sameDevice && parent.microphone !== null
                MaterialIcon { width: 16; height: 16; icon: "mic" }
                LinkButton {
                    objectName: "microphoneLink"
                    text: parent.parent.microphone ? parent.parent.microphone.caption : ""
                    onClicked: MainFormController.openSettings("audio")
                }
            }
            Row {
                spacing: 5
                visible: idle.hasAudioController && !DesktopAudioController.sameDevice && parent.speaker !== null
                MaterialIcon { width: 16; height: 16; icon: "volume_up" }
                LinkButton {
                    objectName: "speakerLink"
                    text: parent.parent.speaker ? parent.parent.speaker.caption : ""
                    onClicked: MainFormController.openSettings("audio")
                }
            }
        }
        Text {
            objectName: "rdpModeText"
            visible: idle.env.isDesktop && idle.selected !== null && idle.selected.isIntegratedSoftphone
                     && idle.env.isRdpMode
            color: VesmorTheme.text2
            text: qsTr("RDP Mode Active")
        }
        Row {
            spacing: 5
            visible: idle.env.isDesktop && idle.selected !== null && !idle.selected.isIntegratedSoftphone
            MaterialIcon {
                width: 16
                height: 16
                icon: idle.selected && idle.selected.isIntegratedExternalPhone ? "smartphone" : "phone"
            }
            LinkButton {
                objectName: "deviceLink"
                text: idle.selected ? idle.selected.caption : ""
                onClicked: MainFormController.openSettings("myDevices")
            }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: VesmorTheme.text2
            text: qsTr("Call outbound as")
        }
        Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 250)
            source: "qrc:/view/call/OutboundRulesComboBox.qml"
        }
    }

    Dialpad {
        id: dialpad
        anchors.top: infoBlock.bottom
        anchors.topMargin: 10
        anchors.bottom: buttonRow.top
        anchors.bottomMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 30, 400)
        onAccept: number => idle.dial(number)
    }

    Row {
        id: buttonRow
        anchors.bottom: startButton.top
        anchors.bottomMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        height: 44
        spacing: 20

        TextButton {
            objectName: "voicemailButton"
            width: 44
            height: 44
            buttonEnabled: true
            iconName: "voicemail"
            tooltip: qsTr("Call mailbox")
            onClicked: if (account.devices.isDeviceSelected || idle.env.isMobile) account.calls.doDialVoicemailBox()
        }
        TextButton {
            objectName: "faxButton"
            width: 44
            height: 44
            buttonEnabled: account.hasFaxDevice === true
            iconName: "print"
            // Without a fax device the key still shows, faded, in both
            // themes.
            disabledIconColor: iconColor
            disabledOpacity: 0.5
            tooltip: qsTr("Send a fax")
            onClicked: if (buttonEnabled) idle.sendFax()
        }
        TextButton {
            objectName: "redialButton"
            width: 44
            height: 44
            buttonEnabled: true
            iconName: "fiber_smart_record"
            tooltip: qsTr("Redial")
            onClicked: idle.redial()
        }
    }

    TextButton {
        id: startButton
        objectName: "startButton"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width / 3 - 14
        height: 50
        radius: 5
        backgroundColor: VesmorTheme.highlightGreen
        iconName: "phone"
        iconColor: "white"
        tooltip: qsTr("Start the call")
        buttonEnabled: !MainFormController.callButtonsBlocked
        onClicked: {
            if (!buttonEnabled)
                return
            MainFormController.restartCallButtonsCooldownTimer()
            if (dialpad.phoneNumber === "")
                idle.redial()
            else
                dialpad.acceptNumber()
        }
    }
}
