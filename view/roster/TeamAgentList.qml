import QtQuick
import QtQuick.Controls
import net.vesmor.theme
import "../vxComponents"

// A team's agents in sections by state: logged in, paused, inactive.
VxListView {
    id: agentList
    objectName: "TeamAgentList"

    property var team: null
    readonly property color readableGrey: VesmorTheme.theme === Vesmor.Dark ? VesmorTheme.text2
                                                                            : Qt.darker(VesmorTheme.text2, 1.3)

    // The team's counters announce no change, and a section header stays
    // when rows come, go or move under it: every change of the rows counts
    // up, and the headers read the counters again.
    property int rowsRevision: 0
    function rowsChanged() { rowsRevision = rowsRevision + 1 }
    Connections {
        target: agentList.model && agentList.model.rowCount !== undefined ? agentList.model : null
        ignoreUnknownSignals: true
        function onDataChanged() { agentList.rowsChanged() }
        function onRowsInserted() { agentList.rowsChanged() }
        function onRowsRemoved() { agentList.rowsChanged() }
        function onRowsMoved() { agentList.rowsChanged() }
        function onLayoutChanged() { agentList.rowsChanged() }
        function onModelReset() { agentList.rowsChanged() }
    }

    currentIndex: -1
    section.property: "memberState"
    section.criteria: ViewSection.FullString
    section.labelPositioning: ViewSection.InlineLabels
    section.delegate: Rectangle {
        id: sectionItem
        objectName: "agentSection"
        // The list reuses a header for another section when states change
        // and hands it the new one only through its context: a required
        // property would keep the section the header was made for.
        readonly property int state: Number(section)
        readonly property string title: {
            agentList.rowsRevision
            switch (state) {
            case 0: return qsTr("Logged in (%1)").arg(agentList.team ? agentList.team.availableAgentsCnt : 0)
            case 1: return qsTr("Paused (%1)").arg(agentList.team ? agentList.team.pausedAgentsCnt : 0)
            case 3: return qsTr("Inactive (%1)").arg(agentList.team ? agentList.team.inactiveAgentsCnt : 0)
            default: return "Unknown results"
            }
        }
        readonly property color accent: state === 0 ? VesmorTheme.highlightGreen
                                        : state === 1 ? VesmorTheme.highlightYellow : VesmorTheme.highlightGrey
        // The title stays readable on the list in both themes (at least
        // 4.5:1): the state's colour is the stripe; inactive and unknown read
        // in grey.
        readonly property color titleColor: state === 0 || state === 1 ? VesmorTheme.text1 : agentList.readableGrey
        width: agentList.width
        height: 20
        color: VesmorTheme.background1
        Rectangle {
            width: 4
            height: parent.height
            color: sectionItem.accent
        }
        Text {
            objectName: "agentSectionTitle"
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: sectionItem.title
            color: sectionItem.titleColor
            font.bold: true
            font.pointSize: VesmorTheme.fontSmaller
        }
    }

    onModelChanged: currentIndex = -1
    onVisibleChanged: if (visible) currentIndex = -1
}
