import QtQuick
import QtTest
import "../../../../view/call"
import "../../../../view/vxComponents"

Item {
    id: root
    width: 420
    height: 700

    // The softphone's SIP calls when the first call was listed, while a
    // case watches for it (-2 otherwise).
    property int sipCallsWhenListed: -2

    Connections {
        target: account.calls
        function onCallsCountChanged() {
            if (root.sipCallsWhenListed === -1 && account.calls.callsCount > 0)
                root.sipCallsWhenListed = TestHelper.sipCalls()
        }
    }

    Component { id: callViewComponent; CallView { width: root.width; height: root.height } }
    Component { id: errorArea; ToastArea { width: root.width; model: ToastController.errorToastProxyModel } }

    TestCase {
        id: test
        name: "SoftphoneCallViews"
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

        function init() {
            verify(TestHelper.endEverything(), "the calls of the last case did not end")
            tryVerify(() => TestHelper.registered(), 60000, "the softphone is not registered")
            TestHelper.clearRequests()
            tryVerify(() => !MainFormController.callButtonsBlocked, 10000)
        }

        function cleanup() {
            TestHelper.endEverything()
            TestHelper.otherClientLeaves()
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
            tryVerify(() => shown(view) === name, 30000, "shown: " + shown(view) + ", expected " + name)
            return view.currentView
        }

        function hangUpInTheView(view) {
            waitForView(view, "CallActive")
            // Looked up anew until it can be pressed: the call view is built
            // again when the dial's temporary call gives way to the server's,
            // and the buttons are back after their cooldown.
            let hangup = null
            tryVerify(() => shown(view) === "CallActive"
                            && (hangup = findNamed(view.currentView, "hangupButton")) !== null
                            && hangup.visible && hangup.enabled,
                      10000, "no hang-up button to press in " + shown(view))
            mouseClick(hangup)
        }

        // The peer's call rings in the view; it is accepted there and hung up
        // there or by the peer, or declined there. The softphone's SIP call
        // follows what the view asked of the server, and the peer hears the
        // softphone while they talk.
        function test_incomingCallFromThePeer_data() {
            return [
                { tag: "accepted, hung up in the view", accept: true, end: "view" },
                { tag: "accepted, hung up by the peer", accept: true, end: "peer" },
                { tag: "declined in the view", accept: false, end: "view" },
            ]
        }

        function test_incomingCallFromThePeer(data) {
            const view = callView()
            const calls = TestHelper.pbxCalls()
            const connected = TestHelper.peerLogged("LinphoneCallStreamsRunning")
            const ended = TestHelper.peerLogged("LinphoneCallReleased")
            TestHelper.peerRecords()
            TestHelper.peerCalls()
            tryVerify(() => TestHelper.pbxCalls() === calls + 1, 30000, "the call did not reach the softphone")
            const id = TestHelper.pbxLastCallId()
            verify(!TestHelper.pbxLastOutbound())
            const incoming = waitForView(view, "IncomingCall")
            compare(TestHelper.listedCallId(), id)
            // The softphone rings: its SIP call waits for the off-hook.
            tryVerify(() => TestHelper.sipCalls() === 1, 20000)
            verify(!TestHelper.sipCallConnected())
            tryVerify(() => incoming.acceptButton.visible && incoming.declineButton.visible, 10000)
            let expected = []
            if (data.accept) {
                mouseClick(incoming.acceptButton)
                waitForView(view, "CallActive")
                tryVerify(() => TestHelper.sipCallConnected(), 30000, "the softphone did not take the call")
                tryVerify(() => TestHelper.peerLogged("LinphoneCallStreamsRunning") > connected, 30000)
                verify(TestHelper.peerLogged("Negotiated media encryption is LinphoneMediaEncryptionSRTP") > 0)
                tryVerify(() => TestHelper.pbxLastState() === "busy", 20000)
                compare(TestHelper.commandAnswers(), ["success"])
                expected.push("offhook CHANNEL 1")
                // A second of the softphone's sound at the peer.
                tryVerify(() => TestHelper.heardBytes() > 32000, 30000, "the peer records nothing")
                if (data.end === "view") {
                    hangUpInTheView(view)
                    expected.push("hangup " + id)
                } else {
                    TestHelper.peerHangsUp()
                }
            } else {
                mouseClick(incoming.declineButton)
                expected.push("hangup " + id)
            }
            tryVerify(() => TestHelper.peerLogged("LinphoneCallReleased") > ended, 30000, "the peer's call did not end")
            tryVerify(() => TestHelper.idle(), 30000, "the calls did not end")
            waitForView(view, "NoCallActive")
            compare(TestHelper.requests(), expected)
            if (data.accept)
                verify(TestHelper.heardLevel() > 500, "the peer heard " + TestHelper.heardLevel())
        }

        // A number dialled in the view goes to the server, which has the
        // softphone dial it; the call shows until the peer answers, runs,
        // and ends when hung up in the view. The softphone dials before the
        // call's views are built.
        function test_outgoingCallDialledFromTheView() {
            const view = callView()
            const idleView = view.currentView
            const calls = TestHelper.pbxCalls()
            const rung = TestHelper.peerLogged("LinphoneCallIncomingReceived")
            const ended = TestHelper.peerLogged("LinphoneCallReleased")
            idleView.dialpad.phoneNumber = TestHelper.peerNumber()
            tryVerify(() => idleView.startButton.buttonEnabled, 10000)
            root.sipCallsWhenListed = -1
            mouseClick(idleView.startButton)
            tryVerify(() => TestHelper.peerLogged("LinphoneCallIncomingReceived") > rung, 30000,
                      "the softphone did not dial the peer")
            tryVerify(() => TestHelper.pbxCalls() === calls + 1, 30000)
            verify(TestHelper.pbxLastOutbound())
            const id = TestHelper.pbxLastCallId()
            waitForView(view, "CallActive")
            compare(root.sipCallsWhenListed, 1, "the call was listed before the softphone dialled")
            root.sipCallsWhenListed = -2
            // The dial's temporary call became the server's call.
            tryVerify(() => TestHelper.listedCallId() === id, 20000, "listed: " + TestHelper.listedCallId())
            verify(!TestHelper.sipCallConnected())
            TestHelper.peerAnswers()
            tryVerify(() => TestHelper.sipCallConnected(), 30000, "the call did not connect")
            tryVerify(() => TestHelper.pbxLastState() === "busy", 20000)
            compare(TestHelper.commandAnswers(), ["success"])
            hangUpInTheView(view)
            tryVerify(() => TestHelper.peerLogged("LinphoneCallReleased") > ended, 30000, "the peer's call did not end")
            tryVerify(() => TestHelper.idle(), 30000, "the calls did not end")
            waitForView(view, "NoCallActive")
            compare(TestHelper.requests(), ["dial " + TestHelper.peerNumber() + " soft", "hangup " + id])
        }

        // Another client takes the softphone's registration: the toast says
        // so and offers to answer calls here; its button registers this
        // client again, and the toast goes once the server names it the
        // holder again.
        function test_registrationTakenByAnotherClient() {
            const area = createTemporaryObject(errorArea, root)
            tryVerify(() => SoftphoneController.sipRegistered && SoftphoneController.thisClientRegistered, 30000)
            compare(area.count, 0)
            const announced = TestHelper.registrations().length
            verify(TestHelper.otherClientRegisters(), "the other client did not register")
            tryVerify(() => TestHelper.registrations().length > announced, 30000)
            verify(TestHelper.registrations()[announced] !== TestHelper.ownUserAgent())
            tryVerify(() => !SoftphoneController.thisClientRegistered, 30000)
            tryCompare(area, "count", 1, 10000)
            let button = null
            tryVerify(() => area.itemAtIndex(0) !== null && area.itemAtIndex(0).item !== null
                            && (button = findNamed(area.itemAtIndex(0).item, "softphoneReconnectButton")) !== null,
                      10000, "the toast has no button")
            compare(button.text, "Answer incoming calls here")
            tryVerify(() => button.visible && button.enabled, 10000)
            mouseClick(button)
            verify(!button.enabled)
            tryVerify(() => TestHelper.registrations().length > announced + 1
                            && TestHelper.registrations()[TestHelper.registrations().length - 1]
                               === TestHelper.ownUserAgent(), 30000, "the softphone did not register again")
            tryVerify(() => SoftphoneController.sipRegistered && SoftphoneController.thisClientRegistered, 30000)
            tryCompare(area, "count", 0, 10000)
        }
    }
}
