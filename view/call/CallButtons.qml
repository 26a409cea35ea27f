import QtQuick
import net.vesmor.theme
import net.vesmor.phonecall
import "../vxComponents"

// The buttons of the active call, by the state of the call, and the
// hang-up button below them.
Item {
    id: buttons
    objectName: "CallButtons"

    readonly property var calls: account.calls
    readonly property var call: calls.activeCall.item ? calls.activeCall.item : null
    readonly property var device: call && call.preferredDevice.item ? call.preferredDevice.item : null
    readonly property int callsCount: calls.callsCount
    readonly property bool inConference: calls.isInConference
    property string gridState: ""
    readonly property bool doorbellCall: call !== null && call.isDoorbellCall
    readonly property var doorbell: PhonecallListController.selectedDoorbell.item
                                    ? PhonecallListController.selectedDoorbell.item : null
    readonly property bool hasStreams: call !== null && (call.mediaCameraAvailable || call.mediaScreenAvailable
                                                         || call.isGroupCall)
    readonly property bool videoUsable: account.environment.videoAvailable && call !== null && !call.isSystemCall
                                        && !doorbellCall && call.internal && callsCount <= 1
    readonly property bool blocked: MainFormController.callButtonsBlocked
    readonly property int contentHeight: grid.height + 10 + hangup.height
    readonly property alias hangupButton: hangup

    implicitHeight: contentHeight

    function hasCapability(name) { return device !== null && device.hasCapability(name) }

    function updateState() {
        if (calls.isInConference) {
            gridState = "conferenceState"
            return
        }
        if (!call)
            return
        switch (call.state) {
        case Phonecall.Ringing: gridState = "ringingState"; break
        case Phonecall.Hold: gridState = "holdState"; break
        case Phonecall.Busy: gridState = "busyState"; break
        case Phonecall.Hangup: gridState = "hangupState"; break
        default: break
        }
    }

    onCallChanged: updateState()
    onCallsCountChanged: updateState()
    onInConferenceChanged: updateState()
    Component.onCompleted: updateState()
    Connections {
        target: buttons.call
        function onStateChanged() { buttons.updateState() }
    }
    Connections {
        target: buttons.calls
        function onCallStatesChanged() { buttons.updateState() }
    }

    // Each entry: name, text, icon, shown, enabled, action; the grid keeps
    // the shown ones in this order.
    readonly property var entries: [
        {
            name: "addCall", text: qsTr("Add call"), icon: "person_add", tooltip: qsTr("Add new call"),
            shown: true,
            enabled: callsCount < 2 && gridState !== "ringingState" && hasCapability("hold") && call !== null
                     && !call.isSystemCall && !hasStreams,
            action: () => MainFormController.openAddNewCall()
        },
        {
            name: "dtmf", text: qsTr("Dtmf pad"), icon: "dialpad", tooltip: qsTr("Open dtmf pad"),
            shown: true,
            enabled: ((gridState === "busyState" || gridState === "holdState") && hasCapability("dtmf"))
                     || (gridState === "ringingState" && call !== null && call.isInternalQueueCall),
            action: () => MainFormController.openDtmf(calls.activeCall)
        },
        {
            name: "mute", text: calls.muted ? qsTr("Unmute") : qsTr("Mute"), icon: calls.muted ? "mic_off" : "mic",
            tooltip: device !== null && device.isSoftphone ? (calls.muted ? qsTr("Unmute me") : qsTr("Mute me")) : "",
            red: calls.muted,
            shown: true,
            enabled: (gridState === "busyState" || gridState === "holdState" || gridState === "conferenceState")
                     && device !== null && device.muteActionAvailable() && !account.environment.isRdpMode,
            action: () => calls.muted ? calls.doUnmute() : calls.doMute()
        },
        {
            name: "handsfree", text: qsTr("Handsfree"), icon: "speaker_phone", tooltip: qsTr("Switch handsfree"),
            green: DesktopAudioController.handsfree,
            shown: account.environment.isDesktop && account.environment.desktopHandsfreeAvailable && call !== null
                   && call.currentDevice.item !== null && call.currentDevice.item.isIntegratedSoftphone,
            enabled: call !== null,
            action: () => {
                if (!DesktopAudioController.handsfreeConfigured)
                    MainFormController.openConfigureHandsfreePopup()
                else
                    DesktopAudioController.handsfree = !DesktopAudioController.handsfree
            }
        },
        {
            name: "openDoor", text: qsTr("Open the door"), icon: "lock_open", tooltip: "",
            shown: doorbellCall && doorbell !== null && doorbell.canOpen === true,
            enabled: true,
            action: () => doorbell.doOpenDoor()
        },
        {
            name: "openVideo", text: qsTr("Open Video"), icon: "fullscreen", tooltip: "",
            shown: doorbellCall && doorbell !== null,
            enabled: doorbell !== null && doorbell.fullVideoUrl !== undefined && String(doorbell.fullVideoUrl) !== ""
                     && VideoFormController.canOpenDoorbellVideo(doorbell.fullVideoUrl),
            action: () => VideoFormController.openDoorbellVideo(doorbell.fullName, doorbell.fullVideoUrl)
        },
        {
            name: "video", text: qsTr("Video/Screen"), icon: "videocam", tooltip: qsTr("share your Camera or Screen"),
            green: VideoFormController.bowserActive === true,
            shown: account.environment.videoAvailable && !doorbellCall,
            enabled: gridState === "busyState" && videoUsable,
            action: () => VideoFormController.showBowser()
        },
        {
            name: "conference", text: qsTr("Conference"), icon: "group", tooltip: qsTr("Creates a conference"),
            shown: !videoUsable && !doorbellCall,
            enabled: calls.isConferencePossible && gridState !== "conferenceState" && gridState !== "ringingState",
            action: () => call.doConference()
        },
        {
            name: "record", text: call !== null && call.recording ? qsTr("Recording") : qsTr("Record"),
            icon: "fiber_manual_record", tooltip: "", red: call !== null && call.recording,
            shown: !doorbellCall,
            enabled: call !== null && call.canRecord,
            action: () => call.recording ? call.doStopRecord() : call.doStartRecord()
        },
        {
            name: "switchDevice", text: qsTr("Switch device"), icon: "phone_switchdevice", tooltip: "",
            shown: account.devices.count > 1 && call !== null && !call.isSystemCall && !call.isGroupCall,
            enabled: callsCount <= 1 && gridState === "busyState" && hasCapability("hold"),
            action: () => calls.switchDevice(account.phoneNumber)
        }
    ]

    function button(name) {
        for (let i = 0; i < repeater.count; ++i) {
            const item = repeater.itemAt(i)
            if (item && item.entryName === name)
                return item
        }
        return null
    }

    Grid {
        id: grid
        width: parent.width
        columns: 3
        spacing: 10

        Repeater {
            id: repeater
            model: buttons.entries
            TextButton {
                required property var modelData
                readonly property string entryName: modelData.name
                objectName: "callButton_" + modelData.name
                visible: modelData.shown
                width: (grid.width - 20) / 3
                height: 55
                text: modelData.text
                iconName: modelData.icon
                tooltip: modelData.tooltip
                buttonEnabled: modelData.enabled === true
                iconColor: modelData.red ? VesmorTheme.highlightRed
                         : modelData.green ? VesmorTheme.highlightGreen : VesmorTheme.text2
                textColor: modelData.red ? VesmorTheme.highlightRed : VesmorTheme.text2
                // Disabled keys stay readable: their glyph keeps its colour
                // and the key fades to half.
                disabledIconColor: iconColor
                disabledOpacity: 0.5
                onClicked: if (buttonEnabled) modelData.action()
            }
        }
    }

    TextButton {
        id: hangup
        objectName: "hangupButton"
        anchors.top: grid.bottom
        anchors.topMargin: 10
        anchors.right: parent.right
        width: parent.width / 3 - 10
        height: 50
        radius: 5
        backgroundColor: VesmorTheme.highlightRed
        iconName: "call_end"
        iconColor: "white"
        visible: buttons.gridState !== "hangupState" && !buttons.blocked
        buttonEnabled: visible
        tooltip: buttons.inConference ? qsTr("Hangup conference")
                                      : qsTr("Hang up '%1'").arg(buttons.call ? buttons.call.callDisplayNameWithoutNumber : "")
        onClicked: {
            if (!buttonEnabled)
                return
            MainFormController.restartCallButtonsCooldownTimer()
            if (buttons.inConference)
                buttons.calls.hangupAllCalls()
            else if (buttons.call)
                buttons.call.doHangup()
        }
    }
}
