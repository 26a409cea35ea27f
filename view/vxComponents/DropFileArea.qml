import QtQuick
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// Takes files dropped on the item. Holding a drag over it for a moment
// raises the main window, so that files can be dragged onto a covered
// window.
Item {
    id: area

    property string dropText: ""

    signal fileDropped(var urls)

    function raiseWindow() {
        if (typeof mainWindow === "undefined")
            return
        mainWindow.requestActivate()
        mainWindow.raise()
    }

    DropArea {
        id: drop
        objectName: "dropArea"
        anchors.fill: parent
        enabled: area.enabled
        onEntered: raiseTimer.start()
        onExited: raiseTimer.stop()
        onDropped: (event) => {
            if (!event.hasUrls)
                return
            area.raiseWindow()
            raiseTimer.stop()
            area.fileDropped(event.urls)
        }
    }

    Timer {
        id: raiseTimer
        objectName: "raiseTimer"
        interval: 800
        repeat: false
        onTriggered: area.raiseWindow()
    }

    Rectangle {
        objectName: "overlay"
        anchors.fill: parent
        visible: drop.containsDrag
        color: Qt.rgba(VesmorTheme.background1.r, VesmorTheme.background1.g, VesmorTheme.background1.b, 0.8)

        Text {
            anchors.centerIn: parent
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: area.dropText
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: VesmorTheme.text1
        }
    }
}
