import QtQuick
import QtQuick.Controls

ToastPopup {
    readonly property string fileUrl: toastItem ? toastItem.options["fileUrl"] : ""

    Button {
        objectName: "openFileButton"
        text: qsTr("Open file directly")
        onClicked: ClientController.doOpenFile(fileUrl)
    }
    Button {
        objectName: "openFolderButton"
        text: qsTr("Open folder")
        onClicked: ClientController.doOpenFolder(fileUrl)
    }
}
