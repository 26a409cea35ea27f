import QtQuick
import QtQuick.Controls
import "../vxComponents"

// The contact list: the roster proxy with favourites and the rest in two
// sections, under the roster header.
VxListView {
    id: rosterList

    property bool detailed: true
    readonly property real headerHeight: headerItem ? headerItem.height : 0
    readonly property bool filtered: (RosterController.selectedPredicate !== "")
                                     || (RosterController.rosterProxyModel.filter !== "")

    // The rows' width: the scroll bar lies over the list's right edge, so
    // while the list can scroll the rows end left of it and the bar never
    // covers their phone glyphs.
    readonly property real rowWidth: contentHeight > height ? width - VesmorTheme.scrollbarWidth - 5 : width

    signal returnPressed()
    // Passed on to the roster list: the contact service asks again for the
    // items of the listed contacts.
    signal refreshRosterList()

    model: RosterController.rosterProxyModel
    // A small buffer: each delegate made ahead costs its share of the first
    // frame and of every frame that scrolls, and rows outside the visible
    // area no longer count for the subscriptions. None for the first frame,
    // which shows only the rows on screen; the buffer's rows follow it.
    cacheBuffer: 0
    reuseItems: true
    keyNavigationEnabled: true
    currentIndex: -1
    highlightFollowsCurrentItem: true
    headerPositioning: MainFormController.appState === "miniMode" ? ListView.PullBackHeader
                                                                  : ListView.OverlayHeader
    header: RosterHeader {
        z: 3
        width: rosterList.width
    }

    section.property: "isFavorite"
    section.criteria: ViewSection.FullString
    section.labelPositioning: ViewSection.InlineLabels
    section.delegate: Item {
        id: sectionItem
        objectName: "rosterSection"
        required property string section
        readonly property string title: {
            const favourites = section === "FAVORITES"
            if (rosterList.filtered)
                return favourites ? qsTr("Favorites (filtered)") : qsTr("All (filtered)")
            return favourites ? qsTr("Favorites") : qsTr("All")
        }
        width: rosterList.width
        height: 28

        Rectangle {
            anchors.fill: parent
            color: VesmorTheme.background1
        }
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Text {
                objectName: "sectionTitle"
                text: sectionItem.title
                color: VesmorTheme.text2
                font.bold: true
                font.pointSize: VesmorTheme.fontSmaller
                anchors.verticalCenter: parent.verticalCenter
            }
            MaterialIcon {
                id: refreshGlyph
                objectName: "sectionRefresh"
                icon: "refresh"
                color: VesmorTheme.text2
                width: 14
                height: 14
                anchors.verticalCenter: parent.verticalCenter
                RotationAnimation on rotation {
                    id: spin
                    running: false
                    from: 0
                    to: 1080
                    duration: 3000
                }
            }
        }
        MouseArea {
            objectName: "sectionMouse"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                rosterList.refreshRosterList()
                spin.restart()
            }
        }
    }

    // The buffer once the first frame is on screen, in a turn of its own:
    // setting it fills it at once.
    Connections {
        target: rosterList.Window.window
        enabled: rosterList.cacheBuffer === 0
        function onFrameSwapped() { Qt.callLater(rosterList.fillCacheBuffer) }
    }

    function fillCacheBuffer() { cacheBuffer = 200 }

    onRefreshRosterList: account.roster.refreshRosterList()

    Keys.onReturnPressed: returnPressed()
    Keys.onEnterPressed: returnPressed()
    Keys.onUpPressed: function(event) {
        if (currentIndex <= 0) {
            currentIndex = -1
            MainFormController.focusRosterFilter()
            if (headerItem)
                headerItem.focusFilter()
        } else {
            decrementCurrentIndex()
        }
    }
}
