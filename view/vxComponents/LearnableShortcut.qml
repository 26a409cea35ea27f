import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// One row of the shortcut settings: shows a shortcut's sequence and records
// a new one from the keyboard. Only one row of a page records at a time: the
// page binds generalRecordingState to whether any row records.
RowLayout {
    id: row

    property string defaultSequence: ""
    property alias sequence: displayShortcut.sequence
    property alias nativeText: displayShortcut.nativeText
    property alias name: title.text
    property bool recordingState: false
    property bool generalRecordingState: false
    readonly property var activePhonecall: account.calls && account.calls.activeCall !== undefined
                                           ? account.calls.activeCall.item : null

    signal learned(string sequence)

    objectName: "LearnableShortcut"
    Layout.preferredHeight: 50

    // Letters, digits, function keys and the navigation block; every other
    // key cannot be learned.
    readonly property var keyNames: {
        const names = {}
        for (let c = Qt.Key_A; c <= Qt.Key_Z; ++c)
            names[c] = String.fromCharCode(c)
        for (let d = Qt.Key_0; d <= Qt.Key_9; ++d)
            names[d] = String.fromCharCode(d)
        for (let f = 0; f < 24; ++f)
            names[Qt.Key_F1 + f] = "F" + (f + 1)
        names[Qt.Key_ScrollLock] = "scroll lock"
        names[Qt.Key_Pause] = "pause"
        names[Qt.Key_Insert] = "insert"
        names[Qt.Key_Home] = "home"
        names[Qt.Key_PageUp] = "page up"
        names[Qt.Key_Delete] = "delete"
        names[Qt.Key_End] = "end"
        names[Qt.Key_PageDown] = "page down"
        return names
    }

    function currentText() {
        const text = displayShortcut.nativeText
        return text !== "" && text !== "disabled" ? text : qsTr("Disabled")
    }

    function refreshDisplay() {
        display.text = currentText()
    }

    function startRecording() {
        if (recordingState)
            recordingState = false
        if (generalRecordingState)
            return
        recordingState = true
        display.text = qsTr("Recording...")
        keyInput.forceActiveFocus()
    }

    function cancelRecording() {
        refreshDisplay()
        recordingState = false
    }

    function finishWith(newSequence) {
        keyInput.focus = false
        refreshDisplay()
        learned(newSequence)
        recordingState = false
    }

    function handleKey(event) {
        event.accepted = true
        if (event.key === Qt.Key_Escape) {
            cancelRecording()
            return
        }
        const keyName = keyNames[event.key]
        const modifierHeld = (event.modifiers & (Qt.ShiftModifier | Qt.ControlModifier | Qt.AltModifier
                                                 | Qt.MetaModifier)) !== 0
        if (keyName === undefined && modifierHeld && event.text === "")
            return
        if (keyName === undefined) {
            ToastController.infoQml(row.objectName, qsTr("Invalid Key!"))
            cancelRecording()
            return
        }
        let result = keyName
        if (event.modifiers & Qt.ShiftModifier)
            result = "Shift+" + result
        if (event.modifiers & Qt.AltModifier)
            result = "Alt+" + result
        if (event.modifiers & Qt.ControlModifier)
            result = "Ctrl+" + result
        if (event.modifiers & Qt.MetaModifier)
            result = "Meta+" + result
        finishWith(result)
    }

    onSequenceChanged: refreshDisplay()
    onActivePhonecallChanged: {
        if (recordingState && activePhonecall) {
            refreshDisplay()
            recordingState = false
        }
    }

    // Never triggers: it only turns the sequence into its native text.
    Shortcut {
        id: displayShortcut
        enabled: false
    }

    Label {
        id: title
        Layout.fillWidth: true
        elide: Text.ElideRight
        color: VesmorTheme.text1
    }

    Label {
        id: display
        objectName: "shortcutDisplay"
        text: qsTr("No Shortcut")
        color: VesmorTheme.text1
        Component.onCompleted: if (displayShortcut.sequence !== "") row.refreshDisplay()
    }

    ToolButton {
        id: menuButton
        objectName: "changeShortcutButton"
        Layout.preferredWidth: 24
        Layout.preferredHeight: 24
        ToolTip.text: qsTr("Change shortcut")
        ToolTip.visible: hovered && account.environment.toolTipsEnabled
        ToolTip.delay: 1000
        contentItem: Text {
            text: "keyboard_arrow_down"
            font.family: "Material Icons"
            font.pixelSize: 24
            color: VesmorTheme.highlightRed
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        onClicked: menu.popup(menuButton, 0, 0)

        Menu {
            id: menu
            MenuItem {
                text: qsTr("Change")
                onTriggered: row.startRecording()
            }
            MenuItem {
                text: qsTr("Reset")
                onTriggered: row.finishWith(row.defaultSequence)
            }
            MenuItem {
                text: qsTr("Disable")
                onTriggered: row.learned("disabled")
            }
        }
    }

    TextInput {
        id: keyInput
        objectName: "shortcutKeyInput"
        // Invisible items get no keys: this one is only transparent.
        opacity: 0
        Layout.preferredWidth: 0
        Layout.preferredHeight: 0
        Keys.onPressed: (event) => row.handleKey(event)
        onActiveFocusChanged: {
            if (!activeFocus && row.recordingState)
                row.cancelRecording()
        }
    }
}
