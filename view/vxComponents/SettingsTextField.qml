import QtQuick
import QtQuick.Controls

// A settings field that commits its text: 500 ms after the last change,
// when the edit is finished and on Enter. The text it is created with is
// not a change.
TextField {
    id: field

    property bool loaded: false
    property bool committing: false

    signal changed(var text)

    selectByMouse: true

    onTextChanged: {
        if (!loaded) {
            loaded = true
            return
        }
        commitTimer.restart()
    }
    onEditingFinished: if (!committing) changed(text)
    Keys.onReturnPressed: commit()
    Keys.onEnterPressed: commit()

    function commit() {
        commitTimer.stop()
        committing = true
        changed(text)
        // Losing the focus finishes the edit; that is the same commit.
        focus = false
        committing = false
    }

    Timer {
        id: commitTimer
        objectName: "commitTimer"
        interval: 500
        repeat: false
        onTriggered: field.changed(field.text)
    }
}
