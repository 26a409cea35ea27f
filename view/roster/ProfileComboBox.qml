import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../vxComponents"

// The account's status line in the roster header: the status icon, the
// status text to edit and the menu of the status profiles.
Item {
    id: combo
    objectName: "ProfileComboBox"

    readonly property bool hasController: typeof ProfileController !== "undefined" && ProfileController !== null
    // A status colour in the theme as it is now: the purple one differs by
    // theme, and the theme is passed on so that a switch of it reads the
    // colour again.
    readonly property int theme: VesmorTheme.theme
    function statusColour(color, theme) { return ProfileController.getColor(color) }
    readonly property string accountText: account.statusText !== "" ? account.statusText
                                                                    : account.translatedProfileDisplayName
    readonly property bool editing: field.activeFocus && field.text !== accountText
    property alias menu: profileMenu

    implicitHeight: 26
    implicitWidth: 200

    function rebind() {
        field.text = Qt.binding(function() { return combo.accountText })
        field.focus = false
    }

    // Sends the text only when the user changed what the line shows: an
    // untouched line showing the profile's name is not sent as status text.
    function save() {
        const text = hasController && typeof TextConverter !== "undefined"
                     ? TextConverter.toPlainTextSingleLine(field.text) : field.text
        if (field.text !== accountText && text !== account.statusText && hasController)
            ProfileController.changeStatusText(text)
        rebind()
    }

    RowLayout {
        anchors.fill: parent
        spacing: 4

        MaterialIcon {
            objectName: "profileStatusIcon"
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            icon: combo.hasController ? ProfileController.getIcon(account.statusIcon) : "radio_button_unchecked"
            color: account.isOffline ? VesmorTheme.highlightGrey
                                     : combo.hasController ? combo.statusColour(account.statusColor, combo.theme)
                                                           : VesmorTheme.highlightGreen
        }

        TextField {
            id: field
            objectName: "statusTextField"
            Layout.fillWidth: true
            enabled: combo.enabled && !account.isOffline
            text: combo.accountText
            maximumLength: 200
            color: VesmorTheme.text1
            font.pointSize: VesmorTheme.fontSmaller
            background: Item {}
            placeholderText: ""
            Keys.onReturnPressed: combo.save()
            Keys.onEnterPressed: combo.save()
            Keys.onEscapePressed: combo.rebind()
        }

        ImageButton {
            objectName: "saveStatusText"
            visible: combo.editing
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            iconName: "check"
            tooltipText: qsTr("Change status text")
            onClicked: combo.save()
        }
        ImageButton {
            objectName: "cancelStatusText"
            visible: combo.editing
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            iconName: "close"
            tooltipText: qsTr("Cancel")
            onClicked: combo.rebind()
        }
        ImageButton {
            objectName: "openProfileList"
            enabled: combo.enabled && !account.isOffline
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            iconName: "expand_more"
            tooltipText: qsTr("Open list")
            onClicked: profileMenu.open()
        }
    }

    Menu {
        id: profileMenu
        objectName: "profileMenu"
        y: combo.height
        Repeater {
            model: account.profilesListProxyModel
            MenuItem {
                required property var model
                objectName: "profileEntry"
                text: model.displayName !== undefined ? model.displayName : ""
                contentItem: Row {
                    spacing: 6
                    MaterialIcon {
                        objectName: "profileEntryIcon"
                        width: 16
                        height: 16
                        icon: combo.hasController && model.icon !== undefined ? ProfileController.getIcon(model.icon) : ""
                        color: combo.hasController && model.color !== undefined ? combo.statusColour(model.color, combo.theme)
                                                                                : VesmorTheme.text2
                    }
                    Text {
                        objectName: "profileEntryName"
                        text: model.displayName !== undefined ? model.displayName : ""
                        textFormat: Text.PlainText
                        color: VesmorTheme.text1
                    }
                }
                onTriggered: {
                    if (combo.hasController && model.profile)
                        ProfileController.changeProfile(model.profile.name)
                }
            }
        }
    }

    Connections {
        target: MainFormController
        function onOpenStatusMenu() { if (combo.enabled) profileMenu.open() }
    }

    Connections {
        target: account.calls
        function onCallsCountChanged() {
            if (account.calls.callsCount > 0) {
                combo.rebind()
                profileMenu.close()
            }
        }
    }
}
