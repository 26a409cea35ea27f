import QtQuick

// Opens the file dialog of the enclosing view, which declares it as
// `fileDialogs`.
ImageButton {
    property string source: "chat"
    property string name: ""

    objectName: "SelectFileOrImageButton"

    onClicked: {
        if (typeof fileDialogs !== "undefined" && fileDialogs)
            fileDialogs.openFileDialog()
    }
}
