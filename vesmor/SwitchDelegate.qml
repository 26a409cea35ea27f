import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Universal

// The label is plain text: what a view puts there is shown as it is.
T.SwitchDelegate {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    spacing: 12
    padding: 6
    hoverEnabled: true

    indicator: Text {
        x: control.width - width - control.rightPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        text: control.checked ? "toggle_on" : "toggle_off"
        font.family: "Material Icons"
        textFormat: Text.PlainText
        font.pixelSize: 24
        color: control.Universal.foreground
    }

    contentItem: Text {
        rightPadding: control.indicator ? control.indicator.width + control.spacing : 0
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        opacity: control.enabled ? 1.0 : 0.2
        color: control.Universal.foreground
    }

    background: Rectangle {
        visible: control.down || control.highlighted || control.visualFocus || control.hovered
        color: control.down ? control.Universal.listMediumColor : control.Universal.listLowColor
    }
}
