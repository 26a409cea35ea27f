import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../vxComponents"
import "../mainContent/journal" as Journal
import net.vesmor.teamDetailsProxyModel
import "../../js/Globals.js" as Globals

// A team: the header with the user's agent controls, the tabs of agents,
// waiting calls and the team's call history, and the sub-views (details,
// journal filter, journal entry, messenger details) in place of the tabs.
Rectangle {
    id: view
    objectName: "TeamView"

    readonly property var teamProxy: TeamController.selectedTeam
    readonly property var team: teamProxy ? teamProxy.item : null
    readonly property string teamName: team ? team.name : ""
    // "agents", "calls" or "history"; empty until the view is opened.
    property string tab: ""
    // "", "details", "journalFilter", "journalDetails" or "whatsappDetails".
    property string subView: ""
    property int agentState: 4
    readonly property bool queueStateEnabled: account.environment.isQueueStateEnabled
    readonly property bool mayMonitor: team !== null && (agentState !== 4 || account.isSupervisor())
    readonly property bool detailed: RosterController.showDetails
    property alias header: header
    property alias agentList: agentList
    property alias callList: callList
    readonly property var journalList: journalLoader.item
    property alias subViewItem: subViewLoader.item

    color: VesmorTheme.background1

    function refreshState() {
        agentState = team && team.teamPresence ? team.teamPresence.agentState : 4
    }

    function storedTab() {
        const scope = Globals.session["TeamDetails"]
        return scope && scope["View"] ? scope["View"] : "agents"
    }

    function setTab(name) {
        if (!Globals.session["TeamDetails"])
            Globals.session["TeamDetails"] = {}
        Globals.session["TeamDetails"]["View"] = name
        if (tab === name)
            return
        tab = name
        manageQueueStateSubscription()
    }

    function manageQueueStateSubscription() {
        const agents = tab === "agents"
        const calls = tab === "calls"
        if (team && (agents || calls))
            TeamController.subscribeToQueueStates(team.name, agents, calls)
        else
            TeamController.unsubscribeFromQueueStates()
    }

    function openTeam() {
        refreshState()
        if (!mayMonitor) {
            setTab("agents")
            details.closeThroughHistory = true
            subView = "details"
            return
        }
        details.closeThroughHistory = false
        setTab(storedTab())
        if (subView === "whatsappDetails" && WhatsappController.selectedTeam === teamName)
            return
        subView = ""
    }

    // An entry of the team's history: a messenger conversation opens the
    // messenger details, any other entry the journal details, both in
    // place of the tabs.
    function openJournalEntry(entry) {
        if (!entry)
            return
        if (entry.sourceType === 1) {
            WhatsappController.selectEntry(entry.name)
            subView = "whatsappDetails"
            return
        }
        JournalController.selectEntry(entry.name)
        subView = "journalDetails"
    }

    function closeSubView() {
        if (subView === "journalDetails")
            JournalController.onJournalDetailsClosed()
        subView = ""
    }

    onTeamChanged: {
        refreshState()
        TeamController.viewPortManager.clearViewPort()
        if (!team) {
            MainFormController.openStart(false)
            return
        }
        if (mayMonitor && queueStateEnabled)
            manageQueueStateSubscription()
        else
            TeamController.unsubscribeFromQueueStates()
    }

    Component.onDestruction: {
        TeamController.viewPortManager.clearViewPort(true)
        TeamController.unsubscribeFromQueueStates()
    }

    Connections {
        target: view.team ? view.team.teamPresence : null
        function onAgentStateChanged() { view.refreshState() }
    }
    Connections {
        target: typeof mainLayout !== "undefined" ? mainLayout : null
        ignoreUnknownSignals: true
        function onTeamOpened() { view.openTeam() }
    }
    Connections {
        target: account
        function onConnectionStateChanged() {
            // ConnectionFastForward: the server forgot the subscription.
            if (account.connectionState === 10)
                view.manageQueueStateSubscription()
        }
    }
    Connections {
        target: MainFormController
        function onBack() {
            if (MainFormController.currentView !== "TeamView")
                return
            if (typeof mainWindow !== "undefined" && mainWindow.handleOverlayOnBack())
                return
            if (view.subView !== "" && !details.closeThroughHistory)
                view.closeSubView()
            else
                MainFormController.goBack()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        visible: view.subView === ""

        TeamHeader {
            id: header
            Layout.fillWidth: true
            Layout.preferredHeight: 70
            team: view.team
            onDetailsRequested: view.subView = "details"
        }

        RowLayout {
            objectName: "teamTabBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            Layout.fillHeight: false
            visible: view.mayMonitor
            spacing: 0

            LinkButton {
                objectName: "agentsTabButton"
                Layout.preferredWidth: view.width / 3
                visible: view.queueStateEnabled
                text: qsTr("Agents")
                underline: view.tab === "agents"
                onClicked: view.setTab("agents")
            }
            LinkButton {
                objectName: "callsTabButton"
                Layout.preferredWidth: view.width / 3
                visible: view.queueStateEnabled
                text: view.tab === "calls" && view.team ? qsTr("Calls waiting (%1)").arg(view.team.waitingCalls.waitingCallsCount)
                                                        : qsTr("Calls Waiting")
                underline: view.tab === "calls"
                onClicked: view.setTab("calls")
            }
            Item {
                Layout.preferredWidth: view.width / 3
                Layout.fillHeight: true
                LinkButton {
                    objectName: "historyTabButton"
                    anchors.centerIn: parent
                    text: qsTr("Team Call History")
                    underline: view.tab === "history"
                    onClicked: view.setTab("history")
                }
                UnreadMessagesBadge {
                    objectName: "historyUnread"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: unreadMessages > 0
                    unreadMessages: view.team ? view.team.unreadCount : 0
                }
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: view.tab === "calls" ? 1 : view.tab === "history" ? 2 : 0

            TeamAgentList {
                id: agentList
                team: view.team
                model: TeamDetailsProxyModel { members: view.team ? view.team.members : null }
                delegate: Loader {
                    id: cellLoader
                    required property var member
                    required property int index
                    readonly property var memberObject: member
                    width: ListView.view ? ListView.view.width : 0
                    sourceComponent: view.detailed ? detailedCell : listCell
                    Component {
                        id: detailedCell
                        RosterDetailedCell {
                            rosterItemProxy: cellLoader.memberObject ? cellLoader.memberObject.member : null
                            agentTeam: view.team
                            viewPortManager: TeamController.viewPortManager
                            // The list places the loader, not the cell.
                            viewPort.row: cellLoader
                            viewPort.list: agentList
                            opacity: item && item.bareJid === account.bareJid ? 0.5 : 1
                            HoverHandler {
                                onHoveredChanged: if (hovered && !account.environment.isMobile) agentList.currentIndex = cellLoader.index
                            }
                        }
                    }
                    Component {
                        id: listCell
                        RosterListCell {
                            rosterItemProxy: cellLoader.memberObject ? cellLoader.memberObject.member : null
                            agentTeam: view.team
                            viewPortManager: TeamController.viewPortManager
                            viewPort.row: cellLoader
                            viewPort.list: agentList
                            opacity: item && item.bareJid === account.bareJid ? 0.5 : 1
                        }
                    }
                }
            }

            TeamCallList {
                id: callList
                team: view.team
            }

            // Made when the history is first shown: the agent and call tabs
            // need none of the journal.
            Loader {
                id: journalLoader
                active: view.tab === "history"
                sourceComponent: Journal.JournalList {
                    objectName: "teamJournalList"
                    teamMode: true
                    onDetailsRequested: (entry) => view.openJournalEntry(entry)
                    onFilterOptionsRequested: view.subView = "journalFilter"
                }
            }
        }
    }

    TeamDetails {
        id: details
        anchors.fill: parent
        visible: view.subView === "details"
        team: view.team
        onClosed: view.subView = ""
    }

    Loader {
        id: subViewLoader
        objectName: "teamSubView"
        anchors.fill: parent
        active: view.subView === "journalFilter" || view.subView === "journalDetails"
                || view.subView === "whatsappDetails"
        visible: active
        source: view.subView === "journalFilter" ? "TeamJournalFilterView.qml"
              : view.subView === "journalDetails" ? "qrc:/view/mainContent/journal/JournalDetails.qml"
              : view.subView === "whatsappDetails" ? "qrc:/view/mainContent/journal/WhatsappDetails.qml" : ""
        onLoaded: if (item.embedded !== undefined) item.embedded = true
    }
    Connections {
        target: subViewLoader.item
        ignoreUnknownSignals: true
        // The journal details have told the journal controller already.
        function onClosed() { view.subView = "" }
        function onLabelFilterRequested(text) {
            if (journalLoader.item)
                journalLoader.item.filterForLabel(text)
        }
    }
}
