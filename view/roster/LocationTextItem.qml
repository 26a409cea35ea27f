import QtQuick
import "../vxComponents"

// A roster user's location, else where the user is available.
Text {
    id: locationText
    objectName: "LocationTextItem"

    property var rosterItem: null
    readonly property int clientState: rosterItem && rosterItem.clientState !== undefined
                                       && rosterItem.clientState.item ? rosterItem.clientState.item.type : 0
    readonly property int phoneState: rosterItem && rosterItem.phoneState !== undefined
                                      && rosterItem.phoneState.item ? rosterItem.phoneState.item.type : 0

    text: {
        // Recomputed on client and phone state changes.
        const unused = phoneState
        if (!rosterItem || rosterItem.location === undefined)
            return ""
        if (rosterItem.location !== "")
            return rosterItem.location
        if (clientState === 3)
            return qsTr("Available on personal computer")
        if (clientState === 4)
            return qsTr("Available on mobile device")
        return ""
    }
    textFormat: Text.PlainText
    color: VesmorTheme.text2
    elide: Text.ElideRight
}
