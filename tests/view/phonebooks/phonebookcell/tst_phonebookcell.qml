import QtQuick
import QtTest
import "../../../../view/vxComponents" as Components

Item {
    id: root
    width: 500
    height: 400

    Component { id: cellComponent; Components.PhonebookEntryCell { width: 480 } }

    TestCase {
        name: "PhonebookEntryCell"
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

        property int initialState: 0

        function initTestCase() { initialState = account.connectionState }

        function cleanup() {
            TestHelper.clearToasts()
            TestHelper.setConnectionState(initialState)
        }

        // Server texts that look like markup are shown as they are; empty
        // fields are left out.
        function test_filledFieldsShowLiterally() {
            const entry = { fullName: "<b>Bold</b> & Co", sourceName: "Company phonebook", firstName: "<i>Ann</i>",
                            lastName: "", organisation: "", email: "ann@example.org" }
            const cell = createTemporaryObject(cellComponent, root, { hasEntry: true, entry: entry })
            compare(findNamed(cell, "phonebookCellTitle").text, "Phonebookentry")
            verify(findNamed(cell, "openPhonebookEntryButton").visible)
            verify(!findNamed(cell, "addPhonebookEntryButton").visible)
            tryVerify(() => findAll(cell, "phonebookCellValue", []).length === 4)
            const texts = findAll(cell, "phonebookCellValue", []).map(value => value.text)
            compare(texts, ["<b>Bold</b> & Co", "Company phonebook", "<i>Ann</i>", "ann@example.org"])
        }

        function test_addingOfflineWarnsWithoutMenu() {
            TestHelper.setConnectionState(1)
            const before = TestHelper.toastCount()
            const cell = createTemporaryObject(cellComponent, root, { hasEntry: false })
            const add = findNamed(cell, "addPhonebookEntryButton")
            verify(add.visible)
            verify(!findNamed(cell, "openPhonebookEntryButton").visible)
            mouseClick(add)
            compare(TestHelper.toastCount(), before + 1)
        }
    }
}
