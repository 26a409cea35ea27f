import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.theme
import "."

// The phonebook block of a call's details: the entry of the call's number
// with a button that opens it, or a button that creates one.
Rectangle {
    id: cell
    objectName: "PhonebookEntryCell"

    property bool hasEntry: false
    property string participantNumber: ""
    property var entry: null
    property string chain: ""
    property bool isFax: false
    readonly property var entryItem: entry && entry.item !== undefined ? entry.item : entry
    readonly property bool manager: account.isPhonebookManager()
    readonly property string formattedNumber: participantNumber !== ""
                                              ? TextConverter.formatNumberWithLocation(participantNumber)
                                              : participantNumber

    signal editClicked()

    implicitHeight: column.implicitHeight + 24
    color: VesmorTheme.background2
    radius: 4

    // Creates the entry in the named phonebook and opens it, pre-filled with
    // the call's number.
    function createIn(phonebookName) {
        const book = account.phonebooks.byName(phonebookName)
        if (!book)
            return
        book.createPhonebookEntry()
        MainFormController.openCreatePhonebookEntry(participantNumber, isFax, chain)
    }

    function addEntry() {
        if (account.isOffline) {
            ToastController.warningQml(cell.objectName, qsTr("Can not create phonebook entry, you're offline."),
                                       "phonebookCreateOffline")
            return
        }
        if (!cell.manager)
            createIn("VesmorPrivatePhonebook")
        else
            createMenu.popup(addButton, 0, addButton.height)
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Text {
                objectName: "phonebookCellTitle"
                Layout.fillWidth: true
                text: qsTr("Phonebookentry")
                color: VesmorTheme.text1
                font.bold: true
            }
            ImageButton {
                objectName: "openPhonebookEntryButton"
                visible: cell.hasEntry
                iconName: "info"
                tooltipText: qsTr("Open phonebook entry")
                onClicked: cell.editClicked()
            }
            ImageButton {
                id: addButton
                objectName: "addPhonebookEntryButton"
                visible: !cell.hasEntry
                iconName: "person_add"
                tooltipText: qsTr("Add phone book entry")
                onClicked: cell.addEntry()
            }
        }

        GridLayout {
            objectName: "phonebookCellFields"
            visible: cell.hasEntry && cell.entryItem !== null
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 12
            rowSpacing: 4

            Repeater {
                model: cell.hasEntry && cell.entryItem ? [
                    { label: qsTr("DisplayName"), value: cell.entryItem.fullName },
                    { label: qsTr("Type"), value: cell.entryItem.sourceName },
                    { label: qsTr("FirstName"), value: cell.entryItem.firstName },
                    { label: qsTr("Surname"), value: cell.entryItem.lastName },
                    { label: qsTr("CompanyName"), value: cell.entryItem.organisation },
                    { label: qsTr("PhoneNumber"), value: cell.formattedNumber },
                    { label: qsTr("Email"), value: cell.entryItem.email }
                ].filter(field => field.value !== undefined && field.value !== "") : []
                delegate: RowLayout {
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                    Text {
                        Layout.preferredWidth: 110
                        text: modelData.label
                        color: VesmorTheme.text2
                    }
                    SelectableText {
                        objectName: "phonebookCellValue"
                        Layout.fillWidth: true
                        text: modelData.value
                    }
                }
            }
        }
    }

    Menu {
        id: createMenu
        objectName: "createPhonebookEntryMenu"
        MenuItem {
            objectName: "createGlobalItem"
            text: qsTr("Create global")
            onTriggered: cell.createIn("VesmorGlobalPhonebook")
        }
        MenuItem {
            objectName: "createPrivateItem"
            text: qsTr("Create private")
            onTriggered: cell.createIn("VesmorPrivatePhonebook")
        }
    }
}
