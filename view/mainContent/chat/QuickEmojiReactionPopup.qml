import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../vxComponents"

// The quick reactions of a message; choosing one the user already gave
// takes it back. "More emojis." opens the emoji pane for the message.
Popup {
    id: popup
    objectName: "QuickEmojiReactionPopup"

    property var message: null
    property var callback: null

    bodyHeight: 80

    RowLayout {
        anchors.centerIn: parent
        spacing: 6

        Repeater {
            objectName: "quickReactions"
            model: popup.message ? popup.message.quickReactionModel : []
            delegate: Button {
                objectName: "quickReaction" + index
                required property string modelData
                required property int index
                text: modelData
                flat: true
                font.pointSize: VesmorTheme.fontBigger2
                onClicked: {
                    ChatController.reactToMessage(popup.message, modelData)
                    popup.close()
                }
            }
        }

        ImageButton {
            objectName: "moreEmojis"
            visible: popup.message !== null && !popup.message.reactionsLimitReached
            iconName: "add_reaction"
            tooltipText: qsTr("More emojis.")
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
            onClicked: {
                const message = popup.message
                popup.close()
                MainFormController.showEmojiReactionPane(message)
            }
        }
    }
}
