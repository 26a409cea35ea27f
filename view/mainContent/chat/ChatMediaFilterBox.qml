import QtQuick
import QtQuick.Controls
import "../../vxComponents"

// A filter field for the media or file list: the model's filter follows
// the text 300 ms after the last key.
RoundedTextField {
    id: box
    objectName: "filterBox"

    property var model: null
    readonly property alias delay: delay

    placeholderText: qsTr("Filter...")
    onTextChanged: delay.restart()

    Timer {
        id: delay
        objectName: "filterDelay"
        interval: 300
        onTriggered: {
            if (box.model)
                box.model.filter = box.text
        }
    }
}
