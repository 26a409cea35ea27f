import QtQuick
import QtQuick.Dialogs

// The platform's file dialog as LazyFileDialog opens it: one file, or
// several with selectMultiple.
FileDialog {
    property bool selectMultiple: false

    fileMode: selectMultiple ? FileDialog.OpenFiles : FileDialog.OpenFile
}
