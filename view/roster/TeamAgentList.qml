import QtQuick
import QtQuick.Controls
import "../vxComponents"

// A team's agents in sections by state: logged in, paused, inactive.
VxListView {
    id: agentList
    objectName: "TeamAgentList"

    property var team: null

    currentIndex: -1
    section.property: "memberState"
    section.criteria: ViewSection.FullString
    section.labelPositioning: ViewSection.InlineLabels
    section.delegate: Rectangle {
        id: sectionItem
        objectName: "agentSection"
        required property string section
        readonly property int state: Number(section)
        // The counters announce no change: read again with each header.
        readonly property string title: {
            switch (state) {
            case 0: return qsTr("Logged in (%1)").arg(agentList.team ? agentList.team.availableAgentsCnt : 0)
            case 1: return qsTr("Paused (%1)").arg(agentList.team ? agentList.team.pausedAgentsCnt : 0)
            case 3: return qsTr("Inactive (%1)").arg(agentList.team ? agentList.team.inactiveAgentsCnt : 0)
            default: return "Unknown results"
            }
        }
        readonly property color accent: state === 0 ? VesmorTheme.highlightGreen
                                        : state === 1 ? VesmorTheme.highlightYellow : VesmorTheme.text3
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
            color: sectionItem.accent
            font.bold: true
            font.pointSize: VesmorTheme.fontSmaller
        }
    }

    onModelChanged: currentIndex = -1
    onVisibleChanged: if (visible) currentIndex = -1
}
