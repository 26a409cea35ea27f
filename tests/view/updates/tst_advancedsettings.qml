import QtQuick
import QtQuick.Controls
import QtTest
import "../../../view/mainContent/settings" as Settings

Item {
    id: root
    width: 1000
    height: 700

    Component { id: advancedComponent; Settings.AdvancedSettings { width: 600 } }

    TestCase {
        name: "AdvancedSettings"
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
            return null
        }

        function supportedSystem() {
            if (!TestHelper.canChangeSystem())
                skip("needs a mount namespace of its own (tests/support/in-mountns.sh)")
            verify(TestHelper.setSupportedSystem(true))
            verify(UpdateController.canChangeAutoUpdate)
        }

        function cleanup() {
            if (TestHelper.canChangeSystem())
                verify(TestHelper.setSupportedSystem(false))
        }

        // The switch starts from the stored choice; toggling it is the
        // controller's choice and is stored.
        function test_switchTakesAndWritesTheChoice_data() {
            return [ { tag: "stored on", stored: true }, { tag: "stored off", stored: false } ]
        }

        function test_switchTakesAndWritesTheChoice(data) {
            TestHelper.setStoredAutoUpdate(data.stored)
            supportedSystem()
            compare(UpdateController.autoUpdateEnabled, data.stored)
            const page = createTemporaryObject(advancedComponent, root)
            const toggle = findNamed(page, "autoUpdateSwitch")
            verify(toggle.visible)
            compare(toggle.text, "Enable automatic updates")
            compare(toggle.checked, data.stored)

            mouseClick(toggle)
            compare(UpdateController.autoUpdateEnabled, !data.stored)
            compare(TestHelper.storedAutoUpdate(), data.stored ? "0" : "1")
            compare(toggle.checked, !data.stored)
        }

        // A change made elsewhere (the About section, a new connection)
        // shows in the switch.
        function test_switchFollowsTheController() {
            TestHelper.setStoredAutoUpdate(true)
            supportedSystem()
            const page = createTemporaryObject(advancedComponent, root)
            const toggle = findNamed(page, "autoUpdateSwitch")
            compare(toggle.checked, true)
            UpdateController.autoUpdateEnabled = false
            compare(toggle.checked, false)
            UpdateController.autoUpdateEnabled = true
            compare(toggle.checked, true)
        }

        // Where automatic updates cannot be changed (this Debian system is no
        // supported distribution) the switch is not offered.
        function test_switchHiddenWhereUpdatesCannotChange() {
            if (TestHelper.canChangeSystem())
                verify(TestHelper.setSupportedSystem(false))
            compare(UpdateController.canChangeAutoUpdate, false)
            const page = createTemporaryObject(advancedComponent, root)
            compare(page.title, "Advanced Settings")
            verify(!findNamed(page, "autoUpdateSwitch").visible)
        }
    }
}
