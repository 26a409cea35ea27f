import QtQuick
import net.vesmor.theme
import "../vxComponents"

// A call from a door intercom: its picture when it has one, the ringtone
// and video controls, accept and decline.
Item {
    id: doorbellView
    objectName: "IncomingDoorbellCallView"

    readonly property var callProxy: account.calls.activeCall
    readonly property var call: callProxy.item ? callProxy.item : null
    readonly property var device: call && call.preferredDevice.item ? call.preferredDevice.item : null
    readonly property var doorbell: PhonecallListController.selectedDoorbell.item
                                    ? PhonecallListController.selectedDoorbell.item : null
    readonly property bool blocked: MainFormController.callButtonsBlocked
    readonly property bool hasImage: doorbell !== null && doorbell.imageUrl !== ""
    readonly property bool hasAudioController: DesktopAudioController !== null

    ViewHeader {
        id: header
        width: parent.width
        title: qsTr("Incoming doorbell call")
        subTitle: doorbellView.doorbell ? doorbellView.doorbell.fullName : ""
        showCloseButton: MainFormController.appState === "normalMode"
        onCloseButtonClicked: MainFormController.goBack()
    }

    Item {
        id: content
        anchors.top: header.bottom
        anchors.bottom: controls.top
        anchors.bottomMargin: 10
        width: parent.width

        DoorbellStillImage {
            anchors.fill: parent
            anchors.margins: 10
            visible: doorbellView.hasImage
            source: doorbellView.hasImage ? doorbellView.doorbell.imageUrl : ""
        }
        RingingCall {
            anchors.fill: parent
            visible: !doorbellView.hasImage
            phonecallProxy: doorbellView.callProxy
        }
    }

    Row {
        id: controls
        anchors.bottom: answerRow.top
        anchors.bottomMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10

        TextButton {
            objectName: "muteRingtoneButton"
            width: doorbellView.width / 3
            height: 55
            visible: account.environment.isDesktop && doorbellView.device !== null && doorbellView.device.isSoftphone
            buttonEnabled: doorbellView.hasAudioController && DesktopAudioController.isRinging
            text: qsTr("Mute ringtone")
            iconName: "volume_off"
            tooltip: qsTr("Mute incoming call")
            onClicked: if (buttonEnabled) DesktopAudioController.stopRingtone()
        }
        TextButton {
            objectName: "openVideoButton"
            width: doorbellView.width / 3
            height: 55
            // The video window opens the camera with its credentials, and
            // only at an address the controller accepts.
            buttonEnabled: doorbellView.doorbell !== null && doorbellView.doorbell.fullVideoUrl !== ""
                           && VideoFormController.canOpenDoorbellVideo(doorbellView.doorbell.fullVideoUrl)
            text: qsTr("Open Video")
            iconName: "fullscreen"
            tooltip: qsTr("Open Open Doorbell video stream in a separate window")
            onClicked: {
                if (buttonEnabled)
                    VideoFormController.openDoorbellVideo(doorbellView.doorbell.fullName,
                                                          doorbellView.doorbell.fullVideoUrl)
            }
        }
    }

    Row {
        id: answerRow
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20

        TextButton {
            objectName: "acceptButton"
            width: doorbellView.width / 3
            height: 50
            radius: 5
            visible: buttonEnabled
            buttonEnabled: doorbellView.device !== null && doorbellView.device.hasCapability("offhook")
                           && !doorbellView.blocked
            backgroundColor: VesmorTheme.highlightGreen
            iconName: "phone"
            iconColor: "white"
            tooltip: qsTr("Accept doorbell call")
            onClicked: {
                if (!buttonEnabled)
                    return
                MainFormController.restartCallButtonsCooldownTimer()
                doorbellView.call.doAccept()
            }
        }
        TextButton {
            objectName: "declineButton"
            width: doorbellView.width / 3
            height: 50
            radius: 5
            visible: buttonEnabled
            buttonEnabled: doorbellView.call !== null && !doorbellView.blocked
            backgroundColor: VesmorTheme.highlightRed
            iconName: "call_end"
            iconColor: "white"
            tooltip: qsTr("Decline doorbell call")
            onClicked: {
                if (!buttonEnabled)
                    return
                MainFormController.restartCallButtonsCooldownTimer()
                doorbellView.call.doHangup()
            }
        }
    }
}
