import QtQuick
import QtQuick.Controls
import net.vesmor.theme
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// The number of unread messages; "99+" above 99.
Item {
    id: badge

    property int unreadMessages: 0
    property string badgeText: ""
    property bool invertColors: false
    property string tooltipText: ""
    // The background's colour.
    property color color: invertColors ? VesmorTheme.text3 : VesmorTheme.highlightGreen
    readonly property string shownText: unreadMessages === 0 && badgeText !== "" ? badgeText
                                      : unreadMessages > 99 ? "99+" : String(unreadMessages)

    // The pointer rests on the shown badge.
    property bool hovered: false

    signal clicked()

    // The one tooltip that Qt Quick Controls shares among all items: a
    // badge sits in every row of the long lists.
    function updateToolTip() {
        if (hovered && tooltipText !== "" && account.environment.toolTipsEnabled) {
            ToolTip.toolTip.z = Vesmor.ZTooltip
            ToolTip.delay = 1000
            ToolTip.show(tooltipText)
        } else if (ToolTip.visible) {
            ToolTip.hide()
        }
    }

    onTooltipTextChanged: if (hovered) updateToolTip()

    visible: unreadMessages > 0
    implicitWidth: 20
    implicitHeight: implicitWidth

    // Drawn only while shown: a badge sits in every row of the long lists,
    // and most rows have nothing unread.
    Loader {
        anchors.fill: parent
        active: badge.visible
        sourceComponent: Item {
            Rectangle {
                objectName: "badgeBackground"
                anchors.fill: parent
                radius: 3
                visible: !account.isSyncing
                color: badge.color

                Text {
                    objectName: "badgeText"
                    anchors.centerIn: parent
                    text: badge.shownText
                    textFormat: Text.PlainText
                    color: badge.invertColors ? VesmorTheme.highlightGreen : VesmorTheme.text3
                    font.pixelSize: badge.unreadMessages > 99 ? 10 : 13
                }
            }

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                // The click also reaches the mouse areas below (the cell or
                // button that opens the entry): a composed click that is not
                // accepted goes on to them.
                propagateComposedEvents: true
                onClicked: (mouseEvent) => {
                    badge.clicked()
                    mouseEvent.accepted = false
                }
                onContainsMouseChanged: {
                    badge.hovered = containsMouse
                    badge.updateToolTip()
                }
                Component.onDestruction: {
                    if (badge.hovered) {
                        badge.hovered = false
                        badge.updateToolTip()
                    }
                }
            }
        }
    }
}
