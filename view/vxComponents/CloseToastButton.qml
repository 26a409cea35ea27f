import QtQuick
import QtQuick.Controls
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// The close button of a toast bar: the icon "close" in highlightRed, or
// where the red does not read on the bar (the green of a success, the red
// of an error) in the bar's text colour.
ToolButton {
    id: button

    // The colour of the bar the button sits on: the toast's.
    property color barColor: typeof toast !== "undefined" && toast && toast.item ? toast.item.color : "transparent"
    readonly property color markColor: Qt.colorEqual(barColor, VesmorTheme.highlightRed) ? VesmorTheme.text3
                                     : Qt.colorEqual(barColor, VesmorTheme.highlightGreen) ? VesmorTheme.darkGrey
                                     : VesmorTheme.highlightRed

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
        color: button.markColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
