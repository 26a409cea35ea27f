import QtQuick
import QtQuick.Controls
import "../vxComponents"

// The roster pane: the detailed or the plain contact list under the header,
// or a notice with a way out when the filter leaves no rows.
FocusScope {
    id: rosterView
    objectName: "RosterView"

    readonly property bool showDetails: RosterController.showDetails === true
    readonly property var list: listLoader.item

    function openCurrent() {
        const view = listLoader.item
        if (!view || view.currentIndex < 0 || !view.currentItem)
            return
        const name = view.currentItem.entryName
        view.currentIndex = -1
        if (name)
            MainFormController.openRosterEntry(name)
    }

    Rectangle {
        anchors.fill: parent
        color: VesmorTheme.background1
    }

    Loader {
        id: listLoader
        objectName: "rosterListLoader"
        anchors.fill: parent
        focus: true
        sourceComponent: rosterView.showDetails ? detailedList : plainList
    }

    Component {
        id: detailedList
        RosterList {
            id: detailedRoster
            objectName: "rosterDetailedList"
            detailed: true
            delegate: RosterDetailedCell {
                width: detailedRoster.rowWidth
                rosterItemProxy: model.rosterItem
                viewPortManager: RosterController.viewPortManager
            }
            onReturnPressed: rosterView.openCurrent()
        }
    }

    Component {
        id: plainList
        RosterList {
            id: plainRoster
            objectName: "rosterPlainList"
            detailed: false
            delegate: RosterListCell {
                width: plainRoster.rowWidth
                rosterItemProxy: model.rosterItem
                viewPortManager: RosterController.viewPortManager
            }
            onReturnPressed: rosterView.openCurrent()
        }
    }

    Column {
        id: noEntries
        objectName: "noEntries"
        anchors.horizontalCenter: parent.horizontalCenter
        y: (listLoader.item ? listLoader.item.headerHeight : 0) + 30
        visible: listLoader.item !== null && listLoader.item.count === 0
        // Made when first shown: the pane opens on a list with entries.
        Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            active: noEntries.visible || item !== null
            sourceComponent: Column {
                spacing: 10
                Text {
                    objectName: "noEntriesText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("No entries match the current filter")
                    color: VesmorTheme.text2
                }
                LinkButton {
                    objectName: "removeFilterLink"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Remove current filter")
                    onClicked: RosterController.resetRosterFilter()
                }
            }
        }
    }

    Connections {
        target: MainFormController
        function onClearCurrentIndizes() { if (listLoader.item) listLoader.item.currentIndex = -1 }
        function onFocusRosterFilter() { if (listLoader.item) listLoader.item.currentIndex = -1 }
        function onFocusRoster() {
            const view = listLoader.item
            if (!view)
                return
            view.forceActiveFocus()
            view.currentIndex = view.count > 0 ? 0 : -1
        }
    }
}
