import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../../vesmor"
import "../../vxComponents"

// The follow-me settings of every device of the user's current locations.
FullsizePopup {
    id: popup
    objectName: "followMeSettingsPopup"

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ViewHeader {
            Layout.fillWidth: true
            title: qsTr("Follow Me Settings")
            showCloseButton: true
            onCloseButtonClicked: popup.close()
        }

        ScrollView {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            clip: true

            ColumnLayout {
                width: scroll.availableWidth
                spacing: 10

                Repeater {
                    model: account.devices.deviceListModel
                    delegate: FollowMeSettingsDevice {
                        // The row's wrapper under the role "device".
                        required property var model
                        Layout.fillWidth: true
                        Layout.margins: 10
                        deviceProxy: model.device
                    }
                }
            }
        }
    }
}
