import QtQuick
import "../vxComponents"
import "../../js/Globals.js" as Globals

// Picks the user or group to write to and puts the given text into that
// conversation's input.
SelectRosterTargetView {
    id: view
    objectName: "SelectUserGroupTargetView"
    title: qsTr("Select Message recipient")

    property string inputText: ""

    onTargetClicked: function(rosterItem) {
        if (!rosterItem || !rosterItem.item || rosterItem.item.name === "")
            return
        const name = rosterItem.item.name
        // A chat view loaded after this finds the text in the unsent texts.
        if (!Globals.session["Conversations"])
            Globals.session["Conversations"] = {}
        Globals.session["Conversations"][name] = view.inputText
        ChatController.openConversation(name)
        account.conversation.setText(name, view.inputText)
    }
}
