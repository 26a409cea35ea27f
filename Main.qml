import QtQuick
import QtQuick.Controls

// The invisible root window: it opens the main window and runs the user's
// script. The main window controller finds the main window through mainForm.
ApplicationWindow {
    id: root

    property QtObject mainForm: null

    objectName: UILoader.mainWindowObjectName
    visible: false

    Loader {
        id: scriptLoader
    }

    Component.onCompleted: {
        mainForm = UILoader.openWindow("view/MainForm.qml")
        if (UserScript !== "" && UserScript !== null) {
            console.log("Loading Script file: " + UserScript)
            scriptLoader.source = UserScript
        }
    }
}
