import QtQuick
import QtQuick.Controls
import QtTest
import QtMultimedia
import "../../../../view/roster" as Roster
import "../../../../view/mainContent/settings" as Settings
import "../../../../view/vxComponents" as Components
import "../../../support/realpress.js" as RealPress

// The line-key editor, the doorbell details and the extension switch
// details on the roster views' harness.
Item {
    id: root
    width: 800
    height: 700

    Component { id: editorComponent; Settings.ConfigureBlf { width: 700; height: 650 } }
    Component { id: doorbellComponent; Roster.DoorbellDetails { width: 500; height: 650 } }
    Component { id: switchComponent; Roster.ExtensionSwitchDetails { width: 500; height: 650 } }
    Component { id: doorbellPopupComponent; Components.DoorbellPopup { parent: root } }
    Component { id: cropComponent; Roster.CropAvatarImagePopup { } }
    Component { id: spyComponent; SignalSpy { } }
    Component { id: requestComponent; Components.RequestPopup { parent: root; width: 400; height: 250 } }
    Component { id: deviceRowComponent; Settings.MyDeviceItem { width: 600 } }

    // Where the main window opens the popups the views ask the main form
    // controller for: the one before is closed, the document of the path
    // opened over the views with the options and callback given. Only for
    // the tests that go through those popups.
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
                if (options)
                    popupHost.setSource("../../../../view/" + path, options)
                else
                    popupHost.setSource("../../../../view/" + path)
                if (!popupHost.item)
                    return
                popupHost.item.parent = root
                if (callback)
                    popupHost.item.callback = callback
                popupHost.item.open()
            }
        }
    }

    // The popups opened, with their options and callbacks (a SignalSpy
    // would take the signal's one-argument form).
    QtObject {
        id: popupSpy
        property var signalArguments: []
        readonly property int count: signalArguments.length
        function clear() { signalArguments = [] }
    }
    Connections {
        target: MainFormController
        function onOpenPopup(path, options, callback) {
            popupSpy.signalArguments = popupSpy.signalArguments.concat([[path, options, callback]])
        }
    }

    TestCase {
        id: test
        name: "LineKeyViews"
        when: windowShown

        // KeyPermission and KeyType values.
        readonly property int readOnly: 1
        readonly property int readWrite: 2
        readonly property int blfKey: 4
        readonly property int urlKey: 6
        readonly property int contactKey: 7
        readonly property int teamKey: 8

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

        // The id of the call the blocking case adds.
        readonly property int callId: 71

        function init() {
            TestHelper.setConnectionState(10)
            TestHelper.setDarkTheme(false)
            popupSpy.clear()
        }

        function cleanup() {
            TestHelper.removeCall(callId)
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

        // While a call runs nothing of the set can be changed, saved or
        // reset; after the call the same keys are editable again.
        function test_editingBlockedDuringACall() {
            const editor = openEditor()
            const content = editor.contentItem
            const second = findNamed(content, "blfKey1")
            const blocked = findNamed(content, "blockedWhilePhoning")
            const controls = () => ({
                save: findNamed(content, "saveBlfButton").buttonEnabled,
                reset: findNamed(content, "resetBlfLink").enabled,
                add: findNamed(content, "addKeyButton").buttonEnabled,
                type: findNamed(second, "keyType").enabled,
                label: !findNamed(second, "keyLabel").readOnly,
                value: !findNamed(second, "keyValue").readOnly,
                remove: findNamed(second, "deleteKey").enabled,
                move: findNamed(second, "moveKeyDown").visible
            })
            const all = (value) => ({ save: value, reset: value, add: value, type: value, label: value, value: value,
                                      remove: value, move: value })
            verify(!blocked.visible)
            compare(controls(), all(true))

            TestHelper.addCall(callId)
            tryVerify(() => blocked.visible, 5000)
            compare(blocked.text, "Devices settings are blocked while phoning")
            compare(controls(), all(false))
            mouseClick(findNamed(content, "resetBlfLink"))
            mouseClick(findNamed(content, "addKeyButton"))
            compare(popupSpy.count, 0)
            compare(findNamed(content, "blfKeyList").count, 3)

            TestHelper.removeCall(callId)
            tryVerify(() => !blocked.visible, 5000)
            compare(controls(), all(true))
        }

        // The line-key editor as the user reaches it: "Configure BLF" on the
        // desk phone's row opens it with the phone's keys once they arrive;
        // a label typed into a key marks the set as changed and "Discard
        // changes" takes it back; "Select" opens the roster chooser over the
        // editor, whose row fills the contact key; "Reset to default" asks
        // in the window's request popup, whose "No" brings the editor back
        // as it was; the header's close button closes it.
        // The window in both themes, into the build's screenshots folder.
        function pictures(name) {
            for (const dark of [false, true]) {
                TestHelper.setDarkTheme(dark)
                waitForRendering(root)
                grabImage(root).save(TestHelper.outputDir() + "/" + name + (dark ? "-dark" : "-light") + ".png")
            }
            TestHelper.setDarkTheme(false)
        }

        function test_editorByClicks() {
            // Every popup on the way lays itself out once.
            failOnWarning(/Polish loop/)
            // The popups take the main window's size: here the test's.
            const size = [MainFormController.width, MainFormController.height]
            MainFormController.width = root.Window.width
            MainFormController.height = root.Window.height
            TestHelper.clearRoster()
            TestHelper.addUser("users/user-71", "Greta Chooser", 1, 3)
            const row = createTemporaryObject(deviceRowComponent, root, { deviceProxy: TestHelper.lineKeyPhone(7, "Desk phone") })
            root.hostPopups = true
            const scene = root.Window.contentItem
            const click = (target, what) => RealPress.click(test, scene, target, what)
            click(findNamed(row, "myDeviceBlfButton"), "Configure BLF")
            compare(BlfSetController.selectedDeviceId, "7")
            // The phone's keys, as the server sends them.
            const phoneKeys = [
                { name: "Line Key 1", permission: readWrite, type: urlKey, label: "Wiki", value: "https://wiki" },
                { name: "Line Key 2", permission: readWrite, type: contactKey, label: "", value: "" }
            ]
            TestHelper.setBlfKeys(phoneKeys, 2)
            const shown = name => {
                tryVerify(() => popupHost.item !== null && String(popupHost.source).endsWith("/" + name + ".qml")
                          && popupHost.item.opened, 20000, name + " opens")
                return popupHost.item
            }
            let editor = shown("ConfigureBlf")
            const key = index => findNamed(editor.contentItem, "blfKey" + index)
            tryVerify(() => key(1) !== null, 20000, "the keys show")
            pictures("configureblf-window")
            const model = BlfSetController.blfSet.blfSetModel
            const label = findNamed(key(0), "keyLabel")
            click(label, "the first key's label")
            tryVerify(() => label.activeFocus, 20000)
            keyClick(Qt.Key_End)
            for (const character of " pages")
                keyClick(character)
            compare(model.data(model.index(0, 0), 256).keyLabel, "Wiki pages")
            const unsaved = findNamed(editor.contentItem, "unsavedText")
            tryVerify(() => unsaved.visible, 20000, "the change is marked")
            // The set is fetched again.
            click(findNamed(editor.contentItem, "discardLink"), "Discard changes")
            TestHelper.setBlfKeys(phoneKeys, 2)
            tryVerify(() => !unsaved.visible, 20000)
            tryVerify(() => key(1) !== null, 20000, "the keys show again")
            tryCompare(BlfSetController.blfSet.blfSetModel.data(BlfSetController.blfSet.blfSetModel.index(0, 0), 256),
                       "keyLabel", "Wiki", 20000)

            // Scrolled to the second key, as a user scrolls.
            findNamed(editor.contentItem, "blfKeyList").positionViewAtIndex(1, ListView.Contain)
            click(() => findNamed(key(1), "selectRosterItem"), "Select")
            const chooser = editor.rosterChooser
            tryVerify(() => chooser.opened, 20000, "the chooser opens")
            const list = findNamed(chooser.contentItem, "rosterItemList")
            const greta = () => {
                for (let i = 0; i < list.contentItem.children.length; ++i) {
                    const child = list.contentItem.children[i]
                    if (child.objectName === "rosterItemRow" && child.rosterItem && child.rosterItem.item
                        && child.rosterItem.item.name === "users/user-71" && child.height > 0)
                        return child
                }
                return null
            }
            tryVerify(() => greta() !== null, 20000, "the roster shows")
            // It stands where the editor stands, as the window's full-size
            // popups do, not offset inside the editor.
            const place = popup => {
                const at = popup.background.mapToItem(scene, 0, 0)
                return [Math.round(at.x), Math.round(at.y), Math.round(popup.width), Math.round(popup.height)]
            }
            compare(place(chooser), place(editor))
            pictures("configureblf-chooser")
            click(greta, "Greta's row")
            tryVerify(() => !chooser.opened, 20000, "the chooser closes")
            const chosen = BlfSetController.blfSet.blfSetModel
            compare(chosen.data(chosen.index(1, 0), 256).keyValue, "users/user-71")
            compare(findNamed(key(1), "keyRosterItem").text, "Greta Chooser")

            click(findNamed(editor.contentItem, "resetBlfLink"), "Reset to default")
            const request = shown("RequestPopup")
            compare(request.title, "Really reset phone BLF?")
            pictures("configureblf-reset-request")
            click(() => findNamed(request.contentItem, "noButton"), "No")
            editor = shown("ConfigureBlf")
            tryVerify(() => key(1) !== null && findNamed(key(1), "keyRosterItem").text === "Greta Chooser", 20000,
                      "the keys as they were")
            click(() => findNamed(findNamed(editor.contentItem, "configureBlfHeader"), "closeButton"), "the close button")
            tryVerify(() => !editor.visible, 20000, "the editor closes")
            root.hostPopups = false
            popupHost.source = ""
            BlfSetController.cancel()
            MainFormController.width = size[0]
            MainFormController.height = size[1]
        }

        // The reset is confirmed in the window's request popup; the editor
        // opens again whether the user confirms or not.
        function test_resetConfirmationReopensTheEditor_data() {
            return [{ tag: "yes", button: "yesButton" }, { tag: "no", button: "noButton" }]
        }

        function test_resetConfirmationReopensTheEditor(data) {
            const editor = openEditor()
            mouseClick(findNamed(editor.contentItem, "resetBlfLink"))
            compare(popupSpy.count, 1)
            const args = popupSpy.signalArguments[0]
            compare(args[0], "vxComponents/RequestPopup.qml")
            compare(args[1].title, "Really reset phone BLF?")
            verify(args[2] !== null)
            editor.close()
            const request = createTemporaryObject(requestComponent, root,
                                                  { title: args[1].title, question: args[1].question, callback: args[2] })
            request.open()
            tryVerify(() => request.opened, 5000)
            const button = findNamed(request, data.button)
            tryVerify(() => button.visible && button.width > 0, 5000)
            mouseClick(button)
            tryCompare(popupSpy, "count", 2, 5000)
            compare(popupSpy.signalArguments[1][0], "mainContent/settings/ConfigureBlf.qml")
        }

        // "Select image" leads through the file dialog and the crop popup
        // to the avatar of the selected doorbell or switch.
        function test_selectImageChangesTheSelectedAvatar_data() {
            return [
                { tag: "doorbell", name: "telephony/doorbell-5", component: doorbellComponent, tab: "" },
                { tag: "extension switch", name: "telephony/extensionswitch-5", component: switchComponent,
                  tab: "settingsTab" }
            ]
        }

        function test_selectImageChangesTheSelectedAvatar(data) {
            TestHelper.clearRoster()
            if (data.tag === "doorbell") {
                TestHelper.addDoorbell(data.name, "Back door", 1)
                RosterController.setSelectedDoorbell(data.name)
            } else {
                TestHelper.addExtensionSwitch(data.name, "Day mode", "555", false)
                RosterController.setSelectedExtensionSwitch(data.name)
            }
            const view = createTemporaryObject(data.component, root)
            if (data.tab !== "")
                mouseClick(findNamed(view, data.tab))
            tryVerify(() => findNamed(view, "selectImageButton") !== null && findNamed(view, "selectImageButton").visible,
                      5000)
            const button = findNamed(view, "selectImageButton")
            verify(button.buttonEnabled)
            TestHelper.setConnectionState(1)
            verify(!button.buttonEnabled)
            TestHelper.setConnectionState(10)
            verify(button.buttonEnabled)

            const dialogs = findNamed(view, "AvatarFileDialogs")
            let opened = 0
            dialogs.opener = function() { ++opened }
            mouseClick(button)
            compare(opened, 1)

            const target = RosterController.findItem(data.name).item
            const changes = createTemporaryObject(spyComponent, root, { target: target, signalName: "doChangeAvatar" })
            const popup = createTemporaryObject(cropComponent, root,
                                                dialogs.cropOptions(TestHelper.writeImage("door.jpg", 1600, 1200)))
            popup.open()
            tryCompare(popup.shownImage, "status", Image.Ready, 10000)
            mouseClick(findNamed(popup.contentItem, "cropOk"))
            compare(changes.count, 1)
            compare(TestHelper.imageInfo(changes.signalArguments[0][0]), "512x512 jpeg")
        }

        // "Select" fills a contact or team key from the roster: the item's
        // full name becomes the label, its resource name the value.
        function test_rosterChooserFillsTheKey_data() {
            return [
                { tag: "contact", type: contactKey, permission: readWrite, value: "users/user-99",
                  shownBefore: "Unknown contact", team: false, label: "Greta <b>Chooser</b>", chosen: "users/user-71",
                  shownAfter: "Greta <b>Chooser</b>" },
                { tag: "all teams", type: teamKey, permission: readWrite, value: "queues/queue-4",
                  shownBefore: "Unknown contact", team: true, label: "All teams", chosen: "", shownAfter: "All teams" },
                { tag: "read-only", type: contactKey, permission: readOnly, value: "", shownBefore: "Please choose a roster item" }
            ]
        }

        function test_rosterChooserFillsTheKey(data) {
            TestHelper.clearRoster()
            TestHelper.addUser("users/user-71", "Greta <b>Chooser</b>", 1, 3)
            TestHelper.addUser("users/user-72", "Hans Other", 1, 3)
            TestHelper.setBlfKeys([{ name: "Line Key 1", permission: data.permission, type: data.type, label: "",
                                     value: data.value }], 2)
            const editor = createTemporaryObject(editorComponent, root)
            editor.open()
            tryVerify(() => editor.opened, 5000)
            tryVerify(() => findNamed(editor.contentItem, "blfKey0") !== null, 5000)
            const entry = findNamed(editor.contentItem, "blfKey0")
            compare(findNamed(entry, "keyRosterItem").text, data.shownBefore)
            verify(!findNamed(entry, "keyRosterAvatar").visible)
            const select = findNamed(entry, "selectRosterItem")
            verify(select.visible)
            compare(select.buttonEnabled, data.permission === readWrite)
            if (data.permission !== readWrite)
                return

            const proxy = RosterController.rosterProxyModelBlfSet
            verify(!findNamed(editor.contentItem, "unsavedText").visible)
            mouseClick(select)
            const chooser = editor.rosterChooser
            tryVerify(() => chooser.opened, 5000)
            compare(findNamed(chooser.contentItem, "selectRosterItemHeader").subTitle, "Line Key 1")
            compare(proxy.onlyDynamicTeams, data.team)
            compare(findNamed(chooser.contentItem, "allTeamsEntry").visible, data.team)
            if (data.team) {
                mouseClick(findNamed(chooser.contentItem, "allTeamsEntry"))
            } else {
                const list = findNamed(chooser.contentItem, "rosterItemList")
                tryVerify(() => list.count >= 2, 5000)
                const filter = findNamed(chooser.contentItem, "rosterItemFilter")
                filter.text = "greta"
                tryCompare(list, "count", 1, 5000)
                compare(proxy.filter, "greta")
                const rows = () => {
                    const found = []
                    for (let i = 0; i < list.contentItem.children.length; ++i) {
                        const child = list.contentItem.children[i]
                        if (child.objectName === "rosterItemRow" && child.rosterItem && child.rosterItem.item
                            && child.rosterItem.item.name === data.chosen)
                            found.push(child)
                    }
                    return found
                }
                tryVerify(() => rows().length === 1 && rows()[0].height > 0, 5000)
                compare(findNamed(rows()[0], "rosterItemName").textFormat, Text.PlainText)
                mouseClick(rows()[0])
            }
            tryVerify(() => !chooser.opened, 5000)
            const model = BlfSetController.blfSet.blfSetModel
            const key = model.data(model.index(0, 0), 256)
            compare(key.keyLabel, data.label)
            compare(key.keyValue, data.chosen)
            compare(findNamed(entry, "keyRosterItem").text, data.shownAfter)
            // The chosen item's avatar beside its name; none for all teams.
            compare(findNamed(entry, "keyRosterAvatar").visible, !data.team)
            tryVerify(() => findNamed(editor.contentItem, "unsavedText").visible, 5000)
            // The shared model is as before for the roster's other users.
            verify(!proxy.onlyDynamicTeams)
            compare(proxy.filter, "")
        }

        // The popup plays the selected doorbell's video, with its
        // credentials, only from an address the video may use, and stops
        // it when closed.
        function test_doorbellPopupPlaysAllowedVideoAndStopsOnClose_data() {
            return [
                { tag: "rtsp", name: "telephony/doorbell-6", video: "rtsp://admin:secret@127.0.0.1:9/stream",
                  source: "rtsp://admin:secret@127.0.0.1:9/stream" },
                { tag: "ftp", name: "telephony/doorbell-7", video: "ftp://127.0.0.1/stream", source: "" }
            ]
        }

        function test_doorbellPopupPlaysAllowedVideoAndStopsOnClose(data) {
            TestHelper.clearRoster()
            TestHelper.addDoorbell(data.name, "Garden <i>Gate</i>", 1)
            TestHelper.setDoorbellMedia(data.name, "", data.video, true)
            RosterController.setSelectedDoorbell(data.name)
            const popup = createTemporaryObject(doorbellPopupComponent, root)
            compare(String(popup.player.source), data.source)
            popup.open()
            tryVerify(() => popup.opened, 5000)
            const header = findNamed(popup.contentItem, "doorbellPopupHeader")
            compare(header.title, "Garden <i>Gate</i>")
            compare(header.titleFormat, Text.PlainText)
            const close = findNamed(header, "closeButton")
            compare(close.tooltipText, "Close")
            mouseClick(close)
            tryVerify(() => !popup.opened, 5000)
            compare(popup.player.playbackState, MediaPlayer.StoppedState)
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
