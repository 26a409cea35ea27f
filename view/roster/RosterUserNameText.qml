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
        if (rosterItem.isPhonebookEntry !== undefined && rosterItem.isPhonebookEntry())
            return rosterItem.firstPhoneNumber
        if (rosterItem.isExtensionSwitch !== undefined && rosterItem.isExtensionSwitch())
            return rosterItem.extension
        if (rosterItem.isGuest !== undefined && rosterItem.isGuest())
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
