import QtQuick
import QtQuick.Layouts
import "../../vesmor"
import "../vxComponents"

// Picks the location to log in to from all the user may use, filtered by
// name. A row chooses once; the popup then closes.
FullsizePopup {
    id: popup

    readonly property var locations: account.locations
    readonly property var proxy: account.locations.allLocationsProxyModel
    property bool chosen: false

    objectName: "selectLocationPopup"

    function choose(name) {
        if (chosen)
            return
        chosen = true
        locations.doLocationChange(name)
        popup.close()
    }

    function focusSelectLocation() {
        locationList.forceActiveFocus()
        locationList.currentIndex = 0
    }

    function focusSelectLocationFilter() { filterField.forceActiveFocus() }

    onOpened: {
        chosen = false
        locations.doRequestAllLocations()
        proxy.filter = ""
        filterField.forceActiveFocus()
    }
    onClosed: {
        proxy.filter = ""
        filterField.text = ""
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ViewHeader {
            Layout.fillWidth: true
            title: qsTr("Select a Location")
            showCloseButton: true
            radius: MainFormController.appState === "miniMode" ? 0 : 10
            onCloseButtonClicked: popup.close()
        }

        RoundedTextField {
            id: filterField
            objectName: "locationFilter"
            Layout.fillWidth: true
            Layout.margins: 10
            placeholderText: qsTr("Filter")
            onTextChanged: filterTimer.restart()
            Keys.onDownPressed: popup.focusSelectLocation()
        }

        Timer {
            id: filterTimer
            objectName: "locationFilterTimer"
            interval: 300
            onTriggered: popup.proxy.filter = filterField.text
        }

        VxListView {
            id: locationList
            objectName: "locationList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: popup.proxy
            currentIndex: 0
            Keys.onReturnPressed: if (currentItem) popup.choose(currentItem.locationName)
            Keys.onEnterPressed: if (currentItem) popup.choose(currentItem.locationName)
            Keys.onUpPressed: {
                if (currentIndex === 0)
                    popup.focusSelectLocationFilter()
                else
                    decrementCurrentIndex()
            }
            delegate: Rectangle {
                id: row

                required property int index
                required property var location
                readonly property string locationName: location.item ? location.item.name : ""

                objectName: "locationRow"
                width: ListView.view.width
                height: 48
                color: ListView.isCurrentItem || area.containsMouse ? VesmorTheme.highlightHover
                                                                    : (index % 2 ? VesmorTheme.background1
                                                                                 : VesmorTheme.background2)

                Text {
                    objectName: "locationText"
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    color: VesmorTheme.text1
                    text: row.location.item ? row.location.item.displayName : ""
                }

                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    onEntered: locationList.currentIndex = row.index
                    onClicked: popup.choose(row.locationName)
                }
            }
        }
    }
}
