import QtQuick
import QtTest
import "../../../view/call" as Call
import "../../../view/vxComponents" as Components
import "../../support/realpress.js" as RealPress

Item {
    id: root
    width: 1000
    height: 700

    Component { id: pickerComponent; Call.SelectOutboundRulePopup { } }
    Component { id: callbackComponent; Components.OutboundCallbackPopup { } }
    Component { id: boxComponent; Call.OutboundRulesComboBox { width: 300 } }
    SignalSpy { id: morePicker; target: MainFormController; signalName: "openSelectOutboundRule" }

    // Opens the picker the way the main window does when a view asks for
    // it, over the views; only for the test that looks at it.
    property bool hostPicker: false
    Loader {
        id: pickerHost
        Connections {
            target: MainFormController
            enabled: root.hostPicker
            function onOpenSelectOutboundRule() {
                pickerHost.source = "../../../view/call/SelectOutboundRulePopup.qml"
                pickerHost.item.parent = root
                pickerHost.item.open()
            }
        }
    }

    TestCase {
        name: "OutboundRulePicker"
        when: windowShown

        function findAll(item, name, found) {
            if (item.objectName === name)
                found.push(item)
            const children = item.children || []
            for (let i = 0; i < children.length; ++i)
                findAll(children[i], name, found)
            return found
        }
        function findNamed(item, name) { return findAll(item, name, [])[0] || null }
        function rowTexts(popup) {
            const list = findNamed(popup.contentItem, "outboundRuleList")
            const texts = []
            for (let i = 0; i < list.count; ++i) {
                list.currentIndex = i
                texts.push(findNamed(list.currentItem, "outboundRuleText").text)
            }
            list.currentIndex = 0
            return texts
        }

        function init() {
            OutboundRuleController.reset()
            TestHelper.setOutboundRules([["users/user-1", "Alice Example", "default"],
                                         ["queues/queue-3", "<b>Sales</b>", "81"],
                                         ["trunks/trunk-1", "Main trunk", "0"]])
        }

        function openPicker() {
            const popup = createTemporaryObject(pickerComponent, root)
            popup.open()
            tryVerify(() => popup.opened)
            return popup
        }

        function test_rowsShowNamesAsPlainTextWithTheirPrefix() {
            const popup = openPicker()
            compare(OutboundRuleController.opened, 1)
            // Sorted by name; the own identity shows no prefix word.
            tryCompare(findNamed(popup.contentItem, "outboundRuleList"), "count", 3)
            compare(rowTexts(popup), ["<b>Sales</b> 81", "Alice Example ", "Main trunk 0"])
            const text = findNamed(popup.contentItem, "outboundRuleText")
            compare(text.textFormat, Text.PlainText)
            verify(!findNamed(popup.contentItem, "onlyMyselfText").visible)
        }

        function test_filterThenChoose() {
            const popup = openPicker()
            const field = findNamed(popup.contentItem, "outboundRuleFilter")
            field.forceActiveFocus()
            keyClick("t")
            keyClick("r")
            keyClick("u")
            tryCompare(account.outboundRuleListProxyModel, "filter", "tru", 5000)
            const list = findNamed(popup.contentItem, "outboundRuleList")
            tryCompare(list, "count", 1)
            keyClick(Qt.Key_Return)
            compare(OutboundRuleController.chosen, ["trunks/trunk-1"])
            tryVerify(() => !popup.visible)
            // Closing clears the filter.
            compare(account.outboundRuleListProxyModel.filter, "")
        }

        // Return at once after typing, before the filter's timer or the
        // list's next layout, still picks the row the text leaves.
        function test_returnRightAfterTypingChoosesTheFilteredRow() {
            const popup = openPicker()
            tryCompare(findNamed(popup.contentItem, "outboundRuleList"), "count", 3)
            const field = findNamed(popup.contentItem, "outboundRuleFilter")
            field.forceActiveFocus()
            keyClick("t")
            keyClick("r")
            keyClick("u")
            keyClick(Qt.Key_Return)
            compare(OutboundRuleController.chosen, ["trunks/trunk-1"])
            tryVerify(() => !popup.visible)
            compare(account.outboundRuleListProxyModel.filter, "")
        }

        function test_clickChoosesTheRow() {
            const popup = openPicker()
            const list = findNamed(popup.contentItem, "outboundRuleList")
            tryCompare(list, "count", 3)
            waitForRendering(list)
            const rows = findAll(list, "outboundRuleRow", []).filter(row => row.index === 1)
            compare(rows.length, 1)
            mouseClick(rows[0])
            compare(OutboundRuleController.chosen, ["users/user-1"])
            tryVerify(() => !popup.visible)
        }

        function test_onlyMyselfExplains() {
            TestHelper.setOutboundRules([["users/user-1", "Alice Example", "default"]])
            const popup = openPicker()
            verify(findNamed(popup.contentItem, "onlyMyselfText").visible)
        }
    }

    TestCase {
        name: "OutboundCallbackPopup"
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

        function init() {
            OutboundRuleController.reset()
            TestHelper.setOutboundRules([["users/user-1", "Alice Example", "default"],
                                         ["queues/queue-3", "Sales", "81"],
                                         ["trunks/trunk-1", "Main trunk", "0"]])
        }

        function test_explainsAndPresetsTheSelectedRule_data() {
            return [
                { tag: "as a team, accepted for another team", rule: "queues/queue-3", inbound: true, team: "Support",
                  text: "You try to call <i>Bob</i> as Sales. Originally you accepted the call as Support. Please select the identity or trunk you would like to use to call out.",
                  preset: "Sales" },
                { tag: "as a trunk, called as yourself", rule: "trunks/trunk-1", inbound: false, team: "",
                  text: "You try to call <i>Bob</i> as yourself. Originally you have called as yourself. Please select the identity or trunk you would like to use to call out.",
                  preset: "Main trunk" },
            ]
        }
        function test_explainsAndPresetsTheSelectedRule(data) {
            TestHelper.selectOutboundRule(data.rule)
            const entry = TestHelper.ownJournalEntry(["<i>Bob</i>", "0301234", data.team], data.inbound)
            const popup = createTemporaryObject(callbackComponent, root, { entryProxy: entry })
            popup.open()
            tryVerify(() => popup.opened)
            compare(OutboundRuleController.opened, 1)
            const explanation = findNamed(popup.contentItem, "callbackExplanation")
            compare(explanation.text, data.text)
            compare(explanation.textFormat, Text.PlainText)
            compare(findNamed(popup.contentItem, "callbackRouteBox").currentText, data.preset)
            // Without a selected device the call button only closes.
            findNamed(popup.contentItem, "callbackCallButton").clicked()
            tryVerify(() => !popup.visible)
            compare(OutboundRuleController.chosen, [])
        }
    }

    TestCase {
        id: boxCase
        name: "OutboundRulesComboBox"
        when: windowShown

        function findAll(item, name, found) {
            if (item.objectName === name)
                found.push(item)
            const children = item.children || []
            for (let i = 0; i < children.length; ++i)
                findAll(children[i], name, found)
            return found
        }

        // A case that failed halfway leaves no picker over the next one.
        function cleanup() {
            root.hostPicker = false
            pickerHost.source = ""
        }

        function init() {
            OutboundRuleController.reset()
            morePicker.clear()
            TestHelper.setOutboundRules([["users/user-1", "Alice Example", "default"],
                                         ["queues/queue-3", "Sales", "81"],
                                         ["trunks/trunk-1", "Main trunk", "0"],
                                         ["trunks/trunk-2", "Backup trunk", "90"]])
        }

        function test_threeRoutesThenChoice() {
            TestHelper.selectOutboundRule("queues/queue-3")
            const box = createTemporaryObject(boxComponent, root)
            compare(box.displayText, "Sales 81")
            compare(box.count, 3)
            box.popup.open()
            tryVerify(() => box.popup.opened)
            compare(OutboundRuleController.opened, 1)
            tryVerify(() => findAll(box.popup.contentItem, "outboundRuleEntryText", []).length === 3)
            const texts = findAll(box.popup.contentItem, "outboundRuleEntryText", []).map(text => text.text)
            // Without a history: the first three in list order.
            compare(texts.sort(), ["Alice Example ", "Main trunk 0", "Sales 81"])
            box.activated(2)
            compare(OutboundRuleController.chosen, ["trunks/trunk-1"])
            tryVerify(() => !box.popup.visible)
        }

        // The box makes its popup when first opened: the routes, and below
        // them "More..." where the box offers it; each opening is told.
        function test_popupMadeOnFirstOpening_data() {
            return [
                { tag: "with more", enableMore: true },
                { tag: "without more", enableMore: false },
            ]
        }

        function test_popupMadeOnFirstOpening(data) {
            const box = createTemporaryObject(boxComponent, root, { "enableMore": data.enableMore })
            verify(!TestHelper.hasMadePopup(box))
            mouseClick(box)
            tryVerify(() => TestHelper.hasMadePopup(box) && box.popup.opened)
            compare(OutboundRuleController.opened, 1)
            const list = box.popup.contentItem
            tryVerify(() => findAll(list, "outboundRuleEntry", []).length === 3)
            const more = findAll(list, "moreOutboundRules", [])
            compare(more.length, 1)
            compare(more[0].visible, data.enableMore)
            if (data.enableMore) {
                const rowsEnd = Math.max(...findAll(list, "outboundRuleEntry", [])
                                         .map(row => row.mapToItem(list, 0, row.height).y))
                verify(more[0].mapToItem(list, 0, 0).y >= rowsEnd)
                compare(more[0].width, list.width)
            }
            box.popup.close()
            tryVerify(() => !box.popup.visible)
            mouseClick(box)
            tryVerify(() => box.popup.opened)
            compare(OutboundRuleController.opened, 2)
            compare(findAll(list, "moreOutboundRules", []).length, 1)
            box.popup.close()
            tryVerify(() => !box.popup.visible)
        }

        // The route box opened by a click, its "More..." clicked: the picker
        // opens over the window; the user narrows the list by typing and
        // clicks a route, which is chosen, and the picker closes.
        function test_pickerOpensByClicksFromTheBox() {
            root.hostPicker = true
            const box = createTemporaryObject(boxComponent, root)
            const scene = root.Window.contentItem
            RealPress.click(boxCase, scene, box, "the route box")
            tryVerify(() => box.popup.opened, 20000, "the route list opens")
            compare(OutboundRuleController.opened, 1)
            RealPress.click(boxCase, scene, () => findAll(box.popup.contentItem, "moreOutboundRules", [])[0], "More...")
            tryVerify(() => !box.popup.visible, 20000, "the route list closes")
            tryVerify(() => pickerHost.item && pickerHost.item.opened, 20000, "the picker opens")
            const popup = pickerHost.item
            const field = findAll(popup.contentItem, "outboundRuleFilter", [])[0]
            RealPress.click(boxCase, scene, field, "the filter")
            tryVerify(() => field.activeFocus, 20000, "the filter takes the keys")
            for (const key of "sal")
                keyClick(key)
            const list = findAll(popup.contentItem, "outboundRuleList", [])[0]
            tryCompare(list, "count", 1, 20000)
            RealPress.click(boxCase, scene, () => findAll(list, "outboundRuleRow", []).find(row => row.visible
                                                                                         && row.index === 0),
                            "the Sales route")
            compare(OutboundRuleController.chosen, ["queues/queue-3"])
            tryVerify(() => !popup.visible, 20000, "the picker closes")
            pickerHost.source = ""
            root.hostPicker = false
        }

        function test_moreOpensThePicker() {
            const box = createTemporaryObject(boxComponent, root)
            box.popup.open()
            tryVerify(() => box.popup.opened)
            const more = findAll(box.popup.contentItem, "moreOutboundRules", [])
            compare(more.length, 1)
            more[0].clicked()
            compare(morePicker.count, 1)
            tryVerify(() => !box.popup.visible)
        }
    }
}
