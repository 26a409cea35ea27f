import QtQuick
import QtTest
import "../../../view" as Views
import "../../support/realpress.js" as RealPress
import "../../support/livetheme.js" as LiveTheme

// Popups of the main window reached the way a user reaches them: a press and
// a release of the left button through the window where the control is
// drawn, after checking that nothing else lies on top there (realpress.js),
// and keys typed into the focused field.
Item {
    id: root
    width: 400
    height: 300

    Component { id: formComponent; Views.MainForm { } }
    SignalSpy { id: abortSpy; signalName: "doAbortAutoSend" }

    TestCase {
        name: "WindowPopups"
        when: windowShown

        property var form: null
        // Long enough for a loaded two-core machine; the waits end as soon
        // as their condition holds.
        readonly property int patience: 20000

        // The window's whole scene: its content with the popups and menus
        // over it.
        function scene() {
            return form.contentItem.Window.contentItem
        }

        function findFirst(item, test) {
            if (!item)
                return null
            if (test(item))
                return item
            const children = item.children || []
            for (let i = 0; i < children.length; ++i) {
                const found = findFirst(children[i], test)
                if (found)
                    return found
            }
            return null
        }

        function isShown(item) {
            if (!item || !item.visible || item.opacity <= 0 || item.width <= 0 || item.height <= 0)
                return false
            for (let each = item; each; each = each.parent) {
                if (!each.visible || each.opacity <= 0)
                    return false
            }
            const whole = scene()
            const centre = item.mapToItem(whole, item.width / 2, item.height / 2)
            return centre.x >= 0 && centre.y >= 0 && centre.x < whole.width && centre.y < whole.height
        }

        function shownNamed(name, within) {
            return findFirst(within || scene(), i => i.objectName === name && isShown(i))
        }

        function clickNamed(name, within) {
            userClick(() => shownNamed(name, within), name)
        }

        // Waits until the item is shown, stands still and is not covered,
        // then clicks its middle through the window.
        function userClick(target, what) {
            let place = ""
            let item = null
            // Why the last look found it not yet clickable, for the failure.
            let why = ""
            const clickable = () => {
                item = typeof target === "function" ? target() : target
                reveal(item)
                why = RealPress.whyNotClickable(scene(), item)
                if (why !== "")
                    return false
                const point = RealPress.pressPoint(item)
                const at = item.mapToItem(scene(), point.x, point.y)
                const now = Math.round(at.x) + " " + Math.round(at.y)
                const still = now === place
                place = now
                why = "moving"
                return still
            }
            // As tryVerify, turning the event loop between looks, but saying
            // why the item could not be clicked.
            const deadline = Date.now() + patience
            while (!clickable()) {
                if (Date.now() > deadline)
                    fail((what || (item ? item.objectName : "")) + " can be clicked: " + why)
                wait(50)
            }
            const point = RealPress.pressPoint(item)
            mousePress(item, point.x, point.y)
            mouseRelease(item, point.x, point.y)
        }

        // Scrolls the settings so that an item in them is in sight, as a
        // user does (the sections above may still be growing).
        function reveal(item) {
            let area = item ? item.parent : null
            while (area && area.objectName !== "sections")
                area = area.parent
            if (!area)
                return
            const y = item.mapToItem(area.contentItem, 0, 0).y
            if (y < area.contentY || y + item.height > area.contentY + area.height)
                area.contentY = Math.max(0, Math.min(y - 100, area.contentHeight - area.height))
        }

        function typeText(text) {
            for (const character of text)
                keyClick(character)
        }

        // The popup the main window shows, once it is open.
        function openPopup(objectName) {
            let popup = null
            tryVerify(() => {
                const loader = findFirst(scene(), i => i.item !== undefined && i.item !== null
                                         && i.item.objectName === objectName)
                popup = loader ? loader.item : null
                return popup !== null && popup.opened
            }, patience, objectName + " is open")
            return popup
        }

        // The window in both themes, into the build's screenshots folder.
        function pictures(name) {
            for (const theme of ["light", "dark"]) {
                TestHelper.setDarkTheme(theme === "dark")
                waitForRendering(form.contentItem)
                verify(TestHelper.saveScreenshot(form.contentItem, name + "-" + theme))
            }
            TestHelper.setDarkTheme(false)
        }

        function actionCellNamed(name) {
            return findFirst(scene(), i => i.objectName === "ActionCell" && i.myAction
                             && i.myAction.name === name)
        }

        function initTestCase() {
            ActionsController.resetActions()
            form = formComponent.createObject(null)
            verify(form !== null)
            form.requestActivate()
            tryVerify(() => form.active, patience)
            tryVerify(() => MainFormController.settingsLoaded, patience)
        }

        // A case that failed halfway leaves no popup over the next one.
        function cleanup() {
            const lazy = form ? findFirst(scene(), i => i.dialogObject !== undefined && i.dialogObject !== null) : null
            if (lazy)
                lazy.close()
            if (form && form.popupOpen)
                form.popup.item.close()
        }

        function cleanupTestCase() {
            ActionsController.resetActions()
            form.destroy()
        }

        // "Add Action" opens the editor on the new action; the user names
        // it, gives its program and saves, and the list shows it by name.
        // A click on it opens the editor again; closing without saving
        // drops the edit.
        function test_actionEditorOpensFromTheListAndSaves() {
            MainFormController.openSettings()
            // The sections are built as the settings open; the user scrolls
            // down to the actions.
            userClick(() => findFirst(scene(), i => i.objectName === "addActionButton"), "Add Action")
            clickNamed("addAppAction")

            let popup = openPopup("ActionPopup")
            compare(shownNamed("title", popup.contentItem).text, "Edit application action")
            const save = shownNamed("saveButton", popup.contentItem)
            verify(!save.enabled, "no name yet")
            userClick(shownNamed("nameField", popup.contentItem))
            typeText("crm lookup")
            tryCompare(ActionsController.selectedAction, "name", "crm lookup")
            userClick(shownNamed("appPathField", popup.contentItem))
            typeText("/usr/bin/crm")
            compare(ActionsController.selectedAction.appPath, "/usr/bin/crm")
            verify(save.enabled)
            userClick(save)
            tryVerify(() => !popup.visible, patience, "the editor closes")

            let cell = null
            tryVerify(() => (cell = actionCellNamed("crm lookup")) !== null, patience, "the list shows the action")
            compare(findFirst(cell, i => i.objectName === "actionName").text, "crm lookup")
            compare(ActionsController.actions.size, 1)

            userClick(cell, "the action's row")
            popup = openPopup("ActionPopup")
            const nameField = shownNamed("nameField", popup.contentItem)
            compare(nameField.text, "crm lookup")
            compare(shownNamed("appPathField", popup.contentItem).text, "/usr/bin/crm")
            pictures("action-editor")
            userClick(nameField)
            typeText("x")
            tryCompare(ActionsController.selectedAction, "name", "crm lookupx")
            userClick(shownNamed("closeButton", popup.contentItem))
            tryVerify(() => !popup.visible, patience, "the editor closes")
            tryVerify(() => actionCellNamed("crm lookup") !== null, patience, "the unsaved edit is dropped")
            compare(ActionsController.actions.size, 1)
            MainFormController.closeSettings()
        }

        // "Delete" in the editor asks first, naming the action as it is;
        // "Yes" removes the action and closes the editor.
        function test_actionEditorDeletesAfterAsking() {
            MainFormController.openSettings()
            // A new action opens its editor; saved as it is.
            ActionsController.addUrlAction("<b>old</b> crm", 0, false, false, false, "https://crm.example.com/")
            let popup = openPopup("ActionPopup")
            clickNamed("saveButton", popup.contentItem)
            tryVerify(() => !popup.visible, patience, "the editor closes")
            userClick(() => actionCellNamed("<b>old</b> crm"), "the action's row")
            popup = openPopup("ActionPopup")
            compare(shownNamed("title", popup.contentItem).text, "Edit url action")
            clickNamed("deleteAction", popup.contentItem)
            let question = null
            tryVerify(() => (question = shownNamed("question")) !== null, patience, "the question shows")
            verify(question.text.indexOf("&lt;b&gt;old&lt;/b&gt; crm") >= 0, question.text)
            compare(question.textFormat, Text.StyledText)
            pictures("action-editor-delete")
            clickNamed("yesButton")
            tryCompare(ActionsController.actions, "size", 0, patience)
            tryVerify(() => !popup.visible, patience, "the editor closes")
            compare(actionCellNamed("<b>old</b> crm"), null)
            ActionsController.restoreActions()
            compare(ActionsController.actions.size, 0, "the removal is stored")
            MainFormController.closeSettings()
        }

        function waitShown(name, within) {
            let found = null
            tryVerify(() => (found = shownNamed(name, within)) !== null, patience, name + " shows")
            return found
        }

        // The popups the settings page opens, each by a click on its link or
        // button in its section: the popup opens over the window with its
        // content, the user works in it, and its own button closes it again.
        function test_settingsPopupsOpenByClick_data() {
            return [
                { tag: "license terms", opener: "licenseLink", popup: "LicensePopup", close: "okButton" },
                { tag: "change password", opener: "changePassword", popup: "ChangePasswordPopup",
                  close: "closeButton" },
                { tag: "own avatar", opener: "accountAvatar", popup: "AvatarPopup", close: "avatarPopupImage" },
                { tag: "select location", opener: "selectLocationButton", popup: "selectLocationPopup",
                  close: "closeButton" },
                { tag: "follow me", opener: "followMeSettingsLink", popup: "followMeSettingsPopup",
                  close: "closeButton" },
                { tag: "advanced audio", opener: "advancedAudioLink", popup: "AdvancedAudioSettingsPopup",
                  close: "closeButton" },
                { tag: "pair the mobile app", opener: "myDevicePairButton", device: "mobile-new",
                  popup: "PairingView", close: "cancelButton" },
                { tag: "unpair the mobile app", opener: "myDevicePairButton", device: "mobile-paired",
                  popup: "UnpairRequest", close: "yesButton" }
            ]
        }

        // The user's phones of the settings' device rows: a desk phone, the
        // softphone and two mobile apps, one of them paired.
        readonly property var phones: [
            { name: "desk", caption: "Desk phone" },
            { name: "soft", caption: "Softphone", type: "Integrated Softphone", sip: true },
            { name: "mobile-new", caption: "New mobile", type: "Integrated External Phone" },
            { name: "mobile-paired", caption: "Paired mobile", type: "Integrated External Phone", paired: true }
        ]

        function opener(data) {
            return findFirst(scene(), i => i.objectName === data.opener
                             && (data.device === undefined || (i.parent && i.parent.device
                                                               && i.parent.device.name === data.device)))
        }

        function test_settingsPopupsOpenByClick(data) {
            const connection = account.connectionState
            const canChangePassword = account.environment.canChangePassword
            TestHelper.setConnectionState(10)
            TestHelper.setPhoneStateType(1)
            TestHelper.setLocations(phones, "")
            TestHelper.setAllLocations(["Office", "Home office", "Branch"])
            account.environment.canChangePassword = true
            PairDeviceController.reset()
            MainFormController.openSettings()

            userClick(() => opener(data), data.opener)
            const popup = openPopup(data.popup)
            const content = popup.contentItem
            verify(content.childrenRect.height > 0, "the popup shows its content")
            switch (data.tag) {
            case "license terms":
                verify(waitShown("licenseText", content).text.length > 0)
                break
            case "change password":
                // A full-size popup under a view header of its name, the
                // first field taking the keys.
                compare(waitShown("title", waitShown("header", content)).text, "Change password")
                tryVerify(() => waitShown("newPassword", content).activeFocus, patience, "the first field has the keys")
                // Two passwords that differ: the popup says so and stays.
                userClick(waitShown("newPassword", content))
                typeText("Secret123")
                userClick(waitShown("confirmPassword", content))
                typeText("Secret124")
                clickNamed("changePasswordButton", content)
                tryVerify(() => TestHelper.toastMessages().some(m => m.indexOf("Passwords do not match") >= 0),
                          patience, "the mismatch is told: " + TestHelper.toastMessages())
                verify(popup.visible)
                break
            case "own avatar":
                verify(waitShown("avatarPopupImage", content).width > 100)
                break
            case "select location": {
                const filter = waitShown("locationFilter", content)
                tryVerify(() => filter.activeFocus, patience, "the filter takes the keys")
                typeText("office")
                const list = waitShown("locationList", content)
                tryCompare(list, "count", 2, patience)
                break
            }
            case "follow me":
                waitShown("title", content)
                break
            case "advanced audio":
                // The ringtones first, then the headsets' page by its tab.
                waitShown("ringtoneChoice", content)
                clickNamed("headsetTab", content)
                waitShown("headsetPage", content)
                break
            case "pair the mobile app":
                tryCompare(PairDeviceController, "requests", ["mobile-new"], patience)
                PairDeviceController.answer("", 300)
                tryCompare(waitShown("validText", content), "text", "Still 5:00 minutes valid", patience)
                break
            case "unpair the mobile app":
                compare(waitShown("question", content).text, "Do you really want to unpair this device?")
                // Both answers show their text, side by side.
                for (const name of ["noButton", "yesButton"]) {
                    const button = waitShown(name, content)
                    tryVerify(() => button.width >= button.contentItem.implicitWidth + button.leftPadding
                              && button.width > content.width / 3, patience,
                              name + " shows its text: " + button.width + " wide")
                }
                break
            }
            pictures("settings-" + data.tag.replace(/ /g, "-"))
            clickNamed(data.close, content)
            tryVerify(() => !popup.visible, patience, "the popup closes")
            verify(!form.popupOpen)
            if (data.tag === "unpair the mobile app")
                compare(PairDeviceController.unpaired, ["mobile-paired"])
            TestHelper.clearToasts()
            MainFormController.closeSettings()
            account.environment.canChangePassword = canChangePassword
            TestHelper.setConnectionState(connection)
        }

        // The advanced audio settings' headset and busylight pages, each
        // reached by a click on its tab, as the softphone's user does: the
        // vendor's box offers "Auto" and "Ignore", and the choice clicked in
        // its list reaches the vendor (and back).
        function test_headsetPanesByClick_data() {
            return [
                { tag: "headset", tab: "headsetTab", page: "headsetPage", within: "headset_jabra", vendor: "jabra" },
                { tag: "busylight", tab: "kuandoTab", page: "kuandoPage", vendor: "kuando" }
            ]
        }

        function test_headsetPanesByClick(data) {
            const connection = account.connectionState
            TestHelper.setConnectionState(10)
            TestHelper.setPhoneStateType(1)
            TestHelper.setLocations(phones, "")
            account.devices.selectDevice("soft")
            const vendor = HeadsetController[data.vendor]
            vendor.enabledState = 0
            MainFormController.openSettings()
            // Scrolled to as a user scrolls.
            userClick(() => findFirst(scene(), i => i.objectName === "advancedAudioLink"), "Advanced audio settings")
            const popup = openPopup("AdvancedAudioSettingsPopup")
            const content = popup.contentItem
            clickNamed(data.tab, content)
            const page = waitShown(data.page, content)
            const area = data.within ? waitShown(data.within, page) : page
            const box = () => findFirst(area, i => i.model !== undefined && i.popup !== undefined && i.count === 2
                                        && isShown(i))
            tryVerify(() => box() !== null, patience, "the vendor's box shows")
            compare(box().currentText, "Auto")
            pictures("headset-pane-" + data.tag)
            for (const [choice, state] of [["Ignore", 1], ["Auto", 0]]) {
                userClick(box, "the vendor's box")
                tryVerify(() => box().popup.opened, patience, "its list opens")
                userClick(() => findFirst(box().popup.contentItem, i => i.text === choice && typeof i.pressed === "boolean"
                                          && isShown(i)), choice)
                tryCompare(vendor, "enabledState", state, patience)
                tryVerify(() => !box().popup.visible, patience, "its list closes")
                compare(box().currentText, choice)
            }
            clickNamed("closeButton", content)
            tryVerify(() => !popup.visible, patience, "the popup closes")
            MainFormController.closeSettings()
            TestHelper.setConnectionState(connection)
        }

        // The file and folder dialogs the settings open, each by a click on
        // its button (`clicks`, in turn): the dialog shows in its starting
        // folder (a key of the writable locations; the home's downloads
        // folder exists only with `downloads`, else a dialog meant to start
        // there starts in the home), its own "Cancel" closes it and what the
        // choice would have set stays as it was.
        function test_fileDialogsOpenByClick_data() {
            return [
                { tag: "action program", clicks: ["addActionButton", "addAppAction", "choosePath"], folder: "home" },
                { tag: "action import", clicks: ["moreButton", "import"], folder: "downloads", downloads: true },
                { tag: "action import, no downloads folder", clicks: ["moreButton", "import"], folder: "home" },
                { tag: "action export", clicks: ["moreButton", "export"], folder: "downloads", downloads: true },
                { tag: "action export, no downloads folder", clicks: ["moreButton", "export"], folder: "home" },
                { tag: "avatar", clicks: ["chooseAvatar"], folder: "home" },
                { tag: "ringtone", clicks: ["advancedAudioLink", "uploadButton"], folder: "home" },
                { tag: "pdf watcher folder", clicks: ["changeFolderButton"], folder: "home" },
                { tag: "video background", clicks: ["selectCustomBackground"], folder: "home" },
                { tag: "log folder", clicks: ["supportInformationButton"], folder: "home" }
            ]
        }

        // What the dialog's choice would change, to compare before and after.
        function fileChoiceState() {
            const ringtone = findFirst(scene(), i => i.objectName === "ringtoneChoice")
            return JSON.stringify({
                actions: ActionsController.actions.size,
                appPath: ActionsController.selectedAction ? ActionsController.selectedAction.appPath : "",
                popup: form.popupOpen ? form.popup.item.objectName : "",
                ringtone: ringtone ? ringtone.ringtoneIndex : -1,
                watched: PDFWatcherController.watchedFolder,
                background: VideoFormController.customBackgroundImage,
                downloads: ClientController.downloadFolder
            })
        }

        // The dialog Qt Quick shows, by the list of its files or folders.
        function shownFileDialog() {
            return findFirst(scene(), i => (i.objectName === "fileDialogListView"
                                            || i.objectName === "folderDialogListView") && isShown(i))
        }

        function test_fileDialogsOpenByClick(data) {
            const connection = account.connectionState
            const downloads = ClientController.downloadFolder
            const advanced = ClientController.showAdvancedSettings
            ClientController.showAdvancedSettings = true
            TestHelper.setDownloadsFolderExists(data.downloads === true)
            TestHelper.setConnectionState(10)
            TestHelper.setPhoneStateType(1)
            TestHelper.setLocations(phones, "")
            account.devices.selectDevice("soft")
            TestHelper.setFaxNumber("+4930123456")
            ClientController.downloadFolder = ""
            PDFWatcherController.watchedFolder = ""
            MainFormController.openSettings()

            let before = ""
            for (let step = 0; step < data.clicks.length; ++step) {
                if (step === data.clicks.length - 1)
                    before = fileChoiceState()
                const name = data.clicks[step]
                userClick(() => findFirst(scene(), i => i.objectName === name && i.visible), name)
            }
            let list = null
            tryVerify(() => (list = shownFileDialog()) !== null, patience, "the dialog shows")
            let lazy = null
            tryVerify(() => (lazy = findFirst(scene(), i => i.dialogObject !== undefined && i.dialogObject !== null
                                              && i.dialogObject.visible)) !== null, patience, "the dialog is open")
            const shortcuts = UILoader.writableLocations()
            verify(shortcuts[data.folder] !== undefined && String(shortcuts[data.folder]) !== "")
            compare(String(lazy.dialogObject.currentFolder), String(shortcuts[data.folder]))
            pictures("file-dialog-" + data.tag.replace(/ /g, "-"))

            // The dialog's own "Cancel", the nearest to its list: the popup
            // behind may have one of its own.
            const isCancel = i => i.text === "Cancel" && typeof i.pressed === "boolean" && isShown(i)
            let cancel = null
            for (let each = list; each && !cancel; each = each.parent)
                cancel = findFirst(each, isCancel)
            verify(cancel !== null, "the dialog has its Cancel button")
            userClick(cancel, "Cancel")
            tryVerify(() => shownFileDialog() === null, patience, "the dialog closes")
            tryVerify(() => lazy.dialogObject === null, patience, "the dialog is done")
            compare(fileChoiceState(), before, "cancelling changes nothing")

            if (form.popupOpen) {
                const popup = form.popup.item
                clickNamed("closeButton", popup.contentItem)
                tryVerify(() => !popup.visible, patience, "the popup closes")
            }
            MainFormController.closeSettings()
            ClientController.downloadFolder = downloads
            ClientController.showAdvancedSettings = advanced
            TestHelper.setFaxNumber("")
            TestHelper.setConnectionState(connection)
        }

        // While a request that locks the window is pending, the locking
        // pane lies over it: a click meant for a link reaches the pane, not
        // the link, and darkens the window with "Loading ..."; once the
        // answer came the pane is gone and the same click opens the link's
        // popup.
        function test_lockingPaneHoldsClicksUntilTheAnswer() {
            MainFormController.openSettings()
            const link = () => findFirst(scene(), i => i.objectName === "licenseLink")
            // Scrolled into sight as a user scrolls.
            for (const deadline = Date.now() + patience; ; wait(50)) {
                reveal(link())
                const why = RealPress.whyNotClickable(scene(), link())
                if (why === "")
                    break
                if (Date.now() > deadline)
                    fail("the link can be clicked: " + why)
            }
            UIRequestController.sendingRequest("lock-1")
            // Drawn clear at first: only the running bar shows, yet the pane
            // takes the presses.
            const pane = () => findFirst(scene(), i => i.objectName === "lockingMouseArea" && i.visible && i.enabled)
            tryVerify(() => pane() !== null, patience, "the pane lies over the window")
            tryVerify(() => RealPress.whyNotClickable(scene(), link()).indexOf("lockingMouseArea") >= 0, patience,
                      "the pane lies over the link: " + RealPress.whyNotClickable(scene(), link()))
            const area = pane()
            const at = link().mapToItem(area, link().width / 2, link().height / 2)
            mouseClick(area, at.x, at.y)
            const loading = findFirst(area.parent.parent, i => i.text === "Loading ...")
            tryVerify(() => area.parent.opacity >= 0.5, patience, "the window darkens")
            verify(!form.popupOpen, "the link was not reached")
            // "Loading ..." is drawn whole, not through the half-clear cover,
            // and reads on what lies under it in either theme.
            const drawnOpacity = item => {
                let opacity = 1
                for (let each = item; each; each = each.parent)
                    opacity *= each.opacity
                return opacity
            }
            tryVerify(() => drawnOpacity(loading) > 0.99, patience,
                      "Loading ... is drawn whole: " + drawnOpacity(loading))
            for (const dark of [false, true]) {
                TestHelper.setDarkTheme(dark)
                const ratio = LiveTheme.contrast(loading.color, LiveTheme.backgroundOf(loading, VesmorTheme.background1))
                verify(ratio >= 4.5, (dark ? "dark" : "light") + ": Loading ... reads (" + ratio.toFixed(2) + ")")
            }
            TestHelper.setDarkTheme(false)
            pictures("locking-pane")
            UIRequestController.receivedResponse("lock-1")
            tryVerify(() => pane() === null, patience, "the pane goes")
            userClick(link, "the licence link")
            const popup = openPopup("LicensePopup")
            clickNamed("okButton", popup.contentItem)
            tryVerify(() => !popup.visible, patience, "the popup closes")
            MainFormController.closeSettings()
        }

        // The toasts that have details, each opened by a click on the bar
        // (or its "Show more"), as the toast area shows it: the details
        // popup names the toast's kind in its header and shows the message
        // as it is, with what the user can do there; its own button closes
        // it, or what it leads to does.
        function test_toastDetailsOpenByClick_data() {
            return [
                { tag: "error", type: 3, message: "Upload of <b>q3.pdf</b> failed", title: "Error" },
                { tag: "restart", restart: true, message: "Restart the client to use the new language",
                  title: "Info", shows: "restartButton" },
                { tag: "remote desktop", type: 1, message: "Running in remote desktop mode",
                  path: "vxComponents/RdpModeInfoToast.qml", toastTag: "RdpModeInfoToast", title: "Info" },
                { tag: "softphone unregistered", type: 3, message: "The softphone lost its connection",
                  path: "vxComponents/SoftphoneUnregisteredToast.qml", toastTag: "SoftphoneUnregistered",
                  title: "Error", use: "softphoneReconnectButton" },
                { tag: "fax countdown", fax: true, messageStart: "Automatically send fax scan-7 to +4930123456 in ",
                  title: "Info", use: "abortButton" },
                { tag: "invalid selected device", type: 2, message: "The selected device cannot be used",
                  path: "vxComponents/InvalidSelectedDeviceToast.qml", toastTag: "InvalidSelectedDevice",
                  opener: "invalidSelectedDeviceShowMore", title: "Warning",
                  use: "invalidSelectedDeviceOpenSettings" }
            ]
        }

        function test_toastDetailsOpenByClick(data) {
            const initialized = account.environment.isInitialized
            account.environment.isInitialized = true
            const connection = account.connectionState
            TestHelper.setConnectionState(10)
            TestHelper.clearToasts()
            let job = null
            if (data.fax) {
                job = TestHelper.startFaxJob("scan-7", "+4930123456", 60)
                abortSpy.target = job
                abortSpy.clear()
                TestHelper.raiseFaxToast(job)
            }
            if (data.restart)
                TestHelper.addRestartToast(data.message)
            else if (data.fax)
                ; // raised above
            else if (data.path)
                TestHelper.raiseCustom(data.type, data.message, data.path, data.toastTag)
            else
                TestHelper.raise(data.type, data.message, -1)
            // The bar of the message: its own mouse area takes the click.
            const bar = () => {
                // The fax countdown's text counts down as it shows.
                const text = findFirst(scene(), i => i.objectName === "toastText"
                                       && (data.messageStart ? i.text.startsWith(data.messageStart)
                                                             : i.text === data.message)
                                       && isShown(i))
                return text ? text.parent : null
            }
            if (data.opener)
                userClick(() => findFirst(bar(), i => i.objectName === data.opener && isShown(i)), data.opener)
            else
                userClick(bar, "the toast")
            let popup = null
            tryVerify(() => (popup = form.popupOpen ? form.popup.item : null) !== null && popup.opened,
                      patience, "the details open")
            const content = popup.contentItem
            compare(waitShown("toastPopupTitle", content).text, data.title)
            if (!data.opener) {
                const message = waitShown("toastPopupMessage", content)
                if (data.messageStart)
                    verify(message.text.startsWith(data.messageStart), message.text)
                else
                    compare(message.text, data.message)
                compare(message.textFormat, Text.PlainText)
            }
            if (data.shows)
                waitShown(data.shows, content)
            pictures("toast-details-" + data.tag.replace(/ /g, "-"))
            switch (data.tag) {
            case "softphone unregistered": {
                // "Answer incoming calls here" asks for the registration; once
                // registered the details close.
                const checks = SoftphoneController.checks
                clickNamed(data.use, content)
                tryCompare(SoftphoneController, "checks", checks + 1, patience)
                SoftphoneController.report(true, true, false)
                tryVerify(() => !popup.visible, patience, "the details close once registered")
                SoftphoneController.report(false, false, false)
                break
            }
            case "fax countdown":
                // "Abort" stops the job's countdown and closes the details.
                clickNamed(data.use, content)
                tryCompare(abortSpy, "count", 1, patience)
                tryVerify(() => !popup.visible, patience, "the details close")
                break
            case "invalid selected device":
                clickNamed(data.use, content)
                tryVerify(() => !popup.visible, patience, "the details close")
                tryVerify(() => form.settingsOpen, patience, "the settings open")
                MainFormController.closeSettings()
                break
            default:
                userClick(popup.closeButton, "the close button")
                tryVerify(() => !popup.visible, patience, "the details close")
            }
            verify(!form.popupOpen)
            TestHelper.clearToasts()
            account.environment.isInitialized = initialized
            TestHelper.setConnectionState(connection)
        }

        // A saved download's toast: "Open file directly" and "Open folder",
        // clicked on the bar and in the details it opens, hand the saved
        // file or its folder to the desktop; a received file transfer's
        // toast offers "Open file directly" once the transfer has finished.
        // The name carries what a URL reads as its own syntax.
        function test_fileToastsOpenTheFile_data() {
            return [
                { tag: "bar, open file", control: "openFileLink", opens: "file" },
                { tag: "bar, open folder", control: "openFolderLink", opens: "folder" },
                { tag: "details, open file", details: true, control: "openFileButton", opens: "file" },
                { tag: "details, open folder", details: true, control: "openFolderButton", opens: "folder" },
                { tag: "transfer, bar, open file", transfer: true, control: "openButton", opens: "file" },
                { tag: "transfer, details, open file", transfer: true, details: true, control: "openButton",
                  opens: "file" }
            ]
        }

        function test_fileToastsOpenTheFile(data) {
            const initialized = account.environment.isInitialized
            account.environment.isInitialized = true
            const connection = account.connectionState
            TestHelper.setConnectionState(10)
            TestHelper.clearToasts()
            TestHelper.clearOpenedUrls()
            const name = "Q3 report #2 100%.pdf"
            const message = data.transfer ? "File transfer" : "Saved file " + name
            const fileUrl = data.transfer ? TestHelper.receiveTransfer(name) : TestHelper.saveDownload(name)
            const bar = () => {
                const text = findFirst(scene(), i => i.objectName === "toastText" && i.text === message && isShown(i))
                return text ? text.parent : null
            }
            let popup = null
            if (data.details) {
                userClick(bar, "the toast")
                tryVerify(() => (popup = form.popupOpen ? form.popup.item : null) !== null && popup.opened,
                          patience, "the details open")
                compare(waitShown("toastPopupMessage", popup.contentItem).text, message)
            }
            // Looked up anew each time: the bar of a toast just raised may
            // still be replacing an earlier case's.
            const shownIn = name => {
                const within = popup ? popup.contentItem : bar()
                return within ? shownNamed(name, within) : null
            }
            if (data.transfer) {
                // Nothing to open while the file is still on its way.
                tryVerify(() => shownIn("abortButton") !== null, patience, "the transfer runs")
                verify(shownIn(data.control) === null)
                TestHelper.finishTransfer()
                tryVerify(() => shownIn("abortButton") === null, patience, "the transfer ends")
                compare(shownIn("transferText").text, "File transfer from Anna Berg successfully finished")
            }
            userClick(() => shownIn(data.control), data.control)
            const expected = data.opens === "file" ? fileUrl : fileUrl.substring(0, fileUrl.lastIndexOf("/"))
            tryVerify(() => TestHelper.openedUrls().length > 0, patience, "the desktop is asked to open it")
            compare(TestHelper.openedUrls(), [expected])
            if (popup) {
                userClick(popup.closeButton, "the close button")
                tryVerify(() => !popup.visible, patience, "the details close")
            }
            TestHelper.clearToasts()
            TestHelper.clearOpenedUrls()
            account.environment.isInitialized = initialized
            TestHelper.setConnectionState(connection)
        }

        // The debug mode's bar: its "Details" link opens the explanation,
        // whose button leads to the settings.
        function test_debugBarDetailsOpenTheExplanation() {
            // The window shows its error toasts once the environment is known.
            const initialized = account.environment.isInitialized
            account.environment.isInitialized = true
            // The link shows while the client is online.
            const connection = account.connectionState
            TestHelper.setConnectionState(10)
            TestHelper.raiseCustom(3, "Debug mode is active", "vxComponents/DebugModeToast.qml", "debugMode")
            clickNamed("detailsLink")
            const explanation = (() => {
                let found = null
                tryVerify(() => (found = shownNamed("debugModeExplanation")) !== null, patience, "the details show")
                return found
            })()
            verify(explanation.text.indexOf("debug logs") >= 0, explanation.text)
            pictures("debug-mode-details")
            clickNamed("openSettingsButton")
            tryVerify(() => shownNamed("debugModeExplanation") === null, patience, "the details close")
            tryVerify(() => form.settingsOpen, patience, "the settings open")
            MainFormController.closeSettings()
            TestHelper.clearToasts()
            account.environment.isInitialized = initialized
            TestHelper.setConnectionState(connection)
        }
    }
}
