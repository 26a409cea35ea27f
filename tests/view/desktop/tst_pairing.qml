import QtQuick
import QtTest
import "../../../view/mainContent/settings/pairing" as Pairing

Item {
    id: root
    width: 1000
    height: 700

    readonly property string qrImage: "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAAAAAA6fptVAAAACklEQVR4nGNgAAAAAgABSK+kcQAAAABJRU5ErkJggg=="

    // The countdown is stepped by the test: its timer would need an hour.
    Component { id: pairingComponent; Pairing.PairingView { tickInterval: 3600000 } }
    Component { id: unpairComponent; Pairing.UnpairRequest { } }

    TestCase {
        name: "Pairing"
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

        function init() { PairDeviceController.reset() }

        function openPairing(device) {
            const view = createTemporaryObject(pairingComponent, root, { deviceName: device })
            view.open()
            tryVerify(() => view.opened)
            tryCompare(PairDeviceController, "requests", [device])
            return view
        }

        function test_codeIsRenewedWhenAMinuteIsLeft() {
            const view = openPairing("mobile-1")
            const image = findNamed(view.contentItem, "qrImage")
            const regenerate = findNamed(view.contentItem, "regenerateButton")
            verify(!image.visible)

            PairDeviceController.answer(root.qrImage, 62)
            compare(view.countdown, 62)
            verify(view.counting)
            compare(findNamed(view.contentItem, "validText").text, "Still 1:02 minutes valid")
            compare(String(image.source), root.qrImage)
            verify(image.visible)
            verify(!regenerate.enabled)

            view.tick()
            compare(view.countdown, 61)
            compare(view.validText, "Still 1:01 minutes valid")
            verify(regenerate.enabled)

            // A minute left: a fresh code for the same device, the text stays.
            view.tick()
            compare(view.countdown, 60)
            compare(PairDeviceController.requests, ["mobile-1", "mobile-1"])
            compare(view.validText, "Still 1:01 minutes valid")

            // The new answer starts the countdown over.
            PairDeviceController.answer(root.qrImage, 62)
            compare(view.countdown, 62)
            compare(view.validText, "Still 1:02 minutes valid")

            view.tick()
            mouseClick(regenerate)
            compare(PairDeviceController.requests, ["mobile-1", "mobile-1", "mobile-1"])
        }

        function test_shortLifetimeIsNeverRenewed() {
            const view = openPairing("mobile-1")
            PairDeviceController.answer(root.qrImage, 60)
            view.tick()
            compare(view.countdown, 59)
            compare(view.validText, "Still 0:59 minutes valid")
            compare(PairDeviceController.requests.length, 1)

            // Run out: the code disappears, the countdown stops at 0.
            PairDeviceController.answer(root.qrImage, 2)
            view.tick()
            view.tick()
            compare(view.countdown, 0)
            verify(!view.counting)
            verify(!findNamed(view.contentItem, "qrImage").visible)
            compare(view.validText, "Still 0:00 minutes valid")
        }

        function test_onlySecureImageAddressesAreLoaded_data() {
            return [
                { tag: "https", code: "https://127.0.0.1:1/qr.png", shown: true },
                { tag: "inline image", code: root.qrImage, shown: true },
                { tag: "http", code: "http://127.0.0.1:1/qr.png", shown: false },
                { tag: "local file", code: "file:///etc/hostname", shown: false },
                { tag: "resource", code: "qrc:/icon/vesmor.png", shown: false },
                { tag: "empty", code: "", shown: false }
            ]
        }

        function test_onlySecureImageAddressesAreLoaded(data) {
            const view = openPairing("mobile-1")
            PairDeviceController.answer(data.code, 120)
            const image = findNamed(view.contentItem, "qrImage")
            compare(String(image.source), data.shown ? data.code : "")
            // The countdown runs either way.
            compare(view.countdown, 120)
        }

        function test_failureClosesWithAWarning() {
            const view = openPairing("mobile-1")
            const toasts = TestHelper.toastCount()
            PairDeviceController.fail("busy")
            tryVerify(() => !view.visible)
            compare(TestHelper.toastCount(), toasts + 1)
        }

        function test_pairingDoneShowsTheDonePageUntilClosed() {
            const view = openPairing("mobile-1")
            PairDeviceController.answer(root.qrImage, 120)
            const info = findNamed(view.contentItem, "infoPage")
            const done = findNamed(view.contentItem, "donePage")
            verify(info.visible)
            verify(!done.visible)

            PairDeviceController.pairingDone()
            verify(!info.visible)
            verify(done.visible)

            mouseClick(findNamed(view.contentItem, "doneButton"))
            tryVerify(() => !view.visible)
            verify(!view.counting)
            verify(!view.done)
            compare(PairDeviceController.requests.length, 1)

            // Opened again: the information page asks for a new code.
            view.open()
            tryCompare(PairDeviceController, "requests", ["mobile-1", "mobile-1"])
            verify(findNamed(view.contentItem, "infoPage").visible)
        }

        function test_unpairAsksFirst_data() {
            return [
                { tag: "yes", device: "mobile-1", button: "yesButton", sent: ["mobile-1"], closes: true },
                { tag: "no", device: "mobile-1", button: "noButton", sent: [], closes: true },
                { tag: "yes without a device", device: "", button: "yesButton", sent: [], closes: false }
            ]
        }

        function test_unpairAsksFirst(data) {
            const view = createTemporaryObject(unpairComponent, root, { deviceName: data.device })
            view.open()
            tryVerify(() => view.opened)
            compare(findNamed(view.contentItem, "question").text, "Do you really want to unpair this device?")
            mouseClick(findNamed(view.contentItem, data.button))
            compare(PairDeviceController.unpaired, data.sent)
            if (data.closes)
                tryVerify(() => !view.visible)
            else
                verify(view.opened)
        }
    }
}
