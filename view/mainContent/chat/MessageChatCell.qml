import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.callback 1.0
import "../../vxComponents"

// A text message: own messages on the right, others' on the left; in a
// group the sender's avatar and name above incoming messages. The bubble
// takes at most 70 percent of the list's width.
Item {
    id: cell
    objectName: "MessageChatCell"

    property var message: null
    property real listWidth: width
    readonly property bool outbound: message !== null && message.outbound
    readonly property bool showSender: message !== null && message.isGroupMessage && !outbound
    readonly property var senderContact: message ? message.sender.item : null
    readonly property real maxBubbleWidth: listWidth * 0.7
    readonly property bool desktop: !account.environment.isMobile
    readonly property alias text: chatText
    // The message's menu, made when first opened: a conversation shows
    // many messages and opens the menu of few.
    property var menu: null

    implicitHeight: layout.implicitHeight + 8

    HoverHandler { id: hover }

    function copy() {
        if (chatText.selectedText !== "")
            chatText.copy()
        else
            ClientController.copyTextToClipboard(chatText.converted ? chatText.converted.plainText : cell.message.body)
    }

    function openMenu() {
        if (!menu)
            menu = menuComponent.createObject(cell)
        menu.popup()
    }

    function askDelete() {
        MainFormController.openRequest(qsTr("Really delete message?"), qsTr("Do you really want to continue?"),
                                       deleteCallback)
    }

    Callback {
        id: deleteCallback
        objectName: "deleteCallback"
        onSuccess: ChatController.deleteMessage(cell.message)
    }

    RowLayout {
        id: layout
        x: cell.outbound ? cell.width - width - 10 : 10
        y: 4
        spacing: 6
        layoutDirection: cell.outbound ? Qt.RightToLeft : Qt.LeftToRight

        AvatarComponent {
            objectName: "senderAvatar"
            visible: cell.showSender
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            contact: cell.senderContact
            clickable: true
            onClicked: {
                if (cell.senderContact)
                    ChatController.openConversation(cell.senderContact.name)
            }
        }

        Rectangle {
            id: bubble
            objectName: "bubble"
            color: cell.outbound ? VesmorTheme.background3 : VesmorTheme.background2
            radius: 10
            // As wide as the text laid out on one line by the text item
            // itself (a width measured apart from its layout can fall a
            // pixel short and wrap the last word), at most the list's share.
            implicitWidth: Math.min(cell.maxBubbleWidth,
                                    Math.max(chatText.preparedWidth, Math.ceil(chatText.implicitWidth),
                                             senderName.implicitWidth, footer.implicitWidth) + 24)
            implicitHeight: bubbleColumn.implicitHeight + 16

            ColumnLayout {
                id: bubbleColumn
                x: 12
                y: 8
                width: bubble.width - 24
                spacing: 2

                Text {
                    id: senderName
                    objectName: "senderName"
                    visible: cell.showSender
                    Layout.fillWidth: true
                    text: cell.senderContact ? cell.senderContact.fullName : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: VesmorTheme.highlightPurple
                    font.bold: true
                    font.pointSize: VesmorTheme.fontSmaller
                }

                ChatText {
                    id: chatText
                    Layout.fillWidth: true
                    message: cell.message
                    onLinkOpened: account.conversation.markAllRead()
                }

                ChatCellFooter {
                    id: footer
                    Layout.alignment: Qt.AlignRight
                    message: cell.message
                }
            }

            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: cell.openMenu()
            }
            TapHandler {
                enabled: !cell.desktop
                onLongPressed: cell.openMenu()
            }
        }

        // Shown while the pointer is anywhere on the message's row, so that
        // it stays on the way from the bubble to the button.
        ImageButton {
            objectName: "reactButton"
            visible: cell.desktop && (hover.hovered || hovered)
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            iconName: "add_reaction"
            tooltipText: qsTr("React with an emoji")
            onClicked: MainFormController.openPopup("mainContent/chat/QuickEmojiReactionPopup.qml",
                                                    { "message": cell.message })
        }
    }

    Component {
        id: menuComponent
        Menu {
            objectName: "messageMenu"
            Repeater {
                model: cell.desktop || !cell.message ? [] : cell.message.quickReactionModel
                MenuItem {
                    text: modelData
                    onTriggered: ChatController.reactToMessage(cell.message, modelData)
                }
            }
            MenuItem {
                objectName: "moreEmojis"
                visible: !cell.desktop && cell.message !== null && !cell.message.reactionsLimitReached
                height: visible ? implicitHeight : 0
                text: qsTr("More emojis.")
                onTriggered: MainFormController.showEmojiReactionPane(cell.message)
            }
            MenuItem {
                objectName: "copyItem"
                text: qsTr("Copy")
                onTriggered: cell.copy()
            }
            MenuItem {
                objectName: "selectAllItem"
                visible: cell.desktop
                height: visible ? implicitHeight : 0
                text: qsTr("Select all")
                onTriggered: chatText.selectAll()
            }
            MenuItem {
                objectName: "deleteItem"
                visible: cell.outbound && cell.message !== null && cell.message.deletable
                height: visible ? implicitHeight : 0
                text: qsTr("Delete")
                onTriggered: cell.askDelete()
            }
            MenuItem {
                objectName: "addReactionItem"
                visible: cell.desktop
                height: visible ? implicitHeight : 0
                text: qsTr("Add reaction")
                onTriggered: MainFormController.showEmojiReactionPane(cell.message)
            }
        }
    }
}
