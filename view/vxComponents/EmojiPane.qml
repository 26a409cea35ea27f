import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.theme
// After QtQuick: this folder's plain-text Text, not QtQuick's.
import "."

// The emoji picker: a row of page tabs drawn as icon glyphs above a grid of
// the selected page. Pressing and holding an emoji offers its skin tones.
// Opened for a chat message, a click is a reaction to that message;
// otherwise the hosting view receives the emoji.
Rectangle {
    id: pane

    // The chat message reacted to, or null. Its file name, else its "body"
    // (or "text"), is shown in the header.
    property var reactionMessage: null
    property string currentPage: "people"
    property var recent: []
    readonly property var shownEmojis: pageEmojis(currentPage)
    readonly property string reactionText: {
        if (!reactionMessage)
            return ""
        const text = reactionMessage.fileName ? String(reactionMessage.fileName)
                   : reactionMessage.body ? String(reactionMessage.body)
                   : reactionMessage.text ? String(reactionMessage.text) : ""
        return qsTr("React to: %1 %2").arg(text.substring(0, 18)).arg(text.length > 18 ? "..." : "")
    }
    readonly property alias variantsPopup: variantsPopup
    readonly property alias grid: grid

    // A click without a reaction message.
    signal emojiClicked(string emoji)
    // A click on the pane opened for a message.
    signal reactionClicked(var message, string emoji)
    // An emoji was pressed and held, whether or not it has variants to offer.
    signal pressedAndHeld(string emoji)

    color: VesmorTheme.background1
    implicitWidth: 330
    implicitHeight: 300

    readonly property var pages: [
        { name: "history", icon: "history" },
        { name: "people", icon: "insert_emoticon" },
        { name: "animals", icon: "pets" },
        { name: "food", icon: "fastfood" },
        { name: "places", icon: "public" },
        { name: "activities", icon: "directions_bike" },
        { name: "objects", icon: "drive_eta" },
        { name: "symbols", icon: "filter_1" },
        { name: "flags", icon: "outlined_flag" }
    ]

    function pageEmojis(name) {
        switch (name) {
        case "history": return pane.recent
        case "people": return TextConverter.peopleEmojis
        case "animals": return TextConverter.animalEmojis
        case "food": return TextConverter.foodEmojis
        case "places": return TextConverter.placesEmojis
        case "activities": return TextConverter.activitiesEmojis
        case "objects": return TextConverter.objectsEmojis
        case "symbols": return TextConverter.symbolsEmojis
        case "flags": return TextConverter.flagsEmojis
        }
        return []
    }

    function refreshRecent() {
        recent = TextConverter.recentEmojis
        if (currentPage === "history" && recent.length === 0)
            currentPage = "people"
    }

    function openStartPage() {
        recent = TextConverter.recentEmojis
        currentPage = recent.length > 0 ? "history" : "people"
    }

    function choose(emoji) {
        variantsPopup.close()
        if (reactionMessage)
            reactionClicked(reactionMessage, emoji)
        else
            emojiClicked(emoji)
    }

    function showVariants(emoji, item) {
        pressedAndHeld(emoji)
        if (currentPage === "history")
            return
        const variants = TextConverter.getEmojiVariants(emoji)
        if (variants.length <= 1)
            return
        variantsPopup.variants = variants
        const pos = item.mapToItem(pane, 0, 0)
        variantsPopup.x = Math.max(0, Math.min(pane.width - variantsPopup.width, pos.x))
        variantsPopup.y = Math.max(0, pos.y - variantsPopup.height)
        variantsPopup.open()
    }

    onVisibleChanged: if (visible) openStartPage()
    Component.onCompleted: openStartPage()

    Connections {
        target: TextConverter
        function onRecentEmojisChanged() { pane.refreshRecent() }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 4
        spacing: 4

        Text {
            objectName: "reactionHeader"
            Layout.fillWidth: true
            visible: pane.reactionMessage !== null
            text: pane.reactionText
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pointSize: VesmorTheme.fontBasePointSize
            color: VesmorTheme.text1
        }

        Row {
            id: tabs
            objectName: "tabs"
            Layout.fillWidth: true
            spacing: 2

            Repeater {
                model: pane.pages
                delegate: Rectangle {
                    required property var modelData
                    objectName: "tab_" + modelData.name
                    width: 32
                    height: 32
                    radius: 4
                    visible: modelData.name !== "history" || pane.recent.length > 0
                    color: pane.currentPage === modelData.name ? VesmorTheme.highlightHover : "transparent"

                    MaterialIcon {
                        anchors.centerIn: parent
                        width: 24
                        height: 24
                        icon: modelData.icon
                        color: pane.currentPage === modelData.name ? VesmorTheme.text1 : VesmorTheme.text2
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: pane.currentPage = modelData.name
                    }
                }
            }
        }

        GridView {
            id: grid
            objectName: "emojiGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            cellWidth: 36
            cellHeight: 36
            model: pane.shownEmojis
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { }

            delegate: Item {
                id: cell
                required property string modelData
                width: grid.cellWidth
                height: grid.cellHeight

                Text {
                    color: VesmorTheme.text1
                    anchors.centerIn: parent
                    text: cell.modelData
                    textFormat: Text.PlainText
                    font.pointSize: VesmorTheme.fontBigger2
                }
                MouseArea {
                    anchors.fill: parent
                    pressAndHoldInterval: 500
                    onClicked: pane.choose(cell.modelData)
                    onPressAndHold: pane.showVariants(cell.modelData, cell)
                }
            }
        }
    }

    // Six variants a row: the skin tones of one emoji fill one row; the
    // roles and families of man and woman scroll.
    Popup {
        id: variantsPopup
        objectName: "variantsPopup"

        property var variants: []
        readonly property int columns: Math.min(6, Math.max(1, variants.length))
        readonly property int rows: Math.ceil(variants.length / columns)

        padding: 2
        width: columns * 36 + 2 * padding
        height: Math.min(5, Math.max(1, rows)) * 36 + 2 * padding
        background: Rectangle {
            color: VesmorTheme.background2
            border.color: VesmorTheme.highlightBorder
            radius: 4
        }

        GridView {
            objectName: "variantGrid"
            anchors.fill: parent
            clip: true
            cellWidth: 36
            cellHeight: 36
            model: variantsPopup.variants
            boundsBehavior: Flickable.StopAtBounds
            delegate: Item {
                id: variantCell
                required property string modelData
                width: 36
                height: 36
                Text {
                    color: VesmorTheme.text1
                    anchors.centerIn: parent
                    text: variantCell.modelData
                    textFormat: Text.PlainText
                    font.pointSize: VesmorTheme.fontBigger2
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: pane.choose(variantCell.modelData)
                }
            }
        }
    }
}
