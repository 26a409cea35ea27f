import QtQuick
import QtQuick.Controls
import net.vesmor.theme
import "../vxComponents"

// The buttons of a ringing call below its card, three to a row: blind
// transfer, chat, details, the ringtone, hanging up the others to accept
// a waiting call, then the user's first two actions and the menu of the
// others, each action with its name.
Grid {
    id: extra
    objectName: "AdditionalIncomingCallButtons"

    // The call as the call list hands it out (its item is the call).
    property var phonecallProxy: null
    property bool showMuteButton: false
    readonly property var call: phonecallProxy && phonecallProxy.item ? phonecallProxy.item : null
    readonly property var calls: account.calls
    readonly property var device: call && call.preferredDevice.item ? call.preferredDevice.item : null
    readonly property var contact: call && call.participant && call.participant.item ? call.participant.item : null
    readonly property bool hasAudioController: DesktopAudioController !== null
    readonly property bool actionsAvailable: ActionsController !== null
                                             && ActionsController.configured
    readonly property var favoriteAction: actionsAvailable ? ActionsController.favoriteAction : null
    readonly property var secondAction: actionsAvailable ? ActionsController.secondAction : null
    readonly property bool moreActions: actionsAvailable && ActionsController.actions.enabledSize > 2
    readonly property real buttonWidth: (width - 2 * spacing) / 3
    readonly property alias actionsMenu: actionsMenu

    columns: 3
    spacing: 10
    width: parent ? parent.width : 0

    function actionIcon(action) {
        if (!action)
            return ""
        return action.icon !== 0 ? ActionsController.getActionIcon(action.icon) : ActionsController.defaultActionsIcon
    }

    function runAction(action) {
        if (action && extra.phonecallProxy)
            action.executeActionWithProxy(extra.phonecallProxy)
    }

    function button(name) {
        for (let i = 0; i < children.length; ++i)
            if (children[i].objectName === "incomingButton_" + name)
                return children[i]
        return null
    }

    TextButton {
        objectName: "incomingButton_transfer"
        width: extra.buttonWidth
        height: 55
        iconName: "phone_forwarded"
        text: qsTr("Transfer")
        tooltip: qsTr("Do a blind transfer")
        buttonEnabled: extra.call !== null && !extra.call.isSystemCall
        onClicked: if (buttonEnabled) MainFormController.openTransfer(extra.phonecallProxy)
    }
    TextButton {
        objectName: "incomingButton_chat"
        width: extra.buttonWidth
        height: 55
        iconName: "chat"
        text: qsTr("Chat")
        tooltip: qsTr("Open chat")
        buttonEnabled: extra.contact !== null && extra.contact.name !== ""
        onClicked: if (buttonEnabled) ChatController.openConversation(extra.contact.name)
    }
    TextButton {
        objectName: "incomingButton_details"
        width: extra.buttonWidth
        height: 55
        iconName: "info"
        text: qsTr("Details")
        tooltip: qsTr("Open call details")
        buttonEnabled: extra.call !== null
        onClicked: if (buttonEnabled) MainFormController.openCallDetails(extra.phonecallProxy)
    }
    TextButton {
        objectName: "incomingButton_muteRingtone"
        width: extra.buttonWidth
        height: 55
        visible: extra.showMuteButton
        iconName: "volume_off"
        text: qsTr("Mute ringtone")
        tooltip: qsTr("Mute incoming call")
        buttonEnabled: extra.hasAudioController && DesktopAudioController.isRinging
        onClicked: if (buttonEnabled) DesktopAudioController.stopRingtone()
    }
    TextButton {
        objectName: "incomingButton_hangupAndAccept"
        width: extra.buttonWidth
        height: 55
        // A waiting call: another call runs beside it.
        visible: extra.call !== null && extra.calls.callsCount > 1 && extra.device !== null
                 && extra.device.isSoftphone
        iconName: "phone_missed"
        text: qsTr("Hangup and Accept")
        tooltip: qsTr("Hangup and accept")
        buttonEnabled: !MainFormController.callButtonsBlocked && extra.device !== null
                       && extra.device.hasCapability("offhook")
        onClicked: {
            if (!buttonEnabled)
                return
            MainFormController.restartCallButtonsCooldownTimer()
            extra.calls.hangupAndAcceptPhonecallById(extra.call.id)
        }
    }
    TextButton {
        objectName: "incomingButton_favoriteAction"
        width: extra.buttonWidth
        height: 55
        visible: extra.favoriteAction !== null
        iconName: extra.actionIcon(extra.favoriteAction)
        text: extra.favoriteAction ? extra.favoriteAction.name : ""
        tooltip: text
        buttonEnabled: extra.call !== null
        onClicked: if (buttonEnabled) extra.runAction(extra.favoriteAction)
    }
    TextButton {
        objectName: "incomingButton_secondAction"
        width: extra.buttonWidth
        height: 55
        visible: extra.secondAction !== null
        iconName: extra.actionIcon(extra.secondAction)
        text: extra.secondAction ? extra.secondAction.name : ""
        tooltip: text
        buttonEnabled: extra.call !== null
        onClicked: if (buttonEnabled) extra.runAction(extra.secondAction)
    }
    TextButton {
        id: moreButton
        objectName: "incomingButton_moreActions"
        width: extra.buttonWidth
        height: 55
        visible: extra.moreActions
        iconName: "more_horiz"
        text: qsTr("Actions")
        tooltip: qsTr("More actions")
        buttonEnabled: extra.call !== null
        onClicked: if (buttonEnabled) actionsMenu.popup(moreButton, 0, moreButton.height)
    }

    CallActionsMenu {
        id: actionsMenu
        run: extra.runAction
    }
}
