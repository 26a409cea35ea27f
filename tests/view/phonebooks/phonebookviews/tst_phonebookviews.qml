import QtQuick
import QtQuick.Controls
import QtTest
import "../../../support/livetheme.js" as LiveTheme
import "../../../../view/mainContent/phonebook" as Phonebook

Item {
    id: root
    // Room for the details beside the list, as the main form lays them out.
    width: 960
    height: 800

    Component { id: listComponent; Phonebook.PhonebookView { width: 480; height: 800 } }
    Component { id: detailsComponent; Phonebook.PhonebookDetails { width: 480; height: 800 } }

    SignalSpy { id: refreshSpy; target: MainFormController; signalName: "requestPhonebookRefresh" }
    SignalSpy { id: detailsSpy; target: MainFormController; signalName: "openPhonebookDetails" }
    SignalSpy { id: actionSpy; target: MainFormController }
    // Signals with default arguments have overloads a spy may pick the
    // shorter of; a handler gets every argument.
    Connections {
        id: mainForm
        target: MainFormController
        property var calls: []
        function onSelectFaxFile(faxNumber) { calls = calls.concat([["selectFaxFile", faxNumber]]) }
        function onOpenPopup(path, options) { calls = calls.concat([["openPopup", path, options]]) }
    }
    SignalSpy { id: selectionSpy; target: PhonebookController; signalName: "selectedEntryChanged" }

    TestCase {
        id: test
        name: "PhonebookViews"
        when: windowShown

        readonly property var company: [
            { id: 42, name: "Anna <b>Berg</b>", phone: "0301042", mail: "anna@example.com", organisation: "Kiwi" },
            { id: 43, name: "Bernd Meier", phone: "0301043", mobile: "0171043", home: "+49301143", fax: "0301099" },
            { id: 44, name: "Mona Lisa", phone: "0301044", labels: [{ id: 7, name: "Region", value: "<b>North</b>" }] },
            { id: 45, name: "Account Row", phone: "0301045", type: "011account" }
        ]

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
            // Menus and popups are resources, not children.
            const resources = item.resources !== undefined ? item.resources : []
            for (let i = 0; i < resources.length; ++i) {
                if (resources[i].objectName === name)
                    return resources[i]
            }
            return null
        }

        function cells(list) {
            const found = []
            const items = list.contentItem.children
            for (let i = 0; i < items.length; ++i) {
                if (items[i].objectName === "PhonebookCell" && items[i].visible && items[i].entry)
                    found.push(items[i])
            }
            found.sort((a, b) => a.y - b.y)
            return found
        }

        function cellNames(list) { return cells(list).map(cell => cell.entry.fullName) }

        function menuItem(details, name) {
            const menu = findNamed(details, "entryMenu")
            for (let i = 0; i < menu.count; ++i) {
                if (menu.itemAt(i).objectName === name)
                    return menu.itemAt(i)
            }
            return null
        }

        // Waits up to 20 s for a condition; a failure describes what the
        // view shows then, not when the wait began.
        function waitUntil(condition, describe) {
            for (let i = 0; i < 400 && !condition(); ++i)
                wait(50)
            verify(condition(), describe())
        }

        // The company phonebook shown and listed.
        function openList() {
            PhonebookController.currentPhonebookIdx = 0
            const view = createTemporaryObject(listComponent, root)
            verify(view)
            const list = findNamed(view, "phonebookList")
            waitUntil(() => view.phonebookState === "phonebookReady" && cells(list).length === test.company.length,
                      () => "ready with every row: " + view.phonebookState + " [" + cellNames(list) + "]")
            return view
        }

        // Selects an entry by asking the server for it.
        // The answer replaces any entry selected before, the same one too:
        // the wait is for that new selection.
        function select(id) {
            selectionSpy.clear()
            PhonebookController.fetchPhonebookEntryById(String(id))
            tryVerify(() => selectionSpy.count > 0 && PhonebookController.selectedEntry.item !== null
                            && String(PhonebookController.selectedEntry.item.id) === String(id), 20000)
            return PhonebookController.selectedEntry.item
        }

        function setField(details, name, text) { findNamed(details, name).text = text }

        function initTestCase() {
            TestHelper.setManager(true)
        }

        function init() {
            if (account.isOffline)
                TestHelper.setOnline(true)
            TestHelper.setDarkTheme(false)
            TestHelper.setPhonebookSilent(false)
            TestHelper.setHoldPhonebookListings(false)
            TestHelper.releasePhonebookAnswers()
            TestHelper.setPhonebooks(company, [])
            TestHelper.setManager(true)
            TestHelper.clearToasts()
            TestHelper.clearReceived()
            PhonebookController.filter = ""
        }

        // Ready with the server's rows, names shown literally; offline and
        // back, then an empty phonebook and one that does not answer.
        function test_listStates() {
            const view = openList()
            const list = findNamed(view, "phonebookList")
            const stateText = findNamed(view, "phonebookStateText")
            compare(cellNames(list), ["Anna <b>Berg</b>", "Bernd Meier", "Mona Lisa", "Account Row"])
            const first = findNamed(cells(list)[0], "phonebookCellName")
            compare(first.textFormat, Text.PlainText)
            compare(first.text, "Anna <b>Berg</b>")
            verify(!stateText.visible)

            TestHelper.setOnline(false)
            compare(view.phonebookState, "disconnected")
            verify(stateText.visible)
            compare(stateText.text, "You are offline, unable to display phonebook entries")

            // Fast-forward asks for the page again.
            TestHelper.clearReceived()
            TestHelper.setOnline(true)
            tryVerify(() => TestHelper.listingRequests().length >= 1, 20000)
            tryCompare(view, "phonebookState", "phonebookReady", 20000)

            // The private phonebook is empty.
            TestHelper.clearReceived()
            PhonebookController.currentPhonebookIdx = 1
            tryVerify(() => TestHelper.listingRequests().length >= 1, 20000)
            compare(TestHelper.listingRequests()[0].type, "identity")
            tryCompare(view, "phonebookState", "noEntries", 20000)
            compare(stateText.text, "There are no entries in the phonebook")

            // A request without an answer shows the half-transparent pane
            // over the list, which takes the clicks meant for the rows.
            TestHelper.setPhonebookSilent(true)
            PhonebookController.currentPhonebookIdx = 0
            tryCompare(view, "phonebookState", "loading", 20000)
            verify(!stateText.visible)
            const pane = findNamed(view, "phonebookLoadingPane")
            verify(pane.visible)
            verify(pane.color.a > 0.3 && pane.color.a < 1, String(pane.color.a))
            // A row still shown below the pane does not open.
            const selections = selectionSpy.count
            const row = cells(list)[0]
            verify(row !== undefined)
            mousePress(row)
            mouseRelease(row)
            compare(selectionSpy.count, selections)
        }

        // A person's row names the organisation below the name; a
        // company's own entry, whose organisation is its name, shows the
        // name once.
        function test_rowNamesTheOrganisationOnlyBesideAnotherName() {
            TestHelper.setPhonebooks([company[0], company[1],
                                      { id: 46, name: "Kiwi Fruits", phone: "0301046", organisation: "Kiwi Fruits" }], [])
            PhonebookController.currentPhonebookIdx = 0
            const view = createTemporaryObject(listComponent, root)
            const list = findNamed(view, "phonebookList")
            waitUntil(() => view.phonebookState === "phonebookReady" && cells(list).length === 3,
                      () => "ready with three rows: " + view.phonebookState + " [" + cellNames(list) + "]")
            const organisation = name => findNamed(cells(list).find(cell => cell.entry.fullName === name),
                                                   "phonebookCellOrganisation")
            verify(organisation("Anna <b>Berg</b>").visible)
            compare(organisation("Anna <b>Berg</b>").text, "Kiwi")
            verify(!organisation("Bernd Meier").visible)
            verify(!organisation("Kiwi Fruits").visible)
        }

        // The header with its close button, avatars, and the letter of the
        // section at the top highlighted.
        function test_headerAvatarsAndCurrentLetter() {
            const view = openList()
            const header = findNamed(view, "phonebookHeader")
            compare(header.title, "Phonebook")
            verify(header.closeButton.visible)
            const list = findNamed(view, "phonebookList")
            const cell = cells(list)[0]
            verify(findNamed(cell, "phonebookCellAvatar").visible)
            tryCompare(view, "currentLetter", "A")
            const letterA = findNamed(view, "letter_A")
            compare(String(letterA.color), String(VesmorTheme.highlightRed))
            compare(String(findNamed(view, "letter_B").color), String(VesmorTheme.text2))
        }

        function test_letterIndex_data() {
            return [
                { tag: "#", letter: "#", requests: 0 },
                { tag: "M", letter: "M", requests: 1 },
                { tag: "B", letter: "B", requests: 1 }
            ]
        }

        // "#" goes to the top without asking; a letter asks for its page.
        function test_letterIndex(data) {
            const view = openList()
            TestHelper.clearReceived()
            const letter = findNamed(view, "letter_" + data.letter)
            verify(letter)
            mouseClick(letter)
            if (data.requests === 0) {
                // A letter clicked afterwards is the first request seen:
                // nothing went out for "#" before it.
                mouseClick(findNamed(view, "letter_Z"))
                tryVerify(() => TestHelper.listingRequests().length === 1, 20000)
                compare(TestHelper.listingRequests()[0].letter, "Z")
            } else {
                tryVerify(() => TestHelper.listingRequests().length === 1, 20000)
                compare(TestHelper.listingRequests()[0].letter, data.letter)
                compare(TestHelper.listingRequests()[0].type, "")
            }
            // The answer shows the page again.
            tryVerify(() => view.phonebookState === "phonebookReady" && cells(findNamed(view, "phonebookList")).length
                            === test.company.length, 20000)
        }

        // A view opened while a letter's page is still on its way: its own
        // page and the late letter page arrive in either order, and it
        // shows the rows.
        function test_viewOpenedWhileLetterPending_data() {
            return [
                { tag: "letter page first", newestFirst: false },
                { tag: "own page first", newestFirst: true }
            ]
        }

        function test_viewOpenedWhileLetterPending(data) {
            const first = openList()
            TestHelper.setHoldPhonebookListings(true)
            mouseClick(findNamed(first, "letter_M"))
            tryVerify(() => TestHelper.heldPhonebookAnswers() === 1, 20000)
            const shown = root.children.length
            first.destroy()
            tryVerify(() => root.children.length === shown - 1, 20000)

            const view = createTemporaryObject(listComponent, root)
            verify(view)
            tryVerify(() => TestHelper.heldPhonebookAnswers() >= 2, 20000)
            TestHelper.setHoldPhonebookListings(false)
            TestHelper.releasePhonebookAnswers(data.newestFirst)
            const list = findNamed(view, "phonebookList")
            waitUntil(() => view.phonebookState === "phonebookReady" && cells(list).length === test.company.length,
                      () => "ready with every row: " + view.phonebookState + " [" + cellNames(list) + "]")
        }

        // Typing in the box sends one search with the last text; the hits
        // replace the listing, and emptying the box brings it back.
        function test_filterBox() {
            const view = openList()
            TestHelper.clearReceived()
            const input = findNamed(view, "phonebookFilterInput")
            input.forceActiveFocus()
            keyClick(Qt.Key_B)
            keyClick(Qt.Key_E)
            keyClick(Qt.Key_R)
            const filterList = findNamed(view, "phonebookFilterList")
            tryVerify(() => PhonebookController.filter === "ber", 20000)
            tryVerify(() => TestHelper.listingRequests().some(find => find.query === "ber"), 20000)
            tryVerify(() => filterList.visible && cells(filterList).length === 2, 20000)
            // Keys a loaded machine delays past the debounce may add a search
            // of a shorter text; the last one carries the whole text.
            const finds = TestHelper.listingRequests()
            compare(finds[finds.length - 1].query, "ber")
            compare(finds[finds.length - 1].limit, 250)
            compare(finds[finds.length - 1].type, "")
            compare(cellNames(filterList).sort(), ["Anna <b>Berg</b>", "Bernd Meier"])
            verify(!findNamed(view, "phonebookList").visible)

            keyClick(Qt.Key_Escape)
            compare(PhonebookController.filter, "")
            verify(findNamed(view, "phonebookList").visible)
        }

        // Opening a cell selects its entry and asks for the details.
        function test_cellOpensDetails() {
            const view = openList()
            detailsSpy.clear()
            const cell = cells(findNamed(view, "phonebookList"))[1]
            mouseClick(findNamed(cell, "phonebookCellName"))
            tryCompare(detailsSpy, "count", 1)
            compare(PhonebookController.selectedEntry.item.fullName, "Bernd Meier")
        }

        function test_cellActions_data() {
            return [
                { tag: "fax", button: "sendFax", signalName: "selectFaxFile", argument: "0301099" },
                { tag: "messenger", button: "sendWhatsapp", signalName: "openPopup",
                  argument: "vxComponents/SendWhatsappPopup.qml", number: "0171043" },
                { tag: "mail", button: "sendMail", row: 0, url: "mailto:anna@example.com" }
            ]
        }

        // The fax button opens the fax file choice for the entry's fax
        // number; the messenger button, shown only with the messenger
        // feature, opens the send popup for its mobile number; the mail
        // button hands a mail link to the desktop. Entries without the
        // number or address have the button disabled.
        function test_cellActions(data) {
            TestHelper.setMessengerEnabled(false)
            const view = openList()
            const list = findNamed(view, "phonebookList")
            const cell = cells(list)[data.row !== undefined ? data.row : 1]
            compare(cell.entry.fullName, data.row === 0 ? "Anna <b>Berg</b>" : "Bernd Meier")
            if (data.number !== undefined) {
                verify(!findNamed(cell, data.button).visible)
                TestHelper.setMessengerEnabled(true)
                tryVerify(() => findNamed(cell, data.button).visible, 20000)
            }
            verify(!findNamed(cells(list)[2], data.button).enabled)
            mainForm.calls = []
            const button = findNamed(cell, data.button)
            verify(button.enabled)
            waitForItemPolished(button.parent)
            const urls = TestHelper.openedUrls().length
            mouseClick(button)
            if (data.url !== undefined) {
                tryVerify(() => TestHelper.openedUrls().length === urls + 1, 20000)
                compare(TestHelper.openedUrls()[urls], data.url)
                return
            }
            tryVerify(() => mainForm.calls.length === 1, 20000)
            compare(mainForm.calls[0][0], data.signalName)
            compare(mainForm.calls[0][1], data.argument)
            if (data.number !== undefined)
                compare(mainForm.calls[0][2].number, data.number)
            TestHelper.setMessengerEnabled(false)
        }

        function cellNamed(list, name) { return cells(list).find(cell => cell.entry.fullName === name) }

        // The entry opened by a click on its row (the main form's layout
        // then loads the details): the header shows its avatar, the body its
        // sections under their icons and its numbers formatted. Outside
        // editing a click on a telephone number dials it on the selected
        // device, on the fax number opens the fax file choice, on the mail
        // address hands a mail link to the desktop; empty fields do nothing.
        function test_detailsActions() {
            TestHelper.setDeskPhone()
            TestHelper.setPhonebooks([company[0], company[1]], [])
            PhonebookController.currentPhonebookIdx = 0
            const view = createTemporaryObject(listComponent, root)
            const list = findNamed(view, "phonebookList")
            waitUntil(() => view.phonebookState === "phonebookReady" && cells(list).length === 2,
                      () => "ready with two rows: " + view.phonebookState + " [" + cellNames(list) + "]")
            detailsSpy.clear()
            mouseClick(findNamed(cellNamed(list, "Bernd Meier"), "phonebookCellName"))
            tryCompare(detailsSpy, "count", 1)
            const details = createTemporaryObject(detailsComponent, root, { x: 480 })
            compare(details.entry.fullName, "Bernd Meier")

            const avatar = findNamed(details, "detailsAvatar")
            verify(avatar.visible && avatar.width > 0)
            const title = findNamed(details, "detailsTitle")
            // Before the name, once the header is laid out.
            tryVerify(() => avatar.mapToItem(details, 0, 0).x + avatar.width <= title.mapToItem(details, 0, 0).x,
                      20000)
            const sections = [["personSpacer", "person"], ["phoneSpacer", "phone"], ["mailSpacer", "mail"],
                              ["notesSpacer", "note"]]
            let above = -1
            for (const [name, icon] of sections) {
                const spacer = findNamed(details, name)
                verify(spacer.visible, name)
                compare(findNamed(spacer, "spacerIcon").icon, icon)
                verify(spacer.y > above, name + " below the section before")
                above = spacer.y
            }
            compare(findNamed(findNamed(details, "labelsSpacer"), "spacerIcon").icon, "label")
            verify(!findNamed(details, "labelsSpacer").visible)

            const numbers = [
                { field: "officeField", number: "0301043", dials: true },
                // An international number is shown in groups, with its place.
                { field: "homeField", number: "+49301143", dials: true, formatted: true },
                { field: "mobileField", number: "0171043", dials: true },
                { field: "faxField", number: "0301099", dials: false }
            ]
            for (const row of numbers) {
                const value = findNamed(findNamed(details, row.field), "value")
                const shown = TextConverter.canonicalizeAndFormatNumber(row.number)
                compare(shown !== row.number, row.formatted === true, shown)
                compare(value.text, shown)
                compare(value.textToCopyToDialpad, row.number)
                compare(value.tooltipText, (row.dials ? "Dial: %1" : "Send fax to: %1").arg(shown))
                const dialled = TestHelper.dialledNumbers().length
                mainForm.calls = []
                mouseClick(value)
                if (row.dials) {
                    tryVerify(() => TestHelper.dialledNumbers().length === dialled + 1, 20000, row.field)
                    compare(TestHelper.dialledNumbers()[dialled], row.number)
                    TestHelper.endCalls()
                    tryCompare(account.calls, "callsCount", 0, 20000)
                } else {
                    tryVerify(() => mainForm.calls.length === 1, 20000)
                    compare(mainForm.calls[0], ["selectFaxFile", row.number])
                }
            }
            compare(mainForm.calls.length, 1)

            // Bernd has no mail address: nothing opens.
            const urls = TestHelper.openedUrls().length
            const mail = findNamed(findNamed(details, "mailField"), "value")
            mouseClick(mail)
            compare(TestHelper.openedUrls().length, urls)

            // Anna's row opens her entry in the same view; her address is a
            // link, her empty mobile number dials nothing.
            mouseClick(findNamed(cellNamed(list, "Anna <b>Berg</b>"), "phonebookCellName"))
            tryCompare(details.entry, "fullName", "Anna <b>Berg</b>")
            compare(mail.text, "anna@example.com")
            mouseClick(mail)
            tryVerify(() => TestHelper.openedUrls().length === urls + 1, 20000)
            compare(TestHelper.openedUrls()[urls], "mailto:anna@example.com")
            const mobile = findNamed(findNamed(details, "mobileField"), "value")
            compare(mobile.tooltipText, "")
            mouseClick(mobile)
            // A dial would have started its call at once.
            compare(account.calls.callsCount, 0)

            // While editing the numbers are fields to type in, not links.
            details.edit()
            verify(!findNamed(findNamed(details, "officeField"), "value").visible)
        }

        function menuItemsOf(menu) {
            const items = {}
            for (let i = 0; i < menu.count; ++i)
                items[menu.itemAt(i).objectName] = menu.itemAt(i)
            return items
        }

        // Outside editing the telephone fields' menus transfer the running
        // call to the number (none runs here) and send it to the dial pad;
        // the mail field offers neither.
        function test_numberMenus() {
            select(43)
            const details = createTemporaryObject(detailsComponent, root)
            const office = findNamed(findNamed(details, "officeField"), "value")
            verify(office.visible)
            compare(office.text, TextConverter.canonicalizeAndFormatNumber("0301043"))
            const items = menuItemsOf(findNamed(office, "contextMenu"))
            verify(items.transferItem !== undefined)
            verify(!items.transferItem.enabled)
            actionSpy.clear()
            actionSpy.signalName = "insertNumberToDialpad"
            items.dialpadItem.triggered()
            compare(actionSpy.count, 1)
            compare(actionSpy.signalArguments[0][0], "0301043")
            const mail = menuItemsOf(findNamed(findNamed(findNamed(details, "mailField"), "value"), "contextMenu"))
            verify(mail.transferItem === undefined && mail.dialpadItem === undefined)
            details.edit()
            verify(!office.visible)
        }

        function test_labelsSection_data() {
            return [
                { tag: "company entry with labels", id: 44, shown: true },
                { tag: "company entry without labels", id: 42, shown: false },
                { tag: "private entry", id: 501, shown: false }
            ]
        }

        // The labels of a company entry are shown when it has any; while
        // editing the assignment list takes their place for every entry.
        function test_labelsSection(data) {
            TestHelper.setPhonebooks(company, [{ id: 501, name: "Own Friend", phone: "0301501" }])
            select(data.id)
            const details = createTemporaryObject(detailsComponent, root)
            const section = findNamed(details, "labelsSection")
            compare(section.visible, data.shown)
            if (data.shown) {
                const labels = findNamed(section, "entryLabels")
                verify(labels.visible)
                compare(labels.count, 1)
            }
            details.edit()
            verify(section.visible)
            verify(findNamed(section, "assignLabels").visible)
            verify(!findNamed(section, "entryLabels").visible)
        }

        function test_saveChecks_data() {
            return [
                { tag: "empty name", name: " ", mail: "", office: "0301043",
                  toast: "Please enter a display name before saving this entry.", saved: false },
                { tag: "mail without dot", name: "Bernd", mail: "bernd@example", office: "0301043",
                  toast: "Please enter a valid email.", saved: false },
                { tag: "mail with dot", name: "Bernd", mail: "bernd@example.org", office: "0301043",
                  toast: "Changes were saved", saved: true },
                { tag: "letters in a number", name: "Bernd", mail: "", office: "030-10x43",
                  toast: "Invalid characters have been found in some phone numbers and were cleaned up.",
                  saved: true, cleaned: "030-1043" }
            ]
        }

        function test_saveChecks(data) {
            select(43)
            const details = createTemporaryObject(detailsComponent, root)
            details.edit()
            verify(details.editing)
            setField(details, "fullNameField", data.name)
            setField(details, "mailField", data.mail)
            setField(details, "officeField", data.office)
            TestHelper.clearReceived()
            // The header lays its buttons out again once editing starts.
            const saveButton = findNamed(details, "saveButton")
            waitForItemPolished(findNamed(details, "detailsHeader"))
            tryVerify(() => saveButton.x + saveButton.width <= findNamed(details, "cancelButton").x, 20000)
            mouseClick(saveButton)
            tryVerify(() => TestHelper.toastTexts().indexOf(data.toast) >= 0, 20000)
            if (!data.saved) {
                verify(details.editing)
                compare(TestHelper.storeRequests().length, 0)
                return
            }
            tryVerify(() => TestHelper.toastTexts().indexOf("Changes were saved") >= 0, 20000)
            const stored = TestHelper.companyPhonebook().filter(row => row.id === 43)[0]
            compare(stored.name, "Bernd")
            if (data.cleaned)
                compare(stored.phone, data.cleaned)
            verify(!details.editing)
        }

        function test_entryMenu_data() {
            return [
                { tag: "company entry, manager", id: 42, manager: true, edit: true, global: false, priv: true },
                { tag: "account entry", id: 45, manager: true, edit: false, global: false, priv: true },
                { tag: "private entry, no manager", id: 501, manager: false, edit: true, global: true,
                  globalEnabled: false, priv: false },
                { tag: "private entry, manager", id: 501, manager: true, edit: true, global: true,
                  globalEnabled: true, priv: false }
            ]
        }

        // "Edit" and "Delete" only for stored, writable ordinary entries;
        // "Copy to global" only for phonebook managers.
        function test_entryMenu(data) {
            TestHelper.setPhonebooks(company, [{ id: 501, name: "Own Friend", phone: "0301501" }])
            TestHelper.setManager(data.manager)
            select(data.id)
            const details = createTemporaryObject(detailsComponent, root)
            compare(details.manager, data.manager)
            mouseClick(findNamed(details, "editButton"))
            const menu = findNamed(details, "entryMenu")
            tryVerify(() => menu.opened, 20000)
            compare(menuItem(details, "editEntry").visible, data.edit)
            compare(menuItem(details, "deleteEntry").visible, data.edit)
            compare(menuItem(details, "copyToGlobal").visible, data.global)
            if (data.global)
                compare(menuItem(details, "copyToGlobal").enabled, data.globalEnabled)
            compare(menuItem(details, "copyToPrivate").visible, data.priv)
            compare(findNamed(details, "detailsTitle").textFormat, Text.PlainText)
            menu.close()
            tryVerify(() => !menu.visible, 20000)
        }

        // A deleted entry leaves the server and the listing.
        function test_deleteLeavesTheList() {
            const view = openList()
            select(44)
            const details = createTemporaryObject(detailsComponent, root)
            refreshSpy.clear()
            TestHelper.clearReceived()
            menuItem(details, "deleteEntry").triggered()
            tryVerify(() => TestHelper.companyPhonebook().every(row => row.id !== 44), 20000)
            tryCompare(refreshSpy, "count", 1, 20000)
            const list = findNamed(view, "phonebookList")
            tryVerify(() => cells(list).length === company.length - 1, 20000)
            verify(cellNames(list).indexOf("Mona Lisa") < 0)
        }

        // A refused delete keeps the view and says why.
        function test_deleteRefused() {
            select(43)
            const details = createTemporaryObject(detailsComponent, root)
            TestHelper.setPhonebooks([company[0]], [])
            refreshSpy.clear()
            menuItem(details, "deleteEntry").triggered()
            tryVerify(() => TestHelper.toastTexts().some(text => text.indexOf("43") >= 0), 20000)
            compare(refreshSpy.count, 0)
        }

        function test_clickableValuesRead_data() {
            return [
                { tag: "light", built: false, shown: false },
                { tag: "dark", built: true, shown: true },
                { tag: "switched to dark", built: false, shown: true },
                { tag: "switched to light", built: true, shown: false }
            ]
        }

        // The values a click acts on (the numbers, the mail address) are
        // drawn in the accent and read as text does, 4.5:1 on the page, in
        // either theme and after a switch from the other one.
        function test_clickableValuesRead(data) {
            TestHelper.setDarkTheme(data.built)
            select(43)
            const details = createTemporaryObject(detailsComponent, root)
            const values = []
            const collect = item => {
                if (item.objectName === "value" && item.acceptLeftClick === true && item.visible)
                    values.push({ item: item })
                const children = item.children || []
                for (let i = 0; i < children.length; ++i)
                    collect(children[i])
            }
            tryVerify(() => { values.length = 0; collect(details); return values.length >= 4 }, 5000)
            TestHelper.setDarkTheme(data.shown)
            const wrong = LiveTheme.lowContrastSettled(values, 4.5, VesmorTheme.background1, wait)
            verify(wrong.length === 0, wrong.join("\n"))
        }

        function test_screenshots_data() {
            return [ { tag: "light", dark: false }, { tag: "dark", dark: true } ]
        }

        function test_screenshots(data) {
            TestHelper.setDarkTheme(data.dark)
            const view = openList()
            waitForRendering(view)
            let path = TestHelper.outputDir() + "/phonebook-" + data.tag + ".png"
            grabImage(view).save(path)
            verify(TestHelper.fileExists(path))
            view.destroy()

            select(42)
            const details = createTemporaryObject(detailsComponent, root)
            waitForRendering(details)
            path = TestHelper.outputDir() + "/phonebook-details-" + data.tag + ".png"
            grabImage(details).save(path)
            verify(TestHelper.fileExists(path))
        }
    }
}
