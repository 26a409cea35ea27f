import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.theme
import net.vesmor.blfSetKeyType 1.0
import net.vesmor.blfSetKeyPermission 1.0
import "../../../vesmor"
import "../../vxComponents"

// The line-key editor of one desk phone. Editing is blocked during a call;
// keys of the administrator's default set are system keys (locked, never
// deleted, nothing added before them); read-only keys cannot be changed.
FullsizePopup {
    id: popup
    objectName: "ConfigureBlf"

    readonly property var blfSet: BlfSetController.blfSet
    readonly property int systemKeys: BlfSetController.adminBlfSetKeyDefinitionsCount
    readonly property bool editingAllowed: !(account.calls.activeCall && account.calls.activeCall.item)
    readonly property bool canAddKey: editingAllowed && blfSet !== null && blfSet.canAddKey
    readonly property alias rosterChooser: rosterChooser

    contentItem: ColumnLayout {
        spacing: 10

        ViewHeader {
            objectName: "configureBlfHeader"
            Layout.fillWidth: true
            title: qsTr("Configure BLF")
            subTitle: BlfSetController.selectedDeviceName
            showCloseButton: true
            radius: MainFormController.appState === "miniMode" ? 0 : 10
            onCloseButtonClicked: popup.close()
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                TextButton {
                    objectName: "saveBlfButton"
                    text: qsTr("Save and apply")
                    iconName: "save"
                    buttonEnabled: popup.editingAllowed && popup.blfSet !== null
                    onClicked: if (buttonEnabled) BlfSetController.save()
                }
                Text {
                    objectName: "blockedWhilePhoning"
                    visible: !popup.editingAllowed
                    color: VesmorTheme.highlightRed
                    text: qsTr("Devices settings are blocked while phoning")
                }
                Item { Layout.fillWidth: true }
                LinkButton {
                    objectName: "resetBlfLink"
                    text: qsTr("Reset to default")
                    enabled: popup.editingAllowed
                    onClicked: MainFormController.openRequest(qsTr("Really reset phone BLF?"),
                        qsTr("You are about to reset your phone's BLF key configuration to the default configuration given by your administrator. Do you really want to continue?"),
                        BlfSetController.resetBlfCallback)
                }
            }
            RowLayout {
                visible: !BlfSetController.saved
                Text {
                    objectName: "unsavedText"
                    color: VesmorTheme.highlightRed
                    text: qsTr("Data changed, you need to save!")
                }
                LinkButton {
                    objectName: "discardLink"
                    text: qsTr("Discard changes")
                    onClicked: BlfSetController.cancel()
                }
            }
            Text {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                color: VesmorTheme.text2
                text: qsTr("Here you can configure the line keys of your hardware phone. If you save and apply your configuration, your hardware phone will be automatically provisioined. After the auto restart you can use these keys on your phone.")
            }
        }

        ListView {
            id: keys
            objectName: "blfKeyList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            clip: true
            spacing: 8
            model: popup.blfSet ? popup.blfSet.blfSetModel : null

            delegate: Rectangle {
                id: entry
                required property var keyDefinition
                required property int index
                readonly property bool editable: popup.editingAllowed
                                                 && keyDefinition.keyPermission === KeyPermission.ReadWrite
                readonly property bool isSystemKey: index < popup.systemKeys
                readonly property bool rosterValue: keyDefinition.keyType === KeyType.ContactKey
                                                    || keyDefinition.keyType === KeyType.QueueToggleKey
                // The roster item a contact or team key names; null for none
                // or an unknown one.
                readonly property var rosterItem: {
                    if (!rosterValue || keyDefinition.keyValue === "")
                        return null
                    const found = RosterController.findItem(keyDefinition.keyValue)
                    return found && found.item ? found.item : null
                }

                objectName: "blfKey" + index
                width: ListView.view.width
                height: entryColumn.implicitHeight + 16
                radius: 6
                color: VesmorTheme.background2
                border.width: keyDefinition.isValid ? 0 : 2
                border.color: VesmorTheme.highlightRed

                ColumnLayout {
                    id: entryColumn
                    x: 8
                    y: 8
                    width: parent.width - 16
                    spacing: 4

                    RowLayout {
                        Layout.fillWidth: true
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 0
                            Text {
                                objectName: "keyName"
                                color: VesmorTheme.text1
                                font.bold: true
                                text: entry.keyDefinition.keyName
                            }
                            Text {
                                objectName: "keyReadOnly"
                                visible: entry.keyDefinition.keyPermission === KeyPermission.ReadOnly
                                color: VesmorTheme.text2
                                text: qsTr("Editing blocked by the admin")
                            }
                        }
                        MaterialIcon {
                            objectName: "keyLock"
                            visible: entry.isSystemKey
                            icon: "lock"
                            toolTipText: qsTr("System key, can not be deleted")
                        }
                        MaterialIcon {
                            objectName: "keyInvalid"
                            visible: !entry.keyDefinition.isValid
                            icon: "warning"
                            color: VesmorTheme.highlightRed
                            toolTipText: qsTr("Please fill out the form")
                        }
                        ImageButton {
                            objectName: "moveKeyUp"
                            Layout.preferredWidth: 24
                            Layout.preferredHeight: 24
                            visible: entry.editable && keys.count >= 2 && entry.index > 0
                            iconName: "arrow_upward"
                            tooltipText: qsTr("Move key up")
                            onClicked: BlfSetController.move(entry.index, entry.index - 1)
                        }
                        ImageButton {
                            objectName: "moveKeyDown"
                            Layout.preferredWidth: 24
                            Layout.preferredHeight: 24
                            visible: entry.editable && keys.count >= 2 && entry.index < keys.count - 1
                            iconName: "arrow_downward"
                            tooltipText: qsTr("Move key down")
                            onClicked: BlfSetController.move(entry.index, entry.index + 1)
                        }
                        ImageButton {
                            objectName: "deleteKey"
                            Layout.preferredWidth: 24
                            Layout.preferredHeight: 24
                            visible: !entry.isSystemKey
                            enabled: entry.editable
                            iconName: "delete"
                            tooltipText: qsTr("Delete key")
                            onClicked: BlfSetController.removeByKeyName(entry.keyDefinition.keyName)
                        }
                        ImageButton {
                            id: menuButton
                            objectName: "keyMenu"
                            Layout.preferredWidth: 24
                            Layout.preferredHeight: 24
                            visible: entry.index >= popup.systemKeys - 1 && popup.canAddKey
                            iconName: "more_vert"
                            tooltipText: qsTr("Open menu")
                            onClicked: keyMenu.popup(menuButton)
                            Menu {
                                id: keyMenu
                                MenuItem {
                                    objectName: "addAbove"
                                    text: qsTr("Add above")
                                    enabled: entry.index >= popup.systemKeys
                                    onTriggered: BlfSetController.addKeyAtIndex(entry.index)
                                }
                                MenuItem {
                                    objectName: "addBelow"
                                    text: qsTr("Add below")
                                    onTriggered: BlfSetController.addKeyAtIndex(entry.index + 1)
                                }
                            }
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Text { text: qsTr("Type"); color: VesmorTheme.text2; Layout.preferredWidth: 80 }
                        SettingsComboBox {
                            objectName: "keyType"
                            Layout.fillWidth: true
                            enabled: entry.editable
                            model: [qsTr("Unset"), qsTr("BLF key"), qsTr("Vesmor menu key"), qsTr("Url key"),
                                    qsTr("Contact key"), qsTr("Team key")]
                            currentIndex: entry.keyDefinition.keyTypeIndex
                            onActivated: index => {
                                // A new type starts empty.
                                entry.keyDefinition.keyLabel = ""
                                entry.keyDefinition.keyValue = ""
                                entry.keyDefinition.keyType = index === 0 ? KeyType.Unset : index + 3
                            }
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        visible: entry.keyDefinition.hasLabel
                        Text { text: qsTr("Label"); color: VesmorTheme.text2; Layout.preferredWidth: 80 }
                        TextField {
                            objectName: "keyLabel"
                            Layout.fillWidth: true
                            readOnly: !entry.editable || entry.keyDefinition.keyType === KeyType.Unset
                            placeholderText: qsTr("Please enter a label")
                            text: entry.keyDefinition.keyLabel
                            onTextEdited: entry.keyDefinition.keyLabel = text
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        visible: entry.keyDefinition.hasValue
                        Text {
                            Layout.preferredWidth: 80
                            color: VesmorTheme.text2
                            text: entry.keyDefinition.valueText
                        }
                        AvatarComponent {
                            objectName: "keyRosterAvatar"
                            Layout.preferredWidth: 24
                            Layout.preferredHeight: 24
                            visible: entry.rosterValue && contact !== null
                            contact: entry.rosterItem
                        }
                        Text {
                            objectName: "keyRosterItem"
                            Layout.fillWidth: true
                            visible: entry.rosterValue
                            elide: Text.ElideRight
                            color: VesmorTheme.text1
                            text: {
                                const value = entry.keyDefinition.keyValue
                                if (entry.keyDefinition.keyType === KeyType.QueueToggleKey && value === "")
                                    return qsTr("All teams")
                                if (value === "")
                                    return qsTr("Please choose a roster item")
                                return entry.rosterItem ? entry.rosterItem.fullName : qsTr("Unknown contact")
                            }
                        }
                        TextButton {
                            objectName: "selectRosterItem"
                            visible: entry.rosterValue
                            text: qsTr("Select")
                            buttonEnabled: entry.editable
                            onClicked: {
                                if (!buttonEnabled)
                                    return
                                rosterChooser.keyDefinition = entry.keyDefinition
                                rosterChooser.open()
                            }
                        }
                        TextField {
                            objectName: "keyValue"
                            Layout.fillWidth: true
                            visible: !entry.rosterValue
                            readOnly: !entry.editable || entry.keyDefinition.keyType === KeyType.Unset
                            placeholderText: entry.keyDefinition.placeholderValue
                            text: entry.keyDefinition.keyValue
                            onTextEdited: entry.keyDefinition.keyValue = text
                        }
                    }
                }
            }
        }

        TextButton {
            objectName: "addKeyButton"
            Layout.leftMargin: 20
            Layout.bottomMargin: 20
            text: qsTr("Add key")
            iconName: "add"
            buttonEnabled: popup.canAddKey
            onClicked: {
                if (!buttonEnabled)
                    return
                BlfSetController.addKey()
                scrollTimer.restart()
            }
        }
        // Over the window as every full-size popup, not offset inside the
        // editor's content.
        SelectBlfRosterItem {
            id: rosterChooser
            parent: Overlay.overlay
        }
        Timer {
            id: scrollTimer
            interval: 100
            onTriggered: keys.positionViewAtEnd()
        }
    }
}
