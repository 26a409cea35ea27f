import QtQuick
import QtQuick.Controls
import QtTest
import net.vesmor.account
import "../../../view/vxComponents" as Components

Item {
    id: root
    width: 1000
    height: 700

    Component { id: settingsFieldComponent; Components.SettingsTextField { text: "stored" } }
    Component { id: bouncingComponent; Components.BouncingText { font.pixelSize: 14 } }
    Component {
        id: tipImageButtonComponent
        Components.ImageButton { width: 40; height: 40; iconName: "keyboard_arrow_up"; tooltipText: "Back" }
    }
    Component {
        id: tipTextButtonComponent
        Components.TextButton { width: 80; height: 40; text: "Go"; iconName: "call"; tooltip: "Back"; buttonEnabled: true }
    }
    Component { id: iconComponent; Components.MaterialIcon { width: 30; height: 30; icon: "phone" } }
    Component { id: feedbackButtonComponent; Components.ImageButton { width: 40; height: 40; iconName: "phone"; visualFeedback: true } }
    Component { id: textButtonComponent; Components.TextButton { width: 80; height: 40; text: "Go"; iconName: "call" } }
    Component { id: searchComponent; Components.SearchBox { width: 300; height: 50 } }
    Component { id: tabComponent; Components.UnderlinedTabButton { text: "Tab" } }
    Component { id: favoriteComponent; Components.FavoriteEntryButton { } }
    Component { id: confirmComponent; Components.InlineConfirm { anchors.fill: parent } }
    Component { id: requestComponent; Components.RequestPopup { } }
    Component { id: headerComponent; Components.ViewHeader { width: 400 } }
    Component { id: titleComponent; Components.Title { width: 400 } }
    Component { id: headlineComponent; Components.SettingsHeadline { width: 400 } }
    Component { id: labelCellComponent; Components.AssignLabelCell { } }
    Component { id: assignUsersComponent; Components.AssignUsers { width: 660; height: 300 } }
    Component { id: emojiPaneComponent; Components.EmojiPane { width: 380; height: 300 } }
    Component { id: controlImageComponent; Image { } }
    Component { id: lazyDialogComponent; Components.LazyFileDialog { } }
    Component { id: selectableComponent; Components.SelectableText { width: 400 } }
    Component { id: listComponent; Components.VxListView { width: 100; height: 100; model: 50; delegate: Item { width: 100; height: 20 } } }
    Component {
        id: fieldWithMenuComponent
        TextField {
            property alias menu: menu
            text: "hello world"
            Components.StandardContextMenu { id: menu; control: parent }
        }
    }
    Component {
        id: callbackComponent
        QtObject {
            property int successes: 0
            property int failures: 0
            function success() { ++successes }
            function failure() { ++failures }
        }
    }
    Component {
        id: entryComponent
        QtObject {
            property string source: "Vesmor"
            property string type: "028phonebook"
            property bool isFavorite: false
            property int toggles: 0
            function toggleFavorite() { ++toggles; isFavorite = !isFavorite }
        }
    }

    SignalSpy { id: spy }

    TestCase {
        name: "Components"
        when: windowShown

        function findNamed(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            const children = item.data || item.children || []
            for (let i = 0; i < children.length; ++i) {
                const found = findNamed(children[i], name)
                if (found)
                    return found
            }
            if (item.contentItem && item.contentItem !== item) {
                const found = findNamed(item.contentItem, name)
                if (found)
                    return found
            }
            return null
        }

        function init() {
            spy.clear()
            spy.target = null
            spy.signalName = ""
            TestHelper.clearToasts()
        }

        function cleanup() {
            TestHelper.setConnectionState(Account.ConnectionFastForward)
            TestHelper.setDarkTheme(false)
            TestHelper.setWidth(1000)
        }

        function test_clickEndsTheTooltip_data() {
            return [
                { tag: "image button", component: tipImageButtonComponent, early: false },
                { tag: "text button", component: tipTextButtonComponent, early: false },
                { tag: "image button, before its tooltip shows", component: tipImageButtonComponent, early: true },
                { tag: "text button, before its tooltip shows", component: tipTextButtonComponent, early: true },
            ]
        }

        // A click ends the button's tooltip: what the button does (the
        // settings slide away, a popup opens) leaves the pointer resting
        // where the button was, and the tooltip must not stay behind.
        function test_clickEndsTheTooltip(data) {
            const button = createTemporaryObject(data.component, root)
            const tip = () => button.myTooltip !== undefined ? button.myTooltip : button.ToolTip.toolTip
            mouseMove(button, button.width / 2, button.height / 2)
            if (data.early) {
                // A click within the tooltip's delay (a menu opened at once):
                // the tooltip does not show over the menu once it has passed.
                mouseClick(button)
                const clicked = Date.now()
                tryVerify(() => Date.now() - clicked > tip().delay + 500, 5000)
                verify(!tip().visible)
                mouseMove(root, 1, 1)
                return
            }
            tryVerify(() => tip().visible && tip().text === "Back", 5000)
            mouseClick(button)
            tryVerify(() => !tip().visible, 1000)
            mouseMove(root, 1, 1)
        }

        // Every shared component builds in both themes without errors.
        // Names from the server in a header or a question are shown as they
        // are: no markup, no image fetched from the address they name.
        function test_outsideTextIsShownLiterally_data() {
            return [
                { tag: "ViewHeader title", component: headerComponent, property: "title", textName: "title" },
                { tag: "ViewHeader subtitle", component: headerComponent, property: "subTitle", textName: "subTitle" },
                { tag: "RequestPopup question", component: requestComponent, property: "question", textName: "question" },
                { tag: "RequestPopup title", component: requestComponent, property: "title", textName: "title" },
            ]
        }

        function test_outsideTextIsShownLiterally(data) {
            const port = TestHelper.startRequestCatcher()
            const name = "<b>x</b><img src=http://127.0.0.1:" + port + "/injected.png>"
            const properties = {}
            properties[data.property] = name
            const item = createTemporaryObject(data.component, root, properties)
            verify(item !== null)
            if (item.open)
                item.open()
            const text = findNamed(item, data.textName)
            verify(text !== null, data.textName)
            tryVerify(() => text.visible && text.width > 0)
            compare(text.textFormat, Text.PlainText)
            verify(text.text.indexOf(name) >= 0 || text.text.indexOf(name.toUpperCase()) >= 0, text.text)
            waitForRendering(text)
            // A request the test makes itself marks the point by which the
            // header's own request would have arrived.
            createTemporaryObject(controlImageComponent, root, { source: "http://127.0.0.1:" + port + "/control.png" })
            tryVerify(() => TestHelper.caughtRequests().some(line => line.indexOf("/control.png") >= 0), 10000)
            verify(!TestHelper.caughtRequests().some(line => line.indexOf("/injected.png") >= 0),
                   TestHelper.caughtRequests().join(", "))
        }

        // Names and texts from the server or other users in the folder's
        // own components: each is drawn as it is, and the image its markup
        // names is never fetched.
        function test_namesInComponentsLoadNothing_data() {
            return [
                { tag: "Title", component: titleComponent, make: name => ({ text: name }) },
                { tag: "SettingsHeadline", component: headlineComponent, make: name => ({ text: name }) },
                { tag: "AssignLabelCell", component: labelCellComponent, textName: "labelName",
                  make: name => ({ label: { item: { displayName: name, value: "", assigned: false } } }) },
                { tag: "AssignUsers", component: assignUsersComponent, textName: "userName", roster: true,
                  make: name => ({}) },
                // The header quotes the message's first 18 characters.
                { tag: "EmojiPane", component: emojiPaneComponent, textName: "reactionHeader", shown: 18,
                  make: name => ({ reactionMessage: { body: name } }) },
            ]
        }

        function test_namesInComponentsLoadNothing(data) {
            const port = TestHelper.startRequestCatcher()
            const name = "<img src=\"http://127.0.0.1:" + port + "/injected.png\">"
            if (data.roster)
                TestHelper.addRosterUser("outsideName", name)
            const item = createTemporaryObject(data.component, root, data.make(name))
            verify(item !== null)
            if (data.roster)
                item.assignModel.reset(account.roster, null)
            let text = null
            tryVerify(() => {
                text = data.textName ? findNamed(item, data.textName) : item
                return text !== null && text.visible && text.text.indexOf(name.substring(0, data.shown)) >= 0
            }, 5000, "the name is shown")
            compare(text.textFormat, Text.PlainText)
            waitForRendering(text)
            // A request the test makes itself marks the point by which the
            // component's own request would have arrived.
            createTemporaryObject(controlImageComponent, root, { source: "http://127.0.0.1:" + port + "/control.png" })
            tryVerify(() => TestHelper.caughtRequests().some(line => line.indexOf("/control.png") >= 0), 10000)
            verify(!TestHelper.caughtRequests().some(line => line.indexOf("/injected.png") >= 0),
                   TestHelper.caughtRequests().join(", "))
        }

        function test_componentsBuild_data() {
            return ["Text", "Title", "SettingsHeadline", "MaterialIcon", "ImageButton", "LinkButton", "TextButton",
                    "UnderlinedTabButton", "CheckIndicator", "RoundedTextField", "RoundedTextArea",
                    "SettingsTextField", "SettingsComboBox", "VxListView", "ScrollbarVertical", "ViewHeader",
                    "BottomOval", "FavoriteEntryButton", "SelectFileOrImageButton", "BouncingText",
                    "SelectableText", "SearchBox", "InlineConfirm", "RequestPopup", "LazyFileDialog",
                    "DropFileArea", "FilePreview"].map(name => ({ tag: name, name: name }))
        }

        function test_componentsBuild(data) {
            for (const dark of [false, true]) {
                TestHelper.setDarkTheme(dark)
                const component = Qt.createComponent("../../../view/vxComponents/" + data.name + ".qml")
                verify(component.status === Component.Ready, component.errorString())
                const item = createTemporaryObject(component, root)
                verify(item !== null, data.name)
            }
        }

        function test_settingsFieldCommitsOnceAfterTyping() {
            const field = createTemporaryObject(settingsFieldComponent, root)
            spy.target = field
            spy.signalName = "changed"
            verify(field.loaded)
            wait(600)
            compare(spy.count, 0)
            field.forceActiveFocus()
            field.cursorPosition = field.length
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            keyClick(Qt.Key_C)
            wait(300)
            compare(spy.count, 0)
            tryCompare(spy, "count", 1, 1000)
            compare(spy.signalArguments[0][0], "storedabc")
            wait(600)
            compare(spy.count, 1)
        }

        function test_settingsFieldCommitsOnEnterAndDropsTheFocus() {
            const field = createTemporaryObject(settingsFieldComponent, root)
            spy.target = field
            spy.signalName = "changed"
            field.forceActiveFocus()
            keyClick(Qt.Key_X)
            keyClick(Qt.Key_Return)
            compare(spy.count, 1)
            verify(!field.activeFocus)
            wait(700)
            compare(spy.count, 1)
        }

        function test_bouncingTextThatFitsStaysAtRest() {
            const text = createTemporaryObject(bouncingComponent, root, { text: "short" })
            text.width = 300
            verify(!findNamed(text, "startTimer").running)
            verify(!findNamed(text, "stepTimer").running)
            compare(text.textX, 0)
        }

        function test_bouncingTextMovesInStepsAndTurnsAtTheEnds() {
            const text = createTemporaryObject(bouncingComponent, root, { text: "a rather long line of text here" })
            const label = findNamed(text, "label")
            text.width = label.implicitWidth - 60
            const startTimer = findNamed(text, "startTimer")
            verify(startTimer.running)
            compare(startTimer.interval, 2000)
            startTimer.triggered()
            verify(findNamed(text, "stepTimer").running)
            const positions = []
            for (let i = 0; i < 9; ++i) {
                text.step()
                positions.push(text.textX)
            }
            compare(positions, [-25, -50, -75, -75, -75, -50, -25, 0, 0])
            // Widening it until the text fits stops the scrolling.
            text.width = label.implicitWidth + 10
            verify(!findNamed(text, "stepTimer").running)
            compare(text.textX, 0)
        }

        function test_textButton_data() {
            return [
                { tag: "enabled", enabled: true, opacity: 1.0, clicks: 1 },
                { tag: "disabled", enabled: false, opacity: 0.2, clicks: 0 },
            ]
        }

        function test_textButton(data) {
            const button = createTemporaryObject(textButtonComponent, root, { buttonEnabled: data.enabled })
            spy.target = button
            spy.signalName = "clicked"
            compare(button.opacity, data.opacity)
            mouseClick(button)
            compare(spy.count, data.clicks)
            compare(findNamed(button, "mouseArea").enabled, data.enabled)
        }

        function test_contextMenuCopy_data() {
            return [
                { tag: "copy all without a selection", copyAll: true, select: false, enabled: true, pasted: "hello world" },
                { tag: "copy without a selection", copyAll: false, select: false, enabled: false, pasted: "" },
                { tag: "copy of the selection", copyAll: false, select: true, enabled: true, pasted: "world" },
            ]
        }

        function test_contextMenuCopy(data) {
            const field = createTemporaryObject(fieldWithMenuComponent, root)
            field.menu.copyIsCopyAll = data.copyAll
            field.deselect()
            if (data.select)
                field.select(6, 11)
            const copy = findNamed(field.menu, "copyItem")
            const cut = findNamed(field.menu, "cutItem")
            compare(copy.enabled, data.enabled)
            compare(cut.enabled, data.select)
            if (!data.enabled)
                return
            copy.triggered()
            field.text = ""
            field.paste()
            compare(field.text, data.pasted)
        }

        function test_searchBoxIconButton() {
            const box = createTemporaryObject(searchComponent, root)
            const button = findNamed(box, "iconButton")
            compare(button.iconName, "search")
            verify(!button.enabled)
            box.resetSearch("abc")
            verify(box.hasFocus)
            compare(button.iconName, "backspace")
            verify(button.enabled)
            mouseClick(button)
            compare(box.searchQuery, "ab")
            verify(box.hasFocus)
            box.removeFocus()
            compare(box.searchQuery, "")
            verify(!box.hasFocus)
        }

        function test_searchBoxMenuCopiesAndSelectsTheInput() {
            const box = createTemporaryObject(searchComponent, root)
            box.resetSearch("find me")
            const menu = findNamed(box, "contextMenu")
            const input = findNamed(box, "searchInput")
            findNamed(menu, "selectAllItem").triggered()
            compare(input.selectedText, "find me")
            findNamed(menu, "copyItem").triggered()
            box.resetSearch("")
            input.paste()
            compare(box.searchQuery, "find me")
        }

        function test_hiddenTabTakesNoWidth() {
            const tab = createTemporaryObject(tabComponent, root)
            verify(tab.width > 10)
            tab.visible = false
            compare(tab.width, 0)
        }

        function test_favoriteButtonOnlyForOwnBooks_data() {
            return [
                { tag: "phonebook", source: "Vesmor", type: "028phonebook", shown: true },
                { tag: "speed dial", source: "VesmorShared", type: "042speeddial", shown: true },
                { tag: "other type", source: "Vesmor", type: "030user", shown: false },
                { tag: "other source", source: "Outlook", type: "028phonebook", shown: false },
            ]
        }

        function test_favoriteButtonOnlyForOwnBooks(data) {
            const entry = createTemporaryObject(entryComponent, root, { source: data.source, type: data.type })
            const button = createTemporaryObject(favoriteComponent, root, { entry: entry })
            compare(button.markAsFavoriteEnabled, data.shown)
            compare(button.visible, data.shown)
        }

        function test_favoriteButtonTogglesOnlyOnline() {
            const entry = createTemporaryObject(entryComponent, root)
            const button = createTemporaryObject(favoriteComponent, root, { entry: entry })
            spy.target = button
            spy.signalName = "requestRefresh"
            compare(button.tooltipText, "Add to favorites")
            TestHelper.setConnectionState(Account.ConnectionDisconnected)
            button.clicked()
            compare(entry.toggles, 0)
            compare(TestHelper.toastCount(), 1)
            compare(spy.count, 0)
            TestHelper.setConnectionState(Account.ConnectionFastForward)
            button.clicked()
            compare(entry.toggles, 1)
            compare(spy.count, 1)
            verify(button.checked)
            compare(button.tooltipText, "Remove from favorites")
        }

        function test_inlineConfirmAnswers() {
            const confirm = createTemporaryObject(confirmComponent, root, { title: "Really?", question: "Sure?" })
            const yes = findNamed(confirm, "yesButton")
            const no = findNamed(confirm, "noButton")
            compare(findNamed(confirm, "title").text, "REALLY?")
            // The row places its buttons when it is polished.
            tryVerify(() => yes.x > no.x + no.width)
            spy.target = confirm
            spy.signalName = "yes"
            mouseClick(yes)
            compare(spy.count, 1)
            spy.clear()
            spy.signalName = "no"
            mouseClick(no)
            compare(spy.count, 1)
            confirm.visible = false
            compare(findNamed(confirm, "confirmBox").height, 0)
        }

        function test_requestPopupCallsBack_data() {
            return [
                { tag: "yes", button: "yesButton", successes: 1, failures: 0 },
                { tag: "no", button: "noButton", successes: 0, failures: 1 },
            ]
        }

        function test_requestPopupCallsBack(data) {
            const callback = createTemporaryObject(callbackComponent, root)
            const popup = createTemporaryObject(requestComponent, root, { title: "Delete", question: "Delete it?",
                                                                         callback: callback })
            popup.open()
            tryVerify(() => popup.opened)
            mouseClick(findNamed(popup.contentItem, data.button))
            tryVerify(() => !popup.visible)
            compare(callback.successes, data.successes)
            compare(callback.failures, data.failures)
        }

        function test_lazyFileDialogKeepsOneDialog() {
            const lazy = createTemporaryObject(lazyDialogComponent, root)
            verify(lazy.dialogObject === null)
            verify(lazy.shortcuts["home"] !== undefined)
            lazy.open({})
            const first = lazy.dialogObject
            verify(first !== null)
            lazy.open({ "title": "Choose" })
            verify(lazy.dialogObject !== first)
            // The dialog it replaces closes: left open, it would lie over
            // whatever the user opens next.
            verify(!first.visible, "the replaced dialog is closed")
            compare(lazy.dialogObject.title, "Choose")
            spy.target = lazy
            spy.signalName = "accepted"
            const folder = lazy.dialogObject.currentFolder
            lazy.dialogObject.accept()
            compare(spy.count, 1)
            compare(String(spy.signalArguments[0][0]), String(folder))
            verify(lazy.dialogObject === null)
        }

        function test_selectableTextCopiesTheSelectionOfItsPlainText() {
            const text = createTemporaryObject(selectableComponent, root, { text: "+49 30 1234" })
            const edit = text.txtComponent
            edit.forceActiveFocus()
            edit.select(4, 6)
            verify(text.hasSelection)
            keySequence(StandardKey.Copy)
            const field = createTemporaryObject(fieldWithMenuComponent, root, { text: "" })
            field.paste()
            compare(field.text, "30")
        }

        function test_selectableTextElidesToItsWidth() {
            const text = createTemporaryObject(selectableComponent, root, { text: "x".repeat(500) })
            verify(text.elidedText.length < 500)
            verify(text.textWidth > text.width)
            compare(text.txtComponent.text, text.elidedText)
        }

        function test_listViewRemembersItsPosition() {
            const list = createTemporaryObject(listComponent, root)
            list.contentY = 200
            compare(list.savedPosition, 200)
            list.contentY = 0
            compare(list.savedPosition, 200)
            compare(list.flickDeceleration, 1500)
        }


        // The glyph fills the icon at any size (each is drawn from one size of
        // the font, scaled), and an icon without a name draws nothing.
        function test_iconGlyphFillsItsSize_data() {
            return [
                { tag: "small", icon: "phone", size: 12 },
                { tag: "the font's own size", icon: "phone", size: 24 },
                { tag: "large", icon: "phone_in_talk", size: 30 },
                { tag: "no name", icon: "", size: 18 },
            ]
        }

        function test_iconGlyphFillsItsSize(data) {
            const icon = createTemporaryObject(iconComponent, root, { "icon": data.icon, "width": data.size,
                                                                       "height": data.size })
            const glyph = findNamed(icon, "glyph")
            if (data.icon === "") {
                compare(glyph.text, "")
                return
            }
            verify(glyph.text !== "")
            fuzzyCompare(glyph.implicitWidth * glyph.scale, data.size, 1.5)
            // Centred in the icon whatever its size.
            const centre = glyph.mapToItem(icon, glyph.width / 2, glyph.height / 2)
            fuzzyCompare(centre.x, data.size / 2, 0.5)
            fuzzyCompare(centre.y, data.size / 2, 0.5)
        }

        // An icon with a tooltip text shows the shared tooltip while the
        // pointer rests on it, also when the text came after the icon.
        function test_iconTooltipWhileHovered_data() {
            return [
                { tag: "text from the start", later: false },
                { tag: "text set later", later: true },
            ]
        }

        function test_iconTooltipWhileHovered(data) {
            const icon = createTemporaryObject(iconComponent, root,
                                               data.later ? { "x": 200, "y": 200 }
                                                          : { "x": 200, "y": 200, "toolTipText": "Phone" })
            if (data.later)
                icon.toolTipText = "Phone"
            mouseMove(icon, icon.width / 2, icon.height / 2)
            tryVerify(() => icon.ToolTip.toolTip.visible && icon.ToolTip.toolTip.text === "Phone", 5000)
            mouseMove(root, 1, 1)
            tryVerify(() => !icon.ToolTip.toolTip.visible, 2000)
        }

        // With press feedback a pressed button is tinted where it has no
        // colour of its own, else drawn lighter, and released it takes its
        // colour again.
        function test_imageButtonPressFeedback_data() {
            return [
                { tag: "transparent", color: "transparent" },
                { tag: "coloured", color: "#336699" },
            ]
        }

        function test_imageButtonPressFeedback(data) {
            const button = createTemporaryObject(feedbackButtonComponent, root, { "backgroundColor": data.color })
            const background = button.background
            const pressedColour = data.color === "transparent" ? VesmorTheme.highlightTransparent
                                                               : Qt.lighter(data.color, 1.2)
            mousePress(button, button.width / 2, button.height / 2)
            tryVerify(() => Qt.colorEqual(background.color, pressedColour), 2000)
            mouseRelease(button, button.width / 2, button.height / 2)
            tryVerify(() => Qt.colorEqual(background.color, data.color), 2000)
            mouseMove(root, 1, 1)
        }
    }
}
