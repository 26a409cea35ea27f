import QtQuick
import "."

// The status icon that a roster entry publishes, in its status colour.
MaterialIcon {
    id: indicator

    property var entry: null
    readonly property bool hasController: ProfileController !== null
    readonly property int theme: VesmorTheme.theme
    // A status colour in the theme as it is now: the purple one differs by
    // theme, and the theme is passed on so that a switch of it reads the
    // colour again.
    function statusColour(color, theme) { return ProfileController.getColor(color) }

    icon: entry && hasController ? ProfileController.getIcon(entry.statusIcon) : ""
    color: entry && hasController ? statusColour(entry.statusColor, theme) : VesmorTheme.text2
    visible: icon !== ""
    width: 16
    height: 16
}
