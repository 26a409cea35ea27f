import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vxComponents"

// The advanced section of the settings, shown while the client controller's
// showAdvancedSettings is on: automatic updates, the debug mode and the
// support archive, remote-desktop mode, how the windows are drawn, HD audio,
// the headset vendors the client looks for, and the system's description.
SettingsSection {
    id: page

    readonly property bool updatesAvailable: account.environment.updateControllerAvailable
    readonly property bool desktop: account.environment.isDesktop === true
    readonly property bool hasSoftphone: account.devices !== undefined && account.devices !== null
                                         && account.devices.hasSoftphone === true
    readonly property bool softphoneController: SoftphoneController.hdAudio !== undefined
    readonly property var headsets: HeadsetController
    readonly property bool settingsShown: typeof mainWindow === "undefined" || mainWindow.settingsOpen === true
    readonly property var shortcuts: UILoader.writableLocations()

    function createSupportInformation() {
        if (!page.desktop) {
            SupportInformationController.createSupportInformation()
            return
        }
        if (ClientController.downloadFolder === "")
            supportFolderDialog.open()
        else
            SupportInformationController.createSupportInformation(ClientController.downloadFolder)
    }

    function refreshSystemInformation() {
        if (systemInformation.visible && page.settingsShown)
            systemInformation.text = PlatformController.systemInformation
    }

    objectName: "AdvancedSettings"
    title: qsTr("Advanced Settings")

    onSettingsShownChanged: refreshSystemInformation()

    Switch {
        id: autoUpdateSwitch
        objectName: "autoUpdateSwitch"
        visible: page.desktop && page.updatesAvailable && UpdateController.canChangeAutoUpdate
        text: qsTr("Enable automatic updates")
        // Taken at creation and again whenever the controller's state
        // changes (a new start of the connection may change it).
        Component.onCompleted: if (page.updatesAvailable) checked = UpdateController.autoUpdateEnabled
        onToggled: UpdateController.autoUpdateEnabled = checked

        Connections {
            target: page.updatesAvailable ? UpdateController : null
            function onStateChanged() { autoUpdateSwitch.checked = UpdateController.autoUpdateEnabled }
        }
    }

    SettingsHeadline { text: qsTr("Debug Mode") }
    Switch {
        objectName: "debugModeSwitch"
        text: qsTr("Enable debug mode")
        checked: account.environment.clientSideDebugMode
        onToggled: {
            account.environment.clientSideDebugMode = checked
            if (checked) {
                console.info("Debug mode was enabled via settings")
                console.info("System Information", PlatformController.systemInformation)
            }
        }
    }
    Button {
        objectName: "supportInformationButton"
        text: qsTr("Create Supportinformation")
        onClicked: page.createSupportInformation()
    }

    SettingsHeadline { text: qsTr("RDP Mode"); visible: page.desktop }
    Switch {
        objectName: "rdpModeSwitch"
        visible: page.desktop
        text: qsTr("Enable RDP Mode")
        checked: account.environment.isRdpMode
        onToggled: {
            account.environment.isRdpMode = checked
            reopenTimer.restart()
        }
        // The sections above change with the mode: show this one again.
        Timer {
            id: reopenTimer
            interval: 20
            onTriggered: MainFormController.openSettings("advanced")
        }
    }

    RendererModeComboBox { Layout.fillWidth: true }

    SettingsHeadline { text: qsTr("Audio"); visible: page.hasSoftphone && page.softphoneController }
    Switch {
        objectName: "hdAudioSwitch"
        visible: page.hasSoftphone && page.softphoneController
        text: qsTr("HD Audio")
        checked: page.softphoneController && SoftphoneController.hdAudio
        onToggled: SoftphoneController.hdAudio = checked
    }
    Button {
        objectName: "resetAudioDevicesButton"
        visible: page.desktop && page.hasSoftphone
        text: qsTr("Reset audio devices")
        onClicked: DesktopAudioController.resetAudioDevices()
    }

    // Every vendor the client looks for, so that one the user chose to
    // ignore can be looked for again.
    SettingsHeadline { text: qsTr("Headsets and Busylights"); visible: page.desktop && headsetRows.count > 0 }
    Repeater {
        id: headsetRows
        model: {
            if (!page.desktop || page.headsets === null)
                return []
            const rows = []
            for (const name of ["jabra", "kuando", "epos", "poly", "yealink"]) {
                const vendor = page.headsets[name]
                if (vendor !== null && vendor !== undefined && vendor.vendorName !== undefined
                        && (Qt.platform.os !== "linux" || name === "jabra" || name === "kuando"))
                    rows.push({ name: name, vendor: vendor })
            }
            return rows
        }
        RowLayout {
            required property var modelData
            readonly property var vendor: modelData.vendor
            objectName: "headsetRow_" + modelData.name
            Layout.fillWidth: true
            spacing: 10

            Text {
                objectName: "vendorName"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: VesmorTheme.text1
                text: parent.vendor.vendorName
            }
            Text {
                objectName: "vendorState"
                color: parent.vendor.enabled ? VesmorTheme.highlightGreen : VesmorTheme.text2
                text: parent.vendor.enabled ? qsTr("active") : qsTr("inactive")
            }
            SettingsComboBox {
                objectName: "enabledStateBox"
                Layout.preferredWidth: 160
                model: [qsTr("Auto"), qsTr("Ignore")]
                currentIndex: parent.vendor.enabledState === 0 ? 0 : 1
                onActivated: index => parent.vendor.enabledState = index
            }
        }
    }

    SettingsHeadline { text: qsTr("System Information"); visible: ClientController.showAdvancedSettings }
    TextArea {
        id: systemInformation
        objectName: "systemInformation"
        Layout.fillWidth: true
        visible: ClientController.showAdvancedSettings
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.WrapAnywhere
        textFormat: TextEdit.PlainText
        color: VesmorTheme.text1
        onVisibleChanged: page.refreshSystemInformation()
        Component.onCompleted: page.refreshSystemInformation()
    }

    LazyFileDialog {
        id: supportFolderDialog
        objectName: "supportFolderDialog"
        selectFolder: true
        folder: page.shortcuts["home"] !== undefined ? page.shortcuts["home"] : ""
        onAccepted: function(folder, urls) {
            if (urls.length > 0)
                SupportInformationController.createSupportInformation(String(urls[0]))
        }
    }
}
