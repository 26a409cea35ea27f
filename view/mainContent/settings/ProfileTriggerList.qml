import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vxComponents"

// A profile's triggers; only time triggers open an editor.
ColumnLayout {
    id: list

    property var profile: null
    property bool editable: false

    signal aboutToDelete(var trigger)

    spacing: 0

    function twoDigits(value) { return (value < 10 ? "0" : "") + value }

    Text {
        objectName: "noTriggers"
        visible: view.count === 0
        color: VesmorTheme.text2
        text: qsTr("No trigger configured yet")
    }

    ListView {
        id: view
        objectName: "triggerListView"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        model: list.profile ? list.profile.profileTriggerListProxyModel : null

        delegate: Rectangle {
            id: row
            objectName: "triggerRow"
            required property int index
            required property var trigger
            readonly property bool isTime: trigger !== null && trigger.plainClassName() === "ProfileTimeTrigger"
            width: ListView.view.width
            height: 50
            color: rowHover.hovered && isTime ? VesmorTheme.highlightHover
                                              : index % 2 === 0 ? VesmorTheme.background1 : VesmorTheme.background2

            HoverHandler { id: rowHover }
            TapHandler {
                onTapped: if (row.isTime) ProfileController.selectedProfileTrigger = row.trigger
            }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 5
                anchors.rightMargin: 5
                spacing: 8

                MaterialIcon {
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    icon: row.trigger ? row.trigger.icon : ""
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Text {
                        objectName: "triggerHeading"
                        font.strikeout: row.trigger && !row.trigger.enabled
                        color: row.trigger && row.trigger.enabled ? VesmorTheme.text1 : VesmorTheme.text2
                        text: !row.trigger ? ""
                              : !row.isTime ? row.trigger.title
                              : qsTr("%1:%2 %3").arg(list.twoDigits(row.trigger.hour)).arg(list.twoDigits(row.trigger.minute))
                                                .arg(account.environment.amPm ? (row.trigger.am ? account.environment.amText
                                                                                                 : account.environment.pmText)
                                                                              : "").trim()
                    }
                    Text {
                        objectName: "triggerDays"
                        visible: row.isTime
                        color: VesmorTheme.text2
                        text: row.trigger ? row.trigger.displayName : ""
                    }
                    Text {
                        objectName: "triggerZone"
                        visible: row.isTime && list.profile !== null && list.profile.showTimeZone
                        color: VesmorTheme.text2
                        text: list.profile ? list.profile.timeZoneName : ""
                    }
                }
                LinkButton {
                    objectName: "toggleTrigger"
                    visible: list.editable
                    text: row.trigger && row.trigger.enabled ? qsTr("Disable") : qsTr("Enable")
                    onClicked: row.trigger.enabled = !row.trigger.enabled
                }
                LinkButton {
                    objectName: "deleteTrigger"
                    visible: list.editable
                    text: qsTr("Delete")
                    onClicked: list.aboutToDelete(row.trigger)
                }
                ImageButton {
                    objectName: "triggerInfo"
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    visible: row.isTime
                    iconName: "info"
                    tooltipText: qsTr("Show profile trigger details")
                    onClicked: ProfileController.selectedProfileTrigger = row.trigger
                }
            }
        }
    }
}
