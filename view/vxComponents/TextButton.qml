import QtQuick
import QtQuick.Controls
import net.vesmor.theme
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// An icon or image above or beside a text, with its own hover and press
// colours.
Rectangle {
    id: control

    property int buttonHeight: 24
    property bool buttonEnabled: false
    property bool hoverEnabled: true
    property bool highlightBackground: true
    property color backgroundColor: "transparent"
    property url image
    property real textWidth: label.implicitWidth + 5
    property string tooltip: ""
    property string text: ""
    property color textColor: VesmorTheme.text2
    property string iconName: ""
    property string checkedIconName: iconName
    property string disabledIconName: iconName
    property color iconColor: VesmorTheme.text2
    property color disabledIconColor: VesmorTheme.highlightTransparent
    // How far a disabled button fades; buttons on a coloured card fade less,
    // so that what they offer stays readable.
    property real disabledOpacity: 0.2
    property alias font: label.font
    property alias myTooltip: toolTip
    property bool vertically: true
    property bool checked: false
    property int spacing: 5
    readonly property bool hasImage: String(image) !== "" && iconName === ""
    readonly property bool hasIcon: iconName !== "" && String(image) === ""
    readonly property bool darkTheme: VesmorTheme.theme === Vesmor.Dark

    signal clicked()

    radius: 3
    opacity: buttonEnabled ? 1.0 : disabledOpacity
    color: backgroundColor
    implicitWidth: grid.implicitWidth
    implicitHeight: grid.implicitHeight

    // Colours follow their properties again after a hover or press.
    function restoreColors() {
        control.color = Qt.binding(() => control.backgroundColor)
        label.color = Qt.binding(() => control.textColor)
        glyph.color = Qt.binding(() => control.buttonEnabled ? control.iconColor : control.disabledIconColor)
    }

    function shade(value) {
        return darkTheme ? Qt.lighter(value, 1.4) : Qt.darker(value, 1.4)
    }

    onBackgroundColorChanged: restoreColors()
    onTextColorChanged: restoreColors()
    onIconColorChanged: restoreColors()
    onVisibleChanged: if (!visible) MainFormController.restoreOverrideCursor()

    Connections {
        target: VesmorTheme
        function onThemeChanged() { control.restoreColors() }
    }

    Grid {
        id: grid
        anchors.centerIn: parent
        columns: control.vertically ? 1 : 2
        rows: control.vertically ? 2 : 1
        spacing: control.spacing
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        Image {
            objectName: "image"
            visible: control.hasImage
            width: control.buttonHeight
            height: control.buttonHeight
            source: control.hasImage ? control.image : ""
            fillMode: Image.PreserveAspectFit
        }

        MaterialIcon {
            id: glyph
            objectName: "icon"
            visible: control.hasIcon
            width: control.buttonHeight
            height: control.buttonHeight
            icon: !control.buttonEnabled ? control.disabledIconName
                  : control.checked && control.checkedIconName !== "" ? control.checkedIconName : control.iconName
            color: control.buttonEnabled ? control.iconColor : control.disabledIconColor
        }

        Text {
            id: label
            objectName: "label"
            readonly property bool withGlyph: control.hasIcon || control.hasImage
            visible: text !== ""
            width: Math.min(implicitWidth, control.width > 0 ? control.width : implicitWidth)
            text: control.text
            textFormat: Text.PlainText
            wrapMode: withGlyph ? Text.NoWrap : Text.WrapAnywhere
            elide: Text.ElideMiddle
            horizontalAlignment: Text.AlignHCenter
            font.pointSize: withGlyph ? VesmorTheme.fontSmaller : VesmorTheme.fontBasePointSize
            // A label under an icon that is wider than its button (longer
            // words of other languages) is drawn a little smaller first.
            fontSizeMode: withGlyph ? Text.HorizontalFit : Text.FixedSize
            minimumPointSize: Math.max(1, font.pointSize - 2)
            color: control.textColor
        }
    }

    MouseArea {
        id: mouse
        objectName: "mouseArea"
        anchors.fill: parent
        enabled: control.buttonEnabled
        hoverEnabled: control.hoverEnabled
        // A click ends the tooltip, which would otherwise stay while the
        // pointer rests where the button was.
        onClicked: {
            toolTip.close()
            control.clicked()
        }
        // The second click of a double click arrives as a click as well.
        onDoubleClicked: (event) => event.accepted = false
        onPressed: {
            if (!control.highlightBackground)
                return
            control.color = Qt.colorEqual(control.backgroundColor, "transparent")
                            ? VesmorTheme.highlightTransparent : Qt.lighter(control.backgroundColor, 1.2)
        }
        onReleased: control.restoreColors()
        onCanceled: {
            control.restoreColors()
            MainFormController.restoreOverrideCursor()
        }
        onEntered: {
            MainFormController.setOverrideCursor(Qt.PointingHandCursor)
            if (account.environment.toolTipsEnabled && control.tooltip !== "")
                toolTip.open()
            if (account.environment.isDesktop && control.highlightBackground) {
                control.color = control.shade(control.backgroundColor)
                label.color = control.shade(control.textColor)
                glyph.color = control.shade(control.iconColor)
            }
        }
        onExited: {
            toolTip.close()
            if (account.environment.isDesktop) {
                control.restoreColors()
                MainFormController.restoreOverrideCursor()
            }
        }
    }

    ToolTip {
        id: toolTip
        z: Vesmor.ZTooltip
        delay: 1000
        text: control.tooltip
    }
}
