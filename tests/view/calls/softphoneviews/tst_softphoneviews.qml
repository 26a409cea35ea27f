import QtQuick
import QtTest
import "../../../../view/vxComponents"

Item {
    id: root
    width: 800
    height: 400

    Component {
        id: errorArea
        ToastArea { width: root.width; model: ToastController.errorToastProxyModel }
    }

    TestCase {
        name: "SoftphoneViews"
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

        function init() {
            ToastController.removeByTag("SipConnectionLost")
            SoftphoneController.report(false, false, false)
        }

        function cleanup() {
            ToastController.removeByTag("SipConnectionLost")
        }

        function toastButton() {
            const area = createTemporaryObject(errorArea, root)
            TestHelper.raiseCustom(3, "Another client has registered the SIP connection",
                                   "vxComponents/SoftphoneUnregisteredToast.qml", "SipConnectionLost")
            tryCompare(area, "count", 1)
            tryVerify(() => area.itemAtIndex(0) !== null && area.itemAtIndex(0).item !== null)
            let button = null
            tryVerify(() => (button = findNamed(area.itemAtIndex(0).item, "softphoneReconnectButton")) !== null)
            return button
        }

        function test_buttonTextFollowsTheRegistration_data() {
            return [
                { tag: "another client holds it", r: true, t: false, e: false, text: "Answer incoming calls here" },
                { tag: "registration error", r: true, t: false, e: true, text: "Reconnect now" },
                { tag: "this client", r: false, t: true, e: false, text: "Reconnect now" },
            ]
        }

        function test_buttonTextFollowsTheRegistration(data) {
            const button = toastButton()
            SoftphoneController.report(data.r, data.t, data.e)
            compare(button.text, data.text)
        }

        // One check per click; the button stays disabled for 3 s after it.
        function test_clickLocksTheButton() {
            const button = toastButton()
            let unlock = null
            for (let i = 0; i < button.resources.length; ++i) {
                if (button.resources[i].objectName === "softphoneReconnectTimer")
                    unlock = button.resources[i]
            }
            verify(unlock)
            const before = SoftphoneController.checks
            verify(button.enabled)
            button.clicked()
            compare(SoftphoneController.checks, before + 1)
            verify(!button.enabled)
            verify(unlock.running)
            compare(unlock.interval, 3000)
            // The three seconds are the timer's; it runs out sooner here.
            unlock.interval = 100
            verify(!button.enabled)
            tryVerify(() => button.enabled, 8000)
            button.clicked()
            compare(SoftphoneController.checks, before + 2)
        }

        function test_popupClosesOnceRegistered() {
            const component = Qt.createComponent("../../../../view/vxComponents/SipConnectionLostToastPopup.qml")
            compare(component.status, Component.Ready, component.errorString())
            const popup = createTemporaryObject(component, root)
            popup.open()
            tryVerify(() => popup.opened)
            const button = findNamed(popup.contentItem, "softphoneReconnectButton")
            verify(button !== null)
            compare(button.text, "Answer incoming calls here")
            SoftphoneController.report(false, true, false)
            verify(popup.visible)
            compare(button.text, "Reconnect now")
            SoftphoneController.report(true, false, false)
            tryVerify(() => !popup.visible)
        }
    }
}
