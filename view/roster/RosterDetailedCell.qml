import QtQuick
import QtQuick.Controls
import net.vesmor.callback 1.0
import "../vxComponents"

// The detailed cell: avatar with agent LED, name, a line of status and the
// kind's number, then the entry's glyphs, badge, dial button and switch.
RosterCell {
    id: cell
    objectName: "RosterDetailedCell"

    readonly property int unread: item && item.unreadMessages !== undefined ? item.unreadMessages : 0
    property bool switchBlocked: false
    property alias extensionSwitch: switchLoader
    // The switch's callback while the row shows an extension switch.
    readonly property var switchCallback: isExtensionSwitch && switchLoader.item ? switchLoader.item.callback : null
    // The kind's word under the name: public groups, AI agents and guests.
    readonly property string kindText: isPublicGroup ? qsTr("public")
                                       : isAiAgent ? qsTr("AI Agent")
                                       : (isGuest || isAnonymous) ? qsTr("Guest") : ""
    // The kind's number under the name: phonebook entries, teams, extension
    // switches and doorbells.
    readonly property string number: {
        if (isPhonebookEntry)
            return TextConverter ? TextConverter.formatNumber(item.firstPhoneNumber) : item.firstPhoneNumber
        if (isTeam)
            return item.phoneNumber
        if (isExtensionSwitch)
            return item.extension
        if (isDoorbell)
            return item.phoneNumber
        return ""
    }

    height: 65

    AvatarComponent {
        id: avatar
        objectName: "cellAvatar"
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 50
        height: 50
        contact: cell.item
        // A team's agent state, made for the rows of teams alone.
        Loader {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            active: cell.teamPresence !== null
            sourceComponent: StatusLed {
                readonly property real side: Math.max(10, Math.min(40, cell.height * 0.35))
                width: side
                height: side
                rosterItem: cell.item
            }
        }
    }

    Column {
        id: texts
        anchors.left: avatar.right
        anchors.leftMargin: 10
        anchors.right: glyphs.left
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        RosterUserNameText {
            objectName: "cellName"
            width: parent.width
            visible: !cell.isAnonymous
            rosterItem: cell.item
            color: cell.textColor
            font.bold: true
        }
        // The lines that only some kinds show are made for those rows alone:
        // most rows are users'.
        Loader {
            active: cell.isAnonymous
            visible: active
            sourceComponent: Text {
                objectName: "cellAnonymousName"
                width: texts.width
                text: cell.isAnonymous ? cell.item.anonymousDisplayName() : ""
                color: VesmorTheme.text1
                font.bold: true
                elide: Text.ElideRight
            }
        }
        StatusText {
            objectName: "cellStatus"
            width: parent.width
            visible: !(cell.isGroup || cell.isExtensionSwitch || cell.isDoorbell || cell.isAiAgent) && text !== ""
            rosterItem: cell.item
            inAgentList: cell.inAgentList
            agentTeam: cell.agentTeam
        }
        Loader {
            active: cell.kindText !== "" || cell.number !== ""
            visible: active
            sourceComponent: Column {
                width: texts.width
                spacing: 2
                Text {
                    objectName: "cellKindText"
                    visible: text !== ""
                    text: cell.kindText
                    color: cell.secondaryTextColor
                    font.pointSize: VesmorTheme.fontSmaller
                }
                Text {
                    objectName: "cellNumber"
                    visible: text !== ""
                    width: parent.width
                    text: cell.number
                    color: VesmorTheme.text2
                    font.pointSize: VesmorTheme.fontSmaller
                    elide: Text.ElideRight
                }
            }
        }
        NumberAndLocationItem {
            objectName: "cellNumberAndLocation"
            width: parent.width
            visible: cell.isUser
            rosterItem: cell.isUser ? cell.item : null
        }
    }

    Row {
        id: glyphs
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        // The glyphs before the badge of the kinds that have any, made for
        // those rows alone: a muted group's, a participant's media and a
        // user's published status icon.
        Loader {
            sourceComponent: cell.isMutedGroup ? muteGlyph
                             : cell.isParticipant ? mediaGlyphs
                             : cell.isUser && cell.item.publishIcon === true ? statusIcon : null
            visible: sourceComponent !== null
            anchors.verticalCenter: parent.verticalCenter
        }
        UnreadMessagesBadge {
            objectName: "cellBadge"
            unreadMessages: cell.isTeam || cell.isExtensionSwitch || cell.isDoorbell ? 0 : cell.unread
            invertColors: cell.groupState === 1
            anchors.verticalCenter: parent.verticalCenter
        }
        RosterCellDialButton {
            objectName: "cellDialButton"
            visible: !cell.isExtensionSwitch && !cell.isGuest && !cell.isParticipant
            rosterItem: visible ? cell.item : null
            onCallColor: cell.callColorDrawn
            anchors.verticalCenter: parent.verticalCenter
        }
        // An extension switch's toggle, a participant's menu button.
        Loader {
            id: switchLoader
            objectName: "cellSwitchLoader"
            sourceComponent: cell.isExtensionSwitch ? switchToggle : cell.isParticipant ? moreActionsButton : null
            visible: sourceComponent !== null
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Component {
        id: muteGlyph
        MaterialIcon {
            objectName: "cellMuteGlyph"
            icon: "notifications_off"
            width: 18
            height: 18
            color: cell.secondaryTextColor
        }
    }

    Component {
        id: statusIcon
        StatusIconIndicator {
            objectName: "cellStatusIcon"
            entry: cell.isUser && cell.item.publishIcon ? cell.item : null
        }
    }

    Component {
        id: mediaGlyphs
        Row {
            spacing: 4
            MaterialIcon {
                objectName: "cellScreenGlyph"
                visible: cell.item.mediaScreenAvailable === true
                icon: "screen_share"
                width: 18
                height: 18
            }
            MaterialIcon {
                objectName: "cellCameraGlyph"
                visible: cell.item.mediaCameraAvailable === true
                icon: "videocam"
                width: 18
                height: 18
            }
            MaterialIcon {
                objectName: "cellMicGlyph"
                visible: cell.item.mediaAudioAvailable === true
                icon: "mic"
                width: 18
                height: 18
            }
        }
    }

    Component {
        id: switchToggle
        Switch {
            id: toggle
            objectName: "cellSwitch"
            checked: cell.item.state
            enabled: !account.isOffline && !cell.switchBlocked
            onToggled: {
                cell.switchBlocked = true
                cell.item.doChangeState(checked, switchCallback)
            }
            property alias callback: switchCallback
            Connections {
                target: account
                function onConnectionStateChanged() {
                    if (account.isOffline)
                        toggle.checked = Qt.binding(function() { return cell.item.state })
                }
            }
            Connections {
                target: cell
                function onItemChanged() { unblockTimer.stop() }
            }
            Callback {
                id: switchCallback
                // Whatever the answer, the switch follows the entry again
                // a second after it.
                onDone: unblockTimer.restart()
                onSuccess: unblockTimer.restart()
                onFailure: unblockTimer.restart()
            }
            Timer {
                id: unblockTimer
                objectName: "switchUnblockTimer"
                interval: 1000
                onTriggered: cell.switchBlocked = false
            }
        }
    }

    Component {
        id: moreActionsButton
        ImageButton {
            id: moreActions
            objectName: "cellMoreActions"
            iconName: "more_vert"
            tooltipText: qsTr("More actions")
            // The menu from its file when asked for: no row loads the
            // menu's types before the list's first frame. Its component is
            // made once and kept by the button, not left to the garbage
            // collector.
            property Component menuComponent: null
            onClicked: {
                if (!menuComponent)
                    menuComponent = Qt.createComponent("RosterParticipantMenu.qml", moreActions)
                const menu = menuComponent.createObject(moreActions, {
                    "cell": cell, "removeText": qsTr("Remove from group") })
                menu.closed.connect(menu.destroy)
                menu.popup()
            }
        }
    }

    onItemChanged: switchBlocked = false
}
