import QtQuick
import "../vxComponents"

// The entry's full name; with the number shown, followed by its number in
// parentheses (a phonebook entry's first number, an extension switch's
// extension, "Guest" for a guest, else the phone number).
Text {
    id: nameText
    objectName: "RosterUserNameText"

    property var rosterItem: null
    property bool showNumber: false
    readonly property string number: {
        if (!rosterItem)
            return ""
        // The kind from the entry's properties: calls of its test functions
        // make objects for the engine's collector in every row.
        if (rosterItem.entryIsPhonebook === true)
            return rosterItem.firstPhoneNumber
        if (rosterItem.entryIsExtensionSwitch === true)
            return rosterItem.extension
        if (rosterItem.entryIsGuest === true)
            return qsTr("Guest")
        return rosterItem.phoneNumber !== undefined ? rosterItem.phoneNumber : ""
    }

    text: {
        const name = rosterItem ? rosterItem.fullName : ""
        return showNumber && number !== "" ? name + " (" + number + ")" : name
    }
    textFormat: Text.PlainText
    color: VesmorTheme.text1
    elide: Text.ElideRight
    maximumLineCount: 1
}
