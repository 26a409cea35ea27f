import QtQuick
import QtQuick.Controls
import QtTest
import "../../../view/mainContent/journal" as Journal
import "../../../view/roster" as Roster
import "../../../view/label" as Label
import "../../../view/call" as Call
import "../../../view/vxComponents" as Components
import "../../support/realpress.js" as RealPress

Item {
    id: root
    width: 480
    height: 800

    Component { id: journalViewComponent; Journal.JournalView { width: 480; height: 800 } }
    Component { id: teamListComponent; Journal.JournalList { width: 480; height: 800; teamMode: true } }
    Component { id: detailsComponent; Journal.JournalDetails { width: 480; height: 800 } }
    Component { id: filterViewComponent; Journal.JournalFilterView { width: 480; height: 800 } }
    Component { id: teamFilterViewComponent; Roster.TeamJournalFilterView { width: 480; height: 800 } }
    Component { id: notePopupComponent; Call.EditNotePopup { } }
    Component { id: labelListComponent; Label.LabelList { width: 400 } }
    Component { id: callDetailsComponent; Call.CallDetailsView { width: 480; height: 800 } }
    Component { id: spyComponent; SignalSpy { } }
    // A journal's filter box at the left of a window of its own width.
    Component {
        id: filterWindowComponent
        Window {
            property alias filterBox: windowFilterBox
            height: 400
            visible: true
            Components.JournalFilterBox { id: windowFilterBox; width: 480 }
        }
    }

    SignalSpy { id: markAllSpy; target: JournalController; signalName: "markAllHandled" }
    SignalSpy { id: noteSpy; target: JournalController; signalName: "doSendJournalNote" }
    SignalSpy { id: removeLabelSpy; target: JournalController; signalName: "doRemoveJournalLabel" }
    SignalSpy { id: addLabelSpy; target: JournalController; signalName: "doSendJournalLabel" }

    TestCase {
        id: test
        name: "JournalViews"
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

        function findAllNamed(item, name, result) {
            if (!item)
                return result
            if (item.objectName === name)
                result.push(item)
            const children = item.children !== undefined ? item.children : []
            for (let i = 0; i < children.length; ++i)
                findAllNamed(children[i], name, result)
            return result
        }

        function cells(view) {
            const list = view.journalList.list
            const found = []
            const items = list.contentItem.children
            for (let i = 0; i < items.length; ++i) {
                if (items[i].objectName === "JournalCell" && items[i].visible)
                    found.push(items[i])
            }
            return found
        }

        function cellOf(view, name) {
            const all = cells(view)
            for (let i = 0; i < all.length; ++i) {
                if (all[i].entryName === name)
                    return all[i]
            }
            return null
        }

        // The answer buttons are placed side by side once the confirmation
        // has been laid out.
        function waitForConfirmLayout(confirm) {
            const no = findNamed(confirm, "noButton")
            const yes = findNamed(confirm, "yesButton")
            tryVerify(function() { return yes.x >= no.x + no.width }, 5000)
        }

        function createJournal(expectedCount) {
            TestHelper.refresh()
            const view = createTemporaryObject(journalViewComponent, root)
            verify(view)
            tryCompare(view.journalList, "count", expectedCount, 10000)
            if (expectedCount > 0)
                tryVerify(function() { return cells(view).length > 0 }, 10000)
            return view
        }

        function init() {
            // On a loaded machine the connection to the test server can
            // drop and come back; each case starts online.
            tryVerify(function() { return account.isOnline }, 90000, "the client is offline")
            TestHelper.setDarkTheme(false)
            TestHelper.clearJournal()
            TestHelper.clearToasts()
            TestHelper.setActions([])
            markAllSpy.clear()
            noteSpy.clear()
            removeLabelSpy.clear()
            addLabelSpy.clear()
        }

        // The mode buttons switch the controller's mode; each shows its
        // unread counter, the active one in red.
        function test_modesAndBadges() {
            TestHelper.addCalls(3, true)
            TestHelper.addCalls(2, false)
            const view = createJournal(5)
            const calls = findNamed(view, "callsButton")
            const messages = findNamed(view, "messagesButton")
            tryCompare(calls, "unread", 3, 5000)
            const badge = findNamed(calls, "modeBadge")
            verify(badge.visible)
            compare(findNamed(badge, "badgeText").text, "3")
            verify(!findNamed(messages, "modeBadge").visible)
            verify(calls.active)
            verify(Qt.colorEqual(calls.color, VesmorTheme.highlightRed))
            mouseClick(messages)
            compare(JournalController.journalMode, 1)
            verify(messages.active)
            verify(!calls.active)
            mouseClick(calls)
            compare(JournalController.journalMode, 0)
            tryCompare(view.journalList, "count", 5, 10000)
        }

        function test_markAllRead_data() {
            return [
                { tag: "49 unread marks at once", unread: 49, asks: false },
                { tag: "50 unread asks first", unread: 50, asks: true },
            ]
        }

        // From 50 unread entries on the list asks, naming every unread
        // entry of the journal; below it marks at once and drops the
        // unread predicate.
        function test_markAllRead(data) {
            TestHelper.addCalls(data.unread, true)
            TestHelper.addCalls(3, false)
            const view = createJournal(data.unread + 3)
            tryCompare(JournalController, "unreadEntries", data.unread, 5000)
            JournalController.selectedPredicate = "type:unread"
            tryCompare(view.journalList, "count", data.unread, 10000)
            const button = view.journalList.markAllReadButton
            verify(button.enabled)
            mouseClick(button)
            const confirm = view.journalList.confirm
            compare(confirm.visible, data.asks)
            compare(view.journalList.list.enabled, !data.asks)
            if (data.asks) {
                compare(markAllSpy.count, 0)
                verify(findNamed(confirm, "question").text.indexOf("This will affect "
                                                                   + JournalController.allUnreadEntries + " entries.") >= 0,
                       findNamed(confirm, "question").text)
                compare(JournalController.allUnreadEntries, data.unread)
                waitForConfirmLayout(confirm)
                mouseClick(findNamed(confirm, "yesButton"))
                verify(!confirm.visible)
                verify(view.journalList.list.enabled)
            }
            compare(markAllSpy.count, 1)
            compare(markAllSpy.signalArguments[0][0], "")
            if (!data.asks)
                compare(JournalController.selectedPredicate, "")
            JournalController.selectedPredicate = ""
        }

        function test_markAllReadFits_data() {
            return [
                { tag: "room to spare", share: 0, lines: 1, elided: false },
                { tag: "two lines", share: 0.75, lines: 2, elided: false },
                { tag: "too narrow", share: 0.3, lines: 2, elided: true },
            ]
        }

        // At the program's font the header's button shows its whole text
        // where the row has room for it, takes a second line where the row
        // has room for three quarters of it and is shortened only below.
        function test_markAllReadFits(data) {
            const view = createJournal(0)
            const button = view.journalList.markAllReadButton
            const label = findNamed(button, "label")
            compare(label.font.family, Qt.application.font.family)
            compare(label.font.pointSize, VesmorTheme.fontBasePointSize)
            tryVerify(function() { return button.width > 0 && label.width > 0 }, 5000)
            if (data.share > 0) {
                // What the row needs besides the button: the mode buttons,
                // the spacing around the spacer and the row's right margin.
                const messages = findNamed(view, "messagesButton")
                const before = messages.mapToItem(view, messages.width, 0).x + 2 * 8 + 8
                view.width = Math.round(before + data.share * button.implicitWidth)
                tryVerify(function() { return button.width < button.implicitWidth }, 5000)
            }
            tryCompare(label, "lineCount", data.lines, 5000)
            compare(label.truncated, data.elided, label.width + " px for " + label.implicitWidth)
            if (data.share === 0)
                verify(button.width >= button.implicitWidth, button.width + " < " + button.implicitWidth)
            // The row makes room for the lines shown.
            verify(button.height >= label.contentHeight + button.topPadding + button.bottomPadding,
                   button.height + " for " + label.contentHeight)
        }

        function test_teamMarkAllRead_data() {
            return [
                { tag: "49 unread calls of the team", calls: 49, messages: 0, mode: 0, asks: false },
                { tag: "50 unread calls of the team", calls: 50, messages: 0, mode: 0, asks: true },
                { tag: "one unread message of the team", calls: 0, messages: 1, mode: 1, asks: true },
            ]
        }

        // The team's marking reaches beyond the team from 50 unread calls
        // and in the messages mode: then it asks with the global count.
        function test_teamMarkAllRead(data) {
            TestHelper.addCalls(2, true)
            TestHelper.addTeamCalls("queues/queue-7", data.calls)
            for (let i = 0; i < data.messages; ++i)
                TestHelper.addTeamMessage("queues/queue-7", "whatsapp/message-" + i)
            TestHelper.selectTeam("queues/queue-7", "Support")
            JournalController.journalMode = data.mode
            TestHelper.refresh()
            const list = createTemporaryObject(teamListComponent, root)
            verify(list)
            tryCompare(list, "teamUnread", data.mode === 1 ? data.messages : data.calls, 10000)
            verify(list.markAllReadButton.enabled)
            compare(JournalController.teamMarkAllCount(), data.mode === 1 ? data.messages : data.calls)
            mouseClick(list.markAllReadButton)
            compare(list.confirm.visible, data.asks)
            if (data.asks) {
                compare(markAllSpy.count, 0)
                verify(findNamed(list.confirm, "question").text.indexOf(
                           "This will affect " + JournalController.allUnreadEntries + " entries.") >= 0)
                compare(JournalController.allUnreadEntries, 2 + data.calls + data.messages)
                waitForConfirmLayout(list.confirm)
                mouseClick(findNamed(list.confirm, "noButton"))
                compare(markAllSpy.count, 0)
                verify(list.list.enabled)
                mouseClick(list.markAllReadButton)
                waitForConfirmLayout(list.confirm)
                mouseClick(findNamed(list.confirm, "yesButton"))
            }
            compare(markAllSpy.count, 1)
            compare(markAllSpy.signalArguments[0][0], "queues/queue-7")
            compare(JournalController.selectedPredicate, "")
            JournalController.journalMode = 0
        }

        // Scrolled down, the team's list offers the way back to its newest
        // entries; the button takes the list to its start and leaves again.
        function test_teamScrollToTop() {
            // A team not selected before: selecting it reads its journal.
            TestHelper.addTeamCalls("queues/queue-9", 60)
            TestHelper.selectTeam("queues/queue-9", "Sales")
            TestHelper.refresh()
            const view = createTemporaryObject(teamListComponent, root)
            verify(view)
            const list = view.list
            tryCompare(view, "count", 60, 10000)
            tryVerify(() => list.contentHeight > 2 * list.height, 10000, "the list is not longer than two pages")
            const button = findNamed(view, "scrollToTopButton")
            verify(button)
            compare(list.contentY, list.originY)
            verify(!button.visible)

            // The wheel moves the list down, as a user scrolls.
            for (let i = 0; i < 40 && list.contentY <= list.originY + list.height; ++i) {
                mouseWheel(list, list.width / 2, list.height / 2, 0, -120)
            }
            tryVerify(() => list.contentY > list.originY + list.height, 5000, "the wheel did not scroll the list")
            tryVerify(() => !list.moving, 5000)
            verify(button.visible)
            const corner = button.mapToItem(view, 0, 0)
            verify(corner.x >= 0 && corner.y >= 0 && corner.x + button.width <= view.width
                   && corner.y + button.height <= view.height, "the button lies outside the list")

            mouseClick(button)
            tryCompare(list, "contentY", list.originY, 5000)
            verify(list.atYBeginning)
            verify(!button.visible)
        }

        // A journal of more than two pages scrolls by the wheel to its last,
        // oldest entry: the list reads the further pages as it nears its end
        // and ends with every entry listed once.
        function test_longJournalScrollsToItsEnd() {
            TestHelper.addCalls(600, false)
            TestHelper.refresh()
            const view = createTemporaryObject(journalViewComponent, root)
            verify(view)
            const journalList = view.journalList
            const list = journalList.list
            tryVerify(() => journalList.count > 0 && cells(view).length > 0, 10000, "the journal shows no entries")
            verify(list.count < 600, "the first screen read the whole journal")
            for (let i = 0; i < 3000 && !(list.count === 600 && list.atYEnd); ++i) {
                mouseWheel(list, list.width / 2, list.height / 2, 0, -1200)
                tryVerify(() => !list.moving, 5000)
                // At its end the list asks for the next page through the
                // event loop, which runs on while a user's wheel rests: the
                // entries follow before the wheel turns again.
                if (list.atYEnd)
                    tryVerify(() => list.count === 600 || !list.atYEnd, 5000,
                              "the list at its end did not read its next page")
            }
            compare(list.count, 600)
            verify(list.atYEnd, "the wheel did not reach the list's end")
            tryVerify(() => cellOf(view, "events/event-600") !== null, 5000, "the oldest entry is not drawn")
            const last = cellOf(view, "events/event-600")
            const top = last.mapToItem(list, 0, 0).y
            verify(top >= 0 && top + last.height <= list.height + 1, "the oldest entry lies outside the list")
        }

        function test_teamModeBadges_data() {
            return [
                { tag: "only messages of the team", calls: 0, messages: 2 },
                { tag: "only calls of the team", calls: 3, messages: 0 },
            ]
        }

        // In the team journal each mode button counts the team's unread
        // entries of that mode, which that mode lists; the user's own
        // unread calls outside the team count in neither.
        function test_teamModeBadges(data) {
            TestHelper.addCalls(2, true)
            TestHelper.addTeamCalls("queues/queue-7", data.calls)
            for (let i = 0; i < data.messages; ++i)
                TestHelper.addTeamMessage("queues/queue-7", "whatsapp/badge-" + i)
            TestHelper.selectTeam("queues/queue-7", "Support")
            JournalController.journalMode = 0
            TestHelper.refresh()
            const list = createTemporaryObject(teamListComponent, root)
            verify(list)
            const calls = findNamed(list, "callsButton")
            const messages = findNamed(list, "messagesButton")
            tryCompare(messages, "unread", data.messages, 10000)
            tryCompare(calls, "unread", data.calls, 10000)
            compare(findNamed(calls, "modeBadge").visible, data.calls > 0)
            compare(findNamed(messages, "modeBadge").visible, data.messages > 0)
            tryCompare(list, "count", data.calls, 10000)
            mouseClick(messages)
            tryVerify(function() { return (list.count > 0) === (data.messages > 0) }, 10000)
            JournalController.journalMode = 0
        }

        // Calls that reach the store while the client is not live (no
        // list reads it then) are listed in the team journal when it is
        // live again, as its counters show them.
        function test_teamJournalAfterSync() {
            TestHelper.selectTeam("queues/queue-7", "Support")
            TestHelper.refresh()
            const list = createTemporaryObject(teamListComponent, root)
            verify(list)
            const calls = findNamed(list, "callsButton")
            tryCompare(list, "count", 0, 10000)
            TestHelper.setOnline(false)
            TestHelper.addTeamCalls("queues/queue-7", 2)
            TestHelper.setOnline(true)
            tryCompare(calls, "unread", 2, 10000)
            tryCompare(list, "count", 2, 10000)
        }

        // The typed filter reaches the journal only after the keystrokes
        // pause; the button then clears text, filter and predicate.
        function test_filterBoxDebounce() {
            TestHelper.addCall({ displayName: "Anna Schmidt", number: "+4930111" })
            TestHelper.addCall({ displayName: "Bernd Meier", number: "+4930222" })
            const view = createJournal(2)
            const box = view.journalList.filterBox
            box.field.forceActiveFocus()
            keyClick(Qt.Key_B)
            keyClick(Qt.Key_E)
            keyClick(Qt.Key_R)
            // The last key has not reached the journal: it waits for the
            // pause. (On a loaded machine a pause between two keys may
            // already have passed an earlier text on.)
            verify(account.journal.filter !== "ber")
            tryCompare(account.journal, "filter", "ber", 5000)
            tryCompare(view.journalList, "count", 1, 10000)
            JournalController.selectedPredicate = "type:clock"
            const clear = findNamed(box, "clearFilterButton")
            compare(clear.iconName, "close")
            mouseClick(clear)
            compare(box.text, "")
            compare(account.journal.filter, "")
            compare(JournalController.selectedPredicate, "")
            compare(clear.iconName, "search")
            verify(!clear.enabled)
            tryCompare(view.journalList, "count", 2, 10000)
        }

        // The predicate box: "Filter options" opens the filter pane and
        // keeps the predicate; the others set it, the box follows it.
        function test_predicateBox() {
            TestHelper.addCall({})
            const view = createJournal(1)
            const box = view.journalList.filterBox
            const picker = box.predicateBox
            compare(picker.count, 8)
            compare(picker.model[1].predicate, "type:unread")
            compare(picker.model[2].predicate, "type:whatsapp")
            compare(picker.model[3].predicate, "type:note")
            let opened = 0
            box.openFilterOptions.connect(function() { ++opened })
            box.choose(1)
            compare(JournalController.selectedPredicate, "type:unread")
            compare(picker.currentIndex, 1)
            box.choose(0)
            compare(opened, 1)
            compare(JournalController.selectedPredicate, "type:unread")
            compare(picker.currentIndex, 1)
            JournalController.selectedPredicate = "type:check"
            compare(picker.currentIndex, 7)
            JournalController.selectedPredicate = ""
            compare(picker.currentIndex, 0)
        }

        // The journal's icon boxes make their popups when first opened, not
        // with the box, below the box at its left edge (or moved left to end
        // at the window's edge) and as wide as their rows.
        function test_iconBoxPopupsWaitForTheFirstOpening_data() {
            return [
                { tag: "filter predicates", width: 220 },
                { tag: "note symbols", width: 180 },
            ]
        }

        function test_iconBoxPopupsWaitForTheFirstOpening(data) {
            let box
            if (data.tag === "filter predicates") {
                TestHelper.addCall({})
                box = createJournal(1).journalList.filterBox.predicateBox
            } else {
                const call = { item: { callChain: { id: function() { return "chain-79" } },
                                       formattedNumberAndLocation: "+49 30 779", id: 79, outbound: true,
                                       callDisplayNameWithoutNumber: "Carl", callerAvatarId: "" } }
                const notePopup = createTemporaryObject(notePopupComponent, root)
                notePopup.phonecallProxy = call
                notePopup.open()
                tryCompare(notePopup, "opened", true, 5000)
                box = notePopup.symbolBox
            }
            verify(!TestHelper.hasMadePopup(box))
            mouseClick(box)
            tryVerify(() => TestHelper.hasMadePopup(box) && box.popup.opened, 5000)
            compare(box.popup.x, Math.min(0, box.Window.width - data.width - box.mapToItem(null, 0, 0).x))
            compare(box.popup.y, box.height)
            compare(box.popup.width, data.width)
            box.popup.close()
            tryVerify(() => !box.popup.visible, 5000)
        }

        // The predicate popup opens at the predicate box's left edge where the
        // window has room for its 220 pixels; in a journal as narrow as its
        // window it is moved left to end at the window's edge, as wide.
        function test_predicatePopupStaysInTheWindow_data() {
            return [
                { tag: "narrow window", width: 480 },
                { tag: "wide window", width: 1000 },
            ]
        }

        function test_predicatePopupStaysInTheWindow(data) {
            const window = createTemporaryObject(filterWindowComponent, root, { "width": data.width })
            const box = window.filterBox.predicateBox
            tryVerify(() => box.width > 0 && box.mapToItem(null, 0, 0).x > 0, 5000)
            const boxLeft = box.mapToItem(null, 0, 0).x
            mouseClick(box)
            tryVerify(() => box.popup.opened, 5000)
            const popup = box.popup
            const left = popup.background.mapToItem(null, 0, 0).x
            compare(popup.width, 220)
            compare(popup.background.width, 220)
            verify(left >= 0)
            verify(left + popup.width <= data.width, "the popup ends at " + (left + popup.width))
            compare(left, Math.min(boxLeft, data.width - 220))
            compare(popup.background.mapToItem(null, 0, 0).y, box.mapToItem(null, 0, box.height).y)
            popup.close()
            tryVerify(() => !popup.visible, 5000)
        }

        // An empty result under a predicate offers to remove the filter.
        function test_emptyJournalWithPredicate() {
            TestHelper.addCalls(2, false)
            const view = createJournal(2)
            JournalController.selectedPredicate = "type:unread"
            tryCompare(view.journalList, "count", 0, 10000)
            const empty = findNamed(view, "emptyJournal")
            verify(empty.visible)
            compare(findNamed(empty, "emptyText").text, "There are no entries in the journal")
            const remove = findNamed(empty, "removeFilterButton")
            verify(remove.visible)
            mouseClick(remove)
            compare(JournalController.selectedPredicate, "")
            tryCompare(view.journalList, "count", 2, 10000)
            verify(!empty.visible)
        }

        function transcribed(result, minutesAgo, text) {
            return {
                time: Math.floor(Date.now() / 1000) - minutesAgo * 60,
                voicemailId: "voicemails/vm-1",
                transcriptionMode: 2,
                annotations: { notes: [], annotations: [], transcriptionRecords: [
                    { author: "", transcription: text, transcriptionResult: result,
                      timeStamp: Date.now(), type: 1, segmentIndex: 0 } ] }
            }
        }

        function test_cellTexts_data() {
            const own = "users/own-user"
            return [
                { tag: "transcription in progress", fields: transcribed(2, 5, ""),
                  object: "noteText", text: "AI Transcription in progress..." },
                { tag: "transcription in progress for 31 minutes", fields: transcribed(2, 31, ""),
                  object: "noteText", text: "Generating transcription failed" },
                { tag: "transcription failed", fields: transcribed(3, 1, ""),
                  object: "noteText", text: "Generating transcription failed" },
                { tag: "transcription done", fields: transcribed(4, 1, "Please call back"),
                  object: "noteText", text: "AI: Please call back" },
                { tag: "team name", fields: { target: "queues/queue-7/agents/user-2" }, object: "teamText",
                  text: "Support Team" },
                { tag: "missed incoming", fields: { inbound: true, result: 2 },
                  object: "descriptionText", text: "missed incoming call" },
                { tag: "missed with devices off shows no reason in the list",
                  fields: { inbound: true, result: 2, resultDetails: 10 },
                  object: "descriptionText", text: "missed incoming call" },
                { tag: "answered outgoing", fields: { inbound: false, result: 1 },
                  object: "descriptionText", text: "answered outgoing call" },
                { tag: "unanswered outgoing", fields: { inbound: false, result: 2 },
                  object: "descriptionText", text: "unanswered outgoing call" },
                { tag: "name over number", fields: { displayName: "Anna <b>Schmidt</b>", number: "+4930123456" },
                  object: "nameText", text: "Anna <b>Schmidt</b>" },
            ]
        }

        function test_cellTexts(data) {
            TestHelper.addRosterRow("queues/queue-7", "Support Team", 3)
            const name = TestHelper.addCall(data.fields)
            const view = createJournal(1)
            const cell = cellOf(view, name)
            verify(cell)
            const label = findNamed(cell, data.object)
            compare(label.text, data.text)
            compare(label.textFormat, Text.PlainText)
            verify(label.visible)
        }

        // Every visible cell counts once under its target while the list
        // shows it; a closed view leaves nothing counted.
        function test_viewPortCountsVisibleCells() {
            TestHelper.clearViewPort()
            for (let i = 0; i < 4; ++i)
                TestHelper.addCall({ target: "users/user-4" + i, time: Math.floor(Date.now() / 1000) - 60 * (i + 1) })
            const view = createJournal(4)
            tryVerify(function() { return Object.keys(TestHelper.viewPortEntries()).length === 4 }, 5000)
            const entries = TestHelper.viewPortEntries()
            for (let i = 0; i < 4; ++i)
                compare(entries["users/user-4" + i], 1, "users/user-4" + i)
            view.destroy()
            tryVerify(function() { return Object.keys(TestHelper.viewPortEntries()).length === 0 }, 5000)
        }

        // A group entry opens on "Details" without comments and labels.
        function test_detailsTabs_data() {
            return [
                { tag: "call", target: "users/user-2", comments: true, tab: 0 },
                { tag: "group", target: "groups/group-3", comments: false, tab: 1 },
            ]
        }

        function test_detailsTabs(data) {
            const name = TestHelper.addCall({ target: data.target })
            JournalController.journalDetailsTabIdx = 0
            JournalController.selectEntry(name)
            const details = createTemporaryObject(detailsComponent, root)
            verify(details)
            tryVerify(function() { return details.journalEntry !== null }, 5000)
            compare(details.tabBar.currentIndex, data.tab)
            compare(findNamed(details, "commentsTab").visible, data.comments)
            compare(findNamed(details, "commentsPane").visible, data.comments)
            compare(findNamed(details, "labelsBox").visible, data.comments)
            verify(findNamed(details, "detailsTab").visible)
            JournalController.onJournalDetailsClosed()
        }

        // A note above the maximum is refused; one at it is sent.
        function test_noteLength() {
            const name = TestHelper.addCall({})
            JournalController.selectEntry(name)
            const details = createTemporaryObject(detailsComponent, root)
            tryVerify(function() { return details.journalEntry !== null }, 5000)
            details.noteInput.text = "x".repeat(1501)
            verify(findNamed(details, "noteCount").visible)
            compare(findNamed(details, "noteCount").text, "1501/1500")
            mouseClick(findNamed(details, "saveNoteButton"))
            compare(noteSpy.count, 0)
            tryVerify(function() { return TestHelper.toastTags().indexOf("NoteTooLong") >= 0 }, 5000)
            verify(TestHelper.toastTexts().indexOf("Note text is too long, max 1500 characters!") >= 0)
            details.noteInput.text = "y".repeat(1500)
            mouseClick(findNamed(details, "saveNoteButton"))
            compare(noteSpy.count, 1)
            compare(noteSpy.signalArguments[0][0], name)
            compare(noteSpy.signalArguments[0][1].length, 1500)
            // Cleared once the server saved it.
            JournalController.journalNoteAnswered(name, "y".repeat(1500), true)
            compare(details.noteInput.text, "")
            JournalController.onJournalDetailsClosed()
        }

        // A sent note stays in the input until the server saved it; not
        // saved (refused, failed, unanswered), it stays there with the
        // failure shown, and Save sends it again.
        function test_noteKeptUntilSaved_data() {
            return [
                { tag: "saved", saved: true, input: "", failure: false },
                { tag: "not saved", saved: false, input: "call back at 3", failure: true },
            ]
        }

        function test_noteKeptUntilSaved(data) {
            const name = TestHelper.addCall({})
            JournalController.selectEntry(name)
            const details = createTemporaryObject(detailsComponent, root)
            tryVerify(function() { return details.journalEntry !== null }, 5000)
            details.tabBar.currentIndex = 0
            details.noteInput.text = "call back at 3"
            const save = findNamed(details, "saveNoteButton")
            mouseClick(save)
            compare(noteSpy.count, 1)
            compare(details.noteInput.text, "call back at 3")
            verify(!save.enabled)
            // An answer to another note changes nothing.
            JournalController.journalNoteAnswered(name, "another note", true)
            compare(details.noteInput.text, "call back at 3")
            JournalController.journalNoteAnswered(name, "call back at 3", data.saved)
            compare(details.noteInput.text, data.input)
            compare(findNamed(details, "noteNotSavedText").visible, data.failure)
            verify(save.enabled)
            if (data.failure) {
                mouseClick(save)
                compare(noteSpy.count, 2)
                compare(noteSpy.signalArguments[1][1], "call back at 3")
            }
            JournalController.onJournalDetailsClosed()
        }

        // The add-label popup insists on a label and a value.
        function test_addLabelPopupNeedsLabelAndValue() {
            const name = TestHelper.addCall({})
            JournalController.selectEntry(name)
            const details = createTemporaryObject(detailsComponent, root)
            tryVerify(function() { return details.journalEntry !== null }, 5000)
            mouseClick(findNamed(details, "addLabelButton"))
            const popup = details.addLabelPopup
            tryCompare(popup, "opened", true, 5000)
            popup.valueField.text = "5"
            popup.save()
            tryVerify(function() { return TestHelper.toastTags().indexOf("NoLabelSelected") >= 0 }, 5000)
            verify(popup.opened)
            popup.close()
            JournalController.onJournalDetailsClosed()
        }

        // A press and release in the middle of the item through the window,
        // once it is shown, stands still and nothing lies over it.
        function userClick(target, what) {
            RealPress.click(test, root.Window.contentItem, target, what)
        }

        function typeText(text) {
            for (const character of text)
                keyClick(character)
        }

        // The add-label popup opened by a click on the details' add button:
        // Save without a label says so and stays; the user picks a label
        // of the account's list, types its value and saves (the label is
        // sent for the entry and the popup closes), or cancels (nothing is
        // sent).
        function test_addLabelPopupByClicks_data() {
            return [
                { tag: "saved", button: "saveButton", sent: true },
                { tag: "cancelled", button: "cancelButton", sent: false },
            ]
        }

        function test_addLabelPopupByClicks(data) {
            // The popup is centred on the main window: here the test's.
            const size = [MainFormController.width, MainFormController.height]
            MainFormController.width = root.Window.width
            MainFormController.height = root.Window.height
            const name = TestHelper.addCall({})
            JournalController.selectEntry(name)
            const details = createTemporaryObject(detailsComponent, root)
            tryVerify(function() { return details.journalEntry !== null }, 5000)
            userClick(() => findNamed(details, "addLabelButton"), "the add-label button")
            const popup = details.addLabelPopup
            tryCompare(popup, "opened", true, 20000)
            const content = popup.contentItem
            userClick(() => findNamed(content, "saveButton"), "Save")
            tryVerify(function() { return TestHelper.toastTags().indexOf("NoLabelSelected") >= 0 }, 20000)
            verify(popup.opened, "the popup stays without a label")
            const list = findNamed(content, "availableLabels")
            tryCompare(list, "count", 2, 20000)
            const choice = () => {
                const rows = list.contentItem.children
                for (let i = 0; i < rows.length; ++i) {
                    if (rows[i].displayName === "Customer")
                        return rows[i]
                }
                return null
            }
            userClick(choice, "the label Customer")
            compare(popup.chosenLabel, "Customer")
            verify(choice().highlighted)
            userClick(() => findNamed(content, "labelValueField"), "the value field")
            tryVerify(() => findNamed(content, "labelValueField").activeFocus, 20000)
            typeText("gold")
            compare(popup.valueField.text, "gold")
            userClick(() => findNamed(content, data.button), data.button)
            tryVerify(() => !popup.visible, 20000, "the popup closes")
            compare(addLabelSpy.count, data.sent ? 1 : 0)
            if (data.sent)
                compare(Array.from(addLabelSpy.signalArguments[0]), [name, "Customer", "gold"])
            JournalController.onJournalDetailsClosed()
            MainFormController.width = size[0]
            MainFormController.height = size[1]
        }

        // The labels of a stored entry by their source; in edit mode only
        // those not set by the call flow can be removed.
        function test_labelCells() {
            const name = TestHelper.addCall({ labels: {
                "Flow": { n: "labels/1", val: "", t: 1, v: true, s: 0 },
                "Bot": { n: "labels/2", val: "yes", t: 1, v: true, s: 1 },
                "Skill": { n: "labels/3", val: "5", t: 1, v: true, s: 2 } } })
            JournalController.selectEntry(name)
            const details = createTemporaryObject(detailsComponent, root)
            tryVerify(function() { return details.journalEntry !== null }, 5000)
            const list = details.labelList
            tryCompare(list, "count", 3, 5000)
            const cellsFound = findAllNamed(list, "LabelCell", [])
            const byText = {}
            for (let i = 0; i < cellsFound.length; ++i)
                byText[findNamed(cellsFound[i], "labelText").text] = cellsFound[i]
            const expected = [
                { text: "Flow", icon: "label", color: VesmorTheme.background1, removable: false },
                { text: "Bot: yes", icon: "ai", color: VesmorTheme.aiLabel, removable: true },
                { text: "Skill: 5", icon: "person", color: VesmorTheme.userLabel, removable: true },
            ]
            for (let i = 0; i < expected.length; ++i) {
                const cell = byText[expected[i].text]
                verify(cell, expected[i].text)
                compare(cell.iconName, expected[i].icon)
                verify(Qt.colorEqual(cell.baseColor, expected[i].color), expected[i].text)
                verify(!findNamed(cell, "removeLabelButton").visible)
            }
            mouseClick(findNamed(details, "editLabelsButton"))
            for (let i = 0; i < expected.length; ++i)
                compare(findNamed(byText[expected[i].text], "removeLabelButton").visible, expected[i].removable,
                        expected[i].text)
            mouseClick(findNamed(byText["Skill: 5"], "removeLabelButton"))
            compare(removeLabelSpy.count, 1)
            compare(removeLabelSpy.signalArguments[0][0], name)
            compare(removeLabelSpy.signalArguments[0][1], "Skill")
            JournalController.onJournalDetailsClosed()
        }

        // A click on a label in a cell puts its text into the filter.
        function test_labelClickFilters() {
            const name = TestHelper.addCall({ labels: { "Skill": { n: "labels/3", val: "5", t: 1, v: true, s: 2 } } })
            const view = createJournal(1)
            const cell = cellOf(view, name)
            const label = findAllNamed(cell, "LabelCell", [])[0]
            verify(label)
            mouseClick(label)
            compare(view.journalList.filterBox.text, "Skill: 5")
            tryCompare(account.journal, "filter", "Skill: 5", 5000)
        }

        // The call's note is kept for its number and chain, and loaded
        // again when the popup opens for the same call.
        function test_callNotePopup() {
            const chain = { id: function() { return "chain-77" } }
            const call = { item: { callChain: chain, formattedNumberAndLocation: "+49 30 777 (Berlin)", id: 77,
                                   outbound: true, callDisplayNameWithoutNumber: "Anna <i>Schmidt</i>",
                                   callerAvatarId: "" } }
            const popup = createTemporaryObject(notePopupComponent, root)
            popup.phonecallProxy = call
            popup.open()
            tryCompare(popup, "opened", true, 5000)
            compare(findNamed(popup, "noteIntro").text, "Add a note to a call with Anna <i>Schmidt</i>")
            compare(popup.noteInput.text, "")
            popup.noteInput.text = "Call back tomorrow"
            popup.symbolBox.currentIndex = 2
            mouseClick(findNamed(popup, "saveCallNoteButton"))
            verify(!popup.opened)
            verify(JournalController.hasTemporaryNoteForCall("+49 30 777 (Berlin)", "chain-77"))
            verify(!JournalController.hasTemporaryNoteForCall("+49 30 777 (Berlin)", "chain-78"))
            compare(JournalController.getTemporaryNoteData("+49 30 777 (Berlin)", "chain-77").symbol, 3)
            popup.open()
            tryCompare(popup, "opened", true, 5000)
            compare(popup.noteInput.text, "Call back tomorrow")
            compare(popup.symbolBox.currentSymbol, 3)
            popup.close()
        }

        function test_callNoteSymbolsFollowALiveThemeSwitch_data() {
            return [
                { tag: "to dark", dark: true },
                { tag: "to light", dark: false },
            ]
        }

        // A theme chosen while a call's note popup is open recolours its
        // symbols, the chosen one in the box and those of its list, though
        // the controller's list was built in the theme before.
        function test_callNoteSymbolsFollowALiveThemeSwitch(data) {
            TestHelper.setDarkTheme(!data.dark)
            verify(JournalController.noteSymbols().size > 0)
            const symbols = [1, 2, 3, 4, 5]
            const before = symbols.map(s => JournalController.getColor(s))
            const call = { item: { callChain: { id: function() { return "chain-78" } },
                                   formattedNumberAndLocation: "+49 30 778", id: 78, outbound: true,
                                   callDisplayNameWithoutNumber: "Bob", callerAvatarId: "" } }
            const popup = createTemporaryObject(notePopupComponent, root)
            popup.phonecallProxy = call
            popup.open()
            tryCompare(popup, "opened", true, 5000)
            const box = popup.symbolBox
            box.currentIndex = 2
            compare(box.currentSymbol, 3)
            box.popup.open()
            tryCompare(box.popup, "opened", true, 5000)

            TestHelper.setDarkTheme(data.dark)
            const after = symbols.map(s => JournalController.getColor(s))
            const stale = before.filter(c => after.indexOf(c) < 0)
            verify(stale.length > 0, "the clock's colour differs between the themes")
            verify(Qt.colorEqual(box.contentItem.color, after[2]), box.contentItem.color + " for " + after[2])
            const iconsOf = (item, out) => {
                if (!item)
                    return out
                if (item.icon !== undefined && typeof item.icon === "string" && item.color !== undefined
                    && item.visible)
                    out.push(item)
                const children = item.children || []
                for (let i = 0; i < children.length; ++i)
                    iconsOf(children[i], out)
                if (item.contentItem && item.contentItem !== item && item.contentItem.parent !== item)
                    iconsOf(item.contentItem, out)
                return out
            }
            tryVerify(() => iconsOf(box.popup.contentItem, []).length >= symbols.length, 5000,
                      "icons: " + iconsOf(box.popup.contentItem, []).length)
            const icons = iconsOf(box.popup.contentItem, [])
            for (const icon of icons) {
                verify(!stale.some(c => Qt.colorEqual(icon.color, c)), icon.icon + " keeps " + icon.color)
                verify(after.some(c => Qt.colorEqual(icon.color, c)), icon.icon + " shows " + icon.color)
            }
            box.popup.close()
            popup.close()
            TestHelper.setDarkTheme(false)
        }

        // Both filter views drive their own journal's options.
        function test_filterViews() {
            const global = createTemporaryObject(filterViewComponent, root)
            const typeBox = findNamed(global, "typeBox")
            typeBox.currentIndex = 0
            typeBox.activated(0)
            compare(account.journal.typeIndex, 0)
            mouseClick(findNamed(global, "resetFilterButton"))
            tryCompare(account.journal, "typeIndex", 2, 5000)
            verify(findNamed(global, "whatsappSwitch"))

            TestHelper.selectTeam("queues/queue-7", "Support")
            const team = createTemporaryObject(teamFilterViewComponent, root)
            compare(team.options.journal, JournalController.currentTeamJournal)
            compare(findAllNamed(team, "teamSwitch", []).length, 0)
            const outcome = findNamed(team, "outcomeBox")
            outcome.activated(1)
            compare(JournalController.currentTeamJournal.outcomeIndex, 1)
            compare(account.journal.outcomeIndex, 2)
            mouseClick(findNamed(team, "resetFilterButton"))
            tryCompare(JournalController.currentTeamJournal, "outcomeIndex", 2, 5000)
        }

        // The user's favourite action, the second one while exactly two are
        // enabled, and the menu of the others from three on.
        function test_cellActionButtons_data() {
            return [
                { tag: "no actions", actions: [], favorite: "", second: "", menu: [] },
                { tag: "two", actions: ["Crm:fe", "Wiki:e"], favorite: "Crm", second: "Wiki", menu: [] },
                { tag: "three", actions: ["Crm:e", "Wiki:fe", "Ticket:e"], favorite: "Wiki", second: "",
                  menu: ["Crm", "Ticket"] },
            ]
        }

        function test_cellActionButtons(data) {
            TestHelper.setActions(data.actions)
            const name = TestHelper.addCall({ displayName: "Anna Schmidt", number: "+4930123456" })
            const view = createJournal(1)
            const cell = cellOf(view, name)
            const favorite = findNamed(cell, "favoriteActionButton")
            const second = findNamed(cell, "secondActionButton")
            const more = findNamed(cell, "moreActionsButton")
            compare(favorite.visible, data.favorite !== "")
            compare(second.visible, data.second !== "")
            compare(more.visible, data.menu.length > 0)
            if (data.favorite !== "")
                compare(favorite.tooltipText, data.favorite)
            if (data.second !== "")
                compare(second.tooltipText, data.second)
            if (data.menu.length > 0) {
                mouseClick(more)
                tryVerify(function() { return cell.actionsMenu !== null && cell.actionsMenu.opened }, 5000)
                const entries = []
                for (let i = 0; i < cell.actionsMenu.count; ++i)
                    entries.push(cell.actionsMenu.itemAt(i).text)
                compare(entries, data.menu)
                cell.actionsMenu.close()
            }
            TestHelper.setActions([])
            tryVerify(function() { return !favorite.visible && !more.visible }, 5000)
        }

        // A program started from a cell gets the entry's name, number and
        // notes, each as one argument exactly as stored; only the chosen
        // action runs, and only for the entry of its cell.
        function test_cellRunsActionsOnTheEntry_data() {
            return [
                { tag: "favourite", actions: ["Crm:fe", "Wiki:e"], button: "favoriteActionButton", runs: "Crm" },
                { tag: "second", actions: ["Crm:fe", "Wiki:e"], button: "secondActionButton", runs: "Wiki" },
                { tag: "from the menu", actions: ["Crm:fe", "Wiki:e", "Ticket:e"], button: "moreActionsButton",
                  entry: "Ticket", runs: "Ticket" },
            ]
        }

        function test_cellRunsActionsOnTheEntry(data) {
            TestHelper.setActions(data.actions)
            const now = Math.floor(Date.now() / 1000)
            const name = TestHelper.addCall({
                displayName: "Anna $(touch x); Schmidt", number: "+4930123456", time: now - 60,
                annotations: { notes: [{ author: "users/user-9", message: "Call back \"soon\"", timestamp: Date.now(),
                                         symbol: 0 }], annotations: [], transcriptionRecords: [] } })
            TestHelper.addCall({ displayName: "Other", number: "+4940777", time: now - 120 })
            const view = createJournal(2)
            const cell = cellOf(view, name)
            mouseClick(findNamed(cell, data.button))
            if (data.entry) {
                tryVerify(function() { return cell.actionsMenu !== null && cell.actionsMenu.opened }, 5000)
                let entry = null
                for (let i = 0; i < cell.actionsMenu.count; ++i)
                    if (cell.actionsMenu.itemAt(i).text === data.entry)
                        entry = cell.actionsMenu.itemAt(i)
                verify(entry !== null)
                mouseClick(entry)
            }
            tryVerify(function() { return TestHelper.actionRuns(data.runs).length > 0 }, 20000, "the action did not run")
            const runs = TestHelper.actionRuns(data.runs)
            compare(runs.length, 1)
            verify(runs[0].startsWith("[Anna $(touch x); Schmidt][+4930123456]["), runs[0])
            verify(runs[0].includes("Call back \"soon\""), runs[0])
            for (const described of data.actions) {
                const other = described.split(":")[0]
                if (other !== data.runs)
                    compare(TestHelper.actionRuns(other), [], other)
            }
        }

        // A call's details list the hops the server gives for its chain,
        // their names as plain text, and the newest three journal calls of
        // its number.
        function test_callDetailsShowHopsAndLastCalls() {
            const now = Math.floor(Date.now() / 1000)
            const times = []
            for (let i = 0; i < 4; ++i) {
                TestHelper.addCall({ number: "0301111", time: now - 600 * (i + 1) })
                times.push(new Date((now - 600 * (i + 1)) * 1000))
            }
            TestHelper.addCall({ number: "0309999", time: now - 60 })
            TestHelper.refresh()
            const proxy = TestHelper.pushRingingCall(77, "0301111", "Caller")
            verify(proxy && proxy.item, "the call did not arrive")
            const details = createTemporaryObject(callDetailsComponent, root, { phonecallProxy: proxy })
            const hopsBox = findNamed(details, "hopsBox")
            tryVerify(function() { return hopsBox.visible }, 20000, "no hops")
            const hops = findAllNamed(details, "hopText", []).map(function(hop) { return hop })
            compare(hops.map(function(hop) { return hop.text }),
                    ["Reception <img src=\"http://127.0.0.1:1/p.png\"> (100)", "Anna Berg (205)"])
            for (const hop of hops)
                compare(hop.textFormat, Text.PlainText)
            const lastCalls = findNamed(details, "lastCallsRepeater")
            tryCompare(lastCalls, "count", 3, 10000)
            verify(findNamed(details, "lastCallsBox").visible)
            const shown = []
            for (let i = 0; i < lastCalls.count; ++i)
                shown.push(lastCalls.itemAt(i).entry.time.getTime())
            compare(shown, times.slice(0, 3).map(function(time) { return time.getTime() }))
            TestHelper.finishCalls()
        }

        function openDetails(fields) {
            const name = TestHelper.addCall(fields)
            JournalController.selectEntry(name)
            const details = createTemporaryObject(detailsComponent, root)
            tryVerify(function() { return details.journalEntry !== null && details.journalEntry.name === name }, 5000)
            return details
        }

        // The phonebook block shows for an entry with a phonebook entry or
        // an external call, never for an internal call, a system call or a
        // group.
        function test_detailsPhonebookBlock_data() {
            return [
                { tag: "external", fields: { source: "trunks/trunk-1" }, shown: true },
                { tag: "internal", fields: { source: "users/user-5" }, shown: false },
                { tag: "system call", fields: { source: "extensions/unknown" }, shown: false },
                { tag: "group", fields: { source: "trunks/trunk-1", target: "groups/group-3" }, shown: false },
            ]
        }

        function test_detailsPhonebookBlock(data) {
            const details = openDetails(data.fields)
            details.tabBar.currentIndex = 1
            const block = findNamed(details, "phonebookBlock")
            compare(block.active, data.shown)
            if (data.shown) {
                tryVerify(function() { return block.item !== null && block.item.visible }, 5000)
                // No entry yet: the block offers to create one for the number.
                compare(block.item.participantNumber, "+4930123456")
                verify(findNamed(block.item, "addPhonebookEntryButton").visible)
                verify(!findNamed(block.item, "openPhonebookEntryButton").visible)
            }
            JournalController.onJournalDetailsClosed()
        }

        // Each recording the server lists and the voicemail are rows by file
        // name; each button asks its own file for exactly its own work.
        function test_detailsAudioRows_data() {
            return [
                { tag: "recording, play", row: "recordingRow", button: "playButton", signal: "doPlay" },
                { tag: "recording, download", row: "recordingRow", button: "downloadButton", signal: "doDownload" },
                { tag: "voicemail, play", row: "voicemailRow", button: "playButton", signal: "doPlay" },
                { tag: "voicemail, open in player", row: "voicemailRow", button: "openInPlayerButton",
                  signal: "doOpenInApp" },
                // The recordings arrive after the details opened.
                { tag: "recording of a call without voicemail, play", row: "recordingRow", button: "playButton",
                  signal: "doPlay", noVoicemail: true },
                // The server describes the voicemail late: until then its
                // buttons would ask nobody, and are not offered.
                { tag: "voicemail, download once described", row: "voicemailRow", button: "downloadButton",
                  signal: "doDownload", held: true },
            ]
        }

        function test_detailsAudioRows(data) {
            if (data.held)
                TestHelper.holdVoicemailDetails()
            const details = openDetails(data.noVoicemail ? { recordId: "R1", transcriptionMode: 2 }
                                                         : { voicemailId: "voicemails/vm-77", recordId: "R1",
                                                             transcriptionMode: 2 })
            details.tabBar.currentIndex = 0
            tryVerify(function() { return findNamed(details, "recordingRow") !== null }, 20000, "no recording row")
            const recording = findNamed(details, "recordingRow")
            compare(findNamed(recording, "audioFileName").text, "recording_R1/7/f1")
            tryVerify(function() { return recording.visible }, 5000, "the recording row is not shown")
            const voicemail = findNamed(details, "voicemailRow")
            verify(voicemail.visible !== !!data.noVoicemail)
            if (!data.noVoicemail)
                compare(findNamed(voicemail, "audioFileName").text,
                        details.journalEntry.voicemailEntry.expectedFileName() + ".wav")
            const row = data.row === "recordingRow" ? recording : voicemail
            if (data.held) {
                for (const button of ["playButton", "stopButton", "downloadButton", "openInPlayerButton"])
                    verify(!findNamed(voicemail, button).enabled, button)
                TestHelper.releaseVoicemailDetails()
            }
            // Stopped: play, not stop.
            tryVerify(function() { return findNamed(row, "playButton").enabled }, 20000)
            verify(!findNamed(row, "stopButton").enabled)
            const spies = {}
            for (const signal of ["doPlay", "doStop", "doDownload", "doOpenInApp"])
                spies[signal] = createTemporaryObject(spyComponent, root, { target: row.audio, signalName: signal })
            mouseClick(findNamed(row, data.button))
            for (const signal in spies)
                compare(spies[signal].count, signal === data.signal ? 1 : 0, signal)
            JournalController.onJournalDetailsClosed()
        }

        // Emoticons typed into a comment become emoji, the cursor staying
        // after them; not while Ctrl or Alt is held.
        function test_commentEmoticonsConvertWhileTyping_data() {
            return [
                { tag: "typed", ctrl: false },
                { tag: "Ctrl and Alt held", ctrl: true },
            ]
        }

        function test_commentEmoticonsConvertWhileTyping(data) {
            const details = openDetails({})
            details.tabBar.currentIndex = 0
            const input = details.noteInput
            input.forceActiveFocus()
            tryVerify(function() { return input.activeFocus }, 5000)
            const smiley = TextConverter.translateEmojis(":-)")
            verify(smiley !== ":-)", "no emoji for :-)")
            if (data.ctrl) {
                // ")" typed with AltGr, which arrives as Ctrl+Alt.
                keyClick(":")
                keyClick("-")
                keyClick(")", Qt.ControlModifier | Qt.AltModifier)
                compare(input.text, ":-)")
            } else {
                for (const c of ["a", ":", "-", ")", " ", "b"])
                    keyClick(c)
                compare(input.text, "a" + smiley + " b")
                compare(input.cursorPosition, input.text.length)
            }
            JournalController.onJournalDetailsClosed()
        }

        // A long transcription shows its first lines and expands on demand;
        // a short one has nothing to expand.
        function test_longTranscriptionExpands_data() {
            return [
                { tag: "long", words: 120, expandable: true },
                { tag: "short", words: 5, expandable: false },
            ]
        }

        function test_longTranscriptionExpands(data) {
            const text = Array(data.words).fill("word").join(" ")
            const details = openDetails(transcribed(4, 1, text))
            details.tabBar.currentIndex = 0
            const shown = details.transcriptionText
            tryCompare(shown, "text", text, 5000)
            const button = findNamed(details, "expandTranscriptionButton")
            tryCompare(button, "visible", data.expandable, 5000)
            compare(shown.truncated, data.expandable)
            if (data.expandable) {
                const collapsed = shown.height
                compare(button.text, "Show more")
                mouseClick(button)
                tryVerify(function() { return !shown.truncated && shown.height > collapsed }, 5000)
                compare(button.text, "Show less")
                mouseClick(button)
                tryVerify(function() { return shown.truncated && shown.height === collapsed }, 5000)
            }
            JournalController.onJournalDetailsClosed()
        }

        // "Forward details via Chat" hands the entry's details to the chat
        // target view, and only where chat is allowed.
        function test_cellForwardsDetailsViaChat_data() {
            return [
                { tag: "chat allowed", allowed: true },
                { tag: "no chat", allowed: false },
            ]
        }

        function test_cellForwardsDetailsViaChat(data) {
            TestHelper.setChatAllowed(data.allowed)
            const name = TestHelper.addCall({ displayName: "Anna <b>Schmidt</b>", number: "+4930123456" })
            const view = createJournal(1)
            const cell = cellOf(view, name)
            verify(cell)
            // The signal has a default argument; a handler receives both.
            const opened = Qt.createQmlObject("import QtQuick; Connections { target: MainFormController; "
                                              + "property var seen: []; "
                                              + "function onOpenView(view, payload) { seen.push([view, payload]) } }",
                                              root)
            mouseClick(cell, 20, 10, Qt.RightButton)
            tryVerify(function() { return cell.contextMenu.opened }, 5000)
            const item = findNamed(cell.contextMenu.contentItem, "forwardChat")
            verify(item !== null)
            compare(item.visible, data.allowed)
            if (data.allowed) {
                item.triggered()
                compare(opened.seen.length, 1)
                compare(opened.seen[0][0], "SelectUserGroupTransferTargetView")
                const text = opened.seen[0][1]
                verify(text.indexOf("Anna <b>Schmidt</b>") >= 0, text)
                verify(text.indexOf("+4930123456") >= 0, text)
            } else {
                cell.contextMenu.close()
            }
            opened.destroy()
            TestHelper.setChatAllowed(false)
        }

        function test_screenshots_data() {
            return [ { tag: "light", dark: false }, { tag: "dark", dark: true } ]
        }

        function test_screenshots(data) {
            TestHelper.addCall({ displayName: "Anna Schmidt", number: "+4930123456", handled: 0,
                                 labels: { "Skill": { n: "labels/3", val: "5", t: 1, v: true, s: 2 },
                                           "Flow": { n: "labels/1", val: "", t: 1, v: true, s: 0 } } })
            TestHelper.addRosterRow("queues/queue-7", "Support Team", 3)
            TestHelper.addCall({ displayName: "", number: "+4940555", inbound: false, result: 2,
                                 target: "queues/queue-7/agents/user-2" })
            const name = TestHelper.addCall(transcribed(4, 1, "Please call back about the offer"))
            TestHelper.setDarkTheme(data.dark)
            const view = createJournal(3)
            waitForRendering(view)
            let image = grabImage(view)
            image.save(TestHelper.outputDir() + "/journal-" + data.tag + ".png")
            verify(TestHelper.fileExists(TestHelper.outputDir() + "/journal-" + data.tag + ".png"))
            view.destroy()
            JournalController.selectEntry(name)
            const details = createTemporaryObject(detailsComponent, root)
            tryVerify(function() { return details.journalEntry !== null }, 5000)
            waitForRendering(details)
            image = grabImage(details)
            image.save(TestHelper.outputDir() + "/journal-details-" + data.tag + ".png")
            verify(TestHelper.fileExists(TestHelper.outputDir() + "/journal-details-" + data.tag + ".png"))
            JournalController.onJournalDetailsClosed()
        }
    }
}
