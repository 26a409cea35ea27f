import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtTest
import net.vesmor.theme
import "../../../view/mainContent/settings" as Settings
import "../../../view/roster" as Roster
import "../../support/realpress.js" as RealPress

Item {
    id: root
    width: 1000
    height: 800
    // As the main form, whose window the popups take the controls' style
    // from.
    Universal.theme: VesmorTheme.theme === Vesmor.Light ? Universal.Light : Universal.Dark

    Component { id: settingsComponent; Settings.ProfileSettings { width: 700 } }
    Component { id: editorComponent; Settings.ConfigureProfile { parent: root } }
    Component { id: actionEditorComponent; Settings.ConfigureProfileAction { parent: root } }
    Component { id: triggerEditorComponent; Settings.ConfigureProfileTimeTrigger { parent: root } }
    Component { id: statusLineComponent; Roster.ProfileComboBox { width: 300 } }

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

    // Where the main window opens the popups the views ask the main form
    // controller for: the one before is closed, the document of the path
    // loaded with the options given and opened over the views. Only for the
    // tests that go through those popups.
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
                    popupHost.setSource("../../../view/" + path, options)
                else
                    popupHost.setSource("../../../view/" + path)
                if (popupHost.item) {
                    popupHost.item.parent = root
                    popupHost.item.open()
                }
            }
        }
    }

    TestCase {
        id: test
        name: "ProfileViews"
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

        function findAll(item, name, found) {
            if (!item)
                return found
            if (item.objectName === name && found.indexOf(item) < 0)
                found.push(item)
            const children = item.children !== undefined ? item.children : []
            for (let i = 0; i < children.length; ++i)
                findAll(children[i], name, found)
            if (item.contentItem && item.contentItem !== item)
                findAll(item.contentItem, name, found)
            return found
        }

        function openEditor(name, displayName, width) {
            TestHelper.receiveProfile(name, displayName)
            const editor = createTemporaryObject(editorComponent, root, width !== undefined ? { width: width } : {})
            editor.open()
            tryCompare(editor, "opened", true)
            return editor
        }

        // A press and release where the item is drawn, through the window,
        // once it is shown, stands still and nothing lies over it.
        function userClick(target, what) {
            RealPress.click(test, root.Window.contentItem, target, what)
        }

        function typeText(text) {
            for (const character of text)
                keyClick(character)
        }

        // The popup the window shows now, once it is the one named and open.
        function shownPopup(name) {
            tryVerify(() => popupHost.item !== null && popupHost.item.objectName === name && popupHost.item.opened,
                      20000, name + " opens")
            return popupHost.item
        }

        // The delegate of a list whose property `key` is `value`, scrolled
        // into sight as a user scrolls.
        function rowWhere(list, test) {
            for (let i = 0; i < list.count; ++i) {
                list.positionViewAtIndex(i, ListView.Contain)
                const rows = list.contentItem.children
                for (let r = 0; r < rows.length; ++r) {
                    if (rows[r].modelData !== undefined && rows[r].index === i && test(rows[r].modelData))
                        return rows[r]
                }
            }
            return null
        }

        // The window in both themes, into the build's screenshots folder.
        function pictures(name) {
            for (const dark of [false, true]) {
                TestHelper.setDarkTheme(dark)
                waitForRendering(root)
                grabImage(root).save(TestHelper.outputDir() + "/" + name + (dark ? "-dark" : "-light") + ".png")
            }
            TestHelper.setDarkTheme(false)
        }

        function init() {
            TestHelper.setConnectionState(10)
            TestHelper.setCanEditProfiles(true)
            TestHelper.setAmPm(false)
            TestHelper.clearRequests()
            ProfileController.cleanupSelectedProfile()
            popupSpy.clear()
        }

        function test_settingsListOffersWhatEachProfileAllows() {
            TestHelper.setProfiles(["users/user-7/profiles/profile-1=Lunch", "system/profiles/profile-1=Available"])
            const page = createTemporaryObject(settingsComponent, root)
            tryVerify(function() { return findAll(page, "profileRow", []).length === 2 }, 5000)
            const rows = findAll(page, "profileRow", [])
            // Delegates are not kept in display order: take them by name.
            if (findNamed(rows[0], "profileName").text !== "Available")
                rows.reverse()
            compare(findNamed(rows[0], "profileName").text, "Available")
            compare(findNamed(rows[1], "profileName").text, "Lunch")
            verify(!findNamed(rows[0], "editProfile").visible)
            verify(!findNamed(rows[0], "deleteProfile").visible)
            verify(findNamed(rows[0], "profileInfo").visible)
            verify(findNamed(rows[1], "editProfile").visible)
            verify(findNamed(rows[1], "deleteProfile").visible)
            verify(!findNamed(rows[1], "profileInfo").visible)
            verify(findNamed(page, "addProfile").visible)

            mouseClick(findNamed(rows[1], "editProfile"))
            compare(TestHelper.requests(), ["edit users/user-7/profiles/profile-1"])

            TestHelper.setConnectionState(1)
            verify(!findNamed(page, "addProfile").visible)
            verify(findNamed(page, "profilesBlocked").visible)
            compare(findNamed(page, "profilesBlocked").text, "Profiles are only available if the client is online")
        }

        // The editors as the user goes through them in the window, each
        // opened by a click on what the one before shows: the profile's
        // edit button opens its editor (once the service sent the profile);
        // "Add action" opens the kinds of action, whose close button leads
        // back and whose row opens the new action's editor, saved into the
        // list; "Add trigger" opens the kinds of trigger, the time trigger's
        // editor takes a typed time and a day and is saved into the list;
        // Save sends the profile and closes the editor once it is stored.
        function test_editorsOpenedAndUsedByClicks() {
            TestHelper.setProfiles(["users/user-7/profiles/profile-1=Lunch"])
            const page = createTemporaryObject(settingsComponent, root)
            root.hostPopups = true
            userClick(() => findNamed(findAll(page, "profileRow", [])[0], "editProfile"), "the edit button")
            compare(TestHelper.requests(), ["edit users/user-7/profiles/profile-1"])
            TestHelper.receiveProfile("users/user-7/profiles/profile-1", "Lunch")
            let editor = shownPopup("ConfigureProfile")
            compare(findNamed(editor.contentItem, "profileNameField").text, "Lunch")
            pictures("profile-editor")

            userClick(() => findNamed(editor.contentItem, "actionsTab"), "the actions tab")
            tryCompare(ProfileController, "currentTab", 1)
            userClick(() => findNamed(editor.contentItem, "addEnterAction"), "Add action")
            let picker = shownPopup("SelectProfileActionType")
            compare(picker.activateAction, true)
            const kinds = findNamed(picker.contentItem, "actionTemplates")
            tryCompare(kinds, "count", ProfileController.actionTemplates().length, 20000)
            pictures("profile-action-types")
            userClick(() => findNamed(picker.contentItem, "closeButton"), "the pickers close button")
            editor = shownPopup("ConfigureProfile")
            compare(ProfileController.currentTab, 1, "back on the actions")

            userClick(() => findNamed(editor.contentItem, "addEnterAction"), "Add action")
            picker = shownPopup("SelectProfileActionType")
            const unsetLocation = () => findNamed(rowWhere(findNamed(picker.contentItem, "actionTemplates"),
                                                           kind => kind.plainClassName() === "UnsetLocationAction"),
                                                  "createAction")
            userClick(unsetLocation, "the kind Unset location")
            const actionEditor = shownPopup("ConfigureProfileAction")
            compare(findNamed(actionEditor.contentItem, "actionTitle").text,
                    ProfileController.selectedProfileAction.title)
            compare(ProfileController.selectedProfileAction.plainClassName(), "UnsetLocationAction")
            tryCompare(findNamed(actionEditor.contentItem, "kindEditor"), "status", Loader.Ready, 20000)
            userClick(() => findNamed(actionEditor.contentItem, "saveButton"), "the actions Save")
            editor = shownPopup("ConfigureProfile")
            const enterList = findNamed(findNamed(editor.contentItem, "enterActions"), "actionList")
            tryCompare(enterList, "count", 2, 20000)
            verify(ProfileController.profileEdited)

            userClick(() => findNamed(editor.contentItem, "triggersTab"), "the triggers tab")
            userClick(() => findNamed(editor.contentItem, "addTrigger"), "Add trigger")
            picker = shownPopup("SelectProfileTriggerType")
            const timeKind = () => findNamed(rowWhere(findNamed(picker.contentItem, "triggerTemplates"),
                                                      kind => kind.plainClassName() === "ProfileTimeTrigger"),
                                             "createTrigger")
            userClick(timeKind, "the kind time trigger")
            const triggerEditor = shownPopup("ConfigureProfileTimeTrigger")
            const field = findNamed(triggerEditor.contentItem, "timeField")
            userClick(field, "the time field")
            tryVerify(() => field.activeFocus, 20000)
            field.selectAll()
            keyClick(Qt.Key_Delete)
            typeText("10:15")
            tryCompare(ProfileController.selectedProfileTrigger, "hour", 10, 20000)
            compare(ProfileController.selectedProfileTrigger.minute, 15)
            userClick(() => findNamed(triggerEditor.contentItem, "friday"), "Fri")
            verify(ProfileController.selectedProfileTrigger.friday)
            pictures("profile-time-trigger")
            userClick(() => findNamed(triggerEditor.contentItem, "saveButton"), "the triggers Save")
            editor = shownPopup("ConfigureProfile")
            compare(ProfileController.currentTab, 2, "back on the triggers")
            const triggers = findNamed(editor.contentItem, "triggerListView")
            tryCompare(triggers, "count", 2, 20000)

            userClick(() => findNamed(editor.contentItem, "saveButton"), "the profiles Save")
            compare(TestHelper.requests(), ["edit users/user-7/profiles/profile-1", "update Lunch"])
            TestHelper.answer(true)
            tryVerify(() => !editor.visible, 20000, "the editor closes once stored")
            root.hostPopups = false
            popupHost.source = ""
        }

        function test_statusColoursFollowALiveThemeSwitch_data() {
            return [
                { tag: "to dark", dark: true },
                { tag: "to light", dark: false },
            ]
        }

        // The purple status colour differs by theme: a theme chosen while
        // the profiles and the editor's colours show recolours them.
        function test_statusColoursFollowALiveThemeSwitch(data) {
            const purple = 5
            TestHelper.setDarkTheme(!data.dark)
            const before = ProfileController.getColor(purple)
            TestHelper.setProfiles(["users/user-7/profiles/profile-1=Focus=" + purple,
                                    "system/profiles/profile-1=Available=1"])
            const page = createTemporaryObject(settingsComponent, root)
            tryVerify(function() { return findAll(page, "profileIcon", []).length === 2 }, 5000)
            const editor = openEditor("users/user-7/profiles/profile-2", "Meeting")
            editor.profile.color = purple
            const colorBox = findNamed(editor, "colorBox")
            colorBox.popup.open()
            tryCompare(colorBox.popup, "opened", true, 5000)

            TestHelper.setDarkTheme(data.dark)
            const after = ProfileController.getColor(purple)
            verify(before !== after, before)
            const shown = findAll(page, "profileIcon", []).map(icon => icon.color.toString())
            verify(shown.indexOf(after) >= 0, shown.join(" "))
            verify(shown.indexOf(before) < 0, shown.join(" "))
            const dots = []
            const collect = item => {
                if (!item)
                    return
                if (item.radius === 6 && item.width === 12 && item.visible)
                    dots.push(item.color.toString())
                const children = item.children || []
                for (let i = 0; i < children.length; ++i)
                    collect(children[i])
            }
            tryVerify(function() { dots.length = 0; collect(colorBox.popup.contentItem); return dots.length >= 5 },
                      5000, "colour dots")
            verify(dots.indexOf(after) >= 0, dots.join(" "))
            verify(dots.indexOf(before) < 0, dots.join(" "))
            colorBox.popup.close()
            editor.close()
            TestHelper.setDarkTheme(false)
        }

        // The editor's icon list is made when first opened, below the box and
        // as wide as it, and holds more icons than its 300 pixels show.
        function test_iconListWaitsForTheFirstOpening() {
            const editor = openEditor("users/user-7/profiles/profile-3", "Travel")
            const iconBox = findNamed(editor, "iconBox")
            verify(!TestHelper.hasMadePopup(iconBox))
            mouseClick(iconBox)
            tryVerify(() => TestHelper.hasMadePopup(iconBox) && iconBox.popup.opened, 5000)
            const popup = iconBox.popup
            compare(popup.x, 0)
            compare(popup.y, iconBox.height)
            compare(popup.width, iconBox.width)
            tryVerify(() => popup.contentItem.implicitHeight > 300, 5000)
            compare(popup.height, 300)
            popup.close()
            tryVerify(() => !popup.visible, 5000)
            editor.close()
        }

        function test_addProfileNeedsThePermission() {
            TestHelper.setCanEditProfiles(false)
            TestHelper.setProfiles(["system/profiles/profile-1=Available"])
            const page = createTemporaryObject(settingsComponent, root)
            verify(!findNamed(page, "addProfile").visible)
        }

        function test_editorTabsFollowTheController() {
            const editor = openEditor("users/user-7/profiles/profile-1", "Lunch")
            const tabs = findNamed(editor, "profileTabs")
            compare(tabs.currentIndex, 0)
            ProfileController.currentTab = 2
            compare(tabs.currentIndex, 2)
            tabs.setCurrentIndex(1)
            compare(ProfileController.currentTab, 1)
            for (let tab = 0; tab < 3; ++tab) {
                ProfileController.currentTab = tab
                wait(50)
                const image = grabImage(editor.contentItem)
                image.save(TestHelper.outputDir() + "/profile-editor-tab" + tab + ".png")
            }
        }

        function test_nameRulesAndDebounce() {
            const editor = openEditor("users/user-7/profiles/profile-1", "Lunch")
            const field = findNamed(editor, "profileNameField")
            compare(field.maximumLength, 45)
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            keyClick("a")
            keyClick(Qt.Key_Slash)
            keyClick("b")
            keyClick(Qt.Key_Semicolon)
            keyClick("c")
            compare(field.text, "abc")
            // The name reaches the profile 200 ms after the last key...
            compare(ProfileController.selectedProfile.displayName, "Lunch")
            tryCompare(ProfileController.selectedProfile, "displayName", "abc", 2000)
            verify(ProfileController.profileEdited)

            // ...and a Save before that writes it first.
            keyClick("d")
            mouseClick(findNamed(editor, "saveButton"))
            compare(TestHelper.requests(), ["update abcd"])
            TestHelper.answer(false)
            tryCompare(findNamed(editor, "saveButton"), "buttonEnabled", true)
        }

        function test_emptyNameKeepsSaveDisabled() {
            const editor = openEditor("users/user-7/profiles/profile-1", "Lunch")
            const field = findNamed(editor, "profileNameField")
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            verify(findNamed(editor, "missingName").visible)
            verify(!findNamed(editor, "saveButton").buttonEnabled)
        }

        function test_narrowEditorStacksTheDetails() {
            const wide = openEditor("users/user-7/profiles/profile-1", "Lunch", 800)
            compare(findNamed(wide, "detailsGrid").columns, 4)
            wide.close()
            const narrow = openEditor("users/user-7/profiles/profile-1", "Lunch", 700)
            compare(findNamed(narrow, "detailsGrid").columns, 1)
        }

        function test_systemProfileIsReadOnly() {
            const editor = openEditor("system/profiles/profile-1", "Available")
            verify(findNamed(editor, "systemProfileNotice").visible)
            verify(!findNamed(editor, "detailsGrid").enabled)
            verify(!findNamed(editor, "saveButton").visible)
            verify(!findNamed(editor, "addEnterAction").enabled)
            compare(editor.closePolicy & Popup.CloseOnEscape, Popup.CloseOnEscape)
        }

        function test_cancelAsksOnlyAfterAChange() {
            const editor = openEditor("users/user-7/profiles/profile-1", "Lunch")
            mouseClick(findNamed(editor, "cancelButton"))
            tryCompare(editor, "opened", false)

            const changed = openEditor("users/user-7/profiles/profile-1", "Lunch")
            ProfileController.selectedProfile.color = 3
            mouseClick(findNamed(changed, "cancelButton"))
            verify(findNamed(changed, "cancelConfirm").visible)
            verify(changed.opened)
        }

        // The editor of every kind is the file named after its class.
        function test_everyKindLoadsItsEditor() {
            TestHelper.receiveProfile("users/user-7/profiles/profile-1", "Lunch")
            const templates = ProfileController.actionTemplates()
            compare(templates.length, 13)
            for (let i = 0; i < templates.length; ++i) {
                ProfileController.createAction(templates[i].type, true)
                const editor = createTemporaryObject(actionEditorComponent, root)
                const loader = findNamed(editor, "kindEditor")
                tryCompare(loader, "status", Loader.Ready)
                compare(String(loader.source).split("/").pop(), templates[i].plainClassName() + ".qml")
                editor.destroy()
            }
        }

        function test_notConfigurableDeviceKeepsSaveDisabled() {
            TestHelper.setDevice(5, false)
            TestHelper.receiveProfile("users/user-7/profiles/profile-1", "Lunch")
            ProfileController.createAction(11, true)
            const editor = createTemporaryObject(actionEditorComponent, root)
            const save = findNamed(editor, "saveButton")
            verify(save.buttonEnabled)
            ProfileController.selectedProfileAction.deviceName = "devices/device-5"
            verify(!save.buttonEnabled)
            TestHelper.setDevice(5, true)
            ProfileController.selectedProfileAction.deviceName = "devices/device-6"
            ProfileController.selectedProfileAction.deviceName = "devices/device-5"
            verify(save.buttonEnabled)
        }

        function test_summariesShowTeamNamesLiterally() {
            TestHelper.addTeam("queues/queue-7", "<b>x</b>")
            const editor = openEditor("users/user-7/profiles/profile-1", "Lunch")
            ProfileController.currentTab = 1
            const summaries = findAll(editor, "actionSummary", [])
            verify(summaries.length >= 1)
            compare(summaries[0].textFormat, Text.StyledText)
            verify(summaries[0].text.indexOf("&lt;b&gt;x&lt;/b&gt;") >= 0, summaries[0].text)
        }

        function test_timeFieldReadsTheGroups_data() {
            return [
                { tag: "24h 9:30", amPm: false, text: "9:30", acceptable: true, hour: 9, minute: 30 },
                { tag: "24h 21:05", amPm: false, text: "21:05", acceptable: true, hour: 21, minute: 5 },
                { tag: "24h 24:00", amPm: false, text: "24:00", acceptable: false },
                { tag: "12h 9:30 PM", amPm: true, text: "9:30 PM", acceptable: true, hour: 9, minute: 30, am: false },
                { tag: "12h 13:00 PM", amPm: true, text: "13:00 PM", acceptable: false },
                { tag: "12h 0:30 AM", amPm: true, text: "0:30 AM", acceptable: false }
            ]
        }

        function test_timeFieldReadsTheGroups(data) {
            TestHelper.setAmPm(data.amPm)
            TestHelper.receiveProfile("users/user-7/profiles/profile-1", "Lunch")
            const original = ProfileController.selectedProfile.profileTriggerList
            ProfileController.createTrigger("ProfileTimeTrigger")
            const trigger = ProfileController.selectedProfileTrigger
            trigger.hour = 12
            trigger.minute = 0
            const editor = createTemporaryObject(triggerEditorComponent, root)
            editor.open()
            const field = findNamed(editor, "timeField")
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            field.insert(0, data.text)
            field.textEdited()
            compare(field.acceptableInput, data.acceptable)
            compare(findNamed(editor, "saveButton").buttonEnabled, data.acceptable)
            if (!data.acceptable) {
                compare(trigger.hour, 12)
                return
            }
            compare(trigger.hour, data.hour)
            compare(trigger.minute, data.minute)
            if (data.am !== undefined)
                compare(trigger.am, data.am)
        }
            // The request popup shows plain text: the name appears as it is,
        // without markup around it.
        function test_deleteQuestionShowsTheNameAsItIs() {
            TestHelper.setProfiles(["users/user-7/profiles/profile-1=<b>Lunch</b> & more"])
            const page = createTemporaryObject(settingsComponent, root)
            tryVerify(function() { return findAll(page, "profileRow", []).length === 1 }, 5000)
            mouseClick(findNamed(findAll(page, "profileRow", [])[0], "deleteProfile"))
            compare(popupSpy.count, 1)
            const args = popupSpy.signalArguments[0]
            compare(args[0], "vxComponents/RequestPopup.qml")
            compare(args[1].question, "Do you really want to delete profile \"<b>Lunch</b> & more\"?")
            compare(TestHelper.requests(), [])
            args[2].success()
            compare(TestHelper.requests(), ["delete users/user-7/profiles/profile-1"])
        }

        function test_statusLineSendsOnlyAChangedText_data() {
            const longText = "x".repeat(230)
            return [
                { tag: "untouched", status: "Lunch break", profile: "", typed: null, key: Qt.Key_Return, sent: [] },
                { tag: "untouched profile name", status: "", profile: "Meeting", typed: null, key: Qt.Key_Return,
                  sent: [] },
                { tag: "same text typed", status: "Lunch break", profile: "", typed: "Lunch break", key: Qt.Key_Return,
                  sent: [] },
                { tag: "changed", status: "Lunch break", profile: "", typed: "In a meeting", key: Qt.Key_Return,
                  sent: ["In a meeting"] },
                { tag: "changed, enter", status: "", profile: "Meeting", typed: "Back at 3", key: Qt.Key_Enter,
                  sent: ["Back at 3"] },
                { tag: "cleared", status: "Lunch break", profile: "", typed: "", key: Qt.Key_Return, sent: [""] },
                { tag: "escape", status: "Lunch break", profile: "", typed: "In a meeting", key: Qt.Key_Escape,
                  sent: [] },
                { tag: "230 characters", status: "", profile: "", typed: longText, key: Qt.Key_Return,
                  sent: [longText.substring(0, 200)] },
                // The buttons shown while editing, clicked as a user does.
                { tag: "save clicked", status: "Lunch break", profile: "", typed: "In a meeting",
                  key: "saveStatusText", sent: ["In a meeting"] },
                { tag: "cancel clicked", status: "Lunch break", profile: "", typed: "In a meeting",
                  key: "cancelStatusText", sent: [] }
            ]
        }

        function test_statusLineSendsOnlyAChangedText(data) {
            TestHelper.setStatusText(data.status, data.profile)
            const line = createTemporaryObject(statusLineComponent, root)
            const field = findNamed(line, "statusTextField")
            const shown = data.status !== "" ? data.status : data.profile
            compare(field.text, shown)
            compare(field.maximumLength, 200)
            field.forceActiveFocus()
            tryVerify(function() { return field.activeFocus }, 5000)
            if (data.typed !== null) {
                field.selectAll()
                keyClick(Qt.Key_Delete)
                field.insert(0, data.typed)
                compare(field.length, Math.min(data.typed.length, 200))
            }
            if (typeof data.key === "string") {
                const button = findNamed(line, data.key)
                verify(button.visible)
                // Clicked where the row's layout puts it once shown.
                waitForItemPolished(button.parent)
                mouseClick(button)
            } else {
                keyClick(data.key)
            }
            compare(TestHelper.statusTexts(), data.sent)
            // Out of editing the line shows the account's text again.
            verify(!field.activeFocus)
            compare(field.text, shown)
        }

        // The follow-me action's editor on the follow-me controller: the
        // families and the user's device, the delays with "Keep" first.
        function test_followMeEditorOnTheController() {
            TestHelper.setDevice(5, false)
            TestHelper.receiveProfile("users/user-7/profiles/profile-1", "Lunch")
            const templates = ProfileController.actionTemplates()
            const kind = templates.filter(function(t) { return t.plainClassName() === "ChangeFollowMeAction" })[0]
            ProfileController.createAction(kind.type, true)
            const editor = createTemporaryObject(actionEditorComponent, root)
            const loader = findNamed(editor, "kindEditor")
            tryCompare(loader, "status", Loader.Ready)
            const action = ProfileController.selectedProfileAction
            const devices = findNamed(loader.item, "deviceBox")
            tryCompare(devices, "count", 6)
            verify(loader.item.configurable)
            devices.activated(5)
            compare(action.deviceName, "devices/device-5")
            compare(action.deviceDisplayName, devices.textAt(5))
            verify(action.deviceDisplayName !== "")
            tryCompare(devices, "currentIndex", 5)
            verify(!loader.item.configurable)

            const delay = findNamed(loader.item, "delayInternalBox")
            // The box shows the action's delay, "Keep" (-1) first.
            compare(delay.valueAt(0), -1)
            verify(delay.currentIndex >= 0)
            compare(delay.valueAt(delay.currentIndex), action.delayInternal)
            verify(delay.currentIndex !== 2)
            delay.activated(2)
            compare(action.delayInternal, delay.valueAt(2))
            tryCompare(delay, "currentIndex", 2)
        }

        // The pause action's editor takes the team controller's reasons,
        // the first one when the action has none yet, also when the
        // reasons arrive after the editor opened.
        function test_pauseEditorTakesTheFetchedReasons() {
            TestHelper.setPauseReasons([])
            TestHelper.addTeam("queues/queue-9", "Support")
            TestHelper.receiveProfile("users/user-7/profiles/profile-1", "Lunch")
            const templates = ProfileController.actionTemplates()
            const kind = templates.filter(function(t) { return t.plainClassName() === "QueuePauseAction" })[0]
            ProfileController.createAction(kind.type, true)
            const editor = createTemporaryObject(actionEditorComponent, root)
            const loader = findNamed(editor, "kindEditor")
            tryCompare(loader, "status", Loader.Ready)
            const action = ProfileController.selectedProfileAction
            const reasons = findNamed(loader.item, "pauseReasonBox")
            compare(reasons.count, 0)
            compare(action.reason, "")
            TestHelper.setPauseReasons(["Lunch", "Meeting"])
            tryCompare(reasons, "count", 2, 5000)
            compare(action.reason, "Lunch")
            compare(reasons.currentIndex, 0)
        }
    }
}
