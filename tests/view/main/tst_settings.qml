import QtQuick
import QtTest
import "../../../view/mainContent/settings" as Settings
import "../../../view" as Views

Item {
    id: root
    width: 1400
    height: 700

    Component { id: viewComponent; Settings.SettingsView { height: 600 } }
    Component { id: layerComponent; Views.SettingsLayout { } }

    SignalSpy { id: spy; target: MainFormController; signalName: "closeSettings" }

    TestCase {
        name: "SettingsView"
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

        function init() { spy.clear() }

        function test_menuMovesIntoTheDrawerWhenNarrow() {
            const view = createTemporaryObject(viewComponent, root, { width: 800 })
            const entries = findNamed(view.menu.contentItem, "menuEntries")
            verify(entries !== null)
            verify(view.leftButtonVisible)
            verify(findNamed(view, "menuButton").visible)
            verify(!findNamed(view, "leftMenu").visible)
            view.menu.open()
            tryVerify(() => view.menu.opened)
            view.width = 1000
            verify(!view.leftButtonVisible)
            verify(!findNamed(view, "menuButton").visible)
            verify(findNamed(view, "leftMenu").visible)
            compare(entries.parent, findNamed(view, "leftMenu"))
            tryVerify(() => !view.menu.visible)
        }

        function test_entriesFollowTheirConditions() {
            const view = createTemporaryObject(viewComponent, root, { width: 1000 })
            verify(findNamed(view, "menuItem_MyAccountSettings").visible)
            verify(findNamed(view, "menuItem_ShortcutSettings").visible)
            verify(findNamed(view, "menuItem_AboutSettings").visible)
            // Windows, macOS, DATEV and Android entries stay hidden here.
            for (const hidden of ["OutlookSettings", "AppleAddressbookSettings", "DatevSettings",
                                  "AndroidNotificationSettings", "AdvancedSettings"])
                verify(!findNamed(view, "menuItem_" + hidden).visible, hidden)
        }

        function test_installationIdShownWhole_data() {
            return [
                { tag: "wide", width: 1000, wrapped: false },
                { tag: "narrow", width: 220, wrapped: true },
            ]
        }

        // The installation id is never shortened: where one line is too
        // narrow for it, it takes a second one and the section grows.
        function test_installationIdShownWhole(data) {
            const view = createTemporaryObject(viewComponent, root, { width: data.width })
            const id = findNamed(view, "installationId")
            const edit = findNamed(id, "textEdit")
            verify(PlatformController.appInstallationId.length > 30)
            tryVerify(() => id.width > 0)
            compare(edit.text, PlatformController.appInstallationId)
            compare(edit.lineCount > 1, data.wrapped, edit.lineCount + " lines at " + id.width + " px")
            verify(edit.contentWidth <= id.width + 1, edit.contentWidth + " > " + id.width)
            verify(id.height >= edit.contentHeight, id.height + " < " + edit.contentHeight)
        }

        function test_advancedSectionOpensTheAdvancedSettings() {
            const layer = createTemporaryObject(layerComponent, root)
            const toggle = findNamed(layer, "advancedToggle")
            compare(toggle.text, "Show advanced settings")
            layer.openSection("advanced")
            verify(layer.settings.showAdvancedSettings)
            verify(findNamed(layer, "menuItem_AdvancedSettings").visible)
            mouseClick(toggle)
            verify(!layer.settings.showAdvancedSettings)
            compare(toggle.text, "Show advanced settings")
        }

        function shortcutRows(item, rows) {
            if (item.shortcut !== undefined && item.learned !== undefined)
                rows.push(item)
            const children = item.children || []
            for (let i = 0; i < children.length; ++i)
                shortcutRows(children[i], rows)
            return rows
        }

        function test_shortcutSectionShowsRecordsAndResets() {
            TestHelper.loadShortcuts()
            const view = createTemporaryObject(viewComponent, root, { width: 1000 })
            const loader = findNamed(view, "ShortcutSettings")
            tryVerify(() => loader.item !== null)
            const page = loader.item
            compare(page.objectName, "ShortcutSettings")
            compare(page.title, "Shortcuts")
            const rows = shortcutRows(page, [])
            compare(rows.length, 13)
            const byName = {}
            for (const row of rows)
                byName[row.shortcut] = row
            // Nothing reports a press of a global shortcut on Linux.
            for (const global of ["smartOffhook", "clickToDial", "showWindow"])
                compare(byName[global].visible, Qt.platform.os !== "linux", global)
            compare(findNamed(page, "globalHeadline").visible, Qt.platform.os !== "linux")
            verify(byName["openJournal"].visible)
            compare(byName["openJournal"].name, "Open Journal")
            compare(byName["openJournal"].sequence, "Alt+J")
            compare(byName["openJournal"].defaultSequence, "Alt+J")
            compare(byName["appMini"].sequence, "Ctrl+1")

            byName["openJournal"].learned("Alt+K")
            compare(ShortcutController.openJournal, "Alt+K")
            compare(byName["openJournal"].sequence, "Alt+K")

            // One row records at a time.
            byName["dial"].startRecording()
            verify(page.generalRecordingState)
            byName["openRoster"].startRecording()
            verify(!byName["openRoster"].recordingState)
            byName["dial"].cancelRecording()
            verify(!page.generalRecordingState)

            findNamed(page, "resetAllButton").clicked()
            compare(ShortcutController.openJournal, "Alt+J")
            compare(byName["openJournal"].sequence, "Alt+J")
        }

        // The last sections cannot scroll to the top: a click on their entry
        // still marks that entry, until the sections are moved.
        function test_clickedEntryStaysMarked() {
            const view = createTemporaryObject(viewComponent, root, { width: 1000 })
            const about = findNamed(view, "AboutSettings")
            tryVerify(() => about.item !== null && findNamed(view, "ActionsSettings").item !== null)
            const area = view.sections
            for (const entry of ["ActionsSettings", "AboutSettings", "MyAccountSettings", "AboutSettings"]) {
                mouseClick(findNamed(view, "menuItem_" + entry))
                compare(view.activeSection, entry)
                verify(findNamed(view, "menuItem_" + entry).active, entry)
            }
            compare(area.contentY, area.contentHeight - area.height)
            verify(about.y + about.parent.y > area.contentY + 20, "the last section reaches the top")

            mouseWheel(area, area.width / 2, area.height / 2, 0, 120)
            tryVerify(() => area.contentY < area.contentHeight - area.height)
            tryVerify(() => view.activeSection !== "AboutSettings" && view.activeSection !== "")
            verify(!findNamed(view, "menuItem_AboutSettings").active)
        }

        function test_escapeClosesOnlyWhileVisible() {
            const view = createTemporaryObject(viewComponent, root, { width: 1000 })
            view.forceActiveFocus()
            keySequence(StandardKey.Cancel)
            compare(spy.count, 1)
            view.visible = false
            keySequence(StandardKey.Cancel)
            compare(spy.count, 1)
        }

        function test_closeInnermostClosesTheDrawerFirst() {
            const layer = createTemporaryObject(layerComponent, root, { width: 800 })
            TestHelper.setWidth(800)
            layer.settings.menu.open()
            tryVerify(() => layer.settings.menu.opened)
            layer.closeInnermost()
            tryVerify(() => !layer.settings.menu.visible)
            compare(spy.count, 0)
            layer.closeInnermost()
            compare(spy.count, 1)
            TestHelper.setWidth(1000)
        }
    }
}
