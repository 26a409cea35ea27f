import QtQuick
import QtQuick.Layouts
import "../../vxComponents"

// A messenger message from an outside number.
Notification {
    id: whatsapp

    property var whatsappEntryProxy: null
    readonly property var entry: whatsappEntryProxy ? whatsappEntryProxy.item : null

    objectName: "WhatsappNotification"
    title: entry ? entry.displayName : ""
    subTitle: entry ? entry.number : ""
    icon: "chat"
    alwaysActive: false
    closeTimeout: controller ? controller.messagesCloseTimeout : 10000

    Text {
        objectName: "whatsappBody"
        color: VesmorTheme.text1
        Layout.fillWidth: true
        Layout.fillHeight: true
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: whatsapp.entry ? (whatsapp.entry.msg !== "" ? whatsapp.entry.msg : whatsapp.entry.preview) : ""
    }
}
