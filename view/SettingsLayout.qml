import QtQuick
import "mainContent/settings"

// The layer that the main window slides over its content to show the
// settings.
Item {
    id: layout

    property alias settings: settings

    width: MainFormController.width
    height: MainFormController.height

    function openSection(section) {
        // The sections exist, at the window's width, before the jump
        // measures where they are.
        settings.prepareToShow()
        switch (section) {
        case "myAccount": settings.jumpToMyAccountSettings(); break
        case "profiles": settings.jumpToProfileSettings(); break
        case "redirection": settings.jumpToRedirectionSettings(); break
        case "audio": settings.jumpToAudioSettings(); break
        case "myDevices": settings.jumpToMyDevicesSettings(); break
        case "androidNotifications": settings.jumpToAndroidNotificationSettings(); break
        case "advanced": settings.jumpToAdvancedSettings(); break
        default: settings.sections.contentY = 0
        }
    }

    function closeInnermost() {
        if (settings.menu.opened || settings.menu.visible)
            settings.menu.close()
        else
            settings.closeSettings()
    }

    SettingsView {
        id: settings
        anchors.fill: parent
        anchors.topMargin: typeof mainWindow !== "undefined"
                           ? mainWindow.errorToastPopupHeight + mainWindow.criticalToastPopupHeight : 0
        anchors.bottomMargin: typeof mainWindow !== "undefined"
                              ? mainWindow.infiniteToastPopupHeight + mainWindow.infoToastPopupHeight : 0
    }
}
