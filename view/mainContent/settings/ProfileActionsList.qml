import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vxComponents"

// One of a profile's action lists. Summaries are styled text that the
// actions escape themselves.
ColumnLayout {
    id: list

    property alias model: view.model
    property bool editable: false

    signal aboutToDelete(var action)
    signal moveUp(int index)
    signal moveDown(int index)

    spacing: 0

    Text {
        objectName: "noActions"
        visible: view.count === 0
        color: VesmorTheme.text2
        text: qsTr("No actions configured yet")
    }

    ListView {
        id: view
        objectName: "actionList"
        Layout.fillWidth: true
        Layout.preferredHeight: contentHeight
        interactive: false

        delegate: Rectangle {
            id: row
            objectName: "actionRow"
            required property int index
            required property var profileAction
            width: ListView.view.width
            height: Math.max(40, summary.implicitHeight + 10)
            color: rowHover.hovered ? VesmorTheme.highlightHover
                                    : index % 2 === 0 ? VesmorTheme.background1 : VesmorTheme.background2

            HoverHandler { id: rowHover }
            TapHandler { onTapped: ProfileController.selectedProfileAction = row.profileAction }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 5
                anchors.rightMargin: 5
                spacing: 8

                MaterialIcon {
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    icon: row.profileAction ? row.profileAction.icon : ""
                }
                Text {
                    id: summary
                    objectName: "actionSummary"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    textFormat: Text.StyledText
                    font.strikeout: row.profileAction && !row.profileAction.active
                    color: row.profileAction && row.profileAction.active ? VesmorTheme.text1 : VesmorTheme.text2
                    text: row.profileAction ? row.profileAction.displayName : ""
                }
                LinkButton {
                    objectName: "toggleAction"
                    visible: list.editable
                    text: row.profileAction && row.profileAction.active ? qsTr("Disable") : qsTr("Enable")
                    onClicked: row.profileAction.active = !row.profileAction.active
                }
                LinkButton {
                    objectName: "deleteAction"
                    visible: list.editable
                    text: qsTr("Delete")
                    onClicked: list.aboutToDelete(row.profileAction)
                }
                ImageButton {
                    objectName: "moveActionUp"
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    visible: list.editable && view.count > 1 && row.index > 0
                    iconName: "arrow_upward"
                    tooltipText: qsTr("Move action up")
                    onClicked: list.moveUp(row.index)
                }
                ImageButton {
                    objectName: "moveActionDown"
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    visible: list.editable && view.count > 1 && row.index < view.count - 1
                    iconName: "arrow_downward"
                    tooltipText: qsTr("Move action down")
                    onClicked: list.moveDown(row.index)
                }
                ImageButton {
                    objectName: "actionInfo"
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    visible: !list.editable
                    iconName: "info"
                    tooltipText: qsTr("Show info")
                    onClicked: ProfileController.selectedProfileAction = row.profileAction
                }
            }
        }
    }
}
