import QtQuick
import QtQuick.Dialogs

// Creates the platform's file or folder dialog only when it is opened:
// dialogs created up front lock up and slow down some systems.
Item {
    id: lazy

    property bool selectFolder: false
    property var nameFilters: []
    property bool selectMultiple: false
    property var dialogObject: null
    property url folder
    property var openFileDialog: open
    readonly property var shortcuts: typeof UILoader !== "undefined" ? UILoader.writableLocations() : ({})

    signal accepted(var folder, var urls)
    signal rejected()

    function open(propertiesMap) {
        destroyDialog(0)
        const parentWindow = typeof mainWindow !== "undefined" ? mainWindow : lazy
        const properties = {}
        if (String(folder) !== "")
            properties["currentFolder"] = folder
        if (!selectFolder) {
            properties["fileMode"] = selectMultiple ? FileDialog.OpenFiles : FileDialog.OpenFile
            properties["nameFilters"] = nameFilters
        }
        for (const key in propertiesMap)
            properties[key] = propertiesMap[key]
        const dialog = (selectFolder ? folderDialogComponent : fileDialogComponent).createObject(parentWindow,
                                                                                                 properties)
        if (!dialog)
            return
        dialogObject = dialog
        dialog.accepted.connect(onDialogAccepted)
        dialog.rejected.connect(onDialogRejected)
        dialog.open()
    }

    function close() {
        if (dialogObject)
            dialogObject.close()
    }

    function onDialogAccepted() {
        if (!dialogObject) {
            rejected()
            return
        }
        const files = selectFolder ? [dialogObject.selectedFolder] : dialogObject.selectedFiles
        accepted(dialogObject.currentFolder, files)
        destroyDialog(1000)
    }

    function onDialogRejected() {
        rejected()
        destroyDialog(1000)
    }

    function destroyDialog(delay) {
        if (!dialogObject)
            return
        const dialog = dialogObject
        dialogObject = null
        dialog.accepted.disconnect(onDialogAccepted)
        dialog.rejected.disconnect(onDialogRejected)
        dialog.destroy(delay)
    }

    Component {
        id: fileDialogComponent
        FileDialog { }
    }

    Component {
        id: folderDialogComponent
        FolderDialog { }
    }
}
