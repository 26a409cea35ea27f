import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../vxComponents"

// One label of an entry: icon, text and, in edit mode, a remove button.
// The colours follow the label's source.
Rectangle {
    id: cell
    objectName: "LabelCell"

    property var label: null
    property bool editMode: false
    property bool forceLightLabels: false
    readonly property int source: label ? label.source : 0
    readonly property string labelText: !label ? ""
                                        : label.value !== "" ? label.displayName + ": " + label.value
                                                             : label.displayName
    // 0 call flow, 1 AI, 2 user.
    readonly property string iconName: source === 2 ? "person" : source === 1 ? "ai" : "label"
    readonly property color baseColor: forceLightLabels ? "#e6e6e6"
                                     : source === 2 ? VesmorTheme.userLabel
                                     : source === 1 ? VesmorTheme.aiLabel : VesmorTheme.background1
    readonly property color textColor: forceLightLabels ? (source === 0 ? VesmorTheme.text4 : VesmorTheme.text3)
                                     : source === 0 ? VesmorTheme.text2 : VesmorTheme.text3
    readonly property bool removable: editMode && source !== 0
    readonly property bool hovered: mouse.containsMouse

    signal clickedOnLabelCell(string label)
    signal removeLabel(string displayName)

    implicitWidth: row.implicitWidth + 12
    implicitHeight: 24
    radius: 4
    color: hovered ? Qt.lighter(baseColor, 1.2) : baseColor

    RowLayout {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        x: 6
        spacing: 4

        MaterialIcon {
            objectName: "labelIcon"
            icon: cell.iconName
            color: cell.textColor
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
        }
        Text {
            objectName: "labelText"
            text: cell.labelText
            color: cell.textColor
            font.pointSize: VesmorTheme.fontSmaller
        }
        ImageButton {
            objectName: "removeLabelButton"
            visible: cell.removable
            iconName: "close"
            iconColor: cell.textColor
            tooltipText: qsTr("Remove label")
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            onClicked: cell.removeLabel(cell.label.displayName)
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: !cell.editMode
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onContainsMouseChanged: {
            if (containsMouse)
                MainFormController.setOverrideCursor(Qt.PointingHandCursor)
            else
                MainFormController.restoreOverrideCursor()
        }
        onClicked: (event) => {
            if (event.button === Qt.RightButton)
                menu.popup()
            else
                cell.clickedOnLabelCell(cell.labelText)
        }
        onPressAndHold: if (account.environment.isMobile) menu.popup()
    }

    Menu {
        id: menu
        objectName: "labelMenu"
        MenuItem {
            objectName: "copyLabel"
            text: qsTr("Copy Label")
            onTriggered: ClientController.copyTextToClipboard(cell.labelText)
        }
        MenuItem {
            objectName: "filterLabel"
            text: qsTr("Filter for this label")
            onTriggered: cell.clickedOnLabelCell(cell.labelText)
        }
    }
}
