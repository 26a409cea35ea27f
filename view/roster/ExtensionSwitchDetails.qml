import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.callback 1.0
import "../vxComponents"
import "../mainContent/settings" as Settings

// The details of the extension switch selected in the roster: its log of
// changes, newest first, and its settings with the switch itself. A click
// on the switch blocks it until a second after the server's answer.
Rectangle {
    id: details
    objectName: "ExtensionSwitchDetails"

    readonly property var extensionSwitch: RosterController.selectedExtensionSwitch.item
    property bool switchBlocked: false
    property alias stateCallback: stateCallback

    color: VesmorTheme.background1

    ViewHeader {
        id: header
        objectName: "extensionSwitchHeader"
        anchors.top: parent.top
        width: parent.width
        title: details.extensionSwitch ? details.extensionSwitch.fullName : ""
        showBackButton: MainFormController.appState === "miniMode"
        showCloseButton: MainFormController.appState !== "miniMode"
        onBackButtonClicked: MainFormController.goBack()
        onCloseButtonClicked: MainFormController.goBack()
    }

    TabBar {
        id: tabs
        objectName: "extensionSwitchTabs"
        anchors.top: header.bottom
        width: parent.width
        background: Item { }
        UnderlinedTabButton { objectName: "recentActivityTab"; text: qsTr("Recent Activity") }
        UnderlinedTabButton { objectName: "settingsTab"; text: qsTr("Settings") }
    }

    StackLayout {
        anchors.top: tabs.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: 10
        width: parent.width
        currentIndex: tabs.currentIndex

        Item {
            ListView {
                id: log
                objectName: "extensionSwitchLog"
                anchors.fill: parent
                clip: true
                model: RosterController.extensionSwitchLogModel
                delegate: RowLayout {
                    id: row
                    required property var extensionSwitchLog
                    readonly property var contact: extensionSwitchLog && extensionSwitchLog.contact
                                                   ? extensionSwitchLog.contact.item : null
                    objectName: "extensionSwitchLogRow"
                    width: ListView.view.width
                    height: 48
                    spacing: 10

                    AvatarComponent {
                        Layout.leftMargin: 10
                        Layout.preferredWidth: 32
                        Layout.preferredHeight: 32
                        contact: row.contact
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            objectName: "logContactName"
                            Layout.fillWidth: true
                            elide: Text.ElideRight
                            color: VesmorTheme.text1
                            text: row.contact ? row.contact.fullName : ""
                        }
                        Text {
                            objectName: "logTimestamp"
                            color: VesmorTheme.text2
                            text: row.extensionSwitchLog
                                  ? row.extensionSwitchLog.timestamp.toLocaleString(Qt.locale("de_DE"), "dd.MM.yyyy HH:mm")
                                  : ""
                        }
                    }
                    MaterialIcon {
                        objectName: "logPower"
                        icon: "power_settings_new"
                        color: row.extensionSwitchLog && row.extensionSwitchLog.state ? VesmorTheme.highlightGreen
                                                                                        : VesmorTheme.highlightRed
                    }
                    Text {
                        objectName: "logState"
                        Layout.rightMargin: 10
                        color: VesmorTheme.text1
                        text: row.extensionSwitchLog && row.extensionSwitchLog.state ? qsTr("Switched on")
                                                                                       : qsTr("Switched off")
                    }
                }
            }
            Text {
                objectName: "extensionSwitchLogEmpty"
                anchors.centerIn: parent
                visible: log.count === 0
                color: VesmorTheme.text2
                text: qsTr("There are no entries in the list")
            }
        }

        Flickable {
            contentHeight: settings.implicitHeight + 20
            clip: true

            ColumnLayout {
                id: settings
                x: 10
                width: parent.width - 20
                spacing: 10

                RowLayout {
                    Layout.fillWidth: true
                    ColumnLayout {
                        Layout.fillWidth: true
                        Text { text: qsTr("Details"); color: VesmorTheme.text1; font.bold: true }
                        Text { text: qsTr("Extension switch"); color: VesmorTheme.text2 }
                    }
                    ImageButton {
                        objectName: "extensionSwitchFavorite"
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        iconName: "star_border"
                        checkedIconName: "star"
                        checked: details.extensionSwitch ? details.extensionSwitch.isFavorite : false
                        tooltipText: checked ? qsTr("Remove from favorites") : qsTr("Add to favorites")
                        onClicked: {
                            if (account.isOffline) {
                                ToastController.warningQml(objectName, qsTr("Can not set to favorite. You're offline"),
                                                           "setFavoriteFailedOffline")
                                return
                            }
                            details.extensionSwitch.toggleFavorite()
                        }
                    }
                }
                RowLayout {
                    spacing: 10
                    AvatarComponent {
                        Layout.preferredWidth: 64
                        Layout.preferredHeight: 64
                        contact: details.extensionSwitch
                    }
                    TextButton {
                        objectName: "generateAvatarButton"
                        text: qsTr("Generate avatar")
                        buttonEnabled: !account.isOffline && details.extensionSwitch !== null
                        onClicked: if (buttonEnabled)
                                       details.extensionSwitch.doChangeAvatar(
                                           RosterController.generateAvatar(details.extensionSwitch.fullName))
                    }
                    TextButton {
                        objectName: "selectImageButton"
                        text: qsTr("Select image")
                        buttonEnabled: !account.isOffline && details.extensionSwitch !== null
                        onClicked: if (buttonEnabled)
                                       avatarDialogs.openFileDialog()
                    }
                }
                GridLayout {
                    columns: 2
                    columnSpacing: 20
                    Text { text: qsTr("Name"); color: VesmorTheme.text2 }
                    Text {
                        objectName: "extensionSwitchName"
                        color: VesmorTheme.text1
                        text: details.extensionSwitch ? details.extensionSwitch.fullName : ""
                    }
                    Text { text: qsTr("Extension"); color: VesmorTheme.text2 }
                    Text {
                        objectName: "extensionSwitchExtension"
                        color: VesmorTheme.text1
                        text: details.extensionSwitch ? details.extensionSwitch.extension : ""
                    }
                    Text { text: qsTr("State"); color: VesmorTheme.text2 }
                    Switch {
                        id: toggle
                        objectName: "extensionSwitchState"
                        checked: details.extensionSwitch ? details.extensionSwitch.state : false
                        enabled: !account.isOffline && !details.switchBlocked && details.extensionSwitch !== null
                        onToggled: {
                            details.switchBlocked = true
                            details.extensionSwitch.doChangeState(checked, stateCallback)
                            // The switch shows the server's state again.
                            checked = Qt.binding(() => details.extensionSwitch ? details.extensionSwitch.state : false)
                        }
                    }
                }
            }
        }
    }

    Callback {
        id: stateCallback
        objectName: "extensionSwitchCallback"
        onDone: unblockTimer.restart()
    }
    Timer {
        id: unblockTimer
        objectName: "extensionSwitchUnblockTimer"
        interval: 1000
        onTriggered: details.switchBlocked = false
    }

    Settings.AvatarFileDialogs {
        id: avatarDialogs
        rosterItemProxy: RosterController.selectedExtensionSwitch
    }
}
