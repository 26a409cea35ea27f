import QtQuick
import net.vesmor.theme
import "."

// One key of the key pad: the key in bold, its letters below.
Rectangle {
    id: key

    property string text: ""
    property string subText: ""
    property color textColor: VesmorTheme.text2
    // A long press emits pressAndHold instead of clicked.
    property bool holdable: false
    readonly property bool darkTheme: VesmorTheme.theme === Vesmor.Dark

    signal clicked()
    signal pressAndHold()

    radius: 3
    color: mouse.pressed ? VesmorTheme.highlightTransparent : "transparent"

    function shaded(value) {
        if (!mouse.containsMouse || !account.environment.isDesktop)
            return value
        return darkTheme ? Qt.lighter(value, 1.4) : Qt.darker(value, 1.4)
    }

    Column {
        anchors.centerIn: parent
        spacing: -5

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: key.text
            font.bold: true
            font.pointSize: VesmorTheme.fontHuge
            fontSizeMode: Text.Fit
            minimumPointSize: 8
            height: Math.max(10, key.height - sub.height)
            width: key.width
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: key.shaded(key.textColor)
        }

        Text {
            id: sub
            anchors.horizontalCenter: parent.horizontalCenter
            text: key.subText
            font.pointSize: VesmorTheme.fontSmaller
            font.letterSpacing: 1
            color: key.shaded(key.textColor)
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: account.environment.isDesktop
        property bool held: false
        onEntered: MainFormController.setOverrideCursor(Qt.PointingHandCursor)
        onExited: MainFormController.restoreOverrideCursor()
        onPressed: held = false
        onPressAndHold: {
            if (!key.holdable)
                return
            held = true
            key.pressAndHold()
        }
        function click() {
            if (held)
                return
            console.debug("NumpadButton clicked:", key.text)
            key.clicked()
        }
        onClicked: click()
        // The second press of a quick double press is a key of its own.
        onDoubleClicked: click()
    }
}
