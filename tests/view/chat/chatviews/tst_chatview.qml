import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtTest
import net.vesmor.theme
import "../../../support/livetheme.js" as LiveTheme
import "../../../support/realpress.js" as RealPress
import "../../../../view/mainContent/chat" as Chat
import "../../../../view/mainContent/group" as Group
import "../../../../view/roster" as Roster
import "../../../../view/vxComponents" as Components
import "../../../../view/call" as Call

Item {
    id: root
    width: 700
    height: 700
    // As the main form.
    Universal.theme: VesmorTheme.theme === Vesmor.Light ? Universal.Light : Universal.Dark

    Rectangle {
        anchors.fill: parent
        color: VesmorTheme.background1
    }

    // Where the main window opens the popups the views ask the main form
    // controller for: the document of the path, with the options given, over
    // the views. Only for the tests that look at those popups.
    property bool hostPopups: false
    Loader {
        id: popupHost
        Connections {
            target: MainFormController
            function onOpenPopup(popupPath, options, callback) {
                if (!root.hostPopups)
                    return
                popupHost.setSource("../../../../view/" + popupPath, options)
                if (popupHost.item) {
                    popupHost.item.parent = root
                    // The main window gives its popups the controls' theme.
                    popupHost.item.Universal.theme = Qt.binding(() => root.Universal.theme)
                    popupHost.item.open()
                }
            }
        }
    }

    Component { id: conversationComponent; Chat.ConversationsView { width: 700; height: 700 } }
    Component { id: groupComponent; Group.GroupView { width: 700; height: 700 } }
    // The popups take the controls' style from the main form's window.
    Component {
        id: detailsComponent
        Chat.EmojiReactionsDetailPopup { parent: root; Universal.theme: root.Universal.theme }
    }
    Component { id: quickComponent; Chat.QuickEmojiReactionPopup { parent: root } }
    Component { id: mediaComponent; Chat.ChatMediaList { width: 600; height: 600 } }
    Component { id: fileListComponent; Chat.ChatFileList { width: 600; height: 600 } }
    Component { id: groupDetailsComponent; Group.GroupDetailsView { width: 700; height: 700 } }
    Component {
        id: muteComponent
        Components.MuteChatPopup { parent: root; Universal.theme: root.Universal.theme }
    }
    Component { id: createComponent; Roster.CreateGroup { width: 700; height: 700 } }
    SignalSpy { id: groupSpy }
    Component { id: callListComponent; Call.GroupCallList { width: 500 } }
    Component { id: transferButtonsComponent; Components.FileTransferToastButtons { } }
    Component {
        id: lastingToasts
        Components.ToastArea { width: root.width; model: ToastController.infiniteToastProxyModel }
    }

    TestCase {
        id: test
        name: "ChatView"
        when: windowShown

        readonly property string anna: "users/user-2"
        readonly property string bert: "users/user-3"
        readonly property string twin: "users/user-4"
        readonly property string group: "groups/group-5"
        readonly property string me: "users/user-1"
        property int nextEvent: 1

        function findNamed(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            const children = item.children !== undefined ? item.children : []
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

        // The row showing the message with that event id.
        function rowOf(view, eventId) {
            const items = view.chatView.chatList.listView.contentItem.children
            for (let i = 0; i < items.length; ++i) {
                if (items[i].message !== undefined && items[i].message !== null
                        && items[i].message.eventId === eventId)
                    return items[i]
            }
            return null
        }

        function eventName() {
            return "events/chat-" + (nextEvent++)
        }

        function init() {
            MainFormController.mainFormActive = true
            MainFormController.popupOpen = false
            MainFormController.drawerOpen = false
            account.conversation.messageModel.autoUpdate = true
            TestHelper.setMarkdown(false)
            TestHelper.setConnectionState(9)
            TestHelper.clearToasts()
            TestHelper.setUnreadCounters({})
            TestHelper.resetRecords()
            TestHelper.endGroupCall()
            TestHelper.setGroupMembers(0)
            RosterController.showDetails = false
        }

        function cleanup() {
            account.conversation.closeConversation()
        }

        function open(name, component) {
            ChatController.openConversation(name)
            const view = createTemporaryObject(component || conversationComponent, root)
            verify(view)
            return view
        }

        function typeAndPress(view, text, modifiers) {
            const input = view.chatView.input
            input.forceActiveFocus()
            input.text = text
            input.cursorPosition = input.length
            keyClick(Qt.Key_Return, modifiers === undefined ? Qt.NoModifier : modifiers)
        }

        function repeat(text, count) {
            let result = ""
            for (let i = 0; i < count; ++i)
                result += text
            return result
        }

        function test_sendLimits_data() {
            return [
                { tag: "short text", length: 5, sent: true },
                { tag: "exactly the maximum", length: 1500, sent: true },
                { tag: "one over the maximum", length: 1501, sent: false },
            ]
        }

        function test_sendLimits(data) {
            const view = open(anna)
            const text = repeat("a", data.length)
            typeAndPress(view, text)
            if (data.sent) {
                tryCompare(TestHelper, "sentTexts", [text], 5000)
                compare(view.chatView.input.text, "")
                compare(TestHelper.toastTags().indexOf("MessageTooLong"), -1)
            } else {
                tryVerify(() => TestHelper.toastTags().indexOf("MessageTooLong") >= 0, 5000)
                verify(TestHelper.toastTexts().indexOf("Message text is too long, max 1500 characters!") >= 0)
                compare(TestHelper.sentTexts, [])
                compare(view.chatView.input.text, text)
            }
        }

        function test_shiftReturnBreaksLineAndBlankIsNotSent() {
            const view = open(anna)
            typeAndPress(view, "first", Qt.ShiftModifier)
            compare(view.chatView.input.text, "first\n")
            compare(TestHelper.sentTexts, [])
            typeAndPress(view, "   \n  ")
            compare(TestHelper.sentTexts, [])
            typeAndPress(view, "  padded  ")
            tryCompare(TestHelper, "sentTexts", ["padded"], 5000)
        }

        function test_lengthCounter_data() {
            return [
                { tag: "1400 hides it", length: 1400, shown: false },
                { tag: "1401 shows it", length: 1401, shown: true },
                { tag: "over the maximum", length: 1600, shown: true },
            ]
        }

        function test_lengthCounter(data) {
            const view = open(anna)
            view.chatView.input.text = repeat("x", data.length)
            const counter = findNamed(view, "lengthCounter")
            compare(counter.visible, data.shown)
            if (data.shown)
                compare(counter.text, data.length + "/1500")
        }

        function test_unsentTextStaysWithItsConversation() {
            let view = open(anna)
            view.chatView.input.text = "draft for Anna"
            ChatController.openConversation(bert)
            tryCompare(view.chatView.input, "text", "", 5000)
            view.chatView.input.text = "draft for Bert"
            ChatController.openConversation(anna)
            tryCompare(view.chatView.input, "text", "draft for Anna", 5000)
            view.destroy()

            // A new view of the same run finds the text again; sending
            // clears it for good.
            view = open(bert)
            tryCompare(view.chatView.input, "text", "draft for Bert", 5000)
            typeAndPress(view, view.chatView.input.text)
            tryCompare(TestHelper, "sentTexts", ["draft for Bert"], 5000)
            ChatController.openConversation(anna)
            ChatController.openConversation(bert)
            tryCompare(view.chatView.input, "text", "", 5000)
        }

        function test_markdownFlagConvertsBeforeSending() {
            TestHelper.setMarkdown(true)
            const view = open(anna)
            typeAndPress(view, "see www.example.com")
            tryCompare(TestHelper.sentTexts, "length", 1, 5000)
            verify(TestHelper.sentTexts[0] !== "see www.example.com", TestHelper.sentTexts[0])
            verify(TestHelper.sentTexts[0].indexOf("http://www.example.com") >= 0, TestHelper.sentTexts[0])
            TestHelper.resetRecords()
            TestHelper.setMarkdown(false)
            typeAndPress(view, "see www.example.com")
            tryCompare(TestHelper, "sentTexts", ["see www.example.com"], 5000)
        }

        function test_typingLine_data() {
            return [
                { tag: "nobody", names: [], text: "" },
                { tag: "one", names: ["users/user-2"], text: "Anna Berg is typing" },
                { tag: "two", names: ["users/user-2", "users/user-3"], text: "Anna Berg, Bert <b>Bold</b> are typing" },
            ]
        }

        function test_typingLine(data) {
            const view = open(group, groupComponent)
            account.conversation.clearTypingParticipants()
            for (let i = 0; i < data.names.length; ++i)
                account.conversation.addTypingParticipant(data.names[i])
            const line = view.chatView.typingLine
            if (data.names.length < 2)
                compare(line.text, data.text)
            else
                verify(line.text === data.text || line.text === "Bert <b>Bold</b>, Anna Berg are typing", line.text)
            compare(line.textFormat, Text.PlainText)
            account.conversation.clearTypingParticipants()
            compare(line.text, "")
        }

        function test_readMarking_data() {
            return [
                { tag: "active window", active: true, popup: false, drawer: false, follow: true, marked: true },
                { tag: "inactive window", active: false, popup: false, drawer: false, follow: true, marked: false },
                { tag: "popup open", active: true, popup: true, drawer: false, follow: true, marked: false },
                { tag: "drawer open", active: true, popup: false, drawer: true, follow: true, marked: false },
                { tag: "scrolled back", active: true, popup: false, drawer: false, follow: false, marked: false },
            ]
        }

        // Opening, a refresh and a counter change each mark read after a
        // short delay, only while the reader can see the newest messages.
        function test_readMarking(data) {
            MainFormController.mainFormActive = data.active
            MainFormController.popupOpen = data.popup
            MainFormController.drawerOpen = data.drawer
            const view = open(anna)
            account.conversation.messageModel.autoUpdate = data.follow
            const timer = view.chatView.readTimer
            compare(timer.interval, 256)
            tryVerify(() => !timer.running, 5000)
            TestHelper.resetRecords()

            TestHelper.addMessage(eventName(), anna, me, "new while open", 0)
            TestHelper.refreshNow()
            tryVerify(() => !timer.running, 5000)
            compare(TestHelper.readMarks > 0, data.marked)

            TestHelper.resetRecords()
            TestHelper.setUnreadCounters({ "users/user-2": 3 })
            verify(timer.running)
            tryVerify(() => !timer.running, 5000)
            compare(TestHelper.readMarks > 0, data.marked)
        }

        function test_readMarkingResumes_data() {
            return [
                { tag: "window becomes active", property: "mainFormActive", blocked: false },
                { tag: "popup closes", property: "popupOpen", blocked: true },
                { tag: "drawer closes", property: "drawerOpen", blocked: true },
            ]
        }

        function test_readMarkingResumes(data) {
            MainFormController[data.property] = data.blocked
            const view = open(anna)
            const timer = view.chatView.readTimer
            tryVerify(() => !timer.running, 5000)
            TestHelper.resetRecords()
            MainFormController[data.property] = !data.blocked
            tryVerify(() => TestHelper.readMarks >= 1, 5000)
        }

        function test_cellsByType() {
            const base = eventName()
            const text = base + "-text"
            const call = base + "-call"
            const added = base + "-added"
            const file = base + "-file"
            TestHelper.addMessage(text, bert, me, "plain words", 50)
            TestHelper.addMessage(call, me, bert, "65", 40, 4)
            TestHelper.addMessage(file, bert, me, JSON.stringify({ "displayName": "report <i>.pdf" }), 30, 3)
            const view = open(bert)
            tryVerify(() => rowOf(view, file) !== null, 5000)
            compare(rowOf(view, text).cellKind, "message")
            compare(rowOf(view, call).cellKind, "journal")
            compare(rowOf(view, file).cellKind, "file")
            const fileName = findNamed(rowOf(view, file), "fileName")
            compare(fileName.text, "report <i>.pdf")
            compare(fileName.textFormat, Text.PlainText)
        }

        function test_deletionTurnsRowAtOnce() {
            const eventId = eventName()
            TestHelper.addMessage(eventId, me, anna, "to be deleted", 5)
            const view = open(anna)
            tryVerify(() => rowOf(view, eventId) !== null, 5000)
            const row = rowOf(view, eventId)
            compare(row.cellKind, "message")
            TestHelper.confirmDeletion(eventId)
            tryCompare(row, "cellKind", "deleted", 5000)
            const label = findNamed(row, "deletedText")
            verify(label)
            compare(label.text, "This message was deleted.")
        }

        // The separator goes above the chosen text message, but the first
        // row of a day carries the date instead.
        function test_unreadSeparator() {
            const first = eventName()
            const second = eventName()
            const firstId = TestHelper.addMessage(first, twin, me, "first of the day", 20)
            const secondId = TestHelper.addMessage(second, twin, me, "second", 10)
            const view = open(twin)
            tryVerify(() => rowOf(view, second) !== null, 5000)
            verify(rowOf(view, first).showDate)
            verify(!rowOf(view, second).showDate)

            ChatController.openConversation(twin, secondId)
            TestHelper.refreshNow()
            tryCompare(ChatController, "unreadIndicatorIdx", secondId, 5000)
            tryVerify(() => rowOf(view, second) !== null && rowOf(view, second).showUnread, 5000)
            verify(findNamed(rowOf(view, second), "unreadIndicator").visible)

            ChatController.openConversation(twin, firstId)
            TestHelper.refreshNow()
            tryCompare(ChatController, "unreadIndicatorIdx", firstId, 5000)
            tryVerify(() => rowOf(view, first) !== null, 5000)
            verify(!rowOf(view, first).showUnread)
            verify(!findNamed(rowOf(view, first), "unreadIndicator").visible)
            verify(!rowOf(view, second).showUnread)
        }

        function test_deliveryMarks_data() {
            return [
                { tag: "sent", type: 0, outbound: true, offline: false, icon: "check" },
                { tag: "incoming", type: 0, outbound: false, offline: false, icon: "" },
                { tag: "queued while offline", type: 5, outbound: true, offline: true, icon: "network_check" },
                // Online but not confirmed by the server yet: pending, not
                // the sent mark.
                { tag: "text awaiting the server", type: 5, outbound: true, offline: false, icon: "schedule" },
                { tag: "file awaiting the server", type: 6, outbound: true, offline: false, icon: "schedule" },
                { tag: "call", type: 4, outbound: true, offline: false, icon: "" },
            ]
        }

        function test_deliveryMarks(data) {
            const eventId = eventName()
            const body = data.type === 4 ? "3" : "mark me"
            TestHelper.addMessage(eventId, data.outbound ? me : anna, data.outbound ? anna : me, body, 1, data.type)
            if (data.offline)
                TestHelper.setConnectionState(1)
            const view = open(anna)
            tryVerify(() => rowOf(view, eventId) !== null, 5000)
            const footer = findNamed(rowOf(view, eventId), "chatCellFooter")
            verify(footer)
            compare(footer.markIcon, data.icon)
        }

        function test_scrollingBackStopsFollowing() {
            TestHelper.addMessages(anna, 200)
            const view = open(anna)
            const list = view.chatView.chatList.listView
            tryVerify(() => list.count >= 200, 5000)
            tryVerify(() => list.atYEnd, 5000)
            const model = account.conversation.messageModel
            verify(model.autoUpdate)
            const button = view.chatView.chatList.scrollDownButton
            verify(!button.shown)
            flick(list, list.width / 2, 100, 0, 600)
            tryCompare(model, "autoUpdate", false, 5000)
            tryCompare(button, "shown", true, 5000)
            tryCompare(list, "moving", false, 5000)
            compare(model.autoUpdate, false)
            mouseClick(button)
            compare(model.autoUpdate, true)
            tryVerify(() => list.atYEnd, 5000)
        }

        // A conversation longer than a page of the model: the wheel takes
        // the list back to its first message and forward again to the
        // newest.
        function test_longConversationWheeledToItsStartAndEnd() {
            TestHelper.addMessages(anna, 600)
            const view = open(anna)
            const list = view.chatView.chatList.listView
            const model = account.conversation.messageModel
            tryVerify(() => list.count > 0 && list.atYEnd, 5000)
            tryVerify(() => rowOf(view, "events/bulk-user-2-599") !== null, 5000)
            const wheelUntil = (delta, done) => tryVerify(() => {
                mouseWheel(list, list.width / 2, list.height / 2, 0, delta)
                return done()
            }, 30000)
            // The conversation's oldest row, whichever test wrote it, is the
            // last one the model reads.
            const oldest = () => model.data(model.index(model.rowCount() - 1, 0), 257).eventId
            const allRead = () => !model.canFetchMore(model.index(-1, -1))
            wheelUntil(1200, () => list.atYBeginning && allRead() && rowOf(view, oldest()) !== null)
            verify(list.count >= 600, list.count)
            compare(list.count, model.rowCount())
            compare(model.autoUpdate, false)
            verify(rowOf(view, "events/bulk-user-2-0") !== null || oldest() !== "events/bulk-user-2-0")
            wheelUntil(-1200, () => list.atYEnd && rowOf(view, "events/bulk-user-2-599") !== null)
        }

        // The same by flicks of the pointer: each page of the model is read
        // as the list nears its end, and the list ends at the first message.
        function test_longConversationFlickedToItsStartAndEnd() {
            TestHelper.addMessages(anna, 700)
            const view = open(anna)
            const list = view.chatView.chatList.listView
            const model = account.conversation.messageModel
            tryVerify(() => list.count > 0 && list.atYEnd, 5000)
            tryVerify(() => rowOf(view, "events/bulk-user-2-699") !== null, 5000)
            verify(model.canFetchMore(model.index(-1, -1)))
            const y = list.height / 2
            // A new flick once the last has come to rest, until the list rests
            // where it should.
            const flickUntil = (dy, done) => tryVerify(() => {
                if (done())
                    return true
                if (!list.moving)
                    flick(list, list.width / 2, y - dy / 2, 0, dy)
                return false
            }, 60000)
            const oldest = () => model.data(model.index(model.rowCount() - 1, 0), 257).eventId
            const allRead = () => !model.canFetchMore(model.index(-1, -1))
            flickUntil(400, () => list.atYBeginning && !list.moving && allRead() && rowOf(view, oldest()) !== null)
            verify(list.count >= 700, list.count)
            compare(list.count, model.rowCount())
            compare(model.autoUpdate, false)
            flickUntil(-400, () => list.atYEnd && !list.moving && rowOf(view, "events/bulk-user-2-699") !== null)
        }

        function flick(item, x, y, dx, dy) {
            mousePress(item, x, y)
            for (let i = 1; i <= 10; ++i)
                mouseMove(item, x + dx * i / 10, y + dy * i / 10)
            mouseRelease(item, x + dx, y + dy)
        }

        function test_peerMarkupStaysText_data() {
            return [
                { tag: "plain", markdown: false },
                { tag: "markdown", markdown: true },
            ]
        }

        // Neither raw HTML nor images of a peer's message reach the view as
        // markup; an image becomes a link to its address.
        function test_peerMarkupStaysText(data) {
            TestHelper.setMarkdown(data.markdown)
            const eventId = eventName()
            TestHelper.addMessage(eventId, anna, me,
                                  "<b>loud</b> ![pic](http://127.0.0.1:1/x.png) <img src=\"http://127.0.0.1:1/y.png\">", 1)
            const view = open(anna)
            tryVerify(() => rowOf(view, eventId) !== null, 5000)
            const text = findNamed(rowOf(view, eventId), "chatText")
            verify(text)
            verify(text.text.indexOf("<img") < 0, text.text)
            verify(text.text.indexOf("<b>loud") < 0, text.text)
            verify(text.getText(0, text.length).indexOf("<b>loud</b>") >= 0, text.getText(0, text.length))
            if (data.markdown)
                verify(text.text.indexOf("href=\"http://127.0.0.1:1/x.png\"") >= 0, text.text)
        }

        // A link of a message shown while the theme changes takes the link
        // colour of the new theme.
        function test_linkColourFollowsALiveThemeSwitch() {
            TestHelper.setMarkdown(false)
            TestHelper.setDarkTheme(false)
            const eventId = eventName()
            TestHelper.addMessage(eventId, anna, me, "the plan is at http://127.0.0.1:1/plan", 1)
            const view = open(anna)
            tryVerify(() => rowOf(view, eventId) !== null, 5000)
            const text = findNamed(rowOf(view, eventId), "chatText")
            verify(text)
            const light = String(VesmorTheme.textLink)
            verify(text.text.toLowerCase().indexOf(light.toLowerCase()) >= 0, text.text)
            TestHelper.setDarkTheme(true)
            const dark = String(VesmorTheme.textLink)
            verify(dark.toLowerCase() !== light.toLowerCase(), dark)
            tryVerify(() => text.text.toLowerCase().indexOf(dark.toLowerCase()) >= 0, 5000, text.text)
            verify(text.text.toLowerCase().indexOf(light.toLowerCase()) < 0, text.text)
            TestHelper.setDarkTheme(false)
        }

        function test_shortBubbleKeepsItsLine_data() {
            return [
                { tag: "plain, word", markdown: false, body: "Ok" },
                { tag: "plain, sentence", markdown: false, body: "Thanks, that works for me!" },
                { tag: "plain, digits and marks", markdown: false, body: "Call me at 3:30 (room 204)?" },
                { tag: "markdown, sentence", markdown: true, body: "Thanks, that works for me!" },
                { tag: "markdown, bold", markdown: true, body: "See you **tomorrow** at ten" },
            ]
        }

        // A text shorter than the bubble's largest width shows on one line:
        // the bubble is as wide as the text item lays it out.
        function test_shortBubbleKeepsItsLine(data) {
            TestHelper.setMarkdown(data.markdown)
            const eventId = eventName()
            TestHelper.addMessage(eventId, anna, me, data.body, 1)
            const view = open(anna)
            tryVerify(() => rowOf(view, eventId) !== null, 5000)
            const row = rowOf(view, eventId)
            const text = findNamed(row, "chatText")
            const bubble = findNamed(row, "bubble")
            verify(text && bubble)
            tryVerify(() => text.width > 0 && bubble.width > 0)
            verify(bubble.width < 0.7 * view.width, "bubble " + bubble.width)
            compare(text.lineCount, 1, data.body + ": " + text.width + " for " + text.implicitWidth)
        }

        // The reaction button shows while the pointer rests on a message and
        // stays on the way from the bubble across the gap to the button.
        function test_reactButtonUnderThePointer() {
            const eventId = eventName()
            TestHelper.addMessage(eventId, anna, me, "Lunch at noon?", 1)
            const view = open(anna)
            tryVerify(() => rowOf(view, eventId) !== null, 5000)
            const row = rowOf(view, eventId)
            const bubble = findNamed(row, "bubble")
            const button = findNamed(row, "reactButton")
            verify(bubble && button)
            mouseMove(view, 1, view.height - 2)
            tryVerify(() => !button.visible)
            mouseMove(bubble, bubble.width / 2, bubble.height / 2)
            tryVerify(() => button.visible)
            // Between the bubble and the button.
            mouseMove(bubble, bubble.width + 3, bubble.height / 2)
            verify(button.visible)
            mouseMove(button, button.width / 2, button.height / 2)
            verify(button.visible)
            compare(button.hovered, true)
            mouseMove(view, 1, view.height - 2)
            tryVerify(() => !button.visible)
        }

        // The emoji pane, a message's menu and the header's menu are made
        // when first asked for (not with the view and each row), and then
        // work as they did: a right click opens the message's menu, the
        // emoji button the pane, whose emoji goes into the input.
        function test_emojiPaneAndMessageMenuMadeOnFirstUse() {
            const eventId = eventName()
            TestHelper.addMessage(eventId, anna, me, "Menu on demand", 1)
            const view = open(anna)
            tryVerify(() => rowOf(view, eventId) !== null, 5000)
            const chat = view.chatView
            compare(chat.emojiPane, null)
            const cell = findNamed(rowOf(view, eventId), "MessageChatCell")
            verify(cell)
            compare(cell.menu, null)
            const bubble = findNamed(cell, "bubble")
            mouseClick(bubble, bubble.width / 2, bubble.height / 2, Qt.RightButton)
            verify(cell.menu !== null)
            tryCompare(cell.menu, "opened", true, 5000)
            verify(findNamed(cell.menu.contentItem, "copyItem").visible)
            cell.menu.close()
            tryCompare(cell.menu, "visible", false, 5000)

            mouseClick(findNamed(chat, "emojiButton"))
            verify(chat.emojiPaneOpen)
            const grid = findNamed(chat.emojiPane, "emojiGrid")
            tryVerify(() => grid.count > 0 && grid.itemAtIndex(0) !== null && grid.height > 0, 5000)
            const emoji = grid.itemAtIndex(0).modelData
            mouseClick(grid.itemAtIndex(0))
            compare(chat.input.text, emoji)
            mouseClick(findNamed(chat, "emojiButton"))
            verify(!chat.emojiPaneOpen)

            const menuButton = findNamed(view.header, "menuButton")
            compare(menuButton.menu, null)
            mouseClick(menuButton)
            verify(menuButton.menu !== null)
            tryCompare(menuButton.menu, "opened", true, 5000)
            verify(findNamed(menuButton.menu.contentItem, "userInfo").visible)
            menuButton.menu.close()
            tryCompare(menuButton.menu, "visible", false, 5000)
        }

        // Who reacted: every reaction under "All", a tab per emoji, and the
        // delete button only on the account's own row, not on a colleague's
        // of the same full name.
        function test_reactionDetails() {
            const eventId = eventName()
            TestHelper.addMessage(eventId, anna, me, "react to me", 1)
            verify(TestHelper.addReaction(eventId, me, "\u{1F44D}"))
            verify(TestHelper.addReaction(eventId, twin, "\u{1F44D}"))
            verify(TestHelper.addReaction(eventId, anna, "\u{1F602}"))
            const view = open(anna)
            tryVerify(() => rowOf(view, eventId) !== null, 5000)
            const row = rowOf(view, eventId)
            const footer = findNamed(row, "reactionFooter")
            verify(footer.visible)
            verify(findNamed(footer, "reactionsText").text.indexOf("\u{1F44D}") >= 0)

            const popup = createTemporaryObject(detailsComponent, root, { "message": row.message })
            popup.open()
            tryCompare(popup, "opened", true, 5000)
            compare(findNamed(popup.contentItem, "allTab").text, "All 3")
            const list = findNamed(popup.contentItem, "reactionList")
            tryCompare(list, "count", 3, 5000)
            let own = 0
            let shown = 0
            tryVerify(() => list.itemAtIndex(2) !== null, 5000)
            for (let i = 0; i < list.count; ++i) {
                const item = list.itemAtIndex(i)
                verify(item)
                if (findNamed(item, "removeReaction").visible) {
                    ++shown
                    verify(item.contact === account)
                }
                if (item.contact === account)
                    ++own
            }
            compare(own, 1)
            compare(shown, 1)
        }

        // The popups a message's row opens by a click, as the main window
        // opens them: the quick reactions from the react button beside the
        // bubble (their "more" button leads to the emoji pane for the
        // message), who reacted from the reactions under it (closed by a
        // press beside it, or by Escape).
        function test_messagePopupsOpenByClick_data() {
            return [
                { tag: "quick reactions", popup: "QuickEmojiReactionPopup" },
                { tag: "who reacted", popup: "EmojiReactionsDetailPopup" },
                { tag: "who reacted, escape", popup: "EmojiReactionsDetailPopup", escape: true },
                { tag: "media preview", popup: "ChatMediaPopup", asset: true, picture: true, dark: false, name: "harbour.jpg",
                  title: "MEDIA PREVIEW", question: "You are about to delete media harbour.jpg" },
                { tag: "file preview", popup: "ChatFilePopup", asset: true, picture: false, dark: true,
                  name: "<b>plan</b> & 'notes'.pdf", title: "FILE PREVIEW",
                  question: "You are about to delete file <b>plan</b> & 'notes'.pdf" }
            ]
        }

        // A press and release in the middle of the item through the window,
        // once it is shown, stands still and nothing lies over it.
        function userClick(target, what) {
            RealPress.click(test, root.Window.contentItem, target, what)
        }

        function test_messagePopupsOpenByClick(data) {
            const eventId = eventName()
            root.hostPopups = true
            if (data.asset) {
                // The media or file list's entry: its menu (a right click, or
                // the file's menu button) has "Preview", which opens the file
                // with its name as the sender wrote it and its buttons.
                const saved = String(TestHelper.writeText(data.picture ? "harbour.jpg" : "plan.pdf", "agenda"))
                const body = { "displayName": data.name, "localFile": decodeURIComponent(saved.replace("file://", "")) }
                if (data.picture) {
                    body.preview = TestHelper.previewPicture("teal")
                    body.previewFileType = "jpg"
                }
                TestHelper.resetRecords()
                TestHelper.setDarkTheme(data.dark)
                TestHelper.addMessage(eventId, me, anna, JSON.stringify(body), 1, 3)
                ChatController.openConversation(anna)
                const lists = createTemporaryObject(data.picture ? mediaComponent : fileListComponent, root)
                let cell = null
                tryVerify(() => {
                    const cells = lists.list.contentItem.children
                    for (let i = 0; i < cells.length; ++i) {
                        if (cells[i].message && cells[i].message.eventId === eventId && cells[i].width > 0)
                            cell = cells[i]
                    }
                    return cell !== null
                }, 5000, "the entry shows")
                if (data.picture)
                    mouseClick(cell, cell.width / 2, cell.height / 2, Qt.RightButton)
                else
                    userClick(findNamed(cell, "menuButton"), "the menu button")
                tryCompare(cell.menu, "opened", true, 5000)
                const preview = findNamed(cell.menu.contentItem, "previewItem")
                tryVerify(() => preview.visible && preview.width > 0, 5000)
                userClick(preview, "Preview")
                tryVerify(() => popupHost.item !== null && popupHost.item.objectName === data.popup
                          && popupHost.item.opened, 5000, data.popup + " opens")
                const shown = popupHost.item
                compare(shown.message, cell.message)
                compare(findNamed(shown.contentItem, "title").text, data.title)
                compare(findNamed(shown.contentItem, "popupFileName").text, data.name)
                waitForRendering(shown.contentItem)
                grabImage(root).save(TestHelper.outputDir() + "/" + data.popup + (data.dark ? "-dark" : "-light") + ".png")
                // Before deleting it, the popup asks with the name as written.
                userClick(findNamed(shown.contentItem, "deleteButton"), "delete")
                const confirm = shown.confirm
                tryVerify(() => confirm.visible, 5000, "the delete button asks first")
                const question = findNamed(confirm, "question")
                verify(question.textFormat !== Text.PlainText)
                const plain = question.text.replace(/<[^>]*>/g, "").replace(/&lt;/g, "<").replace(/&gt;/g, ">")
                                           .replace(/&quot;/g, "\"").replace(/&#39;/g, "'").replace(/&amp;/g, "&")
                compare(plain, data.question)
                userClick(findNamed(confirm, "noButton"), "No")
                tryVerify(() => !confirm.visible, 5000, "No keeps the file")
                verify(shown.visible)
                userClick(findNamed(shown.contentItem, "openButton"), "open")
                tryCompare(TestHelper, "openedUrls", [saved], 5000)
                userClick(findNamed(shown.contentItem, "closeButton"), "close")
                tryVerify(() => !shown.visible, 5000, "its close button closes it")
                TestHelper.setDarkTheme(false)
                root.hostPopups = false
                popupHost.source = ""
                return
            }
            TestHelper.addMessage(eventId, anna, me, "Lunch at one?", 1)
            verify(TestHelper.addReaction(eventId, anna, "\u{1F602}"))
            const view = open(anna)
            tryVerify(() => rowOf(view, eventId) !== null, 5000)
            const row = rowOf(view, eventId)
            if (data.tag === "quick reactions") {
                const bubble = findNamed(row, "bubble")
                const button = findNamed(row, "reactButton")
                mouseMove(bubble, bubble.width / 2, bubble.height / 2)
                tryVerify(() => button.visible, 5000)
                mouseMove(button, button.width / 2, button.height / 2)
                mouseClick(button)
            } else {
                const area = findNamed(row, "reactionsArea")
                tryVerify(() => area.visible && area.width > 0, 5000)
                mouseClick(area)
            }
            tryVerify(() => popupHost.item !== null && popupHost.item.objectName === data.popup
                      && popupHost.item.opened, 5000, data.popup + " opens")
            const popup = popupHost.item
            compare(popup.message, row.message)
            if (data.tag === "quick reactions") {
                let choice = null
                tryVerify(() => (choice = findNamed(popup.contentItem, "quickReaction0")) !== null
                          && choice.visible && choice.width > 0 && choice.text !== "", 5000,
                          "the quick reactions show")
                const more = findNamed(popup.contentItem, "moreEmojis")
                verify(more.visible)
                mouseClick(more)
                tryVerify(() => !popup.visible, 5000, "the popup closes")
                tryVerify(() => view.chatView.emojiPaneOpen, 5000, "the emoji pane opens for the reaction")
                compare(view.chatView.emojiPane.reactionMessage, row.message)
                view.chatView.closeEmojiPane()
            } else {
                const list = findNamed(popup.contentItem, "reactionList")
                tryCompare(list, "count", 1, 5000)
                compare(findNamed(popup.contentItem, "allTab").text, "All 1")
                if (data.escape) {
                    for (const dark of [false, true]) {
                        TestHelper.setDarkTheme(dark)
                        waitForRendering(popup.contentItem)
                        grabImage(root).save(TestHelper.outputDir() + "/" + data.popup + (dark ? "-dark" : "-light") + ".png")
                    }
                    TestHelper.setDarkTheme(false)
                    keyClick(Qt.Key_Escape)
                    tryVerify(() => !popup.visible, 5000, "Escape closes the popup")
                    root.hostPopups = false
                    popupHost.source = ""
                    return
                }
                // A press beside the popup closes it.
                const outside = popup.contentItem.mapToItem(root, 0, 0)
                verify(outside.y > 20, "room above the popup")
                mouseClick(root, outside.x, outside.y - 10)
                tryVerify(() => !popup.visible, 5000, "a press beside the popup closes it")
            }
            root.hostPopups = false
            popupHost.source = ""
        }

        function test_quickReactions_data() {
            return [
                { tag: "room for more", emojis: ["\u{1F600}"], more: true, count: 5 },
                { tag: "at the limit", emojis: ["\u{1F600}", "\u{1F601}", "\u{1F602}", "\u{1F603}", "\u{1F604}", "\u{1F605}"],
                  more: false, count: 6 },
            ]
        }

        function test_quickReactions(data) {
            const eventId = eventName()
            TestHelper.addMessage(eventId, anna, me, "quick", 1)
            for (let i = 0; i < data.emojis.length; ++i)
                verify(TestHelper.addReaction(eventId, anna, data.emojis[i]))
            const view = open(anna)
            tryVerify(() => rowOf(view, eventId) !== null, 5000)
            const message = rowOf(view, eventId).message
            compare(message.reactionsLimitReached, !data.more)
            const popup = createTemporaryObject(quickComponent, root, { "message": message })
            popup.open()
            tryCompare(popup, "opened", true, 5000)
            compare(findNamed(popup.contentItem, "moreEmojis").visible, data.more)
            compare(findNamed(popup.contentItem, "quickReactions").count, data.count)
        }

        // The filter reaches the model 300 ms after the last key; an empty
        // list says so.
        // The media list's picture follows its own file's transfer too, and
        // a click on it opens the file.
        function test_mediaPreview() {
            const eventId = eventName()
            TestHelper.addMessage(eventId, anna, me, JSON.stringify({ "displayName": "beach.jpg",
                                  "preview": TestHelper.previewPicture("teal"), "previewFileType": "jpg" }), 1, 3)
            ChatController.openConversation(anna)
            const media = createTemporaryObject(mediaComponent, root)
            tryVerify(() => media.list.count > 0, 5000)
            let preview = null
            tryVerify(() => {
                const cells = media.list.contentItem.children
                for (let i = 0; i < cells.length; ++i) {
                    if (cells[i].message && cells[i].message.eventId === eventId)
                        preview = findNamed(cells[i], "mediaPreview")
                }
                return preview !== null
            }, 5000)
            verify(preview.hasImage)
            compare(preview.image.fillMode, Image.PreserveAspectCrop)
            ChatController.fileAssetTransferProgressChanged(eventId, 0.3)
            verify(preview.progressBar.visible)
            ChatController.fileAssetTransferProgressChanged("events/someone-else", 0.3)
            verify(!preview.progressBar.visible)
        }

        function test_mediaListFilter() {
            const eventId = eventName()
            TestHelper.addMessage(eventId, anna, me, JSON.stringify({ "displayName": "holiday.jpg",
                                  "preview": TestHelper.previewPicture("teal"), "previewFileType": "jpg" }), 1, 3)
            ChatController.openConversation(anna)
            const media = createTemporaryObject(mediaComponent, root)
            const model = account.conversation.mediaModel
            tryVerify(() => media.list.count > 0, 5000)
            tryVerify(() => !findNamed(media, "emptyText").visible, 5000)
            media.filterBox.text = "nothing-like-this"
            verify(media.filterBox.delay.running)
            compare(media.filterBox.delay.interval, 300)
            compare(model.filter, "")
            tryCompare(model, "filter", "nothing-like-this", 5000)
            tryCompare(media.list, "count", 0, 5000)
            const empty = findNamed(media, "emptyText")
            tryVerify(() => empty.visible, 5000)
            compare(empty.text, "There are no entries in media list")
            media.filterBox.text = ""
            tryVerify(() => media.list.count > 0, 5000)
        }

        function test_pinFormat_data() {
            return [
                { tag: "short", pin: "12", shown: "12" },
                { tag: "six", pin: "123456", shown: "123 456" },
                { tag: "ten", pin: "1234567890", shown: "123 456 7890" },
            ]
        }

        function test_pinFormat(data) {
            ChatController.openConversation(group)
            const view = createTemporaryObject(groupDetailsComponent, root)
            compare(view.formatPin(data.pin), data.shown)
        }

        function test_mutePopupValues_data() {
            return [
                { tag: "8 hours", choice: 0, value: 1 },
                { tag: "a week", choice: 2, value: 2 },
                { tag: "a month", choice: 3, value: 3 },
                { tag: "forever", choice: 4, value: 4 },
            ]
        }

        function test_mutePopupValues(data) {
            ChatController.openConversation(group)
            const target = account.conversation.activeParticipant.item
            groupSpy.clear()
            groupSpy.target = target
            groupSpy.signalName = "doMute"
            const popup = createTemporaryObject(muteComponent, root, { "group": target })
            popup.open()
            tryCompare(popup, "opened", true, 5000)
            compare(popup.choice, 1)
            if (data.choice > 0)
                mouseClick(findNamed(popup.contentItem, "muteChoice" + data.choice))
            mouseClick(findNamed(popup.contentItem, "muteButton"))
            compare(groupSpy.count, 1)
            compare(groupSpy.signalArguments[0][0], data.value)
        }

        function test_createGroup() {
            const view = createTemporaryObject(createComponent, root)
            groupSpy.clear()
            groupSpy.target = account.conversation
            groupSpy.signalName = "doCreateGroup"
            view.pages.currentIndex = 1
            view.save()
            tryVerify(() => TestHelper.toastTags().indexOf("groupNameMissing") >= 0, 5000)
            verify(TestHelper.toastTexts().indexOf("Please specify a groupname") >= 0)
            compare(groupSpy.count, 0)

            view.nameField.text = "Lunch <Crew>"
            view.guestSwitch.checked = true
            view.save()
            compare(groupSpy.count, 1)
            const args = groupSpy.signalArguments[0]
            compare(args[0], "Lunch <Crew>")
            compare(args[1], 1)
            verify(args[3].byteLength > 0)
            verify(view.requestRunning)
        }

        function test_memberRowsCountedWhileShown_data() {
            return [
                { tag: "list cells", detailed: false },
                { tag: "detailed cells", detailed: true },
            ]
        }

        // The group details' member rows count their contacts once each
        // while the Participants tab shows them: only the rows in sight,
        // following the scrolling, none on another tab and none after the
        // view has gone.
        function test_memberRowsCountedWhileShown(data) {
            RosterController.showDetails = data.detailed
            TestHelper.setGroupMembers(200)
            ChatController.openConversation(group)
            const view = createTemporaryObject(groupDetailsComponent, root)
            const list = findNamed(view, "participantList")
            const counted = () => TestHelper.memberViewPortEntries()
            const first = "users/user-1000"
            const last = "users/user-1199"
            compare(view.tab, 0)
            tryCompare(list, "count", 200)

            view.tabs.currentIndex = 1
            tryVerify(() => counted()[first] === 1, 10000, JSON.stringify(counted()))
            const inSight = Math.ceil(list.height / list.itemAtIndex(0).height)
            const aboutInSight = () => {
                const n = Object.keys(counted()).length
                return n >= inSight - 1 && n <= inSight + 1
            }
            tryVerify(aboutInSight, 10000, JSON.stringify(counted()) + " for about " + inSight)
            for (const name in counted())
                compare(counted()[name], 1, name)
            verify(counted()[last] === undefined)

            list.positionViewAtEnd()
            tryVerify(() => counted()[last] === 1 && counted()[first] === undefined, 10000, JSON.stringify(counted()))
            tryVerify(aboutInSight, 10000, JSON.stringify(counted()) + " for about " + inSight)
            for (const name in counted())
                compare(counted()[name], 1, name)

            view.tabs.currentIndex = 0
            tryVerify(() => Object.keys(counted()).length === 0, 10000, JSON.stringify(counted()))
            view.tabs.currentIndex = 1
            tryVerify(() => counted()[last] === 1, 10000, JSON.stringify(counted()))

            view.destroy()
            tryVerify(() => Object.keys(counted()).length === 0, 10000, JSON.stringify(counted()))
        }

        function test_callMemberCells_data() {
            return [
                { tag: "colleague speaking", state: -1, media: ["audio"], web: false },
                { tag: "colleague with camera and screen", state: -1, media: ["camera", "screen"], web: false },
                { tag: "guest in the web browser", state: 5, media: ["audio"], web: true },
                { tag: "guest on the desktop", state: 3, media: ["audio", "camera"], web: false },
                { tag: "guest on mobile", state: 4, media: ["audio"], web: false },
            ]
        }

        // The group call's list shows the members who send media, each with
        // the icons of what it sends and, for a guest in the web browser,
        // the web-guest mark.
        function test_callMemberCells(data) {
            TestHelper.addCallMember("Quiet Member", -1, [])
            TestHelper.addCallMember("Shown <i>Member</i>", data.state, data.media)
            TestHelper.startGroupCall()
            const list = createTemporaryObject(callListComponent, root)
            tryCompare(list, "count", 1)
            tryVerify(() => list.itemAtIndex(0) !== null, 5000)
            const cell = list.itemAtIndex(0)
            const name = findNamed(cell, "memberName")
            compare(name.text, "Shown <i>Member</i>")
            compare(name.textFormat, Text.PlainText)
            compare(findNamed(cell, "audioIcon").visible, data.media.indexOf("audio") >= 0)
            compare(findNamed(cell, "cameraIcon").visible, data.media.indexOf("camera") >= 0)
            compare(findNamed(cell, "screenIcon").visible, data.media.indexOf("screen") >= 0)
            compare(findNamed(cell, "webGuestMark").visible, data.web)

            TestHelper.endGroupCall()
            tryCompare(list, "count", 0)
        }

        // The mark follows the guest's client: it comes when the guest
        // moves to the web browser and goes when the guest leaves it.
        function test_webGuestMarkFollowsTheClient() {
            TestHelper.addCallMember("Visiting Guest", 3, ["audio"])
            TestHelper.startGroupCall()
            const list = createTemporaryObject(callListComponent, root)
            tryVerify(() => list.itemAtIndex(0) !== null, 5000)
            const mark = findNamed(list.itemAtIndex(0), "webGuestMark")
            verify(!mark.visible)
            verify(TestHelper.setGuestClientState("Visiting Guest", 5))
            tryCompare(mark, "visible", true)
            verify(TestHelper.setGuestClientState("Visiting Guest", 0))
            tryCompare(mark, "visible", false)
        }

        function test_transferToastStates_data() {
            return [
                { tag: "offer in", outbound: false, state: 0, text: "New file Transfer from Anna Berg", accept: true, abort: true },
                { tag: "offer out", outbound: true, state: 0, text: "Waiting For Acceptance from Anna Berg", accept: false, abort: true },
                { tag: "sending", outbound: true, state: 1, text: "Sending file to Anna Berg", accept: false, abort: true },
                { tag: "running", outbound: false, state: 2, text: "File Transfer in progress (0%)", accept: false, abort: true },
                { tag: "received", outbound: false, state: 5, text: "File transfer from Anna Berg successfully finished", accept: false, abort: false },
                { tag: "sent", outbound: true, state: 5, text: "File transfer (plan.pdf) to Anna Berg successfully finished", accept: false, abort: false },
                { tag: "aborted", outbound: true, state: 3, text: "File transfer (plan.pdf) to Anna Berg canceled", accept: false, abort: false },
                { tag: "error", outbound: false, state: 4, text: "Error on file transfer", accept: false, abort: false },
            ]
        }

        function test_transferToastStates(data) {
            const transfer = TestHelper.makeTransfer(anna, data.outbound, "plan.pdf", data.state)
            verify(transfer)
            const buttons = createTemporaryObject(transferButtonsComponent, root, { "transfer": transfer })
            compare(findNamed(buttons, "transferText").text, data.text)
            compare(findNamed(buttons, "acceptButton").visible, data.accept)
            compare(findNamed(buttons, "abortButton").visible, data.abort)
            compare(buttons.ended, data.state >= 3)
        }

        // The bar of the area's first row, once the area has laid it out.
        function firstBar(area) {
            tryVerify(() => area.itemAtIndex(0) !== null && area.itemAtIndex(0).item !== null, 5000)
            return area.itemAtIndex(0).item
        }

        function test_transferToastGoesWithItsNotification_data() {
            return [
                { tag: "closed by the user", close: true },
                { tag: "5 s after the end", close: false },
            ]
        }

        // However the toast goes, the window notification of the same
        // transfer goes with it, and only that one.
        function test_transferToastGoesWithItsNotification(data) {
            const transfer = TestHelper.makeTransfer(anna, false, "plan.pdf", 2)
            verify(transfer)
            const area = createTemporaryObject(lastingToasts, root)
            TestHelper.raiseTransferToast(transfer)
            tryCompare(area, "count", 1, 5000)
            const bar = firstBar(area)
            compare(bar.transfer, transfer)
            if (data.close) {
                mouseClick(findNamed(bar, "closeButton"))
            } else {
                verify(!bar.removeTimer.running)
                TestHelper.setTransferState(transfer, 5)
                verify(bar.removeTimer.running)
                compare(bar.removeTimer.interval, 5000)
                compare(TestHelper.closedNotifications(), [])
            }
            tryCompare(area, "count", 0, 15000)
            compare(TestHelper.toastCount(), 0)
            compare(TestHelper.closedNotifications(), [transfer.id])
        }

        function test_savedFileToastButtons_data() {
            return [
                { tag: "open file", button: "openFileLink", opened: "/saved/minutes.pdf", remains: 1 },
                { tag: "open folder", button: "openFolderLink", opened: "/saved", remains: 1 },
                { tag: "close", button: "closeButton", opened: "", remains: 0 },
            ]
        }

        function test_savedFileToastButtons(data) {
            const area = createTemporaryObject(lastingToasts, root)
            TestHelper.raiseSavedFileToast(TestHelper.outputDir() + "/saved/minutes.pdf")
            tryCompare(area, "count", 1, 5000)
            const bar = firstBar(area)
            compare(bar.text, "Saved file minutes.pdf")
            const button = findNamed(bar, data.button)
            verify(button && button.visible)
            mouseClick(button)
            if (data.opened !== "")
                tryCompare(TestHelper, "openedUrls", ["file://" + TestHelper.outputDir() + data.opened], 5000)
            tryCompare(area, "count", data.remains, 5000)
            compare(TestHelper.openedUrls.length, data.opened !== "" ? 1 : 0)
            TestHelper.clearToasts()
        }

        function test_progressByEventId_data() {
            return [
                { tag: "own event running", own: true, progress: 0.4, shown: true },
                { tag: "own event done", own: true, progress: 1.0, shown: false },
                { tag: "other event", own: false, progress: 0.4, shown: false },
            ]
        }

        // A progress bar follows only its own file's transfer; the end or
        // another file's progress resets it.
        function test_progressByEventId(data) {
            const eventId = eventName()
            TestHelper.addMessage(eventId, anna, me, JSON.stringify({ "displayName": "notes.txt" }), 1, 3)
            const view = open(anna)
            tryVerify(() => rowOf(view, eventId) !== null, 5000)
            const bar = findNamed(rowOf(view, eventId), "progressBar")
            verify(bar)
            ChatController.fileAssetTransferProgressChanged(eventId, 0.2)
            verify(bar.visible)
            ChatController.fileAssetTransferProgressChanged(data.own ? eventId : "events/someone-else", data.progress)
            compare(bar.visible, data.shown)
        }

        function test_queuedFilesShowThePreview() {
            const view = open(anna)
            compare(findNamed(view, "dropFileArea").dropText, "Drop file to send to Anna Berg")
            const url = TestHelper.writeText("agenda.txt", "points")
            verify(account.conversation.handleFileDrop([url]))
            tryCompare(account.conversation, "showFileTransfers", true, 5000)
            const preview = findNamed(view, "filePreview")
            verify(preview.visible)
            verify(!view.chatView.chatList.visible)
            compare(preview.fileName, "agenda.txt")
            mouseClick(findNamed(view, "cancelFilesButton"))
            tryCompare(account.conversation, "showFileTransfers", false, 5000)
            verify(view.chatView.chatList.visible)
        }

        // The first item under the tree whose property has that value.
        function findBy(item, property, value) {
            if (!item)
                return null
            if (item[property] === value && item.visible)
                return item
            const children = item.children !== undefined ? item.children : []
            for (let i = 0; i < children.length; ++i) {
                const found = findBy(children[i], property, value)
                if (found)
                    return found
            }
            return null
        }

        function test_fileDialogFromTheAttachButton_data() {
            return [ { tag: "light", dark: false }, { tag: "dark", dark: true } ]
        }
        // The attach button opens the file dialog in the user's home, its
        // path and its files read in either theme, and the file chosen there
        // shows in the preview with its icon and its size with a unit.
        function test_fileDialogFromTheAttachButton(data) {
            TestHelper.setDarkTheme(data.dark)
            TestHelper.writeText("agenda.txt", "points")
            const home = TestHelper.setHomeToTestFolder(true)
            const view = open(anna)
            const chooser = findNamed(view, "fileChooser")
            mouseClick(findNamed(view, "sendFileButton"))
            tryVerify(() => chooser.dialogObject !== null, 5000)
            compare(String(chooser.dialogObject.currentFolder), String(home))
            const overlay = root.Overlay.overlay
            let list = null
            tryVerify(() => (list = findNamed(overlay, "fileDialogListView")) !== null && list.count > 0, 5000)
            let file = null
            tryVerify(() => (file = findBy(list.contentItem, "fileName", "agenda.txt")) !== null, 5000)
            const dialogItem = list.parent.parent
            waitForRendering(dialogItem)
            // 3:1, what the filter's red chevron glyph reaches on the dark
            // theme's base; the white-on-white path and list had 1:1.
            const wrong = LiveTheme.lowContrastSettled([{ item: dialogItem }], 3, VesmorTheme.background1, wait)
            const texts = LiveTheme.textCount(dialogItem)
            grabImage(root).save(TestHelper.outputDir() + "/file-dialog-" + data.tag + ".png")
            verify(wrong.length === 0, wrong.length + " of " + texts + " texts:\n" + wrong.slice(0, 12).join("\n"))
            mouseClick(file)
            mouseClick(findBy(overlay, "text", "Open"))
            tryCompare(account.conversation, "showFileTransfers", true, 5000)
            const preview = findNamed(view, "filePreview")
            compare(findNamed(preview, "previewFileName").text, "Filename: agenda.txt")
            compare(findNamed(preview, "previewFileSize").text, "Filesize: 6 bytes")
            compare(findNamed(preview, "previewFileIcon").icon, "description")
            waitForRendering(view)
            grabImage(root).save(TestHelper.outputDir() + "/file-preview-" + data.tag + ".png")
            mouseClick(findNamed(view, "cancelFilesButton"))
            tryCompare(account.conversation, "showFileTransfers", false, 5000)
            TestHelper.setHomeToTestFolder(false)
            TestHelper.setDarkTheme(false)
        }

        function test_fileDialogKeepsTheUploadFolder_data() {
            return [ { tag: "none chosen yet", folder: "" }, { tag: "chosen before", folder: "uploads" } ]
        }
        // The attach button's dialog starts in the upload folder, in the
        // home while none was chosen, and the folder the files were chosen
        // in is where it starts the next time.
        function test_fileDialogKeepsTheUploadFolder(data) {
            const home = TestHelper.setHomeToTestFolder(true)
            const start = data.folder === "" ? home : TestHelper.makeFolder(data.folder)
            ClientController.filetransferUploadFolder = data.folder === "" ? "" : String(start)
            TestHelper.writeText((data.folder === "" ? "" : data.folder + "/") + "minutes.txt", "notes")
            const view = open(anna)
            const chooser = findNamed(view, "fileChooser")
            mouseClick(findNamed(view, "sendFileButton"))
            tryVerify(() => chooser.dialogObject !== null, 5000)
            compare(String(chooser.dialogObject.currentFolder), String(start))
            const overlay = root.Overlay.overlay
            let list = null
            tryVerify(() => (list = findNamed(overlay, "fileDialogListView")) !== null && list.count > 0, 5000)
            let file = null
            tryVerify(() => (file = findBy(list.contentItem, "fileName", "minutes.txt")) !== null, 5000)
            mouseClick(file)
            mouseClick(findBy(overlay, "text", "Open"))
            tryCompare(account.conversation, "showFileTransfers", true, 5000)
            compare(ClientController.filetransferUploadFolder, String(start))
            mouseClick(findNamed(view, "cancelFilesButton"))
            tryCompare(account.conversation, "showFileTransfers", false, 5000)

            mouseClick(findNamed(view, "sendFileButton"))
            tryVerify(() => chooser.dialogObject !== null, 5000)
            compare(String(chooser.dialogObject.currentFolder), String(start))
            chooser.dialogObject.reject()
            verify(chooser.dialogObject === null)
            ClientController.filetransferUploadFolder = ""
            TestHelper.setHomeToTestFolder(false)
        }

        // The views to look at for the contrast of their texts, each as a
        // list of trees.
        function contrastScene(name) {
            if (name === "reactions") {
                const eventId = eventName()
                TestHelper.addMessage(eventId, anna, me, "react to me", 1)
                verify(TestHelper.addReaction(eventId, twin, "\u{1F44D}"))
                verify(TestHelper.addReaction(eventId, anna, "\u{1F602}"))
                const view = open(anna)
                tryVerify(() => rowOf(view, eventId) !== null, 5000)
                const popup = createTemporaryObject(detailsComponent, root, { "message": rowOf(view, eventId).message })
                popup.open()
                tryCompare(popup, "opened", true, 5000)
                const list = findNamed(popup.contentItem, "reactionList")
                tryVerify(() => list.itemAtIndex(1) !== null, 5000)
                return [view, popup.contentItem.parent]
            }
            if (name === "group details") {
                // Open to guests: the dial-in, PIN and address show.
                TestHelper.setGroupPublic(true)
                ChatController.openConversation(group)
                const view = createTemporaryObject(groupDetailsComponent, root)
                verify(findNamed(view, "pinText").visible)
                return [view]
            }
            if (name === "group members") {
                TestHelper.setGroupMembers(3)
                ChatController.openConversation(group)
                const view = createTemporaryObject(groupDetailsComponent, root, { "tab": 1 })
                tryVerify(() => findNamed(view, "participantName") !== null
                          && findNamed(view, "participantName").visible, 5000)
                return [view]
            }
            if (name === "new group")
                return [createTemporaryObject(createComponent, root)]
            if (name === "media") {
                TestHelper.addMessage(eventName(), anna, me, JSON.stringify({ "displayName": "beach.jpg",
                                      "preview": TestHelper.previewPicture("teal"), "previewFileType": "jpg" }), 1, 3)
                ChatController.openConversation(anna)
                const media = createTemporaryObject(mediaComponent, root)
                tryVerify(() => findNamed(media, "mediaName") !== null, 5000)
                return [media]
            }
            if (name === "group call") {
                TestHelper.addCallMember("Speaking Member", -1, ["audio"])
                TestHelper.startGroupCall()
                const list = createTemporaryObject(callListComponent, root)
                tryVerify(() => list.itemAtIndex(0) !== null, 5000)
                return [list]
            }
            if (name === "mute") {
                ChatController.openConversation(group)
                const popup = createTemporaryObject(muteComponent, root, { "group": account.conversation.activeParticipant.item })
                popup.open()
                tryCompare(popup, "opened", true, 5000)
                return [popup.contentItem.parent]
            }
            // A file transfer's toast on its bar.
            const transfer = TestHelper.makeTransfer(anna, false, "plan.pdf", 0)
            const area = createTemporaryObject(lastingToasts, root)
            TestHelper.raiseTransferToast(transfer)
            firstBar(area)
            return [area]
        }

        function test_textsReadOnWhatTheyAreDrawnOn_data() {
            const rows = []
            for (const scene of ["reactions", "group details", "group members", "new group", "media", "group call",
                                 "mute", "transfer toast"]) {
                rows.push({ tag: scene + ", light", scene: scene, built: false, shown: false })
                rows.push({ tag: scene + ", dark", scene: scene, built: true, shown: true })
                rows.push({ tag: scene + ", switched to dark", scene: scene, built: false, shown: true })
            }
            return rows
        }

        // Every text of the chat's views, popups and toasts reads on what it
        // is drawn on, in either theme and after a switch to the dark one
        // (the least contrast as the settings' view test has it).
        function test_textsReadOnWhatTheyAreDrawnOn(data) {
            TestHelper.setDarkTheme(data.built)
            const trees = contrastScene(data.scene)
            TestHelper.setDarkTheme(data.shown)
            const wrong = LiveTheme.lowContrastSettled(trees.map(t => ({ item: t })), 2, VesmorTheme.background1,
                                                       wait)
            let texts = 0
            for (const tree of trees)
                texts += LiveTheme.textCount(tree)
            verify(texts >= 2, texts + " texts")
            TestHelper.setDarkTheme(false)
            TestHelper.setGroupPublic(false)
            verify(wrong.length === 0, wrong.length + " of " + texts + " texts:\n" + wrong.slice(0, 12).join("\n"))
        }

        function test_screenshots_data() {
            const rows = []
            for (const theme of ["light", "dark"]) {
                rows.push({ tag: "conversation " + theme, view: "conversation", dark: theme === "dark" })
                rows.push({ tag: "group details " + theme, view: "group-details", dark: theme === "dark" })
                rows.push({ tag: "media list " + theme, view: "media-list", dark: theme === "dark" })
            }
            return rows
        }

        function test_screenshots(data) {
            TestHelper.setDarkTheme(data.dark)
            let view = null
            if (data.view === "conversation") {
                TestHelper.addMessage(eventName(), anna, me, "Hello, are you there? 👋", 120)
                TestHelper.addMessage(eventName(), me, anna, "Yes, see www.example.com", 60)
                view = open(anna)
                tryVerify(() => view.chatView.chatList.listView.count > 0, 5000)
            } else if (data.view === "group-details") {
                ChatController.openConversation(group)
                view = createTemporaryObject(groupDetailsComponent, root)
                verify(view)
            } else {
                for (const colour of ["steelblue", "darkorange"])
                    TestHelper.addMessage(eventName(), anna, me, JSON.stringify({ "displayName": colour + ".jpg",
                                          "preview": TestHelper.previewPicture(colour), "previewFileType": "jpg" }), 1, 3)
                ChatController.openConversation(anna)
                view = createTemporaryObject(mediaComponent, root)
                tryVerify(() => view.list.count > 0, 5000)
            }
            waitForRendering(view)
            const path = TestHelper.outputDir() + "/chat-" + data.view + "-" + (data.dark ? "dark" : "light") + ".png"
            grabImage(view).save(path)
            verify(TestHelper.fileExists(path))
            TestHelper.setDarkTheme(false)
        }
    }
}
