import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.callback 1.0
import "../../vxComponents"

// The actions section of the settings: adds app and url actions, deletes all
// of them, imports and exports action files and lists the actions.
SettingsSection {
    id: page

    objectName: "ActionsSettings"
    title: qsTr("Actions")

    function importFile(url) {
        const question = ActionsController.importQuestion(url)
        // A file without valid actions is imported at once, so that the
        // import reports what is wrong with it.
        if (question === "") {
            ActionsController.importActions(url)
            return
        }
        importCallback.url = url
        MainFormController.openPopup("vxComponents/RequestPopup.qml",
                                     { "title": qsTr("Import actions?"), "question": question,
                                       "questionFormat": Text.StyledText }, importCallback)
    }

    Callback {
        id: importCallback
        property string url: ""
        onSuccess: ActionsController.importActions(url)
    }

    Callback {
        id: resetCallback
        onSuccess: ActionsController.resetActions()
    }

    Text {
        objectName: "hint"
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        color: VesmorTheme.text2
        text: qsTr("An action opens an external application or requests a web address with GET when certain events "
                   + "happen. Available placeholders:")
    }

    // Each placeholder whole on its line, as the user types it.
    Flow {
        objectName: "placeholders"
        Layout.fillWidth: true
        spacing: 12
        Repeater {
            model: ["${name}", "${number}", "${number_e123}", "${number_display}", "${journalNotes}",
                    "${KXC_LABEL-<id>}", "${KXC_SKILL-<id>}"]
            Text {
                required property string modelData
                objectName: "placeholder"
                text: modelData
                textFormat: Text.PlainText
                color: VesmorTheme.text1
                font.family: "monospace"
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Button {
            id: addButton
            objectName: "addActionButton"
            text: qsTr("Add Action")
            onClicked: addMenu.open()
            Menu {
                id: addMenu
                y: addButton.height
                MenuItem {
                    objectName: "addAppAction"
                    text: qsTr("Add app action")
                    onTriggered: ActionsController.addAppAction()
                }
                MenuItem {
                    objectName: "addUrlAction"
                    text: qsTr("Add url action")
                    onTriggered: ActionsController.addUrlAction()
                }
            }
        }
        Item { Layout.fillWidth: true }
        ToolButton {
            id: moreButton
            objectName: "moreButton"
            contentItem: MaterialIcon { icon: "more_vert" }
            onClicked: moreMenu.open()
            Menu {
                id: moreMenu
                y: moreButton.height
                MenuItem {
                    objectName: "deleteAll"
                    text: qsTr("Delete all")
                    visible: ActionsController.actions.size > 0
                    height: visible ? implicitHeight : 0
                    onTriggered: MainFormController.openRequest(
                                     qsTr("Really reset actions?"),
                                     qsTr("You are about to delete all your actions. Do you really want to continue?"),
                                     resetCallback)
                }
                MenuItem {
                    objectName: "import"
                    text: qsTr("Import")
                    onTriggered: importDialog.open()
                }
                MenuItem {
                    objectName: "export"
                    text: qsTr("Export")
                    onTriggered: exportDialog.open()
                }
            }
        }
    }

    LazyFileDialog {
        id: importDialog
        objectName: "importDialog"
        nameFilters: [qsTr("Json files (*.json)")]
        folder: shortcuts["downloads"] !== undefined ? shortcuts["downloads"] : ""
        onAccepted: function(folder, urls) {
            if (urls.length > 0)
                page.importFile(String(urls[0]))
        }
    }

    LazyFileDialog {
        id: exportDialog
        objectName: "exportDialog"
        selectFolder: true
        folder: shortcuts["downloads"] !== undefined ? shortcuts["downloads"] : ""
        onAccepted: function(folder, urls) {
            if (urls.length > 0)
                ActionsController.exportActions(String(urls[0]) + "/vesmorClientActions.json")
        }
    }

    SettingsHeadline {
        objectName: "configuredHeadline"
        Layout.topMargin: 10
        visible: ActionsController.configured
        text: qsTr("Configured Actions")
    }

    Repeater {
        model: ActionsController.actionsProxyModel
        delegate: ActionCell {
            required property var action
            Layout.fillWidth: true
            myAction: action
        }
    }
}
