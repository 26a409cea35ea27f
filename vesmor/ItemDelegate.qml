import QtQuick
import QtQuick.Templates as T

T.ItemDelegate {
    id: control

    property color textColor: VesmorTheme.text1

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    spacing: 12
    padding: 6
    topPadding: 5
    bottomPadding: 7
    hoverEnabled: true
    font.pointSize: VesmorTheme.fontBasePointSize

    contentItem: Text {
        text: control.text
        font: control.font
        textFormat: Text.PlainText
        elide: Text.ElideRight
        visible: control.text
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        opacity: control.enabled ? 1.0 : 0.2
        color: control.textColor
    }

    background: Rectangle {
        visible: control.down || control.highlighted || control.visualFocus || control.hovered
        x: 1
        y: 1
        width: control.width - 2
        height: control.height - 2
        radius: 5
        color: VesmorTheme.highlightBorder
    }
}
