import QtQuick
import "../../vxComponents"

// One entry of the settings menu.
Rectangle {
    id: item

    property string title: ""
    property bool active: false
    property bool isHovered: false
    // The settings menu drawer that contains the entry.
    property var menuDrawer: null

    signal menuItemClicked()

    width: parent ? parent.width : 0
    height: 44
    color: isHovered ? VesmorTheme.highlightHover : active ? VesmorTheme.background3 : VesmorTheme.background1

    Text {
        objectName: "title"
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: item.title
        elide: Text.ElideRight
        color: VesmorTheme.text1
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: !account.environment.hasTouchInput
        onEntered: {
            item.isHovered = true
            if (containsMouse)
                MainFormController.setOverrideCursor(Qt.PointingHandCursor)
        }
        onExited: {
            item.isHovered = false
            if (!containsMouse)
                MainFormController.setOverrideCursor(Qt.OpenHandCursor)
        }
        onClicked: {
            item.menuItemClicked()
            if (item.menuDrawer)
                item.menuDrawer.close()
        }
    }
}
