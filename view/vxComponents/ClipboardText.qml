import QtQuick

// Puts a text on the clipboard: created for one copy and destroyed after.
TextEdit {
    visible: false
    textFormat: TextEdit.PlainText

    function copyAll() {
        selectAll()
        copy()
    }
}
