import QtQuick
import QtQuick.Controls
import "../vxComponents"

// The context menu of a roster cell, with the entries of the cell's kind.
Menu {
    id: menu
    objectName: "rosterCellMenu"

    property var cell: null
    readonly property var item: cell ? cell.item : null
    readonly property var calls: account.calls
    readonly property var activeCall: calls.activeCall.item ? calls.activeCall.item : null
    readonly property bool transferPossible: {
        if (calls.callsCount < 1 || !activeCall)
            return false
        const device = activeCall.preferredDevice.item
        if (!device || !device.hasCapability("transfer"))
            return false
        if (activeCall.isSystemCall || activeCall.isGroupCall)
            return false
        return !(activeCall.outbound && activeCall.state === 1)
    }
    readonly property string transferText: activeCall ? qsTr("Transfer %1").arg(activeCall.callDisplayName)
                                                      : qsTr("Transfer")
    readonly property int phoneStateType: item && item.phoneState !== undefined && item.phoneState.item
                                          ? item.phoneState.item.type : -1
    readonly property bool userKind: cell && (cell.isUser || cell.isOwnAccount)
    readonly property var presence: cell ? cell.teamPresence : null
    readonly property bool dynamicTeam: presence !== null && presence.isDynamic === true
    readonly property int agentState: presence !== null && presence.agentState !== undefined ? presence.agentState : 3
    // A member's own presence in the team whose agent list shows it; the
    // member's record says whether that membership is dynamic.
    readonly property var memberPresence: {
        if (!cell || !cell.inAgentList || !item || !cell.agentTeam.members)
            return null
        const member = cell.agentTeam.members.memberByName(item.name)
        return member ? member.memberPresence : null
    }
    readonly property bool memberDynamic: memberPresence !== null && memberPresence.isDynamic === true
    readonly property int memberAgentState: memberPresence !== null ? memberPresence.agentState : 4

    function transferTo(number) {
        if (activeCall && number)
            activeCall.doTransfer(number)
    }

    function toggleFavorite() {
        if (account.isOffline) {
            ToastController.warningQml(menu.objectName, qsTr("Can not set to favorite. You're offline"),
                                       "setFavoriteFailedOffline")
            return
        }
        item.toggleFavorite()
    }

    // Team: transfer to its number, agent login and logout, favourite.
    MenuItem {
        objectName: "menuTransfer"
        text: menu.transferText
        visible: menu.cell.isTeam
        height: visible ? implicitHeight : 0
        enabled: menu.transferPossible
        onTriggered: menu.transferTo(menu.item.phoneNumber)
    }
    MenuItem {
        objectName: "menuTeamLogin"
        text: qsTr("Login")
        visible: menu.cell.isTeam && menu.dynamicTeam
        height: visible ? implicitHeight : 0
        enabled: menu.agentState === 3
        onTriggered: if (menu.item.doLogin) menu.item.doLogin()
    }
    MenuItem {
        objectName: "menuTeamLogout"
        text: qsTr("Logout")
        visible: menu.cell.isTeam && menu.dynamicTeam
        height: visible ? implicitHeight : 0
        enabled: menu.agentState === 0 || menu.agentState === 1
        onTriggered: if (menu.item.doLogout) menu.item.doLogout()
    }

    // User or the account itself.
    MenuItem {
        objectName: "menuTransferUser"
        text: menu.transferText
        visible: menu.cell.isUser && !menu.cell.isOwnAccount
        height: visible ? implicitHeight : 0
        enabled: menu.transferPossible && menu.phoneStateType === 1
        onTriggered: menu.transferTo(menu.item.phoneNumber)
    }
    MenuItem {
        objectName: "menuConnect"
        text: qsTr("Connect with %1").arg(menu.calls.transferCandidateNameOrNumber)
        visible: menu.userKind && menu.calls.attendedTransferAvailable && menu.activeCall !== null
                 && menu.activeCall.participant.item !== null
                 && menu.activeCall.participant.item.name === menu.item.name
        height: visible ? implicitHeight : 0
        onTriggered: menu.activeCall.doAttendedTransfer()
    }
    MenuItem {
        objectName: "menuPickup"
        text: qsTr("Pickup")
        visible: menu.userKind
        height: visible ? implicitHeight : 0
        enabled: menu.phoneStateType === 2
        onTriggered: {
            if (menu.calls.callsCount >= 2) {
                ToastController.warningQml(menu.objectName,
                                           qsTr("Pickup not possible because of two active running calls"),
                                           "PickupNotPossible")
                return
            }
            menu.item.doPickupCall()
        }
    }
    MenuItem {
        objectName: "menuAgentLogin"
        text: qsTr("Login")
        visible: menu.userKind && menu.cell.inAgentList && (menu.cell.isOwnAccount || account.isSupervisor())
        height: visible ? implicitHeight : 0
        enabled: menu.memberDynamic && menu.memberAgentState === 3
        onTriggered: menu.cell.agentTeam.loginUser(menu.item.name)
    }
    MenuItem {
        objectName: "menuAgentLogout"
        text: qsTr("Logout")
        visible: menu.userKind && menu.cell.inAgentList && (menu.cell.isOwnAccount || account.isSupervisor())
        height: visible ? implicitHeight : 0
        enabled: menu.memberDynamic && menu.memberAgentState !== 3
        onTriggered: menu.cell.agentTeam.logoutUser(menu.item.name)
    }

    // Phonebook entry.
    MenuItem {
        objectName: "menuTransferPhonebook"
        text: menu.transferText
        visible: menu.cell.isPhonebookEntry
        height: visible ? implicitHeight : 0
        enabled: menu.transferPossible && menu.item.firstPhoneNumber !== ""
        onTriggered: menu.transferTo(menu.item.firstPhoneNumber)
    }

    // Group.
    MenuItem {
        objectName: "menuTransferBoth"
        text: qsTr("Transfer both")
        visible: menu.cell.isGroup
        height: visible ? implicitHeight : 0
        enabled: menu.transferPossible && menu.calls.callsCount === 1
        onTriggered: if (menu.activeCall) menu.activeCall.doTransferBoth(menu.item.name)
    }

    // Every kind with a favourite flag but the account.
    MenuItem {
        objectName: "menuFavorite"
        text: menu.item && menu.item.isFavorite ? qsTr("Remove from favorites") : qsTr("Add to favorites")
        visible: (menu.cell.isTeam || (menu.cell.isUser && !menu.cell.isOwnAccount) || menu.cell.isPhonebookEntry
                  || menu.cell.isGroup || menu.cell.isExtensionSwitch)
        height: visible ? implicitHeight : 0
        onTriggered: menu.toggleFavorite()
    }

    MenuItem {
        objectName: "menuMute"
        text: menu.cell.isMutedGroup ? qsTr("Unmute Group") : qsTr("Mute Group")
        visible: menu.cell.isGroup
        height: visible ? implicitHeight : 0
        onTriggered: {
            if (menu.cell.isMutedGroup) {
                if (menu.item.doMute)
                    menu.item.doMute(0)
                return
            }
            MainFormController.openPopup("vxComponents/MuteChatPopup.qml", { "group": menu.item })
        }
    }
}
