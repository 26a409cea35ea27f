import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Universal
import net.vesmor.theme

T.Switch {
    id: control

    property bool useSystemFocusVisuals: true
    property alias wrapMode: label.wrapMode

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    padding: 5
    spacing: 8
    font.pointSize: VesmorTheme.fontBasePointSize

    Universal.theme: VesmorTheme.theme === Vesmor.Light ? Universal.Light : Universal.Dark
    Universal.accent: VesmorTheme.highlightRed
    Universal.background: VesmorTheme.background1
    Universal.foreground: VesmorTheme.text1

    onCheckedChanged: console.debug("Switch toggled:", text !== "" ? text : objectName)

    indicator: Item {
        implicitWidth: 38
        implicitHeight: 20
        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding : control.leftPadding)
                        : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2

        Rectangle {
            objectName: "switchTrack"
            width: 38
            height: 20
            radius: 10
            border.width: 2
            opacity: control.hovered && control.checked && !control.pressed
                     ? (VesmorTheme.theme === Vesmor.Light ? 0.7 : 0.9) : 1.0
            color: !control.enabled ? "transparent"
                 : control.pressed ? control.Universal.baseMediumColor
                 : control.checked ? control.Universal.accent : "transparent"
            border.color: !control.enabled ? control.Universal.baseLowColor
                        : control.checked && !control.pressed ? control.Universal.accent
                        : control.hovered && !control.checked && !control.pressed ? control.Universal.baseHighColor
                        : control.Universal.baseMediumColor
        }

        Rectangle {
            objectName: "switchKnob"
            width: 10
            height: 10
            radius: 5
            y: (parent.height - height) / 2
            x: Math.max(5, Math.min(23, control.visualPosition * parent.width - 5))
            color: !control.enabled ? control.Universal.baseLowColor
                 : control.pressed || control.checked ? control.Universal.chromeWhiteColor
                 : control.hovered && !control.checked ? control.Universal.baseHighColor
                 : control.Universal.baseMediumHighColor
            Behavior on x {
                enabled: !control.pressed
                SmoothedAnimation { velocity: 200 }
            }
        }
    }

    contentItem: Text {
        id: label
        leftPadding: control.indicator && !control.mirrored ? control.indicator.width + control.spacing : 0
        rightPadding: control.indicator && control.mirrored ? control.indicator.width + control.spacing : 0
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        elide: Text.ElideRight
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        visible: control.text
        verticalAlignment: Text.AlignVCenter
        opacity: control.enabled ? 1.0 : 0.2
        color: control.Universal.foreground
    }
}
