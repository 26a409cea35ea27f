import QtQuick

// Tracks hovering over the icon it fills, for the icon's tooltip; events
// pass to the items below.
Item {
    id: area

    anchors.fill: parent

    HoverHandler {
        enabled: area.parent.toolTipText !== "" && account.environment.toolTipsEnabled
        onHoveredChanged: area.parent.hovered = hovered
    }
}
