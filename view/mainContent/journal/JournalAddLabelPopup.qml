import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vxComponents"

// Adds one of the account's labels with a value to a journal entry.
Popup {
    id: popup
    objectName: "JournalAddLabelPopup"

    property var journalEntry: null
    property string chosenLabel: ""
    property alias filterField: filterField
    property alias valueField: valueField
    property alias labelList: labelList

    function save() {
        if (chosenLabel === "" || valueField.text === "") {
            ToastController.warningQml(popup.objectName, qsTr("You need to select a label and set a value"),
                                       "NoLabelSelected")
            return
        }
        JournalController.doSendJournalLabel(journalEntry.name, chosenLabel, valueField.text)
        close()
    }

    bodyHeight: 420
    onOpened: {
        chosenLabel = ""
        valueField.text = ""
        filterField.text = ""
        account.allLabels.doRefresh()
        if (account.allLabels.visibleLabels)
            account.allLabels.visibleLabels.assigned = journalEntry && journalEntry.labelListPtr
                                                        ? journalEntry.labelListPtr.toStringList() : []
    }

    contentItem: ColumnLayout {
        spacing: 8
        Text {
            Layout.margins: 10
            text: qsTr("Add label")
            color: VesmorTheme.text1
            font.pointSize: VesmorTheme.fontBigger2
        }
        Text {
            Layout.leftMargin: 10
            text: qsTr("Select one of the available labels to add them.")
            color: VesmorTheme.text2
        }
        TextField {
            id: filterField
            objectName: "labelFilterField"
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            placeholderText: qsTr("Filter ...")
            onTextChanged: if (account.allLabels.visibleLabels) account.allLabels.visibleLabels.filter = text
        }
        ListView {
            id: labelList
            objectName: "availableLabels"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: account.allLabels.visibleLabels
            delegate: ItemDelegate {
                required property string displayName
                width: labelList.width
                highlighted: popup.chosenLabel === displayName
                contentItem: Text { text: displayName; color: VesmorTheme.text1 }
                onClicked: popup.chosenLabel = displayName
            }
            Text {
                objectName: "noLabels"
                anchors.centerIn: parent
                visible: labelList.count === 0
                text: qsTr("No labels available")
                color: VesmorTheme.text2
            }
        }
        TextField {
            id: valueField
            objectName: "labelValueField"
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            placeholderText: qsTr("Enter a value ...")
        }
        RowLayout {
            Layout.margins: 10
            Layout.alignment: Qt.AlignRight
            Button {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                onClicked: popup.close()
            }
            Button {
                objectName: "saveButton"
                text: qsTr("Save")
                onClicked: popup.save()
            }
        }
    }
}
