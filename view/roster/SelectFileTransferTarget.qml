import QtQuick
import "../vxComponents"

// Picks the user or group that receives what the program was asked to open.
SelectRosterTargetView {
    objectName: "SelectFileTransferTargetView"
    title: qsTr("Select file recipient")

    onTargetClicked: function(rosterItem) {
        if (rosterItem && rosterItem.item && rosterItem.item.name !== "")
            ClientController.startFileTransferForFileOpenedWith(rosterItem.item.name)
    }
}
