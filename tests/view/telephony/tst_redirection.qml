import QtQuick
import QtTest
import "../../../view/mainContent/settings" as Settings

Item {
    id: root
    width: 1000
    height: 700

    Component { id: sectionComponent; Settings.RedirectionSettings { width: 800 } }

    SignalSpy { id: redirects; target: account; signalName: "doRedirect" }

    TestCase {
        name: "RedirectionSettings"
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
            redirects.clear()
            OutboundRuleController.reset()
            TestHelper.setOutboundRules([["users/user-1", "Alice Example", "default"],
                                         ["queues/queue-3", "Sales", "81"],
                                         ["trunks/trunk-1", "Main trunk", "0"]])
            TestHelper.setConnectionState(11)
        }
        function cleanup() { TestHelper.setConnectionState(0) }

        function test_inputPattern_data() {
            return [
                { tag: "digits", text: "0301234", ok: true },
                { tag: "leading plus and separators", text: "+49 (30) 123-45/6.7,8;9", ok: true },
                { tag: "leading star", text: "*21", ok: true },
                { tag: "leading hash", text: "#31", ok: true },
                { tag: "hash inside", text: "#31#0", ok: false },
                { tag: "two leading signs", text: "++49", ok: false },
                { tag: "letters", text: "030abc", ok: false },
                { tag: "plus inside", text: "030+1", ok: false },
                { tag: "empty", text: "", ok: false },
                { tag: "fifty characters", text: "0".repeat(50), ok: true },
                { tag: "fifty-one characters", text: "0".repeat(51), ok: false },
            ]
        }
        function test_inputPattern(data) {
            const section = createTemporaryObject(sectionComponent, root)
            compare(section.pattern.test(data.text), data.ok)
        }

        function test_configureTypesAPrefixedNumber() {
            const section = createTemporaryObject(sectionComponent, root)
            const history = findNamed(section, "redirectionHistory")
            compare(history.displayText, "Call forwarding disabled")
            verify(!findNamed(section, "redirectionBlocked").visible)
            findNamed(section, "configureRedirection").clicked()
            verify(section.editing)
            compare(OutboundRuleController.opened, 1)
            verify(!history.visible)
            const routes = findNamed(section, "redirectionRoute")
            // Teams carry no redirection: the own identity and the trunk.
            compare(routes.count, 2)
            routes.currentIndex = 1
            const number = findNamed(section, "redirectionNumber")
            const save = findNamed(section, "saveRedirection")
            number.forceActiveFocus()
            keyClick("a")
            verify(!save.enabled)
            for (const key of "0301234")
                keyClick(key)
            compare(number.text, "0301234")
            verify(save.enabled)
            keyClick(Qt.Key_Return)
            compare(redirects.count, 1)
            compare(redirects.signalArguments[0][0], "00301234")
            verify(!section.editing)
            // The controls wait for the server's answer.
            verify(!findNamed(section, "configureRedirection").enabled)
        }

        function test_escapeCancelsTheInput() {
            const section = createTemporaryObject(sectionComponent, root)
            findNamed(section, "configureRedirection").clicked()
            findNamed(section, "redirectionNumber").forceActiveFocus()
            keyClick("1")
            keyClick(Qt.Key_Escape)
            verify(!section.editing)
            compare(redirects.count, 0)
        }
    }
}
