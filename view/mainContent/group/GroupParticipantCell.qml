import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vxComponents"

// One member of a group: avatar, name, a chat with the member and removing
// the member. The row reports whether it is in view to the group members'
// view-port manager.
Item {
    id: cell
    objectName: "GroupParticipantCell"

    required property var participantItem
    property var group: null
    readonly property var participant: participantItem ? participantItem.item : null
    readonly property var contact: participant ? participant.contact.item : null
    readonly property string participantName: participant ? participant.participantName : ""
    readonly property var rosterItem: participantName !== ""
                                      ? RosterController.findItemByParticipant(participantName).item : null
    readonly property bool anonymous: participant !== null && participant.isAnonymous
    readonly property string shownName: anonymous ? participant.anonymousDisplayName()
                                                  : contact ? contact.fullName : participantName
    readonly property bool canChat: rosterItem !== null && rosterItem !== undefined
                                    && rosterItem.name !== account.name
                                    && rosterItem.isRosterUser !== undefined && rosterItem.isRosterUser()
    readonly property alias reporter: reporter

    implicitHeight: RosterController.showDetails ? 64 : 48

    ListView.onPooled: reporter.active = false
    ListView.onReused: reporter.active = true

    VxViewPortReporter {
        id: reporter
        row: cell
        list: cell.ListView.view
        name: cell.contact ? cell.contact.name : ""
        manager: RosterController.groupParticipantsViewPortManager
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        AvatarComponent {
            Layout.preferredWidth: RosterController.showDetails ? 44 : 32
            Layout.preferredHeight: Layout.preferredWidth
            contact: cell.anonymous ? null : cell.contact
            fallbackId: cell.shownName
        }

        Text {
            objectName: "participantName"
            color: VesmorTheme.text1
            Layout.fillWidth: true
            text: cell.shownName
            textFormat: Text.PlainText
            elide: Text.ElideRight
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

        ImageButton {
            objectName: "removeButton"
            visible: cell.group !== null && !account.isOffline && cell.participantName !== ""
            iconName: "person_remove"
            tooltipText: qsTr("Remove from group")
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            onClicked: cell.group.removeParticipant(cell.participantName)
        }
    }
}
