import QtQuick
import QtQuick.Controls.Universal
import QtTest
import net.vesmor.theme
import "../../../../view/call"
import "../../../../view/mainContent/journal"
import "../../../support/realpress.js" as RealPress

Item {
    id: root
    width: 420
    height: 700
    // As the main form.
    Universal.theme: VesmorTheme.theme === Vesmor.Light ? Universal.Light : Universal.Dark

    readonly property int busy: 0
    readonly property int ringing: 1
    readonly property int hold: 2

    Component { id: callViewComponent; CallView { width: root.width; height: root.height } }
    Component { id: journalCellComponent; JournalCell { width: root.width } }

    // Where the main window opens the popups the controllers ask the main
    // form controller for: the document of the path, with the options
    // given, over the views.
    Loader {
        id: popupHost
        Connections {
            target: MainFormController
            function onOpenPopup(popupPath, options, callback) {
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

    TestCase {
        id: test
        name: "CallViewsOnTheServer"
        when: windowShown

        function findNamed(item, name) {
            if (!item)
                return null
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

        function allTexts(item, out) {
            if (!item)
                return out
            if (item.text !== undefined && typeof item.text === "string" && item.textFormat !== undefined)
                out.push(item)
            const children = item.children || []
            for (let i = 0; i < children.length; ++i)
                allTexts(children[i], out)
            return out
        }

        function init() {
            verify(TestHelper.endAllCalls(), "the calls of the last case did not end")
            TestHelper.setCallWaiting(true)
            tryVerify(() => !MainFormController.callButtonsBlocked, 5000)
        }

        // The main form's width before a case made it the window's.
        property int formWidth: -1

        function cleanup() {
            if (popupHost.item)
                popupHost.item.close()
            popupHost.source = ""
            if (formWidth >= 0)
                MainFormController.width = formWidth
            formWidth = -1
            TestHelper.setDarkTheme(false)
            TestHelper.endAllCalls()
        }

        function callView() {
            const view = createTemporaryObject(callViewComponent, root)
            MainFormController.openCallView()
            tryVerify(() => shown(view) === "NoCallActive", 10000, "the idle view did not show")
            return view
        }

        function shown(view) {
            return view.currentView ? view.currentView.objectName : ""
        }

        // Waits for the view and returns it; the current view object is new
        // after each change of the column.
        function waitForView(view, name) {
            tryVerify(() => shown(view) === name, 20000, "shown: " + shown(view) + ", expected " + name)
            return view.currentView
        }

        // A ringing call from the server ends in one of three ways; what the
        // buttons asked is what the server received.
        function test_ringingCallFromTheServer_data() {
            return [
                { tag: "accepted, then hung up", action: "accept",
                  requests: ["offhook SIP/soft-301", "hangup 301"] },
                { tag: "declined", action: "decline", requests: ["hangup 301"] },
                { tag: "missed", action: "none", requests: [] },
            ]
        }

        function test_ringingCallFromTheServer(data) {
            const view = callView()
            TestHelper.pushEvent({ id: 301, type: "ringing", name: "Anna Berg", number: "201" })
            const incoming = waitForView(view, "IncomingCall")
            compare(TestHelper.callState(301), ringing)
            verify(allTexts(incoming, []).some(t => t.visible && t.text === "Anna Berg"), "the caller is not named")
            if (data.action === "accept") {
                verify(incoming.acceptButton.visible)
                mouseClick(incoming.acceptButton)
                const running = waitForView(view, "CallActive")
                compare(TestHelper.callState(301), busy)
                const hangup = findNamed(running, "hangupButton")
                // Back after the buttons' cooldown.
                tryVerify(() => hangup.visible, 5000)
                mouseClick(hangup)
            } else if (data.action === "decline") {
                mouseClick(incoming.declineButton)
            } else {
                TestHelper.pushEvent({ id: 301, type: "hangup" })
            }
            tryVerify(() => TestHelper.callsCount() === 0, 20000, "the call did not end")
            waitForView(view, "NoCallActive")
            compare(TestHelper.requests(), data.requests)
        }

        // A second call rings while one runs: holding and accepting holds
        // the running call and takes the new one, unless a system call is
        // part of it; declining ends only the waiting call. Without call
        // waiting the second call never shows.
        function test_waitingCallFromTheServer_data() {
            return [
                { tag: "hold and accept", system: false, offered: true, press: "holdAndAcceptButton",
                  requests: ["hold SIP/soft-311", "offhook SIP/soft-312"], states: [hold, busy] },
                { tag: "declined", system: false, offered: true, press: "declineButton",
                  requests: ["hangup 312"], states: [busy, -1] },
                { tag: "system call involved", system: true, offered: false, press: "declineButton",
                  requests: ["hangup 312"], states: [busy, -1] },
                { tag: "call waiting off", waitingOff: true, requests: [] },
            ]
        }

        function test_waitingCallFromTheServer(data) {
            TestHelper.setCallWaiting(!data.waitingOff)
            const view = callView()
            TestHelper.pushEvent({ id: 311, type: "busy", name: "Bob Kern", number: "202", system: data.system })
            waitForView(view, "CallActive")
            TestHelper.pushEvent({ id: 312, type: "ringing", name: "Finn Ott", number: "203" })
            if (data.waitingOff) {
                // Events are handled in order: once the first call is held
                // the second one's event has been handled too.
                TestHelper.pushEvent({ id: 311, type: "hold" })
                tryVerify(() => TestHelper.callState(311) === hold, 20000)
                compare(TestHelper.callState(312), -1)
                compare(shown(view), "CallActive")
                compare(TestHelper.requests(), [])
                return
            }
            const waiting = waitForView(view, "CallWaitingView")
            compare(waiting.call.id, 312)
            compare(waiting.holdAndAcceptButton.visible, data.offered)
            verify(waiting.declineButton.visible)
            mouseClick(findNamed(waiting, data.press))
            tryVerify(() => TestHelper.callState(311) === data.states[0] && TestHelper.callState(312) === data.states[1],
                      20000, "states: " + TestHelper.callState(311) + ", " + TestHelper.callState(312))
            const running = waitForView(view, "CallActive")
            compare(TestHelper.requests(), data.requests)
            if (data.states[1] === busy) {
                // Both calls are listed, the held one included.
                tryVerify(() => findNamed(running, "allCallsList") !== null
                                && findNamed(running, "allCallsList").count === 2, 10000)
            }
        }

        // What the server's event brings (the caller's name, the team it
        // came through, the forwarding colleague's name, labels) shows as
        // written, before and after the call is answered, and loads nothing.
        function test_serverTextShowsLiterally_data() {
            return [
                { tag: "team call, ringing", accept: false, team: true, shows: ["team"] },
                { tag: "forwarded with labels, ringing", accept: false, team: false, shows: ["forwarder", "label"] },
                { tag: "team call, answered", accept: true, team: true, shows: [] },
            ]
        }

        function test_serverTextShowsLiterally(data) {
            const port = TestHelper.startRequestCatcher()
            const markup = "Alice<img src=\"http://127.0.0.1:" + port + "/p.png\">"
            const team = "Sales<img src=\"http://127.0.0.1:" + port + "/t.png\">"
            const forwarder = "Bob<img src=\"http://127.0.0.1:" + port + "/f.png\">"
            const view = callView()
            TestHelper.pushEvent(data.team ? { id: 321, type: "ringing", name: markup, number: "204", team: team }
                                           : { id: 321, type: "ringing", name: markup, number: "204",
                                               forwarder: forwarder, labels: ["Topic:" + markup] })
            let current = waitForView(view, "IncomingCall")
            if (data.accept) {
                mouseClick(current.acceptButton)
                current = waitForView(view, "CallActive")
            }
            const texts = allTexts(current, [])
            const literal = texts.filter(t => t.visible && t.text.indexOf("<img") >= 0)
            verify(literal.some(t => t.text.indexOf(markup) >= 0), "the caller's name is not shown")
            if (data.shows.indexOf("team") >= 0)
                verify(literal.some(t => t.text.endsWith(" " + team)), "the team is not shown")
            if (data.shows.indexOf("forwarder") >= 0)
                verify(literal.some(t => t.text.endsWith(" " + forwarder)), "the forwarder is not shown")
            if (data.shows.indexOf("label") >= 0)
                verify(literal.some(t => t.text === "Topic: " + markup), "the label is not shown")
            for (const text of literal)
                compare(text.textFormat, Text.PlainText, text.objectName + ": " + text.text)
            // A control image from the same server proves that requests
            // arrive; the texts must not have caused any.
            const control = Qt.createQmlObject("import QtQuick; Image { }", view)
            control.source = "http://127.0.0.1:" + port + "/control.png"
            tryVerify(() => TestHelper.caughtRequests().length > 0, 10000)
            compare(TestHelper.caughtRequests(), ["GET /control.png HTTP/1.1"])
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

        // The call's note popup, once its loader in the call column made it
        // and it is open.
        function openNotePopup(view) {
            let popup = null
            const find = (item) => {
                if (!item)
                    return null
                if (item.item && item.item.objectName === "EditNotePopup")
                    return item.item
                const children = item.children || []
                for (let i = 0; i < children.length; ++i) {
                    const found = find(children[i])
                    if (found)
                        return found
                }
                return null
            }
            tryVerify(() => (popup = find(view)) !== null && popup.opened, 20000, "the note popup opens")
            return popup
        }

        // The note of a running call: the card's "notes" button opens the
        // popup, which names the caller as the server wrote the name; the
        // user types the note, picks its symbol and saves. The note reaches
        // the server's journal on the call's entry, at once when the entry
        // is stored already, otherwise as soon as it arrives; until then
        // the popup shows it again for the same call.
        function test_callNoteByClicks_data() {
            return [
                { tag: "entry arrives after the call", id: 331, entryFirst: false },
                { tag: "entry stored already", id: 332, entryFirst: true },
            ]
        }

        function test_callNoteByClicks(data) {
            const caller = "Anna <b>Berg</b>"
            const before = TestHelper.journalNotes().length
            const view = callView()
            TestHelper.pushEvent({ id: data.id, type: "ringing", name: caller, number: "0301234" })
            const incoming = waitForView(view, "IncomingCall")
            userClick(incoming.acceptButton, "accept")
            const running = waitForView(view, "CallActive")
            let entry = ""
            if (data.entryFirst) {
                entry = TestHelper.postJournalEntry(data.id, "0301234")
                tryVerify(() => TestHelper.hasJournalEntry(entry), 20000, "the entry is stored")
            }
            userClick(() => findNamed(running, "notesButton"), "notes")
            let popup = openNotePopup(view)
            const intro = findNamed(popup.contentItem, "noteIntro")
            compare(intro.text, "Add a note to a call with " + caller)
            compare(intro.textFormat, Text.PlainText)
            userClick(() => findNamed(popup.contentItem, "callNoteInput"), "the note field")
            tryVerify(() => popup.noteInput.activeFocus, 20000, "the note field takes the keys")
            typeText("Call back <tomorrow>")
            compare(popup.noteInput.text, "Call back <tomorrow>")

            const box = popup.symbolBox
            userClick(box, "the symbol box")
            tryVerify(() => box.popup.opened, 20000, "the symbols show")
            const clock = () => {
                const rows = box.popup.contentItem.contentItem ? box.popup.contentItem.contentItem.children : []
                for (let i = 0; i < rows.length; ++i) {
                    if (rows[i].model !== undefined && rows[i].model.name === "Clock")
                        return rows[i]
                }
                return null
            }
            userClick(clock, "the clock symbol")
            tryVerify(() => !box.popup.visible, 20000, "the symbols close")
            compare(box.currentSymbol, 3)
            userClick(() => findNamed(popup.contentItem, "saveCallNoteButton"), "Save")
            tryVerify(() => !popup.visible, 20000, "the popup closes")

            if (!data.entryFirst) {
                // Kept for the call: the popup shows it again.
                userClick(() => findNamed(running, "notesButton"), "notes")
                popup = openNotePopup(view)
                compare(popup.noteInput.text, "Call back <tomorrow>")
                compare(popup.symbolBox.currentSymbol, 3)
                keyClick(Qt.Key_Escape)
                tryVerify(() => !popup.visible, 20000, "Escape closes the popup")
                compare(TestHelper.journalNotes().length, before, "nothing sent without an entry")
                verify(TestHelper.endAllCalls())
                entry = TestHelper.postJournalEntry(data.id, "0301234")
            }
            const onEntry = () => TestHelper.journalNotes().filter(note => note.startsWith(entry + " "))
            tryVerify(() => onEntry().length > 0, 20000, "the note reaches the server")
            compare(onEntry(), [entry + " CLOCK Call back <tomorrow>"])
        }

        // A journal entry called back while the user calls out as a team:
        // the entry's call button opens the route choice as the main window
        // opens it, with the routes the server offers and the team's route
        // preset; the user picks the main trunk and starts the call, which
        // the server receives for the entry's number under the trunk's
        // prefix. The popup's close button dials nothing.
        function test_callBackUnderAnotherRoute_data() {
            return [
                { tag: "main trunk", id: 341, route: "Main trunk", dark: false, requests: ["dial 0301299 prefix 0"] },
                { tag: "closed, dark", id: 342, route: "", dark: true, requests: [] },
            ]
        }

        function test_callBackUnderAnotherRoute(data) {
            verify(TestHelper.callAs("queues/queue-3"), "the team's route is not selected")
            // The main form is as wide as the window, as in the program.
            formWidth = MainFormController.width
            MainFormController.width = root.width
            TestHelper.setDarkTheme(data.dark)
            const event = TestHelper.postJournalEntry(data.id, "0301299")
            tryVerify(() => TestHelper.hasJournalEntry(event), 20000, "the entry is stored")
            const cell = createTemporaryObject(journalCellComponent, root, { journalEntryProxy: TestHelper.journalEntry(event) })
            popupHost.source = ""
            userClick(findNamed(cell, "callButton"), "call back")
            tryVerify(() => popupHost.item !== null && popupHost.item.opened, 20000, "the route choice opens")
            const popup = popupHost.item
            compare(popup.objectName, "outboundCallbackPopup")
            compare(findNamed(popup.contentItem, "callbackExplanation").text,
                    "You try to call 0301299 as Sales. Originally you accepted the call as yourself. "
                    + "Please select the identity or trunk you would like to use to call out.")
            const box = findNamed(popup.contentItem, "callbackRouteBox")
            tryVerify(() => box.count >= 2, 20000, "the server's routes are offered")
            tryCompare(box, "currentText", "Sales", 20000)
            waitForRendering(popup.contentItem)
            grabImage(root).save(TestHelper.outputDir() + "/callback-popup-" + (data.dark ? "dark" : "light") + ".png")
            if (data.route === "") {
                userClick(() => findNamed(popup.contentItem, "closeButton"), "close")
                tryVerify(() => !popup.visible, 20000, "the popup closes")
                compare(TestHelper.requests().filter(r => r.startsWith("dial")), data.requests)
                return
            }
            userClick(box, "the route box")
            tryVerify(() => box.popup.opened, 20000, "the routes show")
            const choice = () => {
                const rows = box.popup.contentItem.contentItem ? box.popup.contentItem.contentItem.children : []
                for (let i = 0; i < rows.length; ++i) {
                    if (rows[i].text === data.route)
                        return rows[i]
                }
                return null
            }
            userClick(choice, data.route)
            tryCompare(box, "currentText", data.route, 20000)
            userClick(() => findNamed(popup.contentItem, "callbackCallButton"), "call")
            tryVerify(() => !popup.visible, 20000, "the popup closes")
            tryVerify(() => TestHelper.requests().some(r => r.startsWith("dial")), 20000, "the server is asked to dial")
            compare(TestHelper.requests().filter(r => r.startsWith("dial")), data.requests)
        }
    }
}
