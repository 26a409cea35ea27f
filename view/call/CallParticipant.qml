import QtQuick
import Qt5Compat.GraphicalEffects
import net.vesmor.theme
import net.vesmor.phonecall
import "../vxComponents"

// One call as a card: who, how long, the extra buttons and the note.
Column {
    id: participant
    objectName: "CallParticipant"

    property var myPhonecallProxy: null
    readonly property var call: myPhonecallProxy && myPhonecallProxy.item !== undefined ? myPhonecallProxy.item
                                                                                        : myPhonecallProxy
    property bool detailed: RosterController.showDetails
    property bool showChatIconOutside: false
    // The "notes" button under the card; a list short of room leaves it out.
    property bool showNotes: true
    // The row of buttons under the card.
    property bool showButtons: true
    property int sideMargins: 10
    readonly property bool held: call !== null && call.state === Phonecall.Hold
    readonly property color cardColor: !call ? "transparent"
                                     : call.state === Phonecall.Hold ? VesmorTheme.highlightGrey
                                     : call.state === Phonecall.Ringing ? VesmorTheme.highlightYellow
                                     : VesmorTheme.highlightGreen
    readonly property color cardTextColor: !call ? VesmorTheme.text1
                                         : call.state === Phonecall.Hold ? VesmorTheme.text1
                                         : call.state === Phonecall.Ringing ? VesmorTheme.text4
                                         : VesmorTheme.text3
    // Glyphs and labels of the buttons on the card: the dark grey reads on
    // the green and the yellow card in both themes, the theme's text on the
    // grey one.
    readonly property color cardButtonColor: !call || call.state === Phonecall.Hold ? VesmorTheme.text1
                                                                                   : VesmorTheme.text4
    readonly property int cardHeight: !call ? 0 : detailed ? (account.environment.isMobile ? 100 : 95) : 65
    readonly property var contact: call && call.participant ? call.participant.item : null

    width: parent ? parent.width : 0
    spacing: 0

    Rectangle {
        objectName: "callingAsBox"
        width: parent.width
        height: 40
        color: VesmorTheme.background2
        visible: participant.call !== null && participant.call.outbound && participant.call.teamName !== ""
        AvatarComponent {
            id: callingAsAvatar
            anchors.left: parent.left
            anchors.leftMargin: participant.sideMargins
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            avatarId: participant.call && participant.call.callerAvatarId !== "" ? participant.call.callerAvatarId
                                                                               : account.avatarId
        }
        Column {
            anchors.left: callingAsAvatar.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            Text {
                opacity: 0.7
                font.pointSize: VesmorTheme.fontSmaller
                color: VesmorTheme.text1
                text: qsTr("Calling as")
            }
            Text {
                width: parent.width
                elide: Text.ElideRight
                color: VesmorTheme.text1
                text: participant.call && participant.call.teamName !== "" ? participant.call.teamName
                                                                           : account.fullName
            }
        }
    }

    Rectangle {
        objectName: "callCard"
        width: parent.width
        height: participant.cardHeight
        color: participant.cardColor
        visible: participant.call !== null

        Item {
            id: avatarBox
            anchors.left: parent.left
            anchors.leftMargin: participant.sideMargins
            anchors.verticalCenter: parent.verticalCenter
            width: participant.detailed ? 70 : 21
            height: width

            AvatarComponent {
                id: avatar
                anchors.fill: parent
                contact: participant.contact
                visible: !(participant.held && participant.detailed && account.environment.hardwareAccelerationEnabled)
            }
            FastBlur {
                anchors.fill: parent
                source: avatar
                radius: 64
                visible: participant.held && participant.detailed && account.environment.hardwareAccelerationEnabled
            }
            TextButton {
                objectName: "unholdButton"
                anchors.centerIn: parent
                width: parent.width
                height: parent.height
                visible: participant.held
                iconName: "pause"
                iconColor: participant.cardTextColor
                tooltip: qsTr("Unhold call")
                buttonEnabled: participant.enabled && participant.detailed && participant.call !== null
                               && (participant.call.preferredDevice.item && participant.call.preferredDevice.item.isSoftphone
                                   || account.calls.callsCount === 1)
                onClicked: if (buttonEnabled) participant.call.doUnhold()
            }
        }

        Column {
            anchors.left: avatarBox.right
            anchors.leftMargin: 10
            anchors.right: chatButton.visible ? chatButton.left : parent.right
            anchors.rightMargin: participant.sideMargins
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Text {
                objectName: "participantName"
                width: parent.width
                elide: Text.ElideRight
                font.bold: true
                color: participant.cardTextColor
                text: !participant.call ? "" : participant.detailed ? participant.call.callDisplayNameWithoutNumber
                                                                    : participant.call.callDisplayName
            }
            Text {
                objectName: "participantTeam"
                width: parent.width
                elide: Text.ElideRight
                visible: participant.detailed && participant.call !== null && participant.call.isTeamCall
                color: participant.cardTextColor
                text: participant.call ? TextConverter.materialCodePoint("headset") + " " + participant.call.teamName : ""
            }
            Text {
                objectName: "participantDuration"
                color: participant.cardTextColor
                text: participant.call ? participant.call.formattedDuration : ""
            }
            Text {
                objectName: "participantNumber"
                width: parent.width
                elide: Text.ElideRight
                visible: participant.detailed
                color: participant.cardTextColor
                text: !participant.call ? ""
                      : participant.call.formattedNumberAndLocation
                        + (participant.call.inConference ? " " + TextConverter.materialCodePoint("link") : "")
            }
        }

        TextButton {
            id: chatButton
            anchors.right: parent.right
            anchors.rightMargin: participant.sideMargins
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            visible: participant.showChatIconOutside
            buttonEnabled: participant.contact !== null
            iconName: "chat"
            iconColor: participant.cardTextColor
            tooltip: qsTr("Start chat with")
            onClicked: if (buttonEnabled) ChatController.openConversation(participant.contact.name)
        }
    }

    Item {
        objectName: "additionalButtons"
        width: parent.width
        height: visible ? participant.cardHeight * 0.6 : 0
        visible: participant.showButtons && participant.call !== null && !participant.call.isGroupCall
        Loader {
            anchors.fill: parent
            source: "AdditionalCallButtons.qml"
            onLoaded: {
                item.phonecallProxy = Qt.binding(() => participant.myPhonecallProxy)
                item.showText = Qt.binding(() => participant.detailed)
                item.color = Qt.binding(() => participant.cardColor)
                item.glyphColor = Qt.binding(() => participant.cardButtonColor)
            }
        }
    }

    TextButton {
        objectName: "notesButton"
        width: parent.width
        height: 80
        visible: participant.showNotes && participant.call !== null && !participant.call.isGroupCall
                 && !participant.call.isSystemCall && !account.environment.isMobile
        buttonEnabled: true
        text: qsTr("notes")
        iconName: "edit_note"
        tooltip: qsTr("Add note to call")
        onClicked: {
            let view = participant.parent
            while (view && view.objectName !== "CallView")
                view = view.parent
            if (view)
                view.openEditNotePopup(participant.myPhonecallProxy)
        }
    }
}
