import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtTest
import net.vesmor.theme
import "../../support/livetheme.js" as LiveTheme
import "../../../view/mainContent/headset" as Headset
import "../../../view/vxComponents" as Components
import "../../support/realpress.js" as RealPress

Item {
    id: root
    width: 1000
    height: 800
    // As the main form, whose window the popup takes the controls' style from.
    Universal.theme: VesmorTheme.theme === Vesmor.Light ? Universal.Light : Universal.Dark

    Rectangle {
        anchors.fill: parent
        color: VesmorTheme.background1
    }

    Component {
        id: popupComponent
        Headset.KuandoPopup { parent: root; Universal.theme: root.Universal.theme }
    }
    SignalSpy { id: headsetSpy }
    Component {
        id: toastAreaComponent
        Components.ToastArea { y: root.height - height; width: root.width; model: ToastController.infiniteToastProxyModel }
    }

    // Where the main window opens the popups the views ask the main form
    // controller for. Only for the tests that go through it.
    property bool hostPopups: false
    Loader {
        id: popupHost
        Connections {
            target: MainFormController
            function onOpenPopup(path, options, callback) {
                if (!root.hostPopups)
                    return
                if (popupHost.item)
                    popupHost.item.close()
                popupHost.setSource("../../../view/" + path, options)
                if (popupHost.item) {
                    popupHost.item.parent = root
                    popupHost.item.open()
                }
            }
        }
    }

    TestCase {
        id: test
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

        // Every case leaves the window's busylight as it found it, also
        // one that failed half-way.
        function cleanup() {
            TestHelper.disable()
            TestHelper.setDarkTheme(false)
            releaseWindowBusylight()
        }

        function test_textsReadOnThePopup_data() {
            const rows = []
            for (const state of ["enablingInProgress", "enablingIsDone", "enablingFailed"]) {
                rows.push({ tag: state + ", dark", state: state, built: true })
                rows.push({ tag: state + ", switched to dark", state: state, built: false })
            }
            return rows
        }

        // Each state's texts read on the popup in the dark theme, also after
        // a switch while it shows (the light theme's as QML's black would).
        function test_textsReadOnThePopup(data) {
            TestHelper.setDarkTheme(data.built)
            if (data.state === "enablingIsDone")
                TestHelper.enable()
            const popup = openPopup(data.state === "enablingIsDone" ? "enablingInProgress" : data.state)
            if (data.state === "enablingFailed") {
                popup.reason = "Access to the busylight denied"
                popup.explanation = "Add yourself to the group that may use the device."
            }
            compare(popup.contentState, data.state)
            TestHelper.setDarkTheme(true)
            const tree = popup.contentItem.parent
            const wrong = LiveTheme.lowContrastSettled([{ item: tree }], 2, VesmorTheme.background1, wait)
            verify(LiveTheme.textCount(tree) >= 2, LiveTheme.textCount(tree) + " texts")
            verify(wrong.length === 0, wrong.join("\n"))
        }

        // A busylight plugged in for the first time raises its toast; its
        // "Configure", clicked, enables the window's busylight and opens its
        // popup, whose test button plays the tone on the light and stops it.
        // "Ignore" in the audio settings then lets it go.
        function test_plugInToastConfiguresByClick() {
            const area = createTemporaryObject(toastAreaComponent, root)
            const light = HeadsetController.kuando
            root.hostPopups = true
            TestHelper.plugBusylight(true)
            let configure = null
            tryVerify(() => {
                for (let i = 0; i < area.count; ++i) {
                    const bar = area.itemAtIndex(i) ? area.itemAtIndex(i).item : null
                    if (bar && bar.text === "New Kuando Busylight detected")
                        configure = findNamed(bar, "configureButton")
                }
                return configure !== null
            }, 20000, "the toast shows")
            RealPress.click(test, root.Window.contentItem, configure, "Configure")
            tryVerify(() => popupHost.item !== null && popupHost.item.opened, 20000, "the popup opens")
            const popup = popupHost.item
            compare(popup.headset, light)
            tryCompare(light, "enabled", true, 20000)
            tryCompare(popup, "contentState", "enablingIsDone", 20000)
            const button = findNamed(popup.contentItem, "kuandoTestButton")
            waitForItemPolished(button.parent)
            RealPress.click(test, root.Window.contentItem, button, "Play")
            tryVerify(() => light.ringtonePlaying, 20000, "the tone plays")
            compare(TestHelper.lastCommand(), "ring(1,2)")
            RealPress.click(test, root.Window.contentItem, button, "Stop")
            tryVerify(() => !light.ringtonePlaying, 20000, "the tone stops")
            compare(TestHelper.lastCommand(), "green")
            popup.close()
            light.enabledState = 1
            tryCompare(light, "enabled", false, 20000)
            compare(TestHelper.setting("headset~10171"), "ignore")
        }

        // The window's busylight set to Ignore with its device plugged in or
        // not, and the checks that follow have run.
        function ignoreWindowBusylight(plugged) {
            const light = HeadsetController.kuando
            TestHelper.plugBusylight(false)
            tryVerify(() => TestHelper.busylightSettled(false), 20000, "the busylight is gone")
            light.enabledState = 1
            tryCompare(light, "enabled", false, 20000)
            compare(TestHelper.setting("headset~10171"), "ignore")
            if (plugged) {
                TestHelper.plugBusylight(true)
                tryVerify(() => TestHelper.busylightSettled(true), 20000, "the busylight is seen")
            }
            verify(!light.enabled)
            compare(TestHelper.toastCount("KuandoToast"), 0)
        }

        // Back to the start: Auto with no stored choice, nothing plugged in.
        function releaseWindowBusylight() {
            root.hostPopups = false
            popupHost.source = ""
            ignoreWindowBusylight(false)
            HeadsetController.kuando.enabledState = 0
            tryVerify(() => TestHelper.busylightSettled(false), 20000, "the presence check has run")
            verify(!HeadsetController.kuando.enabled)
            compare(TestHelper.setting("headset~10171"), "")
        }

        // The failure toast's bar in the area, or null.
        function failedToast(area) {
            for (let i = 0; i < area.count; ++i) {
                const bar = area.itemAtIndex(i) ? area.itemAtIndex(i).item : null
                if (bar && bar.text === "Kuando Busylight headset support is disabled, it's not possible to enable it")
                    return bar
            }
            return null
        }

        function failedToastButton(area, name) {
            const bar = failedToast(area)
            return bar ? findNamed(bar, name) : null
        }

        // An ignored busylight with its device there refuses to start; the
        // failure toast's "Configure", clicked, opens the busylight's popup
        // and the presence check enables it, which stores "auto" and takes
        // the failure toast away, with no new offer of the busylight.
        function test_failedToastConfiguresByClick() {
            // Error toasts have an area of their own at the top, as in the main
            // form.
            const area = createTemporaryObject(toastAreaComponent, root,
                                               { "model": ToastController.errorToastProxyModel, "y": 0 })
            const light = HeadsetController.kuando
            ignoreWindowBusylight(true)
            root.hostPopups = true
            TestHelper.enableWindowBusylight()
            compare(TestHelper.toastCount("HeadsetEnablingFailed"), 1)
            RealPress.click(test, root.Window.contentItem, () => failedToastButton(area, "configureButton"),
                            "Configure")
            tryVerify(() => popupHost.item !== null && popupHost.item.opened, 20000, "the popup opens")
            const popup = popupHost.item
            compare(popup.objectName, "KuandoPopup")
            compare(popup.headset, light)
            tryCompare(light, "enabled", true, 20000)
            tryCompare(popup, "contentState", "enablingIsDone", 20000)
            compare(light.enabledState, 0)
            compare(TestHelper.setting("headset~10171"), "auto")
            tryVerify(() => failedToast(area) === null, 20000, "the failure toast goes")
            compare(TestHelper.toastCount("HeadsetEnablingFailed"), 0)
            compare(TestHelper.toastCount("KuandoToast"), 0)
            RealPress.click(test, root.Window.contentItem, findNamed(popup.contentItem, "kuandoCloseButton"), "Close")
            tryCompare(popup, "opened", false, 5000)
        }

        // Without its device the busylight stays off after "Configure" and
        // the failure toast stays; its "Ignore Kuando Busylight", clicked,
        // stores the choice and removes the toast, and a busylight plugged in
        // later is neither enabled nor offered.
        function test_failedToastIgnoresByClick() {
            // Error toasts have an area of their own at the top, as in the main
            // form.
            const area = createTemporaryObject(toastAreaComponent, root,
                                               { "model": ToastController.errorToastProxyModel, "y": 0 })
            const light = HeadsetController.kuando
            ignoreWindowBusylight(false)
            root.hostPopups = true
            TestHelper.enableWindowBusylight()
            RealPress.click(test, root.Window.contentItem, () => failedToastButton(area, "configureButton"),
                            "Configure")
            tryVerify(() => popupHost.item !== null && popupHost.item.opened, 20000, "the popup opens")
            const popup = popupHost.item
            compare(light.enabledState, 0)
            tryVerify(() => TestHelper.busylightSettled(false), 20000, "the presence check has run")
            verify(!light.enabled)
            compare(TestHelper.toastCount("HeadsetEnablingFailed"), 1)
            RealPress.click(test, root.Window.contentItem, findNamed(popup.contentItem, "kuandoCloseButton"), "Close")
            tryCompare(popup, "opened", false, 5000)
            const ignore = () => failedToastButton(area, "ignoreButton")
            tryVerify(() => ignore() !== null, 20000, "the failure toast shows")
            compare(ignore().text, "Ignore Kuando Busylight")
            RealPress.click(test, root.Window.contentItem, ignore, "Ignore Kuando Busylight")
            tryVerify(() => failedToast(area) === null, 20000, "the failure toast goes")
            compare(TestHelper.toastCount("HeadsetEnablingFailed"), 0)
            compare(light.enabledState, 1)
            compare(TestHelper.setting("headset~10171"), "ignore")
            TestHelper.plugBusylight(true)
            tryVerify(() => TestHelper.busylightSettled(true), 20000, "the busylight is seen")
            verify(!light.enabled)
            compare(TestHelper.toastCount("KuandoToast"), 0)
        }
        // The test button plays the tone on the light and a second press stops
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
