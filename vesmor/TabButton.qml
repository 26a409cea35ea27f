import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Universal

// The label is plain text: what a view puts there is shown as it is.
T.TabButton {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 8
    topPadding: 4
    bottomPadding: 4
    hoverEnabled: true

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: control.enabled ? 1.0 : 0.2
        color: control.Universal.foreground
    }

    background: Rectangle {
        implicitWidth: 32
        implicitHeight: 32
        radius: 0
        visible: control.down || control.checked || control.hovered || control.visualFocus
        color: control.down ? control.Universal.listMediumColor : control.Universal.listLowColor
    }
}
