import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.vesmor.theme
import "../vxComponents"
import "../../js/SessionManagement.js" as Session
import "start"

// The start page: the search box and, below it, the announcements, or the
// search view while the box is used.
Rectangle {
    id: start
    objectName: "StartView"

    readonly property string searchQuery: searchBox.searchQuery
    // The search view takes the page once there is something to show: a
    // query, or recent searches while the box has the focus. Before anything
    // was searched the start page stays.
    readonly property var recentResults: SearchController.recentResultList
    property int recentCount: 0
    readonly property bool searching: searchQuery !== "" || (searchBox.hasFocus && recentCount > 0)

    function countRecent() { recentCount = recentResults ? recentResults.rowCount() : 0 }

    color: VesmorTheme.background1

    // Empties the box; its focus follows when asked for, or when the start
    // page was already shown (the search button pressed again).
    function resetSearch(forceFocus, inStartView) {
        searchBox.resetSearch("")
        if (!forceFocus && !inStartView)
            searchBox.removeFocus()
    }

    // The last search lives in the view-state memory: a start page made
    // again (another column layout, a mode change) shows it again.
    onSearchQueryChanged: Session.set("StartView", "searchQuery", searchQuery)
    Component.onCompleted: {
        countRecent()
        searchBox.searchQuery = Session.gets("StartView", "searchQuery")
    }

    function openFeedback() { MainFormController.openUrlExternally(String(ClientController.createFeedbackUrl())) }

    onVisibleChanged: if (!visible) SearchController.clearRecentResultList()
    Component.onDestruction: SearchController.clearRecentResultList()

    Connections {
        target: start.recentResults
        function onRowsInserted() { start.countRecent() }
        function onRowsRemoved() { start.countRecent() }
        function onModelReset() { start.countRecent() }
        function onLayoutChanged() { start.countRecent() }
    }

    Connections {
        target: MainFormController
        ignoreUnknownSignals: true
        function onFocusSearchFilter() { searchBox.focusInputField() }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SearchBox {
            id: searchBox
            objectName: "startSearchBox"
            Layout.fillWidth: true
            Layout.margins: 8
            onHasFocusChanged: if (hasFocus) SearchController.loadRecentResultList()
            Keys.onDownPressed: MainFormController.focusSearch()
        }

        Loader {
            objectName: "startSearchLoader"
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: start.searching
            visible: active
            source: "search/SearchView.qml"
            onLoaded: item.query = Qt.binding(() => start.searchQuery)
        }

        Announcements {
            Layout.fillWidth: true
            Layout.topMargin: 40
            // Only with an announcement feed, as the block itself says.
            visible: !start.searching && account.environment.isDesktop && AnnouncementController.configured === true
        }

        Item {
            Layout.fillHeight: true
            visible: !start.searching
        }

        // The client's name and version, and the way to tell the maker what
        // the user thinks of it.
        RowLayout {
            objectName: "startFooter"
            Layout.fillWidth: true
            Layout.margins: 10
            visible: !start.searching
            spacing: 6

            Text {
                objectName: "clientVersion"
                Layout.fillWidth: true
                elide: Text.ElideRight
                font.pointSize: VesmorTheme.fontSmaller
                color: VesmorTheme.text2
                text: qsTr("%1 v%2").arg(account.environment.isMobile ? qsTr("vesmor Mobile Client")
                                                                      : qsTr("vesmor Desktop Client"))
                                    .arg(PlatformController.appDisplayVersion)
            }
            Repeater {
                model: ["sentiment_very_satisfied", "sentiment_neutral", "sentiment_very_dissatisfied"]
                MaterialIcon {
                    required property string modelData
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    icon: modelData
                    color: VesmorTheme.text2
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: start.openFeedback()
                    }
                }
            }
            LinkButton {
                objectName: "feedbackLink"
                text: qsTr("Feedback")
                onClicked: start.openFeedback()
            }
        }
    }
}
