import QtQuick
import QtQuick.Layouts
import "../../vxComponents"

// One row of the message list: the date separator above the first message
// of a day, the unread separator, the cell for the message's type and its
// reactions.
Item {
    id: row

    required property var chatMessage
    required property int index
    required property string time
    property var listView: null
    // The message this row was built with: the model builds a new one on
    // every read of its role.
    readonly property var message: chatMessage
    readonly property bool deleted: message !== null && message.isDeleted
    readonly property int type: message ? message.type : -1
    // Rows are newest first; the older neighbour decides whether a new day
    // starts here.
    readonly property bool showDate: ListView.nextSection !== ListView.section
    readonly property bool showUnread: message !== null && type === 0 && !deleted
                                       && message.id === ChatController.unreadIndicatorIdx && !showDate
    readonly property string cellKind: {
        if (!message)
            return ""
        if (deleted)
            return "deleted"
        switch (type) {
        case 4: return "journal"
        case 1:
        case 2: return "participant"
        case 0:
        case 5: return "message"
        case 3:
        case 6:
        case 8: return "file"
        default: return ""
        }
    }

    implicitHeight: column.implicitHeight
    height: implicitHeight

    Connections {
        target: ChatController
        function onMessageDeleted(eventId) {
            if (row.message && row.message.eventId === eventId)
                row.message.isDeleted = true
        }
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 4

        Text {
            objectName: "dateSeparator"
            visible: row.showDate
            Layout.fillWidth: true
            Layout.topMargin: 8
            horizontalAlignment: Text.AlignHCenter
            text: row.time
            textFormat: Text.PlainText
            color: VesmorTheme.text2
            font.pointSize: VesmorTheme.fontSmaller
        }

        UnreadIndicator {
            objectName: "unreadIndicator"
            visible: row.showUnread
            Layout.fillWidth: true
        }

        Loader {
            id: cell
            objectName: "cellLoader"
            Layout.fillWidth: true
            readonly property string kind: row.cellKind
            sourceComponent: {
                switch (kind) {
                case "deleted": return deletedCell
                case "journal": return journalCell
                case "participant": return participantCell
                case "message": return messageCell
                case "file": return fileCell
                default: return null
                }
            }
        }

        EmojiReactionFooter {
            objectName: "reactionFooter"
            message: row.message
            Layout.fillWidth: true
            visible: row.message !== null && !row.deleted && row.message.reactionsString !== ""
        }
    }

    Component {
        id: deletedCell
        DeletedMessageChatCell { message: row.message }
    }
    Component {
        id: journalCell
        JournalEntryChatCell { message: row.message }
    }
    Component {
        id: participantCell
        ParticipantAddedOrDeletedChatCell { message: row.message }
    }
    Component {
        id: messageCell
        MessageChatCell { message: row.message; listWidth: row.width }
    }
    Component {
        id: fileCell
        FileAssetChatCell { message: row.message; listWidth: row.width }
    }
}
