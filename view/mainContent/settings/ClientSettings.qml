import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.theme
import "../../vxComponents"

// "Look and Feel": the colour theme, the language of the client (used from
// the next start), the inertia of scrolling and the download folder.
SettingsSection {
    id: page

    readonly property bool systemThemeAvailable: account.environment.systemThemeAvailable === true
    readonly property var shortcuts: UILoader.writableLocations()

    // The offered languages, sorted by their names in the current language.
    readonly property var languages: {
        const list = [
            { code: "de", text: qsTr("German") },
            { code: "en", text: qsTr("English") },
            { code: "fr", text: qsTr("French") },
            { code: "nl", text: qsTr("Dutch") },
            { code: "es", text: qsTr("Spanish") },
            { code: "it", text: qsTr("Italian") }
        ]
        list.sort((a, b) => a.text.localeCompare(b.text))
        return list
    }

    function languageIndex(code) {
        for (let i = 0; i < languages.length; ++i) {
            if (languages[i].code === code)
                return i
        }
        return -1
    }

    objectName: "ClientSettings"
    title: qsTr("Look and Feel")

    SettingsHeadline { text: qsTr("Theme") }
    Switch {
        objectName: "useSystemThemeSwitch"
        visible: page.systemThemeAvailable
        text: qsTr("Use the theme of the system")
        checked: VesmorTheme.useSystemTheme
        onToggled: VesmorTheme.useSystemTheme = checked
    }
    SettingsComboBox {
        objectName: "themeBox"
        Layout.fillWidth: true
        enabled: !(page.systemThemeAvailable && VesmorTheme.useSystemTheme)
        textRole: "text"
        valueRole: "theme"
        model: [
            { theme: Vesmor.Light, text: qsTr("Light") },
            { theme: Vesmor.Dark, text: qsTr("Dark") }
        ]
        currentIndex: VesmorTheme.theme === Vesmor.Dark ? 1 : 0
        onActivated: index => VesmorTheme.theme = model[index].theme
    }

    SettingsHeadline { text: qsTr("Language") }
    SettingsComboBox {
        id: languageBox
        objectName: "languageBox"
        Layout.fillWidth: true
        textRole: "text"
        valueRole: "code"
        model: page.languages
        currentIndex: Math.max(0, page.languageIndex(ClientController.currentLanguage))
        leftPadding: padding + 34
        onActivated: index => ClientController.currentLanguage = page.languages[index].code

        LanguageFlag {
            objectName: "currentLanguageFlag"
            x: languageBox.padding
            anchors.verticalCenter: parent.verticalCenter
            code: languageBox.currentValue !== undefined ? languageBox.currentValue : ""
        }

        delegate: ItemDelegate {
            id: languageEntry
            required property var modelData
            required property int index
            objectName: "language_" + modelData.code
            width: ListView.view ? ListView.view.width : languageBox.width
            padding: account.environment.hasTouchInput ? 10 : 5
            highlighted: languageBox.highlightedIndex === index
            contentItem: Row {
                spacing: 10
                LanguageFlag { anchors.verticalCenter: parent.verticalCenter; code: languageEntry.modelData.code }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: languageEntry.modelData.text
                    color: VesmorTheme.text1
                    font.pointSize: VesmorTheme.fontBasePointSize
                }
            }
        }
    }

    SettingsHeadline { text: qsTr("Scrolling") }
    Switch {
        objectName: "scrollInertiaSwitch"
        text: qsTr("Reduce scroll inertia")
        checked: ClientController.scrollInertiaReduced
        onToggled: ClientController.scrollInertiaReduced = checked
    }

    SettingsHeadline { text: qsTr("Download folder"); visible: account.environment.isDesktop }
    RowLayout {
        Layout.fillWidth: true
        visible: account.environment.isDesktop
        spacing: 10

        Text {
            objectName: "downloadFolderText"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            color: ClientController.downloadFolder === "" ? VesmorTheme.highlightRed : VesmorTheme.text1
            text: ClientController.downloadFolder === "" ? qsTr("Download folder not set!")
                                                          : ClientController.displayDownloadFolder
        }
        Button {
            objectName: "changeDownloadFolderButton"
            text: qsTr("Change")
            onClicked: folderDialog.open()
        }
    }

    LazyFileDialog {
        id: folderDialog
        objectName: "downloadFolderDialog"
        selectFolder: true
        folder: ClientController.downloadFolder !== "" ? ClientController.downloadFolder
                : page.shortcuts["downloads"] !== undefined ? page.shortcuts["downloads"] : ""
        onAccepted: function(folder, urls) {
            if (urls.length > 0)
                ClientController.downloadFolder = String(urls[0])
        }
    }
}
