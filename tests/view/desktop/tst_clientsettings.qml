import QtQuick
import QtTest
import net.vesmor.theme
import "../../../view/mainContent/settings" as Settings

// The "Look and Feel" and "Advanced Settings" sections inside the settings
// view: each control shows the setting and a change reaches its controller.
Item {
    id: root
    width: 1400
    height: 900

    Component { id: viewComponent; Settings.SettingsView { height: 850 } }

    TestCase {
        name: "ClientSettings"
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

        function section(view, name) {
            const loader = findNamed(view, name)
            verify(loader !== null, name)
            tryVerify(() => loader.item !== null, 5000, name + " is built")
            verify(loader.visible, name + " is shown")
            // The column places the sections at its next polish.
            waitForRendering(view)
            return loader.item
        }

        // Scrolls the sections so that the item is in sight, as a user does
        // before clicking it.
        function reveal(item) {
            let area = item.parent
            while (area && area.objectName !== "sections")
                area = area.parent
            verify(area !== null)
            const y = item.mapToItem(area.contentItem, 0, 0).y
            area.contentY = Math.max(0, Math.min(y - 100, area.contentHeight - area.height))
            waitForRendering(area)
            return item
        }

        // Press and release as two events: inside the scrolling sections a
        // click whose press and release arrive together is not delivered.
        function click(item) {
            reveal(item)
            mousePress(item)
            mouseRelease(item)
        }

        // Opens a combo box's list the way a user does and clicks the entry.
        function choose(box, entryName) {
            click(box)
            tryVerify(() => box.popup.opened)
            let entry = null
            tryVerify(() => (entry = findNamed(box.popup.contentItem, entryName)) !== null, 2000, entryName)
            mousePress(entry)
            mouseRelease(entry)
            tryVerify(() => !box.popup.visible)
        }

        function chooseIndex(box, index) {
            click(box)
            tryVerify(() => box.popup.opened)
            const list = box.popup.contentItem
            let entry = null
            tryVerify(() => (entry = list.itemAtIndex(index)) !== null)
            mousePress(entry)
            mouseRelease(entry)
            tryVerify(() => !box.popup.visible)
        }

        function cleanup() {
            VesmorTheme.theme = Vesmor.Light
            ClientController.scrollInertiaReduced = false
            ClientController.showAdvancedSettings = false
            account.environment.clientSideDebugMode = false
            TestHelper.clearToasts()
            TestHelper.clearOpenedUrls()
        }

        function test_lookAndFeelIsInTheMenuAndJumpsThere() {
            const view = createTemporaryObject(viewComponent, root, { width: 1000 })
            const entry = findNamed(view, "menuItem_ClientSettings")
            verify(entry.visible)
            const page = section(view, "ClientSettings")
            compare(page.title, "Look and Feel")
            mousePress(entry)
            mouseRelease(entry)
            tryVerify(() => view.activeSection === "ClientSettings")
        }

        function test_themeChoiceRecoloursTheWindow() {
            const view = createTemporaryObject(viewComponent, root, { width: 1000 })
            const page = section(view, "ClientSettings")
            const box = findNamed(page, "themeBox")
            compare(box.displayText, "Light")
            chooseIndex(box, 1)
            compare(VesmorTheme.theme, Vesmor.Dark)
            compare(box.displayText, "Dark")
            compare(view.color, VesmorTheme.background1)
            compare(String(VesmorTheme.background1), "#2d2d2d")
            chooseIndex(box, 0)
            compare(VesmorTheme.theme, Vesmor.Light)
            compare(String(view.color), "#f5f5f5")
        }

        function test_languageChoiceAsksForARestart() {
            const view = createTemporaryObject(viewComponent, root, { width: 1000 })
            const page = section(view, "ClientSettings")
            const box = findNamed(page, "languageBox")
            const before = ClientController.currentLanguage
            compare(box.count, 6)
            // Sorted by the names the user reads.
            const names = []
            for (let i = 0; i < box.count; ++i)
                names.push(box.textAt(i))
            compare(names, ["Dutch", "English", "French", "German", "Italian", "Spanish"])
            compare(box.currentValue, before)
            choose(box, "language_fr")
            compare(ClientController.currentLanguage, "fr")
            compare(box.displayText, "French")
            compare(findNamed(page, "currentLanguageFlag").code, "fr")
            tryVerify(() => TestHelper.toastMessages().indexOf("Please restart the client to change the language.") >= 0)
            ClientController.currentLanguage = before
        }

        function test_scrollInertiaSwitchSlowsTheLists() {
            const view = createTemporaryObject(viewComponent, root, { width: 1000 })
            const page = section(view, "ClientSettings")
            const toggle = findNamed(page, "scrollInertiaSwitch")
            verify(!toggle.checked)
            compare(view.sections.flickDeceleration, 1500)
            click(toggle)
            verify(ClientController.scrollInertiaReduced)
            compare(view.sections.flickDeceleration, 50000)
            click(toggle)
            verify(!ClientController.scrollInertiaReduced)
        }

        function test_downloadFolderShowsTheChosenFolder() {
            const view = createTemporaryObject(viewComponent, root, { width: 1000 })
            const page = section(view, "ClientSettings")
            const label = findNamed(page, "downloadFolderText")
            const folder = TestHelper.makeFolder("downloads-chosen")
            ClientController.downloadFolder = ""
            compare(label.text, "Download folder not set!")
            ClientController.downloadFolder = folder
            verify(label.text.endsWith("/downloads-chosen"), label.text)
            verify(!label.text.startsWith("file:"), label.text)
            verify(findNamed(page, "changeDownloadFolderButton").visible)
            ClientController.downloadFolder = ""
        }

        function test_advancedSettingsShowEveryControl() {
            const view = createTemporaryObject(viewComponent, root, { width: 1000 })
            ClientController.showAdvancedSettings = true
            const page = section(view, "AdvancedSettings")
            for (const name of ["debugModeSwitch", "supportInformationButton", "rdpModeSwitch",
                                "RendererModeComboBox", "systemInformation", "headsetRow_jabra",
                                "headsetRow_kuando"])
                verify(findNamed(page, name) !== null && findNamed(page, name).visible, name)
            // Never an empty box: the section is as high as its controls.
            verify(page.height > 400, "height " + page.height)
            const info = findNamed(page, "systemInformation")
            verify(info.text.indexOf("Version: ") === 0, info.text)
            verify(info.text.indexOf("InstallationId: ") > 0)
            // Vendors of other systems are not offered here.
            verify(findNamed(page, "headsetRow_epos") === null)
        }

        function test_debugModeSwitch() {
            const view = createTemporaryObject(viewComponent, root, { width: 1000 })
            ClientController.showAdvancedSettings = true
            const page = section(view, "AdvancedSettings")
            const toggle = findNamed(page, "debugModeSwitch")
            verify(!toggle.checked)
            click(toggle)
            verify(account.environment.clientSideDebugMode)
            verify(account.environment.debugMode)
            click(toggle)
            verify(!account.environment.clientSideDebugMode)
        }

        function test_ignoredHeadsetCanBeLookedForAgain() {
            const view = createTemporaryObject(viewComponent, root, { width: 1000 })
            ClientController.showAdvancedSettings = true
            const page = section(view, "AdvancedSettings")
            const row = findNamed(page, "headsetRow_jabra")
            compare(findNamed(row, "vendorName").text, "Jabra")
            compare(findNamed(row, "vendorState").text, "inactive")
            HeadsetController.jabra.enabledState = 1
            const box = findNamed(row, "enabledStateBox")
            compare(box.displayText, "Ignore")
            chooseIndex(box, 0)
            compare(HeadsetController.jabra.enabledState, 0)
            compare(box.displayText, "Auto")
        }

        function test_rendererChoiceAppliesAtTheNextStart() {
            const view = createTemporaryObject(viewComponent, root, { width: 1000 })
            ClientController.showAdvancedSettings = true
            const page = section(view, "AdvancedSettings")
            const box = findNamed(page, "rendererModeBox")
            verify(box.enabled)
            verify(!findNamed(page, "rendererModeEnvText").visible)
            compare(box.displayText, "Auto")
            const names = []
            for (let i = 0; i < box.count; ++i)
                names.push(box.textAt(i))
            compare(names, ["Auto", "Software", "OpenGL", "OpenGLSoftware", "Vulkan", "Vulkan Software"])
            chooseIndex(box, 4)
            compare(TestHelper.rendererModeFile(), "vulkan")
            tryVerify(() => TestHelper.toastMessages().indexOf("Please restart the client to change the renderer mode") >= 0)
            // The mode in force stays until the restart.
            compare(RendererController.rendererMode, 0)
        }

        function test_supportInformationGoesToTheDownloadFolder() {
            const view = createTemporaryObject(viewComponent, root, { width: 1000 })
            ClientController.showAdvancedSettings = true
            const page = section(view, "AdvancedSettings")
            const folder = TestHelper.makeFolder("support-downloads")
            ClientController.downloadFolder = folder
            click(findNamed(page, "supportInformationButton"))
            tryVerify(() => TestHelper.filesIn(folder).indexOf("vesmorSupportInfo.zip") >= 0, 10000)
            tryVerify(() => TestHelper.toastMessages().indexOf("Support Info saved in downloads folder.") >= 0)
            // The folder is shown in the file manager.
            compare(TestHelper.openedUrls(), [folder])
            ClientController.downloadFolder = ""
        }
    }
}
