import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../../vesmor"
import "../../vxComponents"

// The kinds of trigger that can still be added to the profile.
FullsizePopup {
    id: picker
    objectName: "SelectProfileTriggerType"

    closePolicy: Popup.NoAutoClose

    contentItem: ColumnLayout {
        spacing: 10

        ViewHeader {
            Layout.fillWidth: true
            title: qsTr("Select trigger type")
            showCloseButton: true
            radius: picker.miniMode ? 0 : 10
            onCloseButtonClicked: MainFormController.configureProfile()
        }

        ListView {
            objectName: "triggerTemplates"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            clip: true
            model: ProfileController.triggerTemplates(ProfileController.selectedProfile)

            delegate: Rectangle {
                id: row
                objectName: "triggerTemplate"
                required property var modelData
                required property int index
                width: ListView.view.width
                height: 60
                color: rowHover.hovered ? VesmorTheme.highlightHover
                                        : index % 2 === 0 ? VesmorTheme.background1 : VesmorTheme.background2
                HoverHandler { id: rowHover }
                TapHandler { onTapped: ProfileController.createTrigger(row.modelData.plainClassName()) }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 5
                    anchors.rightMargin: 5
                    spacing: 10
                    MaterialIcon { Layout.preferredWidth: 24; Layout.preferredHeight: 24; icon: row.modelData.icon }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text { font.bold: true; color: VesmorTheme.text1; text: row.modelData.title }
                        Text {
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            color: VesmorTheme.text2
                            text: row.modelData.description
                        }
                    }
                    ImageButton {
                        objectName: "createTrigger"
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        iconName: "arrow_forward"
                        tooltipText: qsTr("Select profile trigger")
                        onClicked: ProfileController.createTrigger(row.modelData.plainClassName())
                    }
                }
            }
        }
    }
}
