import QtQuick
import QtQuick.Controls
import "../vxComponents"

// The plain cell: a small avatar, the client state and the name with its
// number on one line, then the entry's glyphs, badge, dial button and switch.
RosterCell {
    id: cell
    objectName: "RosterListCell"

    readonly property int unread: item && item.unreadMessages !== undefined ? item.unreadMessages : 0
    readonly property int clientState: isUser && item.clientState.item ? item.clientState.item.type : 0
    property alias extensionSwitch: switchLoader

    height: 35

    AvatarComponent {
        id: avatar
        objectName: "cellAvatar"
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 21
        height: 21
        contact: cell.item
        StatusLed {
            readonly property real side: Math.max(10, Math.min(40, cell.height * 0.35))
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: side
            height: side
            rosterItem: cell.item
        }
    }

    Row {
        id: nameRow
        anchors.left: avatar.right
        anchors.leftMargin: 8
        anchors.right: glyphs.left
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        clip: true

        ClientStateItem {
            objectName: "cellClientState"
            visible: cell.isUser && cell.clientState !== 0
            clientState: cell.clientState
            anchors.verticalCenter: parent.verticalCenter
        }
        RosterUserNameText {
            objectName: "cellName"
            visible: !cell.isAnonymous
            width: Math.min(implicitWidth, nameRow.width)
            rosterItem: cell.item
            showNumber: !cell.isGroup
            color: cell.textColor
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: "cellAnonymousName"
            visible: cell.isAnonymous
            text: cell.isAnonymous ? cell.item.anonymousDisplayName() + " (" + qsTr("Guest") + ")" : ""
            color: VesmorTheme.text1
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
        }
        // Glyphs that only groups show are made for those rows alone.
        Loader {
            active: cell.isPublicGroup
            visible: active
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: MaterialIcon {
                objectName: "cellPublicGlyph"
                icon: "public"
                width: 16
                height: 16
                color: cell.secondaryTextColor
            }
        }
        Loader {
            active: cell.isMutedGroup
            visible: active
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: MaterialIcon {
                objectName: "cellMuteGlyph"
                icon: "notifications_off"
                width: 16
                height: 16
                color: cell.secondaryTextColor
            }
        }
    }

    Row {
        id: glyphs
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        StatusIconIndicator {
            objectName: "cellStatusIcon"
            entry: cell.isUser && cell.item.publishIcon ? cell.item : null
            visible: entry !== null
            anchors.verticalCenter: parent.verticalCenter
        }
        // Glyphs that only some kinds show are made for those rows alone.
        Loader {
            active: cell.isParticipant
            visible: active
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: Row {
                spacing: 4
                MaterialIcon {
                    objectName: "cellScreenGlyph"
                    visible: cell.item.mediaScreenAvailable === true
                    icon: "screen_share"
                    width: 16
                    height: 16
                }
                MaterialIcon {
                    objectName: "cellCameraGlyph"
                    visible: cell.item.mediaCameraAvailable === true
                    icon: "videocam"
                    width: 16
                    height: 16
                }
                MaterialIcon {
                    objectName: "cellMicGlyph"
                    visible: cell.item.mediaAudioAvailable === true
                    icon: "mic"
                    width: 16
                    height: 16
                }
            }
        }
        UnreadMessagesBadge {
            objectName: "cellBadge"
            unreadMessages: cell.isTeam || cell.isExtensionSwitch || cell.isDoorbell ? 0 : cell.unread
            invertColors: cell.groupState === 1
            anchors.verticalCenter: parent.verticalCenter
        }
        RosterCellDialButton {
            objectName: "cellDialButton"
            width: 24
            height: 24
            visible: !cell.isExtensionSwitch && !cell.isGuest && !cell.isParticipant
            rosterItem: visible ? cell.item : null
            onCallColor: cell.callColorDrawn
            anchors.verticalCenter: parent.verticalCenter
        }
        Loader {
            id: switchLoader
            objectName: "cellSwitchLoader"
            active: cell.isExtensionSwitch
            visible: active
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: Switch {
                id: toggle
                objectName: "cellSwitch"
                checked: cell.item.state
                onToggled: {
                    if (account.isOffline) {
                        ToastController.warningQml(cell.objectName, qsTr("Can not change switch. You're offline."),
                                                   "noSwitchWhileOffline")
                        checked = Qt.binding(function() { return cell.item.state })
                        return
                    }
                    cell.item.doChangeState(checked)
                }
                Connections {
                    target: account
                    function onConnectionStateChanged() {
                        if (account.isOffline)
                            toggle.checked = Qt.binding(function() { return cell.item.state })
                    }
                }
            }
        }
    }
}
