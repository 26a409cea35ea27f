import QtQuick
import QtQuick.Controls
import QtTest
import "../../../support/livetheme.js" as LiveTheme
import "../../../../view/call"
import "../../../../view/menu"
import "../../../../view/mainContent/settings"

Item {
    id: root
    width: 420
    height: 700

    readonly property int busy: 0
    readonly property int ringing: 1
    readonly property int hold: 2
    readonly property string softDevice: "soft:Integrated Softphone:hold,dtmf,offhook,mute,conference"
    readonly property string deskDevice: "desk:SIP Phone:hold,dtmf,offhook"

    Component { id: callViewComponent; CallView { width: root.width; height: root.height } }
    Component { id: transferComponent; TransferCall { width: root.width; height: root.height } }
    Component { id: dtmfComponent; DtmfKeyboard { width: root.width; height: root.height } }
    Component { id: audioComponent; AudioSettings { width: root.width } }
    Component { id: advancedComponent; AdvancedAudioSettingsPopup { } }
    Component { id: menuButtonComponent; CallButton { width: 60; height: 60 } }
    Component { id: spyComponent; SignalSpy { } }
    Component { id: deviceBoxComponent; AudioDeviceComboBox { width: 300 } }
    Component { id: detailsComponent; CallDetailsView { width: root.width; height: root.height } }

    TestCase {
        id: test
        name: "CallViews"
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
            // A popup's content is not among its children.
            if (item.contentItem && item.contentItem !== item && item.contentItem.parent !== item)
                return findNamed(item.contentItem, name)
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

        function typeText(text) {
            for (const c of text)
                keyClick(c)
        }

        function init() {
            TestHelper.clearCalls()
            TestHelper.clearToasts()
            TestHelper.setRdpMode(false)
            TestHelper.setRedirection("")
            TestHelper.setDevices([softDevice, deskDevice], "soft")
            TestHelper.watchDials()
            tryVerify(() => !MainFormController.callButtonsBlocked, 5000)
        }

        function cleanup() {
            TestHelper.clearCalls()
        }

        function callView() {
            const view = createTemporaryObject(callViewComponent, root)
            MainFormController.openCallView()
            return view
        }

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, root, { target: target, signalName: signalName })
        }

        // The rules of the column: the first that holds decides.
        function test_viewFollowsDevicesAndCalls_data() {
            return [
                { tag: "no device, ringing call", devices: [], calls: [{ id: 1, state: ringing }], view: "NoPhone" },
                { tag: "idle", devices: [softDevice], calls: [], view: "NoCallActive" },
                { tag: "inbound ringing", devices: [softDevice], calls: [{ id: 1, state: ringing, device: "soft" }],
                  view: "IncomingCall" },
                { tag: "second inbound", devices: [softDevice],
                  calls: [{ id: 1, state: busy, device: "soft" }, { id: 2, state: ringing, device: "soft" }],
                  view: "CallWaitingView" },
                { tag: "doorbell", devices: [softDevice],
                  calls: [{ id: 1, state: ringing, device: "soft", doorbell: "", name: "Front door" }],
                  view: "IncomingDoorbellCallView" },
                { tag: "running", devices: [softDevice], calls: [{ id: 1, state: busy, device: "soft" }],
                  view: "CallActive" },
            ]
        }

        function test_viewFollowsDevicesAndCalls(data) {
            TestHelper.setDevices(data.devices, data.devices.length ? "soft" : "")
            const view = callView()
            for (const call of data.calls)
                TestHelper.addCall(call)
            tryVerify(() => view.currentView !== null && view.currentView.objectName === data.view, 5000,
                      "shown: " + (view.currentView ? view.currentView.objectName : "none"))
        }

        // An outbound call rings while another is held: the ringing card with
        // the held call listed above; once answered all calls are listed.
        function test_outboundRingingShowsTheCardAndTheOtherCalls() {
            const view = callView()
            const shown = name => {
                const item = view.currentView && view.currentView.objectName === "CallActive"
                             ? findNamed(view.currentView, name) : null
                return item !== null && item.visible ? item : null
            }
            TestHelper.addCall({ id: 11, state: hold, device: "soft", name: "Bob" })
            TestHelper.addCall({ id: 12, state: ringing, outbound: true, device: "soft", name: "Carol" })
            tryVerify(() => shown("RingingCall") !== null, 5000)
            compare(PhonecallListController.callListProxyModel.activeCallId, 12)
            tryVerify(() => shown("otherCallsList") !== null && shown("otherCallsList").count === 1)
            verify(shown("allCallsList") === null)

            TestHelper.setCallState(12, busy)
            tryCompare(PhonecallListController.callListProxyModel, "activeCallId", -2)
            tryVerify(() => shown("allCallsList") !== null && shown("allCallsList").count === 2, 5000)
            verify(shown("RingingCall") === null)
            verify(shown("otherCallsList") === null)
        }

        function test_recordedCallShowsTheNotice_data() {
            return [
                { tag: "ringing outbound", state: ringing, outbound: true, recorded: true },
                { tag: "running", state: busy, outbound: false, recorded: true },
                { tag: "not recorded", state: busy, outbound: false, recorded: false },
            ]
        }

        function test_recordedCallShowsTheNotice(data) {
            const view = callView()
            TestHelper.addCall({ id: 15, state: data.state, outbound: data.outbound, device: "soft",
                                 recorded: data.recorded })
            tryVerify(() => view.currentView && view.currentView.objectName === "CallActive", 5000)
            compare(findNamed(view.currentView, "monitoredBar").visible, data.recorded)
        }

        function test_smallestWindowShowsEveryCallWhole_data() {
            return [
                { tag: "two calls", recorded: false, toasts: 0 },
                { tag: "two calls, a lasting toast", recorded: false, toasts: 1 },
                { tag: "two calls, one monitored", recorded: true, toasts: 0 },
                // Room for the detailed cards without their notes buttons.
                { tag: "two calls in a taller column", recorded: false, toasts: 0, height: 700, detailed: true },
            ]
        }

        // The call column of the smallest window (the whole window above the
        // menu bar and the lasting toasts): each call's card with its buttons
        // lies whole in the list, none runs under the call buttons.
        function test_smallestWindowShowsEveryCallWhole(data) {
            RosterController.showDetails = true
            const view = createTemporaryObject(callViewComponent, root)
            view.width = VesmorTheme.appMiniWidth
            view.height = data.height !== undefined ? data.height
                                                    : VesmorTheme.minAppHeight - VesmorTheme.menubarHeight
                                                      - 35 * data.toasts
            MainFormController.openCallView()
            TestHelper.addCall({ id: 91, state: hold, device: "soft", name: "Bob Kern", number: "251",
                                 recorded: data.recorded })
            TestHelper.addCall({ id: 92, state: busy, device: "soft", name: "Anna Berg", number: "250",
                                 recorded: data.recorded })
            tryVerify(() => view.currentView && view.currentView.objectName === "CallActive", 5000)
            const active = view.currentView
            compare(active.height, view.height)
            const list = findNamed(active, "allCallsList")
            const buttons = findNamed(active, "CallButtons")
            tryVerify(() => list.visible && list.count === 2, 5000)
            waitForRendering(view)
            const cards = Array.from(list.contentItem.children).filter(item => item.objectName === "CallParticipant"
                                                                               && item.visible)
            compare(cards.length, 2)
            const listTop = list.mapToItem(active, 0, 0).y
            const buttonsTop = buttons.mapToItem(active, 0, 0).y
            verify(listTop + list.height <= buttonsTop, "list " + (listTop + list.height) + " buttons " + buttonsTop)
            for (const card of cards) {
                const top = card.mapToItem(active, 0, 0).y
                const bottom = top + card.height
                verify(card.height > 0)
                verify(top >= listTop && bottom <= listTop + list.height,
                       card.call.callDisplayName + ": " + top + ".." + bottom + " in " + listTop + ".."
                       + (listTop + list.height))
                verify(bottom <= buttonsTop, card.call.callDisplayName + " ends at " + bottom + ", buttons at "
                       + buttonsTop)
                compare(findNamed(card, "participantNumber").visible, data.detailed === true)
            }
            RosterController.showDetails = false
        }

        // A held call's card shows the time since the call was connected and
        // goes on counting it.
        function test_heldCardCountsItsTime() {
            const view = callView()
            TestHelper.addCall({ id: 95, state: busy, device: "soft", name: "Anna Berg", number: "250",
                                 startedAgoMs: 5000 })
            TestHelper.addCall({ id: 96, state: hold, device: "soft", name: "Bob Kern", number: "251",
                                 startedAgoMs: 65000 })
            tryVerify(() => view.currentView && view.currentView.objectName === "CallActive", 5000)
            const list = findNamed(view.currentView, "allCallsList")
            tryVerify(() => list.count === 2, 5000)
            const heldCard = () => Array.from(list.contentItem.children).find(
                item => item.objectName === "CallParticipant" && item.call && item.call.id === 96)
            tryVerify(() => heldCard() !== undefined)
            const duration = findNamed(heldCard(), "participantDuration")
            verify(duration.text.startsWith("00:01:0"), duration.text)
            const shown = duration.text
            tryVerify(() => duration.text !== shown, 3000)
            verify(duration.text.startsWith("00:01:"), duration.text)
        }

        // The empty field's cursor stands where the centred placeholder
        // text begins; typed digits are centred with the cursor after them.
        function test_emptyDialFieldCursorAtThePlaceholderStart() {
            const view = callView()
            tryVerify(() => view.currentView && view.currentView.objectName === "NoCallActive", 5000)
            const field = view.currentView.dialpad.textField
            field.text = ""
            const input = field.input
            const placeholder = findNamed(input, "placeholder")
            input.forceActiveFocus()
            tryVerify(() => placeholder.contentWidth > 0 && input.width > placeholder.contentWidth)
            const start = (placeholder.width - placeholder.contentWidth) / 2
            verify(Math.abs(input.cursorRectangle.x - start) <= 2, input.cursorRectangle.x + " vs " + start)
            typeText("5")
            compare(field.text, "5")
            verify(input.cursorRectangle.x > input.width / 2, input.cursorRectangle.x + " of " + input.width)
            verify(input.cursorRectangle.x < input.width / 2 + 30, input.cursorRectangle.x + " of " + input.width)
            field.text = ""
        }

        function contrast(a, b) {
            const lum = c => {
                const f = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
                return 0.2126 * f(c.r) + 0.7152 * f(c.g) + 0.0722 * f(c.b)
            }
            const la = lum(a), lb = lum(b)
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
        }

        // A colour drawn at an opacity over a background.
        function over(c, opacity, background) {
            return Qt.rgba(c.r * opacity + background.r * (1 - opacity), c.g * opacity + background.g * (1 - opacity),
                           c.b * opacity + background.b * (1 - opacity), 1)
        }

        function test_cardButtonsReadOnTheCard_data() {
            return [
                { tag: "light", dark: false },
                { tag: "dark", dark: true },
            ]
        }

        // The labels and glyphs of the running call's buttons read on its
        // green card in both themes; the disabled ones (no chat for an
        // outside number, no transfer on this device) stay readable.
        function test_cardButtonsReadOnTheCard(data) {
            TestHelper.setDarkTheme(data.dark)
            RosterController.showDetails = true
            const view = callView()
            TestHelper.addCall({ id: 97, state: busy, device: "soft", number: "0301234", internal: false })
            tryVerify(() => view.currentView && view.currentView.objectName === "CallActive", 5000)
            const row = findNamed(view.currentView, "AdditionalCallButtons")
            tryVerify(() => row !== null && row.width > 0)
            const card = row.color
            let enabled = 0
            let disabled = 0
            for (const name of ["transfer", "hold", "chat", "details"]) {
                const button = row.button(name)
                verify(button && button.visible, name)
                const label = findNamed(button, "label")
                const glyph = findNamed(button, "icon")
                const shown = c => over(c, button.opacity, card)
                const needed = button.buttonEnabled ? 4.5 : 2
                verify(contrast(shown(label.color), card) >= needed,
                       name + " label " + label.color + " at " + button.opacity + " on " + card)
                verify(contrast(shown(glyph.color), card) >= needed,
                       name + " glyph " + glyph.color + " at " + button.opacity + " on " + card)
                if (button.buttonEnabled)
                    ++enabled
                else
                    ++disabled
            }
            verify(enabled > 0 && disabled > 0, enabled + " enabled, " + disabled + " disabled")
            RosterController.showDetails = false
            TestHelper.setDarkTheme(false)
        }

        // A missed call returns to the view before it, except in the wide
        // layout, which shows the call column beside the other views.
        function test_missedCallGoesBack_data() {
            return [
                { tag: "normal", width: 1000, back: true },
                { tag: "expanded", width: 1300, back: false },
            ]
        }

        function test_missedCallGoesBack(data) {
            MainFormController.width = data.width
            const view = callView()
            TestHelper.addCall({ id: 45, state: ringing, device: "soft" })
            tryVerify(() => view.currentView && view.currentView.objectName === "IncomingCall", 5000)
            const start = spy(MainFormController, "openStart")
            const opened = spy(MainFormController, "openView")
            TestHelper.finishCall(45)
            tryVerify(() => view.currentView && view.currentView.objectName === "NoCallActive", 5000)
            compare(start.count + opened.count > 0, data.back)
            MainFormController.width = 1000
        }

        // A colleague is not transferred to a group: the transfer pad
        // proposes no groups then; the idle pad does.
        function test_transferProposalsHoldNoGroupsForColleagues() {
            TestHelper.addGroup("groups/group-sales", "Salesteam")
            const call = TestHelper.addCall({ id: 93, state: busy, device: "soft", name: "Hugo" })
            const transfer = createTemporaryObject(transferComponent, root, { activePhonecallProxy: call })
            transfer.dialpad.phoneNumber = "salesteam"
            tryVerify(() => transfer.dialpad.proposals.visible)
            compare(transfer.dialpad.proposals.count, 0)
            transfer.destroy()
            TestHelper.clearCalls()
            const view = callView()
            tryVerify(() => view.currentView && view.currentView.objectName === "NoCallActive", 5000)
            view.currentView.dialpad.phoneNumber = "salesteam"
            tryCompare(view.currentView.dialpad.proposals, "count", 1)
            view.currentView.dialpad.phoneNumber = ""
        }

        function test_detailsShowThePhonebookCellForExternalCalls_data() {
            return [
                { tag: "internal", internal: true, shown: false },
                { tag: "external", internal: false, shown: true },
            ]
        }

        function test_detailsShowThePhonebookCellForExternalCalls(data) {
            const call = TestHelper.addCall({ id: 96, state: busy, device: "soft", internal: data.internal })
            const details = createTemporaryObject(detailsComponent, root, { phonecallProxy: call })
            compare(details.showPhonebookCell, data.shown)
            compare(findNamed(details, "deviceValue").text, "soft")
        }

        function test_doorbellMuteStopsTheRingtone() {
            verify(TestHelper.rescan())
            const view = callView()
            TestHelper.addCall({ id: 63, state: ringing, device: "soft", name: "Back door", doorbell: "" })
            tryVerify(() => view.currentView && view.currentView.objectName === "IncomingDoorbellCallView", 5000)
            const mute = findNamed(view.currentView, "muteRingtoneButton")
            verify(mute.visible)
            tryVerify(() => DesktopAudioController.isRinging && mute.buttonEnabled, 10000)
            verify(findNamed(view.currentView, "RingingCall").visible)
            mouseClick(mute)
            tryVerify(() => !DesktopAudioController.isRinging, 5000)
            verify(!mute.buttonEnabled)
        }

        // Enable rules of the call buttons by the state of the active call.
        function test_callButtonsFollowTheGridState_data() {
            return [
                { tag: "busy, one call", calls: [{ id: 21, state: busy, device: "soft" }], grid: "busyState",
                  enabled: { addCall: true, dtmf: true, mute: true, switchDevice: true, conference: false } },
                { tag: "ringing outbound", calls: [{ id: 21, state: ringing, outbound: true, device: "soft" }],
                  grid: "ringingState",
                  enabled: { addCall: false, dtmf: false, mute: false, switchDevice: false, conference: false } },
                { tag: "held", calls: [{ id: 21, state: hold, device: "soft" }], grid: "holdState",
                  enabled: { addCall: true, dtmf: true, mute: true, switchDevice: false } },
                { tag: "two calls", calls: [{ id: 21, state: hold, device: "soft" }, { id: 22, state: busy, device: "soft" }],
                  grid: "busyState", enabled: { addCall: false, switchDevice: false, dtmf: true } },
                { tag: "desk phone without mute", calls: [{ id: 21, state: busy, device: "desk" }], grid: "busyState",
                  enabled: { mute: false, dtmf: true } },
                { tag: "conference", calls: [{ id: 21, state: busy, device: "soft" }, { id: 22, state: busy, device: "soft" }],
                  grid: "conferenceState", enabled: { addCall: false, dtmf: false, mute: true, conference: false } },
            ]
        }

        function test_callButtonsFollowTheGridState(data) {
            const view = callView()
            for (const call of data.calls)
                TestHelper.addCall(call)
            tryVerify(() => view.currentView && view.currentView.objectName === "CallActive", 5000)
            const buttons = findNamed(view.currentView, "CallButtons")
            tryCompare(buttons, "gridState", data.grid)
            for (const name in data.enabled) {
                const button = buttons.button(name)
                verify(button !== null, name)
                compare(button.buttonEnabled, data.enabled[name], name)
            }
        }

        function test_hangupTooltipAndCooldown() {
            const view = callView()
            TestHelper.addCall({ id: 31, state: busy, device: "soft", name: "Dora" })
            tryVerify(() => view.currentView && view.currentView.objectName === "CallActive", 5000)
            const hangup = findNamed(view.currentView, "hangupButton")
            compare(hangup.tooltip, "Hang up 'Dora'")
            verify(hangup.visible)
            mouseClick(hangup)
            compare(TestHelper.events(), ["31:hangup"])
            // Hidden while blocked, back after the cooldown.
            verify(!hangup.visible)
            mouseClick(hangup)
            compare(TestHelper.events().length, 1)
            tryVerify(() => hangup.visible, 5000)
        }

        // Accept only when the call rings on the selected device that can
        // go off-hook; decline whenever the call exists.
        function test_incomingAcceptFollowsTheSelectedDevice_data() {
            return [
                { tag: "on the selected softphone", device: "soft", selected: "soft", accept: true },
                { tag: "on another device", device: "desk", selected: "soft", accept: false },
                { tag: "no device selected", device: "soft", selected: "", accept: false },
            ]
        }

        function test_incomingAcceptFollowsTheSelectedDevice(data) {
            TestHelper.setDevices([softDevice, deskDevice], data.selected)
            const view = callView()
            TestHelper.addCall({ id: 41, state: ringing, device: data.device, name: "Eve" })
            tryVerify(() => view.currentView && view.currentView.objectName === "IncomingCall", 5000)
            const incoming = view.currentView
            compare(incoming.acceptButton.visible, data.accept)
            verify(incoming.declineButton.visible)
            if (data.accept) {
                mouseClick(incoming.acceptButton)
                compare(TestHelper.events(), ["41:accept"])
                // Both buttons wait out the cooldown.
                verify(!incoming.acceptButton.visible && !incoming.declineButton.visible)
                tryVerify(() => incoming.declineButton.visible, 5000)
            }
        }

        function test_holdAndAcceptRules_data() {
            return [
                { tag: "softphone", device: "soft", first: busy, offered: true },
                { tag: "desk phone", device: "desk", first: busy, offered: false },
                { tag: "all ringing", device: "soft", first: ringing, offered: false },
                { tag: "system call involved", device: "soft", first: busy, firstName: "System call", offered: false },
            ]
        }

        function test_holdAndAcceptRules(data) {
            const view = callView()
            TestHelper.addCall({ id: 51, state: data.first, device: data.device, name: data.firstName || "" })
            TestHelper.addCall({ id: 52, state: ringing, device: data.device, name: "Finn" })
            tryVerify(() => view.currentView && view.currentView.objectName === "CallWaitingView", 5000)
            const waiting = view.currentView
            compare(waiting.holdAndAcceptButton.visible, data.offered)
            verify(waiting.declineButton.visible)
            mouseClick(waiting.declineButton)
            compare(TestHelper.events(), [waiting.call.id + ":hangup"])
            // Visible but without effect while blocked.
            verify(waiting.declineButton.visible)
            mouseClick(waiting.declineButton)
            compare(TestHelper.events().length, 1)
        }

        function test_doorbellOpenVideoTakesTheCameraWithItsCredentials_data() {
            return [
                { tag: "camera with credentials", video: "rtsp://door:secret@127.0.0.1:1/stream", enabled: true },
                { tag: "refused address", video: "file:///etc/passwd", enabled: false },
                { tag: "no camera", video: "", enabled: false }
            ]
        }

        // "Open Video" of a ringing doorbell hands the camera's address with
        // its user and password to the video window, as the details do, and
        // stays disabled for an address the video window refuses.
        function test_doorbellOpenVideoTakesTheCameraWithItsCredentials(data) {
            const view = callView()
            TestHelper.addCall({ id: 64, state: ringing, device: "soft", name: "Yard", doorbell: "",
                                 video: data.video })
            tryVerify(() => view.currentView && view.currentView.objectName === "IncomingDoorbellCallView", 5000)
            const button = findNamed(view.currentView, "openVideoButton")
            verify(button.visible)
            compare(button.buttonEnabled, data.enabled)
            const opened = spy(VideoFormController, "openVideoUrl")
            mouseClick(button)
            compare(opened.count, data.enabled ? 1 : 0)
            if (data.enabled) {
                compare(opened.signalArguments[0][0], "Yard")
                compare(opened.signalArguments[0][1], data.video)
            }
        }

        function test_doorbellImageReplacesTheRingingCard() {
            const port = TestHelper.startRequestCatcher()
            const view = callView()
            TestHelper.addCall({ id: 61, state: ringing, device: "soft", name: "Gate",
                                 doorbell: "http://127.0.0.1:" + port + "/still.jpg" })
            tryVerify(() => view.currentView && view.currentView.objectName === "IncomingDoorbellCallView", 5000)
            const doorbell = view.currentView
            tryVerify(() => findNamed(doorbell, "DoorbellStillImage").visible)
            verify(!findNamed(doorbell, "RingingCall").visible)
            tryVerify(() => TestHelper.caughtRequests().length > 0, 5000)
            compare(TestHelper.caughtRequests()[0], "GET /still.jpg HTTP/1.1")
        }

        function test_dialpadAcceptsFirstProposalOrText_data() {
            return [
                { tag: "name", typed: "anna", dialled: ["roster users/user-anna"] },
                { tag: "digits and letters", typed: "a1", dialled: ["a1"] },
                { tag: "no match", typed: "zzzz", dialled: [] },
            ]
        }

        function test_dialpadAcceptsFirstProposalOrText(data) {
            TestHelper.addRosterUser("users/user-anna", "Anna Berg", "250")
            const view = callView()
            tryVerify(() => view.currentView && view.currentView.objectName === "NoCallActive", 5000)
            const idle = view.currentView
            idle.dialpad.phoneNumber = ""
            const input = idle.dialpad.textField.input
            input.forceActiveFocus()
            typeText(data.typed)
            compare(idle.dialpad.phoneNumber, data.typed)
            keyClick(Qt.Key_Return)
            compare(TestHelper.dialled(), data.dialled)
        }

        function test_proposalKeysWrap() {
            TestHelper.addRosterUser("users/user-ann1", "Annika One", "251")
            TestHelper.addRosterUser("users/user-ann2", "Annika Two", "252")
            const view = callView()
            tryVerify(() => view.currentView && view.currentView.objectName === "NoCallActive", 5000)
            const dialpad = view.currentView.dialpad
            dialpad.phoneNumber = ""
            dialpad.textField.input.forceActiveFocus()
            typeText("annika")
            const list = dialpad.proposals
            tryVerify(() => list.visible && list.count === 2)
            keyClick(Qt.Key_Down)
            compare(list.currentIndex, 0)
            keyClick(Qt.Key_Up)
            compare(list.currentIndex, 1)
            keyClick(Qt.Key_Down)
            compare(list.currentIndex, 0)
            keyClick(Qt.Key_Return)
            compare(TestHelper.dialled().length, 1)
        }

        function test_longPressOnZeroGivesPlus() {
            const view = callView()
            tryVerify(() => view.currentView && view.currentView.objectName === "NoCallActive", 5000)
            const idle = view.currentView
            idle.dialpad.phoneNumber = ""
            const zero = findNamed(idle, "numpadKey_0")
            // The grid places its keys before the next frame.
            tryVerify(() => zero.y > 0)
            mousePress(zero)
            tryVerify(() => idle.dialpad.phoneNumber === "+", 5000)
            mouseRelease(zero)
            compare(idle.dialpad.phoneNumber, "+")
            // A quick second press counts as a key of its own.
            mouseClick(zero)
            mouseClick(zero)
            compare(idle.dialpad.phoneNumber, "+00")
        }

        // The formatted line waits 300 ms after the last change.
        function test_formattedLineFollowsAfterAPause() {
            const view = callView()
            tryVerify(() => view.currentView && view.currentView.objectName === "NoCallActive", 5000)
            const field = view.currentView.dialpad.textField
            field.text = ""
            tryCompare(field, "formattedText", "")
            field.text = "030123456"
            compare(field.formattedText, "")
            tryVerify(() => field.formattedText !== "", 5000)
        }

        function test_dtmfSendsEachDigit() {
            const call = TestHelper.addCall({ id: 71, state: busy, device: "soft" })
            const dtmf = createTemporaryObject(dtmfComponent, root, { activePhonecallProxy: call })
            const input = dtmf.textField.input
            input.forceActiveFocus()
            typeText("12#")
            compare(TestHelper.events(), ["71:dtmf 1", "71:dtmf 2", "71:dtmf #"])
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_V, Qt.ControlModifier)
            compare(dtmf.textField.text, "12#")
            compare(TestHelper.events().length, 3)
            const five = findNamed(dtmf, "numpadKey_5")
            tryVerify(() => five.y > 0)
            mouseClick(five)
            compare(TestHelper.events()[3], "71:dtmf 5")
        }

        function test_startButtonRedialsThenDials() {
            TestHelper.setLastOutgoingNumber("0301234")
            const view = callView()
            tryVerify(() => view.currentView && view.currentView.objectName === "NoCallActive", 5000)
            const idle = view.currentView
            idle.dialpad.phoneNumber = ""
            mouseClick(idle.startButton)
            compare(idle.dialpad.phoneNumber, "0301234")
            compare(TestHelper.dialled(), [])
            tryVerify(() => idle.startButton.buttonEnabled, 5000)
            mouseClick(idle.startButton)
            compare(TestHelper.dialled(), ["0301234"])
            compare(idle.dialpad.phoneNumber, "")
        }

        function test_dialWithoutDeviceKeepsTheNumber() {
            TestHelper.setDevices([softDevice], "")
            const view = callView()
            tryVerify(() => view.currentView && view.currentView.objectName === "NoCallActive", 5000)
            const idle = view.currentView
            idle.dialpad.phoneNumber = "555"
            idle.dialpad.acceptNumber()
            compare(idle.dialpad.phoneNumber, "555")
            tryVerify(() => TestHelper.toasts().some(t => t.endsWith("No device selected, can't dial")), 5000)
            compare(TestHelper.dialled(), [])
        }

        function test_dialTextSurvivesViewChanges() {
            const view = callView()
            tryVerify(() => view.currentView && view.currentView.objectName === "NoCallActive", 5000)
            view.currentView.dialpad.phoneNumber = "4711"
            TestHelper.addCall({ id: 81, state: busy, device: "soft" })
            tryVerify(() => view.currentView && view.currentView.objectName === "CallActive", 5000)
            TestHelper.finishCall(81)
            tryVerify(() => view.currentView && view.currentView.objectName === "NoCallActive", 5000)
            compare(view.currentView.dialpad.phoneNumber, "4711")
            view.currentView.dialpad.phoneNumber = ""
        }

        function test_offlineFaxToastReplacesItself() {
            account.faxNumber = "0309999"
            TestHelper.setOnline(false)
            const view = callView()
            tryVerify(() => view.currentView && view.currentView.objectName === "NoCallActive", 5000)
            view.currentView.dialpad.phoneNumber = ""
            const fax = findNamed(view.currentView, "faxButton")
            verify(fax.buttonEnabled)
            mouseClick(fax)
            mouseClick(fax)
            const shown = TestHelper.toasts().filter(t => t === "offlineSendFax:Can not send fax. You're offline")
            compare(shown.length, 1)
            account.faxNumber = ""
        }

        function test_audioRowsAndRdpMode() {
            const view = callView()
            tryVerify(() => view.currentView && view.currentView.objectName === "NoCallActive", 5000)
            verify(TestHelper.rescan())
            const idle = view.currentView
            idle.dialpad.phoneNumber = ""
            tryVerify(() => findNamed(idle, "audioRows").visible, 5000)
            verify(!findNamed(idle, "rdpModeText").visible)
            TestHelper.setRdpMode(true)
            tryVerify(() => findNamed(idle, "rdpModeText").visible)
            verify(!findNamed(idle, "audioRows").visible)
        }

        function test_transferToGroupsStaysOpen_data() {
            return [
                { tag: "group", number: "groups/group-7", event: "91:transferBoth groups/group-7", back: false },
                { tag: "number", number: "0301", event: "91:transfer 0301", back: true },
            ]
        }

        function test_transferToGroupsStaysOpen(data) {
            const call = TestHelper.addCall({ id: 91, state: busy, device: "soft" })
            const opened = spy(MainFormController, "openView")
            const transfer = createTemporaryObject(transferComponent, root, { activePhonecallProxy: call })
            transfer.dialpad.phoneNumber = data.number
            mouseClick(findNamed(transfer, "transferButton"))
            compare(TestHelper.events(), [data.event])
            const backToCall = opened.count > 0 && opened.signalArguments[opened.count - 1][0] === "CallView"
            compare(backToCall, data.back)
            compare(transfer.dialpad.phoneNumber, data.back ? "" : data.number)
        }

        // Names and numbers from the server show as they are, and nothing
        // they hold is fetched.
        function test_outsideTextShowsLiterally_data() {
            return [
                { tag: "incoming", state: ringing, outbound: false, view: "IncomingCall" },
                { tag: "running", state: busy, outbound: false, view: "CallActive" },
                { tag: "forwarded", state: ringing, outbound: false, view: "IncomingCall", forwarded: true },
                { tag: "labelled", state: ringing, outbound: false, view: "IncomingCall", labelled: true },
            ]
        }

        function test_outsideTextShowsLiterally(data) {
            const port = TestHelper.startRequestCatcher()
            const markup = "Alice<img src=\"http://127.0.0.1:" + port + "/p.png\">"
            TestHelper.setRedirection(markup)
            const view = callView()
            TestHelper.addCall(data.forwarded ? { id: 95, state: data.state, device: "soft", name: "Bob", forwarder: markup }
                               : data.labelled ? { id: 95, state: data.state, device: "soft", name: "Bob",
                                                   labels: ["Topic:" + markup, "Skill:5"] }
                               : { id: 95, state: data.state, device: "soft", name: markup, team: markup })
            tryVerify(() => view.currentView && view.currentView.objectName === data.view, 5000)
            const texts = allTexts(view.currentView, [])
            const shown = texts.filter(t => t.visible && t.text.indexOf("<img") >= 0)
            verify(shown.length > 0)
            if (data.forwarded)
                verify(shown.some(t => t.text.endsWith(" " + markup)), "the forwarder's name is not shown")
            if (data.labelled) {
                verify(shown.some(t => t.text === "Topic: " + markup), "the label is not shown")
                verify(texts.some(t => t.visible && t.text === "Skill: 5"), "the second label is not shown")
            }
            for (const text of shown)
                compare(text.textFormat, Text.PlainText, text.objectName + ": " + text.text)
            if (data.view === "CallActive") {
                const hangup = findNamed(view.currentView, "hangupButton")
                compare(hangup.tooltip, "Hang up '" + markup + "'")
                compare(hangup.myTooltip.contentItem.textFormat, Text.PlainText)
            }
            // A control image from the same server proves that requests
            // arrive; the names must not have caused any.
            const control = Qt.createQmlObject("import QtQuick; Image { }", view)
            control.source = "http://127.0.0.1:" + port + "/control.png"
            tryVerify(() => TestHelper.caughtRequests().length > 0, 10000)
            compare(TestHelper.caughtRequests(), ["GET /control.png HTTP/1.1"])
        }

        function test_redirectionRowEscapesTheTarget() {
            const port = TestHelper.startRequestCatcher()
            const markup = "Alice<img src=\"http://127.0.0.1:" + port + "/r.png\">"
            TestHelper.setRedirection(markup)
            const view = callView()
            tryVerify(() => view.currentView && view.currentView.objectName === "NoCallActive", 5000)
            view.currentView.dialpad.phoneNumber = ""
            const row = findNamed(view.currentView, "CallRedirectionInfo")
            tryVerify(() => row.visible)
            verify(row.shownText.indexOf("Alice&lt;img") >= 0, row.shownText)
            verify(row.shownText.indexOf("<img") < 0, row.shownText)
            compare(findNamed(view.currentView, "infoMark").visible, true)
        }

        // The menu's phone button: green with calls, a mark while redirected.
        function test_menuCallButtonFollowsCallsAndRedirection() {
            const button = createTemporaryObject(menuButtonComponent, root)
            compare(button.defaultColor, VesmorTheme.highlightRed)
            const mark = findNamed(button, "infoMark")
            verify(!mark.visible)
            TestHelper.addCall({ id: 97, state: ringing, device: "soft" })
            tryCompare(button, "defaultColor", VesmorTheme.highlightGreen)
            TestHelper.finishCall(97)
            tryCompare(button, "defaultColor", VesmorTheme.highlightRed)
            TestHelper.setRedirection("voicemail")
            tryVerify(() => mark.visible)
        }

        function test_audioSettingsFollowTheSelectedDevice_data() {
            return [
                { tag: "softphone", selected: "soft", warning: false, mic: true, ringtone: true },
                { tag: "external integrated phone", selected: "ext", warning: true, mic: false, ringtone: true },
                { tag: "desk phone", selected: "desk", warning: true, mic: false, ringtone: false },
                { tag: "none", selected: "", warning: false, mic: false, ringtone: false },
            ]
        }

        function test_audioSettingsFollowTheSelectedDevice(data) {
            TestHelper.setDevices([softDevice, deskDevice, "ext:Integrated External Phone:offhook"], data.selected)
            const settings = createTemporaryObject(audioComponent, root)
            compare(findNamed(settings, "softphoneOnlyWarning").visible, data.warning)
            compare(findNamed(settings, "microphoneBox").enabled, data.mic)
            compare(findNamed(settings, "speakerBox").enabled, data.mic)
            compare(findNamed(settings, "ringtoneSpeakerBox").enabled, data.ringtone)
            verify(findNamed(settings, "advancedAudioLink").visible)
            TestHelper.setRdpMode(true)
            verify(!findNamed(settings, "microphoneBox").visible)
            verify(!findNamed(settings, "ringtoneSpeakerBox").visible)
            verify(!findNamed(settings, "advancedAudioLink").visible)
            verify(findNamed(settings, "speakerBox").visible)
        }

        function test_audioDeviceChoiceMovesToTop() {
            verify(TestHelper.rescan())
            const settings = createTemporaryObject(audioComponent, root)
            const box = findNamed(settings, "speakerBox")
            tryVerify(() => box.count >= 2 && DesktopAudioController.speaker !== null, 10000)
            const current = DesktopAudioController.speaker.caption
            compare(box.displayText, current)
            const other = box.textAt(0) === current ? 1 : 0
            const otherCaption = box.textAt(other)
            box.activated(other)
            tryCompare(box, "displayText", otherCaption)
        }

        function test_audioDeviceUnsetReadsNotSetYet() {
            const box = createTemporaryObject(deviceBoxComponent, root, {
                proxyModel: DesktopAudioController.speakersProxy,
                sourceList: DesktopAudioController.speakers, currentDevice: null })
            compare(box.displayText, "Not set yet")
            compare(box.count, DesktopAudioController.speakersProxy.rowCount())
        }

        function test_differentRingtonesSwitch() {
            verify(TestHelper.rescan())
            DesktopAudioController.useDifferentRingtones = false
            const popup = createTemporaryObject(advancedComponent, root)
            popup.open()
            tryVerify(() => popup.opened)
            const single = findNamed(popup.contentItem, "ringtoneChoice")
            const internal = findNamed(popup.contentItem, "internalRingtoneChoice")
            verify(single.visible && !internal.visible)
            const toggle = findNamed(popup.contentItem, "differentRingtonesSwitch")
            verify(toggle.enabled)
            toggle.toggle()
            verify(DesktopAudioController.useDifferentRingtones)
            tryVerify(() => internal.visible && !single.visible)
            for (const kind of ["external", "team", "doorbell"])
                verify(findNamed(popup.contentItem, kind + "RingtoneChoice").visible, kind)
            toggle.toggle()
            verify(!DesktopAudioController.useDifferentRingtones)
            popup.close()
        }

        // The test button is off for the silent tone; closing the popup
        // stops a test that still plays.
        function test_closingTheAdvancedPopupStopsTheTest() {
            verify(TestHelper.rescan())
            const popup = createTemporaryObject(advancedComponent, root)
            popup.open()
            tryVerify(() => popup.opened)
            const choice = findNamed(popup.contentItem, "ringtoneChoice")
            verify(choice !== null)
            DesktopAudioController.ringtoneIndex = 0
            verify(!choice.testButton.enabled)
            DesktopAudioController.ringtoneIndex = 1
            verify(choice.testButton.enabled)
            mouseClick(choice.testButton)
            tryVerify(() => DesktopAudioController.isTestingRingtone, 5000)
            popup.close()
            tryVerify(() => !DesktopAudioController.isTestingRingtone, 5000)
        }

        // A theme chosen while a call view shows changes every colour of it
        // at once: the view switched live draws what the same view built in
        // that theme draws, in both directions.
        function test_liveThemeSwitch_data() {
            const cases = [
                { tag: "idle", calls: [], view: "NoCallActive" },
                { tag: "incoming", calls: [{ id: 61, state: ringing, device: "soft", name: "Anna Berg" }],
                  view: "IncomingCall" },
                { tag: "waiting", calls: [{ id: 61, state: busy, device: "soft", name: "Anna Berg" },
                                          { id: 62, state: ringing, device: "soft", name: "Bob Kern" }],
                  view: "CallWaitingView" },
                { tag: "running", calls: [{ id: 61, state: busy, device: "desk", name: "Anna Berg" }],
                  view: "CallActive" },
                { tag: "outbound ringing", calls: [{ id: 61, state: ringing, outbound: true, device: "soft",
                                                     name: "Anna Berg" }], view: "CallActive" },
                { tag: "on hold", calls: [{ id: 61, state: hold, device: "soft", name: "Anna Berg" }],
                  view: "CallActive" },
                { tag: "two calls", calls: [{ id: 61, state: busy, device: "soft", name: "Anna Berg" },
                                            { id: 62, state: hold, device: "soft", name: "Bob Kern" }],
                  view: "CallActive" },
            ]
            const out = []
            for (const c of cases) {
                for (const dark of [true, false])
                    out.push(Object.assign({}, c, { tag: c.tag + (dark ? ", to dark" : ", to light"), dark: dark }))
            }
            return out
        }

        function test_liveThemeSwitch(data) {
            RosterController.showDetails = true
            TestHelper.setDarkTheme(!data.dark)
            const live = callView()
            for (const call of data.calls)
                TestHelper.addCall(call)
            tryVerify(() => live.currentView && live.currentView.objectName === data.view, 5000)
            waitForRendering(live)
            const before = LiveTheme.colours(live)
            TestHelper.setDarkTheme(data.dark)
            // The same view built in the new theme, loaded by itself: opening
            // the call view would build the live one anew as well.
            const fresh = createTemporaryObject(callViewComponent, root)
            fresh.openView(data.view + ".qml")
            tryVerify(() => fresh.currentView && fresh.currentView.objectName === data.view, 5000)
            waitForRendering(fresh)
            // The newest view took the keyboard focus, which its field marks:
            // compared without it, as both are drawn when another part of
            // the window has it.
            root.forceActiveFocus()
            // Some colours glide to the new theme's: the live view is compared
            // until they are there.
            let wrong = LiveTheme.differences(LiveTheme.colours(live), LiveTheme.colours(fresh))
            for (let waited = 0; wrong.length > 0 && waited < 5000; waited += 50) {
                wait(50)
                wrong = LiveTheme.differences(LiveTheme.colours(live), LiveTheme.colours(fresh))
            }
            compare(wrong.length, 0, wrong.join("\n"))
            const built = LiveTheme.colours(fresh)
            // The walk saw the view: most of its colours are the theme's.
            verify(LiveTheme.count(built) > 10, LiveTheme.count(built))
            verify(LiveTheme.differences(before, built).length > 5,
                   LiveTheme.differences(before, built).length + " of " + LiveTheme.count(built))
            RosterController.showDetails = false
            TestHelper.setDarkTheme(false)
        }

        function test_screenshots() {
            for (const dark of [false, true]) {
                TestHelper.setDarkTheme(dark)
                const suffix = dark ? "-dark" : "-light"
                TestHelper.clearCalls()
                let view = callView()
                tryVerify(() => view.currentView && view.currentView.objectName === "NoCallActive", 5000)
                view.currentView.dialpad.phoneNumber = ""
                waitForRendering(view)
                verify(TestHelper.saveScreenshot(view, "call-idle" + suffix))
                TestHelper.addCall({ id: 101, state: ringing, device: "soft", name: "Anna Berg", number: "250",
                                     startedAgoMs: 42000 })
                tryVerify(() => view.currentView && view.currentView.objectName === "IncomingCall", 5000)
                waitForRendering(view)
                verify(TestHelper.saveScreenshot(view, "call-incoming" + suffix))
                TestHelper.setCallState(101, busy)
                TestHelper.addCall({ id: 102, state: hold, device: "soft", name: "Bob Kern", number: "251",
                                     startedAgoMs: 754000 })
                tryVerify(() => view.currentView && view.currentView.objectName === "CallActive", 5000)
                waitForRendering(view)
                verify(TestHelper.saveScreenshot(view, "call-two-running" + suffix))
                view.destroy()
                TestHelper.clearCalls()
                const settings = createTemporaryObject(audioComponent, root)
                waitForRendering(settings)
                verify(TestHelper.saveScreenshot(settings, "audio-settings" + suffix))
                settings.destroy()
            }
            TestHelper.setDarkTheme(false)
        }
    }
}
