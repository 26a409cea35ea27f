import QtQuick
import QtQuick.Layouts
import "../../vxComponents"

// A chat message from one colleague.
Notification {
    id: chat

    property var messageProxy: null
    readonly property var message: messageProxy ? messageProxy.item : null
    readonly property var senderContact: message && message.sender ? message.sender.item : null

    objectName: "SingleChatNotification"
    title: senderContact ? senderContact.fullName : ""
    icon: "chat_bubble_outline"
    alwaysActive: false
    closeTimeout: controller ? controller.messagesCloseTimeout : 10000
    defaultAction: function() {
        if (chat.senderContact && chat.controller)
            chat.controller.onOpenConversation(chat.senderContact.name)
        chat.close(true)
    }

    Text {
        objectName: "chatBody"
        color: VesmorTheme.text1
        Layout.fillWidth: true
        Layout.fillHeight: true
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: chat.message ? (chat.message.body !== "" ? chat.message.body : chat.message.fileName) : ""
    }
}
