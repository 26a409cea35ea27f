import QtQuick
import QtTest
import "../../../view/mainContent/settings" as Settings
import "../../../view/call" as Call
import "../../../view/menu" as Menu
import "../../../view/vxComponents" as Components
import "../../support/realpress.js" as RealPress

Item {
    id: root
    width: 1000
    height: 700

    Component { id: myDevicesComponent; Settings.MyDevicesSettings { width: 800 } }
    Component { id: selectLocationComponent; Call.SelectLocationPopup { } }
    Component { id: followMeComponent; Settings.FollowMeSettingsPopup { } }
    Component { id: callButtonComponent; Menu.CallButton { width: 60; height: 60 } }
    Component { id: followMeInfoComponent; Call.FollowMeInfo { width: 400 } }
    Component { id: followMeInfoPopupComponent; Call.FollowMeInfoPopup { title: "Device Info" } }
    Component { id: idleComponent; Call.NoCallActive { width: 400; height: 600 } }
    // The lines of the call column on its background.
    Component {
        id: linkLinesComponent
        Rectangle {
            width: 400
            height: 60
            color: VesmorTheme.background1
            Column {
                anchors.fill: parent
                anchors.margins: 10
                Call.CallRedirectionInfo { width: parent.width; redirectionText: "0301234" }
                Call.FollowMeInfo { }
            }
        }
    }
    Component {
        id: errorToastArea
        Components.ToastArea { width: root.width; model: ToastController.errorToastProxyModel }
    }
    Component { id: invalidDevicePopupComponent; Components.InvalidSelectedDeviceToastPopup { } }

    SignalSpy { id: locationChanges; target: account.locations; signalName: "doLocationChange" }
    SignalSpy { id: allRequests; target: account.locations; signalName: "doRequestAllLocations" }
    SignalSpy { id: saves; target: account.devices; signalName: "doSaveConfiguration" }
    // What the views ask the main window for, with every argument (a spy
    // sees the signals' overloads without their defaulted arguments).
    QtObject {
        id: opened
        property var popups: []
        property var settings: []
        property var toastDetails: []
        function clear() {
            popups = []
            settings = []
            toastDetails = []
        }
    }
    Connections {
        target: MainFormController
        function onOpenPopup(popupPath, options, callback) { opened.popups.push([popupPath, options]) }
        function onOpenSettings(section) { opened.settings.push(section) }
        function onOpenToastDetails(toast, options) { opened.toastDetails.push(options) }
    }

    readonly property var office: [
        { name: "desk", caption: "<b>Desk</b> phone", ring: [20, 20, 20], blf: true },
        { name: "soft", caption: "Softphone", type: "Integrated Softphone" },
        { name: "mobile", caption: "Mobile", type: "Integrated External Phone", paired: true,
          gsmNumber: "+49170" },
        { name: "locked", caption: "Locked", configurable: false },
    ]

    TestCase {
        name: "TelephonySettings"
        when: windowShown

        function findNamed(item, name) {
            if (!item)
                return null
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

        function findAll(item, name, found) {
            if (!item)
                return found
            if (item.objectName === name)
                found.push(item)
            const children = item.children || []
            for (let i = 0; i < children.length; ++i)
                findAll(children[i], name, found)
            return found
        }

        function init() {
            TestHelper.setConnectionState(10)
            TestHelper.setLocations(root.office, "")
            locationChanges.clear()
            allRequests.clear()
            saves.clear()
            opened.clear()
        }
        function cleanup() { TestHelper.setConnectionState(0) }

        function test_myPhonesListsDevicesAsPlainText() {
            const section = createTemporaryObject(myDevicesComponent, root)
            compare(findNamed(section, "sectionTitle").text, "My Phones")
            verify(section.enabled)
            const captions = findAll(section, "myDeviceCaption", [])
            // The integrated softphone has no row of its own.
            const shown = captions.filter(c => c.visible).map(c => c.text)
            compare(shown, ["<b>Desk</b> phone", "Mobile", "Locked"])
            for (const caption of captions)
                compare(caption.textFormat, Text.PlainText)
            verify(!findNamed(section, "noDevice").visible)
            verify(!findNamed(section, "devicesBlocked").visible)
        }

        function test_myPhonesIsDisabledOffline() {
            TestHelper.setConnectionState(0)
            const section = createTemporaryObject(myDevicesComponent, root)
            verify(!section.enabled)
        }

        // The device box offers the devices that can be steered, and a
        // choice selects the device.
        function test_deviceChoiceSelectsTheDevice() {
            const section = createTemporaryObject(myDevicesComponent, root)
            const box = findNamed(section, "deviceBox")
            verify(box.visible)
            const names = []
            for (let i = 0; i < box.count; ++i)
                names.push(box.model[i].name)
            compare(names, ["desk", "soft", "mobile", "locked"])
            compare(box.model[1].caption, "Off - (use vesmor App for Calls)")
            box.activated(0)
            compare(DeviceController.selectedDeviceName, "desk")
            compare(account.devices.selectedDeviceName, "desk")
            tryCompare(box, "currentIndex", 0)
            box.activated(3)
            compare(account.devices.selectedDeviceName, "locked")
        }

        function test_selectLocationFiltersAndChoosesOnce() {
            TestHelper.setAllLocations(["Paris", "Berlin", "<i>Linz</i>"])
            const popup = createTemporaryObject(selectLocationComponent, root)
            popup.open()
            tryVerify(() => popup.opened)
            compare(allRequests.count, 1)
            const list = findNamed(popup.contentItem, "locationList")
            tryCompare(list, "count", 3)
            tryVerify(() => findAll(popup.contentItem, "locationText", []).length === 3, 5000)
            const texts = findAll(popup.contentItem, "locationText", [])
            compare(texts.map(t => t.text).sort(), ["<i>Linz</i>", "Berlin", "Paris"].sort())
            for (const text of texts)
                compare(text.textFormat, Text.PlainText)

            const filter = findNamed(popup.contentItem, "locationFilter")
            filter.text = "LIN"
            tryCompare(account.locations.allLocationsProxyModel, "filter", "LIN", 5000)
            tryCompare(list, "count", 2)
            filter.text = "par"
            tryCompare(list, "count", 1, 5000)
            tryVerify(() => findAll(popup.contentItem, "locationRow", []).filter(r => r.visible).length === 1, 5000)
            const row = findAll(popup.contentItem, "locationRow", []).filter(r => r.visible)[0]
            mouseClick(row)
            compare(locationChanges.count, 1)
            compare(locationChanges.signalArguments[0][0], row.locationName)
            verify(row.locationName.startsWith("locations/location-"))
            popup.choose("again")
            compare(locationChanges.count, 1)
            tryVerify(() => !popup.visible)
            compare(account.locations.allLocationsProxyModel.filter, "")
        }

        // The mark shows for every follow-me "off" flag.
        function test_callButtonMarksEachOffFlag_data() {
            return [
                { tag: "all on", ring: [20, 20, 20], mark: false },
                { tag: "internal off", ring: [-20, 20, 20], mark: true },
                { tag: "external off", ring: [20, 0, 20], mark: true },
                { tag: "queue off", ring: [20, 20, -5], mark: true },
            ]
        }
        function test_callButtonMarksEachOffFlag(data) {
            TestHelper.setLocations([{ name: "desk", caption: "Desk", ring: data.ring }], "")
            const button = createTemporaryObject(callButtonComponent, root)
            compare(findNamed(button, "infoMark").visible, data.mark)
        }

        // A switch or a delay the user changes is saved at once; values the
        // server sends only update the controls.
        function test_followMeSavesUserChangesOnly() {
            const popup = createTemporaryObject(followMeComponent, root)
            popup.open()
            tryVerify(() => popup.opened)
            const rows = findAll(popup.contentItem, "followMeSettingsDevice", [])
            compare(rows.length, 4)
            const desk = rows.find(r => r.device && r.device.name === "desk")
            const internal = findNamed(desk, "followMeInternal").toggle
            verify(internal.checked)
            verify(internal.enabled)
            mouseClick(internal)
            compare(saves.count, 1)
            compare(desk.device.timeoutInternal, -20)
            verify(!internal.checked)

            const delay = findNamed(desk, "followMeExternal").delayBox
            delay.currentIndex = 4
            delay.activated(4)
            compare(saves.count, 2)
            compare(desk.device.delayExternal, 10)

            // The server confirms with a refresh: nothing is sent again.
            TestHelper.setLocations(root.office, "")
            compare(saves.count, 2)
            verify(internal.checked)

            const locked = rows.find(r => r.device && r.device.name === "locked")
            verify(findNamed(locked, "followMeDenied").visible)
            verify(!findNamed(locked, "followMeInternal").toggle.enabled)
            popup.close()
        }

        // The idle view's follow-me line: "off" when no call of any kind
        // reaches a device, "partly off" when some kind does not.
        function test_followMeInfoNamesTheState_data() {
            return [
                { tag: "internal off", ring: [-20, 20, 20], link: "partly off" },
                { tag: "external off", ring: [20, 0, 20], link: "partly off" },
                { tag: "queue off", ring: [20, 20, -5], link: "partly off" },
                { tag: "all off", ring: [-20, -20, -20], link: "off" },
            ]
        }
        function test_followMeInfoNamesTheState(data) {
            TestHelper.setLocations([{ name: "desk", caption: "Desk", ring: data.ring }], "")
            const info = createTemporaryObject(followMeInfoComponent, root)
            compare(info.linkText, data.link)
            verify(info.label.text.indexOf(">" + data.link + "</a>") > 0, info.label.text)
            verify(info.label.text.startsWith("Incoming calls: "), info.label.text)
            mouseClick(info)
            compare(opened.popups.length, 1)
            compare(opened.popups[0][0], "call/FollowMeInfoPopup.qml")
            compare(opened.popups[0][1].title, "Device Info")
        }

        // The line opens the details by a click; in them the "settings" link
        // inside their text, pressed where it is drawn, closes them and opens
        // the device settings.
        function test_followMeInfoLeadsToTheDeviceSettings() {
            TestHelper.setLocations([{ name: "desk", caption: "Desk", ring: [-20, -20, -20] }], "")
            opened.clear()
            const info = createTemporaryObject(followMeInfoComponent, root)
            RealPress.click(this, root.Window.contentItem, info, "the follow-me line")
            compare(opened.popups.length, 1)
            compare(opened.popups[0][0], "call/FollowMeInfoPopup.qml")
            const popup = createTemporaryObject(followMeInfoPopupComponent, root, opened.popups[0][1])
            popup.open()
            tryVerify(() => popup.opened)
            compare(findNamed(popup.contentItem, "followMeInfoState").text, "You can not be called.")
            RealPress.click(this, root.Window.contentItem, findNamed(popup.contentItem, "followMeInfoSettings"),
                            "the settings link")
            tryVerify(() => !popup.visible)
            compare(opened.settings, ["myDevices"])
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
                { tag: "light", dark: false },
                { tag: "dark", dark: true },
            ]
        }

        // The links in the call column's lines ("Active call forwarding",
        // "Incoming calls: off") and in the follow-me popup are drawn in the
        // theme's link colour, which reads on what lies behind them at 4.5:1
        // in both themes (the default link colour is dark blue).
        function test_linksReadInBothThemes(data) {
            TestHelper.setDarkTheme(data.dark)
            TestHelper.setLocations([{ name: "desk", caption: "Desk", ring: [-20, -20, -20] }], "")
            const lines = createTemporaryObject(linkLinesComponent, root)
            waitForRendering(lines)
            verify(TestHelper.saveScreenshot(lines, "call-column-links-" + data.tag))
            const popup = createTemporaryObject(followMeInfoPopupComponent, root)
            popup.open()
            tryVerify(() => popup.opened)
            const checked = [[findNamed(lines, "redirectionText"), lines.color],
                             [findNamed(lines, "followMeInfoText"), lines.color],
                             [findNamed(popup.contentItem, "followMeInfoSettings"), popup.background.color]]
            for (const [label, behind] of checked) {
                verify(label && label.text.indexOf("<a href=") >= 0, "a link in every line")
                const measured = contrast(label.linkColor, behind)
                verify(measured >= 4.5, label.objectName + ": " + label.linkColor + " on " + behind + ", "
                                        + measured.toFixed(2))
            }
            popup.close()
            tryVerify(() => !popup.visible)
            TestHelper.setDarkTheme(false)
        }

        // The idle call view holds the line only while a flag is off.
        function test_idleViewShowsFollowMeInfoWhileOff() {
            TestHelper.setLocations([{ name: "desk", caption: "Desk", ring: [20, 20, 20] }], "")
            const idle = createTemporaryObject(idleComponent, root)
            const loader = findNamed(idle, "followMeInfoLoader")
            verify(!loader.active)
            TestHelper.setLocations([{ name: "desk", caption: "Desk", ring: [20, -20, 20] }], "")
            tryVerify(() => loader.item !== null && loader.item.objectName === "FollowMeInfo", 5000)
            compare(loader.item.linkText, "partly off")
            TestHelper.setLocations([{ name: "desk", caption: "Desk", ring: [20, 20, 20] }], "")
            verify(!loader.active)
        }

        function test_followMeInfoPopupListsTheMissedCalls_data() {
            return [
                { tag: "internal", ring: [-20, 20, 20],
                  text: "You can not receive: <br>- internal calls  " },
                { tag: "external and queue", ring: [20, -20, 0],
                  text: "You can not receive:  <br>- external calls <br>- queue calls" },
                { tag: "all", ring: [-20, -20, -20], text: "You can not be called." },
            ]
        }
        function test_followMeInfoPopupListsTheMissedCalls(data) {
            TestHelper.setLocations([{ name: "desk", caption: "Desk", ring: data.ring }], "")
            const popup = createTemporaryObject(followMeInfoPopupComponent, root)
            popup.open()
            tryVerify(() => popup.opened)
            compare(findNamed(popup.contentItem, "followMeInfoState").text, data.text)
            compare(findNamed(popup.contentItem, "title").text, "Device Info")
            // A change that leaves some kind off keeps the popup; the last
            // kind coming back closes it.
            TestHelper.setLocations([{ name: "desk", caption: "Desk", ring: [20, 20, -20] }], "")
            verify(popup.visible)
            compare(findNamed(popup.contentItem, "followMeInfoState").text,
                    "You can not receive:   <br>- queue calls")
            TestHelper.setLocations([{ name: "desk", caption: "Desk", ring: [20, 20, 20] }], "")
            tryVerify(() => !popup.visible)
        }

        // The settings link leads to the device settings; a profile chosen
        // in the box is switched to. Both close the popup.
        function test_followMeInfoPopupWaysOut() {
            TestHelper.setLocations([{ name: "desk", caption: "Desk", ring: [-20, 20, 20] }], "")
            TestHelper.setProfiles(["profiles/profile-1=Away", "profiles/profile-2=<b>Home</b>"], "In a meeting")
            TestHelper.setPhoneStateType(1)
            ProfileController.reset()
            let popup = createTemporaryObject(followMeInfoPopupComponent, root)
            popup.open()
            tryVerify(() => popup.opened)
            findNamed(popup.contentItem, "followMeInfoSettings").linkActivated("#")
            compare(opened.settings, ["myDevices"])
            tryVerify(() => !popup.visible)

            popup = createTemporaryObject(followMeInfoPopupComponent, root)
            popup.open()
            tryVerify(() => popup.opened)
            const box = findNamed(popup.contentItem, "followMeInfoProfile")
            compare(box.displayText, "In a meeting")
            verify(box.enabled)
            compare(box.count, 2)
            const home = box.find("<b>Home</b>")
            verify(home >= 0)
            box.activated(home)
            compare(ProfileController.changes, ["profiles/profile-2"])
            tryVerify(() => !popup.visible)

            // While phoning no profile can be chosen.
            TestHelper.setPhoneStateType(2)
            popup = createTemporaryObject(followMeInfoPopupComponent, root)
            verify(!findNamed(popup.contentItem, "followMeInfoProfile").enabled)
            TestHelper.setPhoneStateType(1)
            TestHelper.setProfiles([], "")
        }

        // Down leaves the filter for the first row, Down moves on, Return
        // chooses the highlighted row; Up on the first row goes back.
        function test_selectLocationKeys() {
            TestHelper.setAllLocations(["Paris", "Berlin", "Linz"])
            const popup = createTemporaryObject(selectLocationComponent, root)
            popup.open()
            tryVerify(() => popup.opened)
            const list = findNamed(popup.contentItem, "locationList")
            const filter = findNamed(popup.contentItem, "locationFilter")
            tryCompare(list, "count", 3)
            tryVerify(() => filter.activeFocus)
            keyClick(Qt.Key_Down)
            tryVerify(() => list.activeFocus)
            compare(list.currentIndex, 0)
            keyClick(Qt.Key_Up)
            tryVerify(() => filter.activeFocus)
            keyClick(Qt.Key_Down)
            tryVerify(() => list.activeFocus)
            keyClick(Qt.Key_Down)
            compare(list.currentIndex, 1)
            const second = list.currentItem.locationName
            verify(second.startsWith("locations/location-"))
            keyClick(Qt.Key_Up)
            compare(list.currentIndex, 0)
            verify(list.activeFocus)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            compare(locationChanges.count, 1)
            compare(locationChanges.signalArguments[0][0], second)
            tryVerify(() => !popup.visible)
        }

        // A GSM-only mobile as the selected device raises the lasting toast;
        // its details turn GSM-only off and save, which takes the toast away.
        function test_invalidSelectedDeviceToast() {
            const devices = root.office.concat([{ name: "gsm", caption: "Old mobile", type: "Integrated External Phone",
                                                  paired: true, gsmOnly: true, gsmNumber: "+49171" }])
            TestHelper.setLocations(devices, "")
            const area = createTemporaryObject(errorToastArea, root)
            DeviceController.selectedDeviceName = "desk"
            compare(account.devices.selectedDeviceName, "desk")
            tryCompare(area, "count", 0, 5000)
            DeviceController.selectedDeviceName = "gsm"
            tryCompare(area, "count", 1, 5000)
            tryVerify(() => area.itemAtIndex(0) !== null && area.itemAtIndex(0).item !== null, 5000)
            const bar = area.itemAtIndex(0).item
            compare(findNamed(bar, "toastText").text, "Invalid selected device configured.")
            compare(bar.detailsPopupPath, "vxComponents/InvalidSelectedDeviceToastPopup.qml")
            verify(findNamed(bar, "closeButton") === null)
            mouseClick(findNamed(bar, "invalidSelectedDeviceShowMore"))
            compare(opened.toastDetails.length, 1)
            compare(opened.toastDetails[0].detailsPopupPath, "vxComponents/InvalidSelectedDeviceToastPopup.qml")

            let popup = createTemporaryObject(invalidDevicePopupComponent, root)
            popup.open()
            tryVerify(() => popup.opened)
            mouseClick(findNamed(popup.contentItem, "invalidSelectedDeviceOpenSettings"))
            compare(opened.settings, ["myDevices"])
            tryVerify(() => !popup.visible)

            popup = createTemporaryObject(invalidDevicePopupComponent, root)
            popup.open()
            tryVerify(() => popup.opened)
            mouseClick(findNamed(popup.contentItem, "invalidSelectedDeviceDisableGsm"))
            compare(account.devices.selectedDevice.item.gsmOnly, false)
            compare(saves.count, 1)
            tryVerify(() => !popup.visible)
            tryCompare(area, "count", 0, 5000)
            DeviceController.selectedDeviceName = "desk"
        }

        function test_screenshots() {
            TestHelper.setAllLocations(["Paris", "Berlin", "Linz"])
            TestHelper.setLocations(root.office, "Paris")
            for (const dark of [false, true]) {
                TestHelper.setDarkTheme(dark)
                const suffix = dark ? "-dark" : "-light"
                const section = createTemporaryObject(myDevicesComponent, root)
                waitForRendering(section)
                verify(TestHelper.saveScreenshot(section, "my-phones" + suffix))
                section.destroy()
                for (const [component, name] of [[selectLocationComponent, "select-location"],
                                                 [followMeComponent, "follow-me-settings"]]) {
                    const popup = createTemporaryObject(component, root)
                    popup.open()
                    tryVerify(() => popup.opened)
                    waitForRendering(popup.contentItem)
                    verify(TestHelper.saveScreenshot(popup.contentItem, name + suffix))
                    popup.close()
                    tryVerify(() => !popup.visible)
                }
            }
            TestHelper.setDarkTheme(false)
        }
    }
}
