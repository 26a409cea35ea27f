import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.callback 1.0
import "../../vxComponents"

// One action in the settings list; a click opens the editor.
Rectangle {
    id: cell

    property var myAction: null

    objectName: "ActionCell"
    implicitHeight: 56
    color: hover.hovered ? VesmorTheme.background3 : "transparent"
    radius: 5

    function escaped(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                           .replace(/"/g, "&quot;")
    }

    function toggleFavorite() {
        if (!myAction)
            return
        if (myAction === ActionsController.favoriteAction) {
            ToastController.warningQml(cell.objectName, qsTr("At least one action needs to be favorite"),
                                       "OneActionFavorite")
            return
        }
        myAction.favorite = true
        ActionsController.saveActions()
    }

    HoverHandler { id: hover }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (!cell.myAction)
                return
            ActionsController.setSelectedAction(cell.myAction.id)
            MainFormController.openActionPopup()
        }
    }

    Callback {
        id: deleteCallback
        onSuccess: if (cell.myAction) cell.myAction.doRemove(cell.myAction.id)
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 5
        spacing: 10

        MaterialIcon {
            objectName: "actionIcon"
            icon: !cell.myAction ? "" : cell.myAction.icon !== 0 ? ActionsController.getActionIcon(cell.myAction.icon)
                                                                : (cell.myAction.type === 0 ? "apps" : "link")
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Text {
                objectName: "actionName"
                color: VesmorTheme.text1
                Layout.fillWidth: true
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.bold: true
                text: cell.myAction ? cell.myAction.name : ""
            }
            Text {
                objectName: "actionState"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                color: VesmorTheme.text2
                text: !cell.myAction ? "" : (cell.myAction.enabled ? qsTr("Enabled") : qsTr("Disabled")) + " · "
                                             + (cell.myAction.manual ? qsTr("Manual action") : qsTr("Automatic action"))
            }
        }
        LinkButton {
            objectName: "toggleEnabled"
            text: cell.myAction && cell.myAction.enabled ? qsTr("Disable") : qsTr("Enable")
            onClicked: if (cell.myAction) cell.myAction.enabled = !cell.myAction.enabled
        }
        LinkButton {
            objectName: "deleteAction"
            text: qsTr("Delete")
            onClicked: MainFormController.openPopup(
                           "vxComponents/RequestPopup.qml",
                           { "title": qsTr("Really delete action?"),
                             "question": qsTr("You are about to delete action <b>%1</b>. Do you really want to continue?")
                                             .arg(cell.escaped(cell.myAction ? cell.myAction.name : "")),
                             "questionFormat": Text.StyledText }, deleteCallback)
        }
        ToolButton {
            objectName: "favoriteButton"
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Toggle favorite action")
            contentItem: MaterialIcon {
                icon: cell.myAction && cell.myAction.favorite ? "star" : "star_border"
            }
            onClicked: cell.toggleFavorite()
        }
    }
}
