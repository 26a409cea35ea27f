import QtQuick
import "."

// The status icon that a roster entry publishes, in its status colour.
MaterialIcon {
    id: indicator

    property var entry: null
    readonly property bool hasController: typeof ProfileController !== "undefined" && ProfileController !== null

    icon: entry && hasController ? ProfileController.getIcon(entry.statusIcon) : ""
    color: entry && hasController ? ProfileController.getColor(entry.statusColor) : VesmorTheme.text2
    visible: icon !== ""
    width: 16
    height: 16
}
