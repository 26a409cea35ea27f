import QtQuick
import QtTest
import "../../../view/vxComponents"

Item {
    id: root
    width: 800
    height: 400

    Component {
        id: infoArea
        ToastArea { width: root.width; model: ToastController.infoToastProxyModel }
    }
    Component {
        id: infiniteArea
        ToastArea { width: root.width; model: ToastController.infiniteToastProxyModel }
    }
    Component {
        id: criticalArea
        ToastArea { width: root.width; model: ToastController.criticalToastProxyModel }
    }
    Component {
        id: errorArea
        ToastArea { width: root.width; model: ToastController.errorToastProxyModel }
    }

    TestCase {
        name: "ToastViews"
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

        function init() { TestHelper.clearToasts() }

        // The bar of the area's first row, once the area has laid it out.
        function firstBar(area) {
            tryVerify(() => area.itemAtIndex(0) !== null && area.itemAtIndex(0).item !== null)
            return area.itemAtIndex(0).item
        }

        function test_expiryCountsFromTheLoadedComponent() {
            TestHelper.raise(2, "later", 300)
            wait(500)
            compare(TestHelper.toastCount(), 1)
            const area = createTemporaryObject(infoArea, root)
            tryCompare(area, "count", 1)
            wait(100)
            compare(TestHelper.toastCount(), 1)
            tryVerify(() => TestHelper.toastCount() === 0, 1000)
        }

        function test_zeroAndNegativeIntervalsExpireAtOnce_data() {
            return [{ tag: "zero", interval: 0 }, { tag: "negative", interval: -5 }]
        }

        function test_zeroAndNegativeIntervalsExpireAtOnce(data) {
            const area = createTemporaryObject(infoArea, root)
            TestHelper.raise(0, "gone", data.interval)
            tryVerify(() => TestHelper.toastCount() === 0, 500)
        }

        function test_lastingToastHasACloseButton() {
            const area = createTemporaryObject(infiniteArea, root)
            TestHelper.raise(2, "stays", -1)
            tryCompare(area, "count", 1)
            const bar = firstBar(area)
            const close = findNamed(bar, "closeButton")
            verify(close.visible)
            verify(Qt.colorEqual(bar.color, "#fbbe2f"))
            wait(300)
            compare(TestHelper.toastCount(), 1)
            mouseClick(close)
            tryVerify(() => TestHelper.toastCount() === 0)
        }

        function test_errorToastStaysAndHasWhiteText() {
            const area = createTemporaryObject(errorArea, root)
            TestHelper.raise(3, "broken", 100)
            tryCompare(area, "count", 1)
            const bar = firstBar(area)
            verify(findNamed(bar, "closeButton") === null)
            verify(Qt.colorEqual(findNamed(bar, "toastText").color, VesmorTheme.text3))
            wait(300)
            compare(TestHelper.toastCount(), 1)
        }

        function test_debugModeToastLastsWhileTheModeIsOn() {
            const area = createTemporaryObject(errorArea, root)
            TestHelper.setServerDebugMode(true)
            tryCompare(area, "count", 1)
            const bar = firstBar(area)
            compare(findNamed(bar, "toastText").text, "Debug mode is active")
            compare(bar.detailsPopupPath, "vxComponents/DebugModeToastPopup.qml")
            verify(UILoader.resourceExists("view/" + bar.detailsPopupPath))
            // Persistent: an account reset keeps it.
            TestHelper.clearToasts()
            wait(100)
            compare(area.count, 1)
            TestHelper.setServerDebugMode(false)
            tryCompare(area, "count", 0)
        }

        // The connection's own components: a persistent bar that only code
        // removes, in the area of its type.
        function test_connectionToastsStayUntilRemoved_data() {
            return [
                { tag: "offline", type: 3, area: errorArea, path: "vxComponents/OfflineToast.qml",
                  toastTag: "connectionOfflineError", message: "You appear to be offline" },
                { tag: "connection error", type: 4, area: criticalArea, path: "vxComponents/ConnectionErrorToast.qml",
                  toastTag: "ConnectionError", message: "Server instance not available" }
            ]
        }

        function test_connectionToastsStayUntilRemoved(data) {
            const area = createTemporaryObject(data.area, root)
            TestHelper.raiseCustom(data.type, data.message, data.path, data.toastTag)
            tryCompare(area, "count", 1)
            const bar = firstBar(area)
            compare(findNamed(bar, "toastText").text, data.message)
            verify(findNamed(bar, "closeButton") === null)
            TestHelper.clearToasts()
            wait(300)
            compare(area.count, 1)
            ToastController.removeByTag(data.toastTag)
            tryCompare(area, "count", 0)
        }

        function test_restartToastOffersRestartAndClose() {
            const area = createTemporaryObject(infiniteArea, root)
            TestHelper.addRestartToast("Restart to apply")
            tryCompare(area, "count", 1)
            const bar = firstBar(area)
            verify(findNamed(bar, "restartLink").visible)
            compare(bar.detailsPopupPath, "vxComponents/RestartToastPopup.qml")
            mouseClick(findNamed(bar, "closeButton"))
            tryVerify(() => TestHelper.toastCount() === 0)
        }

        // The new-device offer: "Yes" takes the devices, "No" declines;
        // either closes the offer.
        function test_audioDeviceOfferAnswers_data() {
            return [
                { tag: "yes", link: "audioDeviceYes", answer: "yes" },
                { tag: "no", link: "audioDeviceNo", answer: "no" },
            ]
        }

        function test_audioDeviceOfferAnswers(data) {
            const area = createTemporaryObject(infiniteArea, root)
            const before = TestHelper.deviceAnswers().length
            TestHelper.raiseAudioDeviceToast("New audio device added: Usb, do you want to use it")
            tryCompare(area, "count", 1)
            const bar = firstBar(area)
            const link = findNamed(bar, data.link)
            verify(link !== null)
            mouseClick(link)
            tryVerify(() => TestHelper.toastCount() === 0)
            const answers = TestHelper.deviceAnswers()
            compare(answers.length, before + 1)
            compare(answers[answers.length - 1], data.answer)
        }

        function test_longTextMovesLeftOfTheButtons() {
            const area = createTemporaryObject(infiniteArea, root)
            TestHelper.raise(1, "short", -1)
            tryCompare(area, "count", 1)
            const label = findNamed(firstBar(area), "toastText")
            compare(label.horizontalAlignment, Text.AlignHCenter)
            area.destroy()
            TestHelper.clearToasts()
            // Longer than the two lines a toast takes.
            TestHelper.raise(1, "a very long message ".repeat(24), -1)
            const longArea = createTemporaryObject(infiniteArea, root)
            const longLabel = findNamed(firstBar(longArea), "toastText")
            compare(longLabel.horizontalAlignment, Text.AlignLeft)
            compare(longLabel.lineCount, 2)
            verify(longLabel.truncated)
        }
    }
}
