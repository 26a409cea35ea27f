import QtQuick
import "../../vxComponents"

// The file dialog that leads to the crop popup for a roster item's or a
// contact's avatar; created on first use, in the home folder.
Item {
    id: dialogs
    objectName: "AvatarFileDialogs"

    property var rosterItemProxy: null
    property var contactProxy: null
    // How the dialog is opened; a test replaces it to count the openings.
    property var opener: function() { fileDialog.open() }

    function openFileDialog() { opener.call(dialogs) }

    function cropOptions(url) {
        const options = { "imagePath": url }
        if (rosterItemProxy && rosterItemProxy.item)
            options["rosterItemProxy"] = rosterItemProxy
        else if (contactProxy && contactProxy.item)
            options["contactProxy"] = contactProxy
        return options
    }

    LazyFileDialog {
        id: fileDialog
        objectName: "avatarFileDialog"
        selectMultiple: false
        nameFilters: [qsTr("Image files (*.jpg *.png *.jpeg *.gif)")]
        folder: shortcuts["home"] !== undefined ? shortcuts["home"] : ""
        onAccepted: function(folder, urls) {
            if (urls.length > 0)
                MainFormController.openPopup("roster/CropAvatarImagePopup.qml", dialogs.cropOptions(urls[0]))
        }
    }
}
