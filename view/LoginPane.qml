import QtQuick

// The login pane: shows the login view the login controller names.
Item {
    id: pane
    objectName: "LoginPane"

    Loader {
        id: viewLoader
        objectName: "loginViewLoader"
        anchors.fill: parent
        source: typeof LoginController !== "undefined" ? "auth/" + LoginController.view + ".qml" : ""
    }
}
