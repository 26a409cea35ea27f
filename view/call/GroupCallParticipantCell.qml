import QtQuick
import QtQuick.Layouts
import "../vxComponents"

// A member of the running group call with the media the member sends.
Item {
    id: cell
    objectName: "GroupCallParticipantCell"

    required property var participantItem
    readonly property var participant: participantItem ? participantItem.item : null
    readonly property var contact: participant ? participant.contact.item : null
    readonly property bool anonymous: participant !== null && participant.isAnonymous
    readonly property string shownName: anonymous ? participant.anonymousDisplayName()
                                                  : contact ? contact.fullName : ""
    readonly property var rosterItem: participant ? RosterController.findItemByParticipant(participant.participantName).item
                                                  : null
    readonly property bool canChat: rosterItem !== null && rosterItem !== undefined
                                    && rosterItem.name !== account.name
                                    && rosterItem.isRosterUser !== undefined && rosterItem.isRosterUser()
    // A guest who joined through the web page.
    readonly property bool webGuest: contact !== null && contact.isGuest !== undefined && contact.isGuest()
                                     && contact.clientState !== undefined && contact.clientState.item
                                     && contact.clientState.item.type === 5

    implicitHeight: 44

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 8

        AvatarComponent {
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            contact: cell.anonymous ? null : cell.contact
            fallbackId: cell.shownName
        }
        Text {
            objectName: "memberName"
            color: VesmorTheme.text1
            Layout.fillWidth: true
            text: cell.shownName
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }
        MaterialIcon {
            objectName: "webGuestMark"
            visible: cell.webGuest
            icon: "language"
            toolTipText: qsTr("Guest in the web browser")
        }
        MaterialIcon {
            objectName: "audioIcon"
            visible: cell.participant !== null && cell.participant.mediaAudioAvailable
            icon: "mic"
        }
        MaterialIcon {
            objectName: "cameraIcon"
            visible: cell.participant !== null && cell.participant.mediaCameraAvailable
            icon: "videocam"
        }
        MaterialIcon {
            objectName: "screenIcon"
            visible: cell.participant !== null && cell.participant.mediaScreenAvailable
            icon: "screen_share"
        }
        ImageButton {
            objectName: "chatButton"
            visible: cell.canChat
            iconName: "chat"
            tooltipText: qsTr("Start chat with")
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            onClicked: ChatController.openConversation(cell.rosterItem.name)
        }
    }
}
