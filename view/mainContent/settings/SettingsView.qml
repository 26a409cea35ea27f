import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.theme
import "../../vxComponents"

// The settings page: a header, the menu of sections (at the left when the
// page is wide enough, else in a drawer) and the sections of every area in
// one scrolling column. A section is the document
// "mainContent/settings/<Name>.qml" of its area and is shown once it exists.
Rectangle {
    id: settingsView

    // The header's and the drawer's marks (menu, back, close): the accent
    // red, lightened on the dark theme's near-black, where the plain red
    // does not read as the page's way back.
    readonly property color markColor: VesmorTheme.theme === Vesmor.Dark ? Qt.lighter(VesmorTheme.highlightRed, 1.4)
                                                                         : VesmorTheme.highlightRed

    readonly property int maxWidth: VesmorTheme.appNormalWidth + 200
    property alias sections: sectionsArea
    property alias menu: menuDrawer
    readonly property bool leftButtonVisible: width < maxWidth
    property int defaultWidth: MainFormController.settingsBoxWidth
    property string activeSection: ""
    property string jumpedSection: ""
    property real jumpedContentY: 0
    readonly property bool showAdvancedSettings: ClientController.showAdvancedSettings === true
    readonly property bool desktop: account.environment.isDesktop === true
    readonly property bool hasSoftphone: account.devices !== undefined && account.devices !== null
                                         && account.devices.hasSoftphone === true
    readonly property bool settingsShown: typeof mainWindow === "undefined" || mainWindow.settingsOpen === true
    // In the main window the sections are made when the settings are first
    // opened, not while the layer waits hidden above the window; once made
    // they stay. Standing alone, the view makes them at once.
    property bool sectionsWanted: typeof mainWindow === "undefined"
    readonly property var audioController: DesktopAudioController

    objectName: "SettingsView"
    color: VesmorTheme.background1

    readonly property var entries: [
        { title: qsTr("My Account"), section: "MyAccountSettings", shown: true },
        { title: qsTr("Profile Settings"), section: "ProfileSettings", shown: true },
        { title: qsTr("Redirection"), section: "RedirectionSettings", shown: true },
        { title: qsTr("Headset and Audio"), section: "AudioSettings", shown: hasSoftphone && desktop },
        { title: qsTr("Video"), section: "VideoSettings", shown: account.environment.featureFlagBlurBg === true },
        { title: qsTr("My devices"), section: "myDevicesSettings", shown: true },
        { title: qsTr("Look and Feel"), section: "ClientSettings", shown: true },
        { title: qsTr("Notifications"), section: "NotificationSettings", shown: desktop },
        { title: qsTr("Outlook Settings"), section: "OutlookSettings",
          shown: Qt.platform.os === "windows" && typeof OutlookController !== "undefined"
                 && OutlookController.outlookInstalled === true },
        { title: qsTr("PDF watcher Settings"), section: "PdfWatcherSettings",
          shown: desktop && account.hasFaxDevice === true },
        { title: qsTr("Addressbook Settings"), section: "AppleAddressbookSettings",
          shown: Qt.platform.os === "osx" && typeof MacContactController !== "undefined" },
        { title: qsTr("Datev Settings"), section: "DatevSettings",
          shown: account.environment.datevControllerAvailable === true && typeof DatevController !== "undefined"
                 && DatevController.datevInstalled === true },
        { title: qsTr("Shortcuts"), section: "ShortcutSettings", shown: desktop },
        { title: qsTr("Actions"), section: "ActionsSettings", shown: desktop },
        { title: qsTr("Android Notification Settings"), section: "AndroidNotificationSettings",
          shown: account.environment.isAndroidApp === true },
        { title: qsTr("Advanced Settings"), section: "AdvancedSettings", shown: showAdvancedSettings }
    ]

    function closeSettings() {
        MainFormController.closeSettings()
    }

    function calcWidth() {
        if (width < maxWidth) {
            leftMenu.visible = false
            menuEntries.parent = drawerContent
            if (typeof mainWindow !== "undefined")
                menuDrawer.topMargin = mainWindow.errorToastPopupHeight + mainWindow.criticalToastPopupHeight
        } else {
            menuDrawer.close()
            leftMenu.visible = true
            menuEntries.parent = leftMenu
        }
    }

    function resetMenuItems() {
        activeSection = ""
    }

    function highlightCurrentMenuItem() {
        resetMenuItems()
        // A section near the end cannot reach the top: after a jump to it
        // the entry the user chose stays marked until the sections move.
        if (jumpedSection !== "" && sectionsArea.contentY === jumpedContentY) {
            activeSection = jumpedSection
            return
        }
        jumpedSection = ""
        // Any point across the column will do: the column is centred, so
        // the area's left edge may lie outside it.
        const found = sectionsColumn.childAt(sectionsColumn.width / 2,
                                             sectionsArea.contentY + 20 - sectionsColumn.y)
        if (found)
            activeSection = found.objectName
    }

    function sectionNamed(name) {
        for (let i = 0; i < sectionsColumn.children.length; ++i) {
            if (sectionsColumn.children[i].objectName === name)
                return sectionsColumn.children[i]
        }
        return null
    }

    function jumpToSettings(section) {
        if (!section)
            return
        // Sections made just now are placed at the next polish: place them now.
        sectionsColumn.forceLayout()
        const maxY = Math.max(0, sectionsArea.contentHeight - sectionsArea.height)
        jumpedContentY = Math.min(Math.max(0, section.y + sectionsColumn.y), maxY)
        jumpedSection = section.objectName
        sectionsArea.contentY = jumpedContentY
        highlightCurrentMenuItem()
    }

    function jumpTo(name) {
        if (name === "AdvancedSettings")
            jumpToAdvancedSettings()
        else if (name === "AboutSettings")
            jumpToAboutSettings()
        else
            jumpToSettings(sectionNamed(name))
    }

    function jumpToMyAccountSettings() { jumpToSettings(myAccountSettings) }
    function jumpToProfileSettings() { jumpToSettings(profileSettings) }
    function jumpToRedirectionSettings() { jumpToSettings(redirectionSettings) }
    function jumpToAudioSettings() { jumpToSettings(audioSettings) }
    function jumpToVideoSettings() { jumpToSettings(videoSettings) }
    function jumpToMyDevicesSettings() { jumpToSettings(myDevicesSettings) }
    function jumpToClientSettings() { jumpToSettings(clientSettings) }
    function jumpToNotificationSettings() { jumpToSettings(notificationSettings) }
    function jumpToOutlookSettings() { jumpToSettings(outlookSettings) }
    function jumpToPDFWatcherSettings() { jumpToSettings(pdfWatcherSettings) }
    function jumpToAppleAddressbookSettings() { jumpToSettings(appleAddressbookSettings) }
    function jumpToDatevSettings() { jumpToSettings(datevSettings) }
    function jumpToShorcutSettings() { jumpToSettings(shortcutSettings) }
    function jumpToActionsSettings() { jumpToSettings(actionsSettings) }
    function jumpToAndroidNotificationSettings() { jumpToSettings(androidNotificationSettings) }
    function jumpToAdvancedSettings() {
        ClientController.showAdvancedSettings = true
        jumpToSettings(advancedToggle)
    }
    function jumpToAboutSettings() { jumpToSettings(aboutSettings) }

    // Ready to be shown at the window's width of now: the window may have
    // been resized while the settings were closed. Sections made just now
    // mark their entry once placed.
    function prepareToShow() {
        sectionsWanted = true
        calcWidth()
        sectionsColumn.forceLayout()
        highlightCurrentMenuItem()
    }

    onWidthChanged: if (visible) calcWidth()
    onVisibleChanged: if (visible) calcWidth()
    onSettingsShownChanged: if (settingsShown) prepareToShow()
    Component.onCompleted: {
        calcWidth()
        if (visible)
            highlightCurrentMenuItem()
    }

    Shortcut {
        sequences: [StandardKey.Cancel]
        enabled: settingsView.visible && settingsView.settingsShown
        onActivated: settingsView.closeSettings()
    }

    Connections {
        target: MainFormController
        function onSettingsClosed() {
            if (myAccountSettings.item && myAccountSettings.item.pinHidden !== undefined)
                myAccountSettings.item.pinHidden = true
            menuDrawer.close()
            const calls = account.calls ? account.calls.callsCount : 0
            if (settingsView.desktop && calls === 0 && settingsView.audioController
                    && settingsView.audioController.stopTestingRingtone)
                settingsView.audioController.stopTestingRingtone()
        }
        function onInputCursorOffScreenBy(pixels) {
            sectionsArea.contentY = sectionsArea.contentY + pixels + 20
        }
    }

    Connections {
        target: settingsView.audioController
        ignoreUnknownSignals: true
        function onPlaybackFailed() {
            ToastController.warningQml(settingsView.objectName, qsTr("Something went wrong with playing the tone."))
        }
    }

    // The menu entries; they live in the left column or in the drawer.
    Column {
        id: menuEntries
        objectName: "menuEntries"
        width: parent ? parent.width : 0

        Repeater {
            model: settingsView.entries
            SettingsMenuItem {
                required property var modelData
                required property int index
                objectName: "menuItem_" + modelData.section
                title: modelData.title
                visible: modelData.shown
                height: visible ? 44 : 0
                active: settingsView.activeSection === modelData.section
                menuDrawer: settingsView.menu
                onMenuItemClicked: settingsView.jumpTo(modelData.section)

                ImageButton {
                    objectName: "drawerBackButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    visible: index === 0 && MainFormController.appState !== "expandedMode" && settingsView.menu.visible
                    iconName: "chevron_left"
                    iconColor: settingsView.markColor
                    tooltipText: qsTr("Go back to settings")
                    onClicked: settingsView.menu.close()
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: VesmorTheme.background3
        }

        SettingsMenuItem {
            objectName: "menuItem_AboutSettings"
            title: qsTr("About vesmor client")
            active: settingsView.activeSection === "AboutSettings"
            menuDrawer: settingsView.menu
            onMenuItemClicked: settingsView.jumpToAboutSettings()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: 5
        spacing: 5

        Rectangle {
            id: header
            objectName: "settingsHeader"
            Layout.fillWidth: true
            Layout.preferredWidth: settingsView.defaultWidth
            Layout.preferredHeight: 60
            color: VesmorTheme.background2

            ImageButton {
                id: menuButton
                objectName: "menuButton"
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                visible: settingsView.leftButtonVisible
                iconName: "menu"
                iconColor: settingsView.markColor
                tooltipText: qsTr("Menu")
                onClicked: menuDrawer.open()
            }

            Text {
                objectName: "settingsTitle"
                anchors.top: parent.top
                anchors.topMargin: 15
                anchors.left: menuButton.visible ? menuButton.right : parent.left
                anchors.leftMargin: 10
                text: qsTr("Settings")
                font.pointSize: VesmorTheme.fontBig
                color: VesmorTheme.text1
            }

            ImageButton {
                objectName: "closeButton"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                iconName: "keyboard_arrow_up"
                iconColor: settingsView.markColor
                tooltipText: qsTr("Back")
                onClicked: settingsView.closeSettings()
            }
        }

        // Placed by hand, not by a row layout: a layout that is laying
        // itself out while the window manager resizes the window misses
        // the index column being shown again and keeps it 0 wide.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: settingsView.defaultWidth

            Rectangle {
                id: leftMenu
                objectName: "leftMenu"
                width: visible ? VesmorTheme.columnWidth : 0
                height: parent.height
                color: VesmorTheme.background1
            }

            ScrollbarVertical {
                id: sectionsArea
                objectName: "sections"
                x: leftMenu.width
                width: parent.width - leftMenu.width
                height: parent.height
                contentWidth: width
                contentHeight: sectionsColumn.height
                onContentYChanged: settingsView.highlightCurrentMenuItem()
                onContentXChanged: settingsView.highlightCurrentMenuItem()

                Column {
                    id: sectionsColumn
                    objectName: "sectionsColumn"
                    readonly property bool sectionsWanted: settingsView.sectionsWanted
                    width: Math.min(settingsView.defaultWidth, sectionsArea.width)
                    x: (sectionsArea.width - width) / 2
                    spacing: 25

                    SectionLoader { id: myAccountSettings; objectName: "MyAccountSettings" }
                    SectionLoader { id: profileSettings; objectName: "ProfileSettings" }
                    SectionLoader { id: redirectionSettings; objectName: "RedirectionSettings" }
                    SectionLoader {
                        id: audioSettings
                        objectName: "AudioSettings"
                        shown: settingsView.hasSoftphone && settingsView.desktop
                    }
                    SectionLoader {
                        id: videoSettings
                        objectName: "VideoSettings"
                        shown: account.environment.featureFlagBlurBg === true
                    }
                    SectionLoader { id: myDevicesSettings; objectName: "myDevicesSettings"; name: "MyDevicesSettings" }
                    SectionLoader { id: clientSettings; objectName: "ClientSettings" }
                    SectionLoader { id: notificationSettings; objectName: "NotificationSettings" }
                    SectionLoader {
                        id: outlookSettings
                        objectName: "OutlookSettings"
                        shown: account.environment.outlookControllerAvailable === true
                    }
                    SectionLoader {
                        id: pdfWatcherSettings
                        objectName: "PdfWatcherSettings"
                        name: "PDFWatcherSettings"
                        shown: settingsView.desktop && account.hasFaxDevice === true
                    }
                    SectionLoader {
                        id: appleAddressbookSettings
                        objectName: "AppleAddressbookSettings"
                        shown: account.environment.macContactControllerAvailable === true
                    }
                    SectionLoader {
                        id: datevSettings
                        objectName: "DatevSettings"
                        shown: account.environment.datevControllerAvailable === true
                    }
                    SectionLoader { id: shortcutSettings; objectName: "ShortcutSettings" }
                    SectionLoader { id: actionsSettings; objectName: "ActionsSettings"; name: "Actions" }
                    SectionLoader {
                        id: androidNotificationSettings
                        objectName: "AndroidNotificationSettings"
                        shown: account.environment.isAndroidApp === true
                    }

                    LinkButton {
                        id: advancedToggle
                        objectName: "advancedToggle"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: advancedSettings.visible ? qsTr("Hide advanced settings")
                                                       : qsTr("Show advanced settings")
                        onClicked: {
                            ClientController.showAdvancedSettings = !settingsView.showAdvancedSettings
                        }
                    }

                    SectionLoader {
                        id: advancedSettings
                        objectName: "AdvancedSettings"
                        shown: settingsView.showAdvancedSettings
                    }
                    SectionLoader { id: aboutSettings; objectName: "AboutSettings"; name: "About" }
                }
            }
        }
    }

    Drawer {
        id: menuDrawer
        objectName: "menuDrawer"
        edge: Qt.LeftEdge
        width: VesmorTheme.columnWidth
        height: settingsView.height
        dragMargin: 0

        Rectangle {
            id: drawerContent
            anchors.fill: parent
            color: VesmorTheme.background3
        }
    }

    // A section of another area, loaded from its document once that exists.
    // Its placeholder keeps the section's object name, so jumps and the
    // menu work before the document is there.
    component SectionLoader: Loader {
        property string name: objectName
        property bool shown: true
        readonly property string path: "view/mainContent/settings/" + name + ".qml"

        width: parent ? parent.width : 0
        visible: shown && item !== null
        active: shown && parent !== null && parent.sectionsWanted === true && UILoader.resourceExists(path)
        source: active ? Qt.resolvedUrl(name + ".qml") : ""
    }
}
