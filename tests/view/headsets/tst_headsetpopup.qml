import QtQuick
import QtTest
import "../../../view/vxComponents"
import "../../../view/mainContent/headset"

// The headset toasts' buttons and the enabling popup, on a stand-in vendor.
Item {
    id: root
    width: 800
    height: 600

    QtObject {
        id: vendor
        property string vendorName: "Jabra <b>Pro</b>"
        signal doIgnore()
        signal doConfigure()
        signal supportEnabled()
        signal enablingFailed(string reason, string explanation)
    }

    SignalSpy { id: ignoreSpy; target: vendor; signalName: "doIgnore" }
    SignalSpy { id: configureSpy; target: vendor; signalName: "doConfigure" }

    Component {
        id: buttonsComponent
        HeadsetToastButtons { headset: vendor }
    }
    Component {
        id: popupComponent
        HeadsetPopup { headset: vendor; parent: root }
    }

    TestCase {
        name: "HeadsetPopupAndToasts"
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
            if (item.contentItem && item.contentItem !== item) {
                const found = findNamed(item.contentItem, name)
                if (found)
                    return found
            }
            return null
        }

        function init() {
            ignoreSpy.clear()
            configureSpy.clear()
        }

        function test_toastButtons() {
            const buttons = createTemporaryObject(buttonsComponent, root)
            let removed = 0
            let configured = 0
            buttons.remove.connect(() => ++removed)
            buttons.configureClicked.connect(() => ++configured)
            const ignore = findNamed(buttons, "ignoreButton")
            // The vendor's name is shown as it is, never as markup.
            compare(ignore.text, "Ignore Jabra <b>Pro</b>")
            findNamed(buttons, "configureButton").clicked()
            compare(configured, 1)
            compare(configureSpy.count, 0)
            ignore.clicked()
            compare(ignoreSpy.count, 1)
            compare(removed, 1)
        }

        function test_popupFollowsTheEnabling() {
            const popup = createTemporaryObject(popupComponent, root)
            popup.open()
            tryCompare(popup, "opened", true)
            const title = findNamed(popup, "headsetPopupTitle")
            compare(title.text, "Enabling Support")
            compare(title.textFormat, Text.PlainText)
            verify(findNamed(popup, "progressBar").visible)

            vendor.enablingFailed("Failed <i>badly</i>", "See <a href=\"https://help.example/\">help</a>")
            compare(title.text, "Failed <i>badly</i>")
            verify(!findNamed(popup, "progressBar").visible)
            verify(findNamed(popup, "explanationText").visible)
            compare(findNamed(popup, "ignoreButton").text, "Stop and ignore Jabra <b>Pro</b> in future")

            findNamed(popup, "tryAgainButton").clicked()
            compare(configureSpy.count, 1)
            compare(title.text, "Enabling Support")

            vendor.supportEnabled()
            tryCompare(popup, "visible", false)
        }

        function test_popupIgnoreClosesIt() {
            const popup = createTemporaryObject(popupComponent, root, { initialState: "enablingFailed",
                                                                         reason: "No" })
            popup.open()
            tryCompare(popup, "opened", true)
            findNamed(popup, "ignoreButton").clicked()
            compare(ignoreSpy.count, 1)
            tryCompare(popup, "visible", false)
        }
    }
}
