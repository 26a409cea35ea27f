import QtQuick
import "../../vxComponents"

// The file chooser for files to send, opened in the upload folder; the
// folder of the last choice becomes the next upload folder.
Item {
    id: dialogs

    signal filesChosen(var urls)

    function openFileDialog() {
        chooser.folder = ClientController.filetransferUploadFolder !== ""
                ? "file://" + ClientController.filetransferUploadFolder : ""
        chooser.open()
    }

    LazyFileDialog {
        id: chooser
        objectName: "fileChooser"
        selectMultiple: true
        onAccepted: (folder, urls) => {
            const path = String(folder).replace(/^file:\/\//, "")
            if (path !== "")
                ClientController.filetransferUploadFolder = path
            dialogs.filesChosen(urls)
        }
    }
}
