import QtQuick
import QtQuick.Controls
import QtTest
import "../../../../view/mainContent/chat" as Chat
import "../../../../view/mainContent/journal" as Journal

Item {
    id: root
    width: 700
    height: 700

    Component { id: conversationComponent; Chat.ConversationsView { width: 700; height: 700 } }
    Component { id: mediaComponent; Chat.ChatMediaList { width: 600; height: 600 } }
    Component { id: detailsComponent; Journal.JournalDetails { x: 700; width: 480; height: 700 } }

    SignalSpy { id: scrollSpy; target: MainFormController; signalName: "scrollToMessage" }
    SignalSpy { id: detailsSpy; target: MainFormController; signalName: "openJournalDetails" }

    TestCase {
        id: test
        name: "ChatOnServer"
        when: windowShown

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

        // The row showing the message with that event id, or the one whose
        // message has that body.
        function rowWhere(view, test) {
            const items = view.chatView.chatList.listView.contentItem.children
            for (let i = 0; i < items.length; ++i) {
                if (items[i].message !== undefined && items[i].message !== null && test(items[i].message))
                    return items[i]
            }
            return null
        }

        function rowOf(view, eventId) { return rowWhere(view, m => m.eventId === eventId) }

        // How far the row's middle is from the middle of the list's
        // viewport, in pixels; Infinity when the row is not built or shown.
        function offCentre(list, row) {
            if (row === null || !row.visible || row.height <= 0)
                return Infinity
            const middle = row.mapToItem(list, 0, row.height / 2).y
            if (middle < 0 || middle > list.height)
                return Infinity
            return Math.abs(middle - list.height / 2)
        }

        function init() {
            MainFormController.mainFormActive = true
            MainFormController.popupOpen = false
            MainFormController.drawerOpen = false
            verify(TestHelper.goOnline())
            TestHelper.holdDeletions(false)
            account.conversation.messageModel.autoUpdate = true
        }

        function cleanup() {
            account.conversation.closeConversation()
            TestHelper.endCalls()
            TestHelper.clearJournal()
        }

        // The conversation with Maria, following its newest messages. With
        // unread messages it opens at the oldest unread one, not following,
        // and the user goes on with "Scroll down to bottom".
        function open() {
            const unread = account.conversation.unreadMessagesFor(TestHelper.maria) > 0
            scrollSpy.clear()
            ChatController.openConversation(TestHelper.maria)
            const view = createTemporaryObject(conversationComponent, root)
            verify(view)
            const chatList = view.chatView.chatList
            tryVerify(() => chatList.listView.count > 0, 20000)
            if (unread) {
                tryVerify(() => scrollSpy.count > 0, 30000)
                verify(!account.conversation.messageModel.autoUpdate)
                tryVerify(() => chatList.scrollDownButton.visible, 10000)
                mouseClick(chatList.scrollDownButton)
            }
            tryVerify(() => chatList.atNewest && account.conversation.messageModel.autoUpdate, 10000)
            return view
        }

        function send(view, text) {
            const input = view.chatView.input
            input.forceActiveFocus()
            input.text = text
            input.cursorPosition = input.length
            keyClick(Qt.Key_Return)
        }

        function test_sentTextReachesTheServer_data() {
            return [
                { tag: "online", offline: false },
                { tag: "typed offline", offline: true },
            ]
        }

        // What the input sends is a row at once; the server sees it (after
        // the reconnect when typed offline) and the row takes its event id
        // and the sent mark.
        function test_sentTextReachesTheServer(data) {
            const view = open()
            const text = "from the input, " + data.tag
            if (data.offline)
                verify(TestHelper.goOffline())
            send(view, text)
            compare(view.chatView.input.text, "")
            tryVerify(() => rowWhere(view, m => m.body === text) !== null, 20000)
            if (data.offline) {
                const queued = rowWhere(view, m => m.body === text)
                compare(findNamed(queued, "chatCellFooter").markIcon, "network_check")
                compare(TestHelper.serverTexts.indexOf(text), -1)
                verify(TestHelper.goOnline())
            }
            tryVerify(() => TestHelper.serverTexts.indexOf(text) >= 0, 30000)
            tryVerify(() => {
                const row = rowWhere(view, m => m.body === text)
                return row !== null && row.message.eventId.startsWith("events/event-")
                        && findNamed(row, "chatCellFooter").markIcon === "check"
            }, 30000)
            compare(TestHelper.serverTexts.filter(t => t === text).length, 1)
        }

        // A text arriving in the open conversation is shown and, the window
        // being active and the list following, reported as seen.
        function test_liveTextIsShownAndSeen() {
            const view = open()
            const seen = TestHelper.seenEvents
            const eventId = TestHelper.pushText("live from Maria")
            tryVerify(() => rowOf(view, eventId) !== null, 30000)
            compare(rowOf(view, eventId).cellKind, "message")
            tryVerify(() => TestHelper.seenEvents > seen, 30000)
        }

        // The text disappears at once; the server's refusal brings it back.
        function test_refusedDeletionBringsTheTextBack() {
            const view = open()
            const text = "delete me, if you can"
            send(view, text)
            let eventId = ""
            tryVerify(() => {
                const row = rowWhere(view, m => m.body === text)
                if (row === null || !row.message.eventId.startsWith("events/event-") || TestHelper.isSending())
                    return false
                eventId = row.message.eventId
                return true
            }, 30000)
            TestHelper.holdDeletions(true)
            const requests = TestHelper.deleteRequests.length
            ChatController.deleteMessage(rowOf(view, eventId).message)
            tryVerify(() => TestHelper.deleteRequests.length > requests, 30000)
            compare(TestHelper.deleteRequests[TestHelper.deleteRequests.length - 1], eventId)
            compare(TestHelper.storedBody(eventId), "")
            tryVerify(() => rowOf(view, eventId) === null || rowOf(view, eventId).cellKind === "deleted", 20000)

            verify(TestHelper.answerHeldDeletion(true))
            tryVerify(() => TestHelper.storedBody(eventId) === text, 30000)
            tryVerify(() => rowOf(view, eventId) !== null && rowOf(view, eventId).cellKind === "message", 30000)
            verify(rowOf(view, eventId).message.body === text)
        }

        function test_showInChatScrollsToTheMessage_data() {
            return [
                { tag: "following", following: true },
                { tag: "scrolled back", following: false },
            ]
        }

        // "Show in chat" on an old picture of the open conversation's media
        // list has the rows read again and brings the picture's row to the
        // middle of the screen, whether the list followed the newest
        // messages or the user had scrolled back; the list then stops
        // following the newest end, which would pull it away again.
        function test_showInChatScrollsToTheMessage(data) {
            const view = open()
            const list = view.chatView.chatList.listView
            tryVerify(() => list.count >= 150, 30000)
            if (!data.following)
                account.conversation.messageModel.autoUpdate = false

            const media = createTemporaryObject(mediaComponent, root, { "x": 700 })
            tryVerify(() => media.list.count > 0, 20000)
            let cell = null
            tryVerify(() => {
                const cells = media.list.contentItem.children
                for (let i = 0; i < cells.length; ++i) {
                    if (cells[i].message && cells[i].message.eventId === TestHelper.picture)
                        cell = cells[i]
                }
                return cell !== null
            }, 20000)
            const id = cell.message.id
            scrollSpy.clear()
            cell.showInChat()
            tryVerify(() => scrollSpy.count > 0, 30000)
            // Newest first: only the four texts before it are older.
            compare(scrollSpy.signalArguments[scrollSpy.count - 1][0], list.count - TestHelper.pictureOlderRows - 1)
            compare(ChatController.unreadIndicatorIdx, id)
            // The picture comes in after the row was placed and makes it
            // taller: the row is still in the middle once it is shown.
            tryVerify(() => {
                const row = rowOf(view, TestHelper.picture)
                const picture = findNamed(row, "previewImage")
                return picture !== null && picture.status === Image.Ready && picture.height > 0
                        && offCentre(list, row) <= 4
            }, 20000, "the picture's row is in the middle of the screen")
            verify(!account.conversation.messageModel.autoUpdate)
            verify(!list.atYEnd)
        }

        function test_callButtonDialsThePartner_data() {
            return [
                { tag: "desk phone", device: true },
                { tag: "no device", device: false },
            ]
        }

        // The phone button of the input row dials Maria's number on the
        // selected device, which reaches the server; without a device it
        // says so and dials nothing.
        function test_callButtonDialsThePartner(data) {
            TestHelper.setDeskPhone(data.device)
            const view = open()
            const number = view.chatView.participant.phoneNumber
            verify(number !== "")
            const button = findNamed(view.chatView, "callButton")
            verify(button.visible)
            const dialled = TestHelper.dialledNumbers().length
            mouseClick(button)
            if (data.device) {
                tryVerify(() => TestHelper.dialledNumbers().length === dialled + 1, 20000)
                compare(TestHelper.dialledNumbers()[dialled], number)
            } else {
                tryVerify(() => TestHelper.toastTexts().indexOf("Dial failed, no device is selected") >= 0, 10000)
                compare(TestHelper.dialledNumbers().length, dialled)
            }
        }

        function test_callLineOpensItsJournalEntry_data() {
            return [
                { tag: "in the journal", inJournal: true },
                { tag: "gone from the journal", inJournal: false },
            ]
        }

        // A click on a call of the conversation selects its journal entry,
        // whatever was selected before, and opens the details on it; a call
        // the journal no longer holds leaves the details closed and the
        // selection as it was, and says so.
        function test_callLineOpensItsJournalEntry(data) {
            const earlier = TestHelper.addCall("Earlier call " + data.tag)
            const clicked = TestHelper.addCall("Call to open " + data.tag)
            JournalController.selectEntry(earlier)
            compare(JournalController.selectedEntry.item.name, earlier)
            const view = open()
            let row = null
            tryVerify(() => {
                row = rowOf(view, clicked)
                return row !== null && row.cellKind === "journal" && findNamed(row, "callText") !== null
            }, 20000)
            if (!data.inJournal)
                TestHelper.removeCall(clicked)
            detailsSpy.clear()
            mouseClick(findNamed(row, "callText"))
            if (data.inJournal) {
                tryCompare(detailsSpy, "count", 1, 10000)
                compare(JournalController.selectedEntry.item.name, clicked)
                const details = createTemporaryObject(detailsComponent, root)
                verify(details)
                tryVerify(() => details.journalEntry !== null && details.journalEntry.name === clicked, 10000)
                compare(findNamed(details, "overviewName").text, "Call to open " + data.tag)
                JournalController.onJournalDetailsClosed()
            } else {
                tryVerify(() => TestHelper.toastTexts().indexOf(
                              "Journal entry not found, can not open journal details.") >= 0, 10000)
                compare(detailsSpy.count, 0)
                compare(JournalController.selectedEntry.item.name, earlier)
            }
        }
    }
}
