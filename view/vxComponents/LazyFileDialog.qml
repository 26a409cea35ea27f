import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import net.vesmor.theme

// Creates the platform's file or folder dialog only when it is opened:
// dialogs created up front lock up and slow down some systems. The dialog
// documents (and with them Qt Quick's dialog module and its libraries) are
// loaded at the first open, not with the view that holds this item.
Item {
    id: lazy

    property bool selectFolder: false
    property var nameFilters: []
    property bool selectMultiple: false
    property var dialogObject: null
    property url folder
    property var openFileDialog: open
    readonly property var shortcuts: UILoader.writableLocations()

    signal accepted(var folder, var urls)
    signal rejected()

    function open(propertiesMap) {
        destroyDialog(0)
        const parentWindow = typeof mainWindow !== "undefined" ? mainWindow : lazy
        const properties = {}
        // Without a folder of its own, or in one that does not exist (no
        // downloads folder in a new account), the dialog would start in the
        // program's working folder: the user's home instead.
        if (String(folder) !== "" && UILoader.isExistingFolder(folder))
            properties["currentFolder"] = folder
        else if (shortcuts.home !== undefined)
            properties["currentFolder"] = shortcuts.home
        if (!selectFolder) {
            properties["selectMultiple"] = selectMultiple
            properties["nameFilters"] = nameFilters
        }
        for (const key in propertiesMap)
            properties[key] = propertiesMap[key]
        const component = dialogComponent(selectFolder)
        const dialog = component ? component.createObject(parentWindow, properties) : null
        if (!dialog)
            return
        dialogObject = dialog
        dialog.accepted.connect(onDialogAccepted)
        dialog.rejected.connect(onDialogRejected)
        dialog.open()
        dressDialog(lazy.Overlay.overlay)
    }

    // The dialog Qt Quick builds itself takes its colours from the
    // application palette (which follows the theme) and from the controls
    // style the window gives a popup (which it does not hand on to this
    // one), and paints its path bar plain white in any theme: it gets the
    // window's style colours and the bar the theme's colour here.
    function pathBarIn(item) {
        if (!item)
            return null
        if (item.upButton !== undefined && item.buttonDelegate !== undefined && item.background)
            return item
        const children = item.children !== undefined ? item.children : []
        for (let i = 0; i < children.length; ++i) {
            const found = pathBarIn(children[i])
            if (found)
                return found
        }
        return null
    }

    function dressDialog(overlay) {
        const popups = overlay ? overlay.children : []
        for (let i = 0; i < popups.length; ++i) {
            const bar = pathBarIn(popups[i])
            if (!bar)
                continue
            const popup = popups[i]
            // Opened from a popup (the action editor, the audio settings),
            // the dialog stands over it, not under it where no press
            // reaches it.
            popup.z = Vesmor.ZContextMenu
            popup.Universal.theme = Qt.binding(() => VesmorTheme.theme === Vesmor.Light ? Universal.Light
                                                                                       : Universal.Dark)
            popup.Universal.accent = Qt.binding(() => VesmorTheme.highlightRed)
            popup.Universal.background = Qt.binding(() => VesmorTheme.background1)
            popup.Universal.foreground = Qt.binding(() => VesmorTheme.text1)
            bar.background.color = Qt.binding(() => VesmorTheme.background2)
        }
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
        // An open dialog destroyed as it is would leave its window behind.
        if (dialog.visible)
            dialog.close()
        dialog.destroy(delay)
    }

    property Component fileDialogComponent: null
    property Component folderDialogComponent: null

    function dialogComponent(folder) {
        if (folder && !folderDialogComponent)
            folderDialogComponent = Qt.createComponent(Qt.resolvedUrl("PlatformFolderDialog.qml"), lazy)
        else if (!folder && !fileDialogComponent)
            fileDialogComponent = Qt.createComponent(Qt.resolvedUrl("PlatformFileDialog.qml"), lazy)
        const component = folder ? folderDialogComponent : fileDialogComponent
        if (component.status !== Component.Ready) {
            console.warn("Could not load the file dialog:", component.errorString())
            return null
        }
        return component
    }
}
