import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vxComponents"

// The "About" section: the build's version and the installation id, the
// update channel with the way to switch it, "Check now" and the licence.
SettingsSection {
    id: page

    readonly property bool updates: account.environment.updateControllerAvailable
                                    && UpdateController.canChangeAutoUpdate

    objectName: "AboutSettings"
    title: qsTr("About vesmor client")

    SettingsHeadline { Layout.leftMargin: 10; text: qsTr("Version") }
    SelectableText {
        objectName: "version"
        Layout.fillWidth: true
        Layout.preferredHeight: 24
        Layout.leftMargin: 10
        text: PlatformController.appDisplayVersion
    }
    SettingsHeadline { Layout.leftMargin: 10; text: qsTr("ID") }
    SelectableText {
        objectName: "installationId"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(24, implicitHeight)
        Layout.leftMargin: 10
        // Read out or typed in whole: in two lines where one is too narrow.
        elide: Text.ElideNone
        wrapmode: TextEdit.WrapAnywhere
        text: PlatformController.appInstallationId
    }

    SettingsHeadline { Layout.leftMargin: 10; visible: page.updates; text: qsTr("Channel") }
    Text {
        objectName: "channel"
        Layout.leftMargin: 10
        visible: page.updates
        textFormat: Text.PlainText
        color: VesmorTheme.text1
        text: page.updates ? UpdateController.channel : ""
    }
    RowLayout {
        Layout.leftMargin: 10
        Layout.bottomMargin: 10
        spacing: 20
        visible: page.updates

        Text {
            objectName: "switchChannelLink"
            visible: page.updates && UpdateController.channel !== "stable"
            enabled: account.isOnline
            text: page.updates && UpdateController.channel === UpdateController.defaultChannel
                  ? qsTr("Switch to beta") : qsTr("Go back to stable")
            font.underline: true
            color: enabled ? VesmorTheme.textLink : VesmorTheme.text2
            MouseArea {
                anchors.fill: parent
                enabled: parent.enabled
                cursorShape: Qt.PointingHandCursor
                onClicked: MainFormController.openPopup("mainContent/settings/SelectUpdateChannel.qml")
            }
        }
        Text {
            objectName: "checkNowLink"
            enabled: account.isOnline
            text: qsTr("Check now")
            font.underline: true
            color: enabled ? VesmorTheme.textLink : VesmorTheme.text2
            MouseArea {
                anchors.fill: parent
                enabled: parent.enabled
                cursorShape: Qt.PointingHandCursor
                onClicked: UpdateController.doCheck(true, true)
            }
        }
    }

    LinkButton {
        objectName: "licenseLink"
        Layout.leftMargin: 10
        text: qsTr("License Terms")
        onClicked: MainFormController.openPopup("mainContent/settings/LicensePopup.qml")
    }
}
