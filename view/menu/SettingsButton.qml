import QtQuick

// Opens the settings once their layer has loaded.
MenuButton {
    objectName: "SettingsButton"
    iconName: "settings"
    buttonText: "Settings"
    enabled: MainFormController.settingsLoaded
    isSelected: false
    shortcutSequence: sequenceOf("openSettings")
    tooltipText: tooltipFor(qsTr("Settings (%1)"))

    onClicked: MainFormController.openSettings()
    onShortcutActivated: {
        if (typeof mainWindow !== "undefined" && mainWindow.settingsOpen)
            MainFormController.closeSettings()
        else
            MainFormController.openSettings()
    }
}
