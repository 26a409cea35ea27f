import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../../vesmor"
import "../../vxComponents"

// The editor of one profile action: the kind's own editor is the file
// named after the action's class.
FullsizePopup {
    id: editor
    objectName: "ConfigureProfileAction"

    readonly property var profile: ProfileController.selectedProfile
    readonly property var action: ProfileController.selectedProfileAction
    readonly property bool editable: profile !== null && profile.editable

    closePolicy: Popup.NoAutoClose

    function leave() {
        if (editable && ProfileController.profileActionEdited) {
            cancelConfirm.visible = true
            return
        }
        MainFormController.configureProfile()
    }

    contentItem: ColumnLayout {
        spacing: 10

        ViewHeader {
            Layout.fillWidth: true
            title: qsTr("Configure profile action")
            showCloseButton: true
            radius: editor.miniMode ? 0 : 10
            onCloseButtonClicked: editor.leave()
        }

        RowLayout {
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            spacing: 10
            MaterialIcon {
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                icon: editor.action ? editor.action.icon : ""
            }
            Title {
                objectName: "actionTitle"
                Layout.fillWidth: true
                text: editor.action ? editor.action.title : ""
            }
        }

        SettingsHeadline { Layout.leftMargin: 20; text: qsTr("Action description") }
        Text {
            objectName: "actionDescription"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            wrapMode: Text.Wrap
            color: VesmorTheme.text2
            text: editor.action ? editor.action.description : ""
        }

        Loader {
            id: kindEditor
            objectName: "kindEditor"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            enabled: editor.editable
            source: editor.action ? "profileactions/" + editor.action.plainClassName() + ".qml" : ""
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.margins: 20
            spacing: 10
            TextButton {
                objectName: "cancelButton"
                Layout.preferredWidth: 100
                Layout.preferredHeight: 40
                buttonEnabled: true
                text: qsTr("Cancel")
                onClicked: editor.leave()
            }
            TextButton {
                objectName: "saveButton"
                Layout.preferredWidth: 100
                Layout.preferredHeight: 40
                visible: editor.editable
                buttonEnabled: editor.editable && editor.action !== null && editor.action.isValid
                text: qsTr("Save")
                onClicked: if (buttonEnabled) ProfileController.saveSelectedProfileAction()
            }
        }
    }

    InlineConfirm {
        id: cancelConfirm
        objectName: "cancelConfirm"
        parent: editor.contentItem
        anchors.fill: parent
        visible: false
        title: qsTr("Really cancel?")
        question: qsTr("All changes on this profile action will get lost")
        onYes: {
            visible = false
            MainFormController.configureProfile()
        }
        onNo: visible = false
    }
}
