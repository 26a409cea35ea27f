import QtQuick
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// One line of text that scrolls to and fro while it is wider than the item.
// It moves in steps driven by a timer: a running animation would keep the
// processor and the graphics busy.
Item {
    id: root

    property alias text: label.text
    property string icon: ""
    property alias font: label.font
    property color color: VesmorTheme.text1
    property bool centered: false
    readonly property real startX: icon !== "" ? height : 0
    readonly property bool fits: label.implicitWidth <= width - startX
    readonly property alias textX: label.x
    property bool forward: true
    property int pause: 0

    width: parent ? parent.width : 0
    height: label.implicitHeight
    clip: true

    function reset() {
        startTimer.stop()
        stepTimer.stop()
        forward = true
        pause = 0
        label.anchors.left = undefined
        label.x = Qt.binding(() => root.centered && root.fits ? (root.width - root.startX - label.implicitWidth) / 2
                                                                + root.startX
                                                              : root.startX)
    }

    function update() {
        if (fits) {
            reset()
        } else {
            stepTimer.stop()
            reset()
            startTimer.restart()
        }
    }

    function step() {
        if (pause > 0) {
            --pause
            return
        }
        const end = width - label.implicitWidth
        label.x = label.x + (forward ? -25 : 25)
        if ((forward && label.x <= end) || (!forward && label.x >= 0)) {
            forward = !forward
            pause = 2
        }
    }

    onWidthChanged: update()
    onTextChanged: update()
    Component.onCompleted: update()

    MaterialIcon {
        objectName: "icon"
        visible: root.icon !== ""
        width: root.height
        height: root.height
        icon: root.icon
        color: root.color
        glyphSize: Math.max(1, root.height - 5)
    }

    Text {
        id: label
        objectName: "label"
        color: root.color
        textFormat: Text.PlainText
        wrapMode: Text.NoWrap
    }

    Timer {
        id: startTimer
        objectName: "startTimer"
        interval: 2000
        repeat: false
        onTriggered: {
            if (root.fits)
                return
            label.x = root.startX
            stepTimer.start()
        }
    }

    Timer {
        id: stepTimer
        objectName: "stepTimer"
        interval: 750
        repeat: true
        onTriggered: root.step()
    }
}
