import QtQuick
import "../../vxComponents"

// The file chooser for files to send, opened in the upload folder; the
// folder of the last choice becomes the next upload folder.
Item {
    id: dialogs

    signal filesChosen(var urls)

    function openFileDialog() {
        // A file URL already; without one the dialog starts in the home folder.
        chooser.folder = ClientController.filetransferUploadFolder
        chooser.open()
    }

    LazyFileDialog {
        id: chooser
        objectName: "fileChooser"
        selectMultiple: true
        onAccepted: (folder, urls) => {
            if (String(folder) !== "")
                ClientController.filetransferUploadFolder = String(folder)
            dialogs.filesChosen(urls)
        }
    }
}
