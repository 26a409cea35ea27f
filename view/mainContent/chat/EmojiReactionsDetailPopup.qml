import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vxComponents"

// Who reacted to a message with what: all reactions and one tab per emoji.
// The user's own reactions can be taken back; taking back the last one
// closes the popup.
Popup {
    id: popup
    objectName: "EmojiReactionsDetailPopup"

    property var message: null
    property var callback: null
    readonly property var all: message ? message.allReactions : []
    readonly property var emojis: message ? message.reactions : []
    readonly property string shownEmoji: tabs.currentIndex <= 0 ? "" : emojis[tabs.currentIndex - 1] || ""
    readonly property var shown: shownEmoji === "" ? all : all.filter(r => r.reaction === shownEmoji)

    function countOf(emoji) {
        return all.filter(r => r.reaction === emoji).length
    }

    bodyHeight: 360
    // Takes the keys when it opens, so that Escape closes it.
    focus: true

    Connections {
        target: popup.message
        function onReactionsChanged() {
            if (popup.message.allReactions.length === 0)
                popup.close()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 6

        TabBar {
            id: tabs
            objectName: "reactionTabs"
            Layout.fillWidth: true
            UnderlinedTabButton {
                objectName: "allTab"
                text: qsTr("All %1").arg(popup.all.length)
            }
            Repeater {
                model: popup.emojis
                UnderlinedTabButton {
                    required property string modelData
                    text: modelData + " " + popup.countOf(modelData)
                }
            }
        }

        ListView {
            id: list
            objectName: "reactionList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: popup.shown
            delegate: RowLayout {
                id: reactionRow
                required property var modelData
                readonly property var contact: modelData.sender.item
                // Object identity: a colleague of the same full name is
                // someone else.
                readonly property bool own: contact !== null && contact === account
                width: list.width
                height: 44
                spacing: 10
                AvatarComponent {
                    Layout.preferredWidth: 32
                    Layout.preferredHeight: 32
                    contact: reactionRow.contact
                    clickable: true
                    onClicked: {
                        if (reactionRow.contact && !reactionRow.own) {
                            ChatController.openConversation(reactionRow.contact.name)
                            popup.close()
                        }
                    }
                }
                Text {
                    objectName: "reactionName"
                    color: VesmorTheme.text1
                    Layout.fillWidth: true
                    text: reactionRow.contact ? reactionRow.contact.fullName : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
                Text {
                    color: VesmorTheme.text1
                    text: reactionRow.modelData.reaction
                    textFormat: Text.PlainText
                    font.pointSize: VesmorTheme.fontBigger
                }
                ImageButton {
                    objectName: "removeReaction"
                    visible: reactionRow.own
                    iconName: "delete"
                    tooltipText: qsTr("Remove reaction")
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                    onClicked: ChatController.reactToMessage(popup.message, reactionRow.modelData.reaction, true)
                }
            }
        }
    }
}
