import QtQuick
import QtQuick.Controls
import "../vxComponents"

// Calls, picks up or asks for a callback, following the entry's phone
// state. Clicks within a second of a phone-state change are ignored, so the
// button never acts on a state the user has not seen.
ImageButton {
    id: button
    objectName: "RosterCellDialButton"

    property var rosterItem: null
    // The kind from the entry's properties: calls of its test functions
    // make objects for the engine's collector in every row.
    readonly property bool isPhonebookEntry: rosterItem !== null && rosterItem.entryIsPhonebook === true
    readonly property bool isTeam: rosterItem !== null && rosterItem.entryIsTeam === true
    readonly property bool isGroup: rosterItem !== null && rosterItem.entryIsGroup === true
    readonly property bool isDoorbell: rosterItem !== null && rosterItem.entryIsDoorbell === true
    readonly property var phoneState: rosterItem !== null && rosterItem.phoneState !== undefined
                                      && rosterItem.phoneState.item ? rosterItem.phoneState.item : null
    readonly property bool hasPhoneState: phoneState !== null
    readonly property int phoneStateType: hasPhoneState ? phoneState.type : -1
    readonly property bool redirected: hasPhoneState && phoneState.redirection !== ""
    readonly property bool mobile: account.environment.isMobile
    readonly property var selectedDevice: account.devices.selectedDevice.item ? account.devices.selectedDevice.item
                                                                              : null
    readonly property string firstNumber: isPhonebookEntry ? rosterItem.firstPhoneNumber : ""
    property alias guard: changeGuard
    // Drawn on a group call's green or yellow row, where the state colours
    // would not show: the glyph is dark there.
    property bool onCallColor: false

    function noDevice() {
        ToastController.warningQml(button.objectName, qsTr("Dial failed, no device is selected"),
                                   "dialFailedNoDevice")
    }

    function dialPhonebookEntry() {
        if (selectedDevice)
            selectedDevice.doDial(firstNumber, "", rosterItem)
    }

    function pickup() {
        if (account.calls.callsCount >= 2) {
            ToastController.warningQml(button.objectName,
                                       qsTr("Pickup not possible because of two active running calls"),
                                       "PickupNotPossible")
            return
        }
        rosterItem.doPickupCall()
    }

    function act() {
        if (!rosterItem || changeGuard.running)
            return
        switch (rosterItem.dialAction(account.isOffline, mobile, selectedDevice !== null)) {
        case "noDevice":
            noDevice()
            break
        case "dialFirstNumber":
            dialPhonebookEntry()
            break
        case "dial":
            rosterItem.doDial()
            break
        case "callback":
            rosterItem.doCallback()
            break
        case "pickup":
            pickup()
            break
        }
    }

    width: 30
    height: 30
    iconName: (hasPhoneState && phoneStateType === 1 && redirected) || (hasPhoneState && phoneStateType === 0 && redirected)
              ? "phone_forwarded" : hasPhoneState && phoneStateType === 2 ? "phone_in_talk" : "phone"
    iconColor: {
        if (onCallColor)
            return VesmorTheme.text4
        if (!hasPhoneState) {
            const own = rosterItem && rosterItem.username !== undefined && rosterItem.username === account.username
            return own && account.calls.callsCount > 0 ? VesmorTheme.highlightRed : VesmorTheme.highlightGreen
        }
        switch (phoneStateType) {
        case 1: return VesmorTheme.highlightGreen
        case 2: return VesmorTheme.highlightYellow
        case 3:
        case 4: return VesmorTheme.highlightRed
        // The theme's grey of lines is too faint for a glyph on the dark
        // background; the secondary text's grey is the same in the light one.
        default: return VesmorTheme.text2
        }
    }
    tooltipText: {
        if (isPhonebookEntry)
            return firstNumber
        if (isGroup || isTeam)
            return qsTr("Call")
        switch (phoneStateType) {
        case 1: return redirected ? qsTr("Call redirect number") : qsTr("Call")
        case 2: return qsTr("Pickup")
        case 3:
        case 4: return isDoorbell ? qsTr("Doorbell is currently phoning") : qsTr("Schedule call back")
        default:
            if (redirected)
                return qsTr("Call redirect number")
            return isDoorbell ? qsTr("Doorbell is currently phoning") : qsTr("Schedule a callback notification")
        }
    }

    onClicked: act()

    // Restarted by every phone-state change of the entry.
    Timer {
        id: changeGuard
        interval: 1000
    }

    Connections {
        target: button.rosterItem
        ignoreUnknownSignals: true
        function onPhoneStateChanged() { changeGuard.restart() }
    }
    Connections {
        target: button.phoneState
        ignoreUnknownSignals: true
        function onTypeChanged() { changeGuard.restart() }
        function onRedirectionChanged() { changeGuard.restart() }
    }
    onRosterItemChanged: changeGuard.stop()
}
