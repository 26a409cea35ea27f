import QtQuick
import QtQuick.Controls
import QtTest
import net.vesmor.theme
import "../../../vesmor" as Style
import "../../../view/vxComponents" as Components

Item {
    id: root
    width: 1000
    height: 700

    Component { id: buttonComponent; Button { text: "Press"; checkable: true; hoverEnabled: true } }
    Component { id: touchComponent; TouchButton { text: "Touch"; enabled: false } }
    Component { id: switchComponent; Switch { text: "Switch" } }
    Component { id: comboComponent; ComboBox { model: ["one", "", "three"] } }
    Component { id: fieldComponent; TextField { text: "hello world" } }
    Component { id: popupComponent; Popup { } }
    Component { id: fullsizeComponent; Style.FullsizePopup { } }
    Component { id: badgeComponent; Components.UnreadMessagesBadge { } }

    // Every control of the style with a text of its own.
    Component { id: plainButton; Button { } }
    Component { id: plainCheckBox; CheckBox { } }
    Component { id: plainSwitch; Switch { } }
    Component { id: plainTouch; TouchButton { } }
    Component { id: plainDelegate; ItemDelegate { } }
    Component { id: plainMenuItem; MenuItem { } }
    Component { id: plainRadio; RadioButton { } }
    Component { id: plainTab; TabButton { } }
    Component { id: plainTool; ToolButton { } }
    Component { id: plainRound; RoundButton { } }
    Component { id: plainDelay; DelayButton { } }
    Component { id: plainCheckDelegate; CheckDelegate { } }
    Component { id: plainRadioDelegate; RadioDelegate { } }
    Component { id: plainSwitchDelegate; SwitchDelegate { } }
    Component { id: plainSwipeDelegate; SwipeDelegate { } }
    Component { id: plainMenuBarItem; MenuBarItem { } }
    Component { id: plainLabel; Label { } }
    Component { id: plainToolTip; ToolTip { visible: true } }
    Component { id: plainGroupBox; GroupBox { } }
    Component { id: plainDialog; Dialog { visible: true } }
    Component { id: plainMenu; Menu { MenuItem { objectName: "entry" } } }
    Component {
        id: twoEntryMenu
        Menu {
            MenuItem { text: "Pickup" }
            MenuItem { text: "Add to favorites" }
        }
    }
    // What a styled text does with the same address: it asks for it.
    Component { id: styledText; Text { textFormat: Text.StyledText } }

    TestCase {
        name: "Style"
        when: windowShown

        function findNamed(item, name) {
            if (item.objectName === name)
                return item
            const children = item.children || []
            for (let i = 0; i < children.length; ++i) {
                const found = findNamed(children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function cleanup() {
            TestHelper.setDarkTheme(false)
            TestHelper.setWidth(1000)
        }

        function test_controlLabelsArePlainText_data() {
            const controls = [
                { tag: "Button", component: plainButton },
                { tag: "CheckBox", component: plainCheckBox },
                { tag: "Switch", component: plainSwitch },
                { tag: "TouchButton", component: plainTouch },
                { tag: "ItemDelegate", component: plainDelegate },
                { tag: "MenuItem", component: plainMenuItem },
                { tag: "RadioButton", component: plainRadio },
                { tag: "TabButton", component: plainTab },
                { tag: "ToolButton", component: plainTool },
                { tag: "RoundButton", component: plainRound },
                { tag: "DelayButton", component: plainDelay },
                { tag: "CheckDelegate", component: plainCheckDelegate },
                { tag: "RadioDelegate", component: plainRadioDelegate },
                { tag: "SwitchDelegate", component: plainSwitchDelegate },
                { tag: "SwipeDelegate", component: plainSwipeDelegate },
                { tag: "MenuBarItem", component: plainMenuBarItem },
                { tag: "Label", component: plainLabel, label: (c) => c },
                { tag: "ToolTip", component: plainToolTip },
                { tag: "GroupBox", component: plainGroupBox, property: "title", label: (c) => c.label },
                { tag: "Dialog", component: plainDialog, property: "title", label: (c) => c.header },
            ]
            const texts = [
                { name: "local image", text: "Office <img src=\"x.png\">" },
                { name: "remote image", text: "<img src=\"http://127.0.0.1:%1/\">" },
                { name: "bold", text: "<b>bold</b> & co" },
            ]
            const rows = []
            for (const control of controls) {
                for (const text of texts)
                    rows.push(Object.assign({}, control, { tag: control.tag + " " + text.name, text: text.text }))
            }
            return rows
        }

        // A label shows its text as it is: no markup is read, so an image tag
        // neither crashes the layout nor loads anything.
        function test_controlLabelsArePlainText(data) {
            const text = data.text.replace("%1", TestHelper.requestTrap())
            const before = TestHelper.trappedRequests()
            const control = createTemporaryObject(data.component, root)
            verify(control)
            control[data.property || "text"] = text
            const label = data.label ? data.label(control) : control.contentItem
            verify(label)
            compare(label.textFormat, Text.PlainText)
            compare(label.text, text)
            waitForRendering(root)
            compare(TestHelper.trappedRequests(), before)
        }

        // A menu's entries and, as a check that the port would have seen a
        // request, a styled text asking for the same address.
        function test_menuEntriesLoadNothing() {
            const address = "http://127.0.0.1:" + TestHelper.requestTrap() + "/"
            const before = TestHelper.trappedRequests()
            const menu = createTemporaryObject(plainMenu, root)
            const entry = menu.itemAt(0)
            entry.text = "Office <img src=\"" + address + "\">"
            menu.open()
            tryVerify(() => menu.opened, 5000)
            waitForRendering(entry)
            compare(entry.contentItem.text, "Office <img src=\"" + address + "\">")
            compare(TestHelper.trappedRequests(), before)
            createTemporaryObject(styledText, root, { text: "<img src=\"" + address + "\">" })
            tryVerify(() => TestHelper.trappedRequests() > before, 10000)
            menu.close()
        }

        function test_menuWidth_data() {
            return [
                { tag: "short entries", first: "Pickup", width: 200, truncated: false },
                { tag: "an entry naming a call party", first: "Transfer Maria Jensen (+49 30 55501 2345)",
                  truncated: false },
                { tag: "an entry wider than the window", first: "Transfer " + "Maria Jensen ".repeat(120),
                  width: root.width, truncated: true },
            ]
        }

        // A menu is as wide as its widest entry, at least its background's
        // 200 px and at most the window.
        function test_menuWidth(data) {
            const menu = createTemporaryObject(twoEntryMenu, root)
            const first = menu.itemAt(0)
            first.text = data.first
            menu.open()
            tryVerify(() => menu.opened, 5000)
            waitForRendering(first)
            if (data.width !== undefined)
                compare(menu.width, data.width)
            else
                verify(menu.width > 200, menu.width)
            compare(first.contentItem.truncated, data.truncated)
            verify(!menu.itemAt(1).contentItem.truncated)
            compare(menu.itemAt(1).width, first.width)
            menu.close()
        }

        function test_controlsComeFromTheStyle() {
            const button = createTemporaryObject(buttonComponent, root)
            verify(findNamed(button.background, "buttonOverlay") !== null)
            compare(button.padding, 8)
            compare(button.topPadding, 4)
        }

        function test_buttonOverlayFollowsHoverAndCheck() {
            const button = createTemporaryObject(buttonComponent, root)
            const overlay = findNamed(button.background, "buttonOverlay")
            mouseMove(button, button.width / 2, button.height / 2)
            tryVerify(() => button.hovered)
            button.checked = true
            tryVerify(() => Qt.colorEqual(overlay.color, VesmorTheme.highlightRed), 1000)
            button.checked = false
            wait(400)
            verify(Qt.colorEqual(overlay.color, VesmorTheme.highlightRed))
            mouseMove(root, root.width - 1, root.height - 1)
            tryVerify(() => overlay.color.a === 0, 1000)
        }

        function test_disabledTouchButton_data() {
            return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
        }

        function test_disabledTouchButton(data) {
            TestHelper.setDarkTheme(data.dark)
            const button = createTemporaryObject(touchComponent, root)
            verify(Qt.colorEqual(button.background.color, VesmorTheme.background1))
            verify(Qt.colorEqual(button.background.border.color, VesmorTheme.highlightGrey))
            verify(Qt.colorEqual(button.contentItem.color, VesmorTheme.highlightGrey))
        }

        function test_switchKnobStaysOnTheTrack() {
            const control = createTemporaryObject(switchComponent, root)
            const knob = findNamed(control.indicator, "switchKnob")
            compare(knob.x, 5)
            control.checked = true
            tryCompare(knob, "x", 23, 2000)
        }

        function test_comboBoxShowsStringItems() {
            const box = createTemporaryObject(comboComponent, root)
            compare(box.displayText, "one")
            box.popup.open()
            tryVerify(() => box.popup.opened)
            const list = box.popup.contentItem
            tryCompare(list, "count", 3)
            tryVerify(() => list.itemAtIndex(2) !== null)
            compare(list.itemAtIndex(0).text, "one")
            compare(list.itemAtIndex(1).text, "")
            compare(list.itemAtIndex(2).text, "three")
            box.popup.y = box.popup.y + 30
            tryVerify(() => !box.popup.visible)
        }

        function test_popupInMiniModeIsNarrowerThanItsParent() {
            TestHelper.setWidth(700)
            const popup = createTemporaryObject(popupComponent, root)
            compare(popup.width, root.width - 20)
            TestHelper.setWidth(1000)
            compare(popup.width, root.width / 2)
            compare(popup.height, 700 / 3)
        }

        function test_fullsizePopupPlacement() {
            const popup = createTemporaryObject(fullsizeComponent, root)
            popup.open()
            tryVerify(() => popup.opened)
            compare(popup.width, 1000 - 120)
            compare(popup.height, 700 - 200)
            compare(popup.y, 100)
            TestHelper.setWidth(700)
            compare(popup.width, root.width)
            compare(popup.y, 0)
        }

        function test_badgeCapsItsNumber_data() {
            return [
                { tag: "100", unread: 100, text: "99+", size: 10 },
                { tag: "99", unread: 99, text: "99", size: 13 },
                { tag: "1", unread: 1, text: "1", size: 13 },
            ]
        }

        function test_badgeCapsItsNumber(data) {
            const badge = createTemporaryObject(badgeComponent, root, { unreadMessages: data.unread })
            const label = findNamed(badge, "badgeText")
            compare(label.text, data.text)
            compare(label.font.pixelSize, data.size)
            verify(badge.visible)
        }

        function test_badgeIsHiddenWithoutUnreadAndNotDrawnWhileSyncing() {
            const badge = createTemporaryObject(badgeComponent, root, { unreadMessages: 0 })
            verify(!badge.visible)
            badge.unreadMessages = 3
            verify(findNamed(badge, "badgeBackground").visible)
            TestHelper.setSyncing(true)
            verify(!findNamed(badge, "badgeBackground").visible)
            TestHelper.setSyncing(false)
        }

        function test_contextMenuCopiesAndPastes() {
            const field = createTemporaryObject(fieldComponent, root)
            // Made on the first right click.
            verify(field.contextMenu === null)
            field.forceActiveFocus()
            field.select(0, 5)
            mouseClick(field, 10, field.height / 2, Qt.RightButton)
            const contextMenu = field.contextMenu
            verify(contextMenu !== null)
            compare(contextMenu.objectName, "standardContextMenu")
            tryVerify(() => contextMenu.opened)
            // The selection survives the menu taking the focus.
            compare(field.selectedText, "hello")
            contextMenu.itemAt(1).triggered()
            contextMenu.close()
            field.deselect()
            field.cursorPosition = field.length
            verify(field.canPaste)
            contextMenu.popup(field, 0, 0)
            verify(contextMenu.itemAt(2).enabled)
            contextMenu.itemAt(2).triggered()
            compare(field.text, "hello worldhello")
        }
    }
}
