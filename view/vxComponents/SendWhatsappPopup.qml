import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// A new templated messenger message: the sending team, the number in
// international form, the template and a value for each placeholder.
Popup {
    id: popup
    objectName: "WhatsappPopup"

    property string number: ""
    readonly property var teams: RosterController.wabaProxyModel
    readonly property var selectedTemplate: WhatsappController.selectedTemplate && WhatsappController.selectedTemplate.item
                                            ? WhatsappController.selectedTemplate.item : null
    readonly property var numberPattern: /^(?:\+|00)[\(\),;\-\s\./0-9]{1,50}$/
    // 0 number and team, 1 template, 2 values.
    property int page: 0
    // Every placeholder has a value; edits reach the template's filled
    // body, which this binding reads to follow them.
    readonly property bool allFilled: {
        if (!selectedTemplate)
            return false
        const filled = selectedTemplate.filledBody
        const model = selectedTemplate.placeholders
        for (let row = 0; row < model.rowCount(); ++row) {
            if (model.data(model.index(row, 0), 258) === "")
                return false
        }
        return filled !== undefined
    }

    function teamIndex() {
        for (let row = 0; row < teamBox.count; ++row) {
            if (teamBox.valueAt(row) === WhatsappController.selectedTeam)
                return row
        }
        return teamBox.count > 0 ? 0 : -1
    }

    function send() {
        WhatsappController.doSendTemplate(popup.number)
        popup.close()
    }

    modal: true
    width: 480
    height: 420
    anchors.centerIn: parent
    onOpened: {
        teams.invalidateListFilter()
        WhatsappController.requestTemplates()
        teamBox.currentIndex = teamIndex()
        if (WhatsappController.selectedTeam === "" && teamBox.currentIndex >= 0)
            WhatsappController.selectedTeam = teamBox.currentValue
    }

    Connections {
        target: WhatsappController
        function onTemplatesChanged() {
            if (templateBox.currentIndex >= 0)
                WhatsappController.selectTemplate(templateBox.currentText)
        }
    }

    Text {
        objectName: "noTeamText"
        anchors.centerIn: parent
        visible: teamBox.count === 0
        text: qsTr("You have no team to be able to send a WhatsApp messages with.")
        textFormat: Text.PlainText
        color: VesmorTheme.text1
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 15
        visible: teamBox.count > 0

        // Number and team.
        ColumnLayout {
            visible: popup.page === 0
            ComboBox {
                id: teamBox
                objectName: "teamBox"
                Layout.fillWidth: true
                model: popup.teams
                valueRole: "name"
                textRole: "fullName"
                onActivated: WhatsappController.selectedTeam = currentValue
            }
            TextField {
                id: numberField
                objectName: "numberField"
                Layout.fillWidth: true
                text: popup.number
                placeholderText: qsTr("Number")
                onTextEdited: popup.number = text
            }
            Button {
                objectName: "continueButton"
                text: qsTr("Continue")
                enabled: popup.numberPattern.test(popup.number)
                onClicked: popup.page = 1
            }
        }

        // Template choice and its preview.
        ColumnLayout {
            visible: popup.page === 1
            ComboBox {
                id: templateBox
                objectName: "templateBox"
                Layout.fillWidth: true
                model: WhatsappController.templates
                onActivated: WhatsappController.selectTemplate(currentText)
            }
            Text {
                objectName: "templatePreview"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                // The body was escaped when it arrived; only line breaks are markup.
                textFormat: Text.StyledText
                text: popup.selectedTemplate ? popup.selectedTemplate.body : ""
                color: VesmorTheme.text1
            }
            Button {
                objectName: "customiseButton"
                text: qsTr("Continue")
                enabled: popup.selectedTemplate !== null
                onClicked: popup.page = 2
            }
        }

        // The values and the filled preview.
        ColumnLayout {
            visible: popup.page === 2
            Repeater {
                id: placeholderRepeater
                model: popup.selectedTemplate ? popup.selectedTemplate.placeholders : null
                delegate: TextField {
                    required property var placeholder
                    required property string key
                    objectName: "placeholderField"
                    Layout.fillWidth: true
                    placeholderText: "{{" + key + "}}"
                    text: placeholder.item ? placeholder.item.example : ""
                    onTextEdited: if (placeholder.item) placeholder.item.example = text
                }
            }
            Text {
                objectName: "filledPreview"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.StyledText
                text: popup.selectedTemplate ? popup.selectedTemplate.filledBody : ""
                color: VesmorTheme.text1
            }
            Button {
                objectName: "sendTemplateButton"
                text: qsTr("Send")
                enabled: popup.allFilled
                onClicked: popup.send()
            }
        }
    }
}
