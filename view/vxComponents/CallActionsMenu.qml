import QtQuick
import QtQuick.Controls
import net.vesmor.theme
import "."

// The user's enabled actions other than the favourite, one entry each with
// its icon and name. The owner says what a chosen action runs on: run is
// called with the action.
Menu {
    id: actionsMenu
    objectName: "callActionsMenu"

    property var run: null

    Instantiator {
        model: ActionsController.actionsMenuProxyModel
        delegate: MenuItem {
            id: entry
            objectName: "callActionsMenuEntry"
            readonly property var entryAction: model.action
            text: model.display
            contentItem: Row {
                spacing: 8
                MaterialIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    icon: entry.entryAction && entry.entryAction.icon !== 0
                          ? ActionsController.getActionIcon(entry.entryAction.icon)
                          : ActionsController.defaultActionsIcon
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: entry.text
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: VesmorTheme.text1
                }
            }
            onTriggered: if (actionsMenu.run && entry.entryAction) actionsMenu.run(entry.entryAction)
        }
        onObjectAdded: function(index, object) { actionsMenu.insertItem(index, object) }
        onObjectRemoved: function(index, object) { actionsMenu.removeItem(object) }
    }
}
