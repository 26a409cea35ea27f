import QtQuick
import QtQuick.Controls
import QtTest
import "../../../../view/call"

// The extra buttons under a running call's card and of a ringing call:
// transfer, hold and swap, the user's call actions run with the call's data
// by a real program, chat, hang-up and details.
Item {
    id: root
    width: 420
    height: 700

    readonly property int busy: 0
    readonly property int ringing: 1
    readonly property int hold: 2
    readonly property string softDevice: "soft:Integrated Softphone:hold,dtmf,offhook,mute,conference,transfer"
    readonly property string deskDevice: "desk:SIP Phone:dtmf,offhook"

    Component { id: callViewComponent; CallView { width: root.width; height: root.height } }
    Component { id: spyComponent; SignalSpy { } }

    TestCase {
        id: test
        name: "CallActionButtons"
        when: windowShown

        function findAll(item, name, out) {
            if (!item)
                return out
            if (item.objectName === name)
                out.push(item)
            const children = item.children || []
            for (let i = 0; i < children.length; ++i)
                findAll(children[i], name, out)
            return out
        }

        function init() {
            TestHelper.clearCalls()
            TestHelper.clearToasts()
            TestHelper.setActions([])
            TestHelper.setDevices([softDevice, deskDevice], "soft")
            tryVerify(() => !MainFormController.callButtonsBlocked, 5000)
        }

        function cleanup() {
            TestHelper.clearCalls()
            TestHelper.setActions([])
        }

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, root, { target: target, signalName: signalName })
        }

        function showCalls(calls, viewName) {
            const view = createTemporaryObject(callViewComponent, root)
            MainFormController.openCallView()
            for (const call of calls)
                TestHelper.addCall(call)
            tryVerify(() => view.currentView && view.currentView.objectName === viewName, 5000,
                      "shown: " + (view.currentView ? view.currentView.objectName : "none"))
            return view
        }

        // The button row under the card of the call with this id.
        function rowOf(view, id) {
            let found = null
            tryVerify(() => {
                found = findAll(view.currentView, "AdditionalCallButtons", [])
                    .find(row => row.call !== null && row.call.id === id && row.visible) || null
                return found !== null && found.width > 0
            }, 5000, "no button row for call " + id)
            return found
        }

        function incomingButtons(view) {
            let found = null
            tryVerify(() => {
                found = findAll(view.currentView, "AdditionalIncomingCallButtons", [])[0] || null
                return found !== null && found.width > 0
            }, 5000)
            return found
        }

        function buttonsOf(view, kind, id) {
            return kind === "running" ? rowOf(view, id) : incomingButtons(view)
        }

        function viewOf(kind) {
            return kind === "running"
                ? showCalls([{ id: 1, state: busy, device: "soft", name: "Bob", number: "201" }], "CallActive")
                : showCalls([{ id: 1, state: ringing, device: "soft", name: "Bob", number: "201" }], "IncomingCall")
        }

        // The favourite and the second action as buttons while exactly two
        // are enabled; from three on the favourite and the menu of the rest.
        function test_actionButtonsFollowTheActions_data() {
            const rows = [
                { tag: "no actions", actions: [], favorite: "", second: "", menu: [] },
                { tag: "one", actions: ["Crm:fe"], favorite: "Crm", second: "", menu: [] },
                { tag: "two", actions: ["Crm:fe", "Wiki:e"], favorite: "Crm", second: "Wiki", menu: [] },
                { tag: "three", actions: ["Crm:fe", "Wiki:e", "Ticket:e"], favorite: "Crm", second: "",
                  menu: ["Wiki", "Ticket"] },
                { tag: "favourite not first", actions: ["Crm:e", "Wiki:fe", "Ticket:e"], favorite: "Wiki", second: "",
                  menu: ["Crm", "Ticket"] },
                { tag: "one of three disabled", actions: ["Crm:fe", "Wiki:", "Ticket:e"], favorite: "Crm",
                  second: "Ticket", menu: [] },
                { tag: "all disabled", actions: ["Crm:f", "Wiki:"], favorite: "", second: "", menu: [] },
            ]
            const table = []
            for (const kind of ["running", "incoming"])
                for (const row of rows)
                    table.push(Object.assign({}, row, { tag: kind + ", " + row.tag, kind: kind }))
            return table
        }

        function test_actionButtonsFollowTheActions(data) {
            TestHelper.setActions(data.actions)
            const view = viewOf(data.kind)
            const buttons = buttonsOf(view, data.kind, 1)
            const favorite = buttons.button("favoriteAction")
            const second = buttons.button("secondAction")
            const more = buttons.button("moreActions")
            compare(favorite.visible, data.favorite !== "")
            compare(second.visible, data.second !== "")
            compare(more.visible, data.menu.length > 0)
            // The incoming buttons always name the action; the running
            // call's only in the detailed layout.
            const named = data.kind === "incoming" || buttons.showText
            for (const [button, name] of [[favorite, data.favorite], [second, data.second]]) {
                if (name === "")
                    continue
                compare(button.tooltip, name)
                compare(button.text, named ? name : "")
                const index = data.actions.findIndex(described => described.startsWith(name + ":"))
                // Icon 0 is the default glyph; the others by the table.
                compare(button.iconName, index % 3 === 0 ? ActionsController.defaultActionsIcon
                                                         : ActionsController.getActionIcon(index % 3))
            }
            if (data.menu.length > 0) {
                mouseClick(more)
                tryVerify(() => buttons.actionsMenu.opened, 5000)
                const entries = []
                for (let i = 0; i < buttons.actionsMenu.count; ++i)
                    entries.push(buttons.actionsMenu.itemAt(i).text)
                compare(entries, data.menu)
                buttons.actionsMenu.close()
            }
        }

        // Each way to run an action starts it once with the call's name and
        // number; no other action runs.
        function test_actionRunsWithTheCall_data() {
            const table = []
            for (const kind of ["running", "incoming"]) {
                table.push({ tag: kind + ", favourite", kind: kind, actions: ["Crm:fe", "Wiki:e"],
                             click: "favoriteAction", runs: "Crm" })
                table.push({ tag: kind + ", second", kind: kind, actions: ["Crm:fe", "Wiki:e"],
                             click: "secondAction", runs: "Wiki" })
                table.push({ tag: kind + ", from the menu", kind: kind, actions: ["Crm:fe", "Wiki:e", "Ticket:e"],
                             click: "moreActions", entry: "Ticket", runs: "Ticket" })
            }
            return table
        }

        function test_actionRunsWithTheCall(data) {
            TestHelper.setActions(data.actions)
            const view = viewOf(data.kind)
            const buttons = buttonsOf(view, data.kind, 1)
            mouseClick(buttons.button(data.click))
            if (data.entry) {
                tryVerify(() => buttons.actionsMenu.opened, 5000)
                let entry = null
                for (let i = 0; i < buttons.actionsMenu.count; ++i)
                    if (buttons.actionsMenu.itemAt(i).text === data.entry)
                        entry = buttons.actionsMenu.itemAt(i)
                verify(entry !== null)
                mouseClick(entry)
                tryVerify(() => !buttons.actionsMenu.visible, 5000)
            }
            tryVerify(() => TestHelper.actionRuns(data.runs).length > 0, 20000, "the action did not run")
            compare(TestHelper.actionRuns(data.runs), ["[Bob][201][]"])
            for (const described of data.actions) {
                const name = described.split(":")[0]
                if (name !== data.runs)
                    compare(TestHelper.actionRuns(name), [], name)
            }
        }

        // A program that cannot start reports through the controller's
        // failure toast, also when run from a call's buttons.
        function test_failingActionShowsTheToast() {
            TestHelper.setActions(["Broken:fem"])
            const view = viewOf("running")
            const buttons = rowOf(view, 1)
            mouseClick(buttons.button("favoriteAction"))
            tryVerify(() => TestHelper.toasts().some(toast => toast.endsWith("Failed to execute action 'Broken'")),
                      20000, TestHelper.toasts().join(", "))
        }

        // Hold, resume or swap by the calls; the row's hang-up only while
        // several calls run.
        function test_holdAndHangupFollowTheCalls_data() {
            return [
                { tag: "one busy call", calls: [{ id: 1, state: busy, device: "soft" }], card: 1,
                  text: "Hold", tooltip: "", event: "1:hold", hangup: false },
                { tag: "one held call", calls: [{ id: 1, state: hold, device: "soft" }], card: 1,
                  text: "Unhold", tooltip: "Unhold the call", event: "1:unhold", hangup: false },
                { tag: "held beside a busy call", calls: [{ id: 1, state: busy, device: "soft" },
                                                          { id: 2, state: hold, device: "soft" }], card: 2,
                  text: "Swap", tooltip: "Unhold the call", event: "2:unhold", hangup: true },
                { tag: "busy beside a held call", calls: [{ id: 1, state: busy, device: "soft" },
                                                          { id: 2, state: hold, device: "soft" }], card: 1,
                  text: "Hold", tooltip: "", event: "1:hold", hangup: true },
                { tag: "device without hold", calls: [{ id: 1, state: busy, device: "desk" }], card: 1,
                  text: "Hold", enabled: false, hangup: false },
            ]
        }

        function test_holdAndHangupFollowTheCalls(data) {
            const view = showCalls(data.calls, "CallActive")
            const row = rowOf(view, data.card)
            row.showText = true
            const holdButton = row.button("hold")
            compare(holdButton.text, data.text)
            compare(holdButton.buttonEnabled, data.enabled !== false)
            const hangup = row.button("hangup")
            compare(hangup.visible, data.hangup)
            if (data.enabled === false)
                return
            compare(holdButton.tooltip, data.tooltip)
            mouseClick(holdButton)
            compare(TestHelper.events(), [data.event])
            if (data.hangup) {
                mouseClick(hangup)
                compare(TestHelper.events(), [data.event, data.card + ":hangup"])
            }
        }

        // A blind transfer opens the transfer view; with a held and a busy
        // call on one device the menu offers connecting them, naming the
        // other party as plain text.
        function test_transferOpensTheViewOrConnects_data() {
            return [
                { tag: "one call", calls: [{ id: 1, state: busy, device: "soft", name: "Bob" }], menu: false },
                { tag: "connect", calls: [{ id: 2, state: hold, device: "soft", name: "<b>Carol</b>" },
                                          { id: 1, state: busy, device: "soft", name: "Bob" }],
                  menu: true, choice: "connectWith", event: "1:attendedTransfer" },
                { tag: "transfer from the menu", calls: [{ id: 2, state: hold, device: "soft", name: "Carol" },
                                                         { id: 1, state: busy, device: "soft", name: "Bob" }],
                  menu: true, choice: "blindTransfer" },
            ]
        }

        function test_transferOpensTheViewOrConnects(data) {
            const view = showCalls(data.calls, "CallActive")
            const row = rowOf(view, 1)
            const opened = spy(MainFormController, "openTransfer")
            const transfer = row.button("transfer")
            verify(transfer.buttonEnabled)
            mouseClick(transfer)
            if (data.menu) {
                tryVerify(() => row.transferMenu.opened, 5000)
                const connect = row.transferMenu.itemAt(0)
                compare(connect.text, "Connect with " + data.calls[0].name + " (201)")
                compare(connect.contentItem.textFormat, Text.PlainText)
                const choice = data.choice === "connectWith" ? connect : row.transferMenu.itemAt(1)
                mouseClick(choice)
                tryVerify(() => !row.transferMenu.visible, 5000)
            }
            if (data.event) {
                compare(TestHelper.events(), [data.event])
                compare(opened.count, 0)
            } else {
                compare(opened.count, 1)
                compare(opened.signalArguments[0][0].item.id, 1)
            }
        }

        // Chat opens the participant's conversation, only for a colleague;
        // details open the call's details.
        function test_chatAndDetails_data() {
            const table = []
            for (const kind of ["running", "incoming"]) {
                table.push({ tag: kind + ", colleague", kind: kind, name: "Bob", chat: true })
                table.push({ tag: kind + ", number only", kind: kind, name: "", chat: false })
            }
            return table
        }

        function test_chatAndDetails(data) {
            const call = { id: 1, state: data.kind === "running" ? busy : ringing, device: "soft", name: data.name }
            const view = showCalls([call], data.kind === "running" ? "CallActive" : "IncomingCall")
            const buttons = buttonsOf(view, data.kind, 1)
            const chat = buttons.button("chat")
            compare(chat.buttonEnabled, data.chat)
            mouseClick(chat)
            compare(TestHelper.openedConversations(), data.chat ? ["users/user-1"] : [])
            const details = spy(MainFormController, "openCallDetails")
            mouseClick(buttons.button("details"))
            compare(details.count, 1)
            compare(details.signalArguments[0][0].item.id, 1)
        }

        // The ringtone can be muted on the softphone's incoming view;
        // a waiting call on the softphone may hang up the others first.
        function test_incomingButtonsByCall_data() {
            return [
                { tag: "incoming on the softphone", calls: [{ id: 2, state: ringing, device: "soft" }],
                  view: "IncomingCall", mute: true, hangupAndAccept: false },
                { tag: "incoming on a desk phone", calls: [{ id: 2, state: ringing, device: "desk" }],
                  view: "IncomingCall", mute: false, hangupAndAccept: false },
                { tag: "waiting on the softphone", calls: [{ id: 1, state: busy, device: "soft" },
                                                           { id: 2, state: ringing, device: "soft" }],
                  view: "CallWaitingView", mute: false, hangupAndAccept: true },
                { tag: "waiting on a desk phone", calls: [{ id: 1, state: busy, device: "desk" },
                                                          { id: 2, state: ringing, device: "desk" }],
                  view: "CallWaitingView", mute: false, hangupAndAccept: false },
            ]
        }

        function test_incomingButtonsByCall(data) {
            const view = showCalls(data.calls, data.view)
            const buttons = incomingButtons(view)
            compare(buttons.call.id, 2)
            compare(buttons.button("muteRingtone").visible, data.mute)
            const hangupAndAccept = buttons.button("hangupAndAccept")
            compare(hangupAndAccept.visible, data.hangupAndAccept)
            if (!data.hangupAndAccept)
                return
            compare(hangupAndAccept.text, "Hangup and Accept")
            mouseClick(hangupAndAccept)
            compare(TestHelper.events(), ["1:hangup"])
        }

        // Action names are the user's own text and show literally.
        function test_actionNamesShowLiterally() {
            TestHelper.setActions(["<b>Crm</b>:fe", "Wiki:e", "<i>Ticket</i>:e"])
            const view = viewOf("incoming")
            const buttons = incomingButtons(view)
            const label = findAll(buttons.button("favoriteAction"), "label", [])[0]
            compare(label.text, "<b>Crm</b>")
            compare(label.textFormat, Text.PlainText)
            mouseClick(buttons.button("moreActions"))
            tryVerify(() => buttons.actionsMenu.opened, 5000)
            const entry = buttons.actionsMenu.itemAt(1)
            compare(entry.text, "<i>Ticket</i>")
            const texts = findAll(entry.contentItem, "", []).filter(item => item.textFormat !== undefined)
            verify(texts.length > 0)
            for (const text of texts)
                compare(text.textFormat, Text.PlainText)
            buttons.actionsMenu.close()
        }

        // The tooltip of a card's button, shown while the pointer rests on
        // it, leaves the card's own lines (name, timer, number) and the
        // other call's card readable: it shows below the button row, inside
        // the card's own gap, or above it where the window has no room.
        function test_buttonTooltipLeavesTheCardsInfoFree_data() {
            return [
                { tag: "held card, light", card: 2, button: "hold", text: "Unhold the call", dark: false },
                { tag: "held card, dark", card: 2, button: "hold", text: "Unhold the call", dark: true },
                { tag: "busy card's transfer", card: 1, button: "transfer", text: "Transfer call", dark: false },
                { tag: "hang-up at the window's foot", named: "hangupButton", text: "Hang up 'Anna Berg'",
                  dark: false, above: true }
            ]
        }

        function test_buttonTooltipLeavesTheCardsInfoFree(data) {
            TestHelper.setDarkTheme(data.dark)
            const view = showCalls([{ id: 1, state: busy, device: "soft", name: "Anna Berg", number: "250" },
                                    { id: 2, state: hold, device: "soft", name: "Bob Kern", number: "251" }],
                                   "CallActive")
            const row = rowOf(view, 2)
            const button = data.named ? findAll(view.currentView, data.named, [])[0] : rowOf(view, data.card).button(data.button)
            compare(button.tooltip, data.text)
            waitForRendering(view)
            mouseMove(button, button.width / 2, button.height / 2)
            const tip = button.myTooltip
            tryVerify(() => tip.opened, 5000)
            compare(tip.contentItem.text, data.text)
            const tipRect = button.mapToItem(view, tip.x, tip.y, tip.width, tip.height)
            const overlaps = (item) => {
                const r = item.mapToItem(view, 0, 0, item.width, item.height)
                return r.x < tipRect.x + tipRect.width && tipRect.x < r.x + r.width
                    && r.y < tipRect.y + tipRect.height && tipRect.y < r.y + r.height
            }
            const covered = []
            for (const name of ["participantName", "participantDuration", "participantNumber"]) {
                for (const item of findAll(view.currentView, name, [])) {
                    if (item.visible && item.width > 0 && overlaps(item))
                        covered.push(name + " \"" + item.text + "\"")
                }
            }
            // Inside the window, below the button or, at the window's foot,
            // above it.
            verify(tipRect.y >= 0 && tipRect.y + tipRect.height <= view.height, JSON.stringify(tipRect))
            const place = button.mapToItem(view, 0, 0, button.width, button.height)
            if (data.above)
                verify(tipRect.y + tipRect.height <= place.y, JSON.stringify(tipRect) + " " + JSON.stringify(place))
            else
                verify(tipRect.y >= place.y + place.height, JSON.stringify(tipRect) + " " + JSON.stringify(place))
            waitForRendering(view)
            verify(TestHelper.saveScreenshot(view, "call-button-tooltip-" + data.tag.replace(/[ ,']+/g, "-")))
            verify(covered.length === 0, "the tooltip at " + JSON.stringify(tipRect) + " covers " + covered.join(", "))
            mouseMove(view, 1, view.height - 1)
            tryVerify(() => !tip.visible, 5000)
            TestHelper.setDarkTheme(false)
        }

        function test_screenshots() {
            TestHelper.setActions(["Crm:fe", "Wiki:e", "Ticket:e"])
            for (const dark of [false, true]) {
                TestHelper.setDarkTheme(dark)
                const suffix = dark ? "-dark" : "-light"
                TestHelper.clearCalls()
                const view = showCalls([{ id: 1, state: busy, device: "soft", name: "Anna Berg", number: "250" },
                                        { id: 2, state: hold, device: "soft", name: "Bob Kern", number: "251" }],
                                       "CallActive")
                rowOf(view, 2)
                waitForRendering(view)
                verify(TestHelper.saveScreenshot(view, "call-action-buttons" + suffix))
                view.destroy()
                TestHelper.clearCalls()
                const incoming = showCalls([{ id: 3, state: ringing, device: "soft", name: "Carl Dorn", number: "252" }],
                                           "IncomingCall")
                incomingButtons(incoming)
                waitForRendering(incoming)
                verify(TestHelper.saveScreenshot(incoming, "call-incoming-actions" + suffix))
                incoming.destroy()
            }
            TestHelper.setDarkTheme(false)
        }
    }
}
