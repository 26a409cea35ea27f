import QtQuick
import QtQuick.Controls
import "../vxComponents"

// The recent locations to choose from, under the roster header's location
// link that made the menu.
Menu {
    id: menu
    objectName: "locationMenu"

    // The location link and the header (a RosterHeader) it is in.
    property Item link: null
    property Item header: null

    y: link ? link.height : 0

    Repeater {
        model: menu.header && menu.header.hasLocations ? LocationsController.recentLocations : null
        MenuItem {
            required property int index
            required property var model
            objectName: "locationEntry"
            text: model.display
            checkable: true
            checked: index === LocationsController.recentLocationIndex
            onTriggered: LocationsController.recentLocationIndex = index
        }
    }
}
