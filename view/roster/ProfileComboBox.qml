import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../vxComponents"

// The account's status line in the roster header: the status icon, the
// status text to edit and the menu of the status profiles.
Item {
    id: combo
    objectName: "ProfileComboBox"

    readonly property bool hasController: ProfileController !== null
    // A status colour in the theme as it is now: the purple one differs by
    // theme, and the theme is passed on so that a switch of it reads the
    // colour again.
    readonly property int theme: VesmorTheme.theme
    function statusColour(color, theme) { return ProfileController.getColor(color) }
    readonly property string accountText: account.statusText !== "" ? account.statusText
                                                                    : account.translatedProfileDisplayName
    readonly property bool editing: field.activeFocus && field.text !== accountText
    // The profile menu, made from its file when first opened: the header
    // of every roster pane built it with its entries before its first frame.
    // Its component is kept by the line, not left to the garbage collector.
    property var menu: null

    implicitHeight: 26
    implicitWidth: 200

    function openMenu() {
        if (!menu)
            menu = Qt.createComponent("ProfileMenu.qml", combo).createObject(combo, { "combo": combo })
        menu.open()
    }

    function rebind() {
        field.text = Qt.binding(function() { return combo.accountText })
        field.focus = false
    }

    // Sends the text only when the user changed what the line shows: an
    // untouched line showing the profile's name is not sent as status text.
    function save() {
        const text = hasController ? TextConverter.toPlainTextSingleLine(field.text) : field.text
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

        // Shown while the field is edited, and kept from taking the focus:
        // a press that took it would end the editing and hide the button
        // before its click.
        ImageButton {
            objectName: "saveStatusText"
            visible: combo.editing
            focusPolicy: Qt.NoFocus
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            iconName: "check"
            tooltipText: qsTr("Change status text")
            onClicked: combo.save()
        }
        ImageButton {
            objectName: "cancelStatusText"
            visible: combo.editing
            focusPolicy: Qt.NoFocus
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
            onClicked: combo.openMenu()
        }
    }

    Connections {
        target: MainFormController
        function onOpenStatusMenu() { if (combo.enabled) combo.openMenu() }
    }

    Connections {
        target: account.calls
        function onCallsCountChanged() {
            if (account.calls.callsCount > 0) {
                combo.rebind()
                if (combo.menu)
                    combo.menu.close()
            }
        }
    }
}
