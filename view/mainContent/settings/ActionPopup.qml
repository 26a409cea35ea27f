import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../../vesmor"
import "../../vxComponents"
// Last: this folder's action editor, not the Action of Qt Quick Controls.
import "."

// Edits the selected action. "Save" stores all actions; closing in any other
// way restores the stored ones, which drops unsaved edits and new actions.
FullsizePopup {
    id: popup
    objectName: "ActionPopup"
    parent: Overlay.overlay
    closePolicy: Popup.CloseOnEscape

    readonly property var action: ActionsController.selectedAction
    property bool saved: false

    function escaped(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                           .replace(/"/g, "&quot;")
    }

    function save() {
        if (!action)
            return
        if (action.name.trim().length < 3) {
            ToastController.warningQml(popup.objectName, qsTr("Please set a name for the action, at least 3 characters"),
                                       "NoNameForAction")
            return
        }
        ActionsController.saveActions()
        saved = true
        close()
    }

    onClosed: {
        if (!saved)
            ActionsController.restoreActions()
        saved = false
    }

    function remove() {
        if (action)
            action.doRemove(action.id)
        saved = true
        close()
    }

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            spacing: 12

            ViewHeader {
                Layout.fillWidth: true
                title: popup.action && popup.action.type === 0 ? qsTr("Edit application action") : qsTr("Edit url action")
                showCloseButton: true
                radius: popup.miniMode ? 0 : 10
                onCloseButtonClicked: popup.close()
            }

            ScrollView {
                id: scroll
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: popup.contentMargin
                Layout.rightMargin: popup.contentMargin
                clip: true
                contentWidth: availableWidth
                Action {
                    id: editor
                    width: scroll.availableWidth
                    myAction: popup.action
                    onAboutToDelete: {
                        deleteConfirm.question = qsTr("You are about to delete action <b>%1</b>. Do you really want to continue?")
                                                     .arg(popup.escaped(popup.action ? popup.action.name : ""))
                        deleteConfirm.visible = true
                    }
                }
            }

            Button {
                objectName: "saveButton"
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: popup.contentMargin
                Layout.bottomMargin: popup.contentMargin
                enabled: popup.action !== null && popup.action.name.length > 2
                text: qsTr("Save")
                onClicked: popup.save()
            }
        }

        // Asked over the editor: a popup of the main window in its place would
        // close the editor and drop the action's unsaved state first.
        InlineConfirm {
            id: deleteConfirm
            objectName: "deleteConfirm"
            anchors.fill: parent
            visible: false
            title: qsTr("Really delete?")
            txtQuestionTextFormat: Text.StyledText
            onYes: {
                visible = false
                popup.remove()
            }
            onNo: visible = false
        }
    }
}
