import QtQuick
import QtQuick.Controls
import "."

// An avatar at full size under the given name.
Popup {
    id: popup
    objectName: "AvatarPopup"

    property string avatarId: ""
    property string name: ""

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 400
    height: parent ? parent.height : 400
    modal: true
    padding: 0
    closePolicy: Popup.CloseOnEscape

    background: Rectangle { color: VesmorTheme.background1 }

    ViewHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: popup.name
        titleFormat: Text.PlainText
        showCloseButton: true
        onCloseButtonClicked: popup.close()
    }

    AvatarComponent {
        objectName: "avatarPopupImage"
        readonly property real side: Math.max(1, Math.min(popup.width - 40, popup.height - header.height - 40))
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: header.bottom
        anchors.topMargin: 20
        width: side
        height: side
        avatarId: popup.avatarId
        clickable: true
        onClicked: popup.close()
    }
}
