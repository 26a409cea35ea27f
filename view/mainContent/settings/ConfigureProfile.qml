import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.callback 1.0
import "../../../vesmor"
import "../../vxComponents"

// The profile editor: details, the actions on entering and leaving, and
// the triggers. Everything is edited on the controller's copy; Save sends
// the whole profile.
FullsizePopup {
    id: editor
    objectName: "ConfigureProfile"

    readonly property var profile: ProfileController.selectedProfile
    readonly property bool editable: profile !== null && profile.editable
    readonly property bool narrow: width < 750
    // A status colour in the theme as it is now: the purple one differs by
    // theme (the list of colours keeps those of the theme it was built in), and the theme is passed on so that a switch of it reads the
    // colour again.
    readonly property int theme: VesmorTheme.theme
    function statusColour(color, theme) { return ProfileController.getColor(color) }
    property bool saving: false
    readonly property bool hasName: nameField.text !== "" || nameField.preeditText !== ""

    closePolicy: editable ? Popup.NoAutoClose : Popup.CloseOnEscape | Popup.CloseOnPressOutside

    function escaped(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                           .replace(/"/g, "&quot;")
    }

    // The name goes into the profile 200 ms after the last key.
    function writeName() {
        nameTimer.stop()
        if (editor.profile && editor.editable)
            editor.profile.displayName = TextConverter.toPlainTextSingleLine(nameField.text)
    }

    function save() {
        if (!editable || saving || !hasName)
            return
        writeName()
        saving = true
        if (profile.existingProfile)
            ProfileController.updateProfile(profile, saveCallback)
        else
            ProfileController.createProfile(profile, saveCallback)
    }

    function cancel() {
        if (!editable || !ProfileController.profileEdited) {
            editor.close()
            return
        }
        cancelConfirm.visible = true
    }

    Callback {
        id: saveCallback
        onSuccess: editor.close()
        onFailure: editor.saving = false
    }

    Timer {
        id: nameTimer
        objectName: "nameTimer"
        interval: 200
        onTriggered: editor.writeName()
    }

    contentItem: ColumnLayout {
        spacing: 10

        ViewHeader {
            Layout.fillWidth: true
            title: qsTr("Configure Profile")
            showCloseButton: true
            radius: editor.miniMode ? 0 : 10
            onCloseButtonClicked: editor.cancel()
        }

        Text {
            objectName: "systemProfileNotice"
            Layout.leftMargin: 20
            visible: !editor.editable
            color: VesmorTheme.highlightRed
            text: qsTr("This is a system profile, therefore it can not be edited")
        }

        TabBar {
            id: tabs
            objectName: "profileTabs"
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.fillWidth: true
            currentIndex: ProfileController.currentTab
            onCurrentIndexChanged: ProfileController.currentTab = currentIndex
            UnderlinedTabButton { objectName: "detailsTab"; text: qsTr("Details") }
            UnderlinedTabButton { objectName: "actionsTab"; text: qsTr("Actions") }
            UnderlinedTabButton { objectName: "triggersTab"; text: qsTr("Triggers") }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            currentIndex: tabs.currentIndex

            // Details
            GridLayout {
                objectName: "detailsGrid"
                columns: editor.narrow ? 1 : 4
                rows: editor.narrow ? 8 : 2
                flow: GridLayout.TopToBottom
                columnSpacing: 20
                rowSpacing: 5
                enabled: editor.editable

                SettingsHeadline { text: qsTr("Profile name") }
                ColumnLayout {
                    Layout.alignment: Qt.AlignTop
                    TextField {
                        id: nameField
                        objectName: "profileNameField"
                        Layout.preferredWidth: 200
                        maximumLength: 45
                        validator: RegularExpressionValidator { regularExpression: /^[^\\\/:*?"<>|&;']*$/ }
                        text: editor.profile ? (editor.editable ? editor.profile.displayName
                                                              : editor.profile.translatedDisplayName) : ""
                        onTextEdited: nameTimer.restart()
                    }
                    Text {
                        objectName: "missingName"
                        visible: editor.editable && !editor.hasName
                        color: VesmorTheme.highlightRed
                        text: qsTr("Missing name")
                    }
                }

                SettingsHeadline { text: qsTr("Color") }
                ComboBox {
                    id: colorBox
                    objectName: "colorBox"
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 160
                    model: ProfileController.statusColors()
                    textRole: "name"
                    currentIndex: editor.profile ? editor.profile.color - 1 : 0
                    onActivated: function(index) { editor.profile.color = index + 1 }
                    delegate: ItemDelegate {
                        id: colorItem
                        required property string name
                        required property int colorVal
                        width: colorBox.width
                        contentItem: RowLayout {
                            Rectangle { width: 12; height: 12; radius: 6; color: editor.statusColour(colorItem.colorVal, editor.theme) }
                            Text { text: colorItem.name; color: VesmorTheme.text1 }
                        }
                    }
                }

                SettingsHeadline { text: qsTr("Icon") }
                ComboBox {
                    id: iconBox
                    objectName: "iconBox"
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 200
                    model: ProfileController.statusIcons()
                    textRole: "iconName"
                    currentIndex: editor.profile ? editor.profile.icon - 1 : 0
                    onActivated: function(index) { editor.profile.icon = index + 1 }
                    popupMaxHeight: 300
                    delegate: ItemDelegate {
                        id: iconItem
                        required property var model
                        required property int index
                        width: iconBox.width
                        contentItem: ColumnLayout {
                            Text {
                                objectName: "iconSection"
                                visible: iconItem.index === 0
                                         || iconBox.model.data(iconBox.model.index(iconItem.index - 1, 0), 258)
                                            !== iconItem.model.iconSection
                                font.bold: true
                                color: VesmorTheme.text2
                                text: iconItem.model.iconSection
                            }
                            RowLayout {
                                MaterialIcon {
                                    width: 18; height: 18
                                    icon: iconItem.model.icon
                                    color: editor.profile ? editor.statusColour(editor.profile.color, editor.theme) : VesmorTheme.text2
                                }
                                Text { text: iconItem.model.iconName; color: VesmorTheme.text1 }
                            }
                        }
                    }
                }

                SettingsHeadline { text: qsTr("Publish") }
                ColumnLayout {
                    Layout.alignment: Qt.AlignTop
                    Switch {
                        objectName: "publishIconSwitch"
                        checked: editor.profile ? editor.profile.publishIcon : false
                        onToggled: editor.profile.publishIcon = checked
                    }
                    Text { color: VesmorTheme.text2; text: qsTr("Resist triggers") }
                    Switch {
                        objectName: "resistTriggersSwitch"
                        checked: editor.profile ? editor.profile.resistTriggers : false
                        onToggled: editor.profile.resistTriggers = checked
                    }
                }
            }

            // Actions
            Flickable {
                objectName: "actionsPage"
                clip: true
                contentHeight: actionsColumn.implicitHeight
                ColumnLayout {
                    id: actionsColumn
                    width: parent.width
                    SettingsHeadline { text: qsTr("Actions when the profile is entered") }
                    ProfileActionsList {
                        objectName: "enterActions"
                        Layout.fillWidth: true
                        editable: editor.editable
                        model: editor.profile ? editor.profile.activateActionsProxyModel : null
                        onAboutToDelete: function(action) { actionConfirm.ask(action) }
                        onMoveUp: function(index) { editor.profile.activateActions.move(index, index - 1) }
                        onMoveDown: function(index) { editor.profile.activateActions.move(index, index + 1) }
                    }
                    LinkButton {
                        objectName: "addEnterAction"
                        enabled: editor.editable
                        text: qsTr("Add action")
                        onClicked: MainFormController.selectProfileActionType(true)
                    }
                    SettingsHeadline { text: qsTr("Actions when the profile is left") }
                    ProfileActionsList {
                        objectName: "leaveActions"
                        Layout.fillWidth: true
                        editable: editor.editable
                        model: editor.profile ? editor.profile.deactivateActionsProxyModel : null
                        onAboutToDelete: function(action) { actionConfirm.ask(action) }
                        onMoveUp: function(index) { editor.profile.deactivateActions.move(index, index - 1) }
                        onMoveDown: function(index) { editor.profile.deactivateActions.move(index, index + 1) }
                    }
                    LinkButton {
                        objectName: "addLeaveAction"
                        enabled: editor.editable
                        text: qsTr("Add action")
                        onClicked: MainFormController.selectProfileActionType(false)
                    }
                }
            }

            // Triggers
            ColumnLayout {
                objectName: "triggersPage"
                LinkButton {
                    objectName: "addTrigger"
                    enabled: editor.editable
                    text: qsTr("Add trigger")
                    onClicked: MainFormController.selectProfileTriggerType()
                }
                ProfileTriggerList {
                    objectName: "triggerList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    editable: editor.editable
                    profile: editor.profile
                    onAboutToDelete: function(trigger) { triggerConfirm.ask(trigger) }
                }
            }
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
                onClicked: editor.cancel()
            }
            TextButton {
                objectName: "saveButton"
                Layout.preferredWidth: 100
                Layout.preferredHeight: 40
                visible: editor.editable
                buttonEnabled: editor.editable && !editor.saving && editor.hasName
                text: qsTr("Save")
                onClicked: if (buttonEnabled) editor.save()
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
        question: qsTr("All changes on this profile will get lost")
        onYes: {
            visible = false
            editor.close()
            ProfileController.cleanupSelectedProfile()
        }
        onNo: visible = false
    }

    // Summaries are styled text already; they go in as they are.
    InlineConfirm {
        id: actionConfirm
        objectName: "actionConfirm"
        property var action: null
        function ask(a) {
            action = a
            question = qsTr("You are about to delete profile action <b>%1</b>").arg(a.displayName)
            visible = true
        }
        parent: editor.contentItem
        anchors.fill: parent
        visible: false
        txtQuestionTextFormat: Text.StyledText
        title: qsTr("Really delete?")
        onYes: {
            visible = false
            editor.profile.removeProfileActionById(action.id)
        }
        onNo: visible = false
    }

    InlineConfirm {
        id: triggerConfirm
        objectName: "triggerConfirm"
        property var trigger: null
        function ask(t) {
            trigger = t
            question = qsTr("You are about to delete profile trigger <b>%1</b>").arg(t.displayName)
            visible = true
        }
        parent: editor.contentItem
        anchors.fill: parent
        visible: false
        txtQuestionTextFormat: Text.StyledText
        title: qsTr("Really delete?")
        onYes: {
            visible = false
            editor.profile.removeProfileTriggerById(trigger.id)
        }
        onNo: visible = false
    }
}
