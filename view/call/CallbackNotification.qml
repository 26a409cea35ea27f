import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../vxComponents"

// A colleague the user asked about has become available.
Notification {
    id: callback

    readonly property var user: entryProxy ? entryProxy.item : null

    objectName: "CallbackNotification"
    title: user ? user.fullName : ""
    subTitle: qsTr("is available now")
    icon: "call"

    buttons: [
        Button {
            objectName: "callButton"
            text: qsTr("Call")
            visible: callback.user !== null
            onClicked: {
                callback.user.doDial()
                callback.close(true)
            }
        },
        Button {
            objectName: "chatButton"
            text: qsTr("Chat")
            visible: callback.user !== null
            onClicked: {
                if (callback.controller)
                    callback.controller.onOpenConversation(callback.user.name)
                callback.close(true)
            }
        }
    ]
}
