import QtQuick
import QtQuick.Controls
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// The still image of a door intercom, loaded off the GUI thread through the
// engine's asynchronous image provider, never cached, scaled into the item.
// While loading a busy indicator turns; a failed load shows a red note.
Item {
    id: still
    objectName: "DoorbellStillImage"

    // The intercom's image address (http or https).
    property string source: ""
    readonly property bool failed: image.status === Image.Error

    implicitWidth: 200
    implicitHeight: failed ? errorText.implicitHeight : 200

    Image {
        id: image
        objectName: "doorbellStillImageImage"
        anchors.fill: parent
        asynchronous: true
        cache: false
        fillMode: Image.PreserveAspectFit
        visible: !still.failed
        source: still.source !== "" ? "image://asyncHttp/" + still.source : ""
    }

    BusyIndicator {
        objectName: "doorbellStillImageBusy"
        anchors.centerIn: parent
        running: image.status === Image.Loading
        visible: running
    }

    Text {
        id: errorText
        objectName: "doorbellStillImageError"
        anchors.centerIn: parent
        visible: still.failed
        color: "red"
        text: qsTr("could not load Image")
    }
}
