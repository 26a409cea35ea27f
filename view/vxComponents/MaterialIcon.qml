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
    // The glyph's size; by default the icon's.
    property real glyphSize: Math.max(1, Math.max(width, height))
    property string toolTipText: ""
    property bool hovered: false
    // Tracks hovering for the tooltip; made when the icon first has a
    // tooltip text: icons are many in the long lists, and few have one.
    property var hoverHandler: null

    implicitWidth: account.environment.hasTouchInput ? 44 : 24
    implicitHeight: implicitWidth

    // No name, no glyph (the table's "ERR" for it is not in the icon font:
    // laying it out loaded a fallback font for each size, even hidden).
    function glyphFor(name) {
        if (name === "")
            return ""
        // Read once: each read of a context property resolves its name anew.
        const converter = TextConverter
        if (converter && converter.materialCodePoint)
            return converter.materialCodePoint(name)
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

    function trackHover() {
        if (!hoverHandler && toolTipText !== "")
            hoverHandler = Qt.createComponent("MaterialIconHover.qml", root).createObject(root)
    }

    onHoveredChanged: updateToolTip()
    onToolTipTextChanged: {
        trackHover()
        if (hovered)
            updateToolTip()
    }
    onIconChanged: glyph.text = glyphFor(icon)
    Component.onCompleted: {
        glyph.text = glyphFor(icon)
        trackHover()
    }

    Text {
        id: glyph
        objectName: "glyph"
        anchors.centerIn: parent
        font.family: "Material Icons"
        // Every icon is laid out at one size of the font and scaled to its
        // own: each size of a font is an engine that fontconfig matches and
        // loads, several milliseconds each the first time; the glyphs are
        // drawn from the same distance fields either way.
        font.pixelSize: 24
        scale: root.glyphSize / 24
        // Plain text by this folder's Text, centred by its anchors: a
        // text's alignments and format are bindings here, run in each of the
        // many icons of the long lists.
        color: root.color
    }
}
