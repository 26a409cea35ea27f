import QtQuick
import "../../roster"

// A contact hit: the roster's own cell, in the style the roster shows, with
// the avatar, the presence and the entry's buttons and menu. Opening it
// records it as a recent result first.
Item {
    id: hit
    objectName: "ContactSearchResultCell"

    // The contact's value wrapper, as the result models hand it out.
    property var payload: null
    // The list the hit stands in and its row there, set by the delegate.
    property ListView listView: null
    property int row: -1
    property bool current: false
    // The flickable whose visible area counts for the view-port manager.
    property Flickable viewPortList: listView
    property var viewPortManager: null
    readonly property var item: payload && payload.item !== undefined ? payload.item : null
    readonly property var cell: cellLoader.item

    signal opening(string name)

    implicitHeight: cell ? cell.height : 35

    Loader {
        id: cellLoader
        width: hit.width
        sourceComponent: RosterController && RosterController.showDetails === true ? detailedCell : plainCell
        onLoaded: {
            item.rosterItemProxy = Qt.binding(() => hit.payload)
            item.isCurrent = Qt.binding(() => hit.current)
            item.viewPortManager = Qt.binding(() => hit.viewPortManager)
            item.viewPort.row = Qt.binding(() => hit.parent)
            item.viewPort.list = Qt.binding(() => hit.viewPortList)
            item.entryOpening.connect(name => hit.opening(name))
        }
    }

    // Entering a cell makes it the current row of its list, leaving it
    // clears the current row.
    Connections {
        target: hit.cell ? hit.cell.mouseArea : null
        function onContainsMouseChanged() {
            if (!hit.listView || hit.row < 0 || account.environment.hasTouchInput)
                return
            if (hit.cell.mouseArea.containsMouse)
                hit.listView.currentIndex = hit.row
            else if (hit.listView.currentIndex === hit.row)
                hit.listView.currentIndex = -1
        }
    }

    Component {
        id: plainCell
        RosterListCell { objectName: "contactHitCell" }
    }

    Component {
        id: detailedCell
        RosterDetailedCell { objectName: "contactHitCell" }
    }
}
