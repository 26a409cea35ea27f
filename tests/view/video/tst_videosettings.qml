import QtQuick
import QtTest
import "../../../view/mainContent/settings" as Settings

Item {
    id: root
    width: 900
    height: 900

    Component { id: pageComponent; Settings.VideoSettings { width: 800 } }

    TestCase {
        name: "VideoSettings"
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

        function backgroundButtons(page) {
            const grid = findNamed(page, "backgroundGrid")
            const buttons = []
            for (let i = 0; i < grid.children.length; ++i) {
                const child = grid.children[i]
                if (child.objectName.startsWith("background_") && child.visible)
                    buttons.push(child.objectName.substring(11))
            }
            return buttons
        }

        function test_a_tenBuiltInBackgroundsWithoutAnOwnPicture() {
            const page = createTemporaryObject(pageComponent, root)
            tryCompare(findNamed(page, "backgroundGrid"), "visible", true)
            compare(backgroundButtons(page), ["none", "blur", "beach", "cafe", "design", "gradient", "sunset",
                                              "texture", "window", "workspace"])
            VideoFormController.videoBackground = "cafe"
            verify(findNamed(page, "background_cafe").checked)
            verify(!findNamed(page, "background_none").checked)
            mouseClick(findNamed(page, "background_sunset"))
            compare(VideoFormController.videoBackground, "sunset")
            verify(findNamed(page, "background_sunset").checked)
        }

        function test_b_ownPictureComesFirstAndIsChosen() {
            const page = createTemporaryObject(pageComponent, root)
            const url = TestHelper.writePicture(3000, 2000)
            verify(url !== "")
            VideoFormController.selectCustomBackground(url)
            compare(VideoFormController.videoBackground, "custom")
            const own = findNamed(page, "background_custom")
            tryCompare(own, "visible", true)
            verify(own.checked)
            compare(backgroundButtons(page).length, 11)
            compare(backgroundButtons(page)[0], "custom")
        }

        function test_c_lockedDuringACall() {
            const page = createTemporaryObject(pageComponent, root)
            const grid = findNamed(page, "backgroundGrid")
            const warning = findNamed(page, "callWarning")
            verify(grid.enabled)
            verify(!warning.visible)
            VideoFormController.videoBackground = "beach"
            TestHelper.addCall(4711)
            tryCompare(grid, "enabled", false)
            verify(warning.visible)
            compare(warning.text, "Video settings are blocked while phoning")
            mouseClick(findNamed(page, "background_window"))
            compare(VideoFormController.videoBackground, "beach")
            TestHelper.removeCall(4711)
            tryCompare(grid, "enabled", true)
            verify(!warning.visible)
        }
    }
}
