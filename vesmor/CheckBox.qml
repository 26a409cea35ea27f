import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Universal

T.CheckBox {
    id: control

    property bool useSystemFocusVisuals: true
    property alias checkedColor: indicatorBox.checkedColor

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    padding: 6
    spacing: 8

    indicator: Rectangle {
        id: indicatorBox
        property color checkedColor: VesmorTheme.highlightRed
        implicitWidth: 20
        implicitHeight: 20
        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding : control.leftPadding)
                        : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: 3
        color: control.checkState === Qt.Unchecked ? "transparent" : checkedColor
        border.width: 1
        border.color: control.checkState === Qt.Unchecked ? VesmorTheme.highlightGrey : checkedColor
        opacity: control.enabled ? 1.0 : 0.2
        Text {
            anchors.centerIn: parent
            visible: control.checkState !== Qt.Unchecked
            text: control.checkState === Qt.PartiallyChecked ? "remove" : "check"
            font.family: "Material Icons"
            textFormat: Text.PlainText
            font.pixelSize: 16
            color: VesmorTheme.text3
        }
    }

    contentItem: Text {
        leftPadding: control.indicator && !control.mirrored ? control.indicator.width + control.spacing : 0
        rightPadding: control.indicator && control.mirrored ? control.indicator.width + control.spacing : 0
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        elide: Text.ElideRight
        visible: control.text
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        opacity: control.enabled ? 1.0 : 0.2
        color: control.Universal.foreground
    }
}
