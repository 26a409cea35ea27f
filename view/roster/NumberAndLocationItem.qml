import QtQuick
import "../vxComponents"

// A user's client state, number and, with a phone state, location.
Row {
    id: row
    objectName: "NumberAndLocationItem"

    property var rosterItem: null
    readonly property int clientState: rosterItem && rosterItem.clientState !== undefined
                                       && rosterItem.clientState.item ? rosterItem.clientState.item.type : 0
    readonly property bool hasPhoneState: rosterItem !== null && rosterItem.phoneState !== undefined
                                          && rosterItem.phoneState.item !== null
    readonly property string location: rosterItem && rosterItem.location !== undefined ? rosterItem.location : ""

    spacing: 4
    height: 16
    clip: true

    ClientStateItem {
        clientState: row.clientState
        visible: row.clientState !== 0
        anchors.verticalCenter: parent.verticalCenter
    }
    Text {
        objectName: "numberText"
        text: row.rosterItem ? row.rosterItem.phoneNumber : ""
        color: VesmorTheme.text2
        font.pointSize: VesmorTheme.fontSmaller
        anchors.verticalCenter: parent.verticalCenter
    }
    // Made only while a location is shown.
    Loader {
        active: row.hasPhoneState && row.location !== ""
        visible: active
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: Row {
            spacing: 4
            MaterialIcon {
                icon: "place"
                width: 12
                height: 12
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                objectName: "placeText"
                text: row.location
                color: VesmorTheme.text2
                font.pointSize: VesmorTheme.fontSmaller
                elide: Text.ElideRight
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
