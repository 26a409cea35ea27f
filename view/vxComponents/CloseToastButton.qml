import QtQuick
import QtQuick.Controls
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// The close button of a toast bar: the icon "close" in highlightRed.
ToolButton {
    id: button

    objectName: "closeButton"
    implicitWidth: 24
    implicitHeight: 24
    padding: 0
    ToolTip.text: qsTr("Close")
    ToolTip.visible: hovered && account.environment.toolTipsEnabled
    ToolTip.delay: 1000
    background: Item {}
    contentItem: Text {
        text: "close"
        font.family: "Material Icons"
        font.pixelSize: 20
        color: VesmorTheme.highlightRed
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
