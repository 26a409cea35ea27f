import QtQuick
import QtQuick.Controls.Universal

// The box of a check box.
Rectangle {
    id: indicator

    property Item control
    property color checkedColor: VesmorTheme.highlightRed
    readonly property bool partiallyChecked: control !== null && control.checkState === Qt.PartiallyChecked
    readonly property bool checked: control !== null && control.checkState === Qt.Checked
    readonly property bool pressed: control !== null && control.pressed === true
    readonly property bool hovered: control !== null && control.hovered === true

    implicitWidth: 20
    implicitHeight: 20
    radius: 2
    color: control === null || !control.enabled ? "transparent"
         : pressed && !partiallyChecked ? control.Universal.baseMediumColor
         : checked ? checkedColor : "transparent"
    border.width: 1
    border.color: checked ? checkedColor : VesmorTheme.highlightGrey
    opacity: hovered && control.checkState !== Qt.Unchecked ? 0.5 : 1.0

    MaterialIcon {
        objectName: "checkGlyph"
        anchors.centerIn: parent
        width: 20
        height: 20
        icon: "check"
        color: VesmorTheme.text3
        visible: indicator.checked
    }

    Rectangle {
        objectName: "innerSquare"
        anchors.centerIn: parent
        visible: (indicator.hovered && !indicator.pressed) || indicator.partiallyChecked
        width: indicator.partiallyChecked ? parent.width / 2 : parent.width
        height: width
        border.width: indicator.partiallyChecked ? 0 : 1
        border.color: indicator.checkedColor
        color: !indicator.partiallyChecked || indicator.control === null ? "transparent"
             : !indicator.control.enabled ? indicator.control.Universal.baseLowColor
             : indicator.pressed ? indicator.control.Universal.baseMediumColor
             : indicator.hovered ? indicator.control.Universal.baseHighColor
             : indicator.control.Universal.baseMediumHighColor
    }
}
