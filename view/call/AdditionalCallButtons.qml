import QtQuick
import QtQuick.Controls
import net.vesmor.theme
import net.vesmor.phonecall
import "../vxComponents"

// The row of buttons under one running call's card: transfer, hold, the
// user's first two actions and the menu of the others, chat, hang-up while
// several calls run, and the call's details.
Rectangle {
    id: extra
    objectName: "AdditionalCallButtons"

    // The call as the call list hands it out (its item is the call).
    property var phonecallProxy: null
    // Texts under the icons in the detailed layout only.
    property bool showText: true
    readonly property var call: phonecallProxy && phonecallProxy.item ? phonecallProxy.item : null
    readonly property var calls: account.calls
    readonly property var device: call && call.preferredDevice.item ? call.preferredDevice.item : null
    readonly property var contact: call && call.participant && call.participant.item ? call.participant.item : null
    readonly property bool running: call !== null && (call.state === Phonecall.Busy || call.state === Phonecall.Hold)
    readonly property bool held: call !== null && call.state === Phonecall.Hold
    readonly property bool swap: held && calls.canSwap
    readonly property bool actionsAvailable: ActionsController !== null
                                             && ActionsController.configured
    readonly property var favoriteAction: actionsAvailable ? ActionsController.favoriteAction : null
    readonly property var secondAction: actionsAvailable ? ActionsController.secondAction : null
    readonly property bool moreActions: actionsAvailable && ActionsController.actions.enabledSize > 2
    // The colour of glyphs and labels: one that reads on the card behind
    // the row (set by the card); disabled buttons only fade to half.
    property color glyphColor: VesmorTheme.text1
    readonly property real disabledOpacity: 0.5
    readonly property alias transferMenu: transferMenu
    readonly property alias actionsMenu: actionsMenu

    color: "transparent"

    function hasCapability(name) { return device !== null && device.hasCapability(name) }

    function actionIcon(action) {
        if (!action)
            return ""
        return action.icon !== 0 ? ActionsController.getActionIcon(action.icon) : ActionsController.defaultActionsIcon
    }

    function runAction(action) {
        if (action && extra.phonecallProxy)
            action.executeActionWithProxy(extra.phonecallProxy)
    }

    function transfer() {
        if (calls.attendedTransferAvailable)
            transferMenu.popup(transferButton, 0, transferButton.height)
        else
            MainFormController.openTransfer(extra.phonecallProxy)
    }

    function toggleHold() {
        if (extra.swap)
            calls.swapCalls()
        else if (extra.held)
            call.doUnhold()
        else
            call.doHold()
    }

    function button(name) {
        for (let i = 0; i < row.children.length; ++i) {
            const item = row.children[i]
            if (item.objectName === "additionalButton_" + name)
                return item
        }
        return null
    }

    Row {
        id: row
        anchors.fill: parent
        readonly property int shownCount: {
            let count = 0
            for (let i = 0; i < children.length; ++i)
                if (children[i].visible && children[i].objectName.startsWith("additionalButton_"))
                    ++count
            return Math.max(1, count)
        }
        readonly property real buttonWidth: width / shownCount

        TextButton {
            id: transferButton
            objectName: "additionalButton_transfer"
            width: row.buttonWidth
            height: row.height
            iconName: "phone_forwarded"
            iconColor: extra.glyphColor
            textColor: extra.glyphColor
            disabledIconColor: extra.glyphColor
            disabledOpacity: extra.disabledOpacity
            text: extra.showText ? qsTr("Transfer") : ""
            tooltip: qsTr("Transfer call")
            buttonEnabled: extra.running && !extra.call.isSystemCall && extra.hasCapability("transfer")
            onClicked: if (buttonEnabled) extra.transfer()
        }
        TextButton {
            objectName: "additionalButton_hold"
            width: row.buttonWidth
            height: row.height
            iconName: extra.held ? "play_arrow" : "pause"
            iconColor: extra.glyphColor
            textColor: extra.glyphColor
            disabledIconColor: extra.glyphColor
            disabledOpacity: extra.disabledOpacity
            text: !extra.showText ? "" : extra.swap ? qsTr("Swap") : extra.held ? qsTr("Unhold") : qsTr("Hold")
            tooltip: extra.held ? qsTr("Unhold the call") : ""
            buttonEnabled: extra.running && extra.hasCapability("hold")
            onClicked: if (buttonEnabled) extra.toggleHold()
        }
        TextButton {
            objectName: "additionalButton_favoriteAction"
            width: row.buttonWidth
            height: row.height
            visible: extra.favoriteAction !== null
            iconName: extra.actionIcon(extra.favoriteAction)
            iconColor: extra.glyphColor
            textColor: extra.glyphColor
            disabledIconColor: extra.glyphColor
            disabledOpacity: extra.disabledOpacity
            text: extra.showText && extra.favoriteAction ? extra.favoriteAction.name : ""
            tooltip: extra.favoriteAction ? extra.favoriteAction.name : ""
            buttonEnabled: extra.call !== null
            onClicked: if (buttonEnabled) extra.runAction(extra.favoriteAction)
        }
        TextButton {
            objectName: "additionalButton_secondAction"
            width: row.buttonWidth
            height: row.height
            visible: extra.secondAction !== null
            iconName: extra.actionIcon(extra.secondAction)
            iconColor: extra.glyphColor
            textColor: extra.glyphColor
            disabledIconColor: extra.glyphColor
            disabledOpacity: extra.disabledOpacity
            text: extra.showText && extra.secondAction ? extra.secondAction.name : ""
            tooltip: extra.secondAction ? extra.secondAction.name : ""
            buttonEnabled: extra.call !== null
            onClicked: if (buttonEnabled) extra.runAction(extra.secondAction)
        }
        TextButton {
            id: moreButton
            objectName: "additionalButton_moreActions"
            width: row.buttonWidth
            height: row.height
            visible: extra.moreActions
            iconName: "more_horiz"
            iconColor: extra.glyphColor
            textColor: extra.glyphColor
            disabledIconColor: extra.glyphColor
            disabledOpacity: extra.disabledOpacity
            text: extra.showText ? qsTr("Actions") : ""
            tooltip: qsTr("More actions")
            buttonEnabled: extra.call !== null
            onClicked: if (buttonEnabled) actionsMenu.popup(moreButton, 0, moreButton.height)
        }
        TextButton {
            objectName: "additionalButton_chat"
            width: row.buttonWidth
            height: row.height
            iconName: "chat"
            iconColor: extra.glyphColor
            textColor: extra.glyphColor
            disabledIconColor: extra.glyphColor
            disabledOpacity: extra.disabledOpacity
            text: extra.showText ? qsTr("Chat") : ""
            tooltip: qsTr("Start chat with")
            buttonEnabled: extra.contact !== null && extra.contact.name !== ""
            onClicked: if (buttonEnabled) ChatController.openConversation(extra.contact.name)
        }
        TextButton {
            objectName: "additionalButton_hangup"
            width: row.buttonWidth
            height: row.height
            visible: extra.calls.callsCount > 1
            iconName: "call_end"
            iconColor: VesmorTheme.highlightRed
            textColor: extra.glyphColor
            disabledIconColor: VesmorTheme.highlightRed
            disabledOpacity: extra.disabledOpacity
            text: extra.showText ? qsTr("Hangup") : ""
            tooltip: qsTr("Hang up the call")
            buttonEnabled: extra.call !== null && !MainFormController.callButtonsBlocked
            onClicked: {
                if (!buttonEnabled)
                    return
                MainFormController.restartCallButtonsCooldownTimer()
                extra.call.doHangup()
            }
        }
        TextButton {
            objectName: "additionalButton_details"
            width: row.buttonWidth
            height: row.height
            iconName: "info"
            iconColor: extra.glyphColor
            textColor: extra.glyphColor
            disabledIconColor: extra.glyphColor
            disabledOpacity: extra.disabledOpacity
            text: extra.showText ? qsTr("Details") : ""
            tooltip: qsTr("Call details")
            buttonEnabled: extra.call !== null
            onClicked: if (buttonEnabled) MainFormController.openCallDetails(extra.phonecallProxy)
        }
    }

    Menu {
        id: transferMenu
        objectName: "transferMenu"
        MenuItem {
            id: connectItem
            objectName: "connectWith"
            text: qsTr("Connect with %1").arg(extra.calls.transferCandidateNameOrNumber)
            contentItem: Text {
                text: connectItem.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: VesmorTheme.text1
            }
            onTriggered: extra.call.doAttendedTransfer()
        }
        MenuItem {
            objectName: "blindTransfer"
            text: qsTr("Transfer")
            onTriggered: MainFormController.openTransfer(extra.phonecallProxy)
        }
    }

    CallActionsMenu {
        id: actionsMenu
        run: extra.runAction
    }
}
