import QtQuick
import QtTest
import "../../../view/vxComponents" as Components

Item {
    id: root
    width: 400
    height: 400

    Component { id: paneComponent; Components.EmojiPane { width: 380; height: 300 } }

    SignalSpy { id: clickSpy; signalName: "emojiClicked" }
    SignalSpy { id: reactionSpy; signalName: "reactionClicked" }
    SignalSpy { id: holdSpy; signalName: "pressedAndHeld" }

    TestCase {
        name: "EmojiPane"
        when: windowShown

        readonly property string thumbsUp: "\u{1F44D}"
        readonly property string raisedFist: "\u270A"
        readonly property string grinning: "\u{1F600}"

        function findNamed(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            const children = item.children
            for (let i = 0; i < children.length; ++i) {
                const found = findNamed(children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function createPane(recent) {
            TestHelper.setRecentEmojis(recent)
            const pane = createTemporaryObject(paneComponent, root)
            verify(pane)
            clickSpy.target = pane
            clickSpy.clear()
            reactionSpy.target = pane
            reactionSpy.clear()
            holdSpy.target = pane
            holdSpy.clear()
            return pane
        }

        // The grid cell that shows the emoji, made visible first.
        function cellOf(pane, emoji) {
            const index = pane.shownEmojis.indexOf(emoji)
            verify(index >= 0, emoji)
            pane.grid.positionViewAtIndex(index, GridView.Contain)
            let cell = null
            tryVerify(function() { cell = pane.grid.itemAtIndex(index); return cell !== null })
            return cell
        }

        function test_startPage_data() {
            return [
                { tag: "no recent emoji", recent: [], page: "people", history: false },
                { tag: "recent emoji", recent: ["\u{1F600}", "\u{1F44D}"], page: "history", history: true }
            ]
        }

        function test_startPage(data) {
            const pane = createPane(data.recent)
            compare(pane.currentPage, data.page)
            compare(findNamed(pane, "tab_history").visible, data.history)
            compare(pane.grid.count, data.recent.length > 0 ? data.recent.length : 330)
        }

        function test_reopeningShowsTheRecentListRead() {
            const pane = createPane([])
            pane.visible = false
            TestHelper.setRecentEmojis([grinning])
            pane.visible = true
            compare(pane.currentPage, "history")
            compare(pane.shownEmojis, [grinning])
        }

        function test_variantsPopup_data() {
            return [
                { tag: "thumbs up on the people page", recent: [], page: "people", emoji: "\u{1F44D}", count: 6 },
                { tag: "man on the people page", recent: [], page: "people", emoji: "\u{1F468}", count: 117 },
                { tag: "no variants", recent: [], page: "people", emoji: "\u270A", count: 0 },
                { tag: "recent tab", recent: ["\u{1F44D}"], page: "history", emoji: "\u{1F44D}", count: 0 }
            ]
        }

        function test_variantsPopup(data) {
            const pane = createPane(data.recent)
            compare(pane.currentPage, data.page)
            const cell = cellOf(pane, data.emoji)
            mousePress(cell, cell.width / 2, cell.height / 2)
            tryCompare(holdSpy, "count", 1, 5000)
            compare(holdSpy.signalArguments[0][0], data.emoji)
            compare(pane.variantsPopup.visible, data.count > 0)
            if (data.count > 0) {
                compare(pane.variantsPopup.variants.length, data.count)
                compare(pane.variantsPopup.variants[0], data.emoji)
            }
            mouseRelease(cell, cell.width / 2, cell.height / 2)
            pane.variantsPopup.close()
        }

        function test_clickGoesToTheHostOrTheReaction() {
            const pane = createPane([])
            const cell = cellOf(pane, thumbsUp)
            mouseClick(cell)
            compare(clickSpy.count, 1)
            compare(clickSpy.signalArguments[0][0], thumbsUp)

            pane.reactionMessage = { text: "short" }
            mouseClick(cell)
            compare(reactionSpy.count, 1)
            compare(reactionSpy.signalArguments[0][1], thumbsUp)
            compare(clickSpy.count, 1)
        }

        function test_variantChoiceCountsAsClick() {
            const pane = createPane([])
            const cell = cellOf(pane, thumbsUp)
            mousePress(cell, cell.width / 2, cell.height / 2)
            tryVerify(function() { return pane.variantsPopup.opened })
            mouseRelease(cell, cell.width / 2, cell.height / 2)
            const variantGrid = findNamed(pane.variantsPopup.contentItem, "variantGrid")
            verify(variantGrid)
            let toned = null
            tryVerify(function() { toned = variantGrid.itemAtIndex(3); return toned !== null })
            mouseClick(toned)
            compare(clickSpy.count, 1)
            compare(clickSpy.signalArguments[0][0], thumbsUp + "\u{1F3FD}")
            tryVerify(function() { return !pane.variantsPopup.visible })
        }

        function test_reactionHeader_data() {
            return [
                { tag: "short text", message: { text: "Hello" }, shown: "React to: Hello " },
                { tag: "exactly 18", message: { text: "123456789012345678" }, shown: "React to: 123456789012345678 " },
                { tag: "long text", message: { text: "1234567890123456789" },
                  shown: "React to: 123456789012345678 ..." },
                { tag: "file name", message: { fileName: "a-rather-long-report.pdf" },
                  shown: "React to: a-rather-long-repo ..." }
            ]
        }

        function test_reactionHeader(data) {
            const pane = createPane([])
            compare(findNamed(pane, "reactionHeader").visible, false)
            pane.reactionMessage = data.message
            const header = findNamed(pane, "reactionHeader")
            compare(header.visible, true)
            compare(header.text, data.shown)
        }
    }
}
