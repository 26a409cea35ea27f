import QtQuick
import QtQuick.Controls

// The actions of an entry of the media or file list.
Menu {
    id: menu
    objectName: "assetMenu"

    property var message: null

    signal showInChat()
    signal deleteRequested()
    signal previewRequested()

    MenuItem {
        objectName: "previewItem"
        text: qsTr("Preview")
        onTriggered: menu.previewRequested()
    }
    MenuItem {
        objectName: "openFile"
        text: menu.message && menu.message.fileIsAvailableOffline ? qsTr("Open file") : qsTr("Download and open file")
        onTriggered: ClientController.doOpenFileForChatMessage(menu.message)
    }
    MenuItem {
        objectName: "openFolder"
        text: qsTr("Open folder")
        onTriggered: ClientController.doOpenFolderForChatMessage(menu.message)
    }
    MenuItem {
        objectName: "showInChat"
        text: qsTr("Show in chat")
        onTriggered: menu.showInChat()
    }
    MenuItem {
        objectName: "deleteFile"
        visible: menu.message !== null && menu.message.outbound && menu.message.deletable
        height: visible ? implicitHeight : 0
        text: qsTr("Delete file")
        onTriggered: menu.deleteRequested()
    }
}
