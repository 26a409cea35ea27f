import QtQuick
import QtQuick.Controls
import QtTest
import "../../../view/mainContent/settings" as Settings
import "../../../view/vxComponents" as Components
import "../../support/realpress.js" as RealPress

Item {
    id: root
    width: 1000
    height: 700

    Component { id: popupComponent; Settings.SelectUpdateChannel {} }
    Component { id: aboutComponent; Settings.About { width: 600 } }
    Component { id: licenseComponent; Settings.LicensePopup { width: 800; height: 600 } }
    Component {
        id: infiniteArea
        Components.ToastArea { width: root.width; model: ToastController.infiniteToastProxyModel }
    }

    // Where the main window opens the popups the views ask the main form
    // controller for, over the views. Only for the tests that go through it.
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
                popupHost.setSource("../../../view/" + path)
                if (popupHost.item) {
                    popupHost.item.parent = root
                    popupHost.item.open()
                }
            }
            // A toast's details, with the toast and the toast's options.
            function onOpenToastDetails(toast, options) {
                if (!root.hostPopups)
                    return
                const properties = { "toast": toast }
                for (const key in options) {
                    if (key !== "detailsPopupPath")
                        properties[key] = options[key]
                }
                popupHost.setSource("../../../view/" + options["detailsPopupPath"], properties)
                if (popupHost.item) {
                    popupHost.item.parent = root
                    popupHost.item.open()
                }
            }
        }
    }

    TestCase {
        id: test
        name: "SelectUpdateChannel"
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

        function open() {
            const popup = createTemporaryObject(popupComponent, root)
            verify(popup)
            popup.open()
            tryCompare(popup, "opened", true)
            return popup
        }

        function texts(popup) {
            const header = findNamed(popup.contentItem, "header")
            return {
                title: findNamed(header, "title") ? findNamed(header, "title").text : header.title,
                confirm: findNamed(popup.contentItem, "confirmButton"),
                other: findNamed(popup.contentItem, "otherButton"),
                information: findNamed(popup.contentItem, "information").text,
                link: findNamed(popup.contentItem, "customLink"),
                field: findNamed(popup.contentItem, "channelField")
            }
        }

        // The stable build cannot be fetched here: the reset ends by
        // taking back the channel it left. Waited for, so that it does not
        // land in the next case.
        function waitForTheFailedReset() {
            tryVerify(() => TestHelper.toastMessages().some(
                          m => m.endsWith("|Failed to download stable version, please try again later")),
                      20000, JSON.stringify(TestHelper.toastMessages()))
            compare(UpdateController.channel, "beta")
        }

        function init() {
            TestHelper.setOnline(false)
            UpdateController.channel = UpdateController.defaultChannel
            TestHelper.clearToasts()
        }

        function test_states_data() {
            return [
                { tag: "switch to beta", channel: "cloud", custom: false, title: "Become a Beta Tester",
                  confirm: "Yes, switch to beta", other: "No, stay on stable", link: true, field: false,
                  information: "You are about to become a vesmor Client beta Tester" },
                { tag: "custom channel", channel: "cloud", custom: true, title: "Select Custom Update Channel",
                  confirm: "Yes, enable Channel", other: "Cancel", link: false, field: true,
                  information: "If you received a special update channel name from vesmor" },
                { tag: "switch to stable", channel: "beta", custom: false, title: "Switch back to stable Channel",
                  confirm: "Yes, switch to stable", other: "No, stay on beta", link: false, field: false,
                  information: "The client will now download the latest Stable version" }
            ]
        }

        function test_states(data) {
            UpdateController.channel = data.channel
            const popup = open()
            if (data.custom)
                mouseClick(texts(popup).link)
            const t = texts(popup)
            compare(popup.mode, data.custom ? "custom" : data.channel === "cloud" ? "toBeta" : "toStable")
            compare(t.confirm.text, data.confirm)
            compare(t.other.text, data.other)
            compare(t.link.visible, data.link)
            compare(t.field.visible, data.field)
            verify(t.information.indexOf(data.information) === 0, t.information)
            compare(findNamed(popup.contentItem, "header").title, data.title)
            // The other button leaves the custom entry, or closes.
            mouseClick(t.other)
            if (data.custom) {
                compare(popup.mode, "toBeta")
                verify(popup.opened)
            } else {
                tryCompare(popup, "opened", false)
            }
        }

        function test_betaTextLinksTheForum() {
            const popup = open()
            verify(texts(popup).information.indexOf("<a href=\"" + popup.forumUrl + "\">vesmor Forum</a>") > 0)
        }

        function contrast(a, b) {
            const lum = c => {
                const f = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
                return 0.2126 * f(c.r) + 0.7152 * f(c.g) + 0.0722 * f(c.b)
            }
            const la = lum(a), lb = lum(b)
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
        }

        function test_linksReadInBothThemes_data() {
            return [
                { tag: "light", theme: 0 },
                { tag: "dark", theme: 1 },
            ]
        }

        // The forum link in the text and "I want to use another channel"
        // read on the popup, "Switch to beta" and "Check now" on the About
        // section's card, at 4.5:1 in both themes.
        function test_linksReadInBothThemes(data) {
            VesmorTheme.theme = data.theme
            TestHelper.setOnline(true)
            const popup = open()
            const forum = findNamed(popup.contentItem, "information")
            const about = createTemporaryObject(aboutComponent, root)
            const card = VesmorTheme.background2
            const shown = [[forum.linkColor, popup.background.color, "forum link"],
                           [texts(popup).link.color, popup.background.color, "another channel"],
                           [findNamed(about, "switchChannelLink").color, card, "switch channel"],
                           [findNamed(about, "checkNowLink").color, card, "check now"]]
            for (const [colour, behind, what] of shown) {
                const measured = contrast(colour, behind)
                verify(measured >= 4.5, what + ": " + colour + " on " + behind + ", " + measured.toFixed(2))
            }
            TestHelper.setOnline(false)
            VesmorTheme.theme = 0
        }

        // The channel popup as the user reaches it: the About section's
        // link opens it, and what is clicked there takes effect. Switching
        // to beta takes the channel once the server knows it, and the link
        // then leads back to stable; a custom name is typed, an unknown one
        // is reported and the popup stays, its Cancel leads back and the
        // header's close button closes it; back to stable shows the
        // resetting state.
        function test_channelPopupByClicks_data() {
            return [
                { tag: "to beta", channel: "cloud", link: "Switch to beta" },
                { tag: "custom channel", channel: "cloud", link: "Switch to beta", custom: "<b>special</b>" },
                { tag: "to stable", channel: "beta", link: "Go back to stable" }
            ]
        }

        function test_channelPopupByClicks(data) {
            if (!TestHelper.canChangeSystem())
                skip("needs a mount namespace of its own (tests/support/in-mountns.sh)")
            verify(TestHelper.setSupportedSystem(true))
            TestHelper.setOnline(true)
            UpdateController.channel = data.channel
            const about = createTemporaryObject(aboutComponent, root)
            root.hostPopups = true
            const scene = root.Window.contentItem
            const link = findNamed(about, "switchChannelLink")
            compare(link.text, data.link)
            RealPress.click(test, scene, link, data.link)
            tryVerify(() => popupHost.item !== null && popupHost.item.opened, 20000, "the popup opens")
            const popup = popupHost.item
            compare(popup.objectName, "SelectUpdateChannel")
            const t = texts(popup)
            switch (data.tag) {
            case "to beta":
                RealPress.click(test, scene, t.confirm, "Yes, switch to beta")
                TestHelper.answerChannel(true, "beta")
                tryVerify(() => !popup.visible, 20000, "the popup closes")
                compare(UpdateController.channel, "beta")
                compare(findNamed(about, "channel").text, "beta")
                compare(link.text, "Go back to stable")
                break
            case "custom channel":
                RealPress.click(test, scene, t.link, "another channel")
                tryVerify(() => t.field.visible, 20000)
                RealPress.click(test, scene, t.field, "the channel field")
                tryVerify(() => t.field.activeFocus, 20000)
                for (const character of data.custom)
                    keyClick(character)
                compare(t.field.text, data.custom)
                RealPress.click(test, scene, t.confirm, "Yes, enable Channel")
                tryVerify(() => TestHelper.toastMessages().indexOf("|Update Channel \"special\" does not exist") >= 0,
                          20000, JSON.stringify(TestHelper.toastMessages()))
                verify(popup.opened, "the popup stays")
                RealPress.click(test, scene, t.other, "Cancel")
                tryCompare(popup, "mode", "toBeta")
                RealPress.click(test, scene, findNamed(findNamed(popup.contentItem, "header"), "closeButton"),
                                "the close button")
                tryVerify(() => !popup.visible, 20000, "the popup closes")
                compare(UpdateController.channel, "cloud")
                break
            case "to stable":
                RealPress.click(test, scene, t.confirm, "Yes, switch to stable")
                tryCompare(popup, "mode", "resetting")
                compare(findNamed(popup.contentItem, "header").title, "Resetting to stable")
                verify(!t.confirm.visible)
                waitForTheFailedReset()
                popup.close()
                break
            }
            TestHelper.setOnline(false)
            root.hostPopups = false
            popupHost.source = ""
            verify(TestHelper.setSupportedSystem(false))
        }

        // An existing channel is taken, stored and checked at once.
        function test_existingChannelIsTakenAndChecked() {
            const popup = open()
            TestHelper.answerChannel(true, "beta")
            compare(UpdateController.channel, "beta")
            compare(TestHelper.storedChannel(), "beta")
            tryCompare(popup, "opened", false)
            verify(TestHelper.toastMessages().indexOf("UpdateInfo|Checking for Updates...") >= 0,
                   JSON.stringify(TestHelper.toastMessages()))
        }

        // The entered name is tested as one line of plain text; an unknown
        // channel is reported and the popup stays.
        function test_customChannelIsTestedAsPlainText() {
            TestHelper.setOnline(true)
            const popup = open()
            mouseClick(texts(popup).link)
            const field = texts(popup).field
            field.text = "<b>special</b>"
            mouseClick(texts(popup).confirm)
            tryVerify(function() {
                return TestHelper.toastMessages().indexOf("|Update Channel \"special\" does not exist") >= 0
            }, 20000, JSON.stringify(TestHelper.toastMessages()))
            verify(popup.opened)
            compare(UpdateController.channel, "cloud")
        }

        function test_returnToStableShowsTheResettingState() {
            UpdateController.channel = "beta"
            const popup = open()
            mouseClick(texts(popup).confirm)
            compare(popup.mode, "resetting")
            compare(findNamed(popup.contentItem, "header").title, "Resetting to stable")
            compare(texts(popup).information,
                    "Please wait, the client will restart automatically once downloading is finished.")
            verify(!texts(popup).confirm.visible)
            verify(!texts(popup).other.visible)
        }

        // A failed check the user asked for stays as a toast: "Retry" checks
        // again, the close button only removes it.
        function test_retryToast_data() {
            return [ { tag: "retry", control: "retryLink", checks: true },
                     { tag: "close", control: "closeRetryToast", checks: false } ]
        }

        function test_retryToast(data) {
            const area = createTemporaryObject(infiniteArea, root)
            UpdateController.onError(true)
            tryCompare(area, "count", 1)
            tryVerify(() => area.itemAtIndex(0) !== null && area.itemAtIndex(0).item !== null)
            const bar = area.itemAtIndex(0).item
            compare(bar.detailsPopupPath, "vxComponents/RetryUpdateToastPopup.qml")
            mouseClick(findNamed(bar, data.control))
            const expected = data.checks ? ["UpdateInfo|Checking for Updates..."] : []
            tryVerify(() => JSON.stringify(TestHelper.toastMessages()) === JSON.stringify(expected), 5000,
                      JSON.stringify(TestHelper.toastMessages()))
        }

        // A click on the failed check's toast opens its details, which say
        // what failed; their "Retry" checks again and closes them.
        function test_retryToastDetailsByClick() {
            const area = createTemporaryObject(infiniteArea, root)
            UpdateController.onError(true)
            tryVerify(() => area.itemAtIndex(0) !== null && area.itemAtIndex(0).item !== null, 20000)
            const bar = area.itemAtIndex(0).item
            root.hostPopups = true
            RealPress.click(test, root.Window.contentItem, bar, "the toast")
            tryVerify(() => popupHost.item !== null && popupHost.item.opened, 20000, "the details open")
            const popup = popupHost.item
            compare(findNamed(popup.contentItem, "toastPopupMessage").text, bar.text)
            const retry = findNamed(popup.contentItem, "retryButton")
            RealPress.click(test, root.Window.contentItem, retry, "Retry")
            tryVerify(() => !popup.visible, 20000, "the details close")
            tryVerify(() => JSON.stringify(TestHelper.toastMessages()) === JSON.stringify(["UpdateInfo|Checking for Updates..."]),
                      20000, JSON.stringify(TestHelper.toastMessages()))
            root.hostPopups = false
            popupHost.source = ""
        }

        // The build's own facts; the update controls only where updates
        // can be changed (this Debian system is no supported distribution).
        function test_aboutShowsVersionAndHidesUpdatesWhenUnchangeable() {
            const about = createTemporaryObject(aboutComponent, root)
            verify(about)
            compare(findNamed(about, "version").text, PlatformController.appDisplayVersion)
            compare(findNamed(about, "installationId").text, PlatformController.appInstallationId)
            compare(UpdateController.canChangeAutoUpdate, false)
            verify(!findNamed(about, "channel").visible)
            verify(!findNamed(about, "switchChannelLink").visible)
            verify(!findNamed(about, "checkNowLink").visible)
        }

        // "License Terms" shows the terms shipped with the client, as text,
        // and either of its buttons closes it.
        function test_licensePopupShowsTheShippedTerms_data() {
            return [
                { tag: "close button", button: "closeButton" },
                { tag: "ok", button: "okButton" }
            ]
        }

        function test_licensePopupShowsTheShippedTerms(data) {
            verify(findNamed(createTemporaryObject(aboutComponent, root), "licenseLink").visible)
            const popup = createTemporaryObject(licenseComponent, root)
            popup.open()
            tryCompare(popup, "opened", true)
            const terms = findNamed(popup.contentItem, "licenseText")
            verify(terms.text.startsWith("vesmor Client for Linux"), terms.text.substring(0, 40))
            compare(terms.textFormat, TextEdit.PlainText)
            verify(terms.contentHeight > 200, "terms " + terms.contentHeight + " high")
            const button = findNamed(popup.contentItem, data.button)
            verify(button && button.visible, data.button)
            mouseClick(button)
            tryCompare(popup, "opened", false)
        }
    }
}
