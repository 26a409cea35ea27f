import QtQuick
import QtQuick.Controls
import QtTest
import "../../../../view/mainContent/search" as Search
import "../../../../view/mainContent" as Main

Item {
    id: root
    width: 480
    height: 900

    Component { id: searchComponent; Search.SearchView { width: 480; height: 900 } }
    Component { id: startComponent; Main.StartView { width: 480; height: 900 } }

    SignalSpy { id: searchFilterSpy; target: MainFormController; signalName: "focusSearchFilter" }

    // The column where the main layout shows a phonebook entry's page when
    // the main form asks for it.
    Loader {
        id: detailsPage
        x: 480
        width: 480
        height: 900
        active: false
        source: "../../../../view/mainContent/phonebook/PhonebookDetails.qml"
    }
    Connections {
        target: MainFormController
        function onOpenPhonebookDetails() { detailsPage.active = true }
    }

    TestCase {
        id: test
        name: "SearchView"
        when: windowShown

        property var names: null
        property var manyHits: null
        // More hits than the pages the list may read before it is scrolled.
        readonly property int manyHitsCount: 1100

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

        function rows(list, name) {
            const found = []
            const items = list.contentItem.children
            for (let i = 0; i < items.length; ++i) {
                const row = items[i].item ? items[i].item : items[i]
                if (row && row.objectName === name && items[i].visible)
                    found.push(row)
            }
            return found
        }

        function lastStored() {
            const stored = TestHelper.storedRecent()
            return stored.length > 0 ? stored[stored.length - 1] : null
        }

        // A search view on "kiwi" with every kind found.
        function openResults() {
            const view = createTemporaryObject(searchComponent, root)
            verify(view)
            view.query = "kiwi"
            tryVerify(() => view.contactResultsCnt === 1 && view.phonebookResultsCnt === 2
                            && view.journalResultsCnt === 1 && view.chatResultsCnt === 1, 20000)
            const lists = ["contactsResultList", "phonebookResultList", "journalResultList", "chatResultList"]
            tryVerify(() => lists.every(name => findNamed(view, name).count === 1), 20000)
            return view
        }

        function initTestCase() {
            TestHelper.setPhonebooks([{ id: 42, name: "Kiwi <i>Company</i>", phone: "0301042" },
                                      { id: 43, name: "Other Entry", phone: "0301043" }],
                                     [{ id: 501, name: "Kiwi Private", mobile: "0171501" }])
            names = TestHelper.addSearchData("Kiwi")
        }

        function init() {
            TestHelper.setDarkTheme(false)
            if (account.isOffline)
                TestHelper.setOnline(true)
            SearchController.resetRecentResultList()
            SearchController.filterType = 0
            searchFilterSpy.clear()
        }

        // The recent results while the query is empty, the hits once typed,
        // in the order contacts, phonebook, journal, chats, one phonebook
        // entry under "Top Hit" and all of them for the phonebook kind.
        function test_partsAndSections() {
            const view = createTemporaryObject(searchComponent, root)
            verify(findNamed(view, "recentPart").visible)
            verify(!findNamed(view, "resultPart").visible)
            const results = openResults()
            view.destroy()
            verify(findNamed(results, "resultPart").visible)
            verify(!findNamed(results, "recentPart").visible)

            const sections = ["contactsSection", "phonebookSection", "journalSection", "chatsSection"]
                .map(name => findNamed(results, name))
            // A list may count its new rows a moment before it tells the
            // bindings that follow it.
            tryVerify(() => sections.every(section => section.visible), 20000,
                      sections.map(section => section.objectName + " " + section.list.count).join(", "))
            for (let i = 1; i < sections.length; ++i)
                verify(sections[i - 1].y < sections[i].y, "section " + i + " below the one before")
            compare(findNamed(results, "phonebookResultList").count, 1)

            // Markup in a server name shows as text.
            const phonebookRow = rows(findNamed(results, "phonebookResultList"), "PhonebookSearchResultCell")[0]
            const shown = findNamed(phonebookRow, "phonebookCellName")
            compare(shown.textFormat, Text.PlainText)
            verify(shown.text.indexOf("<") >= 0)

            results.setFilter(2)
            tryCompare(findNamed(results, "phonebookResultList"), "count", 2, 20000)
            verify(!findNamed(results, "phonebookSection").visible)
            verify(!findNamed(results, "contactsResultList").visible)
        }

        function test_recordsOpenedResults_data() {
            return [
                { tag: "contact", list: "contactsResultList", row: "ContactSearchResultCell", type: 1 },
                { tag: "phonebook", list: "phonebookResultList", row: "PhonebookSearchResultCell", type: 2 },
                { tag: "journal", list: "journalResultList", row: "JournalSearchResultCell", type: 4 },
                { tag: "chat", list: "chatResultList", row: "ChatSearchResultCell", type: 3 }
            ]
        }

        // Opening a result stores it as the newest recent result.
        function test_recordsOpenedResults(data) {
            const view = openResults()
            const row = rows(findNamed(view, data.list), data.row)[0]
            verify(row)
            mouseClick(row, row.width / 2, row.height / 2)
            tryVerify(() => lastStored() !== null && lastStored().type === data.type, 20000)
            const expected = data.type === 1 ? names.contact : data.type === 4 ? names.journal
                           : data.type === 3 ? names.chat : null
            if (expected !== null)
                compare(lastStored().name, expected)
            else
                verify(lastStored().name === "42" || lastStored().name === "501")
            if (data.type === 1)
                compare(TestHelper.openedConversations().slice(-1), [names.contact])
            // A chat result opens its conversation at the message's stored row.
            if (data.type === 3) {
                verify(names.chatId > 0)
                compare(TestHelper.openedConversations().slice(-1), [names.chatSender])
                compare(TestHelper.openedMessageIds().slice(-1), [names.chatId])
            }
        }

        function test_allResultsScrollToTheEnd_data() {
            return [
                { tag: "journal", button: "filterButton3", filter: 3, list: "journalResultList",
                  count: "journalResultsCnt", key: "journal",
                  shown: row => row.item && row.item.item ? row.item.item.journalEntry.name : "" },
                { tag: "chat", button: "filterButton4", filter: 4, list: "chatResultList",
                  count: "chatResultsCnt", key: "chat",
                  shown: row => row.item && row.item.message ? row.item.message.eventId : "" }
            ]
        }

        // All results of a kind, asked for by a click on its filter, come a
        // page at a time as the list is scrolled, down to the oldest hit.
        function test_allResultsScrollToTheEnd(data) {
            if (!test.manyHits)
                test.manyHits = TestHelper.addManyHits("Papaya", test.manyHitsCount)
            const view = createTemporaryObject(searchComponent, root)
            view.query = "papaya"
            tryVerify(() => view.journalResultsCnt === test.manyHitsCount && view.chatResultsCnt === test.manyHitsCount, 20000)
            // The buttons are made anew with their counts.
            waitForRendering(view)
            const button = findNamed(view, data.button)
            verify(button && button.visible)
            mouseClick(button, button.width / 2, button.height / 2)
            compare(SearchController.filterType, data.filter)
            const list = findNamed(view, data.list)
            tryVerify(() => list.count >= 256 && list.visible, 20000)
            waitForRendering(view)
            // Some pages, not every hit at once.
            verify(list.count < test.manyHitsCount, "rows " + list.count)
            verify(list.interactive)
            // The wheel moves the list at most at its top flick speed; a
            // higher one reaches the end of the rows sooner.
            list.maximumFlickVelocity = 40000
            // The list may report its end before it has laid out the rows
            // that came last: the last row is waited for as well.
            const lastRow = () => list.itemAtIndex(test.manyHitsCount - 1)
            tryVerify(() => {
                mouseWheel(list, list.width / 2, list.height / 2, 0, -2400)
                return list.count === test.manyHitsCount && list.atYEnd && lastRow() && lastRow().visible
            }, 60000, "rows " + list.count)
            const last = lastRow()
            compare(data.shown(last), test.manyHits[data.key])
            compare(view[data.count], test.manyHitsCount)
        }

        // A messenger conversation among the journal hits opens in the
        // messenger details, not in a call's, and once opened it comes back
        // among the recent searches.
        function test_messengerHitOpensAndComesBack() {
            const name = TestHelper.addMessengerHit("Mango smoothie at noon")
            const view = createTemporaryObject(searchComponent, root)
            view.query = "mango"
            const list = findNamed(view, "journalResultList")
            // The last search's hits stay until this one has run.
            const hit = () => {
                const shown = rows(list, "JournalSearchResultCell")
                return list.count === 1 && shown.length === 1 && shown[0].item
                       && shown[0].item.journalEntry.name === name ? shown[0] : null
            }
            tryVerify(() => hit() !== null, 20000)
            const row = hit()
            mouseClick(row, row.width / 2, row.height / 2)
            tryVerify(() => TestHelper.openedMessengerDetails().slice(-1)[0] === name, 20000)
            compare(lastStored().type, 4)
            compare(lastStored().name, name)

            view.query = ""
            const recent = findNamed(view, "recentList")
            tryCompare(recent, "count", 1, 20000)
            verify(findNamed(view, "clearRecentButton").visible)
        }

        // A chat hit names who wrote to whom and when, above the text; a
        // journal hit shows its day as well as its time.
        function test_hitsShowTheirDayAndPeople() {
            const view = openResults()
            const row = rows(findNamed(view, "chatResultList"), "ChatSearchResultCell")[0]
            verify(row)
            compare(findNamed(row, "chatHitHeading").text, "Message from Kiwi Contact")
            const time = findNamed(row, "chatHitTime").text
            compare(time, row.message.time.toLocaleString(Qt.locale(), Locale.ShortFormat))
            verify(time !== "")
            verify(findNamed(row, "chatText").getText(0, 100).indexOf("Kiwi for lunch") >= 0)
            // A journal hit shows its date with the time.
            const journalRow = rows(findNamed(view, "journalResultList"), "JournalSearchResultCell")[0]
            verify(journalRow && journalRow.item)
            const entry = journalRow.item.journalEntry
            compare(findNamed(journalRow.item, "timeText").text,
                    entry.time.toLocaleString(Qt.locale(), Locale.ShortFormat))
        }

        function test_contactHitIsARosterCell_data() {
            return [
                { tag: "plain", detailed: false, height: 35, avatar: 21 },
                { tag: "detailed", detailed: true, height: 65, avatar: 50 },
            ]
        }

        // A contact hit is the roster's cell in the roster's style: the
        // avatar, the name, the phone state on the dial button following the
        // contact, under the favourites' heading; the row under the pointer
        // is the list's current row and drawn in the hover colour.
        function test_contactHitIsARosterCell(data) {
            TestHelper.setRosterDetails(data.detailed)
            TestHelper.setContactState(names.contact, 1, true)
            const view = openResults()
            const list = findNamed(view, "contactsResultList")
            const hit = rows(list, "ContactSearchResultCell")[0]
            verify(hit && hit.cell, "a roster cell in the hit")
            tryCompare(hit, "height", data.height)
            const avatar = findNamed(hit.cell, "cellAvatar")
            verify(avatar && avatar.visible)
            compare(avatar.width, data.avatar)
            tryCompare(findNamed(avatar, "avatarImage"), "status", Image.Ready)
            verify(findNamed(hit.cell, "cellName").text.indexOf("Kiwi Contact") === 0)

            const dial = findNamed(hit.cell, "cellDialButton")
            verify(dial && dial.visible)
            compare(dial.iconColor, VesmorTheme.highlightGreen)
            TestHelper.setContactState(names.contact, 3, true)
            tryCompare(dial, "iconColor", VesmorTheme.highlightRed)

            const titles = Array.from(list.contentItem.children).filter(child => child.objectName === "contactsSectionTitle")
            compare(titles.length, 1)
            compare(titles[0].text, "Favorites")

            const background = findNamed(hit.cell, "cellBackground")
            mouseMove(hit, 20, hit.height / 2)
            tryCompare(list, "currentIndex", 0)
            compare(background.color, VesmorTheme.highlightHover)
            mouseMove(view, view.width / 2, view.height - 5)
            tryCompare(list, "currentIndex", -1)
            compare(background.color, Qt.rgba(0, 0, 0, 0))

            TestHelper.setContactState(names.contact, 1, false)
            TestHelper.setRosterDetails(false)
        }

        // Up and Down move between the lists without wrapping; up from the
        // top returns to the search box; Left and Right step the kinds and
        // stop at both ends.
        function test_arrowKeys() {
            const view = openResults()
            const lists = ["contactsResultList", "phonebookResultList", "journalResultList", "chatResultList"]
                .map(name => findNamed(view, name))
            MainFormController.focusSearch()
            tryVerify(() => lists[0].activeFocus, 5000)
            compare(lists[0].currentIndex, 0)
            for (let i = 1; i < lists.length; ++i) {
                keyClick(Qt.Key_Down)
                tryVerify(() => lists[i].activeFocus, 5000)
                compare(lists[i].currentIndex, 0)
                compare(lists[i - 1].currentIndex, -1)
            }
            keyClick(Qt.Key_Down)
            verify(lists[3].activeFocus)
            compare(lists[3].currentIndex, 0)
            keyClick(Qt.Key_Up)
            tryVerify(() => lists[2].activeFocus, 5000)
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Up)
            tryVerify(() => lists[0].activeFocus, 5000)
            const before = searchFilterSpy.count
            keyClick(Qt.Key_Up)
            compare(searchFilterSpy.count, before + 1)
            verify(lists.every(list => list.currentIndex === -1))

            lists[0].currentIndex = 0
            lists[0].forceActiveFocus()
            keyClick(Qt.Key_Left)
            compare(SearchController.filterType, 0)
            for (let kind = 1; kind <= 4; ++kind) {
                keyClick(Qt.Key_Right)
                compare(SearchController.filterType, kind)
            }
            keyClick(Qt.Key_Right)
            compare(SearchController.filterType, 4)
        }

        // Contact rows are counted while shown, and no longer once the view
        // is gone.
        function test_contactRowsSubscribed() {
            const view = openResults()
            tryVerify(() => TestHelper.viewPortEntries()[names.contact] === 1, 20000)
            view.destroy()
            tryVerify(() => TestHelper.viewPortEntries()[names.contact] === undefined, 20000)
        }

        // Stored results come back in the recent list; a phonebook result
        // that cannot be fetched offline stays stored behind "Try again",
        // which loads it once online.
        function test_recentResults() {
            TestHelper.setStoredRecent([{ type: 4, name: names.journal }, { type: 1, name: names.contact },
                                        { type: 2, name: "42" }])
            TestHelper.setOnline(false)
            const view = createTemporaryObject(searchComponent, root)
            SearchController.loadRecentResultList()
            const recent = findNamed(view, "recentList")
            tryCompare(recent, "count", 2, 20000)
            const retry = findNamed(view, "retryRecentButton")
            tryVerify(() => retry.visible, 20000)
            compare(TestHelper.storedRecent().length, 3)

            TestHelper.setOnline(true)
            retry.clicked()
            tryCompare(recent, "count", 3, 20000)
            verify(!SearchController.loadRecentResultsFailed)
            verify(!retry.visible)
        }

        function test_recentPhonebookHitOpensItsPage_data() {
            return [
                { tag: "click", enter: false, gone: false },
                { tag: "Enter", enter: true, gone: false },
                { tag: "Enter, entry gone from the server", enter: true, gone: true }
            ]
        }

        // A phonebook entry among the recent searches opens its page on a
        // click and on Enter; Enter asks the server for the entry first, so
        // the page shows it as the server has it now, and says so when the
        // server no longer has it.
        function test_recentPhonebookHitOpensItsPage(data) {
            detailsPage.active = false
            TestHelper.clearToasts()
            TestHelper.setStoredRecent([{ type: 2, name: "43" }])
            const view = createTemporaryObject(searchComponent, root)
            SearchController.loadRecentResultList()
            const recent = findNamed(view, "recentList")
            let row = null
            tryVerify(() => (row = rows(recent, "PhonebookSearchResultCell")[0]) !== undefined && row.entry !== null
                            && row.entry.fullName === "Other Entry", 20000)
            const company = [{ id: 42, name: "Kiwi <i>Company</i>", phone: "0301042" }]
            if (data.enter)
                TestHelper.setPhonebooks(data.gone ? company : company.concat([{ id: 43, name: "Other Renamed",
                                                                                 phone: "0301043" }]),
                                         [{ id: 501, name: "Kiwi Private", mobile: "0171501" }])
            if (data.enter) {
                MainFormController.focusRecentSearch()
                tryVerify(() => recent.activeFocus && recent.currentIndex === 0, 5000)
                keyClick(Qt.Key_Return)
            } else {
                mouseClick(findNamed(row, "phonebookCellName"))
            }
            if (data.gone) {
                tryVerify(() => TestHelper.toastTexts().some(text => text.startsWith("Could not open phonebook entry.")),
                          20000, TestHelper.toastTexts().join("; "))
                verify(!detailsPage.active)
            } else {
                tryVerify(() => detailsPage.item !== null, 20000)
                const title = findNamed(detailsPage.item, "detailsTitle")
                tryCompare(title, "text", data.enter ? "Other Renamed" : "Other Entry", 20000)
                compare(title.textFormat, Text.PlainText)
            }
            TestHelper.setPhonebooks([{ id: 42, name: "Kiwi <i>Company</i>", phone: "0301042" },
                                      { id: 43, name: "Other Entry", phone: "0301043" }],
                                     [{ id: 501, name: "Kiwi Private", mobile: "0171501" }])
            detailsPage.active = false
        }

        // Typing in the start page's box shows the search view with the
        // text; resetSearch empties it; the last search survives the page.
        function test_startView() {
            const start = createTemporaryObject(startComponent, root)
            const input = findNamed(start, "searchInput")
            input.forceActiveFocus()
            keyClick(Qt.Key_K)
            keyClick(Qt.Key_I)
            const loader = findNamed(start, "startSearchLoader")
            tryVerify(() => loader.item !== null && loader.item.query === "ki", 20000)

            // A start page made again shows the last search.
            const second = createTemporaryObject(startComponent, root)
            compare(second.searchQuery, "ki")
            second.resetSearch(true, true)
            compare(second.searchQuery, "")
            const third = createTemporaryObject(startComponent, root)
            compare(third.searchQuery, "")
        }

        // Before anything was searched the start page stays, also while the
        // box has the focus: no "Nothing found" over an empty pane.
        function test_startPageStaysBeforeAnySearch() {
            SearchController.resetRecentResultList()
            const start = createTemporaryObject(startComponent, root)
            start.resetSearch(true, true)
            const input = findNamed(start, "searchInput")
            input.forceActiveFocus()
            const loader = findNamed(start, "startSearchLoader")
            verify(!loader.active)
            // The news block needs an announcement feed, which this build may not name.
            compare(findNamed(start, "announcements").visible, AnnouncementController.configured === true)
            const footer = findNamed(start, "startFooter")
            verify(footer.visible)
            verify(findNamed(footer, "clientVersion").text.startsWith("vesmor Desktop Client v"))
            verify(findNamed(footer, "feedbackLink").visible)
            keyClick(Qt.Key_K)
            tryVerify(() => loader.item !== null && loader.item.query === "k", 20000)
            verify(!footer.visible)
            start.resetSearch(true, true)
        }

        function test_screenshots_data() {
            return [ { tag: "light", dark: false }, { tag: "dark", dark: true } ]
        }

        function test_screenshots(data) {
            TestHelper.setDarkTheme(data.dark)
            const view = openResults()
            waitForRendering(view)
            const path = TestHelper.outputDir() + "/search-" + data.tag + ".png"
            grabImage(view).save(path)
            verify(TestHelper.fileExists(path))
        }
    }
}
