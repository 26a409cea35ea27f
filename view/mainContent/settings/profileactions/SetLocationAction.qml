import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../../vxComponents"

// The location to switch to, picked by display name from a filtered list.
ColumnLayout {
    id: page
    readonly property var action: ProfileController.selectedProfileAction
    readonly property var locations: account.locations.allLocationsProxyModel !== undefined
                                     ? account.locations.allLocationsProxyModel : null

    function choose(name) {
        if (page.action)
            page.action.location = name
    }

    SettingsHeadline { text: qsTr("Target location") }
    Text {
        objectName: "chosenLocation"
        color: page.action && page.action.location !== "" ? VesmorTheme.text1 : VesmorTheme.textPlaceholder
        text: page.action && page.action.location !== "" ? page.action.location : qsTr("No location selected")
    }
    TextField {
        id: filterField
        objectName: "locationFilter"
        Layout.fillWidth: true
        placeholderText: qsTr("Filter")
        onTextEdited: filterTimer.restart()
        Keys.onDownPressed: { list.forceActiveFocus(); list.currentIndex = 0 }
        Timer {
            id: filterTimer
            interval: 300
            onTriggered: if (page.locations) page.locations.filter = filterField.text
        }
    }
    Text {
        objectName: "noLocations"
        visible: list.count === 0
        color: VesmorTheme.text2
        text: qsTr("No locations available")
    }
    ListView {
        id: list
        objectName: "locationList"
        Layout.fillWidth: true
        Layout.preferredHeight: 200
        clip: true
        model: page.locations
        highlight: Rectangle { color: VesmorTheme.highlightHover }
        Keys.onReturnPressed: if (currentItem) page.choose(currentItem.locationName)
        Keys.onUpPressed: {
            if (currentIndex <= 0)
                filterField.forceActiveFocus()
            else
                decrementCurrentIndex()
        }
        delegate: ItemDelegate {
            required property string displayName
            readonly property string locationName: displayName
            width: ListView.view.width
            contentItem: Text { color: VesmorTheme.text1; text: displayName }
            onClicked: page.choose(displayName)
        }
    }
}
