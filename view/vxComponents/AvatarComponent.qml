import QtQuick
import QtQuick.Controls
import net.vesmor.theme

// A contact's avatar from the avatar image provider, drawn at the item's own
// size: the contact's avatar, else the given avatar id, else the fallback.
Item {
    id: avatar

    property var contact: null
    property string avatarId: ""
    property string fallbackId: ""
    property string tooltipText: ""
    property bool clickable: false
    readonly property string shownId: {
        if (contact && contact.avatarId)
            return contact.avatarId
        if (avatarId !== "")
            return avatarId
        if (fallbackId !== "")
            return fallbackId
        return VesmorTheme.theme === Vesmor.Dark ? "dark-person-icon" : "light-person-icon"
    }
    property alias status: image.status

    signal clicked()

    // The one tooltip that Qt Quick Controls shares among all items, shown
    // while the pointer rests on the avatar: an avatar sits in every row of
    // the long lists, and few have a tooltip.
    function updateToolTip() {
        if (mouse.containsMouse && tooltipText !== "") {
            ToolTip.delay = 1000
            ToolTip.timeout = 2000
            ToolTip.show(tooltipText)
        } else if (ToolTip.visible) {
            ToolTip.hide()
        }
    }

    onTooltipTextChanged: if (mouse.containsMouse) updateToolTip()

    width: 30
    height: 30

    Image {
        id: image
        objectName: "avatarImage"
        anchors.fill: parent
        source: "image://avatar/" + avatar.shownId
        sourceSize.width: avatar.width
        sourceSize.height: avatar.height
        cache: false
        smooth: false
        asynchronous: false
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: avatar.tooltipText !== ""
        // Takes the click only where the avatar does something with it:
        // elsewhere (the rows of the lists) it belongs to the item beneath.
        acceptedButtons: avatar.clickable ? Qt.LeftButton : Qt.NoButton
        cursorShape: avatar.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: avatar.clicked()
        onContainsMouseChanged: avatar.updateToolTip()
    }
}
