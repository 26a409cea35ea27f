import QtQuick
import QtQuick.Controls
import QtTest
import "../../view/roster" as Roster
import "../../view/mainContent/settings" as Settings

// The line-key editor, the doorbell details and the extension switch
// details on the roster views' harness.
Item {
    id: root
    width: 800
    height: 700

    Component { id: editorComponent; Settings.ConfigureBlf { width: 700; height: 650 } }
    Component { id: doorbellComponent; Roster.DoorbellDetails { width: 500; height: 650 } }
    Component { id: switchComponent; Roster.ExtensionSwitchDetails { width: 500; height: 650 } }

    TestCase {
        id: test
        name: "LineKeyViews"
        when: windowShown

        // KeyPermission and KeyType values.
        readonly property int readOnly: 1
        readonly property int readWrite: 2
        readonly property int blfKey: 4
        readonly property int urlKey: 6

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

        function init() {
            TestHelper.setConnectionState(10)
            TestHelper.setDarkTheme(false)
        }

        function openEditor() {
            TestHelper.setBlfKeys([
                { name: "Line Key 1", permission: readOnly, type: blfKey, label: "<b>Reception</b>", value: "200" },
                { name: "Line Key 2", permission: readWrite, type: urlKey, label: "Wiki", value: "https://wiki" },
                { name: "Line Key 3", permission: readWrite, type: blfKey, label: "Bob", value: "" }
            ], 2)
            const editor = createTemporaryObject(editorComponent, root)
            editor.open()
            tryVerify(() => editor.opened, 5000)
            const list = findNamed(editor.contentItem, "blfKeyList")
            tryCompare(list, "count", 3, 5000)
            tryVerify(() => findNamed(editor.contentItem, "blfKey2") !== null, 5000)
            return editor
        }

        function test_editorLocksReadOnlyKeysAndShowsLabelsAsText() {
            const editor = openEditor()
            const first = findNamed(editor.contentItem, "blfKey0")
            verify(findNamed(first, "keyReadOnly").visible)
            verify(!findNamed(first, "keyType").enabled)
            verify(findNamed(first, "keyLabel").readOnly)
            compare(findNamed(first, "keyLabel").text, "<b>Reception</b>")
            verify(!findNamed(first, "moveKeyUp").visible)
            // An incomplete key is marked.
            const third = findNamed(editor.contentItem, "blfKey2")
            verify(findNamed(third, "keyInvalid").visible)
            verify(!findNamed(findNamed(editor.contentItem, "blfKey1"), "keyInvalid").visible)
        }

        function test_newTypeClearsLabelAndValue() {
            const editor = openEditor()
            const second = findNamed(editor.contentItem, "blfKey1")
            const chooser = findNamed(second, "keyType")
            verify(chooser.enabled)
            compare(chooser.currentIndex, 3)
            verify(!findNamed(editor.contentItem, "unsavedText").visible)
            chooser.activated(1)
            const key = BlfSetController.blfSet.blfSetModel.data(BlfSetController.blfSet.blfSetModel.index(1, 0), 256)
            compare(key.keyType, blfKey)
            compare(key.keyLabel, "")
            compare(key.keyValue, "")
            tryVerify(() => findNamed(editor.contentItem, "unsavedText").visible, 5000)
        }

        function test_editorScreenshots_data() {
            return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
        }

        function test_editorScreenshots(data) {
            TestHelper.setDarkTheme(data.dark)
            const editor = openEditor()
            waitForRendering(editor.contentItem)
            const path = TestHelper.outputDir() + "/configureblf-" + data.tag + ".png"
            grabImage(editor.contentItem).save(path)
            verify(TestHelper.fileExists(path))
        }

        function test_doorbellStillImageAndVideo_data() {
            return [
                { tag: "rtsp", doorbell: "telephony/doorbell-3", image: "still.png", video: "rtsp://admin:secret@127.0.0.1/stream",
                  loaded: true, supported: true },
                { tag: "missing image, ftp video", doorbell: "telephony/doorbell-4", image: "missing.png", video: "ftp://127.0.0.1/stream",
                  loaded: false, supported: false }
            ]
        }

        function test_doorbellStillImageAndVideo(data) {
            const server = TestHelper.stillImageServer()
            verify(server !== "")
            TestHelper.clearRoster()
            TestHelper.addDoorbell(data.doorbell, "Front <i>Door</i>", 1)
            TestHelper.setDoorbellMedia(data.doorbell, server + data.image, data.video, true)
            RosterController.setSelectedDoorbell(data.doorbell)
            const view = createTemporaryObject(doorbellComponent, root)
            compare(findNamed(view, "doorbellName").text, "Front <i>Door</i>")
            compare(findNamed(view, "doorbellName").textFormat, Text.PlainText)
            const still = findNamed(view, "DoorbellStillImage")
            if (data.loaded) {
                tryCompare(findNamed(still, "doorbellStillImageImage"), "status", Image.Ready, 20000)
                compare(still.implicitHeight, 200)
                verify(!findNamed(still, "doorbellStillImageError").visible)
            } else {
                tryVerify(() => findNamed(still, "doorbellStillImageError").visible, 20000)
                compare(findNamed(still, "doorbellStillImageError").text, "could not load Image")
            }
            const open = findNamed(view, "openVideoButton")
            compare(open.buttonEnabled, data.supported)
            compare(findNamed(view, "videoNotSupported").visible, !data.supported)
            const before = TestHelper.openedVideos().length
            mouseClick(open)
            // The window gets the address with its credentials, only for a
            // supported one.
            compare(TestHelper.openedVideos().length, before + (data.supported ? 1 : 0))
            if (data.supported)
                compare(TestHelper.openedVideos()[before], data.video)
            if (data.loaded) {
                const path = TestHelper.outputDir() + "/doorbell-light.png"
                grabImage(view).save(path)
                verify(TestHelper.fileExists(path))
            }
        }

        function test_switchLogAndCooldown() {
            TestHelper.clearRoster()
            TestHelper.addUser("users/user-7", "Greta <b>Switch</b>", 1, 3)
            TestHelper.addExtensionSwitch("telephony/extensionswitch-4", "Night mode", "444", false)
            TestHelper.addSwitchLogEntry("events/sw-1", "telephony/extensionswitch-4", "users/user-7", true, 1700000000)
            TestHelper.addSwitchLogEntry("events/sw-2", "telephony/extensionswitch-4", "users/user-7", false, 1700003600)
            RosterController.setSelectedExtensionSwitch("telephony/extensionswitch-4")
            const view = createTemporaryObject(switchComponent, root)
            const log = findNamed(view, "extensionSwitchLog")
            tryCompare(log, "count", 2, 5000)
            // Newest first.
            const logRows = () => {
                const rows = []
                for (let i = 0; i < log.contentItem.children.length; ++i) {
                    if (log.contentItem.children[i].objectName === "extensionSwitchLogRow")
                        rows.push(log.contentItem.children[i])
                }
                return rows.sort((a, b) => a.y - b.y)
            }
            tryVerify(() => logRows().length === 2, 5000)
            const rows = logRows()
            compare(findNamed(rows[0], "logState").text, "Switched off")
            compare(findNamed(rows[1], "logState").text, "Switched on")
            compare(findNamed(rows[0], "logContactName").text, "Greta <b>Switch</b>")
            compare(findNamed(rows[0], "logContactName").textFormat, Text.PlainText)
            verify(!findNamed(view, "extensionSwitchLogEmpty").visible)

            mouseClick(findNamed(view, "settingsTab"))
            const toggle = findNamed(view, "extensionSwitchState")
            tryVerify(() => toggle.visible && toggle.enabled, 5000)
            const changes = []
            const target = RosterController.findItem("telephony/extensionswitch-4").item
            const record = (state) => changes.push(state)
            target.doChangeState.connect(record)
            mouseClick(toggle)
            target.doChangeState.disconnect(record)
            compare(changes, [true])
            verify(!toggle.enabled)
            // Blocked until a second after the answer.
            view.stateCallback.done()
            verify(!toggle.enabled)
            tryVerify(() => toggle.enabled, 10000)
            // Unchanged by the request: the server's state.
            verify(!toggle.checked)
        }
    }
}
