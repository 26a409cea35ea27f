import QtQuick
import QtQuick.Controls
import net.vesmor.theme
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// A glyph of the icon font "Material Icons". Without the text converter's
// code point table the icon's name is drawn, which the font turns into the
// same glyph through its ligatures.
Item {
    id: root

    property string icon: ""
    property color color: VesmorTheme.text2
    property alias font: glyph.font
    property string toolTipText: ""
    property bool hovered: hover.hovered

    implicitWidth: account.environment.hasTouchInput ? 44 : 24
    implicitHeight: implicitWidth

    function glyphFor(name) {
        if (typeof TextConverter !== "undefined" && TextConverter && TextConverter.materialCodePoint)
            return TextConverter.materialCodePoint(name)
        return name
    }

    // The tooltip is the one Qt Quick Controls shares among all items:
    // icons are many in the long lists, and few have a tooltip.
    function updateToolTip() {
        if (hovered && toolTipText !== "" && account.environment.toolTipsEnabled) {
            ToolTip.toolTip.z = Vesmor.ZTooltip
            ToolTip.delay = 1000
            ToolTip.show(toolTipText)
        } else if (ToolTip.visible) {
            ToolTip.hide()
        }
    }

    onHoveredChanged: updateToolTip()
    onToolTipTextChanged: if (hovered) updateToolTip()
    onIconChanged: glyph.text = glyphFor(icon)
    Component.onCompleted: glyph.text = glyphFor(icon)

    Text {
        id: glyph
        objectName: "glyph"
        anchors.centerIn: parent
        font.family: "Material Icons"
        font.pixelSize: Math.max(1, Math.max(root.width, root.height))
        color: root.color
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    // Hovering is tracked only for a tooltip; events pass to the items below.
    HoverHandler {
        id: hover
        enabled: root.toolTipText !== "" && account.environment.toolTipsEnabled
    }
}
