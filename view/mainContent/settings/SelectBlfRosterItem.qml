import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.blfSetKeyType 1.0
import "../../../vesmor"
import "../../vxComponents"

// Chooses the roster item of a contact or team key: the item's full name
// becomes the key's label and its resource name the key's value. Team keys
// offer the user's dynamic teams and "All teams" (an empty value).
FullsizePopup {
    id: popup
    objectName: "SelectBlfRosterItem"

    property var keyDefinition: null
    readonly property bool teamKey: keyDefinition !== null && keyDefinition.keyType === KeyType.QueueToggleKey
    readonly property var model: RosterController.rosterProxyModelBlfSet

    function choose(label, value) {
        if (!keyDefinition)
            return
        keyDefinition.keyLabel = label
        keyDefinition.keyValue = value
        close()
    }

    function applyFilter(text) { model.filter = text }

    onOpened: {
        model.setOnlyDynamicTeams(teamKey)
        filterField.text = ""
        filterTimer.stop()
        applyFilter("")
        filterField.forceActiveFocus()
    }
    onClosed: {
        filterTimer.stop()
        filterField.text = ""
        applyFilter("")
        model.setOnlyDynamicTeams(false)
    }

    Timer {
        id: filterTimer
        interval: 300
        onTriggered: popup.applyFilter(filterField.displayText)
    }

    contentItem: ColumnLayout {
        spacing: 0

        ViewHeader {
            objectName: "selectRosterItemHeader"
            Layout.fillWidth: true
            title: qsTr("Select a roster item")
            subTitle: popup.keyDefinition ? popup.keyDefinition.keyName : ""
            showCloseButton: true
            onCloseButtonClicked: popup.close()
        }

        RoundedTextField {
            id: filterField
            objectName: "rosterItemFilter"
            Layout.fillWidth: true
            Layout.margins: 10
            placeholderText: qsTr("Filter...")
            onDisplayTextChanged: filterTimer.restart()
        }

        ItemDelegate {
            objectName: "allTeamsEntry"
            Layout.fillWidth: true
            visible: popup.teamKey
            text: qsTr("All teams")
            onClicked: popup.choose(qsTr("All teams"), "")
        }

        VxListView {
            id: list
            objectName: "rosterItemList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: popup.model
            delegate: Item {
                id: row
                objectName: "rosterItemRow"
                required property var rosterItem
                width: ListView.view ? ListView.view.width : 0
                height: 50
                AvatarComponent {
                    id: avatar
                    anchors.left: parent.left
                    anchors.leftMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36
                    height: 36
                    contact: row.rosterItem ? row.rosterItem.item : null
                }
                Text {
                    objectName: "rosterItemName"
                    anchors.left: avatar.right
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.rosterItem && row.rosterItem.item ? row.rosterItem.item.fullName : ""
                    textFormat: Text.PlainText
                    color: VesmorTheme.text1
                    elide: Text.ElideRight
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (row.rosterItem && row.rosterItem.item)
                            popup.choose(row.rosterItem.item.fullName, row.rosterItem.item.name)
                    }
                }
            }
        }
    }
}
