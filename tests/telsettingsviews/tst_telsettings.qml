import QtQuick
import QtTest
import "../../view/mainContent/settings" as Settings
import "../../view/call" as Call
import "../../view/menu" as Menu

Item {
    id: root
    width: 1000
    height: 700

    Component { id: myDevicesComponent; Settings.MyDevicesSettings { width: 800 } }
    Component { id: selectLocationComponent; Call.SelectLocationPopup { } }
    Component { id: followMeComponent; Settings.FollowMeSettingsPopup { } }
    Component { id: callButtonComponent; Menu.CallButton { width: 60; height: 60 } }

    SignalSpy { id: locationChanges; target: account.locations; signalName: "doLocationChange" }
    SignalSpy { id: allRequests; target: account.locations; signalName: "doRequestAllLocations" }
    SignalSpy { id: saves; target: account.devices; signalName: "doSaveConfiguration" }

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
