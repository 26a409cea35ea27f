import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../../vxComponents"

// "All" or one entry of a roster list (groups or teams), by resource name;
// an empty name means all.
ColumnLayout {
    id: selector

    property string name: ""
    property var model: null
    property string allText: ""
    property string emptyText: ""
    property var first: function() { return null }

    signal selected(string name)

    readonly property bool hasEntries: model !== null && model.rowCount() > 0

    onNameChanged: selected(name)
    spacing: 5

    Text {
        objectName: "noEntries"
        visible: !selector.hasEntries
        color: VesmorTheme.text2
        text: selector.emptyText
    }
    RowLayout {
        enabled: selector.hasEntries
        Switch {
            objectName: "allSwitch"
            checked: selector.name === ""
            onToggled: {
                if (checked) {
                    selector.name = ""
                } else {
                    const entry = selector.first()
                    selector.name = entry ? entry.name : ""
                    checked = Qt.binding(function() { return selector.name === "" })
                }
            }
        }
        Text { color: VesmorTheme.text1; text: selector.allText }
    }
    ComboBox {
        id: box
        objectName: "entryBox"
        Layout.fillWidth: true
        visible: selector.name !== ""
        enabled: selector.hasEntries
        model: selector.model
        textRole: "fullName"
        valueRole: "name"
        currentIndex: selector.name !== "" ? indexOfValue(selector.name) : -1
        onActivated: function(index) { selector.name = valueAt(index) }
    }
}
