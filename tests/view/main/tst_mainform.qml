import QtQuick
import QtTest
import net.vesmor.account
import "../../../view" as Views

Item {
    id: root
    width: 1000
    height: 700

    Component { id: formComponent; Views.MainForm { } }
    Component { id: syncComponent; Views.ClientSynchronizationPane { anchors.fill: parent } }
    Component { id: wrongCredentialsComponent; Views.WrongCredentials { anchors.fill: parent } }
    Component { id: loginComponent; Views.LoginPane { anchors.fill: parent } }

    SignalSpy { id: drawerSpy; target: MainFormController; signalName: "closeInnermostDrawer" }
    SignalSpy { id: closedSpy; target: MainFormController; signalName: "settingsClosed" }
    SignalSpy { id: failureSpy; signalName: "triggered" }

    TestCase {
        name: "MainForm"
        when: windowShown

        property var form: null

        function findNamed(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            const children = item.data || item.children || []
            for (let i = 0; i < children.length; ++i) {
                const found = findNamed(children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function initTestCase() {
            form = formComponent.createObject(null)
            verify(form !== null)
            tryVerify(() => MainFormController.settingsLoaded, 5000)
            settingsSectionsWaitForTheFirstOpening()
        }

        function loadedSections() {
            const column = findNamed(form.contentItem, "sectionsColumn")
            verify(column !== null)
            const loaded = []
            for (let i = 0; i < column.children.length; ++i) {
                const child = column.children[i]
                if (child.item !== undefined && child.item !== null)
                    loaded.push(child.objectName)
            }
            return loaded
        }

        // While the settings layer waits hidden it holds no sections; the
        // first opening at a section makes them and lands on that section.
        function settingsSectionsWaitForTheFirstOpening() {
            compare(loadedSections(), [])
            MainFormController.openSettings("redirection")
            tryVerify(() => form.settingsOpen, 1000)
            verify(loadedSections().indexOf("RedirectionSettings") >= 0, String(loadedSections()))
            const area = findNamed(form.contentItem, "sections")
            const section = findNamed(form.contentItem, "RedirectionSettings")
            const column = findNamed(form.contentItem, "sectionsColumn")
            verify(section.y > 0)
            const expected = Math.min(section.y + column.y, Math.max(0, area.contentHeight - area.height))
            verify(expected > 0)
            compare(area.contentY, expected)
            MainFormController.closeSettings()
            tryCompare(findNamed(form.contentItem, "settingsLoader"), "y", -2 * form.height, 1000)
            closedSpy.clear()
        }

        function cleanupTestCase() {
            form.destroy()
        }

        function init() {
            drawerSpy.clear()
            closedSpy.clear()
        }

        // The pane the window loads by the name "WrongCredentials" (the
        // loading by name is the window's, checked with the other panes).
        function test_wrongCredentialsPaneLeadsBackToTheSignIn() {
            const pane = createTemporaryObject(wrongCredentialsComponent, root)
            compare(pane.objectName, "WrongCredentials")
            const view = findNamed(pane, "wrongCredentialsView")
            tryVerify(() => view.item !== null)
            compare(view.item.objectName, "AuthInvalid")
            verify(findNamed(view.item, "signInButton") !== null)
        }

        // The login pane shows the build's version, the same text as the
        // "About" section, readable inside the pane.
        function test_loginPaneShowsTheVersion() {
            const pane = createTemporaryObject(loginComponent, root)
            compare(pane.objectName, "LoginPane")
            const version = findNamed(pane, "loginVersion")
            verify(version !== null)
            verify(PlatformController.appDisplayVersion.length > 0)
            compare(version.text, PlatformController.appDisplayVersion)
            const about = findNamed(findNamed(form.contentItem, "AboutSettings"), "version")
            verify(about !== null)
            compare(version.text, about.text)
            verify(version.visible)
            tryVerify(() => version.contentWidth > 0 && version.contentHeight > 0, 1000)
            const corner = version.mapToItem(pane, 0, 0)
            verify(corner.x >= 0 && corner.y >= 0 && corner.x + version.contentWidth <= pane.width
                   && corner.y + version.height <= pane.height, "the version lies outside the pane")
            verify(!Qt.colorEqual(version.color, "transparent"))
        }

        function test_settingsLayerSlidesInAndOut() {
            const layer = findNamed(form.contentItem, "settingsLoader")
            tryCompare(layer, "y", -2 * form.height, 5000)
            verify(!form.settingsOpen)
            // Slides in: it passes through places between above the window
            // and over it (whenever the loaded machine draws its frames).
            const passed = []
            const record = () => passed.push(layer.y)
            layer.yChanged.connect(record)
            MainFormController.openSettings("")
            tryVerify(() => form.settingsOpen, 5000)
            layer.yChanged.disconnect(record)
            compare(layer.y, 0)
            verify(passed.some(y => y > -2 * form.height && y < 0), String(passed))
            MainFormController.closeSettings()
            compare(closedSpy.count, 1)
            tryCompare(layer, "y", -2 * form.height, 5000)
            verify(!form.settingsOpen)
            // Closed, the layer follows the window's height.
            const height = form.height
            form.height = height - 50
            tryCompare(layer, "y", -2 * (height - 50))
            form.height = height
            tryCompare(MainFormController, "height", height)
        }

        // The toasts at the bottom, expiring and lasting, lie below the pane
        // (the chat's message field, the call buttons), never over it; the
        // pane takes the room back when they go.
        function test_bottomToastsLeaveThePaneWhole() {
            // The areas show once the environment is ready, in a shown
            // window.
            const initialized = account.environment.isInitialized
            account.environment.isInitialized = true
            form.visible = true
            const pane = findNamed(form.contentItem, "mainLoader")
            verify(pane !== null)
            const paneBottom = () => pane.mapToItem(form.contentItem, 0, pane.height).y
            TestHelper.clearToasts()
            const lasting = form.infiniteToastPopupHeight
            tryCompare(form, "infoToastPopupHeight", 0, 5000)
            compare(paneBottom(), form.contentItem.height - lasting)
            TestHelper.raise(1, "Copied to clipboard", 60000)
            TestHelper.raise(2, "The headset is not connected", -1)
            tryVerify(() => form.infoToastPopupHeight > 0 && form.infiniteToastPopupHeight > lasting, 5000)
            compare(paneBottom(), form.contentItem.height - form.infoToastPopupHeight
                                  - form.infiniteToastPopupHeight)
            TestHelper.clearToasts()
            tryVerify(() => form.infoToastPopupHeight === 0 && form.infiniteToastPopupHeight === lasting, 5000)
            compare(paneBottom(), form.contentItem.height - lasting)
            account.environment.isInitialized = initialized
        }

        function findAllNamed(item, name, found) {
            if (!item)
                return found
            if (item.objectName === name)
                found.push(item)
            const children = item.data || item.children || []
            for (let i = 0; i < children.length; ++i)
                findAllNamed(children[i], name, found)
            return found
        }

        function test_toastMessageInTwoLinesWhenNarrow_data() {
            const sentence = "The password could not be stored safely. "
            return [
                { tag: "one line", message: "Copied to clipboard", lines: 1, shortened: false },
                { tag: "two lines", message: sentence + "Sign in again after a restart.", lines: 2,
                  shortened: false },
                { tag: "longer, whole", message: sentence.repeat(4), lines: 0, shortened: false },
            ]
        }

        // In the smallest window a message too long for one line takes the
        // lines it needs (lines 0: more than two), never shortened so that
        // its end can be read; the row grows with it and the pane still ends
        // above the toasts.
        function test_toastMessageInTwoLinesWhenNarrow(data) {
            const initialized = account.environment.isInitialized
            account.environment.isInitialized = true
            form.visible = true
            const width = form.width
            form.width = form.minimumWidth
            tryCompare(form.contentItem, "width", form.minimumWidth)
            TestHelper.clearToasts()
            tryCompare(form, "infoToastPopupHeight", 0, 5000)
            TestHelper.raise(1, data.message, 60000)
            let label = null
            tryVerify(() => {
                label = findAllNamed(form.contentItem, "toastText", []).find(t => t.text === data.message)
                return label !== undefined && label.width > 0
            }, 5000)
            if (data.lines === 2 && !data.shortened)
                verify(label.implicitWidth > label.width && label.implicitWidth < 1.8 * label.width,
                       "the message fits two lines: " + label.implicitWidth + " at " + label.width)
            if (data.lines > 0)
                tryCompare(label, "lineCount", data.lines, 5000)
            else
                tryVerify(() => label.lineCount > 2, 5000, "more than two lines")
            compare(label.truncated, data.shortened)
            const bar = label.parent
            verify(bar.height >= label.contentHeight, bar.height + " < " + label.contentHeight)
            tryCompare(form, "infoToastPopupHeight", bar.height, 5000)
            const pane = findNamed(form.contentItem, "mainLoader")
            compare(pane.mapToItem(form.contentItem, 0, pane.height).y,
                    form.contentItem.height - form.infoToastPopupHeight - form.infiniteToastPopupHeight)
            TestHelper.clearToasts()
            form.width = width
            account.environment.isInitialized = initialized
        }

        function test_backClosesPopupThenSettingsThenDrawer() {
            MainFormController.currentView = "StartView"
            MainFormController.openSettings("")
            tryVerify(() => form.settingsOpen, 1000)
            form.openPopup("vxComponents/RequestPopup.qml", { "title": "Sure?", "question": "Really?" })
            tryVerify(() => form.popupOpen)
            MainFormController.drawerOpen = true

            MainFormController.back()
            verify(!form.popupOpen)
            verify(form.settingsOpen)
            compare(drawerSpy.count, 0)

            MainFormController.back()
            tryVerify(() => !form.settingsOpen, 1000)
            compare(closedSpy.count, 1)
            compare(drawerSpy.count, 0)

            MainFormController.back()
            compare(drawerSpy.count, 1)
            MainFormController.drawerOpen = false
            tryCompare(findNamed(form.contentItem, "settingsLoader"), "y", -2 * form.height, 1000)
        }

        function test_viewsThatHandleBackThemselves() {
            MainFormController.currentView = "JournalView"
            form.openPopup("vxComponents/RequestPopup.qml", { "title": "Sure?", "question": "Really?" })
            tryVerify(() => form.popupOpen)
            MainFormController.back()
            verify(form.popupOpen)
            form.handleOverlayOnBack()
            verify(!form.popupOpen)
        }

        function test_restartConfirmationIsHidden() {
            const confirm = findNamed(form.contentItem, "restartInlineConfirm")
            verify(confirm !== null)
            verify(!confirm.visible)
        }
    }

    TestCase {
        name: "ClientSynchronizationPane"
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

        function cleanup() { TestHelper.setConnectionState(Account.ConnectionFastForward) }

        function test_resetIsOfferedAfterFifteenSecondsOffline() {
            TestHelper.setConnectionState(Account.ConnectionDisconnected)
            const pane = createTemporaryObject(syncComponent, root)
            const reset = findNamed(pane, "resetButton")
            const timer = pane.failureTimer
            verify(timer.running)
            compare(timer.interval, 15000)
            verify(!reset.visible)
            verify(findNamed(pane, "waitText").visible)
            // The fifteen seconds are the timer's; it runs out sooner here,
            // and only its end offers the reset.
            failureSpy.clear()
            failureSpy.target = timer
            timer.interval = 100
            verify(timer.running)
            verify(!reset.visible)
            failureSpy.wait(5000)
            compare(failureSpy.count, 1)
            verify(reset.visible)
            verify(findNamed(pane, "wrongText").visible)
            verify(!findNamed(pane, "waitText").visible)
        }

        function test_goingOnlineStopsTheTimer() {
            TestHelper.setConnectionState(Account.ConnectionDisconnected)
            const pane = createTemporaryObject(syncComponent, root)
            TestHelper.setConnectionState(Account.ConnectionSyncing)
            verify(!pane.failureTimer.running)
            TestHelper.setConnectionState(Account.ConnectionDisconnected)
            verify(pane.failureTimer.running)
        }
    }
}
