import QtQuick
import QtTest
import "../../view/mainContent/settings" as Settings
import "../../view" as Views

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
