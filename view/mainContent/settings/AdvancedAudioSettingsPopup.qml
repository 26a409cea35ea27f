import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.theme
import "../../../vesmor"
import "../../vxComponents"

// Ringtones, handsfree devices, headset and busylight support.
FullsizePopup {
    id: popup
    objectName: "AdvancedAudioSettingsPopup"

    readonly property var selected: account.devices.selectedDevice.item ? account.devices.selectedDevice.item : null
    readonly property bool interactive: selected !== null && selected.isIntegratedSoftphone
    readonly property bool rdpMode: account.environment.isRdpMode
    readonly property bool handsfreeTab: account.environment.desktopHandsfreeAvailable
    readonly property var headsets: HeadsetController
    readonly property bool linux: Qt.platform.os === "linux"
    readonly property alias tabBar: tabBar

    onClosed: DesktopAudioController.stopTestingRingtone()

    component EnabledStateBox: SettingsComboBox {
        property var vendor: null
        model: [qsTr("Auto"), qsTr("Ignore")]
        currentIndex: vendor && vendor.enabledState === 0 ? 0 : 1
        onActivated: index => { if (vendor) vendor.enabledState = index }
    }

    contentItem: ColumnLayout {
        spacing: 0

        ViewHeader {
            Layout.fillWidth: true
            title: qsTr("Advanced Audio Settings")
            showCloseButton: true
            onCloseButtonClicked: popup.close()
        }

        TabBar {
            id: tabBar
            objectName: "audioTabBar"
            Layout.fillWidth: true
            currentIndex: 0
            readonly property real tabWidth: width / (popup.handsfreeTab ? 4 : 3)
            UnderlinedTabButton { objectName: "ringtonesTab"; text: qsTr("Ringtones"); width: tabBar.tabWidth }
            UnderlinedTabButton {
                objectName: "handsfreeTab"
                text: qsTr("Handsfree")
                visible: popup.handsfreeTab
                width: visible ? tabBar.tabWidth : 0
            }
            UnderlinedTabButton { objectName: "headsetTab"; text: qsTr("Headset Integration"); width: tabBar.tabWidth }
            UnderlinedTabButton { objectName: "kuandoTab"; text: qsTr("Kuando Busylight"); width: tabBar.tabWidth }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 20
            currentIndex: tabBar.currentIndex

            Flickable {
                objectName: "ringtonesPage"
                contentHeight: ringtones.implicitHeight
                clip: true
                ColumnLayout {
                    id: ringtones
                    width: parent.width
                    spacing: 10

                    SelectRingtone {
                        objectName: "ringtoneChoice"
                        Layout.fillWidth: true
                        title: qsTr("Ringtone")
                        visible: !DesktopAudioController.useDifferentRingtones && !popup.rdpMode
                        interactive: popup.interactive
                        ringtoneIndex: DesktopAudioController.ringtoneIndex
                        playing: DesktopAudioController.isTestingRingtone
                        onRingtoneSelected: index => DesktopAudioController.ringtoneIndex = index
                        onFileSelected: url => DesktopAudioController.doSetCustomRingtone(url)
                        onTestRingtone: DesktopAudioController.testRingtone()
                    }
                    SettingsHeadline { text: qsTr("Different Ringtones") }
                    Switch {
                        objectName: "differentRingtonesSwitch"
                        text: qsTr("Use different Ringtones")
                        enabled: popup.interactive
                        Component.onCompleted: checked = DesktopAudioController.useDifferentRingtones
                        onCheckedChanged: DesktopAudioController.useDifferentRingtones = checked
                    }
                    Repeater {
                        model: [
                            { name: "internal", title: qsTr("Internal ringtone") },
                            { name: "external", title: qsTr("External ringtone") },
                            { name: "team", title: qsTr("Team ringtone") },
                            { name: "doorbell", title: qsTr("Doorbell ringtone") }
                        ]
                        SelectRingtone {
                            required property var modelData
                            readonly property string kind: modelData.name.charAt(0).toUpperCase() + modelData.name.slice(1)
                            objectName: modelData.name + "RingtoneChoice"
                            Layout.fillWidth: true
                            title: modelData.title
                            visible: DesktopAudioController.useDifferentRingtones
                            interactive: popup.interactive
                            ringtoneIndex: DesktopAudioController["ringtone" + kind + "Index"]
                            playing: DesktopAudioController["isTesting" + kind + "Ringtone"]
                            onRingtoneSelected: index => DesktopAudioController["ringtone" + kind + "Index"] = index
                            onFileSelected: url => DesktopAudioController["doSetCustom" + kind + "Ringtone"](url)
                            onTestRingtone: DesktopAudioController["test" + kind + "Ringtone"]()
                        }
                    }
                }
            }

            ColumnLayout {
                objectName: "handsfreePage"
                enabled: popup.interactive
                SettingsHeadline { text: qsTr("Microphone") }
                AudioDeviceComboBox {
                    Layout.fillWidth: true
                    proxyModel: DesktopAudioController.handsfreeMicrophonesProxy
                    sourceList: DesktopAudioController.handsfreeMicrophones
                    currentDevice: DesktopAudioController.handsfreeMicrophone
                    onChosen: DesktopAudioController.handsfreeConfigured = true
                }
                SettingsHeadline { text: qsTr("Speaker") }
                AudioDeviceComboBox {
                    Layout.fillWidth: true
                    proxyModel: DesktopAudioController.handsfreeSpeakersProxy
                    sourceList: DesktopAudioController.handsfreeSpeakers
                    currentDevice: DesktopAudioController.handsfreeSpeaker
                    onChosen: DesktopAudioController.handsfreeConfigured = true
                }
                Item { Layout.fillHeight: true }
            }

            Flickable {
                objectName: "headsetPage"
                enabled: popup.interactive
                contentHeight: headsetColumn.implicitHeight
                clip: true
                ColumnLayout {
                    id: headsetColumn
                    objectName: "headsetColumn"
                    width: parent.width
                    Repeater {
                        model: ["epos", "poly", "yealink", "jabra"]
                        ColumnLayout {
                            required property string modelData
                            readonly property var vendor: popup.headsets ? popup.headsets[modelData] : null
                            objectName: "headset_" + modelData
                            Layout.fillWidth: true
                            visible: vendor !== null && vendor !== undefined && (modelData === "jabra" || !popup.linux)
                            SettingsHeadline {
                                text: parent.vendor ? qsTr("%1 (%2)").arg(parent.vendor.vendorName)
                                                                  .arg(parent.vendor.enabled ? qsTr("active")
                                                                                             : qsTr("inactive"))
                                                    : ""
                            }
                            EnabledStateBox { Layout.fillWidth: true; vendor: parent.vendor }
                        }
                    }
                }
            }

            Flickable {
                objectName: "kuandoPage"
                enabled: popup.interactive
                contentHeight: kuandoColumn.implicitHeight
                clip: true
                ColumnLayout {
                    id: kuandoColumn
                    readonly property var kuando: popup.headsets ? popup.headsets.kuando : null
                    readonly property bool active: kuando !== null && kuando !== undefined && kuando.enabled === true
                    width: parent.width
                    visible: account.environment.isDesktop
                    SettingsHeadline {
                        text: !kuandoColumn.kuando ? "" : kuandoColumn.active
                              ? qsTr("%1 (active)").arg(kuandoColumn.kuando.vendorName) : kuandoColumn.kuando.vendorName
                    }
                    EnabledStateBox { Layout.fillWidth: true; vendor: kuandoColumn.kuando }
                    SettingsHeadline { text: qsTr("Kuando Ringtone"); visible: kuandoColumn.active }
                    SettingsComboBox {
                        Layout.fillWidth: true
                        visible: kuandoColumn.active
                        model: [qsTr("NoJingle"), qsTr("OpenOffice"), qsTr("Quiet"), qsTr("Funky"), qsTr("FairyTale"),
                                qsTr("KuandoTrain"), qsTr("TelephoneNordic"), qsTr("TelephoneOriginal"),
                                qsTr("TelephonePickMeUp"), qsTr("IM1"), qsTr("IM2")]
                        currentIndex: kuandoColumn.kuando && kuandoColumn.kuando.ringtoneIndex !== undefined
                                      ? kuandoColumn.kuando.ringtoneIndex : 0
                        onActivated: index => kuandoColumn.kuando.ringtoneIndex = index
                    }
                    SettingsHeadline { text: qsTr("Kunado Ringtone Volume"); visible: kuandoColumn.active }
                    SettingsComboBox {
                        Layout.fillWidth: true
                        visible: kuandoColumn.active
                        model: [qsTr("Default"), qsTr("Mute"), qsTr("Low"), qsTr("Middle"), qsTr("High"), qsTr("Max")]
                        currentIndex: kuandoColumn.kuando && kuandoColumn.kuando.ringtoneVolumeIndex !== undefined
                                      ? kuandoColumn.kuando.ringtoneVolumeIndex : 0
                        onActivated: index => kuandoColumn.kuando.ringtoneVolumeIndex = index
                    }
                    TextButton {
                        Layout.preferredWidth: 100
                        Layout.preferredHeight: 40
                        visible: kuandoColumn.active
                        buttonEnabled: true
                        text: kuandoColumn.kuando && kuandoColumn.kuando.ringtonePlaying ? qsTr("Stop") : qsTr("Play")
                        onClicked: kuandoColumn.kuando.ringtonePlaying ? kuandoColumn.kuando.stopRingtone()
                                                                       : kuandoColumn.kuando.playRingtone()
                        onVisibleChanged: {
                            if (!visible && kuandoColumn.kuando && kuandoColumn.kuando.ringtonePlaying)
                                kuandoColumn.kuando.stopRingtone()
                        }
                    }
                }
            }
        }
    }
}
