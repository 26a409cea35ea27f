import QtQuick
import net.vesmor.theme
import QtQuick.Controls
import QtTest
import "../../../view/roster" as Roster
import "../../../js/Globals.js" as Globals

Item {
    id: root
    width: 500
    height: 1200

    Component { id: teamViewComponent; Roster.TeamView { width: 500; height: 1200 } }

    TestCase {
        id: test
        name: "TeamView"
        when: windowShown

        readonly property string support: "queues/queue-1"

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

        function findAllNamed(item, name, result) {
            if (!item)
                return result
            if (item.objectName === name && item.visible)
                result.push(item)
            const children = item.children !== undefined ? item.children : []
            for (let i = 0; i < children.length; ++i)
                findAllNamed(children[i], name, result)
            return result
        }

        function menuItems(menu, name) {
            const out = []
            for (let i = 0; i < menu.count; ++i) {
                const item = menu.itemAt(i)
                if (item && item.objectName === name)
                    out.push(item)
            }
            return out
        }

        // A team the user is a dynamic member of, available, with agents
        // and waiting calls; opened as the main layout opens it.
        function openView(ownState, dynamic, supervisor) {
            TestHelper.addTeam(support, "Support <i>1</i>", "700")
            TestHelper.setSupervisor(supervisor === true)
            TestHelper.setOwnState(support, dynamic === undefined ? true : dynamic,
                                   ownState === undefined ? 0 : ownState, "Lunch")
            // The roster may have replaced the entry: select it afresh.
            TeamController.selectTeam("")
            TeamController.selectTeam(support)
            TestHelper.clearSubscriptions()
            const view = createTemporaryObject(teamViewComponent, root)
            verify(view)
            view.openTeam()
            return view
        }

        function init() {
            Globals.session["TeamDetails"] = {}
            TestHelper.setQueueStateEnabled(true)
            TestHelper.setConnectionState(10)
            TestHelper.setPhone(1)
            TestHelper.setPauseReasons(["Lunch", "<b>Meeting</b>"])
            TestHelper.clearToasts()
            TestHelper.setAgents(support, [])
            TestHelper.setWaitingCalls(support, [])
        }

        function test_headerControls_data() {
            return [
                { tag: "dynamic, logged out", dynamic: true, state: 3, login: true, logout: false, pause: true,
                  icon: "pause", status: "Offline" },
                { tag: "dynamic, available", dynamic: true, state: 0, login: false, logout: true, pause: true,
                  icon: "pause", status: "Available" },
                { tag: "dynamic, paused", dynamic: true, state: 1, login: false, logout: true, pause: true,
                  icon: "play_arrow", status: "Paused: Lunch" },
                { tag: "static, available", dynamic: false, state: 0, login: false, logout: false, pause: false,
                  icon: "pause", status: "Available" },
                { tag: "no member", dynamic: true, state: 4, login: false, logout: false, pause: false,
                  icon: "pause", status: "Not a member" }
            ]
        }
        function test_headerControls(data) {
            const view = openView(data.state, data.dynamic, data.state === 4)
            const header = view.header
            compare(view.team.teamPresence.agentState, data.state)
            compare(header.agentState, data.state)
            compare(findNamed(header, "agentControls").visible, data.state !== 4)
            compare(findNamed(header, "loginButton").visible, data.login && data.state !== 4)
            compare(findNamed(header, "logoutButton").visible, data.logout && data.state !== 4)
            compare(findNamed(header, "pauseButton").visible, data.pause && data.state !== 4)
            compare(findNamed(header, "pauseButton").iconName, data.icon)
            compare(findNamed(header, "teamStatus").text, data.status)
            compare(findNamed(header, "teamTitle").text, "Team Support <i>1</i>")
            compare(findNamed(header, "teamTitle").textFormat, Text.PlainText)
        }

        function test_pauseMenu_data() {
            return [
                { tag: "paused", state: 1, reasons: true, endPause: true },
                { tag: "available", state: 0, reasons: true, endPause: false },
                { tag: "logged out", state: 3, reasons: false, endPause: false }
            ]
        }
        function test_pauseMenu(data) {
            const view = openView(data.state, true)
            const menu = view.header.pauseMenu
            const reasons = menuItems(menu, "pauseReason")
            compare(reasons.length, 2)
            compare(reasons[1].text, "<b>Meeting</b>")
            compare(reasons[1].contentItem.textFormat, Text.PlainText)
            for (let i = 0; i < reasons.length; ++i)
                compare(reasons[i].enabled, data.reasons)
            const last = menu.itemAt(menu.count - 1)
            compare(last.objectName, "endPause")
            compare(last.enabled, data.endPause)
        }

        function test_tabsOnlyForMembersAndSupervisors_data() {
            return [
                { tag: "member", state: 0, supervisor: false, tabs: true },
                { tag: "supervisor", state: 4, supervisor: true, tabs: true },
                { tag: "neither", state: 4, supervisor: false, tabs: false }
            ]
        }
        function test_tabsOnlyForMembersAndSupervisors(data) {
            const view = openView(data.state, true, data.supervisor)
            compare(findNamed(view, "teamTabBar").visible, data.tabs)
            compare(view.subView, data.tabs ? "" : "details")
            compare(findNamed(view, "TeamDetailsView").visible, !data.tabs)
            compare(view.tab, "agents")
            // A team the user may not monitor is never subscribed.
            compare(TestHelper.subscriptions(), data.tabs ? [support + " true false"] : [])
        }

        function test_tabsSubscribeTheirPart() {
            const view = openView(0, true)
            view.setTab("calls")
            view.setTab("history")
            view.setTab("agents")
            compare(TestHelper.subscriptions(), [support + " true false", support + " false true",
                                                 support + " false false", support + " true false"])
            // A reconnection renews it.
            TestHelper.setConnectionState(12)
            TestHelper.setConnectionState(10)
            const renewed = TestHelper.subscriptions()
            compare(renewed[renewed.length - 1], support + " true false")
            // Closing the view ends it.
            view.destroy()
            tryVerify(function() {
                const all = TestHelper.subscriptions()
                return all[all.length - 1] === support + " false false"
            }, 5000)
        }

        function test_queueStateDisabledShowsOnlyHistory() {
            TestHelper.setQueueStateEnabled(false)
            const view = openView(0, true)
            verify(!findNamed(view, "agentsTabButton").visible)
            verify(!findNamed(view, "callsTabButton").visible)
            verify(findNamed(view, "historyTabButton").visible)
            view.setTab("history")
            compare(TestHelper.subscriptions()[TestHelper.subscriptions().length - 1], support + " false false")
        }

        function test_callsTab() {
            const view = openView(0, true)
            TestHelper.setWaitingCalls(support, [[41, "Anna <b>A</b>", "0301", 10], [42, "", "0302", 90],
                                                 [43, "Carl", "0303", 300]])
            TestHelper.watchPickups(support)
            view.setTab("calls")
            compare(findNamed(view, "callsTabButton").text, "Calls waiting (3)")
            const list = view.callList
            tryCompare(list, "count", 3)
            tryVerify(function() { return list.itemAtIndex(2) !== null }, 5000)
            verify(!findNamed(list, "noWaitingCalls").visible)
            // Longest wait first.
            const first = list.itemAtIndex(0)
            compare(findNamed(first, "waitingCallCaption").text, "Carl")
            const second = list.itemAtIndex(1)
            compare(findNamed(second, "waitingCallCaption").text, "Unknown")
            verify(/^00:01:3\d$/.test(findNamed(second, "waitingCallTime").text),
                   findNamed(second, "waitingCallTime").text)
            compare(findNamed(list.itemAtIndex(2), "waitingCallCaption").text, "Anna <b>A</b>")
            compare(findNamed(list.itemAtIndex(2), "waitingCallCaption").textFormat, Text.PlainText)

            const menu = list.openMenu(second, 5, 5)
            const pickup = menu.itemAt(0)
            compare(pickup.text, "Pickup the call")
            verify(pickup.enabled)
            pickup.triggered()
            compare(TestHelper.pickups(support), 1)
            menu.close()

            const image = grabImage(view)
            image.save(TestHelper.outputDir() + "/team-calls.png")

            TestHelper.setPhone(3)
            verify(!list.mayPickup)
            TestHelper.setPhone(1, "0301234")
            verify(!list.mayPickup)
            TestHelper.setPhone(2)
            verify(list.mayPickup)

            TestHelper.setWaitingCalls(support, [])
            tryCompare(findNamed(list, "noWaitingCalls"), "visible", true)
            compare(findNamed(view, "callsTabButton").text, "Calls waiting (0)")
            view.setTab("agents")
            compare(findNamed(view, "callsTabButton").text, "Calls Waiting")
        }

        // "Pickup the call" answers the call that rings here when it is the
        // waiting call, and asks the server otherwise.
        function test_pickupOfTheRingingCall_data() {
            return [
                { tag: "the waiting call rings here", ringing: 42, accepts: 1, pickups: 0 },
                { tag: "another call rings here", ringing: 77, accepts: 0, pickups: 1 },
                { tag: "no call here", ringing: 0, accepts: 0, pickups: 1 }
            ]
        }
        function test_pickupOfTheRingingCall(data) {
            const view = openView(0, true)
            TestHelper.endCalls()
            TestHelper.setPhone(2)
            TestHelper.setWaitingCalls(support, [[42, "Anna", "0301", 30]])
            TestHelper.watchPickups(support)
            if (data.ringing)
                TestHelper.ringHere(data.ringing)
            view.setTab("calls")
            const list = view.callList
            tryVerify(function() { return list.itemAtIndex(0) !== null }, 5000)
            const menu = list.openMenu(list.itemAtIndex(0), 5, 5)
            const pickup = menu.itemAt(0)
            compare(pickup.text, "Pickup the call")
            verify(pickup.enabled)
            pickup.triggered()
            menu.close()
            compare(TestHelper.accepts(42), data.accepts)
            compare(TestHelper.accepts(data.ringing), data.ringing === 42 ? 1 : 0)
            compare(TestHelper.pickups(support), data.pickups)
            TestHelper.endCalls()
        }

        // The history's entries, its filter options and a label's filter
        // open and close in place of the tabs. (A messenger conversation is
        // opened from the team's history in the messenger views test, whose
        // client has the messenger store.)
        function test_historySubViews_data() {
            return [
                { tag: "call entry", entry: { sourceType: 0, name: "journal/7" }, subView: "journalDetails",
                  item: "JournalDetailsView", selected: ["journal/7"], closedReported: 1 },
                { tag: "filter options", entry: null, subView: "journalFilter", item: "TeamJournalFilterView",
                  selected: [], closedReported: 0 }
            ]
        }
        function test_historySubViews(data) {
            const view = openView(0, true)
            TestHelper.clearJournalRecords()
            view.setTab("history")
            tryVerify(function() { return view.journalList !== null }, 5000)
            compare(view.journalList.teamMode, true)
            if (data.entry)
                view.journalList.openEntry(data.entry)
            else
                view.journalList.filterBox.openFilterOptions()
            compare(view.subView, data.subView)
            tryVerify(function() { return view.subViewItem !== null }, 5000)
            compare(view.subViewItem.objectName, data.item)
            verify(view.subViewItem.visible)
            compare(TestHelper.selectedJournalEntries(), data.selected)
            // Still the team view: the main layout was not asked.
            compare(view.tab, "history")

            if (view.subViewItem.close)
                view.subViewItem.close()
            else
                view.closeSubView()
            compare(view.subView, "")
            compare(TestHelper.journalDetailsClosed(), data.closedReported)
            verify(findNamed(view, "teamTabBar").visible)
            verify(view.journalList.visible)
        }

        function test_labelFilterFromDetailsFiltersTheTeamList() {
            const view = openView(0, true)
            TestHelper.clearJournalRecords()
            view.setTab("history")
            tryVerify(function() { return view.journalList !== null }, 5000)
            view.journalList.openEntry({ sourceType: 0, name: "journal/8" })
            tryVerify(function() { return view.subViewItem !== null }, 5000)
            view.subViewItem.filterForLabel("VIP")
            compare(view.subView, "")
            compare(TestHelper.journalDetailsClosed(), 1)
            compare(view.journalList.filterBox.text, "VIP")
        }

        // Relative luminance and contrast as the accessibility guidelines
        // define them.
        function luminance(c) {
            const channel = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
            return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
        }
        function contrast(a, b) {
            const la = luminance(a), lb = luminance(b)
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
        }

        function test_sectionTitlesReadableInBothThemes_data() {
            return [ { tag: "light", theme: Vesmor.Light }, { tag: "dark", theme: Vesmor.Dark } ]
        }
        // Every section title, the grey "Inactive" and "Unknown results"
        // included, and a pause reason that cannot be chosen, read at 4.5:1
        // or more against what lies behind them.
        function test_sectionTitlesReadableInBothThemes(data) {
            VesmorTheme.theme = data.theme
            const view = openView(0, true)
            TestHelper.setAgents(support, [["users/user-21", "bert", 0], ["users/user-23", "Carl", 1, "Lunch"],
                                           ["users/user-24", "Dora", 3], ["users/user-25", "Eve", 4]])
            const list = view.agentList
            tryCompare(list, "count", 4)
            let sections = []
            tryVerify(function() {
                sections = findAllNamed(list.contentItem, "agentSection", [])
                return sections.length === 4
            }, 5000)
            for (const section of sections) {
                const title = findNamed(section, "agentSectionTitle")
                const ratio = contrast(title.color, section.color)
                verify(ratio >= 4.5, title.text + ": " + ratio.toFixed(2) + " (" + title.color + " on " + section.color + ")")
            }
            view.destroy()
            // Logged out: the reasons are greyed in the pause menu.
            const loggedOut = openView(3, true)
            const reasons = menuItems(loggedOut.header.pauseMenu, "pauseReason")
            compare(reasons.length, 2)
            for (const reason of reasons) {
                verify(!reason.enabled)
                const ratio = contrast(reason.contentItem.color, loggedOut.header.pauseMenu.background.color)
                verify(ratio >= 4.5, reason.text + ": " + ratio.toFixed(2))
            }
            loggedOut.destroy()
            VesmorTheme.theme = Vesmor.Light
        }

        function test_agentsTab_data() {
            return [ { tag: "detailed", detailed: true }, { tag: "list", detailed: false } ]
        }
        function test_agentsTab(data) {
            RosterController.showDetails = data.detailed
            const view = openView(0, true)
            TestHelper.setAgents(support, [["users/user-21", "bert", 0], ["users/user-22", "Anna", 0],
                                           ["users/user-23", "Carl", 1, "Lunch"], ["users/user-24", "Dora", 3],
                                           ["users/user-1", "Alice Own", 0], ["users/user-25", "Eve <b>X</b>", 4]])
            const list = view.agentList
            tryCompare(list, "count", 6)
            verify(list.height > 0)
            tryVerify(function() { return list.itemAtIndex(5) !== null }, 5000)
            const titles = function() {
                return findAllNamed(list.contentItem, "agentSectionTitle", []).map(function(t) { return t.text })
            }
            tryVerify(function() { return titles().length === 4 }, 5000, JSON.stringify(titles()))
            compare(titles(), ["Logged in (3)", "Paused (1)", "Inactive (1)", "Unknown results"])
            // By state, then by name with upper case first.
            const names = []
            for (let i = 0; i < list.count; ++i)
                names.push(list.itemAtIndex(i).item.item.fullName)
            compare(names, ["Alice Own", "Anna", "bert", "Carl", "Dora", "Eve <b>X</b>"])
            // The own entry is dimmed.
            compare(list.itemAtIndex(0).item.opacity, 0.5)
            compare(list.itemAtIndex(1).item.opacity, 1)
            if (data.detailed) {
                const status = findNamed(list.itemAtIndex(3).item, "cellStatus")
                compare(status.text, "Paused: Lunch")
            }
            const image = grabImage(view)
            image.save(TestHelper.outputDir() + "/team-agents-" + data.tag + ".png")
            // Closing the view empties the team's view-port manager.
            view.destroy()
            tryVerify(function() { return Object.keys(TestHelper.viewPortEntries()).length === 0 }, 5000)
        }

        // What the list shows, top to bottom: each section title, and under
        // it the names of the rows it heads with the state each row has.
        function agentSections(list) {
            const titles = findAllNamed(list.contentItem, "agentSection", []).map(function(section) {
                return { y: section.mapToItem(list.contentItem, 0, 0).y, text: findNamed(section, "agentSectionTitle").text,
                         rows: [] }
            }).sort(function(a, b) { return a.y - b.y })
            for (let i = 0; i < list.count; ++i) {
                const row = list.itemAtIndex(i)
                if (!row)
                    return ["no row " + i]
                const heading = titles.filter(function(t) { return t.y <= row.y }).pop()
                if (!heading)
                    return ["row " + i + " at " + row.y + " under no title of " + JSON.stringify(titles)]
                heading.rows.push(row.item.item.fullName + ":" + row.memberObject.memberPresence.agentState)
            }
            return titles.map(function(t) { return t.text + " " + t.rows.join(",") })
        }

        // Pausing, logging out and logging in move agents between sections;
        // every header counts the rows under it after each change.
        function test_sectionCountsFollowEveryChange() {
            RosterController.showDetails = false
            const view = openView(0, true)
            const list = view.agentList
            const steps = [
                { agents: [["users/user-21", "Anna", 0], ["users/user-22", "Bert", 0], ["users/user-23", "Carl", 0]],
                  shown: ["Logged in (3) Anna:0,Bert:0,Carl:0"] },
                { agents: [["users/user-21", "Anna", 0], ["users/user-22", "Bert", 1, "Lunch"], ["users/user-23", "Carl", 0]],
                  shown: ["Logged in (2) Anna:0,Carl:0", "Paused (1) Bert:1"] },
                { agents: [["users/user-21", "Anna", 0], ["users/user-22", "Bert", 3], ["users/user-23", "Carl", 0]],
                  shown: ["Logged in (2) Anna:0,Carl:0", "Inactive (1) Bert:3"] },
                { agents: [["users/user-21", "Anna", 1, "Lunch"], ["users/user-22", "Bert", 3], ["users/user-23", "Carl", 0]],
                  shown: ["Logged in (1) Carl:0", "Paused (1) Anna:1", "Inactive (1) Bert:3"] },
                { agents: [["users/user-21", "Anna", 3], ["users/user-22", "Bert", 0], ["users/user-23", "Carl", 0]],
                  shown: ["Logged in (2) Bert:0,Carl:0", "Inactive (1) Anna:3"] },
                { agents: [["users/user-21", "Anna", 0], ["users/user-22", "Bert", 0], ["users/user-23", "Carl", 0]],
                  shown: ["Logged in (3) Anna:0,Bert:0,Carl:0"] }
            ]
            for (let i = 0; i < steps.length; ++i) {
                TestHelper.setAgents(support, steps[i].agents)
                const wanted = JSON.stringify(steps[i].shown)
                let settled = false
                try {
                    tryVerify(function() { return JSON.stringify(agentSections(list)) === wanted }, 5000,
                              "step " + i + " wants " + wanted)
                    settled = true
                } finally {
                    if (!settled)
                        console.log("step " + i + " shows " + JSON.stringify(agentSections(list)))
                }
            }
            view.destroy()
            TestHelper.setAgents(support, [])
        }

        // A long agent list makes cells only for what it shows and counts in
        // the view-port manager only the agents in sight, each once.
        function test_longAgentListViewPort_data() {
            return [ { tag: "detailed", detailed: true }, { tag: "list", detailed: false } ]
        }
        function test_longAgentListViewPort(data) {
            RosterController.showDetails = data.detailed
            const view = openView(0, true)
            const agents = []
            for (let i = 0; i < 300; ++i)
                agents.push(["users/user-" + (5000 + i), "Agent " + (1000 + i), 0])
            TestHelper.setAgents(support, agents)
            const list = view.agentList
            tryCompare(list, "count", 300)
            const cells = function() {
                const children = list.contentItem.children
                const made = []
                for (let i = 0; i < children.length; ++i) {
                    if (children[i].visible && children[i].item !== undefined)
                        made.push(children[i])
                }
                return made
            }
            const counted = function() { return TestHelper.viewPortEntries() }
            tryVerify(function() { return Object.keys(counted()).length > 0 }, 5000)
            const made = cells().length
            verify(made < 80, "cells made: " + made)
            const inSight = Math.ceil(list.height / list.itemAtIndex(0).height)
            tryVerify(function() {
                const n = Object.keys(counted()).length
                return n >= inSight - 2 && n <= inSight + 2
            }, 5000, JSON.stringify(counted()) + " for about " + inSight)
            for (const name in counted())
                compare(counted()[name], 1, name)
            verify(counted()["users/user-5000"] === 1)
            verify(counted()["users/user-5299"] === undefined)

            list.positionViewAtEnd()
            tryVerify(function() {
                return counted()["users/user-5299"] === 1 && counted()["users/user-5000"] === undefined
            }, 5000, JSON.stringify(counted()))
            const n = Object.keys(counted()).length
            verify(n >= inSight - 2 && n <= inSight + 2, n + " counted for about " + inSight)
            verify(cells().length < 80, "cells after scrolling: " + cells().length)

            view.destroy()
            tryVerify(function() { return Object.keys(TestHelper.viewPortEntries()).length === 0 }, 5000)
            TestHelper.setAgents(support, [])
        }

        function test_details_data() {
            return [
                { tag: "member online", state: 0, online: 10, buttons: true, enabled: true, status: "Available" },
                { tag: "member offline", state: 1, online: 1, buttons: true, enabled: false, status: "Paused: Lunch" },
                { tag: "no member", state: 4, online: 10, buttons: false, enabled: true, status: "Not a member" }
            ]
        }
        function test_details(data) {
            const view = openView(data.state, true, true)
            view.subView = "details"
            TestHelper.setConnectionState(data.online)
            const details = findNamed(view, "TeamDetailsView")
            verify(details.visible)
            compare(findNamed(details, "avatarButtons").visible, data.buttons)
            compare(findNamed(details, "generateAvatarButton").enabled, data.enabled)
            compare(findNamed(details, "selectImageButton").enabled, data.enabled)
            compare(findNamed(details, "teamDetailsName").text, "Support <i>1</i>")
            compare(findNamed(details, "teamDetailsStatus").text, data.status)
            compare(findNamed(details, "teamDetailsExtension").text, "700")
            compare(findNamed(details, "teamDetailsMemberCount").text, "0")
            const star = findNamed(details, "favoriteStar")
            const before = view.team.isFavorite
            mouseClick(star)
            if (data.online === 1) {
                compare(TestHelper.toastTags(), ["setFavoriteFailedOffline"])
                compare(view.team.isFavorite, before)
            } else {
                compare(TestHelper.toastTags(), [])
            }
            const image = grabImage(view)
            image.save(TestHelper.outputDir() + "/team-details-" + data.tag.replace(" ", "-") + ".png")
            TestHelper.setConnectionState(10)
        }
    }
}
