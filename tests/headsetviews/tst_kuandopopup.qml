import QtQuick
import QtQuick.Controls
import QtTest
import "../../view/mainContent/headset" as Headset

Item {
    id: root
    width: 1000
    height: 800

    Component { id: popupComponent; Headset.KuandoPopup { parent: root } }
    SignalSpy { id: headsetSpy }

    TestCase {
        name: "KuandoPopup"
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

        function openPopup(initialState) {
            const popup = createTemporaryObject(popupComponent, root,
                                                { "headset": TestHelper.busylight, "initialState": initialState })
            popup.open()
            tryCompare(popup, "opened", true, 5000)
            return popup
        }

        function cleanup() {
            TestHelper.disable()
        }

        // The test button plays the chosen tone on the busylight and stops
        // it; closing the popup while it plays stops it too.
        function test_playsAndStopsTheTestTone() {
            TestHelper.enable()
            const light = TestHelper.busylight
            compare(TestHelper.lastCommand(), "green")
            // Enabling the busylight is over before the popup opens.
            const popup = openPopup("enablingInProgress")
            compare(popup.contentState, "enablingIsDone")
            const button = findNamed(popup.contentItem, "kuandoTestButton")
            verify(button.visible)
            compare(button.text, "Play")
            mouseClick(button)
            verify(light.ringtonePlaying)
            compare(TestHelper.lastCommand(), "ring(1,2)")
            compare(button.text, "Stop")
            mouseClick(button)
            verify(!light.ringtonePlaying)
            compare(TestHelper.lastCommand(), "green")
            compare(button.text, "Play")

            mouseClick(button)
            verify(light.ringtonePlaying)
            popup.close()
            tryCompare(popup, "opened", false, 5000)
            verify(!light.ringtonePlaying)
            compare(TestHelper.lastCommand(), "green")
        }

        // The lists write the chosen row back; the next test tone uses it.
        function test_choicesWriteBack() {
            TestHelper.enable()
            const light = TestHelper.busylight
            const popup = openPopup("enablingIsDone")
            const tones = findNamed(popup.contentItem, "kuandoRingtoneBox")
            const volumes = findNamed(popup.contentItem, "kuandoVolumeBox")
            compare(tones.count, 11)
            compare(volumes.count, 6)
            compare(tones.currentIndex, 1)
            compare(volumes.currentIndex, 0)
            compare(tones.textAt(0), "NoJingle")
            compare(volumes.textAt(5), "Max")
            tones.currentIndex = 10
            tones.activated(10)
            volumes.currentIndex = 5
            volumes.activated(5)
            compare(light.ringtoneIndex, 10)
            compare(light.ringtoneVolumeIndex, 5)
            compare(TestHelper.setting("kuando~ringtoneIndex"), "10")
            compare(TestHelper.setting("kuando~ringtoneVolumeIndex"), "5")
            mouseClick(findNamed(popup.contentItem, "kuandoTestButton"))
            compare(TestHelper.lastCommand(), "ring(10,6)")
            light.stopRingtone()
            light.ringtoneIndex = 1
            light.ringtoneVolumeIndex = 0
        }

        // Enabling reaches the popup: done, failed (the reason as plain
        // text, "Try again" and "Stop and ignore"), and a disabled busylight
        // closes it.
        function test_followsTheEnabling() {
            const light = TestHelper.busylight
            let popup = openPopup("enablingInProgress")
            compare(popup.contentState, "enablingInProgress")
            verify(!findNamed(popup.contentItem, "kuandoTestButton").visible)
            TestHelper.enable()
            compare(popup.contentState, "enablingIsDone")

            light.enablingFailed("Reason <b>bold</b>", "No <i>access</i>")
            compare(popup.contentState, "enablingFailed")
            const title = findNamed(popup.contentItem, "kuandoTitle")
            compare(title.text, "Reason <b>bold</b>")
            compare(title.textFormat, Text.PlainText)
            compare(findNamed(popup.contentItem, "kuandoExplanation").textFormat, Text.PlainText)
            const ignore = findNamed(popup.contentItem, "kuandoIgnoreButton")
            compare(ignore.text, "Stop and ignore Kuando Busylight in future")

            headsetSpy.clear()
            headsetSpy.target = light
            headsetSpy.signalName = "doConfigure"
            const retry = findNamed(popup.contentItem, "kuandoRetryButton")
            // The buttons have just become visible: wait for their layout.
            waitForItemPolished(retry.parent)
            mouseClick(retry)
            compare(headsetSpy.count, 1)
            compare(popup.contentState, "enablingInProgress")

            light.enablingFailed("Again", "")
            headsetSpy.clear()
            headsetSpy.signalName = "doIgnore"
            mouseClick(ignore)
            compare(headsetSpy.count, 1)
            tryCompare(popup, "opened", false, 5000)

            popup = openPopup("enablingIsDone")
            TestHelper.disable()
            tryCompare(popup, "opened", false, 5000)
        }
    }
}
