import QtQuick
import "."

// The twelve keys of a telephone; a long press on "0" gives "+".
Item {
    id: numpad
    objectName: "Numpad"

    signal buttonClicked(string text)

    readonly property var keys: [
        ["1", ""], ["2", "ABC"], ["3", "DEF"],
        ["4", "GHI"], ["5", "JKL"], ["6", "MNO"],
        ["7", "PQRS"], ["8", "TUV"], ["9", "WXYZ"],
        ["*", ""], ["0", "+"], ["#", ""]
    ]

    Grid {
        anchors.fill: parent
        columns: 3
        rows: 4
        spacing: 0

        Repeater {
            model: numpad.keys
            NumpadButton {
                required property var modelData
                objectName: "numpadKey_" + modelData[0]
                width: numpad.width / 3
                height: numpad.height / 4
                text: modelData[0]
                subText: modelData[1]
                holdable: text === "0"
                onClicked: numpad.buttonClicked(text)
                onPressAndHold: numpad.buttonClicked("+")
            }
        }
    }
}
