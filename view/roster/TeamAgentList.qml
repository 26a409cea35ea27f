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
