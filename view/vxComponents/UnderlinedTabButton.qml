import QtQuick
import QtQuick.Templates as T
import net.vesmor.theme
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// A tab with a line under it while checked.
T.TabButton {
    id: control

    property color underlineColor: VesmorTheme.highlightRed

    padding: 6
    spacing: 6
    hoverEnabled: true
    width: visible ? label.implicitWidth + leftPadding + rightPadding + 10 : 0
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    onClicked: console.debug("UnderlinedTabButton clicked:", text)

    contentItem: Text {
        id: label
        text: control.text
        textFormat: Text.PlainText
        font.pointSize: VesmorTheme.fontBasePointSize
        color: control.hovered ? VesmorTheme.text2 : VesmorTheme.text1
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Item {
        Rectangle {
            objectName: "underline"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 2
            visible: control.checked
            color: control.underlineColor
        }
    }
}
