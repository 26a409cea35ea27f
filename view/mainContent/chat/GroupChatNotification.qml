import QtQuick
import QtQuick.Layouts
import "../../vxComponents"

// A chat message in a group: the group as title, the sender below it.
Notification {
    id: chat

    property var messageProxy: null
    readonly property var message: messageProxy ? messageProxy.item : null
    readonly property var senderContact: message && message.sender ? message.sender.item : null
    readonly property var group: message && message.receiver ? message.receiver.item : null

    objectName: "GroupChatNotification"
    title: group ? group.fullName : ""
    subTitle: senderContact ? senderContact.fullName : ""
    icon: "forum"
    alwaysActive: false
    closeTimeout: controller ? controller.messagesCloseTimeout : 10000
    defaultAction: function() {
        if (chat.group && chat.controller)
            chat.controller.onOpenConversation(chat.group.name)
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
