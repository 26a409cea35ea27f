import QtQuick
import "vxComponents"

// The login pane: shows the login view the login controller names, with
// the client's version in small type at the lower left corner.
Item {
    id: pane
    objectName: "LoginPane"

    Loader {
        id: viewLoader
        objectName: "loginViewLoader"
        anchors.fill: parent
        source: "auth/" + LoginController.view + ".qml"
    }

    Text {
        objectName: "loginVersion"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 8
        font.pointSize: VesmorTheme.fontSmaller
        color: VesmorTheme.text2
        text: PlatformController.appDisplayVersion
    }
}
